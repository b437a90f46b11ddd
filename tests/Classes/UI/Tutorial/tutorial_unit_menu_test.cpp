// The guided unit menu: mode 1's two comment pages and the opened reinforcement button, mode 0's
// raised team button, and what each button pushes.
#include "Classes/UI/Tutorial/TutorialStage.h"
#include "UI/ControlButton.h"
#include "UI/Tutorial/TutoBaseSelectLayer.h"
#include "UI/Tutorial/TutoTeamLayer.h"
#include "UI/Tutorial/TutoUnitScene.h"

using N_UI::TutoUnitScene;

namespace tutotest {
namespace {

// Starts the guided menu from a saved checkpoint and steps it with taps on the host, reading each
// step back from member visibility, touch flags and z-orders. The queue read by effects() is
// shared state: reading it empties it, so each check covers just the taps since the last read. The
// order of taps therefore matters, because each block of expectations builds on the page the
// previous tap left.
class TutoUnitMenuTest : public TutorialStage {
protected:
    // The checkpoint alone selects the mode: 4 gives step 1 and 6 gives step 0. Effects from
    // entering are drained here, otherwise the first comparison in a test would count them too.
    TutoUnitScene* open(int checkpoint) {
        progress(checkpoint, "ゆうしゃ");
        enterTutorial();
        TutoUnitScene* menu = waitTop<TutoUnitScene>();
        effects();
        return menu;
    }
    // An absent member reads as hidden, so a wrong name fails the positive checks instead of
    // crashing.
    static bool shown(TutoUnitScene* m, const char* name) { return m->member(name) && m->member(name)->isVisible(); }
    static bool touchable(TutoUnitScene* m, const char* name) {
        auto* b = dynamic_cast<N_UI::ControlButton*>(m->member(name));
        return b && b->isTouchEnabled();
    }
};

TEST_F(TutoUnitMenuTest, ModeOneTurnsTwoPagesThenOpensTheReinforcementButton) {
    TutoUnitScene* m = open(4);
    ASSERT_NE(nullptr, m);
    EXPECT_EQ(1, m->getStep());
    EXPECT_EQ(TutoUnitScene::kNodeTag, m->getTag());
    EXPECT_TRUE(shown(m, "comment1"));
    EXPECT_FALSE(shown(m, "comment0"));
    EXPECT_FALSE(touchable(m, "team"));
    EXPECT_FALSE(touchable(m, "reinforce"));
    EXPECT_FALSE(host->areBarsEnabled());
    EXPECT_TRUE(host->member("fooderShield")->isVisible());
    EXPECT_EQ(1, host->getBgNumber());

    tapScreen();
    EXPECT_EQ(std::vector<int>{2}, effects());
    EXPECT_FALSE(shown(m, "label0"));
    EXPECT_TRUE(shown(m, "label1"));
    EXPECT_TRUE(shown(m, "nextSign"));
    EXPECT_FALSE(touchable(m, "reinforce"));

    tapScreen();
    EXPECT_EQ(std::vector<int>{2}, effects());
    EXPECT_FALSE(shown(m, "comment1"));
    EXPECT_TRUE(shown(m, "comment2"));
    EXPECT_TRUE(shown(m, "sign1"));
    EXPECT_TRUE(touchable(m, "reinforce"));
    EXPECT_EQ(3, m->member("reinforce")->getZOrder());

    tapScreen();  // later touches change nothing
    EXPECT_TRUE(effects().empty());
    EXPECT_TRUE(shown(m, "comment2"));
    // The count still rises on a touch that changes nothing: two page turns plus the ignored one
    // make 3.
    EXPECT_EQ(3, m->touchCount());
    EXPECT_FALSE(host->areBarsEnabled());

    tap(centre(m->member("reinforce")));
    auto* select = waitTop<N_UI::TutoBaseSelectLayer>();
    ASSERT_NE(nullptr, select);
    EXPECT_EQ(2, host->layerCount()) << "pushed over the menu";
    EXPECT_TRUE(requestsTo("tutorial/save").empty());
}

TEST_F(TutoUnitMenuTest, ModeZeroRaisesTheTeamButtonAboveTheBarsAndPushesTheTeamScreen) {
    TutoUnitScene* m = open(6);
    ASSERT_NE(nullptr, m);
    EXPECT_EQ(0, m->getStep());
    EXPECT_TRUE(shown(m, "comment0"));
    EXPECT_TRUE(shown(m, "sign0"));
    EXPECT_EQ(3, m->member("team")->getZOrder());
    // The button's z-order of 3 ranks it among its siblings in the menu; rising above the host's
    // bars takes a lift of the whole layer area.
    EXPECT_EQ(15, host->getLayerArea()->getZOrder());
    EXPECT_FALSE(touchable(m, "reinforce"));
    EXPECT_FALSE(m->isTouchEnabled());
    tapScreen();
    EXPECT_TRUE(effects().empty()) << "no screen touch in mode 0";
    tap(centre(m->member("team")));
    auto* team = waitTop<N_UI::TutoTeamLayer>();
    ASSERT_NE(nullptr, team);
    EXPECT_EQ(0, team->getMode());
}

TEST_F(TutoUnitMenuTest, TheBackKeyDoesNothing) {
    TutoUnitScene* m = open(4);
    ASSERT_NE(nullptr, m);
    m->keyBackClicked();
    // Lets a layer change set off by the key take place before the top layer is compared.
    settleHost();
    EXPECT_EQ(m, top());
}

}  // namespace
}  // namespace tutotest
