// The reinforcement screen: the display from base and preview, the gold text and its red, the
// rare warning, the result sequence (gauge run level by level, skill-up, the maximum-level stop,
// skip, the sub-quest notices in turn) and the fixed faults (next level missing, unknown grade).
#include "Classes/UI/Unit/StrengthFixture.h"
#include "UI/ControlButton.h"
#include "UI/GaugeSprite.h"
#include "UI/ItemTableView.h"
#include "UI/ItemView.h"
#include "UI/Unit/UnitItem.h"
#include "UI/ModalDlg.h"
#include "UI/Quest/SubQuestDlg.h"
#include "UI/Unit/Reinforce/MaterialSelect.h"
#include "UI/Unit/Reinforce/ReinforceScene.h"
#include "UI/Unit/UnitWarnDlg.h"
#include "controller/ReinforcementController.h"
#include "engine/base/Array.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/layout/LayoutAnimationManager.h"
#include "engine/scene/RGBAProtocol.h"
#include "engine/text/LabelTTF.h"
#include "model/UnitBox.h"
#include "support/NodeSearch.h"

using N_UI::ReinforceScene;

namespace unittest {
namespace {

// Most of these tests script a reply to "enhance" and follow what the reinforcement screen does
// with it. open() puts the materials into the controller, taps the base and returns the screen;
// answer() has to come before the tap on OK that sends the request. From there the tests wait on
// the screen's own state: isGaugeRunning() for the run, the slots' touches for the end of the
// whole result. The tests that loop over replies share one database, so they reset the base and
// put the used material back between rounds.
std::string text(engine::Dictionary* d, const char* key) {
    return d && d->valueForKey(key) ? d->valueForKey(key)->str() : "";
}
engine::Node* findMember(engine::Node* node, const std::string& name) {
    return testsupport::NodeSearch::member(node, name);
}
// True for exactly 255, 0, 0. A null node or one without a colour interface counts as not red.
bool red(engine::Node* n) {
    auto* c = dynamic_cast<engine::RGBAProtocol*>(n);
    return c && c->getColor() == engine::Color3B(255, 0, 0);
}

class ReinforceSceneTest : public StrengthFixture {
protected:
    void SetUp() override {
        StrengthFixture::SetUp();
        kind(10, "Ten", 3, 1, 1, 5);
        // Kind 20 shares the 1 after its rarity with kind 10, the base, and so gets the same-race
        // mark. Kind 30 has a 2 there, and its rarity of 3 is what brings up the rare warning.
        kind(20, "Twenty", 2, 1, 1, 5);
        kind(30, "Thirty", 3, 2, 1, 5);
        unit(1, 10, 1, 0);
        unit(2, 20);
        unit(3, 30);
        unit(4, 20);
        // The one deck is empty, so no unit is held back as a deck member.
        decks(1, {{}});
        sql("INSERT INTO m_unit_mix_material_base (rarity, exp) VALUES (2, 100), (3, 120);");
        money(100000);
    }
    // The picker, the materials chosen, the base tapped: the screen with its preview.
    ReinforceScene* open(const std::vector<int>& materials, int baseUid = 1) {
        picker = openPicker(2);
        if (!picker) return nullptr;
        ::UnitBox* box = ::UnitBox::getInstance();
        // The materials go straight into the controller instead of being picked on the material
        // screen. This happens before the base is tapped, so the reinforcement screen finds them
        // when it opens.
        engine::Array* chosen = engine::Array::create();
        for (int uid : materials) chosen->addObject(box->getUnitItem(std::to_string(uid), true));
        picker->reinforcementController()->setSelectedMaterialItem(chosen);
        ::UnitBox::destroyInstance();
        tapCell(picker->grid(), baseUid);
        return waitTop<ReinforceScene>();
    }
    void answer(const std::string& data) { m_server->script("enhance", standin::ScriptedAnswer::ok(data)); }
    // The host scene's newest dialog once it is a plain dialog, waited for.
    N_UI::ModalDlg* waitDialog() {
        // The outcome of the wait is not looked at: after a timeout the cast below gives null, and
        // the callers assert on that.
        waitFor([this] { return dynamic_cast<N_UI::ModalDlg*>(host->getTopModalDlg()) != nullptr; });
        return dynamic_cast<N_UI::ModalDlg*>(host->getTopModalDlg());
    }
    N_UI::BaseSelect* picker = nullptr;
};

TEST_F(ReinforceSceneTest, DisplayFromBaseAndPreview) {
    ReinforceScene* s = open({2});
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(labelText(s->member("lv")), "1");
    EXPECT_EQ(labelText(s->member("hp")), "201");
    EXPECT_EQ(labelText(s->member("attack")), "101");
    // The label is held against the preview the screen itself keeps, so this checks the display
    // and not the amount.
    EXPECT_EQ(s->preview().at("getExp"), labelText(s->member("getExp")));
    EXPECT_EQ(labelText(s->member("afterLv")), s->preview().at("afterLevel"));
    EXPECT_TRUE(s->member("arrow0")->isVisible());
    EXPECT_TRUE(s->okButton()->isEnabled());
    // The base has 0 exp and level 2 begins at 100, so 100 are missing and the gauge spans 100.
    EXPECT_EQ(labelText(s->member("expMore")), "100");
    EXPECT_FLOAT_EQ(s->expGauge()->getMaxValue(), 100);
    EXPECT_TRUE(s->member("bonusPict0")->isVisible());  // same race as the base

    // Gold texts and when they turn red (red means short).
    struct Case {
        const char* need;
        const char* shown;
        // Set when the price is above the 100000 gold from SetUp. Exactly 100000 is still enough,
        // 100001 is not.
        bool short_;
    } cases[] = {{"0", "0", false},          {"999", "999", false},     {"1000", "1,000", false},
                 {"100000", "100,000", false}, {"100001", "100,001", true}, {"1234567", "1,234,567", true}};
    engine::Dictionary* base = picker->reinforcementController()->getSelectedBaseItem();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.need);
        // The price is put into the screen's data by hand, so a case can set it without other
        // materials or another base level.
        s->setData({{"needMoney", c.need}, {"afterLevel", "2"}, {"getExp", "10"}});
        // 1234567 follows 100001, which has already turned the label red. Without this reset its
        // colour check could pass on what the case before left.
        static_cast<engine::LabelTTF*>(s->member("needMoney"))->setColor(engine::Color3B::WHITE);
        s->setDispParam(base, nullptr);
        EXPECT_EQ(labelText(s->member("needMoney")), c.shown);
        EXPECT_EQ(red(s->member("needMoney")), c.short_);
        EXPECT_EQ(s->isMoneyEnough(), c.short_);  // true when gold is short
    }
}

TEST_F(ReinforceSceneTest, NoMaterials) {
    ReinforceScene* s = open({});
    ASSERT_NE(s, nullptr);
    EXPECT_FALSE(s->okButton()->isEnabled());
    EXPECT_FALSE(s->member("arrow0")->isVisible());
    EXPECT_EQ(labelText(s->member("getExp")), "0");
    // The disabled button is tapped all the same, and a few frames go by so that a request would
    // have had time to leave.
    tap(s->okButton());
    frames(3);
    EXPECT_TRUE(requestsTo("enhance").empty());
}

TEST_F(ReinforceSceneTest, GoldShortRefuses) {
    ReinforceScene* s = open({2});
    ASSERT_NE(s, nullptr);
    // One gold more than SetUp gives. setDispParam() follows, as in the gold cases above, so that
    // the screen takes in the new price.
    s->setData({{"needMoney", "100001"}});
    s->setDispParam(picker->reinforcementController()->getSelectedBaseItem(), nullptr);
    tap(s->okButton());
    auto* dlg = dynamic_cast<N_UI::ModalDlg*>(host->getTopModalDlg());
    ASSERT_NE(dlg, nullptr);
    EXPECT_STREQ(dlg->getComment()->getString(), "強化に必要なゴールドが足りません");
    // OK is off while the dialog is open and comes back when it closes, so the player can change
    // the materials and try again.
    EXPECT_FALSE(s->okButton()->isEnabled());
    tapInDialog(dlg->getBtnOK());
    EXPECT_TRUE(s->okButton()->isEnabled());
    frames(3);
    EXPECT_TRUE(requestsTo("enhance").empty());
}

TEST_F(ReinforceSceneTest, RareMaterialsWarn) {
    ReinforceScene* s = open({2, 3});
    ASSERT_NE(s, nullptr);
    tap(s->okButton());
    auto* warn = dynamic_cast<N_UI::UnitWarnDlg*>(host->getTopModalDlg());
    ASSERT_NE(warn, nullptr);
    ASSERT_EQ(warn->cellCount(), 1);  // only the rarity-3 material
    EXPECT_STREQ(warn->cell(0)->getUnitUID()->getCString(), "3");
    warn->keyBackClickedDlg();  // the back key refuses
    frames(3);
    EXPECT_TRUE(s->okButton()->isEnabled());
    // Refusing the warning must leave the screen as it was, ready for the second attempt below
    // with the same two materials.
    EXPECT_TRUE(requestsTo("enhance").empty());

    answer(R"({"success_status":"1","unit_id":"10","unit_uid":"1","before_level":"1","after_level":"1",
        "before_exp":"0","after_exp":"50","exp":"50","after_atk":"100","after_hp":"200","before_unit_skill_level":"1",
        "after_unit_skill_level":"1","after_money":"90000"})");
    tap(s->okButton());
    // The warning comes again on the second attempt: the refusal is not remembered as an answer.
    // The old pointer belongs to the closed dialog, so it is fetched anew.
    warn = dynamic_cast<N_UI::UnitWarnDlg*>(host->getTopModalDlg());
    ASSERT_NE(warn, nullptr);
    tapInDialog(warn->getBtnOK());
    ASSERT_TRUE(waitFor([this] { return !requestsTo("enhance").empty(); }));
    // Both uids go out in one parameter, joined by a comma in the order chosen, including unit 2,
    // which needed no warning.
    EXPECT_EQ(text(paramsOf(requestsTo("enhance")[0]), "materials"), "2,3");
}

// A reply crossing two level boundaries (0 -> 220 over 100 and 200), for every grade, with and
// without the gained amount in the reply.
TEST_F(ReinforceSceneTest, GaugeRunsLevelByLevel) {
    struct Case {
        const char* status;
        // When this is false the reply has no "exp" field, but before_exp 0 and after_exp 220
        // still describe the same gain of 220.
        bool withExp;
    } cases[] = {{"1", true}, {"2", true}, {"3", false}, {"7", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.status) + (c.withExp ? " with exp" : " without exp"));
        // Puts the base back to where the reply starts, level 1 with 0 exp, whatever the round
        // before left in the table. It has to come before open(), as the screen is filled from
        // this row.
        sql("UPDATE u_unitbox SET level = '1', exp = '0' WHERE unit_uid = '1';");
        ReinforceScene* s = open({2});
        ASSERT_NE(s, nullptr);
        m_server->clearRequests();
        answer(std::string(R"({"success_status":")") + c.status +
               R"(","unit_id":"10","unit_uid":"1","before_level":"1","after_level":"3","before_exp":"0",)" +
               (c.withExp ? R"("exp":"220",)" : "") +
               R"("after_exp":"220","after_atk":"130","after_hp":"230","before_unit_skill_level":"1",
               "after_unit_skill_level":"1","after_money":"90000","unlock_stage_ids":[]})");
        tap(s->okButton());
        // The run begins some time after the tap, once the reply is in. Waiting for its end alone
        // would succeed at once, before it had started.
        ASSERT_TRUE(waitFor([s] { return s->isGaugeRunning(); }));
        EXPECT_FALSE(s->slots()->isTouchEnabled());
        ASSERT_TRUE(waitFor([s] { return !s->isGaugeRunning(); }));
        // The counter covers this reply alone: level 1 plus two level-ups gives the 3 checked
        // next.
        EXPECT_EQ(s->levelUpCount(), 2);
        EXPECT_EQ(s->shownLevel(), 3);
        // The slots take touches again a little after the gauge has stopped, so the end of the run
        // is not yet the end of the result.
        seconds(0.6f);
        EXPECT_TRUE(s->slots()->isTouchEnabled());
        EXPECT_EQ(labelText(s->member("lv")), "3");
        EXPECT_FALSE(s->okButton()->isEnabled());  // the materials are gone
        EXPECT_EQ(s->materialCount(), 0);
        tapBack(s);
        ASSERT_NE(waitTop<N_UI::BaseSelect>(), nullptr);
        // Unit 2 was used up as material, so its row is put back for the next round's open() to
        // choose.
        sql("INSERT OR REPLACE INTO u_unitbox (unit_uid, unit_id, level, exp, unit_skill_level, atk, hp, buffed_atk, "
            "buffed_atk_spd, buffed_hp, favorite_flg, is_new, is_using, unit_nickname, friendship, accessory_uid) "
            "VALUES ('2', '20', '1', '0', '1', '100', '200', '102', '1.5', '202', '0', '0', '0', '', '0', '');");
    }
}

// The success text is its own layout: great and super successes run its timeline, which brings
// their caption on; a normal success only shows the node; the end of the result hides it again.
TEST_F(ReinforceSceneTest, GreatAndSuperSuccessesPlayTheirText) {
    struct Case {
        const char* status;
        // Empty when no timeline is to run. A null name from the manager is turned into the same
        // empty string before the comparison.
        const char* timeline;
        bool great, super;
    } cases[] = {{"1", "", false, false}, {"2", "buildup_great_text", true, false},
                 {"3", "buildup_super_text", false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.status);
        sql("UPDATE u_unitbox SET level = '1', exp = '0' WHERE unit_uid = '1';");
        ReinforceScene* s = open({2});
        ASSERT_NE(s, nullptr);
        // This local hides the text() helper for the rest of the loop body.
        engine::Node* text = s->member("buildup_text");
        ASSERT_NE(text, nullptr);
        // The layout's animation manager hangs on its root node as the user object. The cast gives
        // null if the success text was built as a plain node.
        auto* manager = dynamic_cast<engine::LayoutAnimationManager*>(text->getUserObject());
        ASSERT_NE(manager, nullptr) << "the success text is a layout of its own";
        // The captions are members of the success text's own layout, so the search starts at its
        // node and not at the screen.
        engine::Node* great = findMember(text, "greatText");
        engine::Node* super = findMember(text, "superText");
        ASSERT_NE(great, nullptr);
        ASSERT_NE(super, nullptr);
        EXPECT_FALSE(text->isVisible());
        answer(std::string(R"({"success_status":")") + c.status +
               R"(","unit_id":"10","unit_uid":"1","before_level":"1","after_level":"2","before_exp":"0","exp":"120",
               "after_exp":"120","after_atk":"130","after_hp":"230","before_unit_skill_level":"1",
               "after_unit_skill_level":"1","after_money":"90000","unlock_stage_ids":[]})");
        tap(s->okButton());
        ASSERT_TRUE(waitFor([s] { return s->isGaugeRunning(); }));
        EXPECT_TRUE(text->isVisible());
        // The name is read as soon as the gauge starts, while the timeline is still playing.
        const char* running = manager->getRunningSequenceName();
        EXPECT_EQ(std::string(running ? running : ""), c.timeline);
        // Half a second lets the timeline reach the point where its caption appears. The captions
        // have to be checked before the result ends and hides the whole text.
        seconds(0.5f);
        EXPECT_EQ(great->isVisible(), c.great);
        EXPECT_EQ(super->isVisible(), c.super);
        ASSERT_TRUE(waitFor([s] { return !s->isGaugeRunning(); }));
        seconds(0.6f);
        EXPECT_FALSE(text->isVisible());
        tapBack(s);
        ASSERT_NE(waitTop<N_UI::BaseSelect>(), nullptr);
        // The material is needed again for the next grade: open() looks unit 2 up in the box by
        // its uid.
        sql("INSERT OR REPLACE INTO u_unitbox (unit_uid, unit_id, level, exp, unit_skill_level, atk, hp, buffed_atk, "
            "buffed_atk_spd, buffed_hp, favorite_flg, is_new, is_using, unit_nickname, friendship, accessory_uid) "
            "VALUES ('2', '20', '1', '0', '1', '100', '200', '102', '1.5', '202', '0', '0', '0', '', '0', '');");
    }
}

TEST_F(ReinforceSceneTest, MaximumLevelStopsTheRunAndSkillUpShowsTheCaptions) {
    ReinforceScene* s = open({2});
    ASSERT_NE(s, nullptr);
    // Far beyond the maximum level 5 (totals 100..300): the run stops at 5.
    answer(R"({"success_status":"1","unit_id":"10","unit_uid":"1","before_level":"1","after_level":"5",
        "before_exp":"0","after_exp":"300","exp":"5000","after_atk":"150","after_hp":"250",
        "before_unit_skill_level":"1","after_unit_skill_level":"2","after_money":"90000"})");
    tap(s->okButton());
    // The level is part of the condition because the gauge is not running before the reply arrives
    // either.
    ASSERT_TRUE(waitFor([s] { return s->shownLevel() == 5 && !s->isGaugeRunning(); }));
    // From level 1 to 5 there are four steps, and the 5000 exp in the reply must not add a fifth.
    EXPECT_EQ(s->levelUpCount(), 4);
    EXPECT_TRUE(s->member("maxWord0")->isVisible());
    EXPECT_FALSE(s->member("untilLevelUp")->isVisible());
    // The skill label takes after_unit_skill_level from the reply, which is one above the level
    // before.
    EXPECT_EQ(labelText(s->member("skillLv")), "2");
    ASSERT_TRUE(waitFor([s] { return s->slots()->isTouchEnabled(); }));
    // Read again once the result has ended, so a later redraw that put back the old level would be
    // noticed.
    EXPECT_EQ(labelText(s->member("lv")), "5");
}

TEST_F(ReinforceSceneTest, MissingNextLevelEndsTheRun) {
    // The row goes before the screen opens, so the run towards level 3 meets a gap in the level
    // table.
    sql("DELETE FROM m_unit_growth_level_pattern WHERE level = 3;");
    ReinforceScene* s = open({2});
    ASSERT_NE(s, nullptr);
    answer(R"({"success_status":"1","unit_id":"10","unit_uid":"1","before_level":"1","after_level":"3",
        "before_exp":"0","after_exp":"220","exp":"220","after_atk":"130","after_hp":"230",
        "before_unit_skill_level":"1","after_unit_skill_level":"1","after_money":"90000"})");
    tap(s->okButton());
    // The label is what tells the end from the beginning here: before the reply the slots also
    // take touches, the count is 0 and the gauge is still, but lv shows 1.
    ASSERT_TRUE(waitFor([s] { return s->slots()->isTouchEnabled() && s->levelUpCount() == 0 && !s->isGaugeRunning() &&
                                     labelText(s->member("lv")) == "3"; }));
    // The run gave up before its first level-up, so its own level stays at 1 while the label has
    // already taken 3 from the reply.
    EXPECT_EQ(s->shownLevel(), 1);
}

TEST_F(ReinforceSceneTest, SkipEndsAtOnceAndTheNoticesComeInTurn) {
    // 301 and 302 are the ids in the reply's unlock_stage_ids, and the two notices are told apart
    // by these stage names.
    sql("INSERT INTO m_quest_area (area_id, world_id, area_name) VALUES (30, 1, '森');"
        "INSERT INTO m_quest_stage (stage_id, area_id, stage_name) VALUES (301, 30, '奥地'), (302, 30, '滝');");
    ReinforceScene* s = open({2});
    ASSERT_NE(s, nullptr);
    answer(R"({"success_status":"1","unit_id":"10","unit_uid":"1","before_level":"1","after_level":"3",
        "before_exp":"0","after_exp":"220","exp":"220","after_atk":"130","after_hp":"230",
        "before_unit_skill_level":"1","after_unit_skill_level":"1","after_money":"90000",
        "unlock_stage_ids":["301","302"]})");
    tap(s->okButton());
    // The request has gone out, but the result has not yet come to the part that can be skipped.
    ASSERT_TRUE(waitFor([this] { return !requestsTo("enhance").empty(); }));
    tap(s->skipButton());  // not yet skippable (hidden): a tap there does nothing
    EXPECT_FALSE(s->isGaugeRunning());
    ASSERT_TRUE(waitFor([s] { return s->isSkippable(); }));
    EXPECT_TRUE(s->skipButton()->isVisible());
    tap(s->skipButton());
    EXPECT_FALSE(s->isGaugeRunning());
    EXPECT_FALSE(s->isSkippable());
    // The skip goes straight to the final figures, so the label shows the reply's level 3 with no
    // further wait.
    EXPECT_EQ(labelText(s->member("lv")), "3");
    // The notices do not open with the skip itself but after a short delay. The slots stay without
    // touches until the last notice is closed.
    EXPECT_FALSE(host->isShowDialog());
    EXPECT_FALSE(s->slots()->isTouchEnabled());
    seconds(0.6f);
    auto* notice = dynamic_cast<N_UI::SubQuestDlg*>(host->getTopModalDlg());
    ASSERT_NE(notice, nullptr);
    // The label may hold more than the stage's name, so the name is searched for within it.
    EXPECT_NE(std::string(notice->questName()->getString()).find("奥地"), std::string::npos);
    tapInDialog(notice->getBtnOK());
    frames(2);
    // Closing the first notice brings up the second. The pointer is fetched again because the old
    // one belongs to the closed dialog.
    notice = dynamic_cast<N_UI::SubQuestDlg*>(host->getTopModalDlg());
    ASSERT_NE(notice, nullptr);
    EXPECT_NE(std::string(notice->questName()->getString()).find("滝"), std::string::npos);
    EXPECT_FALSE(s->slots()->isTouchEnabled());
    tapInDialog(notice->getBtnOK());
    frames(2);
    EXPECT_FALSE(host->isShowDialog());
    EXPECT_TRUE(s->slots()->isTouchEnabled());
}

TEST_F(ReinforceSceneTest, BackEmptiesTheSelectionBaseKeepsIt) {
    ReinforceScene* s = open({2});
    ASSERT_NE(s, nullptr);
    ReinforcementController* rc = picker->reinforcementController();
    tapNode(findNamed(s, "baseBtn"), "baseBtn");
    // The base button uncovers the picker that was there before, so the same object must be on
    // top, with its controller and selection.
    ASSERT_EQ(waitTop<N_UI::BaseSelect>(), picker);
    EXPECT_EQ(rc->getSelectedMaterialItem()->count(), 1u);
    tapCell(picker->grid(), 1);
    // The earlier screen was left through the base button, so s is replaced before it is used
    // again.
    s = waitTop<ReinforceScene>();
    ASSERT_NE(s, nullptr);
    tapBack(s);
    ASSERT_EQ(waitTop<N_UI::BaseSelect>(), picker);
    // The pool may still hold the screen just left. Draining it lets that screen go before the
    // selection is counted.
    engine::AutoreleasePool::current()->drain();
    EXPECT_EQ(rc->getSelectedMaterialItem()->count(), 0u);
}

}  // namespace
}  // namespace unittest

namespace unittest {
namespace {

TEST_F(ReinforceSceneTest, TheFirstRunningCampaignPicksTheIcon) {
    struct Case {
        const char* campaigns;  // rows of m_campaign, the first one counts
        // node stands for the whole campaign group and the other two for the icons inside it. The
        // icons are checked when the group is visible, since a hidden group hides them as well.
        bool node, great, skill;
    };
    // In these rows type 1 goes with the great-success icon and type 2 with the skill icon, while
    // device values 0 and 2 count and 1 does not. Where two campaigns run at once, the row with id
    // 1 decides, so the type 1 row with id 2 brings no icon.
    const Case cases[] = {
        {"", false, false, false},
        {"(1, 1, 0, '2000-01-01 00:00:00', '2099-01-01 00:00:00')", true, true, false},
        {"(1, 2, 2, '2000-01-01 00:00:00', '2099-01-01 00:00:00'), "
         "(2, 1, 0, '2000-01-01 00:00:00', '2099-01-01 00:00:00')",
         true, false, true},
        {"(1, 2, 1, '2000-01-01 00:00:00', '2099-01-01 00:00:00')", false, false, false},  // another device
        {"(1, 1, 0, '2000-01-01 00:00:00', '2001-01-01 00:00:00')", false, false, false},  // over
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.campaigns);
        // A row left from the case before could otherwise be the first one and decide the icon.
        sql("DELETE FROM m_campaign;");
        // With no rows to add the statement is left out, because VALUES with nothing after it is
        // not valid SQL.
        if (*c.campaigns)
            sql(std::string("INSERT INTO m_campaign (campaign_id, campaign_type_id, device, start_datetime, "
                            "end_datetime) VALUES ") + c.campaigns + ";");
        ReinforceScene* s = open({2});
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->member("campaignNode")->isVisible(), c.node);
        if (c.node) {
            EXPECT_EQ(s->member("iconCpGreatSuccess")->isVisible(), c.great);
            EXPECT_EQ(s->member("iconCpSBLvUp")->isVisible(), c.skill);
        }
        tapBack(s);
        ASSERT_NE(waitTop<N_UI::BaseSelect>(), nullptr);
    }
}

TEST_F(ReinforceSceneTest, BothMaximaSayNoMoreAndCloseBackToThePicker) {
    // Level 5 and skill level 10 are both maxima for this unit. They are written before the picker
    // opens, so the row handed to the controller already has them.
    sql("UPDATE u_unitbox SET level = '5', unit_skill_level = '10' WHERE unit_uid = '1';");
    picker = openPicker(2);
    ASSERT_NE(picker, nullptr);
    // The picker greys such a base; the screen is reached with it chosen all the same.
    ::UnitBox* box = ::UnitBox::getInstance();
    picker->reinforcementController()->setSelectedBaseItem(box->getUnitItem("1", true));
    ::UnitBox::destroyInstance();
    // The screen is loaded by hand instead of through a tap on the picker, so the base has to be
    // in the controller before this point.
    auto* s = dynamic_cast<ReinforceScene*>(N_UI::loadCCB2(ReinforceScene::kLoaderInfo));
    ASSERT_NE(s, nullptr);
    host->pushLayer(s, true, true);
    // This dialog comes without a tap once the screen is shown, so the test waits for it.
    auto* dlg = waitDialog();
    ASSERT_NE(dlg, nullptr);
    EXPECT_STREQ(dlg->getComment()->getString(), "モンスターLv、SBLvが\n最大になりました。\nこれ以上強化できません。");
    EXPECT_TRUE(s->member("maxWord0")->isVisible());
    EXPECT_FALSE(s->member("getExp")->isVisible());
    tapInDialog(dlg->getBtnOK());
    // Closing the dialog also leaves the screen, which brings the picker below back to the top.
    EXPECT_EQ(waitTop<N_UI::BaseSelect>(), picker);
    EXPECT_TRUE(requestsTo("enhance").empty());
}

TEST_F(ReinforceSceneTest, WithoutABaseASlotAsksForOneAndChangesNothing) {
    picker = openPicker(2);
    ASSERT_NE(picker, nullptr);
    // The usual way here is a tap on a base, so the screen is pushed directly to have it open with
    // none chosen.
    auto* s = dynamic_cast<ReinforceScene*>(N_UI::loadCCB2(ReinforceScene::kLoaderInfo));
    ASSERT_NE(s, nullptr);
    host->pushLayer(s, true, true);
    ASSERT_EQ(waitTop<ReinforceScene>(), s);
    EXPECT_FALSE(s->okButton()->isEnabled());
    tapNode(s->slots()->getItem(0), "material slot");
    auto* dlg = waitDialog();
    ASSERT_NE(dlg, nullptr);
    EXPECT_STREQ(dlg->getComment()->getString(), "ベースモンスターを選択してください。");
    tapInDialog(dlg->getBtnOK());
    // A material picker opened by mistake would need time to reach the top, so transitions are
    // left to finish before the top layer is checked.
    settleHost();
    EXPECT_EQ(top(), s) << "no material picker without a base";
    EXPECT_EQ(host->modalDlgCount(), 0u);
    tap(s->okButton());
    frames(3);
    EXPECT_TRUE(requestsTo("enhance").empty());
}

// While the request and its result run, the back, base and OK buttons take no touches; back
// and base keep their normal look (only OK is disabled, by its own press), and all three take
// touches again at the end.
TEST_F(ReinforceSceneTest, TheRequestStopsTheButtonsTouchesWithoutGreyingThem) {
    ReinforceScene* s = open({2});
    ASSERT_NE(s, nullptr);
    auto* back = dynamic_cast<N_UI::ControlButton*>(findNamed(s, "prevBtn"));
    auto* base = dynamic_cast<N_UI::ControlButton*>(findNamed(s, "baseBtn"));
    ASSERT_TRUE(back && base);
    answer(R"({"success_status":"1","unit_id":"10","unit_uid":"1","before_level":"1","after_level":"2",
               "before_exp":"0","exp":"100","after_exp":"100","after_atk":"120","after_hp":"220",
               "before_unit_skill_level":"1","after_unit_skill_level":"1","after_money":"90000"})");
    // Holding the reply keeps the screen in the middle of its request. Without this the result
    // could begin before the checks below have run.
    m_server->holdNextAnswer("enhance");
    tap(centre(s->okButton()));
    // A held answer shows that the request has reached the server, so the buttons are checked
    // while it is truly under way.
    ASSERT_TRUE(waitFor([this] { return m_server->holdsAnswer(); }));
    for (N_UI::ControlButton* b : {back, base, s->okButton()}) {
        SCOPED_TRACE(b->getLayoutMemberName());
        EXPECT_FALSE(b->isTouchEnabled());
    }
    EXPECT_TRUE(back->isEnabled()) << "touches off, not the disabled look";
    EXPECT_TRUE(base->isEnabled()) << "touches off, not the disabled look";
    EXPECT_FALSE(s->okButton()->isEnabled());

    m_server->releaseHeldAnswer();
    ASSERT_TRUE(waitFor([s] { return s->isGaugeRunning(); }));
    // The same must hold for the second stretch, from the reply to the end of the result.
    EXPECT_FALSE(back->isTouchEnabled());
    EXPECT_TRUE(back->isEnabled());
    // The slots get their touches back when the result ends, so they mark the moment to check the
    // buttons.
    ASSERT_TRUE(waitFor([s] { return s->slots()->isTouchEnabled(); }));
    // OK belongs in this loop as well: its touches return even though it stays disabled for lack
    // of materials.
    for (N_UI::ControlButton* b : {back, base, s->okButton()}) {
        SCOPED_TRACE(b->getLayoutMemberName());
        EXPECT_TRUE(b->isTouchEnabled());
    }
    EXPECT_TRUE(back->isEnabled());
    EXPECT_TRUE(base->isEnabled());
    EXPECT_FALSE(s->okButton()->isEnabled()) << "no materials left";
    // The skip button does not get its touches back with the others, as there is no run left to
    // skip.
    EXPECT_FALSE(s->skipButton()->isTouchEnabled());
    tap(centre(base));  // touches are back: base leads to the picker
    EXPECT_EQ(waitTop<N_UI::BaseSelect>(), picker);
}

TEST_F(ReinforceSceneTest, AnErrorResultShowsItsReasonAndGivesTheButtonBack) {
    ReinforceScene* s = open({2});
    ASSERT_NE(s, nullptr);
    // No request is sent in this test, so the state one leaves behind, OK disabled and touches
    // off, is set up by hand.
    s->okButton()->setEnabled(false);
    s->setTouch(false);
    auto* result = new engine::Dictionary();  // the screen releases the delivered reference
    result->setObject(engine::String::create("ERROR"), "result");
    result->setObject(engine::String::create("強化できませんでした"), "reason");
    // Hands the result over as the controller would. The test must not use it after this call,
    // because its reference now belongs to the screen.
    s->onControllerCompleted(result);
    auto* dlg = waitDialog();
    ASSERT_NE(dlg, nullptr);
    EXPECT_STREQ(dlg->getComment()->getString(), "強化できませんでした");
    // The error does not free the button by itself: OK comes back when the dialog is closed,
    // together with the touches of the slots.
    EXPECT_FALSE(s->okButton()->isEnabled());
    tapInDialog(dlg->getBtnOK());
    settleHost();
    EXPECT_TRUE(s->okButton()->isEnabled());
    EXPECT_TRUE(s->okButton()->isTouchEnabled());
    EXPECT_TRUE(s->slots()->isTouchEnabled());
    EXPECT_EQ(s->materialCount(), 1) << "the materials stay for another try";
    EXPECT_EQ(top(), s);
}

}  // namespace
}  // namespace unittest
