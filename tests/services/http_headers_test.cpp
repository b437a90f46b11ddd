// Header lines of the package transfer.
#include <gtest/gtest.h>

#include "services/HttpHeaders.h"

// The searched name is compared with everything before the colon, so a longer name, a prefixed one
// or a line without a colon does not match. An empty value still counts as a match.
TEST(HttpHeaders, NamesMatchInAnyCaseAndValuesAreTrimmed) {
    struct Case {
        const char* line;
        bool matches;
        const char* value;
    } cases[] = {
        {"Content-Range: bytes 0-9/10\r\n", true, "bytes 0-9/10"},
        {"content-RANGE:\tbytes 0-9/10 \r\n", true, "bytes 0-9/10"},
        {"Content-Range:\r\n", true, ""},
        {"Content-Ranges: x\r\n", false, ""},
        {"Content-Range", false, ""},
        {"X-Content-Range: bytes 0-9/10\r\n", false, ""},
    };
    for (const Case& c : cases) {
        // The starting text shows that a match with an empty value really overwrites the output.
        std::string value = "unchanged";
        EXPECT_EQ(HttpHeaders::valueOf(c.line, "content-range", value), c.matches) << c.line;
        if (c.matches) {
            EXPECT_EQ(value, c.value) << c.line;
        }
    }
}

// The last position is inclusive: ten bytes are 0-9 with a total of 10. A star as the total is
// accepted, but a different number is not.
TEST(HttpHeaders, ContentRangeMustNameExactlyTheRange) {
    struct Case {
        const char* value;
        bool ok;
    } cases[] = {
        {"bytes 0-9/10", true},
        {"bytes 0-9/*", true},
        {"bytes0-9/10", true},
        {"bytes 0-9/11", false},
        {"bytes 0-8/10", false},
        {"bytes 1-9/10", false},
        {"bytes -0-9/10", false},
        {"bytes 0-9/10x", false},
        {"bytes 0-9", false},
        {"items 0-9/10", false},
        {"bytes 99999999999999999999-9/10", false},  // out of range, never wrapped
        {"bytes 0-9/99999999999999999999", false},
        {"", false},
    };
    for (const Case& c : cases) EXPECT_EQ(HttpHeaders::contentRangeIs(c.value, 0, 9, 10), c.ok) << c.value;
}
