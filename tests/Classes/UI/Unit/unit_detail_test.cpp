// The unit detail: each mode's labels, experience, attack-speed words, friendship, the page swipe,
// the book's animation, the skill and ability pages with the ability dialog.
#include <typeinfo>

#include "Classes/UI/Unit/UnitFixture.h"
#include "UI/CloseModalDlg.h"
#include "UI/QZPanGestureRecognizer.h"
#include "engine/text/LabelTTF.h"
#include "UI/ControlButton.h"
#include "UI/Quest/QuestMap.h"
#include "UI/Unit/Accessory/AccessoryItem.h"
#include "UI/Unit/Accessory/AccessoryLayer.h"
#include "UI/Unit/UnitDetail.h"
#include "UI/Unit/UnitDetailItem02.h"
#include "UI/Unit/UnitDetailItem03.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/scene/RGBAProtocol.h"
#include "lib/SSPlayer.h"
#include "model/UnitBox.h"

using N_UI::UnitDetail;

namespace unittest {
namespace {

engine::String* str(const std::string& s) { return engine::String::create(s); }

// A missing member reads the same as a hidden one, so EXPECT_FALSE(visible(...)) also passes for a
// name the layout doesn't have. Check the spelling when adding such a line.
bool visible(UnitDetail* d, const char* name) {
    engine::Node* n = d->member(name);
    return n && n->isVisible();
}

// A null node, or one without RGBAProtocol, gives a default Color3B instead of crashing, so
// compare only against a colour that differs from the default.
engine::Color3B colour(engine::Node* n) {
    auto* rgba = dynamic_cast<engine::RGBAProtocol*>(n);
    return rgba ? rgba->getColor() : engine::Color3B();
}

// Each test starts from one master unit, 12, and one owned copy of it, uid 7. Tests change those
// rows with SQL and then open a detail, so that the new screen picks the change up.
class UnitDetailTest : public UnitFixture {
protected:
    void SetUp() override {
        UnitFixture::SetUp();
        kind(12, "Twelve", 4, 2, 3);
        // The UPDATE needs the row for unit 12, so it follows kind(). ability_3 = 0 stands for an
        // empty slot, which the ability tests rely on for their third button.
        sql("UPDATE m_unit SET ability_1 = 101, ability_2 = 102, ability_3 = 0, atk_type = 1 WHERE unit_id = 12;"
            "INSERT INTO m_unit_ability (ability_id, name, description) VALUES (101, '剛力', '攻撃が上がる'), "
            "(102, '鉄壁', 'HPが上がる');");
        // Level 5 with 400 experience lies halfway between the totals 300 and 500, which gives the
        // 100 still needed and the 0.5 gauge checked below.
        unit(7, 12, 5, 400);
        host = enter(2, 0);
    }
    // Builds a detail, loads it and pushes it on the host. An empty uid or unitId is passed on as
    // null, so own units are opened by uid, and the book and other players' units by unitId.
    // Earlier details are not popped, so a test that calls this several times stacks them. The
    // failure check is an EXPECT with a return because ASSERT works only in functions returning
    // void.
    UnitDetail* open(int mode, const std::string& uid, const std::string& unitId = "", int friendship = 0,
                     engine::Array* abilities = nullptr, const std::string& accessory = "0") {
        auto* d = dynamic_cast<UnitDetail*>(N_UI::loadCCB2(UnitDetail::kLoaderInfo));
        EXPECT_NE(d, nullptr);
        if (!d) return nullptr;
        // The unit id comes before the mode and the uid after it, the reverse of this helper's own
        // order. The level "30" is always passed, but own units show the level of their row; it
        // appears for another player's unit as "Lv.30/50".
        d->load(unitId.empty() ? nullptr : str(unitId), mode, uid.empty() ? nullptr : str(uid), str("30"), abilities,
                str("ニック"), friendship, 3, accessory);
        // The data is loaded before the push, since entering the scene already works on the unit.
        // Settling afterwards lets the callers read final labels.
        host->pushLayer(d, true, false);
        settleHost();
        return d;
    }
    N_UI::BaseScene* host = nullptr;
};

// Checks the labels of an own unit, then rewrites its level and experience to reach the edges of
// the experience table and the maximum level.
TEST_F(UnitDetailTest, OwnUnitExperienceAndLevels) {
    UnitDetail* d = open(UnitDetail::kMine, "7");
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(labelText(d->member("level")), "Lv.5/50");
    // 500 - 400 = 100 still needed, and (400 - 300) / (500 - 300) = 0.5 for the gauge.
    EXPECT_EQ(labelText(d->member("expMore")), "100");
    EXPECT_FLOAT_EQ(d->expFill(), 0.5f);
    EXPECT_FALSE(visible(d, "maxLevel"));
    EXPECT_TRUE(visible(d, "editNameBtn"));
    EXPECT_FALSE(visible(d, "swichReturnPict"));
    // The row has no nickname yet, so the unit's master name stands in for it.
    EXPECT_EQ(labelText(d->member("nickName")), "Twelve");
    EXPECT_EQ(labelText(d->member("unitId")), "No.12");
    EXPECT_EQ(labelText(d->member("needSoul")), "7");
    EXPECT_EQ(labelText(d->member("atkArea")), "複数");
    // The row holds 207; entering recomputes the status of the level (no abilities: 200).
    EXPECT_EQ(labelText(d->member("hp")), "200");
    EXPECT_EQ(labelText(d->member("atkSpd")), "速い");  // 1.5 + 0.5
    EXPECT_TRUE(visible(d, "star3"));
    EXPECT_FALSE(visible(d, "star4"));
    EXPECT_TRUE(visible(d, "accessoryPos"));
    EXPECT_EQ(host->getTopModalDlg(), nullptr);

    // Level 1 with 50 of 100 needs 50 more and fills half. Level 4 with 100 needs 300 - 100 = 200
    // and its gauge is still empty. Level 6 is past the last total in the table.
    struct Case {
        int level, exp;
        std::string level_, more;
        float fill;
    };
    // Level 1 takes 0 as its base; no next total shows 0 still needed and a full gauge.
    const std::vector<Case> cases = {{1, 50, "Lv.1/50", "50", 0.5f}, {6, 600, "Lv.6/50", "0", 1.0f},
                                     {4, 100, "Lv.4/50", "200", 0.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        // The row must change before open(), because the detail made in the previous pass is left
        // as it was and only the new one is read.
        sql("UPDATE u_unitbox SET level = '" + std::to_string(c.level) + "', exp = '" + std::to_string(c.exp) +
            "' WHERE unit_uid = '7';");
        UnitDetail* e = open(UnitDetail::kMine, "7");
        EXPECT_EQ(labelText(e->member("level")), c.level_);
        EXPECT_EQ(labelText(e->member("expMore")), c.more);
        EXPECT_FLOAT_EQ(e->expFill(), c.fill);
    }
    // Only the level changes; the experience stays at the 100 left by the last case. Reaching 50
    // of 50 is therefore enough by itself to hide the experience parts.
    sql("UPDATE u_unitbox SET level = '50' WHERE unit_uid = '7';");
    UnitDetail* top = open(UnitDetail::kMine, "7");
    EXPECT_EQ(labelText(top->member("level")), "Lv. MAX");
    EXPECT_TRUE(colour(top->member("level")) == engine::Color3B(255, 255, 0));
    EXPECT_EQ(labelText(top->member("maxLevel")), "最大Lv. 50");
    EXPECT_TRUE(visible(top, "maxLevel"));
    EXPECT_FALSE(visible(top, "expMore"));
    EXPECT_FALSE(visible(top, "expMoreText"));
    EXPECT_FALSE(visible(top, "expGagePict"));
}

TEST_F(UnitDetailTest, ModesLabels) {
    // Sets three things away from their defaults at once: a nickname to replace the master name,
    // friendship at its maximum, and a new mark that opening the detail has to clear.
    sql("UPDATE u_unitbox SET unit_nickname = 'ポチ', friendship = '1000', is_new = '1' WHERE unit_uid = '7';");
    UnitDetail* view = open(UnitDetail::kMineView, "7");
    EXPECT_FALSE(visible(view, "editNameBtn"));
    EXPECT_EQ(labelText(view->member("nickName")), "ポチ");
    EXPECT_FALSE(visible(view, "friendly"));
    EXPECT_TRUE(visible(view, "friendlyMax"));
    // Called directly rather than tapped, so the check covers the handler's own refusal in this
    // mode.
    view->pressedItem(nullptr, 0);  // the empty slot opens nothing here
    settleHost();
    EXPECT_EQ(host->_topLayer(), view);
    ::UnitBox* box = ::UnitBox::getInstance();
    EXPECT_EQ(box->getUnitItem("7", false)->valueForKey("is_new")->str(), "0");  // entry type 0 clears it
    ::UnitBox::destroyInstance();

    engine::Array* flags = engine::Array::create();
    for (const char* f : {"0", "1", "0"}) flags->addObject(str(f));
    // There is no uid, so nothing comes from the box: the level is the "30" handed to load(), and
    // the name is the master's even though load() is also given a nickname.
    UnitDetail* other = open(UnitDetail::kOthers, "", "12", 999, flags, "0");
    EXPECT_EQ(labelText(other->member("nickName")), "Twelve");
    EXPECT_EQ(labelText(other->member("level")), "Lv.30/50");
    // 999 shows as 99 and is not rounded up; the maximum mark takes over at 1000.
    EXPECT_EQ(labelText(other->member("friendly")), "99");
    EXPECT_FALSE(visible(other, "editNameBtn"));
    EXPECT_FALSE(visible(other, "expMore"));
    EXPECT_TRUE(visible(other, "accessoryPos"));
    EXPECT_EQ(labelText(other->member("atkSpd")), "速い");

    // The book describes the kind and not an owned copy, so it shows the maximum level and hides
    // friendship and the accessory slot. No collection row exists here, hence no loved mark.
    UnitDetail* book = open(UnitDetail::kCollection, "", "12");
    EXPECT_EQ(labelText(book->member("level")), "最大Lv.50");
    EXPECT_TRUE(visible(book, "swichReturnPict"));
    EXPECT_FALSE(visible(book, "friendly"));
    EXPECT_FALSE(visible(book, "accessoryPos"));
    EXPECT_FALSE(visible(book, "friendlyPict"));  // never loved
    EXPECT_EQ(labelText(book->member("hp")), "200");
    EXPECT_EQ(labelText(book->member("atkPower")), "100");

    // A uid the box lacks gives an empty detail, not a crash.
    UnitDetail* missing = open(UnitDetail::kMine, "404");
    ASSERT_NE(missing, nullptr);
    EXPECT_EQ(labelText(missing->member("unitId")), "No.");
}

// Calls the setters directly, which allows values at the edges of each range without a master row
// for every one.
TEST_F(UnitDetailTest, AttackSpeedWordsAndFriendship) {
    UnitDetail* d = open(UnitDetail::kMine, "7");
    const std::vector<std::pair<float, std::string>> words = {
        {1.0f, "超早い"}, {1.05f, "速い"}, {2.0f, "速い"}, {3.8f, "普通"}, {3.81f, "遅い"},
        {5.0f, "遅い"},   {7.0f, "超遅い"}, {7.1f, "激遅い"}, {9.0f, "激遅い"}};
    // The upper bounds are inclusive: 2.0 still has the word of 1.05, and 3.8 has a different word
    // from 3.81. The list ends on 9.0, and the check after the loop depends on the word that
    // leaves behind.
    for (const auto& w : words) {
        d->setAtkSpd(w.first);
        EXPECT_EQ(labelText(d->member("atkSpd")), w.second) << w.first;
    }
    d->setAtkSpd(7.05f);  // between the bounds: the word stays
    EXPECT_EQ(labelText(d->member("atkSpd")), "激遅い");

    // A row without a friendship key counts as 0. The same dictionary is then raised to 999 and
    // 1000, the two sides of the switch from number to maximum mark.
    engine::Dictionary* row = engine::Dictionary::create();
    d->setFriendShip(row);
    EXPECT_EQ(labelText(d->member("friendly")), "0");
    row->setObject(str("999"), "friendship");
    d->setFriendShip(row);
    EXPECT_EQ(labelText(d->member("friendly")), "99");
    EXPECT_FALSE(visible(d, "friendlyMax"));
    row->setObject(str("1000"), "friendship");
    d->setFriendShip(row);
    EXPECT_FALSE(visible(d, "friendly"));
    EXPECT_TRUE(visible(d, "friendlyMax"));
}

// Drives the page change with real touches and checks both the page index and which holder each
// page sits in.
TEST_F(UnitDetailTest, PagesSwipeAtMoreThanThirtyPercent) {
    UnitDetail* d = open(UnitDetail::kMine, "7");
    // The swipe distances below depend on this width: 30 % of 320 is 96, so 96 must fall back and
    // 97 must turn the page.
    ASSERT_FLOAT_EQ(d->getContentSize().width, 320);
    // Moves in steps of at most 10, as a finger would, then waits for the pages to come to rest. A
    // left swipe starts at 300 and a right one at 20, which leaves room for the 150 used below.
    auto swipe = [this](float dx) {
        engine::Point p(dx < 0 ? 300 : 20, 100);  // the whole swipe within the window
        press(p);
        for (float done = 0; std::abs(done) < std::abs(dx);) {
            // The last step is cut to the remainder so the drag ends exactly on dx: for -97 it
            // makes nine steps of -10 and one of -7. Overshooting would blur the 96 against 97
            // comparison.
            done += dx < 0 ? std::max(-10.0f, dx - done) : std::min(10.0f, dx - done);
            move(engine::Point(p.x + done, p.y));
        }
        release(engine::Point(p.x + dx, p.y));
        seconds(0.3f);
    };
    // The current page is held by item2, the one after it by item3 and the one before it by item1.
    EXPECT_EQ(d->page(0)->getParent(), d->member("item2"));
    EXPECT_EQ(d->page(1)->getParent(), d->member("item3"));
    swipe(96);  // right on page 0
    EXPECT_EQ(d->currentPage(), 0);
    swipe(-96);  // exactly 30 %: back
    EXPECT_EQ(d->currentPage(), 0);
    EXPECT_FLOAT_EQ(d->member("items")->getPositionX(), 160);
    swipe(-97);
    EXPECT_EQ(d->currentPage(), 1);
    // Turning a page moves the pages between holders, and the strip returns to x 160 afterwards,
    // so the current page is again the one in item2.
    EXPECT_EQ(d->page(1)->getParent(), d->member("item2"));
    EXPECT_EQ(d->page(0)->getParent(), d->member("item1"));
    EXPECT_FALSE(visible(d, "mark0"));
    EXPECT_TRUE(visible(d, "mark1"));
    // 150 is well over the threshold, so what stops this swipe is that no page follows page 1.
    swipe(-150);  // left on page 1
    EXPECT_EQ(d->currentPage(), 1);
    swipe(150);
    EXPECT_EQ(d->currentPage(), 0);
    EXPECT_FLOAT_EQ(d->member("items")->getPositionX(), 160);
}

// Steps through the three animations by reporting each one as finished, so the test doesn't wait
// for any to play out.
TEST_F(UnitDetailTest, BookAnimationFollowsWalkStayAttack) {
    animations(12);
    UnitDetail* d = open(UnitDetail::kCollection, "", "12");
    // The button toggles: this first tap swaps the still picture for the animation, and the tap at
    // the end swaps it back.
    tapNode(findNamed(d, "swichReturnPict"), "swichReturnPict");
    EXPECT_FALSE(visible(d, "unitPict"));
    ASSERT_NE(d->animation(0), nullptr);
    EXPECT_EQ(d->animation(0)->getParent(), d->member("ssPlayerNode"));
    d->animFinished(d->animation(0));
    EXPECT_EQ(d->animationIndex(), 1);
    // Only the playing animation has a parent. A finished one is detached but can still be reached
    // through animation(), ready for the next round.
    EXPECT_EQ(d->animation(0)->getParent(), nullptr);
    EXPECT_EQ(d->animation(1)->getParent(), d->member("ssPlayerNode"));
    d->animFinished(d->animation(1));
    // Finishing index 2 wraps round to 0, so the cycle goes 0, 1, 2, 0.
    d->animFinished(d->animation(2));
    EXPECT_EQ(d->animationIndex(), 0);
    tapNode(findNamed(d, "swichReturnPict"), "swichReturnPict");
    EXPECT_TRUE(visible(d, "unitPict"));
    EXPECT_EQ(d->animation(0)->getParent(), nullptr);
}

// Reads the skill page, page 0, for a skill level below the maximum, at the maximum, and in the
// book, where no owned copy gives a level.
TEST_F(UnitDetailTest, SkillPage) {
    UnitDetail* mine = open(UnitDetail::kMine, "7");
    auto* skills = dynamic_cast<N_UI::UnitDetailItem02*>(mine->page(0));
    ASSERT_NE(skills, nullptr);
    EXPECT_EQ(labelText(skills->skillName()), "LS");
    EXPECT_EQ(labelText(skills->breakInfo()), "Skill effect");
    EXPECT_EQ(labelText(skills->sbLv()), "SBLv.1/10");
    sql("UPDATE u_unitbox SET unit_skill_level = '10' WHERE unit_uid = '7';");
    // The page belongs to its detail, so the changed row is read through a newly opened one and
    // the pointer is replaced.
    skills = dynamic_cast<N_UI::UnitDetailItem02*>(open(UnitDetail::kMine, "7")->page(0));
    EXPECT_EQ(labelText(skills->sbLv()), "SBLv.MAX");
    EXPECT_TRUE(colour(skills->sbLv()) == engine::Color3B(255, 255, 0));
    skills = dynamic_cast<N_UI::UnitDetailItem02*>(open(UnitDetail::kCollection, "", "12")->page(0));
    EXPECT_FALSE(skills->sbLv()->isVisible());
}

TEST_F(UnitDetailTest, AbilityDialogAndTheChallenge) {
    // Stage 501 is the one the first ability's text must name, with level 20 from its mission row.
    // Stage 502 and its level 30 are there to show up if the wrong row is picked. The collection
    // row marks only the second ability as obtained.
    sql("INSERT INTO m_quest_reward (stage_id, item_type, item_id, quantity) VALUES (501, 6, 12, 1), (502, 6, 12, 2);"
        "INSERT INTO m_quest_stage (stage_id, area_id, stage_name) VALUES (501, 21, '覚醒の塔'), (502, 21, '試練');"
        "INSERT INTO m_quest_area (area_id, world_id, area_name) VALUES (21, 2, '北の森');"
        "INSERT INTO m_quest_mission (mission_type, mission_target_id, target_condition, unlock_stage_id) VALUES "
        "(3, 12, 20, 501), (2, 12, 30, 502);"
        "INSERT INTO u_quest_stage (stage_id, area_id, stage_clear) VALUES ('501', '21', '0');"
        "INSERT INTO u_quest_area (area_id, area_clear, progress) VALUES ('21', '0', '0');"
        "INSERT INTO u_collection (unit_id, level, ability_1, ability_2, ability_3, is_new) VALUES "
        "('12', '5', '0', '1', '0', '0');");
    UnitDetail* d = open(UnitDetail::kMine, "7");
    auto* abilities = dynamic_cast<N_UI::UnitDetailItem03*>(d->page(1));
    ASSERT_NE(abilities, nullptr);
    // Gray is an ability not yet obtained, gold an obtained one, and an empty name a slot without
    // an ability.
    EXPECT_EQ(abilities->buttonFrame(0), N_UI::UnitDetailItem03::kGrayFrame);
    EXPECT_EQ(abilities->buttonFrame(1), N_UI::UnitDetailItem03::kGoldFrame);
    EXPECT_EQ(abilities->buttonFrame(2), "");

    std::string text;
    bool challenge = false;
    ASSERT_TRUE(abilities->abilityText(0, text, challenge));
    EXPECT_EQ(text,
              "【剛力】\n\n攻撃が上がる\n\n◆覚醒クエスト\n「覚醒の塔」をクリア\n◆必要モンスターLv：20\n"
              "◆出現エリア：北の森\n\nこのエリアはまだ未開放です\n");
    // The challenge is offered even though the text ends by saying the area isn't open yet.
    EXPECT_TRUE(challenge);
    // challenge is still true from the call before, so the false below shows that the function
    // sets it each time.
    ASSERT_TRUE(abilities->abilityText(1, text, challenge));  // obtained: no quest lines
    EXPECT_EQ(text, "【鉄壁】\n\nHPが上がる\n");
    EXPECT_FALSE(challenge);
    EXPECT_FALSE(abilities->abilityText(2, text, challenge));  // no ability there

    // The dialog offers the challenge; taking it leaves for the quest map on that stage.
    // The abilities page, swiped in.
    press(engine::Point(300, 100));
    // Fifteen steps of 10 make 150, past the 96 needed to turn the page. The ability buttons have
    // to be on screen before they can be tapped.
    for (int i = 1; i <= 15; ++i) move(engine::Point(300.0f - 10 * i, 100));
    release(engine::Point(150, 100));
    seconds(0.3f);
    ASSERT_EQ(d->currentPage(), 1);
    tap(abilities->button(0));
    auto* dialog = dynamic_cast<N_UI::CloseModalDlg*>(host->getTopModalDlg());
    ASSERT_NE(dialog, nullptr);
    seconds(1.0f);  // the intro reveals its buttons
    tapNode(dialog->getBtnClose(), "the dialog's close");
    settleHost();
    EXPECT_EQ(host->_topLayer(), d);
    // Opening the dialog a second time also shows that closing it left the page usable.
    tap(abilities->button(0));
    dialog = dynamic_cast<N_UI::CloseModalDlg*>(host->getTopModalDlg());
    ASSERT_NE(dialog, nullptr);
    seconds(1.0f);
    tapNode(dialog->getBtnOK(), "the challenge");
    settleHost();
    // The map goes on at once to the area screen (its opening type is then used up).
    auto* map = dynamic_cast<N_UI::QuestMap*>(host->layerAt(0));
    ASSERT_NE(map, nullptr);
    // The map and the area screen are all that remains; the detail has gone from the stack.
    EXPECT_EQ(host->layerCount(), 2);
    EXPECT_EQ(map->getKind(), 0);
    ASSERT_NE(map->getSendDictionary(), nullptr);
    EXPECT_EQ(map->getSendDictionary()->valueForKey("world_id")->str(), "0");
    // 21 is the area of stage 501, carried from the ability's quest to the map.
    EXPECT_EQ(map->getSendDictionary()->valueForKey("area_id")->str(), "21");
}

// The flags passed in are the opposite of the player's own collection row: 0, 1 against 1, 0.
// Reading the wrong source would swap the two button frames.
TEST_F(UnitDetailTest, AnotherPlayersAbilitiesFollowTheirFlags) {
    sql("INSERT INTO m_quest_reward (stage_id, item_type, item_id, quantity) VALUES (501, 6, 12, 1);"
        "INSERT INTO m_quest_stage (stage_id, area_id, stage_name) VALUES (501, 21, '覚醒の塔');"
        "INSERT INTO m_quest_area (area_id, world_id, area_name) VALUES (21, 2, '北の森');"
        "INSERT INTO u_quest_stage (stage_id, area_id, stage_clear) VALUES ('501', '21', '0');"
        "INSERT INTO u_quest_area (area_id, area_clear, progress) VALUES ('21', '0', '3');"
        "INSERT INTO u_collection (unit_id, level, ability_1, ability_2, is_new) VALUES ('12', '5', '1', '0', '0');");
    engine::Array* flags = engine::Array::create();
    for (const char* f : {"0", "1", "0"}) flags->addObject(str(f));
    UnitDetail* other = open(UnitDetail::kOthers, "", "12", 0, flags);
    auto* abilities = dynamic_cast<N_UI::UnitDetailItem03*>(other->page(1));
    EXPECT_EQ(abilities->buttonFrame(0), N_UI::UnitDetailItem03::kGrayFrame);  // their flag, not ours
    EXPECT_EQ(abilities->buttonFrame(1), N_UI::UnitDetailItem03::kGoldFrame);
    std::string text;
    // Starts as true so that the false expected below can only come from the call.
    bool challenge = true;
    ASSERT_TRUE(abilities->abilityText(0, text, challenge));
    EXPECT_FALSE(challenge);
    // No needed level in the masters: the quest lines are left out.
    EXPECT_EQ(text, "【剛力】\n\n攻撃が上がる\n");
}

}  // namespace
}  // namespace unittest

namespace unittest {
namespace {

// Follows the slot from empty to equipped while the same detail stays on the stack, then checks a
// mode in which it can't be used.
TEST_F(UnitDetailTest, AccessorySlotOpensTheListAndIsRedrawnOnReturn) {
    sheet("acc.plist", {"00_frm_accessory_thumb_00.png", "00_frm_accessory_thumb_02.png", "thumb_accessory_empty.png"});
    picture("accessory_thumb_0003.png");
    UnitDetail* d = open(UnitDetail::kMine, "7");
    auto* slot = dynamic_cast<N_UI::AccessoryItem*>(d->member("accessoryItem"));
    ASSERT_NE(slot, nullptr);
    EXPECT_EQ(slot->accessoryPict()->getChildrenCount(), 1u);  // the free slot
    EXPECT_FALSE(slot->rarityPict()->isVisible());
    d->pressedItem(nullptr, 0);
    settleHost();
    auto* list = dynamic_cast<N_UI::AccessoryLayer*>(host->_topLayer());
    ASSERT_NE(list, nullptr);
    // The list receives both the kind and the uid of the unit, so it knows which copy the
    // accessory is for.
    EXPECT_EQ(list->getSelectedUnitId(), "12");
    EXPECT_EQ(list->getSelectedUnitUid(), "7");
    EXPECT_EQ(list->getFromType(), 0);
    // Equipped meanwhile: the detail shows it when the list closes.
    sql("INSERT INTO m_accessory (accessory_id, name, description, rarity, ability_id) VALUES (3, '指輪', '', 2, '');"
        "INSERT INTO u_accessory (accessory_uid, accessory_id, unit_uid, unit_id) VALUES ('55', '3', '7', '12');"
        "UPDATE u_unitbox SET accessory_uid = '55' WHERE unit_uid = '7';");
    // Coming back is what makes the detail read the row again. The slot pointer fetched earlier
    // stays in use, because the item is redrawn and not replaced.
    host->popLayer(true, false);
    settleHost();
    ASSERT_EQ(host->_topLayer(), d);
    // A detail left busy would ignore later presses, so returning from the list has to clear the
    // state.
    EXPECT_FALSE(d->isBusy());
    EXPECT_TRUE(slot->rarityPict()->isVisible());
    EXPECT_EQ(slot->rarityPict()->getChildrenCount(), 1u);
    // The count was 1 for the free slot and is still 1, so the redraw removes the old picture
    // before adding the new one.
    EXPECT_EQ(slot->accessoryPict()->getChildrenCount(), 1u);

    // Modes 4 and 5: the empty slot is not equipable and opens nothing.
    sql("UPDATE u_unitbox SET accessory_uid = '' WHERE unit_uid = '7';");
    UnitDetail* drawn = open(UnitDetail::kGacha, "7");
    auto* empty = dynamic_cast<N_UI::AccessoryItem*>(drawn->member("accessoryItem"));
    ASSERT_NE(empty, nullptr);
    EXPECT_FALSE(empty->rarityPict()->isVisible());
    drawn->pressedItem(nullptr, 0);
    settleHost();
    EXPECT_EQ(host->_topLayer(), drawn);
}

}  // namespace
}  // namespace unittest

namespace unittest {
namespace {

// Opens the information dialog, then checks that the detail under it is held while it is up and
// released when it closes.
TEST_F(UnitDetailTest, TheInformationDialogShowsTribeAndHomeAndHoldsThePagesWhileUp) {
    sql("INSERT INTO m_unit_tribe (tribe_id, name) VALUES (3, '竜族');"
        "UPDATE m_unit SET tribe_id = 3 WHERE unit_id = 12;");
    UnitDetail* d = open(UnitDetail::kMine, "7");
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(host->modalDlgCount(), 0u);
    tapTitled(d, "情報");
    auto* dialog = dynamic_cast<N_UI::CloseModalDlg*>(host->getTopModalDlg());
    ASSERT_NE(dialog, nullptr);
    ASSERT_NE(dialog->getTitle(), nullptr);
    ASSERT_NE(dialog->getComment(), nullptr);
    EXPECT_STREQ(dialog->getTitle()->getString(), "Twelve");
    EXPECT_STREQ(dialog->getComment()->getString(), "種族:竜族/所属:-\ndesc 12") << "no home gives a dash";
    seconds(1.0f);  // the texts come with the end of the dialog's intro
    EXPECT_TRUE(dialog->getComment()->isVisible());
    EXPECT_FALSE(dialog->getBtnOK()->isVisible()) << "closed by its corner button only";
    EXPECT_TRUE(d->isBusy());
    // With the pan off, a drag can't turn the pages behind the dialog.
    EXPECT_FALSE(d->pan()->isTouchEnabled());
    d->btnPressed(nullptr, 0);  // a tap there would land on the dialog
    EXPECT_EQ(host->modalDlgCount(), 1u) << "a second press while busy opens nothing";

    dialog->keyBackClickedDlg();  // the back key
    settleHost();
    // Closing with the back key has to undo both holds, the busy state and the disabled pan, or
    // the detail would stay on screen without reacting.
    EXPECT_FALSE(d->isBusy());
    EXPECT_TRUE(d->pan()->isTouchEnabled());
    EXPECT_EQ(host->_topLayer(), d);
}

}  // namespace
}  // namespace unittest
