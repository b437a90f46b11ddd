#pragma once
// Readable names for parametrised test cases (INSTANTIATE_TEST_SUITE_P's name generator), so that
// ctest and the test output show "…/no_answer" rather than an index or the parameter's bytes.
#include <gtest/gtest.h>

#include <cctype>
#include <string>

namespace testsupport {

// text with its letters and digits kept and every other run of characters turned into one '_'.
inline std::string caseName(const std::string& text) {
    std::string name;
    for (unsigned char c : text) {
        if (std::isalnum(c)) name += static_cast<char>(c);
        else if (!name.empty() && name.back() != '_') name += '_';
    }
    while (!name.empty() && name.back() == '_') name.pop_back();
    return name;
}

// The name generator for a parameter with a `what` text.
struct NameFromWhat {
    template <typename Param>
    std::string operator()(const ::testing::TestParamInfo<Param>& info) const {
        return caseName(info.param.what);
    }
};

}  // namespace testsupport
