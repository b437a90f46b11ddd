/*
 * Plays the drops of a won quest as a chain of timelines, each of which starts the next when it
 * completes. load() must run after the layout has bound its nodes and before onEnter(), because it
 * fills the hidden cells and keeps the result that the later steps read. From then on
 * completedAnimationSequenceNamed() and animateItem() drive each other through m_unitIndex and
 * m_itemIndex, with pending flags carrying work from the start of a reveal to its end. Touches
 * stay off until the chain has run out, and the first one then picks the next screen.
 */
#include "UI/Quest/ClearRewardLayer.h"

#include "controller/AppShell.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "UI/BaseScene.h"
#include "UI/BatchNodeLoader.h"
#include "UI/Gacha/GachaGetUnit.h"
#include "UI/Quest/FirstClearLayer.h"
#include "UI/Quest/FriendAppli.h"
#include "UI/Quest/QuestResultRoad.h"
#include "UI/Quest/TreasureItem.h"
#include "UI/Village/MaterialBox/MaterialItem.h"
#include "UI/SoundManager.h"
#include "UI/Unit/UnitItem.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/device/UserDefault.h"
#include "engine/draw/Sprite.h"
#include "engine/draw/SpriteFrame.h"
#include "engine/draw/SpriteFrameCache.h"
#include "engine/layout/LayoutAnimationManager.h"
#include "engine/layout/LayoutMemberBinding.h"
#include "model/MaterialMaster.h"
#include "model/ModelContainer.h"
#include "model/QuestArea.h"
#include "model/QuestStage.h"

using namespace engine;

namespace N_UI {

namespace {

const char* const kSource = "jni/../../Classes/UI/Quest/UI_ClearRewardLayer";
const char* const kSingleNames[] = {"stageName",    "rarePict", "materialItem", "getMaterialAnim", "materialName",
                                    "boxPict",      "boxLightPict", "lobi"};
// Each stem is followed by one slot digit in the layout, as in "soulPict0" to "soulPict9".
const char* const kSlotStems[] = {"unitAnim", "soulPict", "materialAnim", "treasurePict", "materialItem"};
// Indexed by rarity 0 to 5; rarities outside take the nearest end.
const int kTreasureBox[6] = {1, 1, 1, 2, 2, 3};
// Rarities 4 and 5 share picture 4, although their treasure boxes differ (2 and 3).
const int kRarityPict[6] = {1, 1, 2, 3, 4, 4};

int clampRarity(int rarity) { return rarity < 0 ? 0 : rarity > 5 ? 5 : rarity; }

std::string num(int v) { return std::to_string(v); }

// A null array, an index out of range and an entry of another type all give null, so callers need
// a single test.
Dictionary* at(Array* a, int i) {
    return a && i >= 0 && i < static_cast<int>(a->count()) ? dynamic_cast<Dictionary*>(a->objectAtIndex(i)) : nullptr;
}

}  // namespace

const char* const ClearRewardLayer::kClassName[] = {"ClearRewardLayer", "UnitItem", "BatchNode", "TreasureItem",
                                                    "MaterialItem"};
const LoadFunc ClearRewardLayer::kLoadFunc[] = {
    &loaderFunc<ClearRewardLayerLoader>, &loaderFunc<UnitItemLoader>, &loaderFunc<BatchNodeLoader>,
    &loaderFunc<TreasureItemLoader>,
    &loaderFunc<MaterialItemLoader>,
};
// The count must equal the length of both arrays above, which are matched by position.
const LoaderInfo ClearRewardLayer::kLoaderInfo = {5, ClearRewardLayer::kClassName, ClearRewardLayer::kLoadFunc, true,
                                                  true};

ClearRewardLayer* ClearRewardLayer::create() { return createNode<ClearRewardLayer>(); }

bool ClearRewardLayer::init() {
    if (!AnimDataLayer::init()) return false;
    // The layer handles single touches through ccTouchBegan() and ccTouchEnded(), which is what
    // this mode delivers.
    setTouchMode(kTouchesOneByOne);
    return true;
}

// Gives back the references held on the bound nodes and on the result. m_currentUnit is not
// released, because it only points at a record inside the result.
ClearRewardLayer::~ClearRewardLayer() {
    for (auto& e : m_nodes) safeRelease(e.second);
    for (UnitItem*& item : m_unitItems) safeRelease(item);
    safeRelease(m_resultData);
}

// Binds by exact name first and by stem plus digit second. "unitItem3" goes to the typed array at
// index 3, while "soulPict3" becomes an entry of m_nodes under its full name. False tells the
// caller that the name is not one of this layer's.
bool ClearRewardLayer::onAssignCCBMemberVariable(Object* target, const char* name, Node* node) {
    if (target != this || !name) return false;
    const std::string n = name;
    if (n == "bgScreen") return LayoutMemberBinding::bind(m_bgScreen, node, kSource, __FUNCTION__, __LINE__), true;
    for (const char* known : kSingleNames)
        if (n == known) return LayoutMemberBinding::bind(m_nodes[n], node, kSource, __FUNCTION__, __LINE__), true;
    // One trailing digit covers 0 to 9, exactly the kSlots entries of m_unitItems, so the index
    // taken from it cannot run past the array.
    const char digit = n.empty() ? 0 : n.back();
    if (digit < '0' || digit > '9') return false;
    const std::string stem = n.substr(0, n.size() - 1);
    if (stem == "unitItem")
        return LayoutMemberBinding::bind(m_unitItems[digit - '0'], node, kSource, __FUNCTION__, __LINE__), true;
    for (const char* known : kSlotStems)
        if (stem == known) return LayoutMemberBinding::bind(m_nodes[n], node, kSource, __FUNCTION__, __LINE__), true;
    return false;
}

SEL_CCControlHandler ClearRewardLayer::onResolveCCBCCControlSelector(Object* target, const char* name) {
    if (target != this || !name) return nullptr;
    if (strcmp(name, "btnShare") == 0) return cccontrol_selector(ClearRewardLayer::btnShare);
    return nullptr;
}

SEL_CallFuncN ClearRewardLayer::onResolveCCBCCCallFuncSelector(Object* target, const char* name) {
    if (target != this || !name) return nullptr;
    if (strcmp(name, "showTreasure") == 0) return callfuncN_selector(ClearRewardLayer::showTreasure);
    return nullptr;
}

// Looks up a bound node by its layout name. The search uses find(), so asking for a name that was
// never bound gives null and adds no empty entry to m_nodes.
Node* ClearRewardLayer::member(const std::string& name) const {
    if (name == "bgScreen") return m_bgScreen;
    // "unitItem" has 8 characters, so a valid name has exactly 9 and its last one is the slot.
    if (name.size() > 8 && name.compare(0, 8, "unitItem") == 0 && name.size() == 9) {
        const int i = name[8] - '0';
        if (i >= 0 && i < kSlots) return m_unitItems[i];
    }
    auto it = m_nodes.find(name);
    return it == m_nodes.end() ? nullptr : it->second;
}

// Prepares every slot while nothing is revealed yet: the soul or box picture is chosen, and the
// cell behind it is filled but hidden. The drop records themselves are extended on the way, so
// later readers of the same result see the added keys.
void ClearRewardLayer::load(Dictionary* result, const LoaderInfo2*) {
    using R = QuestResultRoad;
    assignRetained(m_resultData, result);
    Dictionary* stage = R::dict(result, "stage_data");
    R::setLabel(member("stageName"), R::text(stage, "stage_name"));
    Array* units = R::array(result, "drop_unit_records");
    Array* items = R::array(result, "drop_item_data");
    // More drops than slots: they are granted already; the screen shows the first ten of each.
    m_unitCount = std::min(kSlots, units ? static_cast<int>(units->count()) : 0);
    // The count is capped at kSlots, and a missing array counts as no drops.
    m_itemCount = std::min(kSlots, items ? static_cast<int>(items->count()) : 0);
    m_isFriend = R::isFriend(result);
    m_isNewClear = R::integer(stage, "is_new_clear") == 1;
    if (UserDefault::getInstance()->getBoolForKey("is_lobiRec_enable", false)) R::setVisible(member("lobi"), true);

    Array* unlocks = R::array(result, "drop_unit_unlock");
    for (int i = 0; i < m_unitCount; ++i) {
        Dictionary* unit = at(units, i);
        // A record that is not a dictionary leaves its slot as the layout made it, but the slot
        // still counts in m_unitCount and takes its turn in the chain.
        if (!unit) continue;
        R::setVisible(member("unitAnim" + num(i)), true);
        setSoulPict(R::integer(unit, "rarity"), i);
        if (UnitItem* cell = m_unitItems[i]) {
            cell->setPict(R::integer(unit, "unit_id"));
            cell->setPropertyFrame(R::integer(unit, "race_id"));
            cell->setTypeIcon(R::integer(unit, "unit_type"), R::integer(unit, "race_id"));
            // Hidden until showUnit() swaps it with the soul picture.
            cell->setVisible(false);
        }
        if (!unlocks) continue;
        // Each unlock entry is itself an array whose first dictionary names the unit. There is no
        // break, so when several entries name the same unit the last one sets unlock_stage_id.
        for (unsigned int k = 0; k < unlocks->count(); ++k) {
            auto* entry = dynamic_cast<Array*>(unlocks->objectAtIndex(k));
            Dictionary* first = at(entry, 0);
            if (first && R::integer(first, "mission_target_id") == R::integer(unit, "unit_id"))
                unit->setObject(String::create(R::text(first, "unlock_stage_id")), "unlock_stage_id");
        }
    }
    MaterialMaster* materials = MaterialMaster::getInstance();
    for (int j = 0; j < m_itemCount; ++j) {
        Dictionary* item = at(items, j);
        if (!item) continue;
        R::setVisible(member("materialAnim" + num(j)), true);
        const std::string id = R::text(item, "id");
        // The drop carries only an id; rarity and name come from the material master's row for it.
        Dictionary* row = materials && materials->getList()
                              ? materials->getList()->objectForKeyAndValue("recipe_material_id", id, false)
                              : nullptr;
        setTreasurePict(R::integer(row, "rarity"), dynamic_cast<Sprite*>(member("treasurePict" + num(j))));
        // These keys go in before the cell loads, because the cell is given this very record.
        item->setObject(String::create(R::text(row, "rarity")), "rarity");
        item->setObject(String::create(R::text(row, "name")), "name");
        item->setObject(String::create(id), "recipe_material_id");
        if (Node* cell = member("materialItem" + num(j))) {
            if (auto* data = dynamic_cast<DataObject*>(cell)) {
                data->initialize(1);
                data->load(item, nullptr);
            }
            cell->setVisible(false);
        }
    }
    // Only now, after the loop, since the rows used above come out of this instance's list.
    MaterialMaster::destroyInstance();
}

// Changes only the texture rectangle, not the texture, so the frame has to lie in the sheet the
// sprite already shows. The name is recorded even if the cache does not know the frame, in which
// case the picture stays as it was.
void ClearRewardLayer::setFrame(Sprite* sprite, const std::string& memberName, const std::string& frame) {
    if (!sprite) return;
    m_frames[memberName] = frame;
    if (SpriteFrame* f = SpriteFrameCache::getInstance()->spriteFrameByName(frame)) sprite->setTextureRect(f->getRect());
}

void ClearRewardLayer::setSoulPict(int rarity, int slot) {
    if (rarity < 3) return;  // rarities 1 and 2 keep the layout's soul
    char frame[32];
    // The file number is one below the rarity: 3 gives soul_thumb_0002.png, and 5 or more gives
    // soul_thumb_0004.png.
    snprintf(frame, sizeof frame, "soul_thumb_%04d.png", std::min(rarity, 5) - 1);
    setFrame(dynamic_cast<Sprite*>(member("soulPict" + num(slot))), "soulPict" + num(slot), frame);
}

// Picks the box by rarity, for example 4 gives 02_Treasure_box_02.png. The caller passes only the
// sprite, so its layout name, the key for m_frames, is searched for in m_nodes by pointer.
void ClearRewardLayer::setTreasurePict(int rarity, Sprite* sprite) {
    char frame[32];
    snprintf(frame, sizeof frame, "02_Treasure_box_%02d.png", kTreasureBox[clampRarity(rarity)]);
    std::string name;
    for (const auto& e : m_nodes)
        if (e.second == sprite) name = e.first;
    setFrame(sprite, name, frame);
}

void ClearRewardLayer::setFirstGetTreasure(int rarity, Sprite* sprite) {
    setTreasurePict(rarity, sprite);
    char frame[32];
    // Both pictures follow the same rarity: 2 gives box 01 and rarity mark 02, 5 gives box 03 and
    // mark 04.
    snprintf(frame, sizeof frame, "02_quest_rarity_%02d.png", kRarityPict[clampRarity(rarity)]);
    setFrame(dynamic_cast<Sprite*>(member("rarePict")), "rarePict", frame);
}

// Finds the background by going from the stage id to its area and from the area to its world.
// World 1 is used when the area has no row.
void ClearRewardLayer::onEnter() {
    using R = QuestResultRoad;
    AnimDataLayer::onEnter();
    QuestStage* stages = QuestStage::getInstance();
    const int area = stages ? stages->getAreaId(R::text(R::dict(m_resultData, "stage_data"), "stage_id")) : 0;
    QuestStage::destroyInstance();
    VO_Model::QuestArea* areas = VO_Model::QuestArea::getInstance();
    Dictionary* row = areas && areas->getList()
                          ? areas->getList()->objectForKeyAndValue("u_quest_area.area_id", num(area), false)
                          : nullptr;
    const int world = row ? R::integer(row, "world_id") : 1;
    // The row belongs to the list of this instance, so world_id is read before the instance is
    // destroyed.
    VO_Model::QuestArea::destroyInstance();
    setBgPict(kBgQuest, world);
    // animateItem() turns touches on again once everything has been revealed.
    setTouchEnabled(false);
}

// Advances the chain when a timeline ends. With two units, Enter starts unititem1, the end of
// unititem1 shows slot 0 and starts unititem2, and the end of unititem2 shows slot 1 and goes on
// to the materials. With m_unitIndex at 0 there is no unit to show yet, so Enter goes straight to
// animateItem().
void ClearRewardLayer::completedAnimationSequenceNamed(const char* name) {
    AnimDataLayer::completedAnimationSequenceNamed(name);
    if (!name) return;
    const std::string n = name;
    if (n == "Exit") return;
    if (n == "Enter" || n == "unititem" + num(m_unitIndex)) {
        if (m_unitIndex != 0) {
            if (m_firstGetPending) {
                // A first-time unit interrupts here: its presentation is pushed, its thumbnail is
                // left pending, and the chain rests until an Enter sequence completes again.
                m_firstGetPending = false;
                pushGetUnitAnim(m_currentUnit);
                m_showUnitPending = true;
                return;
            }
            // When Enter completes with a thumbnail pending, animateItem() shows it and clears the
            // flag, so it is not shown here as well.
            if (n != "Enter" || !m_showUnitPending) showUnit(nullptr);
        }
    } else if (n.compare(0, 12, "treasureitem") != 0) {
        // Other sequences, including a unititem whose number is not the current one, must not
        // advance the chain.
        return;
    }
    animateItem();
}

// Starts at most one reveal per call: units first, then materials. Each call after the last reveal
// only settles the touch state.
void ClearRewardLayer::animateItem() {
    if (m_showUnitPending) {
        showUnit(nullptr);
        m_showUnitPending = false;
    }
    if (m_unitIndex < m_unitCount) {
        // Timelines count from 1 and records from 0, so index 0 plays "unititem1".
        if (animMgr()) animMgr()->runAnimationsForSequenceNamed(("unititem" + num(m_unitIndex + 1)).c_str());
        SoundManager::getInstance()->playSe(24);
        m_currentUnit = at(QuestResultRoad::array(m_resultData, "drop_unit_records"), m_unitIndex);
        m_firstGetPending = QuestResultRoad::integer(m_currentUnit, "is_first_get") == 1;
        // Raised while the timeline is still running. Its completion is therefore recognised by
        // the name "unititem" plus m_unitIndex, and showUnit() has to subtract 1 to reach the
        // slot.
        ++m_unitIndex;
    } else if (m_itemIndex < m_itemCount) {
        Dictionary* item = at(QuestResultRoad::array(m_resultData, "drop_item_data"), m_itemIndex);
        // Kept until the showTreasure callback opens the box, when the cell can show its new mark.
        m_newItemPending = QuestResultRoad::integer(item, "is_new") != 0;
        if (animMgr()) animMgr()->runAnimationsForSequenceNamed(("treasureitem" + num(m_itemIndex + 1)).c_str());
        SoundManager::getInstance()->playSe(24);
        ++m_itemIndex;
    } else {
        // All drops are out. After the player has left, a late completion must not turn touches on
        // again.
        setTouchEnabled(!m_left);
    }
}

void ClearRewardLayer::showUnit(Node*) {
    const int k = m_unitIndex - 1;
    // Before the first reveal k is -1, and there is nothing to swap.
    if (k < 0 || k >= kSlots) return;
    QuestResultRoad::setVisible(member("soulPict" + num(k)), false);
    QuestResultRoad::setVisible(m_unitItems[k], true);
}

// Called from inside the layout's timeline, so the box turns into its cell in the middle of the
// animation and not at its end. m_itemIndex is already one ahead, as with the units.
void ClearRewardLayer::showTreasure(Node*) {
    const int k = m_itemIndex - 1;
    if (k < 0 || k >= kSlots) return;
    QuestResultRoad::setVisible(member("treasurePict" + num(k)), false);
    QuestResultRoad::setVisible(member("materialItem" + num(k)), true);
    if (m_newItemPending) {
        if (auto* cell = dynamic_cast<MaterialItem*>(member("materialItem" + num(k)))) cell->showNewPict();
        m_newItemPending = false;
    }
}

// Repacks one drop record into the form the unit-get screen loads: three parallel arrays, here
// with a single element each, for the unit's id, rarity and uid.
void ClearRewardLayer::pushGetUnitAnim(Dictionary* unit) {
    using R = QuestResultRoad;
    Dictionary* data = Dictionary::create();
    const std::pair<const char*, const char*> keys[] = {
        {"unit_ids", "unit_id"}, {"unit_rarities", "rarity"}, {"unit_uids", "unit_uid"}};
    for (const auto& k : keys) {
        Array* one = Array::create();
        one->addObject(String::create(R::text(unit, k.second)));
        data->setObject(one, k.first);
    }
    auto* screen = dynamic_cast<GachaGetUnit*>(loadCCB2(GachaGetUnit::kLoaderInfo));
    BaseScene* host = BaseScene::get();
    if (!screen || !host) return;
    screen->setType(1);
    screen->load(data, nullptr);
    host->pushFullScreenLayer(screen);
}

bool ClearRewardLayer::ccTouchBegan(Touch* touch, Event* event) { return AnimDataLayer::ccTouchBegan(touch, event); }

void ClearRewardLayer::ccTouchEnded(Touch*, Event*) {
    // Only the first touch leads on; m_left is set before any screen is pushed, so a second touch
    // cannot push another.
    if (m_left) return;
    SoundManager::getInstance()->playSe(2);
    m_left = true;
    setTouchEnabled(false);
    // First-clear rewards come before the friend check, and they need both the reward data and
    // is_new_clear equal to 1.
    if (QuestResultRoad::hasFirstClearRewards(m_resultData) && m_isNewClear) {
        QuestResultRoad::pushNext(FirstClearLayer::kLoaderInfo, m_resultData);
    } else if (m_isFriend) {
        // Set before leaving, so that exitTransStarted() finds it whenever the transition begins.
        m_leavingToMap = true;
        QuestResultRoad::toQuestMap(m_resultData);
    } else {
        QuestResultRoad::pushNext(FriendAppli::kLoaderInfo, m_resultData);
    }
}

void ClearRewardLayer::exitTransStarted() {
    AnimDataLayer::exitTransStarted();
    // The background is hidden only on the direct way to the quest map; the other two exits keep
    // it visible.
    if (m_leavingToMap) QuestResultRoad::setVisible(m_bgScreen, false);
}

// The recording service's posting screen belongs to the app shell, which this layer cannot reach.
void ClearRewardLayer::btnShare(Object*, unsigned int) { AppShell::presentShare(); }

}  // namespace N_UI
