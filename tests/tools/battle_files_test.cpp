// Every battle fixture played with its pictures asks for no file, frame or animation that is not
// there, fetched or only checked for: the battle's sheets, effects, unit animations and card
// pictures all exist as our own, and the battle, which has no server, asks for no server's key.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/ProgramRun.h"
#include "support/TestSupport.h"

using testsupport::ProgramRun;

namespace {

struct Played {
    const char* fixture;
    const char* args;
};

// The recorded runs of every fixture, and the continue taken.
const Played kRuns[] = {
    {"quest_simple", "--seed 5 --bot --seconds 60"},
    {"quest_boss", "--seed 11 --bot --seconds 150"},
    {"arena", "--seed 7 --bot --seconds 60"},
    {"quest_lose", "--seed 3 --bot --continue 0 --seconds 60"},
    {"quest_lose", "--seed 3 --bot --continue 1 --seconds 60"},
    {"full_field", "--seed 5 --bot --seconds 20 --no-effects"},
    {"quest_conditions", "--seed 4 --bot --seconds 120"},
    {"quest_targets", "--seed 8 --bot --seconds 90"},
};

}  // namespace

TEST(BattleFiles, EveryFixturePresentedFindsEachFileAndFrameItAsksFor) {
    for (const Played& r : kRuns) {
        SCOPED_TRACE(std::string(r.fixture) + " " + r.args);
        const ProgramRun run = ProgramRun::shell(testsupport::builtPath("vosk_battle") + " " + testsupport::sourceDir() +
                                                 "/tools/battle/fixtures/" + r.fixture + ".json " + r.args +
                                                 " --presented");
        EXPECT_EQ(0, run.exitCode);
        for (const std::string& line : testsupport::linesOf(run.err))
            if (line.rfind("vosk_battle: no ", 0) == 0) ADD_FAILURE() << line;
    }
}

// A file or frame that is not there is named once, however often the battle asks or checks for it.
TEST(BattleFiles, APresentedRunNamesEachMissingFileOnce) {
    // A copy of the built resources: the packaged folder and our stand-ins beside it.
    testsupport::TempDir copy;
    ASSERT_EQ(0, ProgramRun::shell("cp -r " + testsupport::builtPath("resources/apps") + " " +
                                   testsupport::builtPath("resources/standin") + " " + copy.path())
                     .exitCode);
    ASSERT_EQ(0, ProgramRun::shell("rm " + copy.path() + "standin/etc/particle/spell_effect.plist " + copy.path() +
                                   "standin/battle/lh/sh/gamelayer_obj_etc.plist")
                     .exitCode);
    const std::string assets = copy.path() + "apps/";
    const ProgramRun run = ProgramRun::shell("VOSK_ASSETS_DIR=" + assets + " " +
                                             testsupport::builtPath("vosk_battle") + " " + testsupport::sourceDir() +
                                             "/tools/battle/fixtures/quest_simple.json --seed 5 --bot --seconds 60 --presented");
    EXPECT_EQ(0, run.exitCode);
    int flame = 0, sheet = 0, checked = 0;
    for (const std::string& line : testsupport::linesOf(run.err)) {
        flame += line == "vosk_battle: no file spell_effect.plist";
        sheet += line == "vosk_battle: no file gamelayer_obj_etc.plist";
        // The coin's turn only checks for its later frames before it leaves them out.
        checked += line == "vosk_battle: no frame coin_02";
    }
    EXPECT_EQ(1, flame) << run.err;
    EXPECT_EQ(1, sheet) << run.err;
    EXPECT_EQ(1, checked) << run.err;
    // The rules-only run reports nothing: what it leaves out it leaves out on purpose.
    const ProgramRun rules = ProgramRun::shell("VOSK_ASSETS_DIR=" + assets + " " +
                                               testsupport::builtPath("vosk_battle") + " " + testsupport::sourceDir() +
                                               "/tools/battle/fixtures/quest_simple.json --seed 5 --bot --seconds 60");
    EXPECT_EQ(std::string::npos, rules.err.find("vosk_battle: no ")) << rules.err;
}

// A picture that is there but does not read whole (cut short past its header, or empty) is named,
// and the presented run fails without its checksums: the battle would be shown without it.
TEST(BattleFiles, APresentedRunFailsOnAPictureThatDoesNotReadWhole) {
    testsupport::TempDir copy;
    ASSERT_EQ(0, ProgramRun::shell("cp -r " + testsupport::builtPath("resources/apps") + " " +
                                   testsupport::builtPath("resources/standin") + " " + copy.path())
                     .exitCode);
    const std::string card = copy.path() + "apps/battle/ccb/ccbResources/uilayer_parts_card.png";
    const std::string whole = testsupport::readFile(card);
    ASSERT_GT(whole.size(), 100u);
    const struct {
        size_t keep;
        const char* why;
    } cases[] = {
        {100, "the file ends before the image does"},
        {0, "an empty file"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keep);
        testsupport::writeFile(card, whole.substr(0, c.keep));
        const ProgramRun run = ProgramRun::shell("VOSK_ASSETS_DIR=" + copy.path() + "apps/ " +
                                                 testsupport::builtPath("vosk_battle") + " " + testsupport::sourceDir() +
                                                 "/tools/battle/fixtures/quest_simple.json --seed 5 --bot --seconds 5 "
                                                 "--presented");
        EXPECT_EQ(1, run.exitCode);
        EXPECT_NE(std::string::npos, run.err.find("vosk_battle: cannot use " + card + ": not a whole PNG image (" +
                                                  c.why + ")\n"))
            << run.err;
        EXPECT_EQ(std::string::npos, run.out.find("second 1 ")) << run.out;
    }
}
