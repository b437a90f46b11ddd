/*
 * Parses single header lines and Content-Range values without changing them; contentRangeIs reads
 * its numbers through readNumber, which moves the pointer past each one.
 */
#include "services/HttpHeaders.h"

#include <strings.h>

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace {

// A decimal number without sign at p; false when there is none or it leaves the range.
bool readNumber(const char*& p, long long& out) {
    // strtoll would also accept leading blanks and a sign, so the first character has to be a
    // digit.
    if (!std::isdigit(static_cast<unsigned char>(*p))) return false;
    char* end = nullptr;
    errno = 0;
    out = std::strtoll(p, &end, 10);
    if (errno != 0) return false;
    p = end;
    return true;
}

}  // namespace

bool HttpHeaders::valueOf(const std::string& line, const char* name, std::string& value) {
    const size_t n = std::strlen(name);
    if (line.size() <= n || line[n] != ':' || strncasecmp(line.c_str(), name, n) != 0) return false;
    const size_t b = line.find_first_not_of(" \t", n + 1);
    const size_t e = line.find_last_not_of(" \t\r\n");
    // For "etag:\r\n" b lands on the \r and e on the colon, so e < b marks an empty value.
    value = b == std::string::npos || e < b ? std::string() : line.substr(b, e - b + 1);
    return true;
}

bool HttpHeaders::contentRangeIs(const std::string& value, long long first, long long last, long long total) {
    const char* p = value.c_str();
    if (std::strncmp(p, "bytes", 5) != 0) return false;
    p += 5;
    while (*p == ' ' || *p == '\t') ++p;
    long long a = 0, b = 0;
    if (!readNumber(p, a) || *p++ != '-' || !readNumber(p, b) || *p++ != '/') return false;
    if (a != first || b != last) return false;
    if (std::strcmp(p, "*") == 0) return true;
    long long announced = 0;
    return readNumber(p, announced) && *p == '\0' && announced == total;
}
