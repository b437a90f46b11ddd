#pragma once
// One call that reached the Java side, as the call log keeps it.
#include <string>
#include <vector>

#include "java/JavaValue.h"

namespace java {

struct JavaCall {
    std::string className;
    std::string method;
    std::string signature;
    std::vector<JavaValue> args;

    // "method(arg, arg)".
    std::string describe() const;
};

}  // namespace java
