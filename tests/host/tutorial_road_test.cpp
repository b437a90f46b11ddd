// The opening tutorial walked headless by the host program's --tutorial road: a new player's first
// start against the stand-in server, driven by taps (and the typed name) only, with what the
// server received of the tutorial and where the road stands.
#include <gtest/gtest.h>

#include <future>
#include <string>
#include <vector>

#include "host/HostOutput.h"
#include "support/ProgramRun.h"
#include "support/TestSupport.h"

namespace {

using hostoutput::expectInOrder;
using hostoutput::host;
using hostoutput::requestsBetween;
using testsupport::linesOf;

// The tutorial's requests as the trace prints them: "tutorial/save checkpoint=1 ...".
std::vector<std::string> tutorialRecord(const std::string& out) {
    std::vector<std::string> record;
    for (const std::string& line : linesOf(out)) {
        const size_t at = line.find("-> tutorial/");
        if (at == std::string::npos) continue;
        std::string request = line.substr(at + 3);
        request = request.substr(0, request.rfind(" HTTP "));
        while (!request.empty() && request.back() == ' ') request.pop_back();
        record.push_back(request + (line.find("HTTP 200") != std::string::npos ? "" : " (not answered 200)"));
    }
    return record;
}

const char* const kName = "ヴォスク";

// The saves of the road, in order, with their parameters as sent.
std::vector<std::string> savesUpTo(int last, int first = 1) {
    std::vector<std::string> saves;
    for (int n = first; n <= last; ++n) {
        const std::string params = n == 1   ? std::string(" username=") + kName
                                   : n == 6 ? " gacha=1"
                                   : n == 7 ? " finished=1 reset=force"
                                            : "";
        saves.push_back("tutorial/save checkpoint=" + std::to_string(n) + params + " tutorial_id=1");
    }
    return saves;
}

TEST(TutorialRoad, ANewPlayerWalksTheWholeOpeningTutorialByTapsToTheHomeScreen) {
    int exitCode = -1;
    const std::string out = testsupport::runCommand(host() + " --tutorial 2>/dev/null", &exitCode);
    expectInOrder(out, {
        "a new player through the whole opening tutorial",
        // Title, terms and the first download.
        "scene StartScene", "tap  the title", "scene PolicyLayer", "tap  同意する", "scene FirstDlScene",
        "state 2  all packages present",
        // Checkpoint 0: the name typed in, saved, and the first download scene once more.
        "scene BaseScene / TutorialBase", "tap  the name field", std::string("type ") + kName,
        "tap  OK", "-> tutorial/save checkpoint=1", "scene FirstDlScene",
        // Stories 1 and 2, each with its battle played through its script; the battle's exit
        // saves the next checkpoint.
        "scene BaseScene / TutorialStory", "tap  the story page (story 1)", "scene BattleMain",
        "tap  the battle script (tutorial 1, chapter 1)", "tap  card 0 (a summon) (tutorial 1, chapter 4)",
        "the battle is won", "scene BattleExit", "-> tutorial/save checkpoint=2",
        "tap  the story page (story 2)", "scene BattleMain", "tap  the battle script (tutorial 2, chapter 1)",
        "flick card 5 up (its skill) (tutorial 2, chapter 5)", "the battle is won", "-> tutorial/save checkpoint=3",
        // Story 3, the friend-point draw and its reveal, which saves checkpoint 4.
        "tap  the story page (story 3)", "scene BaseScene / EffectGacha", "tap  the draw",
        "scene BaseScene / GachaGetUnit", "tap  the unit reveal", "-> tutorial/save checkpoint=4",
        // The reinforcement lesson.
        "scene BaseScene / TutoUnitScene", "tap  the unit menu's guide", "tap  強化 (reinforce)",
        "scene BaseScene / TutoBaseSelectLayer", "tap  the unit to reinforce", "scene BaseScene / TutoReinforceScene",
        "tap  the reinforcement's guide", "tap  the material slot", "scene BaseScene / TutoMaterialSelectLayer",
        "tap  the material", "scene BaseScene / TutoReinforceScene", "tap  強化する (reinforce)",
        "tap  クエスト (the footer's quest button)",
        // The first quest and battle 3.
        "scene BaseScene / TutoQuestAreaLayer", "tap  the tutorial stage", "scene BaseScene / TutoHelperLayer",
        "tap  the helper choice's guide", "tap  the helper", "scene BaseScene / TutoStartConfLayer",
        "tap  出発 (depart)", "scene BattleMain", "tap  the battle script (tutorial 3, chapter 2)",
        "tap  card 1 (a summon) (tutorial 3, chapter 3)", "tap  the level-up sphere (tutorial 3, chapter 8)",
        "tap  card 3 (a summon) (tutorial 3, chapter 9)", "tap  the battle script (tutorial 3, chapter 14)",
        "the battle is won", "scene BattleExit",
        // The results and the clear reward's reveal; its touch saves 5 and plays story 4.
        "scene BaseScene / TutoPlayerExpLayer", "tap  the player result", "scene BaseScene / TutoUnitExpLayer",
        "tap  the unit result", "tap  the unit result", "tap  the unit result",
        "scene BaseScene / TutoClearRewardLayer", "scene BaseScene / GachaGetUnit",
        "scene BaseScene / TutoClearRewardLayer", "tap  the clear reward", "-> tutorial/save checkpoint=5",
        "tap  the story page (story 4)", "scene MainDlScene",
        // The free rare draw, saved with 6, and the unit menu's way to the team.
        "scene BaseScene / TutoGachaListScene", "tap  the lottery", "scene BaseScene / TutoGachaLayer",
        "tap  the draw button", "-> tutorial/save checkpoint=6 gacha=1", "scene BaseScene / EffectGacha",
        "scene BaseScene / GachaGetUnit", "scene BaseScene / TutoUnitScene", "tap  編成 (team)",
        // The team screens, the finishing save and the reload, then home.
        "scene BaseScene / TutoTeamLayer", "tap  the team panel (to the organisation)",
        "scene BaseScene / TutoTeamOrgLayer", "tap  the team organisation's guide", "tap  the unit for the fifth slot",
        "tap  the return button", "scene BaseScene / TutoTeamLayer", "-> tutorial/save checkpoint=7",
        "tap  the team panel (the reload done)", "tap  ホーム (the footer's home button)", "scene BaseScene / MyPage",
    });
    std::vector<std::string> expected = {"tutorial/continue"};
    for (const std::string& save : savesUpTo(7)) expected.push_back(save);
    EXPECT_EQ(expected, tutorialRecord(out)) << out;
    // The reload after the finishing save, one step after another, and nothing else before the touch.
    EXPECT_EQ((std::vector<std::string>{"partstutorial", "accessory/index", "village", "collection", "unit",
                                        "mypage/get_header", "deck/get", "quest"}),
              requestsBetween(out, "-> tutorial/save checkpoint=7", "tap  the team panel (the reload done)"))
        << out;
    // Each battle's script, chapter by chapter, to its last tap chapter before its battle is won.
    const struct {
        int tutorial, last;
    } scripts[] = {{1, 7}, {2, 9}, {3, 14}};
    for (const auto& s : scripts) {
        std::vector<std::string> chapters;
        for (int c = 1; c <= s.last; ++c)
            chapters.push_back("script tutorial " + std::to_string(s.tutorial) + " in chapter " + std::to_string(c));
        chapters.push_back("the battle is won");
        expectInOrder(out, chapters);
        EXPECT_EQ(std::string::npos, out.find("script tutorial " + std::to_string(s.tutorial) + " in chapter " +
                                              std::to_string(s.last + 1)))
            << out;
    }
    EXPECT_NE(std::string::npos, out.find("tap  the battle script (tutorial 2, chapter 9)")) << out;
    for (const char* outcome : {"the battle is lost", "the battle is undecided"})
        EXPECT_EQ(std::string::npos, out.find(outcome)) << out;
    EXPECT_EQ(std::string::npos, out.find("state 3")) << out;

    EXPECT_NE(std::string::npos, out.find("screen    BaseScene / MyPage (as expected)")) << out;
    EXPECT_NE(std::string::npos, out.find("tutorial  checkpoint 7, finished; the server holds checkpoint 7, finished"))
        << out;
    // The server's user base, not the tutorial's local figures (25 stones, then 0).
    EXPECT_NE(std::string::npos, out.find("header    rank 3, money 12,345, mana 678, magic stones 37")) << out;
    EXPECT_NE(std::string::npos, out.find("road      arrived home, tutorial mode off")) << out;
    EXPECT_EQ(0, exitCode) << out;
}

// Stopped once the server has answered a save and started again on the same device, the road
// resumes where the checkpoint's dispatch says and ends where the uninterrupted road ends.
struct Resume {
    int save;
    const char* firstScreen;  // the first tutorial screen after the restart
    const char* firstTouch;   // "" where the screen needs none
    const char* before;       // what shows before it ("" for nothing in particular)
};

// What the case is, where a listing or a failure shows its parameter.
void PrintTo(const Resume& c, std::ostream* os) { *os << "stopped after save " << c.save; }

class TutorialRoadResume : public ::testing::TestWithParam<Resume> {};

TEST_P(TutorialRoadResume, AfterTheSaveTheRestartedAppResumesAtItsCheckpoint) {
    const Resume& c = GetParam();
    int exitCode = -1;
    const std::string out = testsupport::runCommand(
        host() + " --tutorial --stop-after-save " + std::to_string(c.save) + " 2>/dev/null", &exitCode);
    const std::string stop = "stop the app after save " + std::to_string(c.save);
    const size_t restart = out.find("start the app again");
    ASSERT_NE(std::string::npos, out.find(stop)) << out;
    ASSERT_NE(std::string::npos, restart) << out;
    const std::string before = out.substr(0, restart), after = out.substr(restart);

    // The stopped app sends nothing more, and nothing it sent reaches the second start: the first
    // request after the restart is that start's login.
    const size_t firstRequest = after.find("  -> ");
    ASSERT_NE(std::string::npos, firstRequest) << after;
    EXPECT_EQ(0u, after.compare(firstRequest, 19, "  -> /session/login")) << after;
    EXPECT_EQ(std::string::npos, after.find("state 4")) << after;

    // The second start: the title again, no terms and no name entry, then the checkpoint's screen.
    expectInOrder(after, {"scene SplashScene", "scene StartScene", "tap  the title", c.before, c.firstScreen,
                          c.firstTouch});
    const size_t firstTutorialScreen = after.find("scene BaseScene / ");
    ASSERT_NE(std::string::npos, firstTutorialScreen) << after;
    EXPECT_EQ(0u, after.compare(firstTutorialScreen, std::string(c.firstScreen).size(), c.firstScreen)) << after;
    EXPECT_EQ(std::string::npos, after.find("scene PolicyLayer")) << after;
    EXPECT_EQ(std::string::npos, after.find("tap  the name field")) << after;

    // Each save once: those before the stop, then the rest from the next checkpoint on.
    std::vector<std::string> first = {"tutorial/continue"}, second = {"tutorial/continue"};
    for (const std::string& save : savesUpTo(c.save)) first.push_back(save);
    for (const std::string& save : savesUpTo(7, c.save + 1)) second.push_back(save);
    EXPECT_EQ(first, tutorialRecord(before)) << out;
    EXPECT_EQ(second, tutorialRecord(after)) << out;

    EXPECT_NE(std::string::npos, out.find("road      arrived home, tutorial mode off")) << out;
    EXPECT_EQ(0, exitCode) << out;
}

const Resume kResumes[] = {
    {1, "scene BaseScene / TutorialStory", "tap  the story page (story 1)", ""},
    {2, "scene BaseScene / TutorialStory", "tap  the story page (story 2)", ""},
    {3, "scene BaseScene / TutorialStory", "tap  the story page (story 3)", ""},
    {4, "scene BaseScene / TutoUnitScene", "tap  the unit menu's guide", ""},
    // Story 4 at once over the clear reward, then the main download.
    {5, "scene BaseScene / TutorialStory", "tap  the story page (story 4)", ""},
    // The unit menu at its team step.
    {6, "scene BaseScene / TutoUnitScene", "tap  編成 (team)", ""},
    // The main download, then home.
    {7, "scene BaseScene / MyPage", "", "scene MainDlScene"},
};

INSTANTIATE_TEST_SUITE_P(EachSave, TutorialRoadResume, ::testing::ValuesIn(kResumes),
                         [](const ::testing::TestParamInfo<Resume>& info) {
                             return "AfterSave" + std::to_string(info.param.save);
                         });

// The lines of each battle the road played, from its screen to its outcome (the script's chapters,
// the taps, the touches on the cards and the clear time), each after its battle's number.
std::vector<std::string> battlesOf(const std::string& out, int* count) {
    std::vector<std::string> lines;
    bool in = false;
    *count = 0;
    for (const std::string& line : linesOf(out)) {
        if (line == "scene BattleMain") {
            in = true;
            ++*count;
        }
        if (!in) continue;
        lines.push_back("battle " + std::to_string(*count) + ": " + line);
        if (line.rfind("the battle is ", 0) == 0) in = false;
    }
    return lines;
}

// The first line where two records part, "" when they do not.
std::string whereTheyPart(const std::vector<std::string>& a, const std::vector<std::string>& b) {
    for (size_t i = 0; i < a.size() || i < b.size(); ++i) {
        const std::string x = i < a.size() ? a[i] : "(end)", y = i < b.size() ? b[i] : "(end)";
        if (x != y) return "\n  " + x + "\n  " + y;
    }
    return "";
}

// Stopped after a save with a battle still ahead and resumed, the road plays each battle as the
// road that ran through plays it: no battle takes anything from the battles before it.
TEST(TutorialRoad, AResumedRoadPlaysTheBattlesTheWholeRoadPlays) {
    std::future<testsupport::ProgramRun> whole = std::async(std::launch::async, [] {
        return testsupport::ProgramRun::shell(host() + " --tutorial 2>/dev/null");
    });
    // Before save 2 the first battle, before 3 the second, before 5 the third.
    const int saves[] = {1, 2, 3, 4};
    std::vector<std::future<testsupport::ProgramRun>> resumed;
    for (int save : saves)
        resumed.push_back(std::async(std::launch::async, [save] {
            return testsupport::ProgramRun::shell(host() + " --tutorial --stop-after-save " + std::to_string(save) +
                                                  " 2>/dev/null");
        }));
    const testsupport::ProgramRun through = whole.get();
    ASSERT_EQ(0, through.exitCode) << through.out;
    int count = 0;
    const std::vector<std::string> battles = battlesOf(through.out, &count);
    ASSERT_EQ(3, count) << through.out;
    for (size_t i = 0; i < resumed.size(); ++i) {
        SCOPED_TRACE("stopped after save " + std::to_string(saves[i]));
        const testsupport::ProgramRun run = resumed[i].get();
        EXPECT_EQ(0, run.exitCode) << run.out;
        EXPECT_NE(std::string::npos, run.out.find("start the app again")) << run.out;
        EXPECT_EQ("", whereTheyPart(battles, battlesOf(run.out, &count))) << "the whole road, then the resumed one";
    }
}

TEST(TutorialRoad, TheStopOptionNamesWhatIsWrong) {
    struct Case {
        const char* args;
        const char* message;
    };
    const Case cases[] = {
        {"--stop-after-save 2", "vosk_host: --stop-after-save goes with --tutorial"},
        {"--tutorial --stop-after-save", "vosk_host: --stop-after-save needs a save number"},
        {"--tutorial --stop-after-save 8", "vosk_host: --stop-after-save needs a save number from 1 to 7, not '8'"},
        {"--tutorial --stop-after-save 0", "vosk_host: --stop-after-save needs a save number from 1 to 7, not '0'"},
        {"--tutorial --returning", "vosk_host: --returning and --tutorial exclude each other"},
        {"--tutorial --run 1", "vosk_host: --run goes alone"},
    };
    for (const Case& c : cases) {
        testsupport::ProgramRun run = testsupport::ProgramRun::shell(host() + " " + c.args);
        EXPECT_EQ(2, run.exitCode) << c.args;
        EXPECT_EQ(std::string(c.message) + "\nvosk_host: see 'vosk_host --help' for the options\n", run.err);
    }
}

}  // namespace
