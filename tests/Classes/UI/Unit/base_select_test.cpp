// The base-unit picker: what each flow greys, where each flow's tap leads, the base dropped from
// the materials, the evolution explanation once, and the sub-quest notice once after an evolution.
#include "Classes/UI/Unit/StrengthFixture.h"
#include "UI/ControlButton.h"
#include "UI/FirstDescriptionDlg.h"
#include "UI/ItemTableView.h"
#include "UI/ModalDlg.h"
#include "UI/Quest/SubQuestDlg.h"
#include "UI/Unit/Evolution/EvolutionScene.h"
#include "UI/Unit/Reinforce/ReinforceScene.h"
#include "UI/Unit/UnitDetail.h"
#include "UI/Unit/UnitItem.h"
#include "UI/Unit/UnitLayer.h"
#include "UI/OrderDlg.h"
#include "engine/text/LabelTTF.h"
#include "controller/AccessoryController.h"
#include "controller/EvolutionController.h"
#include "controller/ReinforcementController.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/device/UserDefault.h"
#include "model/UnitBox.h"
#include "engine/widgets/ControlButton.h"
#include "support/NodeSearch.h"

namespace unittest {
namespace {

// Drives the base-unit picker through its three flows, where type 1 leads to evolution, type 2 to
// reinforcement and type 3 to equipping an accessory. SetUp writes three units to the database,
// chosen so that the flows grey them differently, and the tests then open a picker, tap or hold a
// unit and look at the layer that comes up. The picker and the screen it opens share a controller,
// which carries the chosen base, the materials and the unlocked stages between them. The small
// text helper reads a dictionary value and gives an empty string when the dictionary or the key is
// missing.
std::string text(engine::Dictionary* d, const char* key) {
    return d && d->valueForKey(key) ? d->valueForKey(key)->str() : "";
}

class BaseSelectTest : public StrengthFixture {
protected:
    void SetUp() override {
        StrengthFixture::SetUp();
        // The last number of a kind is its maximum level, and the last number of a unit is its
        // level. Units 1 and 2 therefore stand at 5 of 5, and unit 3 at 2 of 5.
        kind(10, "Ten", 3, 1, 1, 5);
        kind(11, "Eleven", 4, 1, 1, 20);
        kind(20, "Twenty", 2, 2, 1, 5);
        // Only kind 10 has an evolution, into 11 with one unit of kind 20. Units 2 and 3 are of
        // kind 20, so neither can evolve.
        evolution(10, 11, {20});
        unit(1, 10, 5);   // can evolve, at max level, skill 1 of 10
        unit(2, 20, 5);   // no evolution, at max level
        unit(3, 20, 2);   // below max level
        // Skill level 10 is the maximum. With it unit 2 has nothing left to gain from
        // reinforcement, while unit 1 at the same full level still has its skill to raise.
        sql("UPDATE u_unitbox SET unit_skill_level = '10' WHERE unit_uid = '2';");
        decks(1, {{}});
        // With the flag set, the evolution explanation does not open over the picker. The test of
        // that explanation turns it off again.
        engine::UserDefault::getInstance()->setBoolForKey("fEvo", true);
    }
    // The grid's touch flag for the unit's row is returned as it is, and the tests read true as
    // greyed. The uid is turned into a row first because the grid's order depends on the sorting.
    bool greyed(N_UI::BaseSelect* picker, int uid) { return picker->grid()->isItemTouchEnabled(rowOf(uid)); }
};

TEST_F(BaseSelectTest, EachFlowGreysItsUnits) {
    N_UI::BaseSelect* evo = openPicker(1);
    ASSERT_NE(evo, nullptr);
    EXPECT_EQ(evo->getType(), 1);
    EXPECT_FALSE(greyed(evo, 1));
    EXPECT_TRUE(greyed(evo, 2));
    EXPECT_TRUE(greyed(evo, 3));
    EXPECT_EQ(labelText(evo->numUnit()), "3/100");

    N_UI::BaseSelect* reinforce = openPicker(2);
    ASSERT_NE(reinforce, nullptr);
    // Unit 1 is open in both flows but for different reasons: here its skill counts, above its
    // evolution. Unit 3 changes from greyed to open, since a missing evolution does not matter to
    // reinforcement.
    EXPECT_FALSE(greyed(reinforce, 1));  // max level, skill below its maximum
    EXPECT_TRUE(greyed(reinforce, 2));   // both maxima
    EXPECT_FALSE(greyed(reinforce, 3));
}

TEST_F(BaseSelectTest, AGreyedTapDoesNothingItsLongTapOpensTheDetail) {
    N_UI::BaseSelect* picker = openPicker(1);
    ASSERT_NE(picker, nullptr);
    // tapCell takes the unit's uid, whereas longPressRow takes a row, hence the rowOf below.
    tapCell(picker->grid(), 2);
    // The screen gets time to settle before the check, so that a layer opened by mistake would
    // have come up by then.
    settleHost();
    EXPECT_EQ(top(), picker);
    longPressRow(picker->grid(), rowOf(2));
    auto* detail = waitTop<N_UI::UnitDetail>();
    ASSERT_NE(detail, nullptr);
    EXPECT_FALSE(host->member("footer")->isVisible());
}

TEST_F(BaseSelectTest, EvolutionTapOpensTheEvolutionScreenWithTheEvolutionRow) {
    N_UI::BaseSelect* picker = openPicker(1);
    ASSERT_NE(picker, nullptr);
    tapCell(picker->grid(), 1);
    auto* screen = waitTop<N_UI::EvolutionScene>();
    ASSERT_NE(screen, nullptr);
    // Both screens must hold the very same controller object, because the chosen base reaches the
    // evolution screen through it.
    EXPECT_EQ(screen->controller(), picker->getController());
    EXPECT_TRUE(host->member("footer")->isVisible());
}

TEST_F(BaseSelectTest, ReinforcementTapDropsTheBaseFromTheMaterials) {
    N_UI::BaseSelect* picker = openPicker(2);
    ASSERT_NE(picker, nullptr);
    ReinforcementController* rc = picker->reinforcementController();
    ::UnitBox* box = ::UnitBox::getInstance();
    // Units 1 and 3 are put in as materials directly on the controller, as if they had been picked
    // on an earlier visit.
    engine::Array* chosen = engine::Array::create();
    chosen->addObject(box->getUnitItem("1", true));
    chosen->addObject(box->getUnitItem("3", true));
    rc->setSelectedMaterialItem(chosen);
    ::UnitBox::destroyInstance();

    tapCell(picker->grid(), 3);  // a material becomes the base
    auto* screen = waitTop<N_UI::ReinforceScene>();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(text(rc->getSelectedBaseItem(), "unit_uid"), "3");
    // Unit 3 was both base and material for a moment. It must leave the materials, so of 1 and 3
    // only 1 remains, which is still enough for a preview.
    ASSERT_EQ(rc->getSelectedMaterialItem()->count(), 1u);
    EXPECT_EQ(text(static_cast<engine::Dictionary*>(rc->getSelectedMaterialItem()->objectAtIndex(0)), "unit_uid"), "1");
    EXPECT_FALSE(screen->preview().empty());

    tapNode(findNamed(screen, "baseBtn"), "baseBtn");
    // Going back for another base must return to the same picker and not a new one, so the
    // controller and its materials are kept.
    ASSERT_EQ(waitTop<N_UI::BaseSelect>(), picker);
    tapCell(picker->grid(), 1);  // the only material becomes the base: no preview
    screen = waitTop<N_UI::ReinforceScene>();
    ASSERT_NE(screen, nullptr);
    // Unit 1 leaves the materials as the new base, and the former base 3 is not put back among
    // them, so the list ends empty.
    EXPECT_EQ(rc->getSelectedMaterialItem()->count(), 0u);
    EXPECT_TRUE(screen->preview().empty());
}

TEST_F(BaseSelectTest, AccessoryTapEquipsAtOnceAndOkGoesBack) {
    host = enter(2, 0);
    auto* picker = static_cast<N_UI::BaseSelect*>(N_UI::loadCCB2(N_UI::BaseSelect::kLoaderInfo));
    // The type and the accessory are set before the layer is pushed, so both are known when the
    // picker comes up.
    picker->setType(3);
    picker->setSelectedAccessory("4", "70");
    host->pushLayer(picker, true, true);
    ASSERT_EQ(waitTop<N_UI::BaseSelect>(), picker);
    EXPECT_EQ(labelText(picker->titleLabel()), "モンスター選択");
    // The answer has to be ready before the tap, since the tap itself sends the request with no
    // question in between.
    m_server->script("accessory/equip", standin::ScriptedAnswer::ok(R"({"accessory_uid":"70","unit_uid":"3"})"));
    tapCell(picker->grid(), 3);
    ASSERT_TRUE(waitFor([this] { return host->isShowDialog(); }));
    auto sent = requestsTo("accessory/equip");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(text(paramsOf(sent[0]), "unit_uid"), "3");
    EXPECT_EQ(text(paramsOf(sent[0]), "accessory_uid"), "70");
    auto* dlg = dynamic_cast<N_UI::ModalDlg*>(host->getTopModalDlg());
    ASSERT_NE(dlg, nullptr);
    EXPECT_STREQ(dlg->getTitle()->getString(), "装備しました");
    tapInDialog(dlg->getBtnOK());
    ASSERT_NE(waitTop<N_UI::UnitLayer>(), nullptr);
}

TEST_F(BaseSelectTest, TheEvolutionExplanationComesOnce) {
    engine::UserDefault::getInstance()->setBoolForKey("fEvo", false);
    N_UI::BaseSelect* picker = openPicker(1);
    ASSERT_NE(picker, nullptr);
    // The flag is already stored while the explanation is still open, not only when it is closed.
    EXPECT_TRUE(engine::UserDefault::getInstance()->getBoolForKey("fEvo", false));
    ASSERT_TRUE(host->isShowDialog());
    EXPECT_NE(dynamic_cast<N_UI::FirstDescriptionDlg*>(host->getTopModalDlg()), nullptr);
    // The picker below takes no touches until the explanation is closed.
    EXPECT_FALSE(picker->isTouchEnabled());
    tapInDialog(findNamed(host->getTopModalDlg(), "closeBtn"), "closeBtn");
    settleHost();
    EXPECT_TRUE(picker->isTouchEnabled());
    EXPECT_FALSE(host->isShowDialog());

    picker = openPicker(1);
    ASSERT_NE(picker, nullptr);
    EXPECT_FALSE(host->isShowDialog());
}

TEST_F(BaseSelectTest, TheNoticeOfAnUnlockedStageComesOnce) {
    // The notice shows the stage by name, so stage 301 needs its row in the database, here inside
    // area 30.
    sql("INSERT INTO m_quest_area (area_id, world_id, area_name) VALUES (30, 1, '森');"
        "INSERT INTO m_quest_stage (stage_id, area_id, stage_name) VALUES (301, 30, '奥地');");
    N_UI::BaseSelect* picker = openPicker(1);
    ASSERT_NE(picker, nullptr);
    tapCell(picker->grid(), 1);
    ASSERT_NE(waitTop<N_UI::EvolutionScene>(), nullptr);
    // What the evolution screen leaves on the picker's controller.
    auto* controller = static_cast<EvolutionController*>(picker->getController());
    engine::Array* ids = engine::Array::create();
    ids->addObject(engine::String::create("301"));
    // The array is read only after several frames, when the picker is on top again, so the test
    // retains it before handing it over.
    ids->retain();
    controller->setunlockStageIds(ids);
    // Leaving the evolution screen brings the picker back to the top, and that return is what
    // shows the notice.
    tapBack(top());
    ASSERT_EQ(waitTop<N_UI::BaseSelect>(), picker);
    auto* notice = dynamic_cast<N_UI::SubQuestDlg*>(host->getTopModalDlg());
    ASSERT_NE(notice, nullptr);
    EXPECT_NE(std::string(notice->questName()->getString()).find("クエスト名：奥地"), std::string::npos);
    // Clearing the ids is what keeps the notice from coming again. The trip to the detail and back
    // below returns to the picker a second time to prove it.
    EXPECT_EQ(controller->getunlockStageIds(), nullptr);
    tapInDialog(notice->getBtnOK());
    settleHost();
    EXPECT_FALSE(host->isShowDialog());

    longPressRow(picker->grid(), rowOf(1));
    ASSERT_NE(waitTop<N_UI::UnitDetail>(), nullptr);
    tapBack(top());
    ASSERT_EQ(waitTop<N_UI::BaseSelect>(), picker);
    EXPECT_FALSE(host->isShowDialog());
}

}  // namespace
}  // namespace unittest

namespace unittest {
namespace {

TEST_F(BaseSelectTest, TheOrderDialogResortsTheGridAndBackWaitsForIt) {
    // The cached reader is dropped first, so finding one after the picker has opened shows that
    // building the grid made it.
    N_UI::UnitItem::deleteReader();
    N_UI::BaseSelect* picker = openPicker(2);
    ASSERT_NE(picker, nullptr);
    EXPECT_NE(N_UI::UnitItem::sReader, nullptr) << "the grid is built by the thumbnail's cached reader";
    tap(findNamed(picker, "btnOrder"));
    N_UI::OrderDlg* dialog = picker->orderDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(host->modalDlgCount(), 1u);
    picker->orderPressed(nullptr, 0);  // a tap there would land on the dialog
    EXPECT_EQ(picker->orderDialog(), dialog) << "one order dialog at a time";
    EXPECT_EQ(host->modalDlgCount(), 1u);
    picker->prevPressed(nullptr, 0);  // a tap on back would land on the dialog
    settleHost();
    EXPECT_EQ(top(), picker) << "back waits while the order dialog is up";

    tap(dialog->getChoice(2));  // by level, highest first
    EXPECT_EQ(picker->orderDialog(), nullptr);
    EXPECT_EQ(host->modalDlgCount(), 0u);
    EXPECT_EQ(picker->sortIndex(), 2);
    EXPECT_EQ(labelText(picker->nowOrder()), "レベル");
    // The chosen order is also saved, under the key sUnitList, and must be the same 2 that the
    // picker holds.
    EXPECT_EQ(engine::UserDefault::getInstance()->getIntegerForKey("sUnitList", -1), 2);
    // The levels are 5, 5 and 2, and rows count from 0, so the lowest of three units is in row 2.
    EXPECT_EQ(rowOf(3), 2) << "the level-2 unit comes last";
    ASSERT_NE(picker->grid()->getItem(0), nullptr);
    EXPECT_NE(dynamic_cast<N_UI::UnitItem*>(picker->grid()->getItem(0)), nullptr);

    // The handler is called once more after the back button has been used, so the extra reference
    // keeps the picker alive until that call is done.
    picker->retain();  // read after it has gone
    const engine::Point backAt = centre(testsupport::NodeSearch::buttonTitled(picker, "戻る"));
    press(backAt);
    release(backAt);
    picker->prevPressed(nullptr, 0);  // once: a press on a screen already leaving
    picker->release();
    EXPECT_NE(waitTop<N_UI::UnitLayer>(), nullptr);
    // One layer is left: the second call to the back handler must not have started another move.
    EXPECT_EQ(host->layerCount(), 1);
}

}  // namespace
}  // namespace unittest
