// The tutorial's quest road at checkpoint 4: the area with its one stage, the helper choice after
// its two comment pages, and the departure with the team order, the helper and battle 3.
#include <string>

#include "support/NodeSearch.h"
#include "support/ShownPicture.h"
#include "Classes/UI/Tutorial/TutorialStage.h"
#include "UI/ControlButton.h"
#include "engine/widgets/ControlButton.h"
#include "UI/Item.h"
#include "UI/ItemView.h"
#include "UI/Quest/QuestAreaItem.h"
#include "UI/Tutorial/TutoHelperLayer.h"
#include "UI/Tutorial/TutoQuestAreaLayer.h"
#include "UI/Tutorial/TutoStartConfLayer.h"
#include "UI/Unit/UnitItem.h"
#include "battle/BattleDataManager.h"
#include "battle/BattleEnter.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/scene/Scene.h"

using N_UI::TutoHelperLayer;
using N_UI::TutoQuestAreaLayer;
using N_UI::TutoStartConfLayer;

namespace tutotest {
namespace {

// Fixture for the quest road from the area to battle 3. openArea() stores the progress, enters the
// host scene and returns the area; openHelper() builds on it and taps the area's one row. Both
// empty the record of sounds before they return, so a test that calls effects() afterwards sees
// only what it caused itself. Either may return null, which the tests assert on before they use
// the screen.
class TutoQuestTest : public TutorialStage {
protected:
    // The progress is stored before enter() because the checkpoint decides what the area lists: 4
    // gives stage 3 with one row, 5 gives stage 0 and an empty list.
    TutoQuestAreaLayer* openArea(int checkpoint = 4) {
        progress(checkpoint, "ゆうしゃ");
        // Both flags are static and outlive a test, so they are set before the host is created
        // instead of being taken as an earlier test left them.
        N_UI::BaseScene::sIsShowH = true;
        N_UI::BaseScene::sIsShowF = true;
        host = enter(1, 3);
        auto* area = waitTop<TutoQuestAreaLayer>();
        effects();
        return area;
    }
    TutoHelperLayer* openHelper() {
        TutoQuestAreaLayer* area = openArea();
        // The list is empty at another checkpoint, and getItem(0) would then have no row to give
        // to centre().
        if (!area || area->itemView()->numItem() < 1) return nullptr;
        // The helper choice replaces the area, so the area pointer is not used after this tap.
        tap(centre(area->itemView()->getItem(0)));
        auto* helper = waitTop<TutoHelperLayer>();
        effects();
        return helper;
    }
    static std::string text(engine::Node* n) { return unittest::labelText(n); }
};

TEST_F(TutoQuestTest, TheAreaOffersStageThreeAboveBothBarsOnlyAtCheckpointFour) {
    TutoQuestAreaLayer* area = openArea();
    ASSERT_NE(nullptr, area);
    EXPECT_EQ(TutoQuestAreaLayer::kNodeTag, area->getTag());
    EXPECT_EQ(3, area->getStageNumber());
    EXPECT_EQ("チュートリアル", text(area->member("areaName")));
    ASSERT_EQ(1, area->itemView()->numItem());
    auto* row = dynamic_cast<N_UI::QuestAreaItem*>(area->itemView()->getItem(0));
    ASSERT_NE(nullptr, row);
    EXPECT_EQ("試練3", text(row->member("stageName")));
    EXPECT_EQ("はじまりの試練", text(area->member("stageName0"))) << "the layout's own texts stay";
    EXPECT_FALSE(area->member("clearStage0")->isVisible());
    EXPECT_FALSE(area->member("clearStage1")->isVisible());
    // The departure test checks the counterpart: by then this order must have left 1.
    EXPECT_EQ(1, host->getLayerArea()->getZOrder()) << "both bars above the screen";
    EXPECT_FALSE(host->areBarsEnabled());
    EXPECT_TRUE(host->member("fooderShield")->isVisible());
    EXPECT_EQ(N_UI::kBgQuest, host->getBgKind());
    area->keyBackClicked();
    // Lets a screen change that the key might have started run to its end; without it top() could
    // still name the area by mere timing.
    settleHost();
    EXPECT_EQ(area, top()) << "the back key does nothing";
}

TEST_F(TutoQuestTest, AnotherCheckpointListsNoStageAndATapDoesNothing) {
    TutoQuestAreaLayer* area = openArea(5);
    ASSERT_NE(nullptr, area);
    EXPECT_EQ(0, area->getStageNumber());
    EXPECT_EQ(0, area->itemView()->numItem()) << "no tutorial stage 0";
    EXPECT_TRUE(logged("no stage 0"));
    // No row is drawn, so no tap can name one: the handler is called directly.
    area->itemPressed(0);
    settleHost();
    EXPECT_EQ(area, top());
}

TEST_F(TutoQuestTest, TheHelperOpensAfterTwoPagesAndPushesTheDepartureWithItsUnit) {
    TutoHelperLayer* h = openHelper();
    ASSERT_NE(nullptr, h);
    EXPECT_EQ(TutoHelperLayer::kNodeTag, h->getTag());
    EXPECT_EQ(1, host->layerCount()) << "the area was replaced";
    ASSERT_EQ(1, h->itemView()->numItem());
    engine::Dictionary* row = h->itemView()->getItem(0)->getItemData();
    EXPECT_EQ("401", testsupport::text(row, "id"));
    EXPECT_EQ("1", testsupport::text(row, "race_id"));
    EXPECT_EQ("11", testsupport::text(row, "cost"));
    EXPECT_EQ("1", testsupport::text(row, "type_id"));
    ASSERT_NE(nullptr, h->helperUnit());
    EXPECT_EQ("3", testsupport::text(h->helperUnit(), "level")) << "the helper's level";
    EXPECT_EQ("ユニット401", testsupport::text(h->helperUnit(), "name"));
    // The list stays shut until both comment pages have been turned, so the next tap, though aimed
    // at the row, counts as a screen touch.
    EXPECT_FALSE(h->itemView()->isTouchEnabled());

    tap(centre(h->itemView()->getItem(0)));  // the list takes no touch yet: a screen touch
    // Each effects() call returns the sounds since the last one and clears them, which is why the
    // same single 2 is expected after every touch.
    EXPECT_EQ(std::vector<int>{2}, effects());
    EXPECT_EQ(h, top());
    // The first touch swaps the first page for the second and leaves the comment itself up.
    EXPECT_FALSE(h->member("label0")->isVisible());
    EXPECT_TRUE(h->member("label1")->isVisible());
    EXPECT_TRUE(h->member("nextSign")->isVisible());

    // The second touch closes the comment and hands the touches to the list, which moves up to
    // order 3 with the sign shown.
    tapScreen();
    EXPECT_EQ(std::vector<int>{2}, effects());
    EXPECT_FALSE(h->member("comment")->isVisible());
    EXPECT_TRUE(h->member("sign")->isVisible());
    EXPECT_TRUE(h->itemView()->isTouchEnabled());
    EXPECT_EQ(3, h->itemView()->getZOrder());

    // The point has to miss the row, since a hit would now open the departure before the sign
    // could be checked.
    tap(engine::Point(160, 150));  // off the helper row, now touchable
    EXPECT_EQ(std::vector<int>{2}, effects()) << "every screen touch sounds";
    EXPECT_FALSE(h->member("sign")->isVisible());
    EXPECT_FALSE(host->areBarsEnabled());

    // The same tap as the first one on this screen, but with the list open it reaches the row.
    tap(centre(h->itemView()->getItem(0)));
    auto* d = waitTop<TutoStartConfLayer>();
    ASSERT_NE(nullptr, d);
    EXPECT_EQ(3, d->getStage());
    EXPECT_EQ(2, host->layerCount()) << "pushed over the helper choice";
    // Index 5 is the helper's place, while the team fills the items from index 0. The picture
    // carries the 401 of the chosen row, and the cost below it is that row's 11.
    EXPECT_EQ("unit_thumb_0401_01.png", testsupport::shownPict(d->unitItem(5)));
    EXPECT_EQ("11", text(d->member("enagy5")));
    EXPECT_TRUE(d->member("friendSkillNode")->isVisible());
    EXPECT_EQ("剛力", text(d->member("friendSkill")));
    EXPECT_EQ("攻撃力が上がる", text(d->member("friendSkillEffect")));
}

TEST_F(TutoQuestTest, TheDepartureLeadsWithTheSecondUnitAndEntersBattleThree) {
    TutoHelperLayer* h = openHelper();
    ASSERT_NE(nullptr, h);
    // Two touches turn the two comment pages; with fewer, the list would take no touch and the tap
    // on the row would not open the departure.
    tapScreen();
    tapScreen();
    tap(centre(h->itemView()->getItem(0)));
    auto* d = waitTop<TutoStartConfLayer>();
    ASSERT_NE(nullptr, d);
    EXPECT_EQ(TutoStartConfLayer::kNodeTag, d->getTag());
    // The battle team (the initial units 201, 202) with its first unit moved last.
    const char* const order[] = {"unit_thumb_0202_01.png", "unit_thumb_0201_01.png"};
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(order[i], testsupport::shownPict(d->unitItem(i))) << i;
        EXPECT_TRUE(d->unitItem(i)->isVisible()) << i;
    }
    EXPECT_FALSE(d->unitItem(2)->isVisible()) << "no third unit";
    // The costs must move along with the pictures: 12 belongs to unit 202, now in front, and 11 to
    // unit 201 behind it.
    EXPECT_EQ("12", text(d->member("enagy0")));
    EXPECT_EQ("11", text(d->member("enagy1")));
    EXPECT_EQ("", text(d->member("enagy2")));
    EXPECT_EQ("試練3", text(d->member("name")));
    EXPECT_EQ("剛力", text(d->member("leaderSkill")));
    EXPECT_NE(1, host->getLayerArea()->getZOrder()) << "the bars' order restored";
    EXPECT_TRUE(requestsTo("tutorial/save").empty());

    // Entering the battle replaces the running scene, which may drop the last other reference to
    // this layer. The extra one keeps it valid for lastBattleCode() and is given back by release()
    // below.
    d->retain();
    engine::ControlButton* start = testsupport::NodeSearch::buttonTitled(d, "出発");
    ASSERT_NE(nullptr, start);
    tap(start);
    EXPECT_EQ(0, d->lastBattleCode());
    EXPECT_TRUE(voskbattle::BattleEnter::isLoaded());
    EXPECT_EQ(3, voskbattle::BattleDataManager::getInstance()->getTutorialId());
    engine::Scene* running = director()->getRunningScene();
    // The host scene sits as the first child of its engine scene, so a first child of another
    // type, or none, shows that the host has gone.
    EXPECT_EQ(nullptr, dynamic_cast<N_UI::BaseScene*>(
                           running && running->getChildrenCount() ? running->getChildren()->objectAtIndex(0) : nullptr));
    d->release();
    EXPECT_TRUE(requestsTo("tutorial/save").empty()) << "nothing goes to the server before the battle";
}

TEST_F(TutoQuestTest, ADepartureForAnotherStageLeavesTheHelperAsTheLayoutHasIt) {
    // Only the host scene and the stored progress are needed here, so the returned area is
    // ignored; the departure is loaded directly and never pushed.
    openArea();
    auto* d = dynamic_cast<TutoStartConfLayer*>(N_UI::loadCCB2(TutoStartConfLayer::kLoaderInfo));
    ASSERT_NE(nullptr, d);
    // Any stage but 3 would lie off the tutorial's road; 2 must make load() pass over the helper
    // it is given.
    d->initialize(2);
    engine::Dictionary* unit = engine::Dictionary::create();
    // A cost of 99 appears nowhere else in these tests, so it would show at once in "enagy5" if
    // the unit were used.
    unit->setObject(engine::String::create("99"), "cost");
    d->load(unit, nullptr);
    EXPECT_EQ("", text(d->member("enagy5")));
    EXPECT_FALSE(d->member("friendSkillNode")->isVisible());
    EXPECT_EQ("助っ人スキル", text(d->member("friendSkill")));
}

}  // namespace
}  // namespace tutotest
