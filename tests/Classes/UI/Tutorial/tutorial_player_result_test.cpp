// The tutorial's player result after battle 3: the gauge run level by level, gold and mana counted
// in random steps within their limits, the rank-up panel only on a level gained, the simulated user
// state, and the touch that hands the stage record to the unit result.
#include <string>
#include <vector>

#include "Classes/UI/Tutorial/TutorialStage.h"
#include "UI/Tutorial/TutoPlayerExpLayer.h"
#include "UI/Tutorial/TutoUnitExpLayer.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Random.h"
#include "engine/base/String.h"
#include "model/User.h"

using N_UI::TutoPlayerExpLayer;

namespace tutotest {
namespace {

// A fixed sequence makes the random steps the same on every run. The multiplication wraps modulo
// 2^64, which is well defined for unsigned values, and the shift by 33 leaves 31 bits, so the
// result is never negative and fits even a 32-bit long.
class SeededRandom : public engine::RandomSource {
public:
    long next() override {
        state = state * 6364136223846793005ULL + 1442695040888963407ULL;
        return static_cast<long>(state >> 33);
    }
    unsigned long long state = 45;
};

// One row of the level table, kept as text because put() takes strings. The experience is the
// total at which the level begins.
struct Level {
    const char* level;
    const char* exp;
    const char* stamina;
    const char* friends;
};

// The stage gives 20 experience (from 1 to 21), 300 gold, 40 mana.
struct Case {
    const char* name;
    std::vector<Level> levels;
    const char* afterRank;
    const char* moreExp;
    std::vector<std::vector<std::string>> lines;  // title, before, after of each visible line
};

// The random source belongs to the fixture, so each test starts again from the same state, while
// the cases looped over within one test continue the sequence.
class TutoPlayerResultTest : public TutorialStage {
protected:
    void SetUp() override {
        TutorialStage::SetUp();
        engine::Random::setSource(&random);
    }
    void TearDown() override {
        // Unregistered before the fixture's member is destroyed; otherwise the engine would keep a
        // pointer to a dead source.
        engine::Random::setSource(nullptr);
        TutorialStage::TearDown();
    }
    // Replaces the whole level table, so rows of an earlier case cannot add levels to this one.
    // The table must be complete before enter(), since the screen works out its final level from
    // the start. Returns null if the screen never comes up.
    TutoPlayerExpLayer* open(const std::vector<Level>& levels) {
        sql("DELETE FROM m_user_levelup_param;");
        for (const Level& l : levels)
            put("m_user_levelup_param",
                {{{"level", l.level}, {"exp", l.exp}, {"stamina", l.stamina}, {"friend_num", l.friends}}});
        progress(4, "ゆうしゃ");
        N_UI::BaseScene::sIsShowH = true;
        N_UI::BaseScene::sIsShowF = false;
        host = enter(0, 2);
        auto* layer = waitTop<TutoPlayerExpLayer>();
        return layer;
    }
    static std::string text(engine::Node* n) { return unittest::labelText(n); }
    // The leading zero turns an empty label into 0 instead of an exception, and leaves other
    // numbers as they are: "12" is read as "012", which is 12 in base ten.
    static int number(engine::Node* n) { return std::stoi("0" + text(n)); }
    SeededRandom random;
};

// The player ends at 1 + 20 = 21 experience. With thresholds 6 and 11 that passes two levels and
// ends on level 3, and 100 - 21 = 79 remain to the next. A limit gets a line only if its value
// differs between the first and the final level, and with no level above, the remainder is 0.
const Case kCases[] = {
    {"no level gained", {{"1", "0", "20", "10"}, {"2", "100", "20", "10"}}, "1", "79", {}},
    {"two thresholds, stamina only",
     {{"1", "0", "20", "10"}, {"2", "6", "20", "10"}, {"3", "11", "25", "10"}, {"4", "100", "25", "10"}},
     "3",
     "79",
     {{"スタミナ上限UP!", "20", "25"}}},
    {"friend limit only", {{"1", "0", "20", "10"}, {"2", "10", "20", "15"}, {"3", "100", "20", "15"}}, "2", "79",
     {{"フレンドの上限枠UP!", "10", "15"}}},
    {"both limits", {{"1", "0", "20", "10"}, {"2", "10", "22", "15"}, {"3", "100", "22", "15"}}, "2", "79",
     {{"スタミナ上限UP!", "20", "22"}, {"フレンドの上限枠UP!", "10", "15"}}},
    {"top level", {{"1", "0", "20", "10"}}, "1", "0", {}},
};

TEST_F(TutoPlayerResultTest, CountsEndOnTheStageTotalsWithStepsInTheirLimits) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        TutoPlayerExpLayer* layer = open(c.levels);
        ASSERT_NE(nullptr, layer);
        EXPECT_EQ("試練3", text(layer->member("stageName")));
        EXPECT_EQ(c.afterRank, text(layer->member("afterRank"))) << "the final level from the start";
        // Visible lines fill the nodes from 0 upwards, so a rise of the friend limit alone stands
        // in node 0, not in node 1.
        for (size_t i = 0; i < 2; ++i) {
            const std::string n = std::to_string(i);
            const bool shown = i < c.lines.size();
            EXPECT_EQ(shown, layer->member("wordNode" + n)->isVisible()) << i;
            if (!shown) continue;
            EXPECT_EQ(c.lines[i][0], text(layer->member("word" + n)));
            EXPECT_EQ(c.lines[i][1], text(layer->member("before" + n)));
            EXPECT_EQ(c.lines[i][2], text(layer->member("after" + n)));
        }
        User* user = User::getInstance();
        auto* level = dynamic_cast<engine::String*>(user->getProperty("level"));
        EXPECT_EQ(c.afterRank, level ? level->str() : "") << "the user model holds the state after the stage";
        User::destroyInstance();

        // The count may have begun while the screen settled; each single frame is checked from here.
        int gold = number(layer->member("getMorny")), mana = number(layer->member("getMana"));
        bool rankUpSeen = false;
        // The 200 frames only bound the loop; if the count is not done by then, the touch check
        // after the loop fails.
        for (int f = 0; f < 200 && !layer->isTouchEnabled(); ++f) {
            // The tap may run more than one frame, so both figures are read again afterwards and
            // the step checks are skipped for this round.
            if (f == 3) {
                tapScreen();  // ignored while counting
                EXPECT_EQ(layer, top());
                gold = number(layer->member("getMorny"));
                mana = number(layer->member("getMana"));
                continue;
            }
            frames(1);
            const int g = number(layer->member("getMorny")), m = number(layer->member("getMana"));
            // A step of 0 is allowed only once the total is reached, so a stalled count is noticed
            // at the first idle frame.
            EXPECT_GE(g - gold, gold < 300 ? 1 : 0) << "gold moves every frame until its total";
            EXPECT_LE(g - gold, 10) << "gold steps within 300 / 30";
            // The limit is an integer division: 40 / 30 gives 1, so mana has no random range and
            // moves by exactly one until 40.
            EXPECT_EQ(m - mana, mana < 40 ? 1 : 0) << "mana moves one a frame: its limit is 40 / 30";
            gold = g;
            mana = m;
            // Remembers a single sighting, so the panel need not still be visible when the count
            // ends.
            rankUpSeen = rankUpSeen || layer->member("rankUp")->isVisible();
        }
        EXPECT_TRUE(layer->isTouchEnabled());
        EXPECT_EQ("300", text(layer->member("getMorny")));
        EXPECT_EQ("40", text(layer->member("getMana")));
        EXPECT_EQ("20", text(layer->member("getExp")));
        EXPECT_EQ(!c.lines.empty(), rankUpSeen) << "the rank-up panel only on a level gained";
        EXPECT_EQ(c.moreExp, text(layer->member("moreExp")));
        // A table with one row has no next threshold to measure against; the gauge must then read
        // 100.
        if (c.levels.size() == 1) {
            EXPECT_EQ("100", text(layer->member("advance"))) << "the top level gauge stays full";
        }
    }
}

TEST_F(TutoPlayerResultTest, TheTouchHandsTheStageRecordToTheUnitResult) {
    // The 21 experience passes the threshold of 10, so the touch is tried after a result with a
    // level gained.
    TutoPlayerExpLayer* layer = open({{"1", "0", "20", "10"}, {"2", "10", "20", "15"}, {"3", "100", "20", "15"}});
    ASSERT_NE(nullptr, layer);
    waitFor([layer] { return layer->isTouchEnabled(); });
    EXPECT_TRUE(layer->member("shield")->isVisible());
    // Drops the sounds of the count, so that the list read after the tap begins with the tap's
    // own.
    effects();
    tapScreen();
    std::vector<int> sounds = effects();
    ASSERT_FALSE(sounds.empty());
    // Only the first sound is compared, as the change to the next screen may add others.
    EXPECT_EQ(2, sounds.front());
    auto* next = waitTop<N_UI::TutoUnitExpLayer>();
    ASSERT_NE(nullptr, next);
    // Both the stage number and the name inside the record are checked, which shows that the
    // record itself was passed on.
    EXPECT_EQ(3, next->getStage());
    EXPECT_EQ("試練3", testsupport::text(next->stageRecord(), "stage_name"));
    EXPECT_TRUE(host->isHeaderShown());
    EXPECT_TRUE(requestsTo("tutorial/save").empty()) << "the player result saves nothing";
}

}  // namespace
}  // namespace tutotest
