/*
 * Fills the friend request screen from a quest or arena result and leaves it once the player has
 * answered. The layout loader binds the nodes first, initialize sets the mode, and load then reads
 * "helper_data" and keeps the result for the later steps. A press either sends the request through
 * the friend controller or hands an empty dictionary straight to onControllerCompleted. Request,
 * decline and error thus share that one way out, and m_left lets it be taken once.
 */
#include "UI/Quest/FriendAppli.h"

#include "controller/AppShell.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "UI/BaseScene.h"
#include "UI/BatchNodeLoader.h"
#include "UI/Arena/ColosseumTop.h"
#include "UI/Quest/QuestResultRoad.h"
#include "UI/Unit/UnitItem.h"
#include "controller/FriendController.h"
#include "debug/DebugDump.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/device/UserDefault.h"
#include "engine/draw/Sprite.h"
#include "engine/draw/SpriteFrame.h"
#include "engine/draw/SpriteFrameCache.h"
#include "engine/layout/LayoutMemberBinding.h"
#include "model/Accessory.h"
#include "model/ModelContainer.h"
#include "model/Title.h"
#include "model/UnitMaster.h"
#include "services/GameUtil.h"

using namespace engine;

namespace N_UI {

namespace {

const char* const kSource = "jni/../../Classes/UI/Quest/UI_FriendAppli";
// The layout names accepted besides unitItem and bgScreen, and at the same time the keys of
// m_nodes. A label that load is to fill must be listed here, or its node is not bound and member()
// returns null for it.
const char* const kNames[] = {"subject", "stageNameNode", "stageName", "helperName", "rank",   "id",
                              "comment", "title",         "unitName",  "cost",       "sbLv",   "attack",
                              "hp",      "propertyPict",  "lobi"};

}  // namespace

const char* const FriendAppli::kClassName[] = {"FriendAppli", "UnitItem", "BatchNode"};
const LoadFunc FriendAppli::kLoadFunc[] = {
    &loaderFunc<FriendAppliLoader>,
    &loaderFunc<UnitItemLoader>,
    &loaderFunc<BatchNodeLoader>,
};
const LoaderInfo FriendAppli::kLoaderInfo = {3, FriendAppli::kClassName, FriendAppli::kLoadFunc, true, false};

FriendAppli* FriendAppli::create() { return createNode<FriendAppli>(); }

bool FriendAppli::init() {
    if (!AnimDataLayer::init()) return false;
    // Owned by this layer and released in the destructor.
    m_friend = new FriendController();
    return true;
}

FriendAppli::~FriendAppli() {
    // The map holds retained nodes, so each slot is released here. m_bgScreen is bound below too
    // but belongs to the base class, and is left to it.
    for (auto& e : m_nodes) safeRelease(e.second);
    safeRelease(m_unitItem);
    safeRelease(m_result);
    safeRelease(m_friend);
}

bool FriendAppli::onAssignCCBMemberVariable(Object* target, const char* name, Node* node) {
    if (target != this || !name) return false;
    // The comma expression drops what bind returns and reports the name as handled in any case.
    if (strcmp(name, "unitItem") == 0)
        return LayoutMemberBinding::bind(m_unitItem, node, kSource, __FUNCTION__, __LINE__), true;
    if (strcmp(name, "bgScreen") == 0)
        return LayoutMemberBinding::bind(m_bgScreen, node, kSource, __FUNCTION__, __LINE__), true;
    for (const char* known : kNames)
        if (strcmp(name, known) == 0)
            return LayoutMemberBinding::bind(m_nodes[known], node, kSource, __FUNCTION__, __LINE__), true;
    return false;
}

SEL_CCControlHandler FriendAppli::onResolveCCBCCControlSelector(Object* target, const char* name) {
    if (target != this || !name) return nullptr;
    if (strcmp(name, "btnPressed") == 0) return cccontrol_selector(FriendAppli::btnPressed);
    if (strcmp(name, "btnShare") == 0) return cccontrol_selector(FriendAppli::btnShare);
    return nullptr;
}

// Looks names up with find, so that asking for an unbound node returns null and does not add an
// empty slot to the map.
Node* FriendAppli::member(const std::string& name) const {
    if (name == "unitItem") return m_unitItem;
    if (name == "bgScreen") return m_bgScreen;
    auto it = m_nodes.find(name);
    return it == m_nodes.end() ? nullptr : it->second;
}

// Draws on three sources: the helper's own row for name, comment, rank, id and skill level, the
// unit master for unit name, cost and race, and the computed status for hp and attack. The mode
// must be set before, because it decides between the stage name and the arena form.
void FriendAppli::load(Dictionary* result, const LoaderInfo2*) {
    using R = QuestResultRoad;
    if (result) cclogObject(result, "FriendAppli", 0);
    Dictionary* helper = R::dict(result, "helper_data");
    if (m_mode != 0) {
        R::setVisible(member("stageNameNode"), false);
        if (BaseScene* host = BaseScene::get()) host->shieldTouchFooder(false);
    } else {
        R::setLabel(member("stageName"), R::text(R::dict(result, "stage_data"), "stage_name"));
    }
    const std::string unitId = R::text(helper, "leader_unit_id");
    const std::string unitLevel = R::text(helper, "leader_unit_level");

    // Emptied first, so that loading a second time does not pile the abilities of two helpers
    // together.
    m_abilityIds.clear();
    GameUtil::makeAbilityIds(unitId, {R::text(helper, "ability_1"), R::text(helper, "ability_2"), R::text(helper, "ability_3")},
                             m_abilityIds);
    const std::string accessoryId = R::text(helper, "accessory_id");
    // An empty id and "0" both convert to 0 and mean that no accessory is worn.
    if (std::atoi(accessoryId.c_str()) != 0) {
        Accessory* accessories = Accessory::getInstance();
        Dictionary* info = accessories ? accessories->getAccessoryInfo(accessoryId) : nullptr;
        const std::string list = R::text(info, "ability_id");
        size_t start = 0;
        // Splits the comma list and skips empty parts. For "12,,7" the parts start at 0, 3 and 4:
        // "12" is added, the empty one is passed over, "7" is added, and start becomes 6, past the
        // length of 5. An empty list goes round once and adds nothing.
        while (start <= list.size()) {
            size_t comma = list.find(',', start);
            if (comma == std::string::npos) comma = list.size();
            if (comma > start) m_abilityIds.push_back(list.substr(start, comma - start));
            start = comma + 1;
        }
        Accessory::destroyInstance();
    }
    // Computed after the accessory's abilities have joined the list, so that hp and attack include
    // them.
    Dictionary* status = GameUtil::buffedUnitStatus(unitId, unitLevel, m_abilityIds);

    UnitMaster* master = UnitMaster::getInstance();
    Dictionary* row = master && master->getList() ? master->getList()->objectForKeyAndValue("unit_id", unitId, false) : nullptr;
    // A copy: the master's cached row keeps its own level.
    Dictionary* shown = row ? Dictionary::createWithDictionary(row) : Dictionary::create();
    shown->setObject(String::create(unitLevel), "level");
    // The row is not used after this point; what follows reads the copy.
    UnitMaster::destroyInstance();
    if (m_unitItem) {
        m_unitItem->initialize(0);
        m_unitItem->load(shown, nullptr);
    }

    R::setLabel(member("helperName"), R::text(helper, "name"));
    R::setLabel(member("comment"), R::text(helper, "profile_comment"));
    R::setLabel(member("rank"), R::text(helper, "level"));
    R::setLabel(member("cost"), R::text(shown, "cost"));
    R::setLabel(member("id"), R::text(helper, "user_id"));
    R::setLabel(member("sbLv"), R::text(helper, "unit_skill_level"));
    R::setLabel(member("unitName"), R::text(shown, "name"));
    R::setLabel(member("hp"), R::text(status, "hp"));
    R::setLabel(member("attack"), R::text(status, "atk"));
    const int race = R::integer(shown, "race_id");
    // A race of 0, as for a unit without a master row, leaves the picture of the layout in place.
    if (race > 0) {
        if (auto* pict = dynamic_cast<Sprite*>(member("propertyPict"))) {
            char frame[32];
            snprintf(frame, sizeof frame, "00_icn_%d.png", race);
            // Just the rectangle is changed, not the texture, so the icon has to lie on the same
            // sheet as the picture set in the layout. Race 3 picks "00_icn_3.png".
            if (SpriteFrame* f = SpriteFrameCache::getInstance()->spriteFrameByName(frame)) pict->setTextureRect(f->getRect());
        }
    }
    Title* titles = Title::getInstance();
    R::setLabel(member("title"), titles ? titles->titleWithPoint(R::text(helper, "colosseum_point")) : "");
    Title::destroyInstance();
    // The recording button appears when the setting is on and the screen was not opened from the
    // arena.
    if (UserDefault::getInstance()->getBoolForKey("is_lobiRec_enable", false) && m_mode == 0)
        R::setVisible(member("lobi"), true);
    // Kept because btnPressed takes the user id from it and the way back to the quest map needs
    // it.
    assignRetained(m_result, result);
}

void FriendAppli::btnPressed(Object* sender, unsigned int) {
    if (m_left) return;
    auto* node = dynamic_cast<Node*>(sender);
    // A sender that is not a node is treated like tag 0, as a decline.
    if (!node || node->getTag() == 0) {
        Dictionary* empty = Dictionary::create();
        empty->retain();  // the completion owns the reference it is handed
        onControllerCompleted(empty);
        return;
    }
    const std::string userId = QuestResultRoad::text(QuestResultRoad::dict(m_result, "helper_data"), "user_id");
    // The screen does not leave here. m_left stays false until onControllerCompleted runs.
    putData(m_friend, &FriendController::setFriendRequest, String::create(userId));
}

void FriendAppli::errorCallback(int /*button*/) {
    Dictionary* empty = Dictionary::create();
    empty->retain();  // the completion owns the reference it is handed
    onControllerCompleted(empty);
}

// The reply is passed to the base class and its content is not read here, so an empty dictionary
// serves as well as an answer from the server. The counter rises before the checks and therefore
// also counts completions that change nothing.
void FriendAppli::onControllerCompleted(Object* reply) {
    ++m_completed;
    AnimDataLayer::onControllerCompleted(reply);
    if (m_left) return;
    BaseScene* host = BaseScene::get();
    if (!host) return;
    // Set before the next screen is loaded, so that a further completion or press finds the layer
    // already left.
    m_left = true;
    if (m_mode != 0) {
        if (DataLayer* top = loadCCB2(ColosseumTop::kLoaderInfo)) {
            top->initialize(1);
            host->replaceAllLayers(top, true, true);
        }
        return;
    }
    QuestResultRoad::toQuestMap(m_result);
}

void FriendAppli::exitTransStarted() {
    AnimDataLayer::exitTransStarted();
    // Shields the footer again, which load had opened in arena mode; the call is made in either
    // mode.
    if (BaseScene* host = BaseScene::get()) host->shieldTouchFooder(true);
    QuestResultRoad::setVisible(m_bgScreen, false);
}

// The recording service's posting screen belongs to the app shell, which this layer cannot reach.
void FriendAppli::btnShare(Object*, unsigned int) { AppShell::presentShare(); }

}  // namespace N_UI
