// Whether a build holds the developers' debug scenes: a release build leaves them out by default,
// every other build type (the tests' own) keeps them. Configures the project in a scratch folder.
#include <gtest/gtest.h>

#include <string>

#include "support/TestSupport.h"

namespace {

// The cached value of VOSK_DEBUG_SCENES after configuring with these arguments ("" on failure).
std::string configuredDebugScenes(const std::string& arguments) {
    testsupport::TempDir dir;
    int code = 0;
    const std::string log = testsupport::runCommand("cmake -S '" + testsupport::sourceDir() + "' -B '" + dir.path() +
                                                    "' " + arguments + " 2>&1", &code);
    EXPECT_EQ(0, code) << log;
    const std::string cache = testsupport::readFile(dir.path() + "CMakeCache.txt");
    const std::string key = "VOSK_DEBUG_SCENES:BOOL=";
    const size_t at = cache.find(key);
    if (at == std::string::npos) return "";
    return cache.substr(at + key.size(), cache.find('\n', at) - at - key.size());
}

}  // namespace

TEST(DebugScenesOption, AReleaseBuildLeavesThemOutAndOtherBuildTypesKeepThem) {
    int code = 0;
    testsupport::runCommand("cmake --version >/dev/null 2>&1", &code);
    if (code != 0) GTEST_SKIP() << "cmake is not on the PATH";
    EXPECT_EQ("OFF", configuredDebugScenes("-DCMAKE_BUILD_TYPE=Release"));
    EXPECT_EQ("ON", configuredDebugScenes("-DCMAKE_BUILD_TYPE=RelWithDebInfo"));
}
