/*
 * Fills and runs a unit's detail screen: statistics, level and experience gauge, accessory, still
 * picture or animation, and two swipeable info pages. load() takes the unit's row from the master
 * data or the player's box, depending on the mode, and keeps a dictionary of its own in m_unit.
 * One of the three mode-specific setters and then setCommonParams() write that dictionary to the
 * nodes bound from the layout, so binding has to come before load(). nodeMoveEnd() places the
 * pages in their slots, and didPan() moves between them by changing m_page. m_busy holds off
 * further button presses while a dialog or a layer change is under way; the dialog callbacks and
 * onExit() clear it.
 */
#include "UI/Unit/UnitDetail.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "UI/BaseScene.h"
#include "UI/BatchNodeLoader.h"
#include "UI/CloseModalDlg.h"
#include "UI/ControlButton.h"
#include "UI/EditModalDlg.h"
#include "UI/GaugeSprite.h"
#include "UI/GaugeSpriteLoader.h"
#include "UI/ModalDlg.h"
#include "UI/QZPan.h"
#include "UI/QZPanGestureRecognizer.h"
#include "UI/Unit/Accessory/AccessoryItem.h"
#include "UI/Unit/Accessory/AccessoryLayer.h"
#include "UI/Unit/UnitDetailItem02.h"
#include "UI/Unit/UnitDetailItem03.h"
#include "UI/Unit/UnitItem.h"
#include "controller/UnitBoxController.h"
#include "debug/DebugDump.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Array.h"
#include "engine/base/String.h"
#include "engine/draw/Sprite.h"
#include "engine/draw/SpriteFrameCache.h"
#include "engine/draw/TextureCache.h"
#include "engine/draw/Texture2D.h"
#include "engine/draw/SpriteFrame.h"
#include "engine/layout/LayoutAnimationManager.h"
#include "engine/layout/LayoutMemberBinding.h"
#include "engine/scene/Director.h"
#include "engine/scene/RGBAProtocol.h"
#include "engine/text/LabelProtocol.h"
#include "lib/SSBaLoader.h"
#include "lib/SSPlayer.h"
#include "model/Accessory.h"
#include "model/Collection.h"
#include "model/UnitBox.h"
#include "model/UnitMaster.h"
#include "services/GameUtil.h"
#include "services/StringUtil.h"

using namespace engine;

namespace N_UI {

namespace {

const char* const kSource = "Classes/UI/Unit/UI_UnitDetail";
const Color3B kYellow(255, 255, 0);

// A null row or a missing key reads as an empty string, so callers can chain lookups without
// testing each row first.
std::string textOf(Dictionary* row, const std::string& key) {
    const String* s = row ? row->valueForKey(key) : nullptr;
    return s ? s->str() : "";
}

// Missing and non-numeric values come out as 0, so a caller can't tell an absent key from a stored
// zero.
int intOf(Dictionary* row, const std::string& key) { return std::atoi(textOf(row, key).c_str()); }

// A null node, or one that is not a label, is ignored: dynamic_cast gives null in both cases.
// Layout nodes that were not bound therefore cost nothing but their text.
void setLabel(Node* node, const std::string& text) {
    if (auto* label = dynamic_cast<LabelProtocol*>(node)) label->setString(text.c_str());
}

void show(Node* node, bool on) {
    if (node) node->setVisible(on);
}

// The pattern may hold one or two %s; with one, the spare argument is ignored by snprintf. The
// result is cut at 127 bytes, which counts double for multi-byte text, so keep patterns short.
std::string formatted(const char* pattern, const std::string& a, const std::string& b = "") {
    char buf[128];
    snprintf(buf, sizeof buf, pattern, a.c_str(), b.c_str());
    return buf;
}

}  // namespace

// These are snprintf patterns that take the unit id: id 12 gives "unit_0012_01_03_walk" for the
// first. Their order is the order in which animFinished() cycles the clips, and the array index is
// also the index into m_players.
const char* const UnitDetail::kAnimFileName[3] = {"unit_%04d_01_03_walk", "unit_%04d_01_02_stay",
                                                  "unit_%04d_01_01_attack"};
// Entry i here belongs to entry i of kLoadFunc, so a new layout class has to be added at the same
// position in both arrays.
const char* const UnitDetail::kClassName[] = {"UnitDetail", "UnitItem", "BatchNode", "AccessoryItem", "GaugeSprite"};
const LoadFunc UnitDetail::kLoadFunc[] = {&loaderFunc<UnitDetailLoader>, &loaderFunc<UnitItemLoader>,
                                          &loaderFunc<BatchNodeLoader>, &loaderFunc<AccessoryItemLoader>,
                                          &loaderFunc<GaugeSpriteLoader>};
// The leading 5 is the length of the two arrays above and has to change with them.
const LoaderInfo UnitDetail::kLoaderInfo = {5, UnitDetail::kClassName, UnitDetail::kLoadFunc, true, false};

UnitDetail* UnitDetail::create() { return createNode<UnitDetail>(); }

bool UnitDetail::init() {
    if (!AnimDataLayer::init()) return false;
    // The recognizer is retained as well as added as a child, so m_pan stays valid for
    // setPanTouch() until the destructor releases it, whatever happens to the child list.
    m_pan = QZPanGestureRecognizer::create();
    m_pan->retain();
    m_pan->setTarget(this, callfuncO_selector(UnitDetail::didPan));
    m_pan->setCancelsTouchesInView(true);
    addChild(m_pan);
    return true;
}

UnitDetail::~UnitDetail() {
    for (SSPlayer*& p : m_players) {
        // The player's end callback points at this object. It is cut before our reference is
        // dropped, so a player still held elsewhere can't call into a destroyed screen.
        if (p) p->setPlayEndCallback(nullptr, nullptr);
        safeRelease(p);
    }
    safeRelease(m_unit);
    safeRelease(m_nameController);
    safeRelease(m_page0);
    safeRelease(m_page1);
    safeRelease(m_pan);
    // The arrays hold the addresses of the members, not their values, so that safeRelease works on
    // the member variable itself. A newly bound node of this type needs an entry here as well as a
    // binding.
    Node** nodes[] = {&m_body, &m_unitIdLabel, &m_nickName, &m_hp, &m_atkPower, &m_needSoul, &m_level, &m_maxLevel,
                      &m_expMore, &m_friendly, &m_expMoreText, &m_items, &m_item1, &m_item2, &m_item3,
                      &m_ssPlayerNode, &m_typePict, &m_atkArea, &m_atkSpdLabel, &m_accessoryPos};
    for (Node** n : nodes) safeRelease(*n);
    Sprite** sprites[] = {&m_propertyIcon, &m_unitPict, &m_friendlyPict, &m_expGagePict, &m_friendlyMax,
                          &m_marks[0], &m_marks[1]};
    for (Sprite** s : sprites) safeRelease(*s);
    for (Sprite*& s : m_stars) safeRelease(s);
    safeRelease(m_unitItem);
    safeRelease(m_expImage);
    safeRelease(m_swichReturnPict);
    safeRelease(m_editNameBtn);
    safeRelease(m_accessoryItem);
}

// Matches a layout name to its member, and returns true once a binding was made. False means the
// name or the target is not ours.
bool UnitDetail::onAssignCCBMemberVariable(Object* target, const char* name, Node* node) {
    if (target != this) return false;
// The comma expression runs the binding and then yields true, so each use either returns from the
// function or falls through to the next name.
#define VOSK_BIND(member, text) \
    if (strcmp(name, text) == 0) return LayoutMemberBinding::bind(member, node, kSource, __FUNCTION__, __LINE__), true
    VOSK_BIND(m_body, "body");
    VOSK_BIND(m_propertyIcon, "propertyIcon");
    VOSK_BIND(m_unitIdLabel, "unitId");
    VOSK_BIND(m_unitItem, "unitItem");
    VOSK_BIND(m_nickName, "nickName");
    VOSK_BIND(m_unitPict, "unitPict");
    VOSK_BIND(m_hp, "hp");
    VOSK_BIND(m_atkPower, "atkPower");
    VOSK_BIND(m_needSoul, "needSoul");
    VOSK_BIND(m_level, "level");
    VOSK_BIND(m_maxLevel, "maxLevel");
    VOSK_BIND(m_expMore, "expMore");
    VOSK_BIND(m_expImage, "expImage");
    VOSK_BIND(m_marks[0], "mark0");
    VOSK_BIND(m_marks[1], "mark1");
    VOSK_BIND(m_friendly, "friendly");
    VOSK_BIND(m_expMoreText, "expMoreText");
    VOSK_BIND(m_items, "items");
    VOSK_BIND(m_item1, "item1");
    VOSK_BIND(m_item2, "item2");
    VOSK_BIND(m_item3, "item3");
    VOSK_BIND(m_ssPlayerNode, "ssPlayerNode");
    VOSK_BIND(m_swichReturnPict, "swichReturnPict");
    VOSK_BIND(m_editNameBtn, "editNameBtn");
    VOSK_BIND(m_friendlyPict, "friendlyPict");
    VOSK_BIND(m_typePict, "typePict");
    VOSK_BIND(m_atkArea, "atkArea");
    VOSK_BIND(m_atkSpdLabel, "atkSpd");
    VOSK_BIND(m_expGagePict, "expGagePict");
    VOSK_BIND(m_friendlyMax, "friendlyMax");
    VOSK_BIND(m_accessoryPos, "accessoryPos");
    VOSK_BIND(m_accessoryItem, "accessoryItem");
    VOSK_BIND(m_bgScreen, "bgScreen");
    VOSK_BIND(m_bgGradie, "bgGradie");
#undef VOSK_BIND
    // The six rarity stars are named "star0" to "star5" in the layout, matching the indices of
    // m_stars.
    for (int i = 0; i < 6; ++i)
        if (("star" + std::to_string(i)) == name)
            return LayoutMemberBinding::bind(m_stars[i], node, kSource, __FUNCTION__, __LINE__), true;
    return false;
}

// The strings are the handler names stored in the layout, so they have to be kept exactly as
// spelled there. An unknown name or another target resolves to null.
SEL_CCControlHandler UnitDetail::onResolveCCBCCControlSelector(Object* target, const char* name) {
    if (target != this || !name) return nullptr;
    if (strcmp(name, "prevPressed") == 0) return cccontrol_selector(UnitDetail::prevPressed);
    if (strcmp(name, "chengePressed") == 0) return cccontrol_selector(UnitDetail::chengePressed);
    if (strcmp(name, "swichPressed") == 0) return cccontrol_selector(UnitDetail::swichPressed);
    if (strcmp(name, "btnPressed") == 0) return cccontrol_selector(UnitDetail::btnPressed);
    if (strcmp(name, "pressedItem") == 0) return cccontrol_selector(UnitDetail::pressedItem);
    return nullptr;
}

// Looks a node up by its layout name. The table is rebuilt on each call because it copies the
// pointers, which are null until the layout has been bound; an unknown name and an unbound node
// both give null.
Node* UnitDetail::member(const std::string& name) const {
    const std::pair<const char*, Node*> table[] = {
        {"unitId", m_unitIdLabel}, {"nickName", m_nickName},       {"unitPict", m_unitPict},
        {"hp", m_hp},              {"atkPower", m_atkPower},       {"needSoul", m_needSoul},
        {"level", m_level},        {"maxLevel", m_maxLevel},       {"expMore", m_expMore},
        {"expImage", m_expImage},  {"friendly", m_friendly},       {"expMoreText", m_expMoreText},
        {"items", m_items},        {"item1", m_item1},             {"item2", m_item2},
        {"item3", m_item3},        {"ssPlayerNode", m_ssPlayerNode}, {"swichReturnPict", m_swichReturnPict},
        {"editNameBtn", m_editNameBtn}, {"friendlyPict", m_friendlyPict}, {"typePict", m_typePict},
        {"atkArea", m_atkArea},    {"atkSpd", m_atkSpdLabel},      {"expGagePict", m_expGagePict},
        {"friendlyMax", m_friendlyMax}, {"accessoryPos", m_accessoryPos}, {"accessoryItem", m_accessoryItem},
        {"mark0", m_marks[0]},     {"mark1", m_marks[1]},          {"propertyIcon", m_propertyIcon}};
    for (const auto& e : table)
        if (name == e.first) return e.second;
    for (int i = 0; i < 6; ++i)
        if (name == "star" + std::to_string(i)) return m_stars[i];
    return nullptr;
}

void UnitDetail::setPanTouch(bool on) {
    if (m_pan) m_pan->setTouchEnabled(on);
}

// ---- loading ---------------------------------------------------------------------------------

void UnitDetail::load(String* unitId, int mode, String* unitUid, String* level, Array* abilities, String* nickname,
                      int friendship, int skillLevel, std::string accessoryId) {
    // The gauge needs its direction and its full and minimum sizes before setMineUnitParams()
    // calls updateDispRect() on it.
    if (m_expImage) {
        m_expImage->setDirection(GaugeSprite::kDirectionWidth);
        m_expImage->setFullGaugeSize(m_expImage->getContentSize());
        m_expImage->setMinGaugeSize(m_expImage->getPreferredSize());
    }
    m_mode = mode;
    Dictionary* unit = nullptr;
    // These two modes show units that need not be in the player's box, so the row is looked up by
    // unit id in the master data. The remaining modes look up one owned unit by its uid.
    if (mode == kOthers || mode == kCollection) {
        UnitMaster* masters = UnitMaster::getInstance();
        unit = unitId ? masters->getUnitItem(unitId->getCString()) : nullptr;
        UnitMaster::destroyInstance();
    } else {
        ::UnitBox* box = ::UnitBox::getInstance();
        // The uid goes to the model as a bound value; a uid the box lacks gives an empty detail.
        unit = unitUid ? box->getUnitItem(unitUid->str(), true) : nullptr;
        ::UnitBox::destroyInstance();
    }
    // Further keys are written into the row below, so the screen works on a new dictionary and
    // leaves the model's own row without them. When nothing was found, an empty dictionary takes
    // its place and the setters read blanks and zeros.
    unit = unit ? Dictionary::createWithDictionary(unit) : Dictionary::create();
    // m_unit has to be set before the mode-specific setters run, because they read it instead of
    // taking the row as a parameter.
    assignRetained(m_unit, unit);
    if (mode == kOthers) {
        // A master row knows nothing of another player's copy of the unit, so the arguments are
        // added under the keys that setOthersUnitParams() and the info pages are handed. Null
        // strings become empty ones.
        unit->setObject(String::create(level ? level->str() : ""), "level");
        unit->setObject(String::create(nickname ? nickname->str() : ""), "unit_nickname");
        unit->setObject(String::create(std::to_string(friendship)), "friendship");
        unit->setObject(String::create(std::to_string(skillLevel)), "unit_skill_level");
        unit->setObject(String::create("1"), "is_friend");
        unit->setObject(String::create(accessoryId), "accessory_id");
        // The array counts from 0 and the keys from 1: abilities[0] becomes
        // "collection_ability_1". A missing array, a short one or an entry that is not a String
        // gives "0", meaning the ability is not counted.
        for (int i = 0; i < 3; ++i) {
            auto* flag = abilities && i < static_cast<int>(abilities->count()) ? dynamic_cast<String*>(abilities->objectAtIndex(i))
                                                                              : nullptr;
            unit->setObject(String::create(flag ? flag->str() : "0"), "collection_ability_" + std::to_string(i + 1));
        }
        setOthersUnitParams(level);
    } else if (mode == kCollection) {
        unit->setObject(String::create("1"), "level");
        unit->setObject(String::create("0"), "is_friend");
        setCollectionUnitParams();
    } else {
        unit->setObject(String::create("0"), "is_friend");
        setMineUnitParams();
    }
    cclogObject(m_unit, "unit", 0);
    setCommonParams();
    // Has to follow setCommonParams(), which creates the pages that are placed here.
    nodeMoveEnd();
    setTouchEnabled(true);
}

void UnitDetail::setStatus(float atkSpd, const std::string& hp, const std::string& atk) {
    setAtkSpd(atkSpd);
    setLabel(m_hp, hp);
    setLabel(m_atkPower, atk);
}

// Level 12 of 40 shows "Lv.12/40". At 40 of 40 the label turns to a yellow "Lv. MAX", the
// experience nodes are hidden because nothing is left to gain, and the maximum gets its own label.
// The level is also kept in m_levelText, from which redrawStatus() works out the statistics later.
void UnitDetail::setLevelTexts(const std::string& level, const std::string& maxLevel) {
    m_levelText = level;
    if (std::atoi(level.c_str()) < std::atoi(maxLevel.c_str())) {
        setLabel(m_level, formatted("Lv.%s/%s", level, maxLevel));
        return;
    }
    setLabel(m_level, "Lv. MAX");
    if (auto* rgba = dynamic_cast<RGBAProtocol*>(m_level)) rgba->setColor(kYellow);
    show(m_expMore, false);
    show(m_expMoreText, false);
    show(m_expGagePict, false);
    setLabel(m_maxLevel, formatted("最大Lv. %s", maxLevel));
    show(m_maxLevel, true);
}

// An empty uid and "0" both mean that nothing is equipped. The slot then looks different by mode:
// kMine offers equipping, which is also the one mode pressedItem() accepts, while kMineView and
// kGacha show it as plainly empty.
void UnitDetail::showAccessory(const std::string& accessoryUid) {
    show(m_accessoryPos, true);
    if (!m_accessoryItem) return;
    if (!accessoryUid.empty() && accessoryUid != "0") {
        Accessory* accessories = Accessory::getInstance();
        Dictionary* info = accessories->getAccessoryInfoFromUid(accessoryUid);
        if (info) {
            m_accessoryItem->setPict(intOf(info, "accessory_id"));
            m_accessoryItem->setRarity(intOf(info, "accessory_rarity"));
        }
        Accessory::destroyInstance();
        return;
    }
    if (m_mode == kMineView || m_mode == kGacha) m_accessoryItem->noEquip();
    else if (m_mode == kMine) m_accessoryItem->canEquip();
}

void UnitDetail::setMineUnitParams() {
    Dictionary* u = m_unit;
    // The row's buffed values already include the bonuses, but the attack delay is stored apart
    // and has to be added to the speed to get the figure that setAtkSpd() rates.
    setStatus(std::strtof(textOf(u, "buffed_atk_spd").c_str(), nullptr) + std::strtof(textOf(u, "atk_delay").c_str(), nullptr),
              textOf(u, "buffed_hp"), textOf(u, "buffed_atk"));
    const std::string nick = textOf(u, "unit_nickname");
    setLabel(m_nickName, nick.empty() ? textOf(u, "name") : nick);
    setFriendShip(u);
    m_unitUidText = textOf(u, "unit_uid");

    const std::string unitId = textOf(u, "unit_id");
    const std::string level = textOf(u, "level");
    const int l = std::atoi(level.c_str());
    ::UnitBox* box = ::UnitBox::getInstance();
    Dictionary* now = box->getUnitStatus(unitId, level);
    // "next_exp" is a running total, so the previous level's value is where the current level
    // begins. Level 1 has no previous level and starts from 0.
    const int base = l > 1 ? intOf(box->getUnitStatus(unitId, std::to_string(l - 1)), "next_exp") : 0;
    ::UnitBox::destroyInstance();
    const int next = intOf(now, "next_exp");
    const int exp = intOf(u, "exp");
    // With a base of 100, a next total of 180 and 120 experience, 60 is still missing and the
    // gauge below is filled to (120 - 100) / (180 - 100) = 0.25. A next total of 0 shows 0 instead
    // of a negative number.
    setLabel(m_expMore, std::to_string(next == 0 ? 0 : next - exp));
    // Clamped; a next total that is not above the base shows a full gauge.
    float fill = next > base ? static_cast<float>(exp - base) / static_cast<float>(next - base) : 1.0f;
    // Written as a negated test so that NaN would end up at 0 too, along with experience below the
    // level's base.
    if (!(fill >= 0.0f)) fill = 0.0f;
    if (fill > 1.0f) fill = 1.0f;
    m_expFill = fill;
    if (m_expImage) m_expImage->updateDispRect(fill);

    // Runs after the experience label and gauge are filled, since at the maximum level it hides
    // the experience nodes again.
    setLevelTexts(level, textOf(u, "max_level"));
    showAccessory(textOf(u, "accessory_uid"));
    show(m_editNameBtn, m_mode == kMine);
    show(m_swichReturnPict, false);
}

void UnitDetail::setOthersUnitParams(String* level) {
    Dictionary* u = m_unit;
    m_levelText = level ? level->str() : "";
    // Experience, renaming and the animation switch are not offered for another player's unit, so
    // their nodes are hidden.
    for (Node* n : {m_expMore, static_cast<Node*>(m_editNameBtn), m_expMoreText, static_cast<Node*>(m_expGagePict),
                    static_cast<Node*>(m_swichReturnPict)})
        show(n, false);
    setLabel(m_nickName, textOf(u, "name"));
    setLevelTexts(textOf(u, "level"), textOf(u, "max_level"));
    setFriendShip(u);
    std::vector<std::string> abilityIds;
    show(m_accessoryPos, true);
    const std::string accessoryId = textOf(u, "accessory_id");
    if (!accessoryId.empty() && accessoryId != "0") {
        Accessory* accessories = Accessory::getInstance();
        Dictionary* info = accessories->getAccessoryInfo(accessoryId);
        if (info && m_accessoryItem) {
            m_accessoryItem->setPict(std::atoi(accessoryId.c_str()));
            m_accessoryItem->setRarity(intOf(info, "rarity"));
        }
        // The accessory's abilities arrive as one comma-separated string; they go into the same
        // list as the unit's own abilities below, so that both are applied in a single
        // calculation.
        if (info) abilityIds = StringUtil::split(textOf(info, "ability_id"), ',');
        Accessory::destroyInstance();
    } else if (m_accessoryItem) {
        m_accessoryItem->noEquip();
    }
    // Flags of "1", "0" and "1" add ability_1 and ability_3 to the list and leave out ability_2.
    for (int i = 1; i <= 3; ++i)
        if (intOf(u, "collection_ability_" + std::to_string(i)) != 0) abilityIds.push_back(textOf(u, "ability_" + std::to_string(i)));
    const std::string unitId = textOf(u, "unit_id");
    // Without any ability there is nothing to apply, so the plain status for the level is used.
    // That branch takes speed and delay from the master row, and hit points and attack from the
    // box's status table.
    if (!abilityIds.empty()) {
        Dictionary* status = GameUtil::buffedUnitStatus(unitId, textOf(u, "level"), abilityIds);
        setStatus(std::strtof(textOf(status, "atk_spd").c_str(), nullptr) + std::strtof(textOf(u, "atk_delay").c_str(), nullptr),
                  textOf(status, "hp"), textOf(status, "atk"));
    } else {
        ::UnitBox* box = ::UnitBox::getInstance();
        Dictionary* status = box->getUnitStatus(unitId, textOf(u, "level"));
        ::UnitBox::destroyInstance();
        UnitMaster* masters = UnitMaster::getInstance();
        Dictionary* master = masters->getItem("unit_id", unitId);
        UnitMaster::destroyInstance();
        setStatus(std::strtof(textOf(master, "atk_spd").c_str(), nullptr) + std::strtof(textOf(master, "atk_delay").c_str(), nullptr),
                  textOf(status, "hp"), textOf(status, "atk"));
    }
}

// Shows the unit as a catalogue entry: statistics straight from the master row, the maximum level
// in place of a current one, and neither experience, nickname editing nor accessory.
void UnitDetail::setCollectionUnitParams() {
    Dictionary* u = m_unit;
    setStatus(std::strtof(textOf(u, "atk_spd").c_str(), nullptr) + std::strtof(textOf(u, "atk_delay").c_str(), nullptr),
              textOf(u, "hp"), textOf(u, "atk"));
    setLabel(m_nickName, textOf(u, "name"));
    for (Node* n : {m_expMore, static_cast<Node*>(m_editNameBtn), m_expMoreText, m_friendly, static_cast<Node*>(m_expGagePict)})
        show(n, false);
    show(m_swichReturnPict, true);
    if (m_swichReturnPict) m_swichReturnPict->setTitle("切り\n替え");
    setLabel(m_level, formatted("最大Lv.%s", textOf(u, "max_level")));
    // setFriendShip() is not called in this mode, so the maximum mark has to be hidden here before
    // the collection decides whether to show it.
    show(m_friendlyMax, false);
    Collection* collection = Collection::getInstance();
    const bool loved = collection->getLovedFlg(textOf(u, "unit_id")) != 0;
    Collection::destroyInstance();
    if (loved) show(m_friendlyMax, true);
    else show(m_friendlyPict, false);
    show(m_accessoryPos, false);
}

void UnitDetail::setCommonParams() {
    Dictionary* u = m_unit;
    m_unitIdText = textOf(u, "unit_id");
    m_unitId = std::atoi(m_unitIdText.c_str());
    // Both uid members are taken from the row. They stay empty when it has no "unit_uid", and
    // onEnter() and redrawStatus() then skip their lookups in the box.
    m_unitUid = m_unitUidText = textOf(u, "unit_uid");
    setLabel(m_unitIdLabel, "No." + m_unitIdText);
    m_name = textOf(u, "name");
    m_description = textOf(u, "description");
    const std::string tribe = textOf(u, "tribe"), continent = textOf(u, "continent");
    m_tribe = tribe.empty() ? "-" : tribe;
    m_continent = continent.empty() ? "-" : continent;
    setLabel(m_needSoul, textOf(u, "cost"));
    setLabel(m_atkArea, intOf(u, "atk_type") != 0 ? "複数" : "単体");
    setTypeIcon(intOf(u, "unit_type"));
    setFullPict(m_unitId);
    setPropertyIcon(intOf(u, "race_id"));
    const int rarity = intOf(u, "rarity");
    // A rarity of 4 shows stars 0 to 3 and hides 4 and 5.
    for (int i = 0; i < 6; ++i) show(m_stars[i], i < rarity);
    // load() may run again for another unit, so the references to the earlier pages are given up
    // before new ones are built.
    safeRelease(m_page0);
    safeRelease(m_page1);
    m_page0 = dynamic_cast<Item*>(loadCCB(UnitDetailItem02::kLoaderInfo));
    m_page1 = dynamic_cast<Item*>(loadCCB(UnitDetailItem03::kLoaderInfo));
    for (Item* p : {m_page0, m_page1})
        if (p) {
            // The pages need a reference of their own: nodeMoveEnd() takes them out of their slots
            // and puts them into others, and without it the removal could destroy them.
            p->retain();
            p->load(u, nullptr);
        }
}

// The frame is looked up before the sprite is created, so a type without artwork leaves the holder
// as it is. Type 3 asks for "03_unit_type_03.png".
void UnitDetail::setTypeIcon(int unitType) {
    if (unitType < 1 || !m_typePict) return;
    char name[48];
    snprintf(name, sizeof name, "03_unit_type_%02d.png", unitType);
    if (SpriteFrameCache::getInstance()->spriteFrameByName(name)) m_typePict->addChild(Sprite::createWithSpriteFrameName(name));
}

void UnitDetail::setFullPict(int unitId) {
    if (unitId < 1) return;
    char name[48];
    snprintf(name, sizeof name, "unit_full_%04d_01.png", unitId);
    m_fullPictName = name;
    Texture2D* texture = TextureCache::getInstance()->addImage(name);
    if (!texture || !m_unitPict) return;
    m_unitPict->setTexture(texture);
    const Size& s = texture->getContentSize();
    // Setting a texture does not change the sprite's visible rectangle, so it is widened to the
    // whole picture; otherwise the size of the previous image would crop or stretch over it.
    m_unitPict->setTextureRect(Rect(0, 0, s.width, s.height));
}

void UnitDetail::setPropertyIcon(int raceId) {
    if (raceId < 1 || !m_propertyIcon) return;
    char name[48];
    snprintf(name, sizeof name, "00_icn_attribute_mini_%02d.png", raceId);
    // Only the rectangle changes, not the texture, so the icon sprite in the layout must already
    // use the sheet that holds these attribute frames.
    if (SpriteFrame* frame = SpriteFrameCache::getInstance()->spriteFrameByName(name)) m_propertyIcon->setTextureRect(frame->getRect());
}

void UnitDetail::setAtkSpd(float x) {
    m_atkSpd = x;
    const char* word = nullptr;
    if (x <= 1.0f) word = "超早い";
    else if (x <= 2.0f) word = "速い";
    else if (x <= 3.8f) word = "普通";
    else if (x <= 5.0f) word = "遅い";
    else if (x <= 7.0f) word = "超遅い";
    else if (x >= 7.1f) word = "激遅い";
    if (word) setLabel(m_atkSpdLabel, word);
}

// The stored value is ten times the displayed one and is cut, not rounded: 457 shows as 45 and 999
// as 99. From 1000 on, the number gives way to the maximum mark.
void UnitDetail::setFriendShip(Dictionary* unit) {
    show(m_friendlyMax, false);
    std::string v = textOf(unit, "friendship");
    if (v.empty()) v = "0";
    const int value = std::atoi(v.c_str());
    if (value > 999) {
        show(m_friendly, false);
        show(m_friendlyMax, true);
    }
    setLabel(m_friendly, std::to_string(static_cast<int>(std::trunc(value * 0.1))));
}

// Works the statistics out anew from the unit's present abilities and reads the accessory from the
// box, not from m_unit, which still holds the state at the time of load().
void UnitDetail::redrawStatus() {
    std::vector<std::string> ids = GameUtil::myUnitsAbilityIds(m_unitUidText);
    Dictionary* status = GameUtil::buffedUnitStatus(m_unitIdText, m_levelText, ids);
    UnitMaster* masters = UnitMaster::getInstance();
    Dictionary* master = masters->getItem("unit_id", m_unitIdText);
    UnitMaster::destroyInstance();
    ::UnitBox* box = ::UnitBox::getInstance();
    Dictionary* row = m_unitUidText.empty() ? nullptr : box->getUnitItem(m_unitUidText, true);
    ::UnitBox::destroyInstance();
    setStatus(std::strtof(textOf(status, "atk_spd").c_str(), nullptr) + std::strtof(textOf(master, "atk_delay").c_str(), nullptr),
              textOf(status, "hp"), textOf(status, "atk"));
    showAccessory(textOf(row, "accessory_uid"));
}

// ---- stage -----------------------------------------------------------------------------------

void UnitDetail::onEnter() {
    AnimDataLayer::onEnter();
    setBgPict(static_cast<EBG>(1), 1);
    BaseScene* host = BaseScene::get();
    if (host) host->setBtnEnable(true);
    setPanTouch(true);
    if (host) host->shieldTouchFooder(false);
    // Opening the detail counts as having seen the unit, so its "new" flag is cleared, except for
    // the two entry values tested here and for units without a uid.
    if (m_entry != 1 && m_entry != 9999 && !m_unitUidText.empty()) {
        ::UnitBox* box = ::UnitBox::getInstance();
        box->offNewFlag(m_unitUidText);
        ::UnitBox::destroyInstance();
    }
    setMark(m_page, true);
    // onEnter() also runs when a layer pushed on top is closed, which is how an accessory chosen
    // in pressedItem() reaches the figures on this screen.
    if (m_mode == kMine || m_mode == kMineView || m_mode == kGacha) redrawStatus();
}

void UnitDetail::onExit() {
    setScaleFactor(2);
    AnimDataLayer::onExit();
    if (BaseScene* host = BaseScene::get()) host->shieldTouchFooder(true);
    for (SSPlayer* p : m_players)
        if (p) {
            p->unscheduleUpdate();
            p->setPlayEndCallback(nullptr, nullptr);
        }
    // pressedItem() and prevPressed() leave the flag set while the layers change; without this
    // reset the buttons would stay dead after coming back.
    m_busy = false;
}

void UnitDetail::enterTransFinished() {
    AnimDataLayer::enterTransFinished();
    if (animMgr()) animMgr()->runAnimationsForSequenceNamed("Default Timeline");
}

void UnitDetail::exitTransFinished() {
    // A hidden still picture means that the animation is on view, for which swichPressed() lowered
    // the scale factor to 1. It is put back to 2 before the base class finishes the transition.
    if (m_unitPict && !m_unitPict->isVisible()) setScaleFactor(2);
    AnimDataLayer::exitTransFinished();
}

void UnitDetail::prevPressed(Object*, unsigned int) {
    if (m_busy) return;
    m_busy = true;
    popLayer(true, m_entry != 2);
}

// ---- pages -----------------------------------------------------------------------------------

void UnitDetail::setMark(int page, bool on) {
    if (page >= 0 && page < 2) show(m_marks[page], on);
}

// Puts the current page in the middle slot with its neighbours on either side, then centres the
// strip again. On page 0 the left slot stays empty and page 1 waits on the right; on page 1 the
// left slot holds page 0 and the right one is empty.
void UnitDetail::nodeMoveEnd() {
    for (Node* slot : {m_item1, m_item2, m_item3})
        if (slot) slot->removeAllChildrenWithCleanup(false);
    Director* director = Director::getInstance();
    const float previous = director->getContentScaleFactor();
    // The content scale factor is shared by the whole program, so the earlier value is kept and
    // restored once the pages are attached.
    director->setContentScaleFactor(2.0f);
    Item* pages[2] = {m_page0, m_page1};
    if (m_item2 && pages[m_page]) m_item2->addChild(pages[m_page]);
    if (m_page > 0 && m_item1 && pages[m_page - 1]) m_item1->addChild(pages[m_page - 1]);
    if (m_page < 1 && m_item3 && pages[m_page + 1]) m_item3->addChild(pages[m_page + 1]);
    director->setContentScaleFactor(previous);
    if (m_items) m_items->setPositionX(m_items->getContentSize().width * 0.5f);
}

// While the finger is down the strip follows it; on release it either glides back or moves on one
// page. A swipe has to cover more than 30% of the width, so on a 640 wide layer 192 is not enough
// and 200 is.
void UnitDetail::didPan(Object* object) {
    auto* pan = dynamic_cast<QZPan*>(object);
    if (!pan || !m_items) return;
    const float w = getContentSize().width;
    if (!pan->ended) {
        m_items->setPositionX(m_items->getPositionX() + pan->delta.x);
        return;
    }
    if (!pan->moved) {
        m_items->setPositionX(w * 0.5f);
        return;
    }
    const float t = pan->translation.x;
    int direction = 0;
    if (std::fabs(t) > w * 0.3f) {
        // A drag to the left leads from page 0 to page 1 and a drag to the right leads back. Other
        // combinations have no page to go to and keep direction at 0, so m_page stays within 0 and
        // 1.
        if (t < 0 && m_page <= 0) direction = +1;
        else if (t >= 0 && m_page > 0) direction = -1;
    }
    m_items->stopAllActions();
    if (direction == 0) {
        m_items->runAction(MoveTo::create(kMoveSpeed, Point(w * 0.5f, m_items->getPositionY())));
        return;
    }
    // On a 640 wide layer the strip slides from 320 to -320 for the next page or to 960 for the
    // previous one, bringing the neighbouring slot to the centre.
    const float x = direction > 0 ? w * -0.5f : w * 1.5f;
    m_items->runAction(Sequence::create(MoveTo::create(kMoveSpeed, Point(x, m_items->getPositionY())),
                                        CallFunc::create(this, callfunc_selector(UnitDetail::nodeMoveEnd)), nullptr));
    setMark(m_page, false);
    // The page number changes as the slide starts, and nodeMoveEnd() reads it when the slide ends.
    // It then rebuilds the slots around the new page and jumps back to the centre, where the same
    // page is still in view.
    m_page += direction;
    setMark(m_page, true);
}

// ---- buttons ---------------------------------------------------------------------------------

void UnitDetail::swichPressed(Object*, unsigned int) {
    if (m_busy) return;
    // The clips are loaded on the first press, so a visit that never switches to the animation
    // doesn't pay for them. Later presses reuse the same players.
    if (!m_players[0] && !m_players[1] && !m_players[2]) {
        for (int i = 0; i < 3; ++i) {
            char name[64];
            snprintf(name, sizeof name, kAnimFileName[i], m_unitId);
            m_players[i] = SSBaLoader::getInstance()->getSSPlayerInstance(name);
            if (!m_players[i]) continue;
            // Players are taken out of the node tree whenever the clip or the view changes, so
            // they are kept alive by this reference until the destructor.
            m_players[i]->retain();
            m_players[i]->setLoop(2);
            m_players[i]->setScale(kAnimScale);
            m_players[i]->setPlayEndCallback(this, static_cast<SSPlayer::SEL_PlayEnd>(&UnitDetail::animFinished));
        }
    }
    SSPlayer* current = m_players[m_animIndex];
    // The picture's visibility serves as the state of the switch: visible means the animation
    // comes next, hidden means the picture returns. The other methods test it in the same way when
    // they choose the scale factor.
    if (m_unitPict && m_unitPict->isVisible()) {
        setScaleFactor(2.0f);
        m_unitPict->setVisible(false);
        if (current && m_ssPlayerNode && !current->getParent()) m_ssPlayerNode->addChild(current);
        if (m_swichReturnPict) m_swichReturnPict->setTitle("戻す");
        setScaleFactor(1.0f);
    } else {
        setScaleFactor(2.0f);
        if (m_unitPict) m_unitPict->setVisible(true);
        // Removing without cleanup leaves the player's own scheduling in place, so the same player
        // can be attached again on the next press.
        if (current && current->getParent()) current->removeFromParentAndCleanup(false);
        if (m_swichReturnPict) m_swichReturnPict->setTitle("切り\n替え");
    }
}

// Called when a clip has played out. It takes the finished player off the stage and attaches the
// next one, with the index running 0, 1, 2 and back to 0.
void UnitDetail::animFinished(SSPlayer*) {
    if (SSPlayer* current = m_players[m_animIndex]; current && current->getParent())
        current->removeFromParentAndCleanup(false);
    m_animIndex = (m_animIndex + 1) % 3;
    SSPlayer* next = m_players[m_animIndex];
    if (!next) return;
    // A player comes round again after two others and still stands at its end, so its loop count
    // and frame are reset before it is shown.
    next->clearLoopCount();
    next->setFrameNo(0);
    if (m_ssPlayerNode) m_ssPlayerNode->addChild(next);
}

void UnitDetail::btnPressed(Object*, unsigned int) {
    if (m_busy) return;
    m_busy = true;
    setScaleFactor(2.0f);
    const std::string text = "種族:" + m_tribe + "/" + "所属:" + m_continent + "\n" + m_description;
    CloseModalDlg::show(m_name.c_str(), text.c_str(), callfuncI_selector(UnitDetail::unitDlgCallback), this, nullptr,
                        nullptr, false);
    // The dialog is built at scale factor 2; if the animation is on view behind it, the factor
    // goes back to the 1 that the animation uses.
    if (m_unitPict && !m_unitPict->isVisible()) setScaleFactor(1.0f);
    setPanTouch(false);
}

void UnitDetail::unitDlgCallback(int) {
    setPanTouch(true);
    m_busy = false;
}

void UnitDetail::pressedItem(Object*, unsigned int) {
    // Equipping is possible only for the player's own unit in kMine mode and while the accessory
    // slot is shown, which setCollectionUnitParams() prevents.
    if (!m_accessoryPos || !m_accessoryPos->isVisible() || m_mode != kMine || m_busy) return;
    m_busy = true;
    setScaleFactor(2.0f);
    auto* list = dynamic_cast<AccessoryLayer*>(loadCCB2(AccessoryLayer::kLoaderInfo));
    if (!list) {
        // No layer change follows a failed load, so onExit() won't clear the flag and it has to be
        // done here.
        m_busy = false;
        return;
    }
    list->setSelectedUnit(m_unitIdText, m_unitUidText);
    list->setFromType(0);
    pushLayer(list, true, true);
}

// ---- nickname --------------------------------------------------------------------------------

void UnitDetail::chengePressed(Object*, unsigned int) {
    if (m_busy) return;
    m_busy = true;
    chengeNameExec();
}

void UnitDetail::chengeNameExec() {
    setPanTouch(false);
    if (getModalDialogExistFlag()) return;
    // Marks a modal dialog as open so that no second one is put over it; editNameCallback() takes
    // the mark away again.
    setModalDialogExistFlag(true);
    setScaleFactor(2.0f);
    EditModalDlg::show("名前を入力してください\n(８文字まで)",
                       static_cast<EditModalDlg::SEL_EditResult>(&UnitDetail::editNameCallback), this, "OK",
                       "キャンセル", kNameLimit, nullptr);
    if (m_unitPict && !m_unitPict->isVisible()) setScaleFactor(1.0f);
}

void UnitDetail::editNameCallback(int result, const std::string& entered) {
    setPanTouch(true);
    setModalDialogExistFlag(false);
    m_busy = false;
    // A result of 0 means the entry was given up, and the name stays as it was.
    if (result == 0) return;
    // Our own copy: the dialog's text is never written.
    std::string name = entered;
    ::UnitBox* box = ::UnitBox::getInstance();
    Dictionary* row = box->getUnitItem(m_unitUidText, true);
    ::UnitBox::destroyInstance();
    // Entering the unit's standard name sends no request. If the box has no such row, this
    // comparison is skipped and the checks below still apply.
    if (row && textOf(row, "name") == name) return;
    if (StringUtil::isExistNgword(name)) {
        ModalDlg::show("禁則文字", "ニックネームに\n使用できない文字が含まれています。", nullptr, nullptr, nullptr, nullptr);
        return;
    }
    // Unlike a forbidden word, a name that is too long is not rejected: the player is told, the
    // name is cut to the limit and the shortened form is sent.
    if (StringUtil::wlen(name.c_str()) > kNameLimit) {
        ModalDlg::show("文字数が\nオーバーしています", nullptr, nullptr, nullptr, nullptr);
        StringUtil::cutStr(name, kNameLimit);
    }
    updateUnitNickName(name.c_str());
}

void UnitDetail::updateUnitNickName(const char* nickname) {
    Dictionary* params = Dictionary::create();
    params->setObject(String::create(m_unitUidText), "unit_uid");
    params->setObject(String::create(nickname ? nickname : ""), "nickname");
    // The controller of an earlier rename is kept until now, because its request may have needed
    // it for as long as it ran.
    safeRelease(m_nameController);
    m_nameController = new UnitBoxController();
    startLoadingAnime(false);
    setPanTouch(false);
    // A false result means that no request was started and no completion will follow, so the
    // loading display and the swipe lock are undone here.
    if (!m_nameController->updateUnitNickName(this, completion(), params)) {
        endLoadingAnime();
        setPanTouch(true);
    }
}

void UnitDetail::onControllerCompleted(Object* reply) {
    auto* result = dynamic_cast<Dictionary*>(reply);
    cclogObject(result, "nickname", 0);
    const std::string nick = textOf(result, "unit_nickname");
    // A reply without a nickname puts the unit's standard name back on the label, the same
    // fallback that setMineUnitParams() uses.
    setLabel(m_nickName, nick.empty() ? m_name : nick);
    setPanTouch(true);
    // This handler gives up the reply's reference, so it comes last; the nickname was copied into
    // a string of its own before that.
    safeRelease(reply);
}

void UnitDetail::errDlgCallback() { chengeNameExec(); }

}  // namespace N_UI
