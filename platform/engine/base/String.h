#pragma once
// Engine text: a byte string (may hold any bytes, including zeros).
#include <string>

#include "engine/base/Object.h"

namespace engine {

class String : public Object {
public:
    String() = default;
    explicit String(std::string text) : m_text(std::move(text)) {}

    // Texts are made and dropped by the thousand (one per column of every row read): their
    // objects are kept for reuse rather than handed back to the heap each time.
    static void* operator new(size_t size);
    static void operator delete(void* p, size_t size);

    static String* create(const std::string& text);
    static String* create(const char* text);
    static String* createWithData(const unsigned char* bytes, size_t length);
    static String* createWithFormat(const char* format, ...) __attribute__((format(printf, 1, 2)));

    const char* getCString() const { return m_text.c_str(); }
    const std::string& str() const { return m_text; }
    size_t length() const { return m_text.size(); }
    void setString(const std::string& text) { m_text = text; }

    // atoi/atof semantics: leading blanks, optional sign, leading digits; 0 without digits.
    int intValue() const;
    unsigned int uintValue() const;
    long long longValue() const;
    float floatValue() const;
    double doubleValue() const;
    // False for "", "0" and "false"; true for any other text.
    bool boolValue() const;

    int compare(const char* other) const;
    bool isEqual(const Object* other) const override;

private:
    std::string m_text;
};

}  // namespace engine
