// The stage row: cost and the stamina campaign, the "enable" rule, campaign time texts, sub and
// event stages, stars and best time, and rewards in their holders.
#include "Classes/UI/Quest/Select/QuestSelFixture.h"
#include "UI/Quest/QuestAreaItem.h"
#include "UI/Village/MaterialBox/MaterialItem.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/draw/Scale9Sprite.h"
#include "engine/draw/Sprite.h"
#include "engine/draw/SpriteFrame.h"
#include "engine/draw/SpriteFrameCache.h"
#include "engine/text/LabelBMFont.h"
#include "engine/text/LabelTTF.h"
#include "engine/scene/RGBAProtocol.h"
#include "engine/text/LabelBMFont.h"
#include "model/Player.h"
#include "model/RowValue.h"

using N_UI::QuestAreaItem;

namespace unittest {
namespace {

// Each test builds a row with rowOf(), passes it through load() and then reads the item's named
// members. Database rows, sprite frames and pictures are put in place before load(), because the
// item picks its frames, rewards and thumbnails while it loads.
class StageRowTest : public QuestSelFixture {
protected:
    // A stage row as the lists hand it over, with extra keys.
    engine::Dictionary* rowOf(int stageId, int areaId, int questType, int stamina,
                              std::vector<std::pair<std::string, std::string>> extra = {}) {
        auto* row = engine::Dictionary::create();
        // Numbers go in as strings too, the form in which RowValue::text reads a row.
        auto put = [row](const std::string& k, const std::string& v) { row->setObject(engine::String::create(v), k); };
        put("stage_id", std::to_string(stageId));
        put("area_id", std::to_string(areaId));
        put("stage_name", "Stage");
        put("difficulty", "3");
        put("quest_type", std::to_string(questType));
        put("stamina", std::to_string(stamina));
        put("stage_clear", "0");
        put("stage_no", "5");
        // The extra keys are written last, so they replace a default of the same name, as the
        // cleared sub quest below does with "stage_clear".
        for (auto& kv : extra) put(kv.first, kv.second);
        return row;
    }
    // The mode is set before the row is loaded because load() depends on it: mode 2 leaves out the
    // number and the rewards. Returns null when the layout gives no QuestAreaItem.
    QuestAreaItem* load(engine::Dictionary* row, int mode = 0) {
        auto* item = dynamic_cast<QuestAreaItem*>(N_UI::loadCCB(QuestAreaItem::kLoaderInfo));
        if (!item) return nullptr;
        item->initialize(mode);
        item->load(row, nullptr);
        return item;
    }
    static engine::Color3B colour(engine::Node* n) {
        auto* rgba = dynamic_cast<engine::RGBAProtocol*>(n);
        // A null node or one without a colour counts as black, so a comparison with red fails
        // plainly instead of crashing.
        return rgba ? rgba->getColor() : engine::Color3B(0, 0, 0);
    }
};

TEST_F(StageRowTest, CostAndTheEnableRule) {
    // The expected cost is the text on the label, with its minus sign; "enable" is "1" when the
    // cost is no more than maxStamina.
    struct Case {
        const char* name;
        int stamina, maxStamina;
        bool campaign;
        const char* cost;
        const char* enable;
    };
    // Stamina 5 at a rate of 0.5 makes 2.5, which is charged as 3: a maximum of 3 can pay it, a
    // maximum of 2 can't. Without a campaign, 8 against 8 shows that the limit itself still counts
    // as affordable.
    const std::vector<Case> cases = {
        {"too dear", 8, 7, false, "-8", "0"},
        {"just affordable", 8, 8, false, "-8", "1"},
        {"halved, rounded up in size", 5, 3, true, "-3", "1"},
        {"halved, still too dear", 5, 2, true, "-3", "0"},
        {"halved even", 8, 4, true, "-4", "1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Drops the player of the previous case, so that the new maximum takes effect.
        Player::dispose();
        player(c.maxStamina);
        std::vector<std::pair<std::string, std::string>> extra;
        if (c.campaign)
            extra = {{"campaignName", "スタミナ1/2"}, {"campaign_type_id", "6"}, {"effect_rate", "0.5"}, {"time_left", "60"}};
        engine::Dictionary* row = rowOf(10, 1, 1, c.stamina, extra);
        QuestAreaItem* item = load(row);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(labelText(item->member("needStamina")), c.cost);
        // load() writes its verdict into the row it was given. rowOf() sets no "enable" key, so
        // the value read here can only come from the item.
        EXPECT_EQ(RowValue::text(row, "enable"), c.enable);
        // One flag drives three signs: the shield, the red stamina label and the red cost must all
        // agree with "enable".
        const bool off = std::string(c.enable) == "0";
        EXPECT_EQ(item->member("shield")->isVisible(), off);
        const engine::Color3B red(255, 0, 0);
        EXPECT_EQ(colour(item->member("stamina")) == red, off);
        EXPECT_EQ(colour(item->member("needStamina")) == red, off);
        EXPECT_EQ(item->member("campaignNode")->isVisible(), c.campaign);
    }
}

TEST_F(StageRowTest, CampaignTimeLeftTexts) {
    // The cases sit on both sides of the unit changes. Parts of a unit are dropped: 3599 s is 59
    // minutes and 59 seconds and shows 59 minutes. From 3600 s on, the hours come with their
    // minutes, even when those are 0.
    const std::vector<std::pair<int, std::string>> cases = {
        {59, "あと59秒"}, {60, "あと1分"}, {3599, "あと59分"}, {3600, "あと1時間0分"}, {5400, "あと1時間30分"}};
    player(50);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.first);
        EXPECT_EQ(QuestAreaItem::timeLeftText(c.first), c.second);
        QuestAreaItem* item = load(rowOf(10, 1, 1, 5,
                                         {{"campaignName", "ゴールド2倍"}, {"campaign_type_id", "3"},
                                          {"effect_rate", "2"}, {"time_left", std::to_string(c.first)}}));
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(labelText(item->member("campaignTime")), c.second);
        EXPECT_EQ(labelText(item->member("campaignInfo")), "ゴールド2倍");
        // The cost stays at 5 although the campaign has a rate of 2: this campaign type leaves
        // stamina alone, while type 6 in the cost test halves it.
        EXPECT_EQ(labelText(item->member("needStamina")), "-5");
    }
}

TEST_F(StageRowTest, KindsOfStage) {
    player(50);
    frames({"02_frm_stage_01.png", "02_frm_stage_03.png", "02_thumb_stage_event.png", "02_icn_time_star.png"});
    kind(77, "Opener");
    // The mission row ties unit 77 to stage 30 through unlock_stage_id. That link is how the sub
    // quest row for stage 30 below finds whose picture to show.
    sql("INSERT INTO m_quest_mission (mission_type, mission_target_id, target_condition, unlock_stage_id) VALUES "
        "(1, 77, 1, 30);");
    picture("unit_thumb_0077_01.png");
    // The same campaign goes to the normal quest and to the sub quest, so the difference in what
    // they show comes from the kind of stage, not from the data.
    const std::vector<std::pair<std::string, std::string>> campaign = {
        {"campaignName", "EXP2倍"}, {"campaign_type_id", "7"}, {"effect_rate", "2"}, {"time_left", "100"}};

    // A normal quest: number "area-stage", time-attack block, campaign shown.
    QuestAreaItem* normal = load(rowOf(10, 3, 1, 5, campaign));
    ASSERT_NE(normal, nullptr);
    EXPECT_TRUE(normal->member("no")->isVisible());
    // The number is built from area_id 3 and the default stage_no 5.
    EXPECT_EQ(labelText(normal->member("no")), "3-5");
    EXPECT_TRUE(normal->member("timeAttackNode")->isVisible());
    // Without a record in the row, the label shows dashes in place of minutes and seconds.
    EXPECT_EQ(labelText(normal->member("bestTimeLabel")), "−−:−−");
    EXPECT_TRUE(normal->member("campaignNode")->isVisible());
    EXPECT_TRUE(normal->member("newIcon")->isVisible());
    EXPECT_FALSE(normal->member("crearIcon")->isVisible());

    // A unit sub quest under a campaign: no campaign, the opener's picture, the stage frame.
    QuestAreaItem* sub = load(rowOf(30, 3, 2, 5, [&] {
        // Works on a copy, so the shared campaign list stays as it was.
        auto e = campaign;
        e.push_back({"sub_quest_type", "1"});
        e.push_back({"stage_clear", "1"});
        return e;
    }()));
    ASSERT_NE(sub, nullptr);
    EXPECT_FALSE(sub->member("campaignNode")->isVisible());
    EXPECT_FALSE(sub->member("no")->isVisible());
    EXPECT_EQ(sub->member("unitNode")->getChildrenCount(), 1u);
    auto* icon = static_cast<engine::Sprite*>(sub->member("stageIcon"));
    // Frames are told apart by where they lie in their texture, so an equal x origin stands for
    // the same frame.
    EXPECT_EQ(icon->getTextureRect().origin.x,
              engine::SpriteFrameCache::getInstance()->spriteFrameByName("02_frm_stage_01.png")->getRect().origin.x);
    // Sub quest type 1 has no time-attack block; type 3 below does.
    EXPECT_FALSE(sub->member("timeAttackNode")->isVisible());
    EXPECT_TRUE(sub->member("crearIcon")->isVisible());
    EXPECT_FALSE(sub->member("newIcon")->isVisible());

    // A time-attack sub quest with two stars and a record of 83 s.
    const engine::Rect star = engine::SpriteFrameCache::getInstance()->spriteFrameByName("02_icn_time_star.png")->getRect();
    QuestAreaItem* ta = load(rowOf(31, 3, 2, 5,
                                   {{"sub_quest_type", "3"}, {"timeattack_star", "2"}, {"timeattack_record", "83"}}));
    ASSERT_NE(ta, nullptr);
    EXPECT_TRUE(ta->member("timeAttackNode")->isVisible());
    // 83 s is 1 * 60 + 23, and both parts are padded to two digits.
    EXPECT_EQ(labelText(ta->member("bestTimeLabel")), "01:23");
    for (int i = 0; i < 3; ++i) {
        auto* s = static_cast<engine::Sprite*>(ta->member("timeStar" + std::to_string(i)));
        // Origin and width must both match for a star to count as won. With two stars, indexes 0
        // and 1 match and index 2 must not.
        EXPECT_EQ(s->getTextureRect().origin.x == star.origin.x && s->getTextureRect().size.width == star.size.width,
                  i < 2)
            << i;
    }

    // An event stage: the event frame, no number, no time attack.
    QuestAreaItem* event = load(rowOf(40, 3, 5, 5));
    ASSERT_NE(event, nullptr);
    // The row still carries area_id and stage_no, so it is the quest type 5 that hides the number
    // here.
    EXPECT_FALSE(event->member("no")->isVisible());
    EXPECT_FALSE(event->member("timeAttackNode")->isVisible());
    EXPECT_EQ(static_cast<engine::Sprite*>(event->member("stageIcon"))->getTextureRect().origin.x,
              engine::SpriteFrameCache::getInstance()->spriteFrameByName("02_thumb_stage_event.png")->getRect().origin.x);
}

TEST_F(StageRowTest, RewardsKeepTheirHolders) {
    player(50);
    frames({"02_icn_money.png", "02_icn_mana.png", "02_icn_diamond.png", "00_frm_thumb_bg.png", "00_frm_thumb_01.png",
            "00_frm_thumb_type_02.png"});
    kind(55, "Prize", 3, 1, 2);
    stage(10, 1, 1);
    // Rewards take the holders in this order. One without a picture still uses up its holder, so
    // the third reward lands in itemPict2 instead of moving up to itemPict1.
    reward(10, 1, 0);
    reward(10, 6, 3);  // no picture: its holder stays empty
    reward(10, 9, 0);
    reward(10, 2, 1);  // beyond the three holders
    QuestAreaItem* item = load(rowOf(10, 1, 1, 5));
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->member("itemPict0")->getChildrenCount(), 1u);
    EXPECT_EQ(item->member("itemPict1")->getChildrenCount(), 0u);
    // Exactly one child: the fourth reward is dropped, not stacked onto the last holder.
    EXPECT_EQ(item->member("itemPict2")->getChildrenCount(), 1u);

    // A unit reward: its frame box with the race frame and the type icon.
    stage(11, 1, 1);
    reward(11, 3, 55);
    QuestAreaItem* unit = load(rowOf(11, 1, 1, 5));
    ASSERT_NE(unit, nullptr);
    ASSERT_EQ(unit->member("itemPict0")->getChildrenCount(), 1u);
    engine::Node* box = static_cast<engine::Node*>(unit->member("itemPict0")->getChildren()->objectAtIndex(0));
    EXPECT_EQ(box->getChildrenCount(), 2u);  // race frame and type icon (no thumbnail picture on disk)

    // A unit reward with its thumbnail: the thumbnail and race frame are shrunk to the frame box
    // (a larger thumbnail would cover the row's texts), the type icon with them.
    picture("unit_thumb_0056_01.png", 64, 64);
    kind(56, "Big", 3, 1, 2);
    stage(13, 1, 1);
    reward(13, 3, 56);
    QuestAreaItem* big = load(rowOf(13, 1, 1, 5));
    ASSERT_NE(big, nullptr);
    ASSERT_EQ(big->member("itemPict0")->getChildrenCount(), 1u);
    engine::Node* frameBox = static_cast<engine::Node*>(big->member("itemPict0")->getChildren()->objectAtIndex(0));
    // The order of the children matters below: index 0 is the thumbnail, 1 the race frame and 2
    // the type icon.
    ASSERT_EQ(frameBox->getChildrenCount(), 3u);
    const engine::Size boxSize = frameBox->getContentSize();
    for (int i = 0; i < 2; ++i) {  // thumbnail, race frame
        SCOPED_TRACE(i);
        const engine::Rect r = static_cast<engine::Node*>(frameBox->getChildren()->objectAtIndex(i))->getBoundingBox();
        // Both layers must share one centre and have exactly the size of the box, so that the race
        // frame fits edge to edge around the thumbnail.
        EXPECT_FLOAT_EQ(r.getMidX(), 24.5f);
        EXPECT_FLOAT_EQ(r.getMidY(), 24.5f);
        EXPECT_FLOAT_EQ(r.size.width, boxSize.width);
        EXPECT_FLOAT_EQ(r.size.height, boxSize.height);
    }
    // The type icon isn't stretched to the box. It gets the factor that brings the 64-pixel
    // thumbnail down to the box's width, and so keeps its proportion to the picture.
    EXPECT_FLOAT_EQ(static_cast<engine::Node*>(frameBox->getChildren()->objectAtIndex(2))->getScale(),
                    boxSize.width / 64.0f);

    // A recipe material: the material cell, without its name and count.
    sql("INSERT INTO m_recipe_material (recipe_material_id, name, rarity, race_id, description) "
        "VALUES (7, '銀の粉', 3, 1, '');");
    stage(12, 1, 1);
    // Reward type 5 points to the material row by its id, 7, which is why that row is inserted
    // before the load.
    reward(12, 5, 7);
    QuestAreaItem* material = load(rowOf(12, 1, 1, 5));
    ASSERT_NE(material, nullptr);
    ASSERT_EQ(material->member("itemPict0")->getChildrenCount(), 1u);
    // The cast tells a material cell from a plain picture, which would also have counted as one
    // child.
    EXPECT_NE(dynamic_cast<N_UI::MaterialItem*>(material->member("itemPict0")->getChildren()->objectAtIndex(0)), nullptr);

    // Mode 2: no number, no rewards, marks as the layout has them.
    QuestAreaItem* tutorial = load(rowOf(10, 1, 1, 5), 2);
    ASSERT_NE(tutorial, nullptr);
    EXPECT_FALSE(tutorial->member("no")->isVisible());
    // Stage 10 has had its rewards since the start of this test, so an empty holder here is the
    // work of mode 2 and not of missing data.
    EXPECT_EQ(tutorial->member("itemPict0")->getChildrenCount(), 0u);
    // With the same stage_clear of "0", mode 0 shows the new icon; in mode 2 both marks stay
    // hidden.
    EXPECT_FALSE(tutorial->member("newIcon")->isVisible());
    EXPECT_FALSE(tutorial->member("crearIcon")->isVisible());
}

}  // namespace
}  // namespace unittest
