/*
 * Presents the rewards of a first clear, then walks through the notices and screens that follow
 * it. load fills the reward lines and icons and adds some of the quantities to the user's
 * properties, which the header picks up once the enter transition is over. A finished touch goes
 * through setData to dlgCallback, which shows one unlocked sub quest per run. When none is left,
 * it goes on to the ability effect, the quest map or the friend application. m_left marks that the
 * screen has been left and keeps touch shut from then on.
 */
#include "UI/Quest/FirstClearLayer.h"

#include "controller/AppShell.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "UI/BaseScene.h"
#include "UI/BatchNodeLoader.h"
#include "UI/Quest/EffectGetAvility.h"
#include "UI/Quest/FriendAppli.h"
#include "UI/Quest/QuestResultRoad.h"
#include "UI/ShieldLayerLoader.h"
#include "UI/SoundManager.h"
#include "UI/Unit/Accessory/AccessoryItem.h"
#include "UI/Unit/UnitItem.h"
#include "UI/Village/MaterialBox/MaterialItem.h"
#include "UI/Quest/SubQuestDlg.h"
#include "controller/QuestController.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/device/UserDefault.h"
#include "engine/draw/Sprite.h"
#include "engine/layout/LayoutMemberBinding.h"
#include "model/Accessory.h"
#include "model/MaterialMaster.h"
#include "model/ModelContainer.h"
#include "model/UnitAbility.h"
#include "model/UnitMaster.h"
#include "model/RowValue.h"
#include "model/User.h"

using namespace engine;

namespace N_UI {

namespace {

const char* const kSource = "jni/../../Classes/UI/Quest/UI_FirstClearLayer";
const char* const kNames[] = {"stageName", "clearReward0", "clearReward1", "clearReward2", "clearReward3",
                              "pictNode", "shield", "lobi"};

// A picture by frame name; an empty sprite stands in for a frame the caches lack.
Sprite* frameSprite(const std::string& name) {
    Sprite* s = Sprite::createWithSpriteFrameName(name);
    return s ? s : Sprite::create();
}

// Finds the master row of a unit by its id. The result is null without a master, a list or a
// matching row, so the code that picks frames tests it first.
Dictionary* unitRow(const std::string& unitId) {
    UnitMaster* master = UnitMaster::getInstance();
    Dictionary* row =
        master && master->getList() ? master->getList()->objectForKeyAndValue("unit_id", unitId, false) : nullptr;
    UnitMaster::destroyInstance();
    return row;
}

// Adds a reward to a user property, which is kept as decimal text: "1200" and a quantity of "300"
// become "1500". A property that is missing or not a string counts as 0.
void addToProperty(const char* key, const std::string& quantity) {
    User* user = User::getInstance();
    if (!user) return;
    auto* now = dynamic_cast<String*>(user->getProperty(key));
    const long sum = (now ? std::atol(now->getCString()) : 0) + std::atol(quantity.c_str());
    user->setProperty(key, String::create(std::to_string(sum)));
    User::destroyInstance();
}

}  // namespace

const char* const FirstClearLayer::kClassName[] = {"FirstClearLayer", "ShieldLayer", "UnitItem", "BatchNode"};
const LoadFunc FirstClearLayer::kLoadFunc[] = {
    &loaderFunc<FirstClearLayerLoader>,
    &loaderFunc<ShieldLayerLoader>,
    &loaderFunc<UnitItemLoader>,
    &loaderFunc<BatchNodeLoader>,
};
// The 4 is the length of both tables above, and entry i of one belongs to entry i of the other. A
// class added to the layout needs a line in both and a higher count.
const LoaderInfo FirstClearLayer::kLoaderInfo = {4, FirstClearLayer::kClassName, FirstClearLayer::kLoadFunc, true,
                                                 true};

FirstClearLayer* FirstClearLayer::create() { return createNode<FirstClearLayer>(); }

bool FirstClearLayer::init() {
    if (!AnimDataLayer::init()) return false;
    setTouchMode(kTouchesOneByOne);
    return true;
}

FirstClearLayer::~FirstClearLayer() {
    for (auto& e : m_nodes) safeRelease(e.second);
    safeRelease(m_resultData);
    safeRelease(m_subQuestIds);
    safeRelease(m_abilityReward);
}

bool FirstClearLayer::onAssignCCBMemberVariable(Object* target, const char* name, Node* node) {
    if (target != this || !name) return false;
    // The background has a field of its own instead of a map entry; member() covers it under the
    // same name.
    if (strcmp(name, "bgScreen") == 0)
        return LayoutMemberBinding::bind(m_bgScreen, node, kSource, __FUNCTION__, __LINE__), true;
    for (const char* known : kNames)
        if (strcmp(name, known) == 0)
            return LayoutMemberBinding::bind(m_nodes[known], node, kSource, __FUNCTION__, __LINE__), true;
    return false;
}

SEL_CCControlHandler FirstClearLayer::onResolveCCBCCControlSelector(Object* target, const char* name) {
    if (target != this || !name) return nullptr;
    if (strcmp(name, "btnShare") == 0) return cccontrol_selector(FirstClearLayer::btnShare);
    return nullptr;
}

Node* FirstClearLayer::member(const std::string& name) const {
    if (name == "bgScreen") return m_bgScreen;
    auto it = m_nodes.find(name);
    return it == m_nodes.end() ? nullptr : it->second;
}

// Fills the screen straight from the result, so the layout's nodes have to be bound by then. Load
// a result just once: the call takes an ability reward out of its list and adds quantities to the
// user, and a second call would do both again.
void FirstClearLayer::load(Dictionary* result, const LoaderInfo2*) {
    using R = QuestResultRoad;
    assignRetained(m_resultData, result);
    R::setLabel(member("stageName"), R::text(R::dict(result, "stage_data"), "stage_name"));
    Array* rewards = R::array(R::dict(result, "clear_reward_data"), "reward_items");
    m_isFriend = R::isFriend(result);

    // The first ability reward is taken out of the list (later screens see the list without it)
    // and presented; further ones stay and show as empty lines.
    if (rewards) {
        for (unsigned int i = 0; i < rewards->count(); ++i) {
            auto* reward = dynamic_cast<Dictionary*>(rewards->objectAtIndex(i));
            if (R::integer(reward, "item_type") != 6) continue;
            safeRelease(m_abilityReward);
            // The created array is autoreleased; the retain makes it this layer's own until the
            // destructor or a later load releases it.
            m_abilityReward = Array::create();
            m_abilityReward->retain();
            // Added here before it is removed there, so the reward has a holder throughout. The
            // loop ends right after the removal, so the shifted indices do no harm.
            m_abilityReward->addObject(reward);
            rewards->removeObjectAtIndex(i);
            m_hasAbility = true;
            break;
        }
    }

    // Counted after the ability reward is taken out, so it leaves no gap in the row.
    const int n = rewards ? static_cast<int>(rewards->count()) : 0;
    Node* holder = member("pictNode");
    const Size size = holder ? holder->getContentSize() : Size();
    // Centre of the first icon in a row centred in the holder, with icons 49 wide and gaps of 8.
    // Three rewards in a holder 300 wide: the row is 3 * 49 + 2 * 8 = 163, so left is 150 - 81.5 +
    // 24.5 = 93. With steps of 57 (49 + 8) the centres lie at 93, 150 and 207.
    const float left = size.width / 2 - (49.0f * n + 8.0f * (n - 1)) / 2 + 24.5f;
    // Rewards past the four lines are granted already; there is no line to show them on.
    for (int j = 0; j < n && j < kLines; ++j) {
        auto* reward = dynamic_cast<Dictionary*>(rewards->objectAtIndex(j));
        std::string text;
        addIcon(reward, Point(left + 57.0f * j, size.height / 2), text);
        R::setLabel(member("clearReward" + std::to_string(j)), text);
    }
}

// Writes the reward's line into text, puts its icon at the given centre and, for money, magic
// stones and mana, adds the quantity to the user as well. A type without a case leaves text empty
// and adds no icon.
void FirstClearLayer::addIcon(Dictionary* reward, const Point& at, std::string& text) {
    using R = QuestResultRoad;
    Node* holder = member("pictNode");
    const std::string quantity = R::text(reward, "quantity");
    const std::string itemId = R::text(reward, "item_id");
    Node* icon = nullptr;
    switch (R::integer(reward, "item_type")) {
    case 1:
        text = "ゴールドを" + quantity + "獲得した！";
        icon = frameSprite("02_icn_money.png");
        addToProperty("money", quantity);
        break;
    case 2:
        // Type 2 is split by item id: 1 is magic stones, 2 is friend points and any other id is
        // shown as medals.
        if (std::atoi(itemId.c_str()) == 1) {
            text = "魔石を" + quantity + "個獲得した！";
            icon = frameSprite("02_icn_diamond.png");
            addToProperty("magic_stone_num", quantity);
        } else if (std::atoi(itemId.c_str()) == 2) {
            text = quantity + "フレンドptを獲得した！";
            icon = frameSprite("02_icn_friend_point.png");
        } else {
            text = "メダルを" + quantity + "枚獲得した！";
            icon = frameSprite("00_thumb_medal.png");
        }
        break;
    case 3: {
        // The thumbnail is stacked on a 49 by 49 background, later children on top: the picture,
        // the race frame, then the type mark. Unit 12 of race 3 uses "unit_thumb_0012_01.png" and
        // "00_frm_thumb_03.png".
        Dictionary* row = unitRow(itemId);
        text = R::text(row, "name") + "を獲得した!";
        Sprite* bg = frameSprite("00_frm_thumb_bg.png");
        char file[48];
        snprintf(file, sizeof file, "unit_thumb_%04d_01.png", std::atoi(itemId.c_str()));
        Sprite* pict = Sprite::create(file);
        // An empty sprite takes the place of a missing picture, so the position and addChild below
        // have something to work on.
        if (!pict) pict = Sprite::create();
        pict->setPosition(Point(24.5f, 24.5f));
        bg->addChild(pict);
        char frame[40];
        // Without a row or a race the neutral frame is used, while the type mark below is simply
        // left out.
        if (row && row->hasKey("race_id"))
            snprintf(frame, sizeof frame, "00_frm_thumb_%02d.png", R::integer(row, "race_id"));
        else
            snprintf(frame, sizeof frame, "00_frm_thumb_non.png");
        Sprite* frm = frameSprite(frame);
        frm->setPosition(Point(24.5f, 24.5f));
        bg->addChild(frm);
        if (row && row->hasKey("unit_type")) {
            snprintf(frame, sizeof frame, "00_frm_thumb_type_%02d.png", R::integer(row, "unit_type"));
            Sprite* type = frameSprite(frame);
            type->setPosition(Point(7.84f, 41.65f));
            bg->addChild(type);
        }
        icon = bg;
        break;
    }
    case 5: {
        // The master is given back only at the end of the case, after the name has been read and
        // the cell has loaded the row.
        MaterialMaster* materials = MaterialMaster::getInstance();
        Dictionary* row = materials && materials->getList()
                              ? materials->getList()->objectForKeyAndValue("m_recipe_material.recipe_material_id",
                                                                           itemId, false)
                              : nullptr;
        text = R::text(row, "name") + "を獲得した!";
        if (auto* cell = dynamic_cast<MaterialItem*>(loadCCB(MaterialItem::kLoaderInfo))) {
            if (row) cell->load(row, nullptr);
            // The name is already in the reward's text line, so the cell shows just its picture
            // part.
            cell->setNameClear();
            cell->setCountClear();
            icon = cell;
        }
        MaterialMaster::destroyInstance();
        break;
    }
    case 7: {
        Accessory* accessories = Accessory::getInstance();
        Dictionary* info = accessories ? accessories->getAccessoryInfo(itemId) : nullptr;
        text = R::text(info, "accessory_name") + "を獲得した!";
        // The text is set before the cell is loaded, so the line still appears if the cell cannot
        // be made; the icon then stays null and is skipped below.
        if (auto* cell = dynamic_cast<AccessoryItem*>(loadCCB2(AccessoryItem::kLoaderInfo))) {
            cell->setPict(std::atoi(itemId.c_str()));
            cell->setRarity(R::integer(info, "rarity"));
            icon = cell;
        }
        Accessory::destroyInstance();
        break;
    }
    case 9:
        text = "マナを" + quantity + "獲得した！";
        icon = frameSprite("02_icn_mana.png");
        addToProperty("village_point", quantity);
        break;
    default:
        break;
    }
    // Text and credit above do not depend on the icon or the holder; without either, just the
    // picture is missing.
    if (icon && holder) {
        icon->setPosition(at);
        holder->addChild(icon);
    }
}

void FirstClearLayer::onEnter() {
    AnimDataLayer::onEnter();
    // Entering again after the screen has been left does not open touch again.
    setTouchEnabled(!m_left);
    if (UserDefault::getInstance()->getBoolForKey("is_lobiRec_enable", false))
        QuestResultRoad::setVisible(member("lobi"), true);
}

void FirstClearLayer::enterTransFinished() {
    AnimDataLayer::enterTransFinished();
    // load has changed the user's money, stones or mana by now, and the header has to show the new
    // amounts.
    if (BaseScene* host = BaseScene::get()) host->updateHeader();
    SoundManager::getInstance()->playSe(31);
}

bool FirstClearLayer::ccTouchBegan(Touch* touch, Event* event) { return AnimDataLayer::ccTouchBegan(touch, event); }

void FirstClearLayer::ccTouchEnded(Touch*, Event*) {
    if (m_left) return;
    SoundManager::getInstance()->playSe(2);
    setData();
}

// Starts the round of unlock notices. m_subQuestIndex is not reset here, so sub quests already
// announced are not shown again.
void FirstClearLayer::setData() {
    assignRetained(m_subQuestIds,
                   QuestResultRoad::array(QuestResultRoad::dict(m_resultData, "clear_reward_data"), "reward_unit_unlock"));
    dlgCallback();
}

// One step of the way out: a run either shows the next notice and returns, or leaves the screen.
// With two unlocked sub quests the first two runs show a notice each and the third one leaves;
// with an empty or missing list the first run leaves.
void FirstClearLayer::dlgCallback() {
    using R = QuestResultRoad;
    BaseScene* host = BaseScene::get();
    // The notice that called back is this screen's to take away.
    if (host && host->isShowDialog()) host->removeModalDlg();
    if (m_subQuestIds && m_subQuestIndex < static_cast<int>(m_subQuestIds->count())) {
        const std::string id = RowValue::textOf(m_subQuestIds->objectAtIndex(m_subQuestIndex));
        QuestController* quests = new QuestController();
        Dictionary* info = quests->getSubStageInfo(std::atoi(id.c_str()));
        // The info may be held by the controller alone, so it is retained before the controller is
        // released and given back once the dialog has been shown.
        if (info) info->retain();
        quests->release();
        // Moved on before the dialog opens, so the run that follows its closing finds the next id.
        ++m_subQuestIndex;
        SubQuestDlg::show(info, callfuncI_selector(FirstClearLayer::subQuestClosed), this);
        if (info) info->release();
        return;
    }
    // Without a host there is nowhere to go; m_left is still false, so a later touch can try
    // again.
    if (!host) return;
    m_left = true;
    setTouchEnabled(false);
    if (m_hasAbility && m_abilityReward && m_abilityReward->count() > 0) {
        auto* reward = dynamic_cast<Dictionary*>(m_abilityReward->objectAtIndex(0));
        const std::string unitId = R::text(reward, "item_id");
        // Gathers what EffectGetAvility reads. The keys have to match the ones used there,
        // "avility_name" and "avility_description" included.
        Dictionary* effect = Dictionary::create();
        effect->setObject(String::create(unitId), "unit_id");
        Dictionary* row = unitRow(unitId);
        effect->setObject(String::create(R::text(row, "name")), "unit_name");
        effect->setObject(String::create(R::text(row, "race_id")), "unit_race_id");
        effect->setObject(String::create(R::text(row, "unit_type")), "unit_type");
        // For an ability reward the quantity is not an amount but the number of the unit's ability
        // slot: 2 reads the column "ability_2", whose value is the id looked up in UnitAbility.
        const std::string slot = "ability_" + std::to_string(R::integer(reward, "quantity"));
        UnitAbility* abilities = UnitAbility::getInstance();
        Dictionary* ability = abilities ? abilities->getItemWithId(R::integer(row, slot.c_str())) : nullptr;
        effect->setObject(String::create(R::text(ability, "name")), "avility_name");
        effect->setObject(String::create(R::text(ability, "description")), "avility_description");
        UnitAbility::destroyInstance();
        // The whole result travels along, since the effect screen takes over the choice between
        // friend application and quest map and needs the result and "is_friend" for it.
        if (m_resultData) effect->setObject(m_resultData, "dic");
        effect->setObject(String::create(m_isFriend ? "1" : "0"), "is_friend");
        if (DataLayer* layer = loadCCB2(EffectGetAvility::kLoaderInfo)) {
            layer->load(effect, nullptr);
            host->replaceLayerToFullScreenLayer(layer);
        }
        return;
    }
    if (m_isFriend) {
        // Set before the move starts, because exitTransStarted reads it.
        m_leavingToMap = true;
        R::toQuestMap(m_resultData);
        return;
    }
    // The helper is not a friend yet, so the friend application comes before the map.
    R::pushNext(FriendAppli::kLoaderInfo, m_resultData);
}

void FirstClearLayer::exitTransStarted() {
    AnimDataLayer::exitTransStarted();
    // The background is hidden just on the direct way to the map; on the other ways it stays up
    // during the transition.
    if (m_leavingToMap) QuestResultRoad::setVisible(m_bgScreen, false);
}

// The recording service's posting screen belongs to the app shell, which this layer cannot reach.
void FirstClearLayer::btnShare(Object*, unsigned int) { AppShell::presentShare(); }

}  // namespace N_UI
