#pragma once
// Reading the header lines of HTTP answers: names match in any case, as HTTP has them.
#include <string>

class HttpHeaders {
public:
    // True when the line is a header of that name (given in lower case, without ":"); value is
    // then its text with the blanks and line end around it cut.
    static bool valueOf(const std::string& line, const char* name, std::string& value);
    // True when a Content-Range value reads "bytes <first>-<last>/<total or *>" for exactly that
    // range of a file of total bytes.
    static bool contentRangeIs(const std::string& value, long long first, long long last, long long total);
};
