// The base storey is used by every floor, so it may include nothing from the storeys above it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

#include "support/TestSupport.h"

namespace fs = std::filesystem;

TEST(EngineStoreys, BaseIncludesOnlyBase) {
    const fs::path base = fs::path(testsupport::sourceDir()) / "platform/engine/base";
    ASSERT_TRUE(fs::is_directory(base));
    const std::regex include(R"re(#include\s+"engine/([A-Za-z0-9_]+)/)re");
    int files = 0;
    for (const auto& entry : fs::directory_iterator(base)) {
        std::ifstream in(entry.path());
        std::stringstream text;
        text << in.rdbuf();
        const std::string s = text.str();
        for (std::sregex_iterator it(s.begin(), s.end(), include), end; it != end; ++it)
            EXPECT_EQ((*it)[1].str(), "base") << entry.path().filename() << " includes engine/" << (*it)[1];
        ++files;
    }
    EXPECT_GT(files, 10);
}
