// The host program's roads repeat, and a start that cannot go on says so soon: runs of a road side
// by side print the same road (the same battles, touches, requests and figures) whatever pace the
// machine keeps; a screen the host cannot act on is named, with what the host waited for, once
// nothing changes on it.
#include <gtest/gtest.h>
#include <zip.h>

#include <chrono>
#include <filesystem>
#include <future>
#include <string>
#include <vector>

#include "host/HostOutput.h"
#include "support/ProgramRun.h"
#include "support/TestSupport.h"

using testsupport::ProgramRun;

namespace {

// A run's output without what is the machine's: the work folder, the port, the asset host's
// transfers (their ranges go side by side), the download bars, the download states (they follow the
// asset host's pace, and a state that lasts less than a frame is not seen) and the timings.
std::vector<std::string> roadOf(const std::string& out) {
    std::vector<std::string> road;
    for (const std::string& line : testsupport::linesOf(out)) {
        if (line.find("  work directory ") == 0 || line.find("  stand-in server http://") == 0 ||
            line.find("  -> GET ") == 0 || line.find("  -> HEAD ") == 0 || line.find("  package ") == 0)
            continue;
        if (line.rfind("state ", 0) == 0) continue;
        const size_t after = line.find("), after ");
        road.push_back(after == std::string::npos ? line : line.substr(0, after + 1));
    }
    return road;
}

// The first line where two roads part, "" when they do not.
std::string whereTheyPart(const std::vector<std::string>& a, const std::vector<std::string>& b) {
    for (size_t i = 0; i < a.size() || i < b.size(); ++i) {
        const std::string x = i < a.size() ? a[i] : "(end)", y = i < b.size() ? b[i] : "(end)";
        if (x != y) return "line " + std::to_string(i + 1) + ":\n  " + x + "\n  " + y;
    }
    return "";
}

}  // namespace

TEST(HostRoads, EachRoadRepeatsRunSideBySide) {
    const struct {
        const char* args;
        int runs;
        int battles;
    } roads[] = {{"", 2, 0}, {"--returning", 2, 0}, {"--tutorial", 3, 3}, {"--quest", 2, 1}, {"--quest --lose", 2, 1}};
    std::vector<std::vector<std::future<ProgramRun>>> runs;
    for (const auto& road : roads) {
        runs.emplace_back();
        for (int i = 0; i < road.runs; ++i)
            runs.back().push_back(std::async(std::launch::async, [&road] {
                return ProgramRun::shell(hostoutput::host() + " " + road.args + " 2>/dev/null");
            }));
    }
    for (size_t r = 0; r < runs.size(); ++r) {
        SCOPED_TRACE(std::string("road '") + roads[r].args + "'");
        std::vector<std::string> first;
        for (size_t i = 0; i < runs[r].size(); ++i) {
            const ProgramRun run = runs[r][i].get();
            EXPECT_EQ(0, run.exitCode) << run.out;
            // The seed its battles start from, printed.
            EXPECT_NE(std::string::npos, run.out.find("\n  battle seed 5 (every battle starts from it afresh); the "
                                                      "app's clock moves 1/60 s a frame\n"))
                << run.out;
            const std::vector<std::string> road = roadOf(run.out);
            int battles = 0;
            for (const std::string& line : road) battles += line.rfind("the battle is ", 0) == 0;
            EXPECT_EQ(roads[r].battles, battles) << run.out;
            if (i == 0) first = road;
            else EXPECT_EQ("", whereTheyPart(first, road)) << "run " << i + 1 << " parts from the first";
        }
    }
}

// Without the terms' layout the terms' screen has no button to agree with: the start names the
// screen and what it waited for within seconds, not after the whole run's limit.
TEST(HostRoads, AStartStuckOnAScreenNamesItAndWhatItWaitedForSoon) {
    testsupport::TempDir assets;
    const std::string archive = assets.path() + "apps.cpk";
    std::filesystem::copy_file(testsupport::binaryDir() + "/resources/apps/apps.cpk", archive);
    int code = 0;
    zip_t* zip = zip_open(archive.c_str(), 0, &code);
    ASSERT_NE(nullptr, zip) << code;
    const zip_int64_t entry = zip_name_locate(zip, "PolicyLayer.ccbi", 0);
    ASSERT_GE(entry, 0);
    ASSERT_EQ(0, zip_delete(zip, static_cast<zip_uint64_t>(entry)));
    ASSERT_EQ(0, zip_close(zip));

    const auto start = std::chrono::steady_clock::now();
    const ProgramRun run = ProgramRun::shell("VOSK_ASSETS_DIR=" + assets.path() + " " + hostoutput::host());
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_EQ(1, run.exitCode) << run.out;
    hostoutput::expectInOrder(
        run.out, {"scene PolicyLayer\n",
                  "stuck on PolicyLayer: nothing changed for 900 frames (15 s of the app's time); the host waited "
                  "for the terms' agree button 同意する\n",
                  "\nscreen PolicyLayer\n", "  screen    PolicyLayer (expected BaseScene / TutorialBase), after ",
                  "  stuck     on PolicyLayer, waiting for the terms' agree button 同意する\n"});
    EXPECT_NE(std::string::npos, run.err.find("vosk_host: no file PolicyLayer.ccbi\n")) << run.err;
    // The first-start download goes on meanwhile; the stop comes within seconds after it.
    EXPECT_LT(seconds, 60) << run.out;
}
