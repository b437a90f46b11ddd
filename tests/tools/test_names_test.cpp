// The suite's own names: ctest lists every parametrised case by a readable name, never by an
// index, and shows its parameter as text, never as its bytes.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <sstream>
#include <string>

#include "support/TestSupport.h"

TEST(TestNames, EveryParametrisedCaseIsNamedByItsGenerator) {
    const std::regex numbered(R"(^  \S+/[0-9]+  # GetParam\(\) = )");
    // A parameter without its own printer is shown as its bytes.
    const std::regex dumped(R"(# GetParam\(\) = [0-9]+-byte object <)");
    int programs = 0;
    for (const auto& entry : std::filesystem::directory_iterator(testsupport::binaryDir())) {
        const std::string name = entry.path().filename().string();
        if (name.rfind("test_", 0) != 0 || !entry.is_regular_file() ||
            (entry.status().permissions() & std::filesystem::perms::owner_exec) == std::filesystem::perms::none)
            continue;
        ++programs;
        int exitCode = -1;
        std::string list = testsupport::runCommand(entry.path().string() + " --gtest_list_tests", &exitCode);
        EXPECT_EQ(0, exitCode) << name;
        std::istringstream lines(list);
        for (std::string line; std::getline(lines, line);) {
            EXPECT_FALSE(std::regex_search(line, numbered)) << name << ": a case without a name\n" << line;
            EXPECT_FALSE(std::regex_search(line, dumped)) << name << ": a parameter shown as bytes\n" << line;
        }
    }
    EXPECT_GT(programs, 1);
}
