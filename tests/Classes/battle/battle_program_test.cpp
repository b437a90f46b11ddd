// The headless battle program on its hand-off fixtures: the checksum of every battle second and
// the result record are the ones recorded, whatever the build (optimised, unoptimised or under
// the sanitizers), and another seed plays another battle.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "support/ProgramRun.h"
#include "support/TestSupport.h"

namespace {

struct Played {
    std::string fixture;
    std::string args;
};

std::string program() { return testsupport::builtPath("vosk_battle"); }
std::string fixtures() { return testsupport::sourceDir() + "/tools/battle/fixtures/"; }

std::string play(const std::string& fixture, const std::string& args, int* code) {
    return testsupport::runCommand(program() + " " + fixtures() + fixture + ".json " + args + " 2>/dev/null", code);
}

// Every fixture, as recorded: the rows "| NAME | `ARGUMENTS` | ..." of the fixtures' README.
std::vector<Played> recorded() {
    std::vector<Played> out;
    std::istringstream lines(testsupport::readFile(fixtures() + "README.md"));
    std::string line;
    while (std::getline(lines, line)) {
        if (line.compare(0, 2, "| ") != 0) continue;
        const size_t nameEnd = line.find(" |", 2);
        const size_t open = line.find('`', nameEnd);
        const size_t close = open == std::string::npos ? open : line.find('`', open + 1);
        if (nameEnd == std::string::npos || close == std::string::npos) continue;
        out.push_back({line.substr(2, nameEnd - 2), line.substr(open + 1, close - open - 1)});
    }
    return out;
}

std::string argsOf(const std::string& fixture) {
    for (const Played& r : recorded())
        if (r.fixture == fixture) return r.args;
    return "";
}

TEST(BattleProgram, EveryFixtureIsRecordedWithItsArguments) {
    std::vector<std::string> listed, present;
    for (const Played& r : recorded()) listed.push_back(r.fixture);
    for (const auto& e : std::filesystem::directory_iterator(fixtures()))
        if (e.path().extension() == ".json") present.push_back(e.path().stem().string());
    std::sort(listed.begin(), listed.end());
    std::sort(present.begin(), present.end());
    EXPECT_EQ(present, listed) << "one row of the README for each hand-off";
    for (const std::string& f : present)
        EXPECT_TRUE(std::filesystem::is_regular_file(fixtures() + f + ".expected")) << f;
}

TEST(BattleProgram, RecordedBattlesRepeatSecondBySecond) {
    const std::vector<Played> runs = recorded();
    ASSERT_FALSE(runs.empty());
    for (const Played& r : runs) {
        int code = -1;
        const std::string out = play(r.fixture, r.args, &code);
        EXPECT_EQ(0, code) << r.fixture;
        EXPECT_EQ(testsupport::readFile(fixtures() + r.fixture + ".expected"), out) << r.fixture;
    }
}

TEST(BattleProgram, ThePresentedRunKeepsTheRulesResults) {
    std::vector<Played> runs = recorded();
    // The continue taken, too.
    runs.push_back({"quest_lose", "--seed 3 --bot --continue 1 --seconds 60"});
    for (const Played& r : runs) {
        int code = -1;
        const std::string rules = play(r.fixture, r.args, &code);
        const std::string presented = play(r.fixture, r.args + " --presented", &code);
        EXPECT_EQ(0, code) << r.fixture << " " << r.args;
        EXPECT_FALSE(presented.empty()) << r.fixture;
        EXPECT_EQ(rules, presented) << r.fixture << " " << r.args;
    }
}

TEST(BattleProgram, OutcomesOfTheFixtures) {
    int code = -1;
    EXPECT_NE(std::string::npos, play("quest_simple", argsOf("quest_simple"), &code).find("result 1\n"));
    const std::string boss = play("quest_boss", argsOf("quest_boss"), &code);
    EXPECT_NE(std::string::npos, boss.find("battle_seq 2\n")) << "the second battle of the stage was reached";
    EXPECT_NE(std::string::npos, play("quest_lose", argsOf("quest_lose"), &code).find("result -1\n"));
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

// A copy of the packaged battle folder with one layout removed, or written over with what is no layout.
bool spoiledLayout(const testsupport::TempDir& assets, const std::string& layout, bool corrupt) {
    std::filesystem::copy(testsupport::builtPath("resources/apps/battle"), assets.path() + "battle",
                          std::filesystem::copy_options::recursive);
    const std::string file = assets.path() + "battle/ccb/ccbi/" + layout + ".ccbi";
    if (!corrupt) return std::filesystem::remove(file);
    testsupport::writeFile(file, "not a layout");
    return true;
}

// A paced layout that cannot be used (missing, or not a layout) is decided alike with and without
// the picture: the step it paces finishes at once in both runs, and the program names it.
TEST(BattleProgram, AnUnusablePacedLayoutIsDecidedAlikeAndNamed) {
    struct Case {
        const char* layout;
        std::vector<std::pair<std::string, std::string>> runs;  // the fixtures it paces
    };
    const std::string taken = "--seed 3 --bot --continue 1 --seconds 60";
    const Case cases[] = {
        {"win", {{"quest_simple", ""}, {"quest_boss", ""}, {"quest_conditions", ""}, {"quest_targets", ""}}},
        {"cutin", {{"arena", ""}, {"quest_conditions", ""}}},
        {"skill_0001", {{"arena", ""}, {"quest_conditions", ""}}},
        {"lose", {{"quest_lose", ""}, {"quest_lose", taken}}},
        {"boss_appear", {{"quest_boss", ""}, {"quest_conditions", ""}}},
    };
    for (const Case& c : cases)
        for (const bool corrupt : {false, true}) {
            SCOPED_TRACE(std::string(c.layout) + (corrupt ? " corrupt" : " missing"));
            testsupport::TempDir assets;
            ASSERT_TRUE(spoiledLayout(assets, c.layout, corrupt));
            for (const auto& run : c.runs) {
                const std::string args = run.second.empty() ? argsOf(run.first) : run.second;
                SCOPED_TRACE(run.first + " " + args);
                const std::string command =
                    "VOSK_ASSETS_DIR=" + assets.path() + " " + program() + " " + fixtures() + run.first + ".json " + args;
                const testsupport::ProgramRun rules = testsupport::ProgramRun::shell(command);
                const testsupport::ProgramRun presented = testsupport::ProgramRun::shell(command + " --presented");
                EXPECT_EQ(0, rules.exitCode);
                EXPECT_EQ(0, presented.exitCode);
                EXPECT_EQ(rules.out, presented.out);
                int code = -1;
                EXPECT_NE(play(run.first, args, &code), rules.out) << "the layout paces this fixture";
                const std::string named = "vosk_battle: could not use the layout battle/ccb/ccbi/" + std::string(c.layout) +
                                          ".ccbi: " + (corrupt ? "cannot be read as a layout" : "missing") +
                                          "; its step finished at once\n";
                EXPECT_NE(std::string::npos, rules.err.find(named)) << rules.err;
                EXPECT_NE(std::string::npos, presented.err.find(named)) << presented.err;
            }
        }
}

}  // namespace

// The HUD's own layouts: without the HUD or one of its parts no card can be played, so both runs
// stop, naming the file; without the time alert both play on alike and name it.
TEST(BattleProgram, AnUnusableHudLayoutIsNamedAndStopsTheBattleOnlyWhenItCannotGoOn) {
    struct Case {
        const char* layout;
        bool required;
        std::string args;
    };
    const Case cases[] = {
        {"ui", true, "--seed 7 --seconds 5"},
        {"ui_getrarity", true, "--seed 7 --seconds 5"},
        {"ui_lvupsoul", true, "--seed 7 --seconds 5"},
        {"ui_slidecurtain", true, "--seed 7 --seconds 5"},
        // Its caution starts with a minute of the arena's two left.
        {"remainingtime_alert", false, "--seed 7 --bot --seconds 70"},
    };
    for (const Case& c : cases)
        for (const bool corrupt : {false, true}) {
            // A missing root is refused before any battle (see above).
            if (!corrupt && std::string(c.layout) == "ui") continue;
            SCOPED_TRACE(std::string(c.layout) + (corrupt ? " corrupt" : " missing"));
            testsupport::TempDir assets;
            ASSERT_TRUE(spoiledLayout(assets, c.layout, corrupt));
            const std::string command =
                "VOSK_ASSETS_DIR=" + assets.path() + " " + program() + " " + fixtures() + "arena.json " + c.args;
            const testsupport::ProgramRun rules = testsupport::ProgramRun::shell(command);
            const testsupport::ProgramRun presented = testsupport::ProgramRun::shell(command + " --presented");
            const std::string named = "vosk_battle: could not use the layout battle/ccb/ccbi/" + std::string(c.layout) +
                                      ".ccbi: " + (corrupt ? "cannot be read as a layout" : "missing") +
                                      (c.required ? "; the battle cannot go on without it\n"
                                                  : "; the battle went on without it\n");
            for (const testsupport::ProgramRun* run : {&rules, &presented}) {
                EXPECT_EQ(c.required ? 1 : 0, run->exitCode);
                EXPECT_NE(std::string::npos, run->err.find(named)) << run->err;
            }
            EXPECT_EQ(rules.out, presented.out);
            if (c.required) EXPECT_EQ("", rules.out);
            else EXPECT_EQ(play("arena", c.args, nullptr), rules.out) << "the alert paces nothing";
        }
}
