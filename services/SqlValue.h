#pragma once
// A value bound to a statement parameter: it never becomes part of the SQL text.
#include <cstdint>
#include <string>
#include <vector>

class SqlValue {
public:
    enum Kind { kNull, kInteger, kReal, kText };

    SqlValue() : m_kind(kNull) {}
    SqlValue(int v) : m_kind(kInteger), m_integer(v) {}
    SqlValue(long long v) : m_kind(kInteger), m_integer(v) {}
    SqlValue(double v) : m_kind(kReal), m_real(v) {}
    SqlValue(const std::string& v) : m_kind(kText), m_text(v) {}
    SqlValue(std::string&& v) : m_kind(kText), m_text(std::move(v)) {}
    SqlValue(const char* v) : m_kind(v ? kText : kNull), m_text(v ? v : "") {}

    Kind kind() const { return m_kind; }
    int64_t integer() const { return m_integer; }
    double real() const { return m_real; }
    // Texts may hold any bytes, zeros included.
    const std::string& text() const { return m_text; }

private:
    Kind m_kind;
    int64_t m_integer = 0;
    double m_real = 0;
    std::string m_text;
};

typedef std::vector<SqlValue> SqlValues;
