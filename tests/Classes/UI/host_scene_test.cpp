// The host scene: entry, the layer stack, every transition kind, the footer switch, dialogs.
#include <functional>
#include <map>

#include "UI/Arena/ColosseumResult.h"
#include "UI/ControlButton.h"
#include "UI/Gacha/GachaListScene.h"
#include "UI/MyPage/MyPage.h"
#include "UI/Quest/PlayerExp.h"
#include "UI/Quest/QuestMap.h"
#include "UI/Quest/UnitExp.h"
#include "UI/Shop/Shop.h"
#include "StartScene.h"
#include "UI/Tutorial/TutorialBase.h"
#include "UI/Village/VillageScene.h"
#include "controller/TutorialController.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/device/HostLoop.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TransitionScene.h"
#include "host_scene_fixture.h"
#include "model/Player.h"
#include "model/User.h"
#include "services/ControllerBase.h"

using N_UI::BaseScene;
using N_UI::DataLayer;

namespace {

// Adds to the host fixture a way to wait for transitions, to write the layer stack as text and to
// keep slide screens alive for later checks. Tests usually start a transition, call settle, then
// compare stack and area with the expected strings.
class HostStackTest : public HostSceneTest {
protected:
    // Steps until the running transition is over; the frames it took.
    int settle(BaseScene* host) {
        int n = 0;
        // The limit of 600 frames, about ten seconds at 60 frames a second, makes a transition
        // that does not end show up as a failed check instead of hanging the run.
        while (host->getIsTransition() && n < 600) {
            frames(1);
            ++n;
        }
        // Zero means that no transition was running when settle was called.
        return n;
    }
    // A null layer is fine here, because dynamic_cast passes null through and the last line turns
    // it into "null". A screen of another type gives "?".
    static std::string nameOf(DataLayer* layer) {
        if (auto* s = dynamic_cast<SlideScreen*>(layer)) return s->name;
        if (dynamic_cast<N_UI::MyPage*>(layer)) return "MyPage";
        return layer ? "?" : "null";
    }
    // Lists the layers from the bottom up, separated by commas: "A,P" means that P lies on top of
    // A. An empty stack gives an empty string.
    static std::string stack(BaseScene* host) {
        std::string out;
        for (int i = 0; i < host->layerCount(); ++i) out += (i ? "," : "") + nameOf(host->layerAt(i));
        return out;
    }
    // Compares the direct parent only, so a layer nested deeper inside one of the areas gives
    // "elsewhere". The layer must not be null.
    static std::string area(BaseScene* host, DataLayer* layer) {
        if (!layer->getParent()) return "detached";
        if (layer->getParent() == host->getLayerArea()) return "layer";
        if (layer->getParent() == host->getFullScreenArea()) return "full";
        return "elsewhere";
    }
    // Kept alive for the test's checks after the host lets them go.
    SlideScreen* screen(const char* name) {
        SlideScreen* s = SlideScreen::create(name);
        s->retain();
        // The vector owns one reference for each screen made, while the map just finds the latest
        // screen by name. Names repeat when a test builds "A" several times, so releasing through
        // the map would miss the earlier ones.
        m_kept.push_back(s);
        m_screens[name] = s;
        return s;
    }
    // The director is reset first so that the scene lets go of the screens before the fixture
    // gives up its own references. The base TearDown then drains the pool and drops the models.
    void TearDown() override {
        director()->reset();
        for (SlideScreen* s : m_kept) s->release();
        m_kept.clear();
        HostSceneTest::TearDown();
    }
    // Plain lookups without ownership; the references belong to m_kept. Clearing this map does not
    // release a screen.
    std::map<std::string, SlideScreen*> m_screens;
    std::vector<SlideScreen*> m_kept;
};

// Checks the host at rest after entry: the parent of the first screen, the drawing order of the
// bars and shields, the selected footer button and the village lock. The second entry replaces the
// running scene to check the position without a header.
TEST_F(HostStackTest, EntryBuildsTheFirstScreenAndTheBars) {
    BaseScene* host = enter(0, 0);
    ASSERT_NE(nullptr, host);
    ASSERT_EQ(1, host->layerCount());
    DataLayer* first = host->_topLayer();
    EXPECT_NE(nullptr, dynamic_cast<N_UI::MyPage*>(first));
    EXPECT_EQ(host->getLayerArea(), first->getParent());
    EXPECT_FALSE(first->isShowTrans());
    EXPECT_TRUE(host->isHeaderShown());
    EXPECT_TRUE(host->isFooterShown());
    EXPECT_EQ(BaseScene::kZHeader, host->member("header")->getZOrder());
    EXPECT_EQ(BaseScene::kZFooter, host->member("footer")->getZOrder());
    EXPECT_EQ(BaseScene::kZFullScreen, host->getFullScreenArea()->getZOrder());
    EXPECT_EQ(BaseScene::kZTopShield, host->member("topShield")->getZOrder());
    EXPECT_EQ(0, host->getSelectedButton());
    // The selected footer button is drawn at 1.2 and goes back to 1.0 when another one is chosen,
    // as the footer test below checks.
    EXPECT_EQ(1.2f, host->button(0)->getScale());
    // The home screen works at scale 1 once it has entered.
    EXPECT_FLOAT_EQ(1.0f, director()->getContentScaleFactor());
    // No village tutorial progress: the village is locked.
    EXPECT_TRUE(host->isVillageLocked());
    // Button 3 is the village button, and the lock shows in its enabled state.
    EXPECT_FALSE(host->button(3)->isEnabled());
    for (int i = 0; i < BaseScene::kSceneCount; ++i) EXPECT_EQ(i, host->button(i)->getTag());

    // Without the header the screen sits 66 higher.
    BaseScene* barless = enter(1, 0, false, true);
    EXPECT_EQ(66, barless->_topLayer()->getPositionY());
    EXPECT_FALSE(barless->isHeaderShown());
}

TEST_F(HostStackTest, VillageUnlockedByItsTutorialProgress) {
    // The progress row has to be stored before the host is entered, because the lock is checked on
    // the fresh host without any further step.
    sql("INSERT INTO u_parts_tutorial (parts_tutorial_id, checkpoint) VALUES ('1', '2');");
    BaseScene* host = enter(0, 0);
    EXPECT_FALSE(host->isVillageLocked());
    EXPECT_TRUE(host->button(3)->isEnabled());
}

// Runs the eleven transition kinds through one script: build the start stack, clear the log, start
// the transition, look at it half-way, then check the final stack, parents, positions and bars. A
// new kind needs a row here, and also a look at the bars condition at the end.
TEST_F(HostStackTest, EveryTransitionKindExitsBeforeItEnters) {
    struct Case {
        // The number getTransKind must return while the transition runs. It is 0 again at rest, so
        // for kind 0 the transition flag is what tells the two states apart.
        int kind;
        const char* before;  // the stack to start from (A: layer area; F: full-screen area)
        // Gets a fresh screen B in every case; the two pops ignore it and bring back A.
        std::function<bool(BaseScene*, DataLayer*)> start;
        const char* leaving;
        const char* arriving;
        const char* after;
        const char* areaAfter;
    };
    const Case cases[] = {
        {0, "A,P", [](BaseScene* h, DataLayer* b) { return h->replaceAllLayers(b, true, true); }, "P", "B", "B", "layer"},
        {1, "A,P", [](BaseScene* h, DataLayer* b) { return h->replaceLayer(b, true, true); }, "P", "B", "A,B", "layer"},
        {2, "A", [](BaseScene* h, DataLayer* b) { return h->pushLayer(b, true, true); }, "A", "B", "A,B", "layer"},
        {3, "A,P", [](BaseScene* h, DataLayer*) { return h->popLayer(true, true); }, "P", "A", "A", "layer"},
        {4, "A,F", [](BaseScene* h, DataLayer* b) { return h->replaceFullScreenLayer(b); }, "F", "B", "A,B", "full"},
        {5, "A", [](BaseScene* h, DataLayer* b) { return h->pushFullScreenLayer(b); }, "A", "B", "A,B", "full"},
        {6, "A,F", [](BaseScene* h, DataLayer*) { return h->popFullScreenLayer(true, true); }, "F", "A", "A", "layer"},
        {7, "A,P", [](BaseScene* h, DataLayer* b) { return h->replaceLayerToFullScreenLayer(b); }, "P", "B", "A,B", "full"},
        {8, "A,P", [](BaseScene* h, DataLayer* b) { return h->replaceAllLayersToFullScreenLayer(b); }, "P", "B", "B", "full"},
        {9, "A,F", [](BaseScene* h, DataLayer* b) { return h->replaceFullScreenLayerToLayer(b, true, true); }, "F", "B", "A,B", "layer"},
        {10, "A,F", [](BaseScene* h, DataLayer* b) { return h->replaceFullScreenAllLayersToLayer(b, true, true); }, "F", "B", "B", "layer"},
    };
    for (const Case& c : cases) {
        // Names the kind in the message of any failure inside the loop, since the cases share the
        // same check lines.
        SCOPED_TRACE(testing::Message() << "kind " << c.kind);
        // Each case enters a new host, so the stack and bars left by the previous case do not
        // carry over.
        BaseScene* host = enter(0, 0);
        m_screens.clear();
        // The start state, reached through transitions of its own.
        ASSERT_TRUE(host->replaceAllLayers(screen("A"), true, true));
        // The start stack has to be at rest before the next request, because a request during a
        // transition is refused.
        settle(host);
        std::string before = c.before;
        if (before == "A,P") {
            ASSERT_TRUE(host->pushLayer(screen("P"), true, true));
        } else if (before == "A,F") {
            ASSERT_TRUE(host->pushFullScreenLayer(screen("F")));
        }
        settle(host);
        ASSERT_EQ(before, stack(host));
        // Drops the movements that built the start stack, so the log compared below holds those of
        // the tested transition alone.
        SlideScreen::log().clear();

        SlideScreen* leaving = m_screens[c.leaving];
        // The exit moves relative to this position, so it is noted before the transition starts.
        float leavingX = leaving->getPositionX();
        ASSERT_TRUE(c.start(host, screen("B")));
        // Looked up after the start, because B is created within that call. For kinds 3 and 6 this
        // finds A, which an earlier exit left outside the window.
        SlideScreen* arriving = m_screens[c.arriving];
        EXPECT_TRUE(host->getIsTransition());
        EXPECT_EQ(c.kind, host->getTransKind());
        // Half-way through the exit nothing has entered yet.
        frames(6);
        EXPECT_EQ(std::vector<std::string>{std::string("exit ") + c.leaving}, SlideScreen::log());
        // Each 0.2 s slide takes about 12 frames at 60 a second, so two of them take 24. Six have
        // already passed, which leaves n near 18; the check allows two frames either way for the
        // steps between the slides.
        int n = settle(host);
        const std::vector<std::string> order = {std::string("exit ") + c.leaving, std::string("exit ") + c.leaving + " done",
                                                std::string("enter ") + c.arriving,
                                                std::string("enter ") + c.arriving + " done"};
        EXPECT_EQ(order, SlideScreen::log());
        // Two 0.2 s movements one after the other.
        EXPECT_NEAR(6 + n, 24, 2);
        EXPECT_FALSE(host->getIsTransition());
        EXPECT_EQ(0, host->getTransKind());
        EXPECT_EQ(nullptr, host->getPendingLayer());
        EXPECT_EQ(c.after, stack(host));
        EXPECT_EQ(c.areaAfter, area(host, host->_topLayer()));
        // The old screen can still be asked for its parent because the fixture holds a reference
        // to it.
        EXPECT_EQ("detached", area(host, leaving));
        // Out by the window's width; in from it.
        EXPECT_FLOAT_EQ(leavingX + 320, leaving->getPositionX());
        EXPECT_FLOAT_EQ(0, arriving->getPositionX());
        // A full-screen push hides both bars at its end; a full-screen replace leaves them hidden.
        bool bars = c.kind != 5 && c.kind != 4;
        // Kinds 7 and 8 also end in the full-screen area but keep the bars, which were shown in
        // their start stack. Kinds 6, 9 and 10 start with the bars hidden by the push of F and
        // bring them back.
        EXPECT_EQ(bars, host->isHeaderShown());
        EXPECT_EQ(bars, host->isFooterShown());
    }
}

// While B slides in, three layer requests and a footer press are tried. The requests return false
// and are not queued: after settling the stack is "A,B" and the selection is unchanged.
TEST_F(HostStackTest, RequestsDuringATransitionAreIgnored) {
    BaseScene* host = enter(0, 0);
    ASSERT_TRUE(host->replaceAllLayers(screen("A"), true, true));
    settle(host);
    ASSERT_TRUE(host->pushLayer(screen("B"), true, true));
    EXPECT_FALSE(host->replaceLayer(screen("X"), true, true));
    EXPECT_FALSE(host->replaceAllLayers(screen("Y"), true, true));
    EXPECT_FALSE(host->pushLayer(screen("Z"), true, true));
    press(host, 4);
    EXPECT_EQ(0, host->getSelectedButton());
    settle(host);
    EXPECT_EQ("A,B", stack(host));
    EXPECT_EQ(0, host->getSelectedButton());
    // Once at rest the footer works again.
    press(host, 4);
    settle(host);
    EXPECT_NE(nullptr, dynamic_cast<N_UI::Shop*>(host->_topLayer()));
}

TEST_F(HostStackTest, EightLayersAtMost) {
    BaseScene* host = enter(0, 0);
    // Starts at 1 because the home screen already takes the first place; L1 to L7 then fill the
    // stack up to eight.
    for (int i = 1; i < BaseScene::kMaxLayers; ++i) {
        // The temporary string lives until the end of the whole statement, and both the screen and
        // the map keep their own copy of the name, so passing c_str() is fine here.
        ASSERT_TRUE(host->pushLayer(screen(("L" + std::to_string(i)).c_str()), true, true));
        settle(host);
    }
    ASSERT_EQ(BaseScene::kMaxLayers, host->layerCount());
    DataLayer* top = host->_topLayer();
    SlideScreen* ninth = screen("L8");
    // A refused push must leave no trace: no transition starts, the top screen stays in its area
    // and the new screen gets no parent.
    EXPECT_FALSE(host->pushLayer(ninth, true, true));
    EXPECT_FALSE(host->pushFullScreenLayer(ninth));
    EXPECT_FALSE(host->getIsTransition());
    EXPECT_EQ(top, host->_topLayer());
    EXPECT_EQ("layer", area(host, top));
    EXPECT_EQ(nullptr, ninth->getParent());
    EXPECT_EQ(BaseScene::kMaxLayers, host->layerCount());
    // Without transition the ninth is not stored either.
    EXPECT_FALSE(host->_pushLayer(ninth));
    EXPECT_EQ(BaseScene::kMaxLayers, host->layerCount());
}

// Pushes two screens and pops them again, with the header hidden on the way. The first flag of
// each call decides the header: the pop back to A passes false and the one back to the home screen
// passes true.
TEST_F(HostStackTest, PopsBackToTheFirstScreen) {
    BaseScene* host = enter(0, 0);
    DataLayer* first = host->_topLayer();
    ASSERT_TRUE(host->pushLayer(screen("A"), true, true));
    settle(host);
    ASSERT_TRUE(host->pushLayer(screen("B"), false, true));
    settle(host);
    EXPECT_FALSE(host->isHeaderShown());
    ASSERT_TRUE(host->popLayer(false, true));
    settle(host);
    ASSERT_TRUE(host->popLayer(true, true));
    settle(host);
    EXPECT_EQ("MyPage", stack(host));
    // The pop returns to the very object that was there at the start, not to a newly built home
    // screen.
    EXPECT_EQ(first, host->_topLayer());
    EXPECT_EQ("layer", area(host, first));
    EXPECT_TRUE(host->isHeaderShown());
    // Nothing below the first screen: a pop does nothing.
    EXPECT_FALSE(host->popLayer(true, true));
    EXPECT_FALSE(host->popFullScreenLayer(true, true));
    EXPECT_FALSE(host->getIsTransition());
    EXPECT_EQ("MyPage", stack(host));
}

// Covers a top screen whose exit callback cannot be counted on to end the transition. If the host
// waited for it, settle would run to its limit and the transition check below would fail.
TEST_F(HostStackTest, ReplacingAllFromADetachedFullScreenTopStillEnds) {
    BaseScene* host = enter(0, 0);
    ASSERT_TRUE(host->pushFullScreenLayer(screen("F")));
    settle(host);
    // The full-screen top is taken off stage first; its exit cannot run there.
    ASSERT_TRUE(host->replaceAllLayers(screen("B"), true, true));
    settle(host);
    EXPECT_FALSE(host->getIsTransition());
    EXPECT_EQ("B", stack(host));
    EXPECT_EQ("layer", area(host, host->_topLayer()));
}

// The calls with a leading underscore change the stack at once and start no transition, so the
// test compares the stack without settling or stepping a frame.
TEST_F(HostStackTest, StackEditsAndSearchesWithoutTransition) {
    BaseScene* host = enter(0, 0);
    host->_pushLayer(screen("A"));
    host->_pushLayer(screen("B"));
    EXPECT_EQ("MyPage,A,B", stack(host));
    // The parent layer is the one directly below the top, here A under B. popParentLayer takes it
    // out of the middle and leaves the top in place.
    EXPECT_EQ(m_screens["A"], host->parentLayer());
    host->popParentLayer();
    EXPECT_EQ("MyPage,B", stack(host));
    host->_replaceLayer(screen("C"));
    EXPECT_EQ("MyPage,C", stack(host));
    host->_popLayer();
    EXPECT_EQ("MyPage", stack(host));
    // Removes the first screen as well, unlike popLayer, which refuses to go below it.
    host->_popAllLayer();
    EXPECT_EQ("", stack(host));
    host->_popLayer();  // empty: nothing happens
    EXPECT_EQ(nullptr, host->_topLayer());
}

TEST_F(HostStackTest, FooterSwitchesScenes) {
    BaseScene* host = enter(0, 0);
    press(host, 4);
    // The selection and the button scales change with the press itself, before the transition has
    // ended.
    EXPECT_EQ(4, host->getSelectedButton());
    EXPECT_EQ(1.0f, host->button(0)->getScale());
    EXPECT_EQ(1.2f, host->button(4)->getScale());
    settle(host);
    auto* shop = dynamic_cast<N_UI::Shop*>(host->_topLayer());
    ASSERT_NE(nullptr, shop);
    // A footer switch replaces the whole stack, so the home screen is not kept below the shop.
    EXPECT_EQ(1, host->layerCount());
    EXPECT_TRUE(host->isHeaderShown());
    // The shop asks for its product list on entry; no server answers here.
    shop->endLoadingAnime();

    // The quest map hides the header and is prepared for kind 0.
    press(host, 1);
    settle(host);
    auto* map = dynamic_cast<N_UI::QuestMap*>(host->_topLayer());
    ASSERT_NE(nullptr, map);
    EXPECT_EQ(0, map->getKind());
    EXPECT_FALSE(host->isHeaderShown());

    // While the top screen waits for the network the footer does nothing.
    map->startLoadingAnime(false);
    // The press is dropped, not postponed: the selection stays at 1, and the same press has to be
    // sent again once loading has ended.
    press(host, 5);
    EXPECT_FALSE(host->getIsTransition());
    EXPECT_EQ(1, host->getSelectedButton());
    map->endLoadingAnime();
    press(host, 5);
    settle(host);
    EXPECT_NE(nullptr, dynamic_cast<N_UI::GachaListScene*>(host->_topLayer()));
    EXPECT_TRUE(host->isHeaderShown());
}

// Follows the unlocking from the press to the village screen. The slide screen A is put in place
// first because its log shows when the old screen starts to leave.
TEST_F(HostStackTest, LockedVillageOpensThroughItsTimeline) {
    BaseScene* host = enter(0, 0);
    ASSERT_TRUE(host->replaceAllLayers(screen("A"), true, true));
    settle(host);
    SlideScreen::log().clear();
    ASSERT_TRUE(host->isVillageLocked());
    // Reaches the handler even though the village is locked, as press does not go through the
    // button's touch handling.
    press(host, 3);
    EXPECT_TRUE(host->getIsTransition());
    EXPECT_FALSE(host->isHeaderShown());
    EXPECT_EQ(7, host->member("unlock")->getZOrder());
    // The old screen waits for the 1.5 s timeline.
    frames(60);
    // After 60 frames, about 1.0 s, the timeline is still running. The host already counts this
    // wait as a transition, though no screen has moved.
    EXPECT_TRUE(SlideScreen::log().empty());
    EXPECT_TRUE(host->getIsTransition());
    // Brings the total to 100 frames, about 1.67 s. The timeline ends near frame 90, so A has
    // begun its exit by now.
    frames(40);
    ASSERT_FALSE(SlideScreen::log().empty());
    EXPECT_EQ("exit A", SlideScreen::log()[0]);
    settle(host);
    EXPECT_NE(nullptr, dynamic_cast<N_UI::VillageScene*>(host->_topLayer()));
    EXPECT_EQ(3, host->getSelectedButton());
    // The start layer is back at 0 after the switch, so it cannot send a later entry to another
    // layer.
    EXPECT_EQ(0, BaseScene::sInitLayer);
}

// Leaves an empty scene for the host three times with the same battle result, and checks that the
// screen chosen by scene and layer receives it. The frames between the steps let the new screen
// enter and the fade finish.
TEST_F(HostStackTest, BattleResultsReachTheirScreens) {
    director()->runWithScene(engine::Scene::create());
    frames(1);
    // Made after the frame, whose end drains the pool the result sits in.
    engine::Dictionary* result = engine::Dictionary::create();
    result->setObject(engine::String::create("1"), "win");
    engine::Dictionary* inner = engine::Dictionary::create();
    inner->setObject(engine::String::create("1"), "win");
    // The result holds a dictionary of its own under "data". The player-experience screen is
    // expected to hold this inner one, the unit-experience screen the outer one.
    result->setObject(inner, "data");

    // After a quest battle: the player-experience screen gets the result once, and a later
    // press on the quest button opens the map.
    BaseScene::replaceSceneFromBattle(result, BaseScene::kSceneQuest, 1, true, false);
    BaseScene* host = BaseScene::get();
    ASSERT_NE(nullptr, host);
    // Compares pointers, so the host must hold the same dictionary and not an equal copy.
    EXPECT_EQ(result, host->getBattleResult());
    EXPECT_FALSE(host->getThrowLoginbonusCheckFlg());
    frames(2);
    auto* exp = dynamic_cast<N_UI::PlayerExp*>(host->_topLayer());
    ASSERT_NE(nullptr, exp);
    EXPECT_EQ(inner, exp->getResultData());
    // Layer 1 was asked for, yet the static is 0 again once the screen is up. The press on the
    // quest button further down therefore opens the map and not this screen a second time.
    EXPECT_EQ(0, BaseScene::sInitLayer);
    EXPECT_TRUE(host->isHeaderShown());
    // The last two arguments of the call, true and false, are the header and footer flags.
    EXPECT_FALSE(host->isFooterShown());
    frames(70);  // the fade ends
    press(host, 1);
    settle(host);
    EXPECT_NE(nullptr, dynamic_cast<N_UI::QuestMap*>(host->_topLayer()));

    // After an arena battle: the result screen is prepared, then given the result.
    BaseScene::replaceSceneFromBattle(result, BaseScene::kSceneHome, 3, true, false);
    frames(2);
    auto* arena = dynamic_cast<N_UI::ColosseumResult*>(BaseScene::get()->_topLayer());
    ASSERT_NE(nullptr, arena);
    // The order counts: the screen is initialized with 0 before it loads.
    EXPECT_EQ((std::vector<std::string>{"initialize 0", "load"}), arena->calls());
    EXPECT_EQ(0, BaseScene::sInitLayer);
    frames(70);

    // The unit-experience screen (layer 4) gets the result too.
    BaseScene::replaceSceneFromBattle(result, BaseScene::kSceneQuest, 4, true, false);
    frames(2);
    auto* unitExp = dynamic_cast<N_UI::UnitExp*>(BaseScene::get()->_topLayer());
    ASSERT_NE(nullptr, unitExp);
    // This screen holds the whole result, not the inner dictionary under "data".
    EXPECT_EQ(result, unitExp->getResultData());
}

// Runs the shop at two frame widths. Straight after replaceScene the factor is 1 for a width of
// 320 and 2 for 640; two frames later it is 2 for both.
TEST_F(HostStackTest, ContentScaleFollowsTheFrameWidth) {
    for (float width : {320.0f, 640.0f}) {
        director()->setFrameSize(width, width * 1.5f);
        director()->runWithScene(engine::Scene::create());
        frames(1);
        // The value 3 matches neither expected result, so the check that follows can pass only if
        // replaceScene has written the factor itself.
        director()->setContentScaleFactor(3);
        BaseScene::replaceScene(BaseScene::kSceneShop, 0, true, true);
        // Set before the scene was built; entry then stores 2.
        EXPECT_FLOAT_EQ(width > 320 ? 2.0f : 1.0f, director()->getContentScaleFactor()) << width;
        EXPECT_EQ(BaseScene::kSceneShop, BaseScene::sInitScene);
        frames(2);
        EXPECT_FLOAT_EQ(2.0f, director()->getContentScaleFactor());
        EXPECT_NE(nullptr, dynamic_cast<N_UI::Shop*>(BaseScene::get()->_topLayer()));
        frames(70);  // let the one-second fade end, so the old scene goes
        // Leaves no running scene behind, so the second width starts from the same state as the
        // first.
        director()->reset();
    }
}

// Reloading drops the player at once, while the title screen takes its place over the following
// frames. The host is gone after that, and BaseScene::get() returns null.
TEST_F(HostStackTest, ReloadDropsEverythingForTheTitle) {
    setUser({{"level", "2"}, {"exp", "130"}});
    BaseScene* host = enter(0, 0);
    ASSERT_NE(nullptr, host);
    // Makes sure there is a player to lose; without this the null check after the reload would
    // prove nothing.
    ASSERT_NE(nullptr, Player::get());
    BaseScene::reloadScene();
    EXPECT_EQ(nullptr, Player::get());
    EXPECT_TRUE(ControllerBase::isReset());
    frames(70);
    engine::Scene* running = director()->getRunningScene();
    ASSERT_NE(nullptr, running);
    // Guards the access to the first child below, which needs at least one entry.
    ASSERT_GT(running->getChildrenCount(), 0u);
    EXPECT_NE(nullptr, dynamic_cast<N_UI::StartScene*>(running->getChildren()->objectAtIndex(0)));
    EXPECT_EQ(nullptr, BaseScene::get());
}

TEST_F(HostStackTest, TheOpeningTutorialGetsAStandInPlayer) {
    // The counter is static and may already have counted calls from earlier tests, so the test
    // compares with this starting value and not with a fixed total.
    int before = TutorialController::updateUserDataCalls();
    BaseScene* host = enter(0, 1, true, false);
    EXPECT_NE(nullptr, dynamic_cast<N_UI::TutorialBase*>(host->_topLayer()));
    // The host's stand-in player, then the tutorial host's own dispatch.
    EXPECT_EQ(before + 2, TutorialController::updateUserDataCalls());
    User* user = User::getInstance();
    // Gives "<absent>" for a property that is missing or not a string, so a wrong type fails with
    // a readable message instead of a null access.
    auto value = [user](const char* key) {
        auto* s = dynamic_cast<engine::String*>(user->getUserProperty(key));
        return s ? std::string(s->getCString()) : std::string("<absent>");
    };
    EXPECT_EQ("1", value("level"));
    EXPECT_EQ("1", value("exp"));
    EXPECT_EQ("ちゅーとり次郎", value("name"));
    EXPECT_EQ("20", value("stamina"));
    EXPECT_EQ("20", value("max_stamina"));
    EXPECT_EQ("10", value("stamina_plus_time"));
    User::destroyInstance();
}

// Follows two dialogs through adding, closing in both ways and a full replace. The bars stay
// disabled as long as one dialog is left, and the holder goes with the last.
TEST_F(HostStackTest, DialogHolderAboveEverything) {
    BaseScene* host = enter(0, 0);
    EXPECT_FALSE(host->isShowDialog());
    EXPECT_EQ(nullptr, host->getModalDlg());
    // These nodes are not retained. They stay usable after the host removes them because no frame
    // is stepped, and so no pool drained, until the settle at the end.
    engine::Node* older = engine::Node::create();
    engine::Node* newer = engine::Node::create();
    host->addModalDlg(older, 11);
    host->addModalDlg(newer, 11);
    EXPECT_TRUE(host->isShowDialog());
    EXPECT_EQ(host, host->getDialogHolder()->getParent());
    EXPECT_EQ(11, host->getDialogHolder()->getZOrder());
    EXPECT_EQ(BaseScene::kDialogPriority, host->getDialogHolder()->getTouchPriority());
    // The middle of the 320 by 480 window: dialogs are centred when they are added.
    EXPECT_EQ(engine::Point(160, 240), older->getPosition());
    // getModalDlg returns the oldest dialog and getTopModalDlg the newest. With one dialog up, the
    // first of them returns that one.
    EXPECT_EQ(older, host->getModalDlg());
    EXPECT_EQ(newer, host->getTopModalDlg());
    EXPECT_FALSE(host->areBarsEnabled());
    EXPECT_FALSE(host->button(0)->isTouchEnabled());

    // Closing one dialog removes that one.
    host->removeModalDlg(newer);
    // Removing a given dialog takes it out wherever it stands; here the newer one goes and the
    // older one stays up.
    EXPECT_EQ(nullptr, newer->getParent());
    EXPECT_EQ(older, host->getModalDlg());
    EXPECT_TRUE(host->isShowDialog());
    EXPECT_FALSE(host->areBarsEnabled());

    // The plain remove takes the oldest of two, then the last one with the holder.
    host->addModalDlg(newer, 11);
    host->removeModalDlg();
    EXPECT_EQ(nullptr, older->getParent());
    EXPECT_EQ(newer, host->getModalDlg());
    EXPECT_TRUE(host->isShowDialog());
    host->removeModalDlg();
    EXPECT_FALSE(host->isShowDialog());
    EXPECT_TRUE(host->areBarsEnabled());
    EXPECT_TRUE(host->button(0)->isTouchEnabled());
    host->removeModalDlg();  // nothing shown: no effect
    EXPECT_FALSE(host->isShowDialog());

    // A full replace closes every dialog.
    host->addModalDlg(engine::Node::create(), 11);
    // The dialog added just before is not closed by hand, so the replace has to remove it and
    // enable the bars again.
    ASSERT_TRUE(host->replaceAllLayers(screen("A"), true, true));
    settle(host);
    EXPECT_FALSE(host->isShowDialog());
    EXPECT_TRUE(host->areBarsEnabled());
}

}  // namespace

namespace {

class HostBonusTest : public HostStackTest {};

TEST_F(HostBonusTest, LoginBonusAnnouncementReturnsHome) {
    // Starts at the shop with button 4 selected, so that the return to button 0 is a visible
    // change.
    BaseScene* host = enter(4, 0);
    ASSERT_EQ(4, host->getSelectedButton());
    // The callback is called directly, without the announcement that would lead to it. It selects
    // the home button at once and reaches the home screen through a normal transition.
    host->bonusAnnounceCallback();
    EXPECT_EQ(0, host->getSelectedButton());
    settle(host);
    EXPECT_NE(nullptr, dynamic_cast<N_UI::MyPage*>(host->_topLayer()));
    EXPECT_EQ(1, host->layerCount());
    EXPECT_TRUE(host->isHeaderShown());
}

}  // namespace

namespace {

// A dialog that notes the tag of each press it receives, so a test can tell which dialog was
// reached and how often.
class DialogScreen : public N_UI::DataLayer {
public:
    static DialogScreen* create() { return N_UI::createNode<DialogScreen>(); }
    void pressed(int tag) override { tags.push_back(tag); }
    std::vector<int> tags;
};

class HostBackKeyTest : public HostStackTest {};

// Two dialogs up: one back key press reaches the newer one, once.
TEST_F(HostBackKeyTest, TheBackKeyGoesToTheNewestDialogOnce) {
    BaseScene* host = enter(0, 0);
    DialogScreen* older = DialogScreen::create();
    DialogScreen* newer = DialogScreen::create();
    // These dialogs need a reference of their own because a frame is stepped below, and the end of
    // a frame drains the pool.
    older->retain();
    newer->retain();
    host->addModalDlg(older, 11);
    host->addModalDlg(newer, 11);
    frames(1);
    engine::HostLoop loop;
    // Goes in through the host loop, so the path from the key to the dialog is covered as well.
    loop.backKey();
    EXPECT_TRUE(older->tags.empty());
    // Holds exactly one entry, the tag 0. A key press delivered twice would give two entries and
    // fail.
    EXPECT_EQ(std::vector<int>{0}, newer->tags);
    // The checks above are EXPECTs, which do not leave the test when they fail, so both references
    // are given back in either case.
    older->release();
    newer->release();
}

}  // namespace
