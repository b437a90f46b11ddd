// A returning player's quest walked headless by the host program's --quest road, by taps only:
// from the home screen through the map, an area, a stage, a helper and the departure to a battle
// played on its HUD, the results and back to the map; won, and with --lose lost with the continue
// declined. The stand-in server answers from its quest road reply set.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "host/HostOutput.h"
#include "support/ProgramRun.h"
#include "support/TestSupport.h"

namespace {

using hostoutput::expectInOrder;
using hostoutput::host;
using hostoutput::requestLine;
using hostoutput::requestsBetween;

// The value printed after key in text, up to the next space or comma ("" when absent).
std::string valueAfter(const std::string& text, const std::string& key) {
    const size_t at = text.find(key);
    if (at == std::string::npos) return "";
    const size_t from = at + key.size();
    return text.substr(from, text.find_first_of(" ,\n", from) - from);
}

// The road from the home screen to the departure, the same for both outcomes.
const std::vector<std::string> kToTheBattle = {
    "a returning player through a quest", "scene StartScene", "tap  the title", "scene MainDlScene",
    "-> quest ", "scene BaseScene / MyPage", "tap  クエスト (the footer's quest button)",
    "scene BaseScene / QuestMap", "world page はじまりの大陸", "tap  the area 深緑の森", "scene BaseScene / QuestArea",
    "tap  the stage 森の奥", "scene BaseScene / HelperLayer", "-> quest/get_helperlist", "tap  the helper ミナ",
    "scene BaseScene / StartConf", "tap  出発 (depart)",
    "-> quest/set_savedata area_id=2 world_id=1 stage_id=202 helper_id=2001 helper_unit_id=11 helper_unit_lv=20 "
    "deck_num=1 HTTP 200",
    "scene BattleMain", "flick card 0 up (its skill)"};

TEST(QuestRoad, AReturningPlayerWinsAQuestByTapsAndTheResultsAreMirrored) {
    int exitCode = -1;
    const std::string out = testsupport::runCommand(host() + " --quest 2>/dev/null", &exitCode);
    expectInOrder(out, kToTheBattle);
    expectInOrder(out, {
        "the battle is won after", "scene BattleExit", "-> quest/set_battledata",
        // Each result screen with its figures, the unit the quest gave revealed on the way.
        "scene BaseScene / PlayerExp", "figures PlayerExp: stageName 森の奥, getExp 125, getMoney 300, getMana 40",
        "scene BaseScene / UnitExp",
        // Titled as won: the answer's "win" is read alike by the controller and the screen.
        "figures UnitExp: title 獲得経験値, stageName 森の奥, unitGetExp 140, name0 剣士アルト, level0 10, "
        "afterLevel0 11, name1 弓兵ミラ, level1 8, afterLevel1 9",
        "scene BaseScene / ClearRewardLayer", "scene BaseScene / GachaGetUnit", "scene BaseScene / UnitDetail",
        "tap  戻る (back from the unit's detail)", "figures ClearRewardLayer: stageName 森の奥, unitAnim 1 shown",
        "scene BaseScene / FirstClearLayer",
        "figures FirstClearLayer: stageName 森の奥, clearReward0 ゴールドを1000獲得した！, clearReward1 魔石を5個獲得した！",
        "scene BaseScene / FriendAppli", "tap  申請しない (no friend request)", "scene BaseScene / QuestMap",
    });
    // The report: a win on the stage, with the clear time the battle ended at.
    // The report: a win on the stage, with the clear time the battle ended at, written alike on the
    // battle's line and in the report; the empty uid says why it is empty.
    const std::string report = requestLine(out, "quest/set_battledata");
    EXPECT_EQ(0u, report.find("-> quest/set_battledata battle_uid=(empty: the quest controller clears it in every "
                              "report) stage_id=202 battle_seq=1 seq=[1] win=1 "))
        << report;
    EXPECT_NE(std::string::npos, report.find("HTTP 200")) << report;
    const std::string battleTime = valueAfter(out, "clear time "), sentTime = valueAfter(report, "clear_time=");
    ASSERT_FALSE(battleTime.empty()) << out;
    EXPECT_EQ(battleTime, sentTime) << report;
    // The first card is played once the battle's clock shows.
    EXPECT_NEAR(39.3, std::atof(sentTime.c_str()), 0.01) << report;
    // Nothing but the start and the report between the departure and the first result; no
    // friend request was sent.
    EXPECT_EQ((std::vector<std::string>{"quest/set_savedata", "quest/set_battledata"}),
              requestsBetween(out, "tap  出発 (depart)", "scene BaseScene / PlayerExp"));
    EXPECT_EQ(std::string::npos, out.find("-> friend/")) << out;

    // The model after the results: the answer's figures (the first-clear gold and stones given
    // back by their screen), the drop and the reward units, the materials and the cleared stage.
    for (const char* line : {
             "header    rank 13, money 21,300, mana 890, magic stones 20",
             // Money written one way, as the header writes it.
             "player    rank 13, exp 1625, stamina 25 of 42, money 21,300, mana 890, magic stones 20",
             "units     5 in the box: 501 (kind 11, level 11, exp 1040), 502 (kind 12, level 9, exp 780)",
             "601 (kind 13, level 1, exp 0), 602 (kind 12, level 1, exp 0)", "items     森の結晶 x3",
             "stage     202 森の奥, cleared", "battle    won (won expected)",
             "results   PlayerExp, UnitExp, ClearRewardLayer, FirstClearLayer, FriendAppli",
             "mirrored  the model holds what the battle report's answer gave",
             "road      arrived back on the quest map after the results",
             "screen    BaseScene / QuestMap (as expected)"})
        EXPECT_NE(std::string::npos, out.find(line)) << line << "\n" << out;
    EXPECT_EQ(0, exitCode) << out;
}

TEST(QuestRoad, ALostQuestDeclinesTheContinueAndGoesBackThroughTheLossRoad) {
    int exitCode = -1;
    const std::string out = testsupport::runCommand(host() + " --quest --lose 2>/dev/null", &exitCode);
    std::vector<std::string> road = kToTheBattle;
    road.front() = "a returning player through a quest that is lost";
    expectInOrder(out, road);
    expectInOrder(out, {
        // The offer's price and the stones left, declined and the decline confirmed.
        "the continue offer: 3 magic stones, 15 left", "tap  あきらめる (decline the continue)",
        "tap  あきらめる (confirm giving up)", "the battle is lost after", "scene BattleExit",
        "-> quest/set_battledata", "scene BaseScene / UnitExp",
        "figures UnitExp: title クエスト失敗, stageName 森の奥, unitGetExp 30, name0 剣士アルト, level0 10, afterLevel0 10",
        "scene BaseScene / QuestMap",
    });
    const std::string report = requestLine(out, "quest/set_battledata");
    EXPECT_NE(std::string::npos, report.find("stage_id=202 battle_seq=1 seq=[1] win=-1 ")) << report;
    EXPECT_EQ(std::string::npos, report.find("clear_time")) << report;
    EXPECT_EQ(std::string::npos, report.find("giveup")) << report;
    // No continue bought, and none of a win's screens.
    EXPECT_EQ((std::vector<std::string>{"quest/set_savedata", "quest/set_battledata"}),
              requestsBetween(out, "tap  出発 (depart)", "scene BaseScene / UnitExp"));
    for (const char* screen : {"PlayerExp", "ClearRewardLayer", "FirstClearLayer", "FriendAppli"})
        EXPECT_EQ(std::string::npos, out.find(std::string("scene BaseScene / ") + screen)) << out;

    // The loss's answer mirrored: the team's experience, the player's figures as before the battle
    // but for the stamina it cost.
    for (const char* line : {
             "player    rank 12, exp 1500, stamina 25 of 40, money 20,000, mana 800, magic stones 15",
             "units     3 in the box: 501 (kind 11, level 10, exp 930), 502 (kind 12, level 8, exp 655)",
             "items     no materials", "stage     202 森の奥, not cleared",
             "battle    lost, the continue declined (lost expected)", "results   UnitExp",
             "mirrored  the model holds what the battle report's answer gave",
             "road      arrived back on the quest map after the results",
             "screen    BaseScene / QuestMap (as expected)"})
        EXPECT_NE(std::string::npos, out.find(line)) << line << "\n" << out;
    EXPECT_EQ(0, exitCode) << out;
}

TEST(QuestRoad, TheQuestOptionsNameWhatIsWrong) {
    struct Case {
        const char* args;
        const char* message;
    };
    const Case cases[] = {
        {"--lose", "vosk_host: --lose goes with --quest"},
        {"--quest --returning", "vosk_host: --quest goes without --returning and --tutorial"},
        {"--tutorial --quest", "vosk_host: --quest goes without --returning and --tutorial"},
        {"--quest --lose --run 1", "vosk_host: --run goes alone"},
    };
    for (const Case& c : cases) {
        testsupport::ProgramRun run = testsupport::ProgramRun::shell(host() + " " + c.args);
        EXPECT_EQ(2, run.exitCode) << c.args;
        EXPECT_EQ(0u, run.err.rfind(c.message, 0)) << run.err;
        EXPECT_NE(std::string::npos, run.err.find("\nvosk_host: see 'vosk_host --help' for the options\n")) << run.err;
        EXPECT_EQ(std::string::npos, run.err.find("usage:")) << run.err;
    }
}

}  // namespace
