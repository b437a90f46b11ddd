// The quest map: the opening world, lazy pages and their slides by buttons and drags, the
// new-world message, the sub-quest chain, the box-full alert, and the world page's icons, paths
// and presses.
#include <typeinfo>

#include "Classes/UI/Quest/Select/QuestSelFixture.h"
#include "UI/ControlButton.h"
#include "UI/ModalDlg.h"
#include "UI/QZPan.h"
#include "UI/Quest/QuestArea.h"
#include "UI/Quest/QuestEventKarasu.h"
#include "UI/Quest/QuestMap.h"
#include "UI/Quest/QuestSpecial.h"
#include "UI/NetworkModalDlg.h"
#include "engine/widgets/ControlButton.h"
#include "server/ScriptedAnswer.h"
#include "UI/QZPanGestureRecognizer.h"
#include "engine/scene/Scene.h"
#include "UI/Quest/QuestMapItem.h"
#include "UI/Quest/QuestMapWorldItem.h"
#include "UI/Quest/QuestStory.h"
#include "UI/Quest/QuestTutorialParts.h"
#include "UI/Parts/PartsNavi.h"
#include "UI/Parts/PartsTouchPointer.h"
#include "engine/scene/LayerColor.h"
#include "engine/layout/LayoutAnimationManager.h"
#include "engine/device/FileUtils.h"
#include "support/TestSupport.h"
#include "UI/Quest/SubQuestDlg.h"
#include "UI/ItemView.h"
#include "UI/Shop/Shop.h"
#include "UI/Unit/UnitLayer.h"
#include "engine/base/Array.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/draw/Scale9Sprite.h"
#include "engine/scene/RGBAProtocol.h"
#include "engine/text/LabelBMFont.h"
#include "engine/text/LabelTTF.h"
#include "model/QuestWorld.h"
#include "model/RowValue.h"

using N_UI::QuestMap;

namespace unittest {
namespace {

// Turns plain strings into the array of engine strings that the unlock lists take. The array comes
// from create() and is not retained here, so a caller that runs frames has to keep it alive
// through whatever holds it, as openMap does with its data.
engine::Array* texts(const std::vector<std::string>& v) {
    auto* a = engine::Array::create();
    for (const std::string& s : v) a->addObject(engine::String::create(s));
    return a;
}

class QuestMapTest : public QuestSelFixture {
protected:
    // Gives each world from 1 to n one unlocked area whose id is ten times the world's, so
    // worlds(2) makes areas 10 and 20. Tests that add stages to area 10 are therefore filling
    // world 1.
    void worlds(int n) {
        for (int w = 1; w <= n; ++w) {
            world(w, "World " + std::to_string(w));
            area(w * 10, w, "Area " + std::to_string(w), true, 0, 1, 50, 50);
        }
    }
    // The map opened with its type and data, in place of the unit menu (whose screen checks nothing).
    QuestMap* openMap(int type = 0, engine::Dictionary* data = nullptr) {
        if (data) data->retain();  // frames drain the pool
        N_UI::BaseScene* host = enter(2, 0);
        settleHost();
        // The cast gives null both without a host and when the loaded layout is no QuestMap;
        // openMap then returns null, so callers assert on the result before using it.
        auto* map = host ? dynamic_cast<QuestMap*>(N_UI::loadCCB2(QuestMap::kLoaderInfo)) : nullptr;
        if (map) {
            // Type and data are handed over before the map is put on the host, so they are already
            // there when it enters and picks its world. Type 0 and null data leave the loaded map
            // as it is.
            if (type) map->initialize(type);
            if (data) map->load(data, nullptr);
        }
        // Balances the retain above and stands before the early return, so a failed load does not
        // keep the dictionary alive.
        if (data) data->release();
        if (!map || !host->replaceAllLayers(map, false, true)) return nullptr;
        settleHost();
        return map;
    }
    // Null when the topmost layer is not a quest map, so comparing this with a map also shows that
    // nothing has been pushed over it.
    QuestMap* top() {
        N_UI::BaseScene* host = N_UI::BaseScene::get();
        return host ? dynamic_cast<QuestMap*>(host->_topLayer()) : nullptr;
    }
    // Builds a finished pan record by hand, so that didPan can be driven with exact distances and
    // no touches. In the drag test a delta alone brings in the neighbour page, while the
    // translation of an ended, moved record decides whether to page. Both are horizontal only.
    static QZPan* panRecord(float dx, float tx, bool moved, bool ended) {
        QZPan* p = QZPan::create();
        p->delta = engine::Point(dx, 0);
        p->translation = engine::Point(tx, 0);
        p->moved = moved;
        p->ended = ended;
        return p;
    }
};

// Indexes count from 0 and world ids from 1: remembering world 2 opens index 1. Newly unlocked
// worlds win over the remembered one, and the first of them counts, so 3 and 4 open index 2
// although world 2 was remembered. Id 9 does not exist among four worlds and ends at the last
// index, 3.
TEST_F(QuestMapTest, OpeningWorld) {
    worlds(4);
    struct Case {
        const char* name;
        int remembered;
        std::vector<std::string> unlocked;
        int index;
    };
    const std::vector<Case> cases = {
        {"newest", 0, {}, 3},
        {"remembered", 2, {}, 1},
        {"first newly unlocked", 2, {"3", "4"}, 2},
        {"unknown id clamped", 0, {"9"}, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QuestWorld* model = QuestWorld::getInstance();
        // The remembered id has to be in the model before the map opens, and the test gives up its
        // own hold on the model only once the map has settled.
        model->setCurrentWorldId(c.remembered);
        engine::Dictionary* data = nullptr;
        // Without unlocked ids the data stays null and openMap skips load(), which is how the map
        // opens when nothing is new.
        if (!c.unlocked.empty()) {
            data = engine::Dictionary::create();
            data->setObject(texts(c.unlocked), "unlock_world_ids");
        }
        QuestMap* map = openMap(0, data);
        QuestWorld::destroyInstance();
        ASSERT_NE(map, nullptr);
        EXPECT_EQ(map->getTag(), QuestMap::kNodeTag);
        EXPECT_EQ(map->getWorldCount(), 4);
        EXPECT_EQ(map->getWorldIndex(), c.index);
        // Only the current page is built.
        for (int i = 0; i < 4; ++i) EXPECT_EQ(map->page(i) != nullptr, i == c.index) << i;
        // Slot 1 is the middle of three; it holds the current page and nothing else.
        EXPECT_EQ(map->slot(1)->getChildrenCount(), 1u);
        // A button shows only where there is a world to go to: index 0 has no left one, and index
        // 3 of four worlds has no right one.
        EXPECT_EQ(map->leftButton()->isVisible(), c.index > 0);
        EXPECT_EQ(map->rightButton()->isVisible(), c.index < 3);
        // The event character, picture 0.
        auto* karasu = dynamic_cast<N_UI::QuestEventKarasu*>(map->itemView()->getItem(0));
        ASSERT_NE(karasu, nullptr);
        EXPECT_TRUE(karasu->icon(0)->isVisible());
        EXPECT_FALSE(karasu->icon(1)->isVisible());
        // The cases share one test body, so each closes what it left open, resets the director and
        // drains the pool. Otherwise the next map would open over the scene of the last one.
        N_UI::BaseScene::get()->removeModalDlg();
        director()->reset();
        engine::AutoreleasePool::current()->drain();
    }
}

TEST_F(QuestMapTest, ButtonsSlideAndBuildPagesLazily) {
    worlds(3);
    QuestWorld::getInstance()->setCurrentWorldId(1);
    QuestMap* map = openMap();
    QuestWorld::destroyInstance();
    ASSERT_NE(map, nullptr);
    ASSERT_EQ(map->getWorldIndex(), 0);
    EXPECT_FALSE(map->leftButton()->isVisible());
    EXPECT_TRUE(map->rightButton()->isVisible());
    map->leftButtonPressed(nullptr, 0);  // no world to the left
    EXPECT_FALSE(map->isMoving());
    tap(map->rightButton());
    EXPECT_TRUE(map->isMoving());
    EXPECT_FALSE(map->leftButton()->isVisible());
    EXPECT_FALSE(map->rightButton()->isVisible());
    // The neighbour is built when the slide starts, not before, and goes into slot 2, to the right
    // of the current page.
    EXPECT_NE(map->page(1), nullptr);
    EXPECT_EQ(map->page(1)->getParent(), map->slot(2));
    map->rightButtonPressed(nullptr, 0);  // ignored while sliding
    // The index moves on at the press and not at the end of the slide. Reading 1 here, and not 2,
    // is what shows that the second press was dropped.
    EXPECT_EQ(map->getWorldIndex(), 1);
    seconds(0.25f);
    EXPECT_FALSE(map->isMoving());
    // At the end of a slide the pages change slots: the new one takes the middle, the old one the
    // left. The strip goes back to half its width at the same time, so the next slide starts from
    // the same position whichever world is shown.
    EXPECT_EQ(map->page(1)->getParent(), map->slot(1));
    EXPECT_EQ(map->page(0)->getParent(), map->slot(0));
    // World 3 has not been approached yet, so its page is still not built.
    EXPECT_EQ(map->page(2), nullptr);
    EXPECT_TRUE(map->leftButton()->isVisible());
    EXPECT_TRUE(map->rightButton()->isVisible());
    EXPECT_FLOAT_EQ(map->worlds()->getPositionX(), map->worlds()->getContentSize().width / 2);
    tap(map->rightButton());
    seconds(0.25f);
    EXPECT_EQ(map->getWorldIndex(), 2);
    EXPECT_FALSE(map->rightButton()->isVisible());
    // Leaving remembers the world (for as long as some holder keeps the model).
    QuestWorld* model = QuestWorld::getInstance();
    N_UI::BaseScene::get()->replaceAllLayers(N_UI::loadCCB2(N_UI::UnitLayer::kLoaderInfo), true, true);
    settleHost();
    // The model keeps the world's id and not its index: leaving from index 2 stores 3.
    EXPECT_EQ(model->getCurrentWorldId(), 3);
    QuestWorld::destroyInstance();
}

TEST_F(QuestMapTest, DragsPageOrSnapBack) {
    worlds(2);
    QuestWorld::getInstance()->setCurrentWorldId(1);
    QuestMap* map = openMap();
    QuestWorld::destroyInstance();
    ASSERT_NE(map, nullptr);
    // The paging limit depends on the width, so the drags below are given as fractions of it.
    const float w = map->getContentSize().width;
    // Heading right-to-left builds the right neighbour into its slot.
    map->didPan(panRecord(-5, 0, false, false));
    ASSERT_NE(map->page(1), nullptr);
    EXPECT_EQ(map->page(1)->getParent(), map->slot(2));
    // A drag to the left has a negative translation. At 29 % of the width the page snaps back and
    // at 31 % it turns, which puts the limit between the two.
    map->didPan(panRecord(0, -0.29f * w, true, true));
    seconds(0.25f);
    EXPECT_EQ(map->getWorldIndex(), 0);
    map->didPan(panRecord(0, -0.31f * w, true, true));
    seconds(0.25f);
    EXPECT_EQ(map->getWorldIndex(), 1);
    // Beyond the last world any drag snaps back.
    map->didPan(panRecord(0, -0.9f * w, true, true));
    seconds(0.25f);
    EXPECT_EQ(map->getWorldIndex(), 1);
    // Snapping back also returns the strip to its resting place, half the width, and does not just
    // keep the index.
    EXPECT_FLOAT_EQ(map->worlds()->getPositionX(), w * 0.5f);
    // A touch that did not move decides nothing.
    map->didPan(panRecord(0, 0.9f * w, false, true));
    seconds(0.25f);
    EXPECT_EQ(map->getWorldIndex(), 1);
    // A positive translation goes the other way, to the left neighbour: half the width is past the
    // limit, so index 1 becomes 0.
    map->didPan(panRecord(0, 0.5f * w, true, true));
    seconds(0.25f);
    EXPECT_EQ(map->getWorldIndex(), 0);
    // A real drag of 40 % to the left, through the recogniser.
    press(engine::Point(0.7f * w, 200));
    // Four moves of a tenth of the width take the finger from 0.7 to 0.3, with a frame after each
    // so that the drag arrives in steps. The 40 % in total is beyond the limit, so the map turns
    // to world 2.
    for (int i = 1; i <= 4; ++i) {
        move(engine::Point(0.7f * w - i * 0.1f * w, 200));
        frames(1);
    }
    release(engine::Point(0.3f * w, 200));
    seconds(0.25f);
    EXPECT_EQ(map->getWorldIndex(), 1);
}

TEST_F(QuestMapTest, NewWorldMessageThenOneSubQuestNoticeThenTheBoxCheck) {
    worlds(2);
    // The third argument is the quest type. Only stage 12 has type 2, a sub-quest, so of the three
    // stages unlocked below it alone should bring a notice.
    stage(11, 10, 1);
    stage(12, 10, 2, 1);
    stage(13, 10, 1);
    kind(10, "Ten");
    unit(1, 10);
    unit(2, 10);
    setUnitNum(1);  // two units in a box of one
    auto* data = engine::Dictionary::create();
    // Both lists travel in one dictionary: the unlocked world brings the first message, and the
    // unlocked stages are looked through once that message is answered.
    data->setObject(texts({"2"}), "unlock_world_ids");
    data->setObject(texts({"11", "12", "13"}), "unlock_stage_ids");
    QuestMap* map = openMap(0, data);
    ASSERT_NE(map, nullptr);
    N_UI::BaseScene* host = N_UI::BaseScene::get();
    auto* message = dynamic_cast<N_UI::ModalDlg*>(host->getTopModalDlg());
    ASSERT_NE(message, nullptr);
    // A sub-quest notice might pass the first cast as well, so a second one has to fail before
    // this counts as the plain message. The box alert further down is told apart in the same way.
    EXPECT_EQ(dynamic_cast<N_UI::SubQuestDlg*>(message), nullptr);
    EXPECT_STREQ(message->getComment()->getString(), "新しいワールドが開放されました！");
    // Steps the chain on directly, without tapping the message. One dialog in the count afterwards
    // shows that the notice has replaced the message and does not lie over it.
    map->showSubQuestUnlockDlg(1);
    frames(2);
    ASSERT_EQ(host->modalDlgCount(), 1u);
    auto* notice = dynamic_cast<N_UI::SubQuestDlg*>(host->getTopModalDlg());
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(labelText(notice->questName()), "クエスト名：Stage 12");
    notice->keyBackClickedDlg();  // the callback goes on with the chain
    frames(2);
    ASSERT_EQ(host->modalDlgCount(), 1u);
    auto* alert = dynamic_cast<N_UI::ModalDlg*>(host->getTopModalDlg());
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(dynamic_cast<N_UI::SubQuestDlg*>(alert), nullptr);
    // The box check comes last, after the unlock notices: two units are in a box that holds one.
    EXPECT_STREQ(alert->getComment()->getString(),
                 "モンスターBOXがいっぱいです。\nモンスターBOXの拡張か\nモンスターの合成・売却を\n行ってください");
    host->removeModalDlg();
    // Back on the map later: only the box check runs again.
    map->enterTransFinished();
    // The unlock lists have done their work by now, so entering again gives neither the world
    // message nor a sub-quest notice. The box is still full, and its alert returns alone.
    ASSERT_EQ(host->modalDlgCount(), 1u);
    EXPECT_EQ(dynamic_cast<N_UI::SubQuestDlg*>(host->getTopModalDlg()), nullptr);
    EXPECT_STRNE(static_cast<N_UI::ModalDlg*>(host->getTopModalDlg())->getComment()->getString(),
                 "新しいワールドが開放されました！");
}

TEST_F(QuestMapTest, BoxFullAlertLeadsToShopOrUnits) {
    worlds(1);
    kind(10, "Ten");
    unit(1, 10);
    unit(2, 10);
    setUnitNum(1);
    stage(11, 10, 2, 1);
    // A type_info cannot be copied, so the case refers to it. The objects that typeid yields last
    // until the program ends, which keeps the reference valid inside the vector.
    struct Case {
        int button;
        const std::type_info& screen;
        int footer;
    };
    // Button 1 leads to the shop and button 0 to the unit menu, and the footer's highlight has to
    // follow to the same screen.
    for (const Case& c : std::vector<Case>{{1, typeid(N_UI::Shop), N_UI::BaseScene::kSceneShop},
                                           {0, typeid(N_UI::UnitLayer), N_UI::BaseScene::kSceneUnit}}) {
        SCOPED_TRACE(c.button);
        // The same record and type 1 open the area screen in OpeningTypeOneGoesOnToTheSubQuests;
        // here the only difference that matters is the full box, which holds the map back.
        auto* record = engine::Dictionary::create();
        record->setObject(engine::String::create("10"), "area_id");
        record->setObject(engine::String::create("0"), "world_id");
        QuestMap* map = openMap(1, record);
        ASSERT_NE(map, nullptr);
        N_UI::BaseScene* host = N_UI::BaseScene::get();
        EXPECT_EQ(host->layerCount(), 1);  // no area screen while the box is full
        ASSERT_EQ(host->modalDlgCount(), 1u);
        host->removeModalDlg();
        map->expandOrSell(c.button);
        settleHost();
        ASSERT_NE(host->_topLayer(), nullptr);
        // Compares the exact dynamic type, which is stricter than a dynamic_cast, as that would
        // also let a derived screen through.
        EXPECT_EQ(testsupport::dynamicType(host->_topLayer()), c.screen);
        EXPECT_EQ(host->getSelectedButton(), c.footer);
        // The shop has a dialog type of its own to check, which the unit menu lacks, so the cast
        // is made for button 1 only.
        if (c.button) {
            EXPECT_EQ(static_cast<N_UI::Shop*>(host->_topLayer())->getDlgType(), 1);
        }
        host->removeModalDlg();
        director()->reset();
        engine::AutoreleasePool::current()->drain();
    }
}

TEST_F(QuestMapTest, TheEventButtonsAskForTheEventListAndPushIt) {
    // The server has to be up before either road is taken, because the list is pushed only after
    // its answer has come.
    startServer();
    worlds(1);
    QuestMap* map = openMap();
    ASSERT_NE(map, nullptr);
    N_UI::BaseScene* host = N_UI::BaseScene::get();
    host->removeModalDlg();
    // The special button and the event character (the item view's only item) both lead there.
    ASSERT_NE(map->itemView()->getItem(0), nullptr);
    for (int road = 0; road < 2; ++road) {
        SCOPED_TRACE(road);
        ASSERT_EQ(top(), map);
        // The two roads differ in timing. The tap runs frames of its own, whereas itemPressed
        // returns at once, so only after the second can the loading state still be seen.
        if (road == 0) tapTitled(map, "イベント");
        else map->itemPressed(0);  // the character moves: its item's action, not a tap at a point
        if (road == 1) {  // a tap's frames already bring the answer
            EXPECT_NE(map->getLoadingLayer(), nullptr);
            EXPECT_FALSE(map->pan()->isTouchEnabled()) << "no paging while the list is asked for";
        }
        // Waits for the transition as well as for the list: the list can be the top layer while it
        // is still moving in, and the back button is to be tapped only after that.
        ASSERT_TRUE(waitFor([&] {
            return dynamic_cast<N_UI::QuestSpecial*>(host->_topLayer()) && !host->getIsTransition();
        }));
        // Each road asks the server anew: one request after the first pass, two after the second.
        EXPECT_EQ(requestsTo("quest/event").size(), static_cast<size_t>(road + 1));
        EXPECT_TRUE(map->pan()->isTouchEnabled());
        EXPECT_FALSE(host->isHeaderShown());
        EXPECT_TRUE(host->member("footer")->isVisible());
        EXPECT_EQ(host->layerCount(), 2) << "pushed over the map";
        // Going back must uncover the same map, which the assertion at the head of the next pass
        // relies on.
        tapTitled(host->_topLayer(), "戻る");
        settleHost();
    }
}

TEST_F(QuestMapTest, NoEventRunningSaysSoAndTheMapStaysUsable) {
    startServer();
    // The server answers with an error in place of a list. The dialog is expected to show the
    // game's own Japanese sentence for it and not the text "no event" sent here.
    m_server->script("quest/event", standin::ScriptedAnswer::error("170201", "no event"));
    worlds(1);
    QuestMap* map = openMap();
    ASSERT_NE(map, nullptr);
    N_UI::BaseScene* host = N_UI::BaseScene::get();
    host->removeModalDlg();
    tapTitled(map, "イベント");
    N_UI::NetworkModalDlg* dialog = nullptr;
    // This dialog is looked for among the network dialogs of the running scene, not on the host's
    // stack of modal dialogs. The condition stores what it finds, so the pointer is set once the
    // wait succeeds.
    ASSERT_TRUE(waitFor([&] {
        for (N_UI::NetworkDialog* d : N_UI::NetworkDialog::openIn(director()->getRunningScene()))
            if (auto* m = dynamic_cast<N_UI::NetworkModalDlg*>(d)) dialog = m;
        return dialog != nullptr;
    }));
    ASSERT_NE(dialog->getComment(), nullptr);
    EXPECT_STREQ(dialog->getComment()->getString(), "実施中のイベントクエストはありません");
    // Sends the button's release event directly, so the test does not depend on where the dialog
    // stands.
    dialog->getBtnOK()->sendActionsForControlEvents(engine::kControlEventTouchUpInside);
    frames(3);
    settleHost();
    EXPECT_EQ(top(), map) << "no list is pushed";
    // After the refusal the loading layer must be gone and paging allowed again; otherwise the map
    // would be on top but could not be used.
    EXPECT_EQ(map->getLoadingLayer(), nullptr);
    EXPECT_TRUE(map->pan()->isTouchEnabled());
}

TEST_F(QuestMapTest, OpeningTypeOneGoesOnToTheSubQuests) {
    worlds(1);
    stage(11, 10, 2, 1);
    auto* record = engine::Dictionary::create();
    record->setObject(engine::String::create("10"), "area_id");
    record->setObject(engine::String::create("0"), "world_id");
    QuestMap* map = openMap(1, record);
    ASSERT_NE(map, nullptr);
    N_UI::BaseScene* host = N_UI::BaseScene::get();
    // The area screen is already on top when openMap returns, because settleHost lets the map go
    // on by itself.
    auto* area = dynamic_cast<N_UI::QuestArea*>(host->_topLayer());
    ASSERT_NE(area, nullptr);
    EXPECT_EQ(area->getTab(), 1);
    // By now the map's kind reads 0 although it was opened with type 1, so the trip to the
    // sub-quests is not left pending on it.
    EXPECT_EQ(map->getKind(), 0);
    EXPECT_EQ(area->subList()->count(), 1u);
}

TEST_F(QuestMapTest, PathGeometry) {
    struct Case {
        engine::Point from, to;
        float length, rotation;
    };
    // The rotation runs clockwise from the right, with y growing upwards: right is 0, down 90,
    // left 180 and up 270. From (100, 100) to (100, 200) the path goes up, hence 270 and not 90.
    const std::vector<Case> cases = {{{100, 100}, {100, 200}, 100, 270}, {{100, 100}, {200, 100}, 100, 0},
                                     {{100, 100}, {100, 0}, 100, 90},   {{100, 100}, {0, 100}, 100, 180}};
    for (const Case& c : cases) {
        float length = 0, rotation = 0;
        N_UI::QuestMapWorldItem::pathGeometry(c.from, c.to, length, rotation);
        EXPECT_NEAR(length, c.length, 1e-3);
        EXPECT_NEAR(rotation, c.rotation, 1e-3);
    }
}

TEST_F(QuestMapTest, WorldPageIconsPathsAndPresses) {
    frames({"02_bg_way.png"});
    world(1, "First");
    area(10, 1, "Open", true, 1, 1, 40, 40);
    area(11, 1, "Next", true, 0, 0, 140, 40);
    area(12, 1, "Shut", false, 0, 0, 240, 40);
    // The last argument is the number of stars won. Area 10 has 3 + 3 + 3 + 0 = 9 stars from four
    // stages of three each, 9 of 12, which gives the 75 % expected on its icon. The sub-quest 104
    // counts towards the twelve.
    stage(101, 10, 1, 0, 5, true, 1, "3");
    stage(102, 10, 1, 0, 5, true, 1, "3");
    stage(103, 10, 1, 0, 5, true, 1, "3");
    stage(104, 10, 2, 3, 5, true, 1, "0");
    stage(105, 11, 2, 1, 5, true, 0);
    QuestMap* map = openMap(3);
    ASSERT_NE(map, nullptr);
    N_UI::QuestMapWorldItem* page = map->page(0);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(labelText(page->worldName()), "First");
    // The icons come in the order of the areas, so they can be picked by index: open, next, shut.
    ASSERT_EQ(page->icons().size(), 3u);
    N_UI::QuestMapItem* open = page->icons()[0];
    N_UI::QuestMapItem* next = page->icons()[1];
    N_UI::QuestMapItem* shut = page->icons()[2];
    EXPECT_EQ(labelText(open->member("starCount")), "★75%");
    EXPECT_TRUE(open->member("crear")->isVisible());
    EXPECT_FALSE(open->getNewArea());
    EXPECT_TRUE(next->getNewArea());  // never entered, after a battle that cleared an area
    EXPECT_TRUE(next->hasSubQuests());
    EXPECT_EQ(labelText(next->member("subQuestCount")), "1");
    EXPECT_TRUE(shut->getLock());
    // A locked area does not give its name away. It is not marked as new either, although it has
    // never been entered.
    EXPECT_EQ(labelText(shut->member("areaName")), "?");
    EXPECT_TRUE(shut->member("lock")->isVisible());
    EXPECT_FALSE(shut->getNewArea());
    // Two paths: into the second area in its colour, into the locked one grey.
    ASSERT_EQ(page->waysNode()->getChildrenCount(), 2u);
    // Three areas are joined by two paths, and child i leads into area i + 1. The colour is read
    // through the protocol, so the test need not know which kind of sprite draws a path.
    auto colour = [&](int i) {
        return dynamic_cast<engine::RGBAProtocol*>(page->waysNode()->getChildren()->objectAtIndex(i))->getColor();
    };
    EXPECT_TRUE(colour(0) == engine::Color3B(255, 255, 255));
    EXPECT_TRUE(colour(1) == engine::Color3B(100, 100, 100));

    // A press on the locked icon does nothing; on an unlocked one it opens the area.
    tap(centre(shut));
    settleHost();
    N_UI::BaseScene* host = N_UI::BaseScene::get();
    EXPECT_EQ(host->_topLayer(), map);
    tap(centre(open));
    settleHost();
    auto* area = dynamic_cast<N_UI::QuestArea*>(host->_topLayer());
    ASSERT_NE(area, nullptr);
    // The press also leaves the chosen area and its world in the map's send dictionary, where the
    // screens that follow can find them.
    EXPECT_EQ(RowValue::text(map->getSendDictionary(), "area_id"), "10");
    EXPECT_EQ(RowValue::text(map->getSendDictionary(), "world_id"), "1");
    // Area 10 has four stages, but 104 is a sub-quest and stays out of the normal list.
    EXPECT_EQ(area->normalList()->count(), 3u);
}

TEST_F(QuestMapTest, AnAreasOpeningStoryPlaysOnceBeforeTheAreaScreen) {
    // Adds the folder of built layouts to the search paths, keeping the ones already set, before
    // the map opens and the story has to be loaded.
    auto* files = engine::FileUtils::getInstance();
    std::vector<std::string> paths = files->getSearchPaths();
    paths.push_back(testsupport::builtPath("layouts/Classes/UI/Quest/Select/"));
    files->setSearchPaths(paths);
    world(1, "First");
    area(10, 1, "Open", true, 0, 0, 40, 40);
    stage(101, 10, 1);
    // Gives area 10 a story. Without this row the press would lead straight to the area screen, as
    // it does in the test before.
    sql("INSERT INTO m_quest_story (story_id, area_id, story_type) VALUES (1, 10, 1);");
    QuestMap* map = openMap();
    ASSERT_NE(map, nullptr);
    N_UI::QuestMapItem* icon = map->page(0)->icons()[0];
    N_UI::BaseScene* host = N_UI::BaseScene::get();
    tap(centre(icon));
    settleHost();
    auto* story = dynamic_cast<N_UI::QuestStory*>(host->_topLayer());
    ASSERT_NE(story, nullptr);
    // The page's own row for the area is marked as soon as the story opens, not when it ends. That
    // mark goes with the second press below skipping the story without the page being rebuilt.
    EXPECT_EQ(RowValue::text(static_cast<engine::Dictionary*>(map->page(0)->areaRows()->objectAtIndex(0)), "progress"),
              "1");
    // Its end (here without the report) closes it and opens the area screen.
    story->setEndAction(callfunc_selector(N_UI::QuestMapWorldItem::onStoryEnded), map->page(0), true);
    story->endStory();
    settleHost();
    EXPECT_NE(dynamic_cast<N_UI::QuestArea*>(host->_topLayer()), nullptr);
    host->popLayer(false, true);
    settleHost();
    // A second press goes straight to the area screen.
    tap(centre(icon));
    settleHost();
    EXPECT_NE(dynamic_cast<N_UI::QuestArea*>(host->_topLayer()), nullptr);
}

TEST_F(QuestMapTest, StarRates) {
    // Each stage is worth three stars: 9 of 4 * 3 is 75 %. 2 of 3 is 66.7 % and is rounded to 67,
    // not cut to 66. With no stages there is nothing to divide by, and the text stays empty.
    EXPECT_EQ(N_UI::QuestMapItem::starRate(9, 4), "★75%");
    EXPECT_EQ(N_UI::QuestMapItem::starRate(2, 1), "★67%");
    EXPECT_EQ(N_UI::QuestMapItem::starRate(0, 0), "");
}

// The quest and facility guide.
class QuestGuideTest : public QuestMapTest {
protected:
    // Replaces the row of one tour, whether or not it exists already. "0" marks the tour as still
    // to come; without such a call the tests here start with both tours passed. It has to run
    // before the map opens, since the guide is chosen then.
    void checkpoint(const char* id, const char* value) {
        sql(std::string("INSERT OR REPLACE INTO u_parts_tutorial (parts_tutorial_id, checkpoint) VALUES ('") + id +
            "', '" + value + "');");
    }
    // Finds the first guide among the map's direct children, and gives null if there is none or
    // the map has no child array at all.
    static N_UI::QuestTutorialParts* guideOf(engine::Node* map) {
        for (unsigned int i = 0; map->getChildren() && i < map->getChildren()->count(); ++i)
            if (auto* g = dynamic_cast<N_UI::QuestTutorialParts*>(map->getChildren()->objectAtIndex(i))) return g;
        return nullptr;
    }
    // Gives a fixed word when the speaker is missing, hidden or without a label, so that a silent
    // guide can be compared like any other text.
    static std::string speech(N_UI::QuestTutorialParts* g) {
        N_UI::PartsNavi* n = g->getNavi();
        return n && n->isVisible() && n->getCommentLabel() ? n->getCommentLabel()->getString() : "<hidden>";
    }
    // The shield picture and the locked bars are two separate states, and the footer counts as
    // shielded only when both hold.
    bool footerShielded() {
        N_UI::BaseScene* host = N_UI::BaseScene::get();
        return host->member("fooderShield")->isVisible() && !host->areBarsEnabled();
    }
};

TEST_F(QuestGuideTest, EachStepsDisplay) {
    worlds(1);
    QuestMap* map = openMap();
    ASSERT_NE(map, nullptr);
    ASSERT_EQ(guideOf(map), nullptr);  // both tours passed
    struct Case {
        int step;
        const char* speech;
        bool filter, pointer, locked, persistent, shielded;
    };
    // Only steps 3 and 4, the two that point at a facility, stay in place and shield the footer.
    // Step 0 locks touches without being persistent. Step 5 is not a known step and must end with
    // everything hidden.
    const Case cases[] = {
        {0, "おお来たか\n早速じゃが出発するぞ！\nクエストをタップするのじゃ", true, true, true, false, false},
        {1, "ここがワールドマップじゃ\n矢印の出ているエリアを\nタップするのじゃ", true, false, false, false, false},
        {3, "待っておったぞ。\nお前にぴったりな設備を\n用意してやったぞ！\nここを押すのじゃ", true, true, false, true, true},
        {4, "ちょうど良かった。\nお前のために良いものを\n用意してやったぞ！\nここをタップするのじゃ", true, true, false, true,
         true},
        {5, "<hidden>", false, false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.step);
        // Steps 3 and 4 leave the footer shielded, so it is opened again before each case;
        // otherwise step 5 would inherit the shield from step 4.
        N_UI::BaseScene::get()->shieldFooder(false);
        N_UI::BaseScene::get()->setBtnEnable(true);
        // Loads the guide by itself and sets the step by hand, so each display can be checked
        // whatever the tours and the player's rank say.
        auto* g = dynamic_cast<N_UI::QuestTutorialParts*>(N_UI::loadCCB2(N_UI::QuestTutorialParts::kLoaderInfo));
        ASSERT_NE(g, nullptr);
        map->addChild(g);
        g->setupDisplay(c.step);
        EXPECT_EQ(speech(g), c.speech);
        EXPECT_EQ(g->getFilter()->isVisible(), c.filter);
        EXPECT_EQ(g->getPointerNode()->isVisible(), c.pointer);
        EXPECT_FALSE(g->getSwipeNode()->isVisible());
        EXPECT_EQ(g->isTouchLocked(), c.locked);
        EXPECT_EQ(g->isPersistent(), c.persistent);
        EXPECT_EQ(footerShielded(), c.shielded);
        if (c.pointer) {
            EXPECT_EQ(g->getPointer()->getPointerDirection(), N_UI::PartsTouchPointer::kDown);
        }
        if (c.step == 3) {
            EXPECT_EQ(g->getNavi()->getNaviDirection(), N_UI::PartsNavi::kDirectionRight);
        }
        // A touch inside is claimed; it closes the guide only where nothing holds it (step 1, or
        // after an unknown step's clean-up).
        tap(engine::Point(160, 300));
        EXPECT_EQ(g->isClosing(), c.step == 1 || c.step == 5);
        g->removeFromParentAndCleanup(true);
    }
}

// The village guide on the quest map, opened as the map opens it: its finger stands on the
// footer's village button, the one its text asks to tap.
TEST_F(QuestGuideTest, TheVillageGuidePointsAtTheFootersVillageButton) {
    worlds(1);
    QuestMap* map = openMap();
    ASSERT_NE(map, nullptr);
    N_UI::QuestTutorialParts* g = N_UI::QuestTutorialParts::show(map, N_UI::QuestTutorialParts::kToVillage);
    ASSERT_NE(g, nullptr);
    // Takes the pointer's origin as the finger tip, turns it into world coordinates and then into
    // the button's own. The comparison with the button's size then holds wherever the two nodes
    // hang in the scene.
    const engine::Point tip = g->getPointer()->convertToWorldSpace(engine::Point(0, 0));
    engine::Node* village = N_UI::BaseScene::get()->button(N_UI::BaseScene::kSceneVillage);
    ASSERT_NE(village, nullptr);
    const engine::Point local = village->convertToNodeSpace(tip);
    EXPECT_TRUE(local.x >= 0 && local.y >= 0 && local.x <= village->getContentSize().width &&
                local.y <= village->getContentSize().height)
        << "the finger at (" << tip.x << ", " << tip.y << ")";
    g->removeFromParentAndCleanup(true);
}

TEST_F(QuestGuideTest, WorldMapGuideClosesOnceAndSavesTheQuestTour) {
    worlds(1);
    checkpoint("4", "0");
    startServer();
    // The saved tour comes back as passed in this answer, which is why the map shows no guide when
    // it is entered again at the end.
    m_server->script("partstutorial/update",
                     standin::ScriptedAnswer::ok(R"({"part_tutorial":{"parts_tutorial_id":"4","checkpoint":"1"}})"));
    QuestMap* map = openMap();
    ASSERT_NE(map, nullptr);
    N_UI::QuestTutorialParts* g = guideOf(map);
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->getTag(), 100);
    EXPECT_EQ(g->getTutorialNo(), 1);
    EXPECT_EQ(speech(g), "ここがワールドマップじゃ\n矢印の出ているエリアを\nタップするのじゃ");
    N_UI::PartsNavi* navi = g->getNavi();
    ASSERT_NE(navi, nullptr);
    engine::Node* character = navi->getCharNode();
    ASSERT_NE(character, nullptr);
    const auto playing = [navi] {
        const char* name = navi->animMgr() ? navi->animMgr()->getRunningSequenceName() : nullptr;
        return std::string(name ? name : "<none>");
    };
    m_server->holdNextAnswer("partstutorial/update");  // the guide stays until the tour is saved
    // The shield is put up by hand so that the closing has something to lift.
    N_UI::BaseScene::get()->shieldFooder(true);
    tap(engine::Point(160, 300));
    EXPECT_TRUE(g->isClosing());
    EXPECT_FALSE(footerShielded());
    EXPECT_EQ(playing(), "SceneOut");
    const float start = character->getPositionX();
    seconds(0.3f);
    EXPECT_LT(character->getPositionX(), start - 100);  // on its way out

    // A second touch before the end repeats the closing: the timeline from its start, the
    // footer lifted again.
    N_UI::BaseScene::get()->shieldFooder(true);
    tap(engine::Point(160, 300));
    EXPECT_EQ(playing(), "SceneOut");
    // Standing at the start position again shows that the timeline was begun anew and has not
    // merely gone on.
    EXPECT_FLOAT_EQ(character->getPositionX(), start);
    EXPECT_FALSE(footerShielded());
    seconds(0.3f);  // past the end of the first run
    EXPECT_EQ(playing(), "SceneOut");
    EXPECT_FALSE(map->getLoading()) << "the close callback waits for the last timeline";
    // The timeline lasts between 0.3 and 0.6 seconds. It was still running 0.3 seconds after the
    // second touch, and now, at 0.6, it has ended. Only then does the close callback run and the
    // map begin to load.
    seconds(0.3f);
    EXPECT_EQ(playing(), "<none>");
    EXPECT_TRUE(map->getLoading());
    ASSERT_TRUE(waitFor([&] { return m_server->holdsAnswer(); }));

    // Once the timeline has ended the map waits for the server behind its loading layer: a touch
    // plays nothing again.
    tap(engine::Point(160, 300));
    EXPECT_EQ(playing(), "<none>");
    // Long enough for a whole timeline, so a closing started by the last touch would have run out
    // and called back before the answer is released.
    seconds(0.7f);
    m_server->releaseHeldAnswer();
    ASSERT_TRUE(waitFor([&] { return guideOf(map) == nullptr; }));
    const auto sent = requestsTo("partstutorial/update");
    // Three touches, but one request: the tour is saved once.
    ASSERT_EQ(sent.size(), 1u);
    engine::Dictionary* params = paramsOf(sent[0]);
    EXPECT_EQ(RowValue::textOf(params->objectForKey("parts_tutorial_id")), "4");
    EXPECT_EQ(RowValue::textOf(params->objectForKey("checkpoint")), "1");
    // Back on the map: the tour is passed, no guide again.
    map->enterTransFinished();
    EXPECT_EQ(guideOf(map), nullptr);
}

// The village guide comes once the quest tour is passed, above rank 4 only.
TEST_F(QuestGuideTest, VillageGuideAboveRankFour) {
    worlds(1);
    // Only tour 1 is open. The quest tour keeps its passed state, which is what lets the village
    // guide come first on this map.
    checkpoint("1", "0");
    player(20, 5);
    QuestMap* map = openMap();
    ASSERT_NE(map, nullptr);
    N_UI::QuestTutorialParts* g = guideOf(map);
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->getTutorialNo(), 4);
    EXPECT_NE(g->getTag(), 100);
    EXPECT_TRUE(footerShielded());
    // The footer is shielded as a whole, yet the village button has to stay enabled, since it is
    // the one the guide asks for.
    EXPECT_TRUE(N_UI::BaseScene::get()->button(N_UI::BaseScene::kSceneVillage)->isEnabled());
    map->enterTransFinished();  // a return to the map does not stack a second guide
    unsigned int guides = 0;
    // Counts every guide and does not stop at the first as guideOf does, because a second one is
    // just what has to be ruled out.
    for (unsigned int i = 0; i < map->getChildren()->count(); ++i)
        guides += dynamic_cast<N_UI::QuestTutorialParts*>(map->getChildren()->objectAtIndex(i)) != nullptr;
    EXPECT_EQ(guides, 1u);
}

// Same set-up as the test above except for rank 4 in place of 5, which fixes the limit exactly.
TEST_F(QuestGuideTest, NoVillageGuideAtRankFour) {
    worlds(1);
    checkpoint("1", "0");
    player(20, 4);
    QuestMap* map = openMap();
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(guideOf(map), nullptr);
}

}  // namespace
}  // namespace unittest
