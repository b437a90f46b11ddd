/*
 * Fills one row of a stage list from a dictionary. The layout reader first hands over the named
 * nodes through onAssignCCBMemberVariable, then load() writes texts, marks, campaign, cost, stars
 * and reward pictures into whichever nodes were bound, so a layout may leave some out. m_mode has
 * to be set through initialize() before load(), because load() reads it to decide on the number,
 * the marks and the rewards. load() also writes the key "enable" back into the row it was given,
 * so the caller's dictionary changes.
 */
#include "UI/Quest/QuestAreaItem.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "UI/Unit/Accessory/AccessoryItem.h"
#include "UI/Village/MaterialBox/MaterialItem.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/draw/Scale9Sprite.h"
#include "engine/draw/Sprite.h"
#include "engine/draw/SpriteFrame.h"
#include "engine/draw/SpriteFrameCache.h"
#include "engine/layout/LayoutAnimationManager.h"
#include "engine/layout/LayoutMemberBinding.h"
#include "engine/text/LabelBMFont.h"
#include "engine/text/LabelTTF.h"
#include "model/Accessory.h"
#include "model/Player.h"
#include "model/MaterialMaster.h"
#include "model/QuestStage.h"
#include "model/RowValue.h"
#include "model/UnitMaster.h"
#include "services/StringUtil.h"

using namespace engine;

namespace N_UI {

namespace {
const char* const kSource = "Classes/UI/Quest/UI_QuestAreaItem";

// The pattern must take exactly one int. Text beyond 95 characters is cut off by snprintf, far
// more than the picture names built here need.
std::string fmt(const char* pattern, int a) {
    char text[96];
    std::snprintf(text, sizeof text, pattern, a);
    return text;
}

// Moves the sprite's rectangle and leaves its texture alone, so the named frame has to lie on the
// texture the sprite already shows. A null sprite or an unknown frame leaves the picture as the
// layout set it.
void takeFrameRect(Sprite* sprite, const std::string& frameName) {
    if (!sprite) return;
    if (SpriteFrame* frame = SpriteFrameCache::getInstance()->spriteFrameByName(frameName))
        sprite->setTextureRect(frame->getRect());
}

// The cache is asked first so that an unknown name gives null here instead of reaching the create
// call.
Sprite* frameSprite(const std::string& name) {
    if (!SpriteFrameCache::getInstance()->spriteFrameByName(name)) return nullptr;
    return Sprite::createWithSpriteFrameName(name);
}

void addFrame(Node* holder, const std::string& name) {
    if (Sprite* s = frameSprite(name)) holder->addChild(s);
}

// Unit id "12" becomes unit_thumb_0012_01.png, an image file of its own and not a cached frame,
// hence Sprite::create.
void addUnitThumb(Node* holder, const std::string& unitId) {
    if (unitId.empty()) return;
    if (Sprite* s = Sprite::create(fmt("unit_thumb_%04d_01.png", std::atoi(unitId.c_str())))) holder->addChild(s);
}
}  // namespace

// kClassName and kLoadFunc pair up by position, and the count in kLoaderInfo has to match their
// length.
const char* const QuestAreaItem::kClassName[] = {"QuestAreaItem"};
const LoadFunc QuestAreaItem::kLoadFunc[] = {&loaderFunc<QuestAreaItemLoader>};
const LoaderInfo2 QuestAreaItem::kLoaderInfo = {1, kClassName, kLoadFunc};

QuestAreaItem* QuestAreaItem::create() { return createNode<QuestAreaItem>(); }

// Gives back the references held by the bound members. A member added to onAssignCCBMemberVariable
// needs its release here too.
QuestAreaItem::~QuestAreaItem() {
    Object* members[] = {m_stageName, m_difficulty, m_stamina, m_needStamina, m_stageIcon, m_shield,
                         m_newIcon, m_crearIcon, m_unitNode, m_no, m_timeAttackNode, m_bestTimeLabel,
                         m_campaignNode, m_campaignInfo, m_campaignTime};
    for (Object* m : members) safeRelease(m);
    for (Node*& n : m_itemPict) safeRelease(n);
    for (Sprite*& s : m_timeStar) safeRelease(s);
}

// Names are compared exactly, so the spellings "difficultuLv" and "crearIcon" must stay as the
// layout has them. A matched name returns true whatever bind() made of the node, an unknown one
// returns false.
bool QuestAreaItem::onAssignCCBMemberVariable(Object* target, const char* name, Node* node) {
    if (target != this) return false;
#define QAI_BIND(str, member) \
    if (strcmp(name, str) == 0) return LayoutMemberBinding::bind(member, node, kSource, __FUNCTION__, __LINE__), true
    QAI_BIND("stageName", m_stageName);
    QAI_BIND("difficultuLv", m_difficulty);
    QAI_BIND("stamina", m_stamina);
    QAI_BIND("needStamina", m_needStamina);
    QAI_BIND("stageIcon", m_stageIcon);
    QAI_BIND("shield", m_shield);
    QAI_BIND("newIcon", m_newIcon);
    QAI_BIND("crearIcon", m_crearIcon);
    QAI_BIND("unitNode", m_unitNode);
    QAI_BIND("no", m_no);
    QAI_BIND("itemPict0", m_itemPict[0]);
    QAI_BIND("itemPict1", m_itemPict[1]);
    QAI_BIND("itemPict2", m_itemPict[2]);
    QAI_BIND("timeAttackNode", m_timeAttackNode);
    QAI_BIND("bestTimeLabel", m_bestTimeLabel);
    QAI_BIND("timeStar0", m_timeStar[0]);
    QAI_BIND("timeStar1", m_timeStar[1]);
    QAI_BIND("timeStar2", m_timeStar[2]);
    QAI_BIND("campaignNode", m_campaignNode);
    QAI_BIND("campaignInfo", m_campaignInfo);
    QAI_BIND("campaignTime", m_campaignTime);
#undef QAI_BIND
    return false;
}

// Looks a bound node up by its layout name. names and nodes are parallel lists, so a new entry
// must go to the same place in both. Null means an unknown name or a node that was not bound.
Node* QuestAreaItem::member(const std::string& name) const {
    static const char* const names[] = {"stageName", "difficultuLv", "stamina", "needStamina", "stageIcon",
                                        "shield", "newIcon", "crearIcon", "unitNode", "no", "timeAttackNode",
                                        "bestTimeLabel", "campaignNode", "campaignInfo", "campaignTime"};
    Node* const nodes[] = {m_stageName, m_difficulty, m_stamina, m_needStamina, m_stageIcon,
                           m_shield, m_newIcon, m_crearIcon, m_unitNode, m_no, m_timeAttackNode,
                           m_bestTimeLabel, m_campaignNode, m_campaignInfo, m_campaignTime};
    for (size_t i = 0; i < sizeof names / sizeof names[0]; ++i)
        if (name == names[i]) return nodes[i];
    for (int i = 0; i < kRewardHolders; ++i)
        if (name == fmt("itemPict%d", i)) return m_itemPict[i];
    for (int i = 0; i < kStars; ++i)
        if (name == fmt("timeStar%d", i)) return m_timeStar[i];
    return nullptr;
}

void QuestAreaItem::onEnterTransitionDidFinish() {
    Item::onEnterTransitionDidFinish();
    if (LayoutAnimationManager* m = animMgr()) m->runAnimationsForSequenceNamed("Default Timeline");
}

// Shows the largest units and drops the rest: 59 gives あと59秒, 125 gives あと2分, and 3725 gives
// あと1時間2分 (3725 / 3600 = 1, the remaining 125 / 60 = 2). A full hour keeps its zero minutes: 3600
// gives あと1時間0分.
std::string QuestAreaItem::timeLeftText(int t) {
    const int hours = t / 3600;
    const int minutes = (t - hours * 3600) / 60;
    char text[64];
    if (hours == 0 && minutes == 0) std::snprintf(text, sizeof text, "あと%d秒", t);
    else if (hours == 0) std::snprintf(text, sizeof text, "あと%d分", minutes);
    else std::snprintf(text, sizeof text, "あと%d時間%d分", hours, minutes);
    return text;
}

// The result tells whether the item type is handled, not whether a picture was found: a missing
// frame or layout still returns true. Types 5 and 7 load whole layouts and are refused with false
// when rich is off.
bool QuestAreaItem::addRewardPicture(Node* holder, int itemType, const std::string& itemId, bool rich) {
    if (!holder) return false;
    switch (itemType) {
    case 1: addFrame(holder, "02_icn_money.png"); return true;
    case 2:
        // Item type 2 is split by id: "1" and "2" have their own icons, any other id gets the
        // medal.
        addFrame(holder, itemId == "1" ? "02_icn_diamond.png" : itemId == "2" ? "02_icn_friend_point.png"
                                                                              : "00_thumb_medal.png");
        return true;
    case 3: {
        // With no background frame an empty node takes its place, so the thumbnail still has a
        // parent; boxWidth is then 0 and nothing is scaled.
        Sprite* bg = frameSprite("00_frm_thumb_bg.png");
        Node* box = bg ? static_cast<Node*>(bg) : Node::create();
        holder->addChild(box);
        UnitMaster* units = UnitMaster::getInstance();
        Dictionary* unit = units ? units->getUnitItem(itemId.c_str()) : nullptr;
        const Point centre(24.5f, 24.5f);
        // The unit's thumbnail and race frame are drawn for a larger cell: shrink them to the
        // frame box, and the type icon with them, so nothing spills over the row's texts.
        const float boxWidth = bg ? bg->getContentSize().width : 0.0f;
        // Ends up as the scale of the last sprite fitted. With a box 49 wide and a thumbnail 98
        // wide it is 0.5, and the type icon is shrunk by the same half.
        float iconScale = 1.0f;
        auto fitToBox = [&](Sprite* s) {
            const float w = s->getContentSize().width;
            if (boxWidth > 0.0f && w > 0.0f) {
                s->setScale(boxWidth / w);
                iconScale = boxWidth / w;
            }
        };
        Sprite* thumb = Sprite::create(fmt("unit_thumb_%04d_01.png", std::atoi(itemId.c_str())));
        // An unknown unit or an empty race gets the "non" frame; race "3" gives
        // 00_frm_thumb_03.png.
        const std::string race = unit ? RowValue::text(unit, "race_id") : "";
        Sprite* frame = frameSprite(race.empty() ? std::string("00_frm_thumb_non.png")
                                                 : fmt("00_frm_thumb_%02d.png", std::atoi(race.c_str())));
        // The thumbnail is fitted second so that its scale, not the frame's, is the one left in
        // iconScale when both exist.
        for (Sprite* s : {frame, thumb})
            if (s) fitToBox(s);
        // Here the order is the drawing order: the frame is added after the thumbnail and so lies
        // over it.
        for (Sprite* s : {thumb, frame})
            if (s) {
                s->setPosition(centre);
                box->addChild(s);
            }
        const std::string type = unit ? RowValue::text(unit, "unit_type") : "";
        if (!type.empty()) {
            if (Sprite* icon = frameSprite(fmt("00_frm_thumb_type_%02d.png", std::atoi(type.c_str())))) {
                icon->setScale(iconScale);
                icon->setPosition(Point(7.84f, 41.65f));
                box->addChild(icon);
            }
        }
        // Called after the last read of unit, since that row came from this master.
        UnitMaster::destroyInstance();
        return true;
    }
    case 5: {
        if (!rich) return false;
        MaterialMaster* materials = MaterialMaster::getInstance();
        Dictionary* row = materials && materials->getList()
                              ? materials->getList()->objectForKeyAndValue("m_recipe_material.recipe_material_id",
                                                                           itemId, false)
                              : nullptr;
        if (auto* cell = dynamic_cast<MaterialItem*>(loadCCB(MaterialItem::kLoaderInfo))) {
            // A material that is not in the list still gets its cell, just without load().
            if (row) cell->load(row, nullptr);
            cell->setNameClear();
            cell->setCountClear();
            cell->setPosition(Point(0.0f, 0.0f));  // centred on its holder like the other rewards
            holder->addChild(cell);
        }
        MaterialMaster::destroyInstance();
        return true;
    }
    case 7:
        if (!rich) return false;
        if (auto* item = dynamic_cast<AccessoryItem*>(loadCCB2(AccessoryItem::kLoaderInfo))) {
            item->setPict(std::atoi(itemId.c_str()));
            Accessory* accessories = Accessory::getInstance();
            Dictionary* info = accessories ? accessories->getAccessoryInfo(itemId) : nullptr;
            // The picture above needs just the id, while the rarity needs the accessory's row;
            // without a row it is left unset.
            if (info) item->setRarity(RowValue::intOf(info, "rarity"));
            Accessory::destroyInstance();
            item->setPosition(Point(0.0f, 0.0f));
            holder->addChild(item);
        }
        return true;
    case 9: addFrame(holder, "02_icn_mana.png"); return true;
    default: return false;
    }
}

// The order inside matters: the campaign discount changes cost before the stamina test reads it,
// and the stage model stays open until the rewards are done.
void QuestAreaItem::load(Dictionary* row, const LoaderInfo2*) {
    if (!row) return;
    setItemData(row);
    if (m_no) m_no->setVisible(false);
    if (m_stageName) m_stageName->setString(RowValue::text(row, "stage_name").c_str());
    if (m_difficulty) m_difficulty->setString(RowValue::text(row, "difficulty").c_str());
    // In mode 2 both marks keep the state the layout gave them.
    if (m_mode != 2) {
        if (m_newIcon) m_newIcon->setVisible(!RowValue::boolOf(row, "stage_clear"));
        if (m_crearIcon) m_crearIcon->setVisible(RowValue::intOf(row, "stage_clear") != 0);
    }
    if (m_campaignNode) m_campaignNode->setVisible(false);
    if (m_timeAttackNode) m_timeAttackNode->setVisible(false);
    bool timeAttack = false;
    // Kept as negative text for the label: stamina "15" becomes "-15".
    std::string cost = "-" + RowValue::text(row, "stamina");
    const int questType = RowValue::intOf(row, "quest_type");
    const std::string stageId = RowValue::text(row, "stage_id");

    if (RowValue::has(row, "campaignName") && questType != 2) {
        if (m_campaignInfo) m_campaignInfo->setString(RowValue::text(row, "campaignName").c_str());
        if (m_campaignNode) m_campaignNode->setVisible(true);
        if (RowValue::intOf(row, "campaign_type_id") == 6) {
            // Because the value is negative, floor rounds away from zero: "-15" at a rate of 0.5
            // is -7.5 and becomes "-8", so a half point counts as a full one.
            const double reduced = std::floor(std::atof(cost.c_str()) * RowValue::doubleOf(row, "effect_rate"));
            cost = fmt("%d", static_cast<int>(reduced));
        }
        // An all-day campaign has no time left to count down.
        const bool countdown = !RowValue::text(row, "time_left").empty();
        if (m_campaignTime) {
            // The temporary string from timeLeftText lives until the end of this statement, so its
            // pointer is valid for the setString call but no longer.
            m_campaignTime->setString(countdown ? timeLeftText(RowValue::intOf(row, "time_left")).c_str() : "");
            m_campaignTime->setVisible(countdown);
        }
    }

    QuestStage* stages = QuestStage::getInstance();
    if (questType == 2) {
        if (m_campaignNode) m_campaignNode->setVisible(false);
        if (RowValue::has(row, "sub_quest_type")) {
            const int sub = RowValue::intOf(row, "sub_quest_type");
            // Sub types 1 and 2 can show a unit and take their own stage frame,
            // 02_frm_stage_01.png or 02_frm_stage_02.png; sub type 3 turns on the time-attack part
            // instead.
            if (sub == 1 || sub == 2) {
                String* unitId = stages ? stages->getUnitIdWithSubStage(stageId) : nullptr;
                if (unitId && m_unitNode) addUnitThumb(m_unitNode, unitId->getCString());
                takeFrameRect(m_stageIcon, fmt("02_frm_stage_%02d.png", sub));
            } else if (sub == 3) {
                timeAttack = true;
            }
        }
    } else if (questType == 1) {
        // Type 1 stages have the time-attack part too, and outside mode 2 they carry a number such
        // as "3-5" for area 3, stage 5.
        timeAttack = true;
        if (m_mode != 2 && m_no) {
            m_no->setVisible(true);
            m_no->setString((RowValue::text(row, "area_id") + "-" + RowValue::text(row, "stage_no")).c_str());
        }
    } else {
        takeFrameRect(m_stageIcon, "02_thumb_stage_event.png");
    }

    // Written as "1" first, so the row counts as enterable even when there is no player to compare
    // with.
    row->setObject(String::create("1"), "enable");
    // Turns the text back into a positive number: "-8" gives 8. The test below uses the maximum,
    // not the current stamina, and equality passes: a maximum of 8 still allows a cost of 8.
    const int need = -std::atoi(cost.c_str());
    Player* player = Player::get();
    if (player && player->maxStamina() < need) {
        if (m_shield) m_shield->setVisible(true);
        if (m_stamina) m_stamina->setColor(Color3B(255, 0, 0));
        if (m_needStamina) m_needStamina->setColor(Color3B(255, 0, 0));
        row->setObject(String::create("0"), "enable");
    }
    if (m_needStamina) m_needStamina->setString(cost.c_str());

    if (timeAttack) {
        if (m_timeAttackNode) m_timeAttackNode->setVisible(true);
        const std::string star = RowValue::text(row, "timeattack_star");
        // A missing count means 0 stars. The loop stops at kStars, so a count of "5" lights three.
        const int earned = star.empty() ? 0 : std::atoi(star.c_str());
        for (int i = 0; i < earned && i < kStars; ++i) takeFrameRect(m_timeStar[i], "02_icn_time_star.png");
        const std::string record = RowValue::text(row, "timeattack_record");
        if (m_bestTimeLabel)
            m_bestTimeLabel->setString(
                record.empty() ? "−−:−−" : StringUtil::formatMmss(static_cast<float>(std::atof(record.c_str()))).c_str());
    }

    if (m_mode != 2 && stages) {
        Array* rewards = stages->getClearReward(stageId);
        // Rewards keep their places: a type without a picture leaves its holder empty.
        const unsigned int n = rewards ? rewards->count() : 0;
        // Stops at kRewardHolders, so a fourth reward is not shown. An entry that is not a
        // dictionary is skipped and its holder stays empty.
        for (unsigned int i = 0; i < n && i < static_cast<unsigned int>(kRewardHolders); ++i) {
            auto* reward = dynamic_cast<Dictionary*>(rewards->objectAtIndex(i));
            if (reward)
                addRewardPicture(m_itemPict[i], RowValue::intOf(reward, "item_type"), RowValue::text(reward, "item_id"),
                                 true);
        }
    }
    // Comes last because unitId and rewards were obtained from this model.
    QuestStage::destroyInstance();
}

}  // namespace N_UI
