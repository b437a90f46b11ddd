/*
 * Plays the reveal of gained units and then picks the screen that follows. load() fixes how many
 * units can be shown and prepares the first, whose rarity effect starts when the "Enter" timeline
 * ends. A touch, the skip button or the end of a rarity timeline leads to goNext(), which shows
 * the next unit or, after the last, leaves by unit count, kind and tutorial state. These paths
 * share m_index and m_count, which block any advance once the reveal has left.
 */
#include "UI/Gacha/GachaGetUnit.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "UI/BaseScene.h"
#include "UI/Gacha/GachaGetResult.h"
#include "UI/SoundManager.h"
#include "UI/Tutorial/TutoUnitScene.h"
#include "UI/Unit/UnitDetail.h"
#include "controller/TutorialController.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/draw/Sprite.h"
#include "engine/draw/SpriteFrame.h"
#include "engine/draw/Texture2D.h"
#include "engine/draw/TextureCache.h"
#include "engine/layout/LayoutAnimationManager.h"
#include "engine/layout/LayoutMemberBinding.h"
#include "engine/text/LabelProtocol.h"
#include "model/RowValue.h"
#include "model/Tutorial.h"
#include "model/UnitMaster.h"

namespace N_UI {

namespace {

// member() looks nodes up by these same strings, so the spelling has to agree with the tables
// below and with the layout.
const char* const kMembers[] = {"unitPict", "bgUnitPict", "shadowPict", "shineSprite", "comment",
                                "spiritNodeNormal", "spiritNodeRare", "spiritNodeSRare", "spiritNodeSSRare",
                                "nomal", "rare", "greatRare", "superRare",
                                "nomalMS", "rareMS", "greatRareMS", "superRareMS", "skipBtn"};
// This table and the ones after it, like kAnimName, are indexed by rarity minus 1. Rarities 1 and
// 2 share layer, spirit and sound but have a timeline each.
const char* const kLayers[] = {"nomal", "nomal", "rare", "greatRare", "superRare"};
const char* const kLayerNodes[] = {"nomalMS", "nomalMS", "rareMS", "greatRareMS", "superRareMS"};
const char* const kSpirits[] = {"spiritNodeNormal", "spiritNodeNormal", "spiritNodeRare", "spiritNodeSRare",
                                "spiritNodeSSRare"};
const int kSounds[] = {201, 201, 202, 203, 204};

// 100 and -100 are tutorial kinds; 99 and -99 are not.
bool isTutorialKind(int kind) { return kind < -99 || kind > 99; }

}  // namespace

const char* const GachaGetUnit::kClassName[] = {"GachaGetUnit"};
const LoadFunc GachaGetUnit::kLoadFunc[] = {&loaderFunc<GachaGetUnitLoader>};
const LoaderInfo GachaGetUnit::kLoaderInfo = {1, GachaGetUnit::kClassName, GachaGetUnit::kLoadFunc, false, false};
const char* const GachaGetUnit::kAnimName[5] = {"nomal", "nomal 2", "rare", "great_rare", "super_rare"};

GachaGetUnit* GachaGetUnit::create() { return createNode<GachaGetUnit>(); }

GachaGetUnit::GachaGetUnit() : m_tutorial(new TutorialController()) {}

GachaGetUnit::~GachaGetUnit() {
    engine::safeRelease(m_data);
    engine::safeRelease(m_tutorial);
}

engine::SEL_CCControlHandler GachaGetUnit::onResolveCCBCCControlSelector(engine::Object* target, const char* name) {
    if (target == this && std::strcmp(name, "skipPressed") == 0) return cccontrol_selector(GachaGetUnit::skipPressed);
    return nullptr;
}

// Lets the layout name touchEnable() as a callback, so the layout decides when touches are
// switched on.
engine::SEL_CallFuncN GachaGetUnit::onResolveCCBCCCallFuncSelector(engine::Object* target, const char* name) {
    if (target == this && std::strcmp(name, "touchEnable") == 0) return callfuncN_selector(GachaGetUnit::touchEnable);
    return nullptr;
}

bool GachaGetUnit::onAssignCCBMemberVariable(engine::Object* target, const char* name, engine::Node* node) {
    if (target != this) return false;
    return m_members.assign(kMembers, name, node, kSourcePath, __FUNCTION__, __LINE__);
}

engine::Node* GachaGetUnit::member(const std::string& name) const {
    return m_members.get(name);
}

int GachaGetUnit::clampRarity(int rarity) { return rarity < 1 ? 1 : (rarity > 5 ? 5 : rarity); }

engine::Color3B GachaGetUnit::shineColor(int rarity) {
    switch (clampRarity(rarity)) {
        case 3: return engine::Color3B(192, 214, 226);
        case 4: return engine::Color3B(255, 255, 0);
        case 5: return engine::Color3B(36, 255, 226);
        default: return engine::Color3B(142, 142, 142);
    }
}

// Any missing list or bad index gives an empty string. In showUnit() that becomes 0, which means
// rarity 1 after clamping and an id that setPict() ignores.
std::string GachaGetUnit::entry(const char* key, int index) const {
    auto* list = m_data ? dynamic_cast<engine::Array*>(m_data->objectForKey(key)) : nullptr;
    if (!list || index < 0 || static_cast<unsigned int>(index) >= list->count()) return std::string();
    return RowValue::textOf(list->objectAtIndex(index));
}

// Switches the direct children only; the node's own visibility stays as it is. A null or childless
// node is skipped.
void GachaGetUnit::setVisibleChiledren(engine::Node* node, bool visible) {
    if (!node || !node->getChildren()) return;
    for (unsigned int i = 0; i < node->getChildrenCount(); ++i)
        static_cast<engine::Node*>(node->getChildren()->objectAtIndex(i))->setVisible(visible);
}

void GachaGetUnit::setColorWithRarity(int rarity) {
    const int r = clampRarity(rarity);
    // All four groups are hidden first because the previous unit may have left another one
    // showing.
    for (const char* s : {"spiritNodeNormal", "spiritNodeRare", "spiritNodeSRare", "spiritNodeSSRare"})
        setVisibleChiledren(member(s), false);
    setVisibleChiledren(member(kSpirits[r - 1]), true);
    if (auto* shine = dynamic_cast<engine::Sprite*>(member("shineSprite"))) shine->setColor(shineColor(r));
}

void GachaGetUnit::setPict(int unitId) {
    if (unitId < 1) return;
    char name[48];
    // Id 37 gives "unit_full_0037_01.png". The padding is a minimum, and even a ten-digit id fits
    // the buffer.
    std::snprintf(name, sizeof name, "unit_full_%04d_01.png", unitId);
    engine::Texture2D* texture = engine::TextureCache::getInstance()->addImage(name);
    if (!texture) return;
    for (const char* s : {"unitPict", "bgUnitPict", "shadowPict"})
        if (auto* sprite = dynamic_cast<engine::Sprite*>(member(s))) {
            sprite->setTexture(texture);
            // The rectangle has to follow the new texture, or the sprite would keep the region of
            // the picture before it.
            sprite->setTextureRect(engine::Rect(engine::Point(0, 0), texture->getContentSize()));
        }
}

void GachaGetUnit::setUnitComment(int unitId) {
    UnitMaster* master = UnitMaster::getInstance();
    engine::Dictionary* row = master->getUnitItem(std::to_string(unitId).c_str());
    if (row && RowValue::has(row, "unitget_serif"))
        if (auto* label = dynamic_cast<engine::LabelProtocol*>(member("comment")))
            label->setString(RowValue::text(row, "unitget_serif").c_str());
    // Pairs with getInstance() above and comes last because row is still read until here.
    UnitMaster::destroyInstance();
}

// Rarity 4 gives w = 3: layer "greatRare", node "greatRareMS", timeline "great_rare" and sound
// 203. It only shows nodes, so goNext() hides the previous unit's before calling it.
void GachaGetUnit::setWordWithRarity(int rarity) {
    const int w = clampRarity(rarity) - 1;
    if (engine::Node* layer = member(kLayers[w])) layer->setVisible(true);
    if (engine::Node* node = member(kLayerNodes[w])) node->setVisible(true);
    if (animMgr()) animMgr()->runAnimationsForSequenceNamed(kAnimName[w]);
    SoundManager::getInstance()->playSe(kSounds[w]);
}

// Prepares a unit without starting its effect. The rarity is kept in m_rarity because the first
// unit's effect has to wait for the "Enter" timeline.
void GachaGetUnit::showUnit(int index) {
    const int rarity = clampRarity(std::atoi(entry("unit_rarities", index).c_str()));
    const int id = std::atoi(entry("unit_ids", index).c_str());
    setColorWithRarity(rarity);
    setPict(id);
    setUnitComment(id);
    m_rarity = rarity;
}

// setType() has to be called earlier, since the kind decides below whether unit_uids limits the
// count.
void GachaGetUnit::load(engine::Dictionary* data, const LoaderInfo2*) {
    // The new dictionary is retained before the old one goes, so passing the same one again does
    // not destroy it.
    if (data) data->retain();
    engine::safeRelease(m_data);
    m_data = data;
    m_index = 0;
    // Only the units that every list names can be shown.
    m_count = 0;
    if (auto* ids = m_data ? dynamic_cast<engine::Array*>(m_data->objectForKey("unit_ids")) : nullptr) {
        m_count = static_cast<int>(ids->count());
        auto* rarities = dynamic_cast<engine::Array*>(m_data->objectForKey("unit_rarities"));
        // Five ids with four rarities give 4; without a rarity list the count is 0 and no unit is
        // shown.
        m_count = std::min(m_count, rarities ? static_cast<int>(rarities->count()) : 0);
        // The tutorial path never reads unit_uids.
        auto* uids = dynamic_cast<engine::Array*>(m_data->objectForKey("unit_uids"));
        // An absent unit_uids does not limit the count, but a value that is not an array brings it
        // down to 0.
        if (!isTutorialKind(m_kind) && m_data->objectForKey("unit_uids"))
            m_count = std::min(m_count, uids ? static_cast<int>(uids->count()) : 0);
    }
    if (engine::Node* skip = member("skipBtn")) skip->setVisible(true);
    if (m_count > 0) showUnit(0);
}

// "Enter" starts the first unit's effect and "Exit" is ignored. The end of any other timeline
// moves on by itself, so the reveal also runs without touches.
void GachaGetUnit::completedAnimationSequenceNamed(const char* name) {
    AnimDataLayer::completedAnimationSequenceNamed(name);
    if (!name || std::strcmp(name, "Exit") == 0) return;
    if (std::strcmp(name, "Enter") == 0) {
        if (m_count > 0) setWordWithRarity(m_rarity);
        return;
    }
    if (m_index < m_count) goNext();
}

void GachaGetUnit::ccTouchesBegan(engine::Set*, engine::Event*) {
    if (m_index < m_count) goNext();
}

void GachaGetUnit::touchEnable(engine::Node*) { setTouchEnabled(true); }

void GachaGetUnit::skipPressed(engine::Object*, unsigned int) {
    if (m_index >= m_count) return;
    // Set to the last unit so that the increment in goNext() reaches the count: with 5 units at
    // index 1 it becomes 4, then 5, and the rest are passed over.
    m_index = m_count - 1;
    goNext();
}

// Advances one unit. While the index is below the count it shows that unit; on reaching the count
// it chooses the next screen once.
void GachaGetUnit::goNext() {
    ++m_index;
    for (const char* s : {"nomal", "rare", "greatRare", "superRare", "nomalMS", "rareMS", "greatRareMS", "superRareMS"})
        if (engine::Node* n = member(s)) n->setVisible(false);
    if (m_index < m_count) {
        showUnit(m_index);
        setWordWithRarity(m_rarity);
        return;
    }
    // Only the call that makes the index equal to the count may leave, so a later one cannot open
    // a second screen.
    if (m_index > m_count) return;
    Tutorial* tutorial = Tutorial::getInstance();
    const bool finished = tutorial->isFinished();
    const int checkpoint = tutorial->getCheckPoint();
    // Both values are copied out before the instance is given back.
    Tutorial::destroyInstance();
    if (m_count == 1) {
        // Kind 1 is tested first, so it reaches the detail page whatever the tutorial state; the
        // tutorial state matters only for kinds that match neither test.
        if (m_kind == 1)
            endAnim();
        else if (isTutorialKind(m_kind))
            back2Tutorial();
        else if (finished)
            showDetail(UnitDetail::kMine, 9999);
        else
            showTutoUnit(0);
        return;
    }
    if (finished) {
        GachaGetResult* grid = dynamic_cast<GachaGetResult*>(loadCCB2(GachaGetResult::kLoaderInfo));
        if (!grid) return;
        // The grid needs its data before it is placed, because its onEnter() reads the lists.
        grid->load(m_data, nullptr);
        if (BaseScene* host = BaseScene::get()) host->replaceFullScreenLayerToLayer(grid, true, true);
        return;
    }
    // Several units during an unfinished tutorial: from checkpoint 3, 4 is saved, and the reply
    // goes on in onControllerCompleted().
    saveProgress(checkpoint + 1);
}

void GachaGetUnit::endAnim() { showDetail(UnitDetail::kGacha, 2); }

void GachaGetUnit::showDetail(int kind, int origin) {
    auto* detail = dynamic_cast<UnitDetail*>(loadCCB2(UnitDetail::kLoaderInfo));
    if (!detail) return;
    // Index 0 is enough, since goNext() comes here only when there is a single unit.
    detail->load(nullptr, kind, engine::String::create(entry("unit_uids", 0)), nullptr, nullptr, nullptr, 0, 0, "0");
    detail->initialize(origin);
    if (BaseScene* host = BaseScene::get()) host->replaceFullScreenLayerToLayer(detail, true, false);
}

void GachaGetUnit::showTutoUnit(int step) {
    DataLayer* screen = loadCCB2(TutoUnitScene::kLoaderInfo);
    if (!screen) return;
    screen->initialize(step);
    if (BaseScene* host = BaseScene::get()) host->replaceFullScreenLayerToLayer(screen, true, true);
}

// The result tells back2Tutorial() whether a reply will follow or it has to leave by itself.
bool GachaGetUnit::saveProgress(int checkpoint) {
    engine::Dictionary* params = engine::Dictionary::create();
    params->setObject(engine::String::create(std::to_string(checkpoint)), "checkpoint");
    return putData(m_tutorial, &TutorialController::saveTutorialProgress, params);
}

void GachaGetUnit::back2Tutorial() {
    // Kind 102 leaves 2, saves checkpoint 4 and waits for the reply. Kind 103, or a save that does
    // not start, pops the layer at once.
    if (m_kind % 100 == 2 && saveProgress(4)) return;
    if (BaseScene* host = BaseScene::get()) host->popFullScreenLayer(true, false);
}

void GachaGetUnit::onControllerCompleted(engine::Object* result) {
    setTouchEnabled(false);
    // The reply arrives with a reference that this method gives up.
    if (result) result->release();
    showTutoUnit(1);
}

}  // namespace N_UI
