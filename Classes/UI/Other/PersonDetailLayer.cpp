/*
 * Fills the player card from two dictionaries and changes its look by m_kind. The layout loader
 * binds the nodes by name, initialize sets the kind and hangs the recognizer on the thumbnail, and
 * onEnter picks background, title and visible buttons. setPropertyWithLeaderUnit writes the texts
 * and keeps the leader row, which setPict and didLongPress read again later. The nodes have to be
 * bound before the first initialize, since a later call no longer attaches the recognizer. The
 * transition hooks switch long presses on after entering and off before leaving.
 */
#include "UI/Other/PersonDetailLayer.h"

#include <cstring>
#include <string>
#include <vector>

#include "UI/QZLongPressGestureRecognizer.h"
#include "UI/Unit/UnitDetail.h"
#include "UI/Unit/UnitItem.h"
#include "controller/FriendController.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/draw/Sprite.h"
#include "engine/draw/SpriteFrame.h"
#include "engine/draw/SpriteFrameCache.h"
#include "engine/layout/LayoutMemberBinding.h"
#include "engine/text/LabelProtocol.h"
#include "model/Accessory.h"
#include "model/RowValue.h"
#include "model/Title.h"
#include "model/UnitMaster.h"
#include "services/GameUtil.h"
#include "services/N_QZ.h"

using namespace engine;

namespace N_UI {

namespace {
// The bound nodes are plain Node pointers, so the label interface is found by a cast at run time.
// A null node or one without text is skipped.
void setText(Node* node, const std::string& text) {
    if (auto* label = dynamic_cast<LabelProtocol*>(node)) label->setString(text.c_str());
}
void show(Node* node, bool visible) {
    if (node) node->setVisible(visible);
}
}  // namespace

PersonDetailLayer::~PersonDetailLayer() {
    // Clears the back pointer first: if anything else still holds the recognizer, it can no longer
    // call into the freed layer.
    if (m_longPress) m_longPress->setTarget(nullptr, nullptr);
    safeRelease(m_longPress);
    safeRelease(m_leader);
    safeRelease(m_unitItem);
    // The list holds the members' addresses, so that safeRelease gets each member itself and not a
    // copy of the pointer.
    for (Node** n : {&m_colosseumTitle, &m_level, &m_friendName, &m_id, &m_unitName, &m_hp, &m_attack, &m_needSoul,
                     &m_comment, &m_favorite, &m_remove, &m_pending, &m_commentChange, &m_nameChange})
        safeRelease(*n);
    safeRelease(m_propertyPict);
}

// Returns true as soon as the name is one of this layer's, whatever bind makes of the node,
// because the comma operator drops its result. A foreign target or an unknown name gives false.
bool PersonDetailLayer::onAssignCCBMemberVariable(Object* target, const char* name, Node* node) {
    if (target != this) return false;
    // These two are bound apart from the table below because they have types of their own and do
    // not fit a Node** slot.
    if (strcmp(name, "unitItem") == 0)
        return LayoutMemberBinding::bind(m_unitItem, node, kSourcePath, __FUNCTION__, __LINE__), true;
    if (strcmp(name, "propertyPict") == 0)
        return LayoutMemberBinding::bind(m_propertyPict, node, kSourcePath, __FUNCTION__, __LINE__), true;
    struct Member {
        const char* name;
        // Address of the member, because bind has to write the pointer.
        Node** slot;
    } nodes[] = {{"colosseumTitle", &m_colosseumTitle}, {"level", &m_level},   {"friendName", &m_friendName},
                 {"id", &m_id},                         {"unitName", &m_unitName}, {"hp", &m_hp},
                 {"attack", &m_attack},                 {"needSoul", &m_needSoul}, {"comment", &m_comment},
                 {"favorite", &m_favorite},             {"remove", &m_remove},     {"pending", &m_pending},
                 {"commentChange", &m_commentChange},   {"nameChange", &m_nameChange}, {"prevBtn", &m_prevBtn},
                 {"viewTitle", &m_viewTitle},           {"bgScreen", &m_bgScreen}, {"bgGradie", &m_bgGradie}};
    for (Member& m : nodes)
        if (strcmp(name, m.name) == 0) return LayoutMemberBinding::bind(*m.slot, node, kSourcePath, __FUNCTION__, __LINE__), true;
    return false;
}

SEL_CCControlHandler PersonDetailLayer::onResolveCCBCCControlSelector(Object* target, const char* name) {
    if (target == this && name && strcmp(name, "prevPressed") == 0)
        return cccontrol_selector(PersonDetailLayer::prevPressed);
    return nullptr;
}

// Finds a bound node by its layout name. Null means either an unknown name or a known node that
// the layout did not bind. The thumbnail is not listed, as getUnitItem returns it. The name itself
// must not be null, since strcmp reads it.
Node* PersonDetailLayer::getMember(const char* name) const {
    const struct {
        const char* name;
        Node* node;
    } nodes[] = {{"colosseumTitle", m_colosseumTitle}, {"level", m_level},   {"friendName", m_friendName},
                 {"id", m_id},                         {"unitName", m_unitName}, {"hp", m_hp},
                 {"attack", m_attack},                 {"needSoul", m_needSoul}, {"comment", m_comment},
                 {"favorite", m_favorite},             {"remove", m_remove},     {"pending", m_pending},
                 {"commentChange", m_commentChange},   {"nameChange", m_nameChange}, {"viewTitle", m_viewTitle},
                 {"propertyPict", m_propertyPict}};
    for (const auto& n : nodes)
        if (strcmp(name, n.name) == 0) return n.node;
    return nullptr;
}

void PersonDetailLayer::initialize(int kind) {
    m_kind = kind;
    // The recognizer is built once; a second call changes just the kind.
    if (m_longPress) return;
    m_longPress = QZLongPressGestureRecognizer::create();
    // This reference belongs to the layer and is given back in the destructor.
    m_longPress->retain();
    m_longPress->setTarget(this, callfuncO_selector(PersonDetailLayer::didLongPress));
    m_longPress->setCancelsTouchesInView(true);
    // Takes over the state asked for so far, so that a setLongPressEnabled made before this call
    // is not lost.
    m_longPress->setTouchEnabled(m_longPressOn);
    if (m_unitItem) {
        // The recognizer gets the thumbnail's size, so presses elsewhere on the card do not open
        // the unit.
        m_longPress->setContentSize(m_unitItem->getContentSize());
        m_unitItem->addChild(m_longPress);
    }
}

void PersonDetailLayer::onEnter() {
    AnimDataLayer::onEnter();
    // What one kind shows. Nodes in neither list keep the visibility the layout gave them.
    struct Setup {
        int bg;
        const char* title;
        std::vector<Node*> shown, hidden;
    };
    // For example, kind 1 takes background 9, shows pending and hides id, so the ID text that
    // setProperty writes stays out of sight.
    Setup s;
    switch (m_kind) {
    case kFriend: s = {8, "フレンド詳細", {m_favorite, m_remove}, {m_id}}; break;
    case kSearchResult: s = {9, "検索結果", {m_pending}, {m_id}}; break;
    // The player's own profile, and also any kind outside the enum.
    default: s = {9, "ユーザー詳細", {m_commentChange, m_nameChange}, {}}; break;
    }
    setBgPict(static_cast<EBG>(s.bg), 1);
    setText(m_viewTitle, s.title);
    for (Node* n : s.shown) show(n, true);
    for (Node* n : s.hidden) show(n, false);
}

void PersonDetailLayer::enterTransFinished() {
    AnimDataLayer::enterTransFinished();
    // A long press pushes another layer, so it is accepted only once this layer's own transition
    // has ended.
    setLongPressEnabled(true);
}

void PersonDetailLayer::exitTransStarted() {
    // First: without an exit timeline the base ends the transition at once, which may pop and
    // free this layer.
    setLongPressEnabled(false);
    AnimDataLayer::exitTransStarted();
}

void PersonDetailLayer::prevPressed(Object*, unsigned int) { popLayer(true, true); }

void PersonDetailLayer::setLongPressEnabled(bool enabled) {
    // Remembered even while there is no recognizer yet; initialize applies it then.
    m_longPressOn = enabled;
    if (m_longPress) m_longPress->setTouchEnabled(enabled);
}

bool PersonDetailLayer::isLongPressEnabled() const { return m_longPressOn; }

void PersonDetailLayer::setProperty(Dictionary* user) {
    // Without a user the card keeps the texts it had.
    if (!user) return;
    setText(m_friendName, RowValue::text(user, "name"));
    std::string id;
    // The formatted number is written into the first argument.
    N_QZ::numberFormat(id, RowValue::text(user, "user_id").c_str());
    setText(m_id, "ID:" + id);
    setText(m_level, RowValue::text(user, "level"));
    setText(m_comment, RowValue::text(user, "comment"));
    // The arena title is not stored with the user but looked up from the points. The getInstance
    // call is paired with destroyInstance after the last use, as with the other tables here.
    Title* titles = Title::getInstance();
    setText(m_colosseumTitle, titles->titleWithPoint(RowValue::text(user, "colosseum_point")));
    Title::destroyInstance();
}

void PersonDetailLayer::setPropertyWithLeaderUnit(Dictionary* user, Dictionary* leader) {
    // Retains the new row before the old one is released, so handing in the same leader again
    // cannot free it in between.
    if (leader) leader->retain();
    safeRelease(m_leader);
    m_leader = leader;
    setProperty(user);
    // With no leader the user texts are already written, the unit texts stay as they were, and
    // long presses do nothing because m_leader is null.
    if (!leader) return;
    if (m_kind == kOwn) {
        // The player's own row brings its buffed values ready made. The nickname wins over the
        // unit's name when it is not empty.
        const std::string nickname = RowValue::text(leader, "unit_nickname");
        setText(m_unitName, nickname.empty() ? RowValue::text(leader, "name") : nickname);
        setText(m_hp, RowValue::text(leader, "buffed_hp"));
        setText(m_attack, RowValue::text(leader, "buffed_atk"));
    } else {
        std::vector<std::string> abilities;
        const std::string accessoryId = RowValue::text(leader, "accessory_id");
        // An empty ID and "0" both mean that no accessory is worn.
        if (!accessoryId.empty() && accessoryId != "0") {
            Accessory* accessories = Accessory::getInstance();
            if (Dictionary* info = accessories->getAccessoryInfo(accessoryId))
                abilities = FriendController::splitString(RowValue::text(info, "ability_id"), ",");
            Accessory::destroyInstance();
        }
        const std::string unitId = RowValue::text(leader, "unit_id");
        UnitMaster* units = UnitMaster::getInstance();
        Dictionary* master = units->getUnitItem(unitId.c_str());
        // Left is the flag in the leader's row, right the ability ID in the unit's master row.
        // Flags 1, 0, 1 append ability_1 and ability_3 behind the accessory's abilities.
        const char* const pairs[3][2] = {{"collection_ability_1", "ability_1"},
                                         {"collection_ability_2", "ability_2"},
                                         {"collection_ability_3", "ability_3"}};
        for (const auto& p : pairs)
            if (master && RowValue::intOf(leader, p[0]) != 0) abilities.push_back(RowValue::text(master, p[1]));
        // The master row is not read after this point; the ability IDs were copied out as strings.
        UnitMaster::destroyInstance();
        // With at least one ability the values are worked out anew from unit, level and abilities;
        // with none the plain values of the row stand.
        if (!abilities.empty()) {
            Dictionary* status = GameUtil::buffedUnitStatus(unitId, RowValue::text(leader, "level"), abilities);
            setText(m_hp, RowValue::text(status, "hp"));
            setText(m_attack, RowValue::text(status, "atk"));
        } else {
            setText(m_hp, RowValue::text(leader, "hp"));
            setText(m_attack, RowValue::text(leader, "atk"));
        }
        setText(m_unitName, RowValue::text(leader, "name"));
    }
    setText(m_needSoul, RowValue::text(leader, "cost"));
    // Relies on m_leader being set above, as setPict reads race, type and rarity from it.
    setPict(RowValue::intOf(leader, "unit_id"));
    setPropertyPict(RowValue::intOf(leader, "race_id"));
}

void PersonDetailLayer::setPict(int unitId) {
    // IDs of 0 or below stand for no unit, and the thumbnail then keeps its earlier picture.
    if (unitId <= 0 || !m_unitItem || !m_leader) return;
    m_unitItem->setPict(unitId);
    m_unitItem->setPropertyFrame(RowValue::intOf(m_leader, "race_id"));
    m_unitItem->setTypeIcon(RowValue::intOf(m_leader, "unit_type"), RowValue::intOf(m_leader, "race_id"));
    m_unitItem->setRarity(RowValue::intOf(m_leader, "rarity"));
}

void PersonDetailLayer::setPropertyPict(int raceId) {
    if (raceId < 1 || !m_propertyPict) return;
    char name[32];
    // Race 3 gives "00_icn_3.png". Even the longest int fits the buffer.
    snprintf(name, sizeof name, "00_icn_%d.png", raceId);
    // Changes only the rectangle, not the texture, so the frame has to lie in the sheet the sprite
    // already uses. An unknown frame leaves the icon alone.
    if (SpriteFrame* frame = SpriteFrameCache::getInstance()->spriteFrameByName(name))
        m_propertyPict->setTextureRect(frame->getRect());
}

void PersonDetailLayer::didLongPress(Object*) {
    if (!m_leader) return;
    auto* detail = dynamic_cast<UnitDetail*>(loadCCB2(UnitDetail::kLoaderInfo));
    if (!detail) return;
    if (m_kind == kOwn) {
        // An own unit is named by its unit_uid alone; the branch below has to describe another
        // player's unit field by field.
        detail->load(nullptr, UnitDetail::kMine, String::create(RowValue::text(m_leader, "unit_uid")), nullptr, nullptr,
                     nullptr, 0, 0, "0");
    } else {
        // Holds three entries in ability order, flags of 0 included, unlike the filtered list in
        // setPropertyWithLeaderUnit.
        Array* abilities = Array::create();
        for (const char* key : {"collection_ability_1", "collection_ability_2", "collection_ability_3"})
            abilities->addObject(String::create(RowValue::text(m_leader, key)));
        detail->load(String::create(RowValue::text(m_leader, "unit_id")), UnitDetail::kOthers, nullptr,
                     String::create(RowValue::text(m_leader, "level")), abilities,
                     String::create(RowValue::text(m_leader, "unit_nickname")), RowValue::intOf(m_leader, "friendship"),
                     RowValue::intOf(m_leader, "unit_skill_level"), RowValue::text(m_leader, "accessory_id"));
    }
    pushLayer(detail, true, false);
}

}  // namespace N_UI
