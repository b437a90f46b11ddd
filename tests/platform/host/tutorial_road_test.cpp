// The opening tutorial walked headless by the host program's --tutorial road: a new player's first
// start against the stand-in server, driven by taps (and the typed name) only, with what the
// server received of the tutorial and where the road stands.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "support/TestSupport.h"

namespace {

std::string host() { return testsupport::binaryDir() + "/platform/host/vosk_host"; }

std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// Each text, in this order, somewhere in out.
void expectInOrder(const std::string& out, const std::vector<std::string>& steps) {
    size_t at = 0;
    for (const std::string& step : steps) {
        size_t found = out.find(step, at);
        ASSERT_NE(std::string::npos, found) << "missing, in order: " << step << "\n" << out;
        at = found + step.size();
    }
}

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

TEST(TutorialRoad, ANewPlayerWalksTheOpeningTutorialByTapsAsFarAsItsScreensGo) {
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
        // Stories 1 and 2, each with its battle; the battle's exit saves the next checkpoint.
        "scene BaseScene / TutorialStory", "tap  the story page (story 1)", "scene BattleMain",
        "the battle is won", "scene BattleExit", "-> tutorial/save checkpoint=2",
        "tap  the story page (story 2)", "scene BattleMain", "the battle is won", "-> tutorial/save checkpoint=3",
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
        "tap  出発 (depart)", "scene BattleMain", "the battle is won", "scene BattleExit",
        // The results.
        "scene BaseScene / TutoPlayerExpLayer", "tap  the player result", "scene BaseScene / TutoUnitExpLayer",
        "tap  the unit result", "tap  the unit result", "tap  the unit result",
        "scene BaseScene / TutoClearRewardLayer",
    });
    const std::vector<std::string> record = tutorialRecord(out);
    const std::vector<std::string> expected = {
        "tutorial/continue",
        std::string("tutorial/save checkpoint=1 username=") + kName + " tutorial_id=1",
        "tutorial/save checkpoint=2 tutorial_id=1",
        "tutorial/save checkpoint=3 tutorial_id=1",
        "tutorial/save checkpoint=4 tutorial_id=1",
    };
    EXPECT_EQ(expected, record) << out;
    EXPECT_EQ(std::string::npos, out.find("the battle is lost")) << out;
    EXPECT_EQ(std::string::npos, out.find("state 3")) << out;

    // Where the road stands: the clear reward has no leg yet.
    EXPECT_NE(std::string::npos, out.find("screen    BaseScene / TutoClearRewardLayer")) << out;
    EXPECT_NE(std::string::npos, out.find("road      stops at BaseScene / TutoClearRewardLayer")) << out;
    EXPECT_NE(std::string::npos, out.find("tutorial  checkpoint 4, not finished; the server holds checkpoint 4")) << out;
    EXPECT_EQ(1, exitCode) << "not home yet\n" << out;
}

}  // namespace
