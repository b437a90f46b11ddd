#include "engine/base/String.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace engine {

String* String::create(const std::string& text) {
    auto* s = new String(text);
    s->autorelease();
    return s;
}

String* String::create(const char* text) { return create(std::string(text ? text : "")); }

String* String::createWithData(const unsigned char* bytes, size_t length) {
    return create(bytes ? std::string(reinterpret_cast<const char*>(bytes), length) : std::string());
}

String* String::createWithFormat(const char* format, ...) {
    if (!format) return create("");
    va_list ap;
    va_start(ap, format);
    va_list copy;
    va_copy(copy, ap);
    int n = vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    std::string out;
    if (n > 0) {
        std::vector<char> buf(static_cast<size_t>(n) + 1);
        vsnprintf(buf.data(), buf.size(), format, ap);
        out.assign(buf.data(), static_cast<size_t>(n));
    }
    va_end(ap);
    return create(out);
}

int String::intValue() const { return atoi(m_text.c_str()); }

unsigned int String::uintValue() const { return static_cast<unsigned int>(strtoul(m_text.c_str(), nullptr, 10)); }

long long String::longValue() const { return atoll(m_text.c_str()); }

float String::floatValue() const { return static_cast<float>(atof(m_text.c_str())); }

double String::doubleValue() const { return atof(m_text.c_str()); }

bool String::boolValue() const {
    if (m_text.empty()) return false;
    if (m_text == "0" || m_text == "false") return false;
    return true;
}

int String::compare(const char* other) const { return strcmp(m_text.c_str(), other ? other : ""); }

bool String::isEqual(const Object* other) const {
    if (this == other) return true;
    auto* s = dynamic_cast<const String*>(other);
    return s && s->m_text == m_text;
}

}  // namespace engine
