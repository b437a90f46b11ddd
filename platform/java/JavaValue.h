#pragma once
// A value that crosses to or from the Java side: an argument or a result of a static method.
#include <string>
#include <vector>

namespace java {

struct JavaValue {
    enum Kind { kVoid, kBool, kInt, kString, kDoubleArray, kObject };

    Kind kind = kVoid;
    bool boolean = false;
    int integer = 0;
    std::string text;  // a string, or what an object stands for
    std::vector<double> doubles;

    JavaValue() = default;
    explicit JavaValue(Kind k) : kind(k) {}

    static JavaValue none() { return JavaValue(); }
    static JavaValue ofBool(bool v) { JavaValue j(kBool); j.boolean = v; return j; }
    static JavaValue ofInt(int v) { JavaValue j(kInt); j.integer = v; return j; }
    static JavaValue ofString(const std::string& v) { JavaValue j(kString); j.text = v; return j; }
    static JavaValue ofDoubles(const std::vector<double>& v) { JavaValue j(kDoubleArray); j.doubles = v; return j; }
    static JavaValue ofObject(const std::string& what) { JavaValue j(kObject); j.text = what; return j; }

    // For call logs: texts as they are, numbers in decimal, booleans as true/false.
    std::string describe() const;
};

}  // namespace java
