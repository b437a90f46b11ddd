// The battle HUD read from the packaged "ui.ccbi" over a loaded deck, without the battle scene:
// cards and their states, labels, locks, the skill-detail panel, and the touch rules that turn
// injected touches into the eight notifications.
#include <string>
#include <vector>

#include "BattleSceneFixture.h"
#include "battle/BattleDataManager.h"
#include "battle/BattleUILayer.h"
#include "battle/BattleUILayerLoader.h"
#include "battle/BattleUserData.h"
#include "battle/UnitData.h"
#include "engine/base/Array.h"
#include "engine/base/NotificationCenter.h"
#include "engine/device/FileUtils.h"
#include "engine/device/GLView.h"
#include "engine/draw/ClippingNode.h"
#include "engine/draw/ProgressTimer.h"
#include "engine/draw/SpriteFrameCache.h"
#include "engine/layout/LayoutAnimationManager.h"
#include "engine/layout/LayoutDocument.h"
#include "engine/layout/LayoutFileWriter.h"
#include "engine/layout/LayoutNodeLoaderLibrary.h"
#include "engine/layout/LayoutText.h"
#include "engine/layout/LayoutReader.h"
#include "engine/scene/Director.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Scene.h"
#include "engine/text/LabelBMFont.h"
#include "engine/text/LabelTTF.h"

using namespace voskbattle;
using engine::Point;

namespace battletest {
namespace {

// Drives a real HUD layer with injected touches and stepped frames, then reads back its nodes,
// labels and posted notifications. The view takes a touch, the HUD answers by posting one of these
// names, a shim per name passes it on, and one shared log holds the entries that the tests
// compare. Battle data must be loaded before the layout is read, and the layer must be in the
// running scene for a frame before its cards are looked at. The data manager, director and
// notification center are singletons, so each test sets them up and cleans up behind itself.
const char* const kNames[] = {"btuinotificationtapcard",  "btuinotificationltouchcard", "btuinotificationendltouchcard",
                              "btuinotificationflickcard", "btuinotificationtaplevelup", "btuinotificationtapmenu",
                              "btuinotificationtapff",     "btuinotificationtapzoom"};

class Recorder : public engine::Object {
public:
    // An entry is the short name plus the tag of the node sent along, as in "tapcard:1"; when the
    // object sent is no node, or there is none, the name stands alone, as in "taplevelup".
    void heard(engine::Object* o) {
        auto* n = dynamic_cast<engine::Node*>(o);
        log.push_back(current + (n ? ":" + std::to_string(n->getTag()) : ""));
    }
    std::vector<std::string> log;
    std::string current;
};

// The recorder keeps the names in order: one observer per name, each tagging its own entry.
class NamedRecorder : public engine::Object {
public:
    NamedRecorder(Recorder* r, const char* n) : rec(r), name(n) {}
    void heard(engine::Object* o) {
        // The name has to be set before the call below, because the recorder builds its entry from
        // it.
        rec->current = name;
        rec->heard(o);
    }
    Recorder* rec;
    std::string name;
};

class Hud : public BattleSceneTest {
protected:
    void SetUp() override {
        BattleSceneTest::SetUp();
        const std::string apps = testsupport::builtPath("resources/apps/");
        engine::FileUtils::getInstance()->setSearchPaths(
            {apps + "battle/ccb/ccbi/", apps + "battle/ccb/ccbResources/", assets.path(), apps});
        // The first unit can be paid for from the usual energy and has a gauge of 10 to fill. The
        // second costs 300, above the first level's capacity of 100, so it stands for a card that
        // cannot be paid for. The text is only read when hud() loads it.
        input["player_deck"] = "[" + unit(1, 10, "\"cost\":\"20\",\"unit_skill_gauge\":\"10\",\"skill_name\":\"かえん\"") + "," +
                               unit(2, 11, "\"cost\":\"300\"") + "]";
        // hud() attaches the layer to the running scene, so a scene has to be running before a
        // test asks for it.
        engine::Director::getInstance()->runWithScene(engine::Scene::create());
        frames(1);
        recorder = new Recorder();
        for (const char* name : kNames) {
            // Skips the 16 characters of the common prefix, so "btuinotificationtapcard" is logged
            // as "tapcard".
            auto* r = new NamedRecorder(recorder, name + std::string("btuinotification").size());
            engine::NotificationCenter::getInstance()->addObserver(r, callfuncO_selector(NamedRecorder::heard), name, nullptr);
            shims.push_back(r);
        }
    }
    void TearDown() override {
        // Every shim leaves the notification center before it is released, so that no observer is
        // left pointing at a freed object. The recorder goes after them, since the shims hold a
        // bare pointer to it.
        for (NamedRecorder* r : shims) {
            engine::NotificationCenter::getInstance()->removeAllObservers(r);
            r->release();
        }
        recorder->release();
        // Some tests press without using touch(), and one that stops on a failed assertion could
        // leave a finger down for the next test.
        view()->resetTouches();
        BattleSceneTest::TearDown();
    }
    // Goes through the label interface, so it serves bitmap and system font labels alike; a null
    // node or one that is no label is left alone.
    static void setLabelOf(engine::Node* n, const char* t) {
        if (auto* l = dynamic_cast<engine::LabelProtocol*>(n)) l->setString(t);
    }
    // Loads the battle first, then reads the layout with the HUD's own loader registered under the
    // class name the layout uses. It gives null when the load fails or the root is another kind of
    // node, so callers assert on the result before using it.
    BattleUILayer* hud() {
        if (load() != 0) return nullptr;
        auto* library = engine::LayoutNodeLoaderLibrary::newDefaultCCNodeLoaderLibrary();
        library->registerCCNodeLoader("BattleUILayer", BattleUILayerLoader::loader());
        auto* reader = new engine::LayoutReader(library);
        auto* ui = dynamic_cast<BattleUILayer*>(reader->readNodeGraphFromFile("ui.ccbi"));
        reader->release();
        // The layer enters the scene here, at z order 5 with tag 2, and entering is what builds
        // the cards.
        if (ui) engine::Director::getInstance()->getRunningScene()->addChild(ui, 5, 2);
        return ui;
    }
    UnitData* unitAt(int slot) { return BattleDataManager::getInstance()->getUnitDataByPlayerDeckIdx(slot); }
    BattleUserData* user() { return BattleDataManager::getInstance()->getPlayerUserData(); }
    engine::GLView* view() { return engine::Director::getInstance()->getOpenGLView(); }
    static std::string text(engine::Node* n) {
        auto* l = dynamic_cast<engine::LabelProtocol*>(n);
        return l ? l->getString() : "<none>";
    }
    // A touch held for ms milliseconds (whole frames), moved through the points given.
    void touch(Point from, int ms, std::vector<Point> moves = {}) {
        // The hold is split into one leg before each move and one before the release. With 450 ms
        // and one move there are 27 frames at 60 a second and two legs, so the move comes after 13
        // frames.
        const int steps = static_cast<int>(moves.size()) + 1;
        const int per = ms / 1000.0 * 60 / steps > 0 ? static_cast<int>(ms / 1000.0 * 60 / steps) : 0;
        view()->touchBegin(1, from);
        Point last = from;
        for (const Point& m : moves) {
            frames(per);
            view()->touchMove(1, m);
            last = m;
        }
        // The last leg takes whatever rounding left over, 27 - 13 = 14 frames in that example, so
        // the whole touch lasts the full number of frames however many moves it has.
        frames(static_cast<int>(ms / 1000.0 * 60) - per * static_cast<int>(moves.size()));
        view()->touchEnd(1, last);
        // The release is given two frames to take effect before the caller looks at the log.
        frames(2);
    }
    Recorder* recorder = nullptr;
    std::vector<NamedRecorder*> shims;
    const Point card1{28, 72}, card2{74, 72}, sphere{282, 170}, menu{24, 224}, ff{62, 224};
};

class HudTouches : public Hud {
protected:
    void SetUp() override {
        Hud::SetUp();
        ui = hud();
        // A fatal failure here keeps the test body from running, so the tests below use the layer
        // without checking it again.
        ASSERT_NE(nullptr, ui);
        frames(1);
        // Covers the first card's 20 and the level-up's 50, but not the second card's 300.
        user()->energy = 100;
    }
    // Empties the log as it hands it out, so each comparison sees just what was posted since the
    // last call.
    std::vector<std::string> take() {
        std::vector<std::string> out = recorder->log;
        recorder->log.clear();
        return out;
    }
    BattleUILayer* ui = nullptr;
};

using Log = std::vector<std::string>;

TEST_F(Hud, CardsFollowTheDeckAndLabelsTheirFormats) {
    BattleUILayer* ui = hud();
    ASSERT_NE(nullptr, ui);
    // There are six card nodes whatever the size of the deck; slots without a unit are hidden, not
    // removed.
    ASSERT_EQ(6u, ui->getCardNodes()->count());
    ASSERT_NE(nullptr, ui->getLvSphereNode());
    ASSERT_NE(nullptr, ui->getLvBrightNode());
    ASSERT_NE(nullptr, ui->getCurtain());
    // The fraction shows that the label cuts off rather than rounds: 37.9 is written as 37, padded
    // to four characters.
    user()->energy = 37.9f;
    frames(1);  // entering built every card
    for (int i = 0; i < 6; ++i) {
        auto* card = static_cast<engine::Node*>(ui->getCardNodes()->objectAtIndex(i));
        // A card's tag is its slot plus one, and this tag is what the notifications carry: slot 0
        // is heard as "tapcard:1".
        EXPECT_EQ(i + 1, card->getTag());
        EXPECT_EQ(i < 2, card->isVisible()) << "slot " << i;
    }
    ui->refreshUI(false);
    EXPECT_EQ("  37", text(ui->getSoulLabel()));
    EXPECT_EQ(" 100", text(ui->getMaxSoulLabel()));
    EXPECT_EQ("Lv. 1", text(ui->getLevelLabel()));
    EXPECT_EQ("  50", text(ui->getLvUpCostLabel()));
    EXPECT_EQ(" 0", text(ui->getLabelDropUnit()));
    auto* card1 = static_cast<engine::Node*>(ui->getCardNodes()->objectAtIndex(0));
    EXPECT_EQ("20", text(card1->getChildByTag(3)));
    EXPECT_NE(nullptr, dynamic_cast<engine::ProgressTimer*>(card1->getChildByTag(5))) << "gauge display made once";
    EXPECT_NE(nullptr, dynamic_cast<engine::ProgressTimer*>(card1->getChildByTag(6)));
    EXPECT_FALSE(ui->getLvSphereNode()->getChildByTag(1)->isVisible()) << "50 is above 37";

    // Now above the level-up cost of 50, so child 1 of the sphere, which marks that a level-up can
    // be paid for, has to appear.
    user()->energy = 60;
    ui->refreshUI(false);
    EXPECT_TRUE(ui->getLvSphereNode()->getChildByTag(1)->isVisible());
    // Level 2 is the last one here, so the cost text becomes empty and the sphere changes from
    // child 1 to child 2.
    ASSERT_TRUE(user()->levelUp(false));
    ui->refreshUI(false);
    EXPECT_EQ("Lv. 2", text(ui->getLevelLabel()));
    EXPECT_EQ("", text(ui->getLvUpCostLabel())) << "no further level";
    EXPECT_FALSE(ui->getLvSphereNode()->getChildByTag(1)->isVisible());
    EXPECT_TRUE(ui->getLvSphereNode()->getChildByTag(2)->isVisible());
    // Slot 4 exists but holds no unit, and slot 9 lies outside the six; both have to give the
    // no-cost value instead of reading a missing record.
    EXPECT_EQ(BattleUILayer::kNoCost, ui->calcChargedCost(4));
    EXPECT_EQ(BattleUILayer::kNoCost, ui->calcChargedCost(9));
}

TEST_F(Hud, CardStatesFollowLocksEnergyAndGauge) {
    BattleUILayer* ui = hud();
    ASSERT_NE(nullptr, ui);
    frames(1);
    auto card = [ui](int slot) { return static_cast<engine::Node*>(ui->getCardNodes()->objectAtIndex(slot)); };
    UnitData* u = unitAt(0);
    // With the respawn wait over and 50 energy against a cost of 20, the locks alone decide the
    // outcome in the table below.
    u->respawnProgress = u->respawn_delay;
    user()->energy = 50;
    // The cover, child 7, appears only when both gestures are locked, because a card that still
    // accepts one of them stays usable. Zero means open; -1 and a positive time such as 2 both
    // count as locked.
    struct Case {
        float tapLock, skillLock;
        bool disabled;
    } cases[] = {{0, 0, false}, {-1, 0, false}, {0, -1, false}, {-1, -1, true}, {2, -1, true}};
    for (const Case& c : cases) {
        u->tapLockTime = c.tapLock;
        u->flickLockTime = c.skillLock;
        ui->refreshCard(0, false);
        EXPECT_EQ(c.disabled, card(0)->getChildByTag(7)->isVisible()) << c.tapLock << " " << c.skillLock;
    }
    u->tapLockTime = u->flickLockTime = 0;
    user()->energy = 10;
    ui->refreshCard(0, false);
    EXPECT_TRUE(card(0)->getChildByTag(7)->isVisible()) << "cannot pay";

    // The second unit costs more than the level's capacity.
    ui->refreshCard(1, false);
    EXPECT_TRUE(card(1)->getChildByTag(10)->isVisible());
    ui->setUIMode(1);
    ui->refreshCard(1, false);
    EXPECT_FALSE(card(1)->getChildByTag(10)->isVisible()) << "not in the event";
    // Back to the normal mode, so that the checks that follow do not run under the event's rules.
    ui->setUIMode(0);

    // A gauge without a maximum counts as open and shows 0 %.
    UnitData* v = unitAt(1);
    v->unit_skill_gauge = 0;
    // Progress without a maximum would mean dividing 5 by 0; the display has to stay at 0 percent
    // instead.
    v->gaugeProgress = 5;
    ui->refreshCard(1, false);
    auto* gauge = static_cast<engine::ProgressTimer*>(card(1)->getChildByTag(5));
    EXPECT_TRUE(gauge->isVisible());
    EXPECT_FLOAT_EQ(0, gauge->getPercentage());
    // Progress 10 of 10 counts as full: the gauge, child 5, gives way to the charged mark, child
    // 8.
    u->gaugeProgress = u->unit_skill_gauge;
    ui->refreshCard(0, false);
    EXPECT_FALSE(static_cast<engine::Node*>(card(0)->getChildByTag(5))->isVisible()) << "charged";
    EXPECT_TRUE(card(0)->getChildByTag(8)->isVisible());

    // Only a refresh with costs rewrites the cost text.
    setLabelOf(card(0)->getChildByTag(3), "x");
    // The "x" acts as a marker: it survives as long as nobody writes the label, and the refresh
    // with costs then puts 20 back.
    ui->refreshCard(0, false);
    EXPECT_EQ("x", text(card(0)->getChildByTag(3)));
    ui->refreshCard(0, true);
    EXPECT_EQ("20", text(card(0)->getChildByTag(3)));
}

TEST_F(Hud, LocksSetTheUnitRecordsAndTheSkillPanelShowsTheUnit) {
    BattleUILayer* ui = hud();
    ASSERT_NE(nullptr, ui);
    frames(1);
    // A lock is kept in two places: as -1 in the tap and flick times of the unit records, and as
    // three flags on the layer for level-up, options and long touch. Unlocking has to clear both.
    ui->lockUserControlls();
    EXPECT_FLOAT_EQ(-1, unitAt(0)->tapLockTime);
    EXPECT_FLOAT_EQ(-1, unitAt(1)->flickLockTime);
    EXPECT_TRUE(ui->getLockedLvUp() && ui->getLockedOptions() && ui->getLockedLongTouch());
    ui->unlockUserControlls();
    EXPECT_FLOAT_EQ(0, unitAt(0)->tapLockTime);
    EXPECT_FLOAT_EQ(0, unitAt(1)->flickLockTime);
    EXPECT_FALSE(ui->getLockedLvUp() || ui->getLockedOptions() || ui->getLockedLongTouch());
    // The second argument is written as the tap lock time, so the record holds 3 here and not 0.
    ui->unlockTapCardWithIdx(1, 3);
    EXPECT_FLOAT_EQ(3, unitAt(1)->tapLockTime);

    // The slot picks the unit whose skill name and level fill the labels, children 1 and 3; the
    // separate help panel is added to the layer under tag 101.
    ui->setDispSkillDetail(true, 0, true);
    ASSERT_TRUE(ui->getSkillDetailNode()->isVisible());
    EXPECT_STREQ("かえん", static_cast<engine::LabelTTF*>(ui->getSkillDetailNode()->getChildByTag(1))->getString());
    EXPECT_STREQ("Lv.0", static_cast<engine::LabelTTF*>(ui->getSkillDetailNode()->getChildByTag(3))->getString());
    engine::Node* panel = ui->getChildByTag(101);
    ASSERT_NE(nullptr, panel) << "read from skill_help.ccbi";
    EXPECT_TRUE(panel->isVisible());
    // The curtain fades in, so its half-dark opacity of 127 can only be checked some frames later.
    frames(10);
    EXPECT_EQ(127, ui->getCurtain()->getOpacity());
    ui->setDispSkillDetail(false, -1, false);
    EXPECT_FALSE(panel->isVisible());
    EXPECT_FALSE(ui->getSkillDetailNode()->isVisible());
    // Asking for a slot without a unit has to leave the panel closed although the first argument
    // says to show it.
    ui->setDispSkillDetail(true, 4, true);
    EXPECT_FALSE(ui->getSkillDetailNode()->isVisible()) << "no unit in slot 4";
}

TEST_F(HudTouches, TapsAndHoldsAtTheirLimits) {
    // At 60 frames a second 400 ms is 24 frames, and a hold of just that length still counts as a
    // tap. At 500 ms, 30 frames, the long touch starts during the hold, ends with the release, and
    // no tap follows.
    struct Case {
        const char* what;
        Point at;
        int ms;
        Log expected;
    } cases[] = {
        {"a quick tap", card1, 100, {"tapcard:1"}},
        {"held exactly 400 ms", card1, 400, {"tapcard:1"}},
        {"held past 400 ms", card1, 500, {"ltouchcard:1", "endltouchcard:1"}},
        {"the level-up sphere", sphere, 100, {"taplevelup"}},
        {"the menu", menu, 100, {"tapmenu"}},
        {"fast forward", ff, 100, {"tapff"}},
        {"nowhere", Point(160, 20), 100, {}},
    };
    for (const Case& c : cases) {
        touch(c.at, c.ms);
        EXPECT_EQ(c.expected, take()) << c.what;
        frames(10);
    }
    // Any move cancels the tap.
    touch(card1, 100, {Point(29, 73)});
    // One point across and one up is enough to lose the tap. The taps that some swipes post in the
    // next test come from the direction of the swipe instead.
    EXPECT_EQ(Log{}, take()) << "moved";
}

TEST_F(HudTouches, SwipesFromACard) {
    // A flick needs more than 3 percent of the screen height, 568 * 0.03 = 17.04 points; this
    // gives 17.608 + 1 = 18.608, just past it.
    const float up = 568 * 0.031f + 1;
    // The direction decides: left, down and level right give a tap, straight up gives a flick, and
    // a diagonal with equal parts gives nothing.
    struct Case {
        const char* what;
        Point to;
        Log expected;
    } cases[] = {
        {"left", Point(card1.x - 30, card1.y), {"tapcard:1"}},
        {"down", Point(card1.x, card1.y - 30), {"tapcard:1"}},
        {"up past 3 %", Point(card1.x, card1.y + up), {"flickcard:1"}},
        {"right, level", Point(card1.x + 30, card1.y), {"tapcard:1"}},
        {"as far across as up", Point(card1.x + 30, card1.y + 30), {}},
    };
    for (const Case& c : cases) {
        // 200 ms is 12 frames, well under the long-touch delay, so none of these cases can add a
        // long touch.
        touch(card1, 200, {c.to});
        EXPECT_EQ(c.expected, take()) << c.what;
        frames(10);
    }
    // A flick that also outlasted the long-touch delay is still one card action.
    touch(card1, 450, {Point(card1.x, card1.y + up)});
    // The move comes after 13 of 27 frames. The long touch starts once 24 have passed, and the
    // release 14 frames after the move posts the flick before the end of the long touch.
    EXPECT_EQ((Log{"ltouchcard:1", "flickcard:1", "endltouchcard:1"}), take());
    // Held, then released higher up without a swipe: the flick comes with the release.
    touch(card1, 700, {Point(card1.x, card1.y + up)});
    // Here the release comes 21 frames after the move instead of 14, and the last two entries
    // change places.
    EXPECT_EQ((Log{"ltouchcard:1", "endltouchcard:1", "flickcard:1"}), take());
}

TEST_F(HudTouches, EachLockSuppressesItsOwnGestures) {
    const float up = 568 * 0.031f + 1;
    unitAt(0)->tapLockTime = -1;
    touch(card1, 100);
    EXPECT_EQ(Log{}, take()) << "tap lock: no tap";
    touch(card1, 500);
    EXPECT_EQ((Log{"ltouchcard:1", "endltouchcard:1"}), take()) << "but the long touch works";
    touch(card1, 200, {Point(card1.x - 30, card1.y)});
    EXPECT_EQ(Log{"tapcard:1"}, take()) << "and a swipe left posts the tap the battle refuses";
    // Both locks together match the covered state of refreshCard, and then not even the long touch
    // gets through.
    unitAt(0)->flickLockTime = -1;
    touch(card1, 500, {Point(card1.x, card1.y + up)});
    EXPECT_EQ(Log{}, take()) << "both locks: not pressable";
    unitAt(0)->tapLockTime = unitAt(0)->flickLockTime = 0;
    // This card costs 300 against 100 energy. The HUD posts the tap all the same, so whoever
    // handles the notification has to check the cost.
    touch(card2, 100);
    EXPECT_EQ(Log{"tapcard:2"}, take()) << "a card the player cannot pay for still taps";

    ui->setLockedLongTouch(true);
    touch(card1, 500, {Point(card1.x, card1.y + up)});
    EXPECT_EQ(Log{"flickcard:1"}, take()) << "long-touch lock keeps the flick";
    ui->setLockedLongTouch(false);

    ui->setLockedLvUp(true);
    // The energy of 100 would pay for the level-up, so only the lock can be what keeps the sphere
    // silent.
    touch(sphere, 100);
    EXPECT_EQ(Log{}, take());
    ui->setLockedOptions(true);
    // Pressed by hand instead of with touch(), because the scale has to be read while the finger
    // is still down: 0.5 at rest, 0.6 when pressed.
    view()->touchBegin(1, menu);
    frames(1);
    EXPECT_FLOAT_EQ(0.5f, ui->getMenuButton()->getScale()) << "no press feedback";
    view()->touchEnd(1, menu);
    frames(2);
    touch(ff, 100);
    EXPECT_EQ(Log{}, take());
    ui->setLockedOptions(false);
    view()->touchBegin(1, menu);
    frames(1);
    EXPECT_FLOAT_EQ(0.6f, ui->getMenuButton()->getScale());
    view()->touchEnd(1, menu);
    // The button needs some frames after the release to shrink back to its resting scale.
    frames(30);
    EXPECT_FLOAT_EQ(0.5f, ui->getMenuButton()->getScale());
    EXPECT_EQ(Log{"tapmenu"}, take());

    ui->setDisUI(true);
    touch(card1, 100);
    touch(sphere, 100);
    EXPECT_EQ(Log{}, take()) << "a disabled HUD takes no gesture";
}

TEST_F(HudTouches, APressedCardIsLitAndTheLevelUpTapIsTimed) {
    view()->touchBegin(1, card1);
    frames(1);
    // The pressed card is remembered from the press until after the release, and is enlarged to
    // 1.05 in the meantime.
    EXPECT_EQ(ui->getCardNodes()->objectAtIndex(0), ui->getPressedCard());
    EXPECT_FLOAT_EQ(1.05f, ui->getPressedCard()->getScale());
    view()->touchEnd(1, card1);
    frames(30);
    EXPECT_EQ(nullptr, ui->getPressedCard());
    EXPECT_FLOAT_EQ(1.0f, static_cast<engine::Node*>(ui->getCardNodes()->objectAtIndex(0))->getScale());
    // Drops the "tapcard:1" from the press above, so that the next comparison sees the level-up
    // alone.
    take();
    const long before = ui->getLevelUpLastTime();
    // The clock is moved on between the two readings, so a time taken at the tap has to be at
    // least 30 later than the old one.
    clock->advance(30);
    touch(sphere, 100);
    EXPECT_EQ(Log{"taplevelup"}, take());
    EXPECT_GE(ui->getLevelUpLastTime(), before + 30);
}

TEST_F(Hud, ALayoutLackingMembersLogsAndGoesOn) {
    // One card, a menu button of the wrong kind, nothing else.
    const char* text =
        "node BattleUILayer {\n"
        "    node CCNode {\n        member root \"ndCard1\"\n        Integer tag 1\n        Position position 28 70\n"
        "        node CCNode {\n            Integer tag 1\n            node CCSprite {\n                Integer tag 1\n"
        "                SpriteFrame displayFrame \"uilayer_parts_card.plist\" \"card_base\"\n            }\n        }\n    }\n"
        "    node CCNode {\n        member root \"btnMenu\"\n    }\n}\n";
    // The text is parsed into a document, written in the binary layout format and stored in the
    // test's asset folder. That folder is on the search path, so the reader finds the file by its
    // bare name like a packaged one.
    engine::LayoutDocument doc;
    std::string error;
    ASSERT_TRUE(engine::LayoutText::parse(text, doc, error)) << error;
    std::vector<unsigned char> bytes;
    ASSERT_TRUE(engine::LayoutFileWriter::write(doc, bytes, error)) << error;
    testsupport::writeFile(assets.path() + "ui_min.ccbi", std::string(bytes.begin(), bytes.end()));
    ASSERT_EQ(0, load());
    // hud() would read the packaged layout, so its steps are repeated here with the small file.
    auto* library = engine::LayoutNodeLoaderLibrary::newDefaultCCNodeLoaderLibrary();
    library->registerCCNodeLoader("BattleUILayer", BattleUILayerLoader::loader());
    auto* reader = new engine::LayoutReader(library);
    auto* ui = dynamic_cast<BattleUILayer*>(reader->readNodeGraphFromFile("ui_min.ccbi"));
    reader->release();
    ASSERT_NE(nullptr, ui);
    EXPECT_TRUE(logged("Classes/battle/BattleUILayer function:onAssignCCBMemberVariable")) << "the wrong kind";
    // The layout names a plain node as the menu button. The assignment is refused and logged, and
    // the member stays null instead of pointing at a node of the wrong type.
    EXPECT_EQ(nullptr, ui->getMenuButton());
    engine::Director::getInstance()->getRunningScene()->addChild(ui, 5, 2);
    frames(1);
    user()->energy = 100;
    ui->refreshUI(true);
    ui->setCard(3);
    EXPECT_TRUE(logged("function:setCard")) << "no card node for slot 3";
    // This call and the three after it reach for nodes the layout does not have; they only have to
    // return without a crash.
    ui->setCountdown(10);
    ui->beginGetUnit(3, false);
    ui->updateSubMap(0.5f, 0.5f);
    ui->setDispSkillDetail(true, 0, true);
    touch(card1, 100);
    touch(menu, 100);
    touch(card1, 500, {Point(card1.x, card1.y + 40)});
    // The menu touch leaves no entry, as there is no button to hit. The last touch moves after 15
    // of its 30 frames, and the flick follows the end of the long touch, as in the 700 ms case.
    EXPECT_EQ((std::vector<std::string>{"tapcard:1", "ltouchcard:1", "endltouchcard:1", "flickcard:1"}), recorder->log);
}

TEST_F(Hud, TimersCurtainsDropsAndTheSubMap) {
    BattleUILayer* ui = hud();
    ASSERT_NE(nullptr, ui);
    frames(1);
    engine::LabelBMFont* count = ui->getCountdownLabel();
    ASSERT_NE(nullptr, count);
    EXPECT_FALSE(count->isVisible()) << "hidden on entering";
    // 75 seconds are split into 75 / 60 = 1 minute and 15 seconds, each written with two digits.
    ui->setCountdown(75);
    EXPECT_EQ("01:15", text(count));
    EXPECT_TRUE(count->isVisible());
    // The warning does three things that have to be undone or run out: it colours the label, makes
    // it blink through the action with tag 1, and adds an alert under tag 102.
    ui->beginCautionTimelimit();
    EXPECT_EQ(0, count->getColor().g) << "red";
    EXPECT_NE(nullptr, ui->getChildByTag(102)) << "the time alert";
    frames(120);
    EXPECT_EQ(nullptr, ui->getChildByTag(102)) << "it removes itself";
    ui->setCountdown(0);
    EXPECT_FALSE(count->isVisible());
    EXPECT_EQ(255, count->getColor().g) << "white again";
    EXPECT_EQ(nullptr, count->getActionByTag(1)) << "the blink stopped";
    // Zero only hides the label; a later countdown has to bring it back.
    ui->setCountdown(30);
    EXPECT_TRUE(count->isVisible());

    engine::Layer* frame = ui->getHurryUpFrame();
    ui->setVisibleLayerHurryUp(true);
    EXPECT_TRUE(frame->isVisible());
    EXPECT_FLOAT_EQ(568 - 245, frame->getContentSize().height);
    EXPECT_FLOAT_EQ(568 - 245, frame->getChildByTag(1)->getPositionY());
    // The size is spoiled on purpose. If showing the frame again recomputed it, the height would
    // return to 568 - 245 = 323.
    frame->setContentSize(engine::Size(10, 10));
    ui->setVisibleLayerHurryUp(true);
    EXPECT_FLOAT_EQ(10, frame->getContentSize().height) << "resized once";
    ui->setVisibleLayerHurryUp(false);
    EXPECT_FALSE(frame->isVisible());

    engine::SpriteFrameCache* fc = engine::SpriteFrameCache::getInstance();
    ui->setButtonFF(1);
    EXPECT_TRUE(ui->getPlayFFButton()->isFrameDisplayed(fc->spriteFrameByName("02_btn_ff_on")));
    // A value that is neither off nor on falls back to the off picture.
    ui->setButtonFF(5);
    EXPECT_TRUE(ui->getPlayFFButton()->isFrameDisplayed(fc->spriteFrameByName("02_btn_ff_off")));
    ui->setZoomButton(1);
    EXPECT_TRUE(ui->getZoomButton()->isFrameDisplayed(fc->spriteFrameByName("icon_zoomout")));
    ui->setTimeAttackStar(2);
    EXPECT_TRUE(ui->getSprTimeAttackStars()->isVisible());
    EXPECT_TRUE(ui->getSprTimeAttackStars()->isFrameDisplayed(fc->spriteFrameByName("02_icn_star_02")));
    ui->setTimeAttackStar(0);
    EXPECT_FALSE(ui->getSprTimeAttackStars()->isVisible());

    // 127 + 256 = 383, and the low byte of 383 is 127 again. The fade of 0.1 seconds takes 6
    // frames, so 10 are enough.
    ui->curtainSet(127 + 256, 0.1f);
    frames(10);
    EXPECT_EQ(127, ui->getCurtain()->getOpacity()) << "the low byte";
    ui->curtainOpen(0);
    frames(2);
    EXPECT_FALSE(ui->getCurtain()->isVisible());

    // Drops: every pick-up counts; the effect of a higher kind is not cut short when asked.
    // The lights stay hidden until a drop's timeline runs.
    auto* mgr = dynamic_cast<engine::LayoutAnimationManager*>(ui->getUnitDropNode()->getUserObject());
    // The timelines belong to an animation manager that the reader hung on the node as its user
    // object; the running sequence name is read from there.
    ASSERT_NE(nullptr, mgr);
    EXPECT_FALSE(ui->getUnitDropNode()->isVisible());
    engine::Node* treasureLight = nullptr;
    // The node is searched for among the layer's children by the member name the layout gave it.
    for (engine::Object* o : *ui->getChildren())
        if (auto* n = static_cast<engine::Node*>(o); n->getLayoutMemberName() == "ndGetTreasureRarity") treasureLight = n;
    ASSERT_NE(nullptr, treasureLight);
    EXPECT_FALSE(treasureLight->isVisible());
    ui->beginGetUnit(9, false);
    EXPECT_FALSE(ui->getUnitDropNode()->isVisible()) << "a rarity without a kind plays nothing";
    ui->beginGetUnit(5, false);
    EXPECT_TRUE(ui->getUnitDropNode()->isVisible());
    EXPECT_FALSE(treasureLight->isVisible());
    EXPECT_STREQ("get_04", mgr->getRunningSequenceName());
    // With true, the running effect of rarity 5 is kept against the lower rarity 3; with false,
    // the same call replaces it with "get_02".
    ui->beginGetUnit(3, true);
    EXPECT_STREQ("get_04", mgr->getRunningSequenceName());
    ui->beginGetUnit(3, false);
    EXPECT_STREQ("get_02", mgr->getRunningSequenceName());
    ui->beginGetUnit(9, false);
    // All five calls above count: the two with rarity 9, the one with 5 and the two with 3,
    // whether or not an effect was played.
    EXPECT_EQ(5, ui->getUnitDrops()) << "a rarity without a kind still counts";
    ui->refreshUI(false);
    EXPECT_EQ(" 5", text(ui->getLabelDropUnit()));

    // The player's marker stands at 8 + 200 * rate and the enemy's at 208 - 200 * rate, so 0.25
    // gives 58 and 158. With 0.8 and 0.5 the two would cross, at 168 and 108, so the enemy's
    // marker stops at the player's 168. A rate of -1 hides the marker.
    struct Case {
        float player, enemy;
        bool pShown, eShown;
        float px, ex;
    } cases[] = {{-1, -1, false, false, 0, 0}, {0, 0, true, true, 8, 208}, {0.8f, 0.5f, true, true, 168, 168},
                 {0.25f, 0.25f, true, true, 58, 158}};
    for (const Case& c : cases) {
        ui->updateSubMap(c.player, c.enemy);
        engine::Node* clip = ui->getSubMapNode()->getChildByTag(1000);
        ASSERT_NE(nullptr, dynamic_cast<engine::ClippingNode*>(clip)) << "built once around the lane";
        engine::Node* p = clip->getChildByTag(1);
        engine::Node* e = clip->getChildByTag(2);
        ASSERT_TRUE(p && e);
        EXPECT_EQ(c.pShown, p->isVisible()) << c.player;
        EXPECT_EQ(c.eShown, e->isVisible()) << c.enemy;
        if (c.pShown) {
            EXPECT_FLOAT_EQ(c.px, p->getPositionX()) << c.player;
        }
        if (c.eShown) {
            EXPECT_FLOAT_EQ(c.ex, e->getPositionX()) << c.enemy;
        }
    }
    // Four updates have run, and still there is one child: the clipping node is reused, not
    // stacked.
    EXPECT_EQ(1u, ui->getSubMapNode()->getChildrenCount());
}

TEST_F(Hud, ShowingTheBattleNumberSlidesTheCurtainAcross) {
    BattleUILayer* ui = hud();
    ASSERT_NE(nullptr, ui);
    frames(1);
    engine::Node* curtain = ui->getSlideCurtainNode();
    ASSERT_NE(nullptr, curtain);
    auto* mgr = dynamic_cast<engine::LayoutAnimationManager*>(curtain->getUserObject());
    ASSERT_NE(nullptr, mgr);
    ASSERT_EQ(1u, curtain->getChildrenCount());
    engine::Node* cloth = static_cast<engine::Node*>(curtain->getChildren()->objectAtIndex(0));
    EXPECT_EQ(nullptr, mgr->getRunningSequenceName()) << "still before a battle is won";
    // Hiding the battle number must not start the slide; only showing it does.
    ui->setDispBattleSeq(false);
    EXPECT_EQ(nullptr, mgr->getRunningSequenceName());
    ui->setDispBattleSeq(true);
    EXPECT_STREQ("curtain", mgr->getRunningSequenceName());
    frames(30);
    // The cloth is moving at this moment, so its place is checked with a tolerance of 12 points;
    // after 65 frames it rests and can be compared exactly.
    EXPECT_NEAR(0, cloth->getPositionX(), 12) << "across the HUD half-way";
    frames(35);
    EXPECT_FLOAT_EQ(320, cloth->getPositionX()) << "and away at the end";
    ui->beginSlideCurtainAnimation();
    EXPECT_STREQ("curtain", mgr->getRunningSequenceName()) << "it can run again";
}

}  // namespace
}  // namespace battletest
