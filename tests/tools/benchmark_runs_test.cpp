// Every benchmark the README names runs on a fresh clone, which has no published sample files:
// each is run briefly with the shared fixtures' folder empty or absent. Every benchmark's --help
// says what it measures and compares before the library's own options, and bad options are refused.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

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

// Every benchmark program of bench/.
std::set<std::string> benchmarkSources() {
    std::set<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(testsupport::sourceDir() + "/bench")) {
        const std::string file = e.path().filename().string();
        const std::string ending = "_bench.cpp";
        if (file.size() > ending.size() && file.compare(file.size() - ending.size(), ending.size(), ending) == 0)
            names.insert(file.substr(0, file.size() - 4));
    }
    return names;
}

}  // namespace

TEST(BenchmarkRuns, EachOneSaysWhatItMeasuresAndComparesBeforeTheLibrarysOptions) {
    // How each one's --help begins.
    const std::map<std::string, std::string> openings = {
        {"anim_bench", "anim_bench measures the frame cost of a battle field of unit animations"},
        {"battle_bench", "battle_bench measures battle-seconds simulated per wall-second"},
        {"cache_bench", "cache_bench measures fetching a 64 MiB package from the loopback asset host"},
        {"database_bench", "database_bench measures reading a 10,000-row table through the database layer"},
        {"layout_bench", "layout_bench measures reading the largest published layout 1,000 times"},
        {"scene_bench", "scene_bench measures the frame cost of the scene layer"},
        {"session_bench", "session_bench measures the session envelope on a 64 KiB request and answer"},
    };
    // Refused before anything runs, the option named on standard error.
    const std::vector<std::string> refused = {"--no_such_flag", "--benchmark_format=bad", "--benchmark_out_format=xml",
                                              "--benchmark_repetitions=abc"};
    const std::set<std::string> names = benchmarkSources();
    ASSERT_TRUE(names.count("anim_bench")) << "no benchmarks found in " << testsupport::sourceDir() << "/bench";
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        const std::string bench = testsupport::builtPath(name);
        if (!std::filesystem::exists(bench)) GTEST_SKIP() << "no benchmarks in this build (" << bench << ")";
        auto opening = openings.find(name);
        ASSERT_NE(opening, openings.end()) << "a benchmark this test does not know";

        const ProgramRun help = ProgramRun::shell(bench + " --help");
        EXPECT_EQ(0, help.exitCode) << help.err;
        EXPECT_EQ(0u, help.out.find(opening->second)) << help.out;
        const size_t compares = help.out.find("\nIt compares "), library = help.out.find("The benchmark library's own options:\n"),
                     flag = help.out.find("[--benchmark_filter=<regex>]");
        EXPECT_NE(std::string::npos, compares) << help.out;
        EXPECT_LT(compares, library) << help.out;
        EXPECT_LT(library, flag) << help.out;
        EXPECT_NE(std::string::npos, flag) << help.out;
        EXPECT_EQ(std::string::npos, help.out.find("Iterations")) << "a case ran: " << help.out;

        for (const std::string& option : refused) {
            SCOPED_TRACE(option);
            const ProgramRun run = ProgramRun::shell(bench + " '" + option + "'");
            EXPECT_GE(run.exitCode, 1) << run.out << run.err;
            EXPECT_LE(run.exitCode, 127);
            EXPECT_NE(std::string::npos, run.err.find(option)) << run.err;
            EXPECT_EQ(std::string::npos, run.out.find(opening->second)) << run.out;
        }
    }
}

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
