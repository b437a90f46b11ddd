// The headless battle program on its hand-off fixtures: the checksum of every battle second and
// the result record are the ones recorded, whatever the build (optimised, unoptimised or under
// the sanitizers), and another seed plays another battle.
#include <gtest/gtest.h>

#include <filesystem>
#include <iterator>
#include <string>
#include <vector>

#include "support/ProgramRun.h"
#include "support/TestSupport.h"

namespace {

struct Played {
    const char* fixture;
    const char* args;
};

std::string program() { return testsupport::builtPath("vosk_battle"); }
std::string fixtures() { return testsupport::sourceDir() + "/tools/battle/fixtures/"; }

std::string play(const std::string& fixture, const std::string& args, int* code) {
    return testsupport::runCommand(program() + " " + fixtures() + fixture + ".json " + args + " 2>/dev/null", code);
}

// Every fixture, as recorded.
const Played kRecorded[] = {
    {"quest_simple", "--seed 5 --bot --seconds 60"},
    {"quest_boss", "--seed 11 --bot --seconds 150"},
    {"arena", "--seed 7 --bot --seconds 60"},
    {"quest_lose", "--seed 3 --bot --continue 0 --seconds 60"},
    {"full_field", "--seed 5 --bot --seconds 20 --no-effects"},
    {"quest_conditions", "--seed 4 --bot --seconds 120"},
    // Random, strongest and whole-side targets on both sides: the random draws stay in step.
    {"quest_targets", "--seed 8 --bot --seconds 90"},
};

TEST(BattleProgram, RecordedBattlesRepeatSecondBySecond) {
    for (const Played& r : kRecorded) {
        int code = -1;
        const std::string out = play(r.fixture, r.args, &code);
        EXPECT_EQ(0, code) << r.fixture;
        EXPECT_EQ(testsupport::readFile(fixtures() + r.fixture + ".expected"), out) << r.fixture;
    }
}

TEST(BattleProgram, ThePresentedRunKeepsTheRulesResults) {
    std::vector<Played> runs(std::begin(kRecorded), std::end(kRecorded));
    // The continue taken, too.
    runs.push_back({"quest_lose", "--seed 3 --bot --continue 1 --seconds 60"});
    for (const Played& r : runs) {
        int code = -1;
        const std::string rules = play(r.fixture, r.args, &code);
        const std::string presented = play(r.fixture, std::string(r.args) + " --presented", &code);
        EXPECT_EQ(0, code) << r.fixture << " " << r.args;
        EXPECT_FALSE(presented.empty()) << r.fixture;
        EXPECT_EQ(rules, presented) << r.fixture << " " << r.args;
    }
}

TEST(BattleProgram, OutcomesOfTheFixtures) {
    int code = -1;
    EXPECT_NE(std::string::npos, play("quest_simple", "--seed 5 --bot --seconds 60", &code).find("result 1\n"));
    const std::string boss = play("quest_boss", "--seed 11 --bot --seconds 150", &code);
    EXPECT_NE(std::string::npos, boss.find("battle_seq 2\n")) << "the second battle of the stage was reached";
    EXPECT_NE(std::string::npos, play("quest_lose", "--seed 3 --bot --continue 0 --seconds 60", &code).find("result -1\n"));
    const std::string taken = play("quest_lose", "--seed 3 --bot --continue 1 --seconds 30", &code);
    EXPECT_EQ(std::string::npos, taken.find("continue_count 0\n")) << "continues taken";
    EXPECT_NE(play("quest_simple", "--seed 5 --bot --seconds 20", &code), play("quest_simple", "--seed 6 --bot --seconds 20", &code));
    play("missing", "", &code);
    EXPECT_EQ(1, code) << "a hand-off that cannot be read";
}

// Without the HUD or the manifest the program would play another battle: it names the missing file
// and fails instead. The packaged assets come from a copy with one file or folder taken out, named
// by VOSK_ASSETS_DIR, so the message blames that folder and not the build.
TEST(BattleProgram, AMissingBuiltFileIsNamedAndTheRunFails) {
    struct Case {
        const char* removed;  // under the copy's battle/, "" for an empty folder of packaged assets
        const char* args;
    };
    const Case cases[] = {
        {"", ""},
        {"ccb/ccbi/ui.ccbi", ""},
        {"battle_manifest.txt", ""},
        {"ui", "--presented"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.removed);
        testsupport::TempDir assets;
        std::string missing = "battle/ccb/ccbi/ui.ccbi";
        if (*c.removed) {
            std::filesystem::copy(testsupport::builtPath("resources/apps/battle"), assets.path() + "battle",
                                  std::filesystem::copy_options::recursive);
            ASSERT_TRUE(std::filesystem::remove_all(assets.path() + "battle/" + c.removed));
            missing = std::string("battle/") + c.removed;
            if (std::string(c.removed) == "ui") missing += "/";
        }
        const testsupport::ProgramRun run = testsupport::ProgramRun::shell(
            "VOSK_ASSETS_DIR=" + assets.path() + " " + program() + " " + fixtures() + "quest_simple.json --seconds 5 " +
            c.args);
        EXPECT_EQ(1, run.exitCode);
        EXPECT_EQ("", run.out);
        EXPECT_EQ("vosk_battle: missing " + assets.path() + missing + ": the folder named by VOSK_ASSETS_DIR lacks it\n",
                  run.err);
    }
}

}  // namespace
