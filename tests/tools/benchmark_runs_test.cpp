// Every benchmark the README names runs on a fresh clone, which has no published sample files:
// each is run briefly with the shared fixtures' folder empty or absent.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <regex>
#include <set>
#include <string>

#include "support/ProgramRun.h"
#include "support/TestSupport.h"

using testsupport::ProgramRun;

namespace {

// The benchmarks of the README's command lines ("    ./NAME_bench ...").
std::set<std::string> readmeBenchmarks() {
    std::set<std::string> names;
    const std::string readme = testsupport::readFile(testsupport::sourceDir() + "/README.md");
    const std::regex line(R"(\n {4}\./([a-z_]+_bench)\b)");
    for (auto it = std::sregex_iterator(readme.begin(), readme.end(), line); it != std::sregex_iterator(); ++it)
        names.insert((*it)[1]);
    return names;
}

}  // namespace

TEST(BenchmarkRuns, EachOneTheReadmeNamesRunsWithoutTheSharedFixtures) {
    const std::set<std::string> names = readmeBenchmarks();
    ASSERT_TRUE(names.count("layout_bench")) << "the README names no benchmark command";
    // The long ones by one short case: a case that needs a missing file errs at once either way.
    const std::map<std::string, std::string> filters = {
        {"database_bench", "BM_StoreUnitList"},
        {"cache_bench", "^BM_FourRangeDownload/"},
    };
    testsupport::TempDir empty;
    std::filesystem::create_directory(empty.path() + "ccbi");
    for (const std::string& fixtures : {empty.path(), empty.path() + "none"}) {
        for (const std::string& name : names) {
            if (fixtures != empty.path() && name != "layout_bench") continue;
            SCOPED_TRACE(name + " with VOSK_SHARED_FIXTURES=" + fixtures);
            const std::string bench = testsupport::builtPath(name);
            if (!std::filesystem::exists(bench)) GTEST_SKIP() << "no benchmarks in this build (" << bench << ")";
            auto filter = filters.find(name);
            // Whether a benchmark runs is asked here, not what it leaves at exit: the models and pools a
            // run fills stand until the process ends, which a leak-checking build would report.
            const ProgramRun run = ProgramRun::shell(
                "ASAN_OPTIONS=\"${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0\" VOSK_SHARED_FIXTURES=" + fixtures + " " + bench + " --benchmark_min_time=0.01" +
                (filter == filters.end() ? "" : " '--benchmark_filter=" + filter->second + "'"));
            EXPECT_EQ(0, run.exitCode) << run.out << run.err;
            EXPECT_EQ(std::string::npos, run.out.find("ERROR OCCURRED")) << run.out;
            if (name == "layout_bench") {
                EXPECT_EQ(0u, run.out.find("layout_bench: no published layout files in " + fixtures +
                                           "/ccbi (VOSK_SHARED_FIXTURES, in the CMake cache or the environment, names "
                                           "that folder); measuring the largest packaged layout, " +
                                           testsupport::binaryDir() + "/resources/apps/"))
                    << run.out;
                EXPECT_NE(std::string::npos, run.out.find("building node trees / reading the bytes: ")) << run.out;
            }
        }
    }
}
