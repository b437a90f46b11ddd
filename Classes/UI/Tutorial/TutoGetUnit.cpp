/*
 * Shows an obtained unit: its picture on two sprites, effects coloured by rarity, and a rarity
 * word whose timeline decides when the screen closes. load takes the id and rarity from the first
 * entries of the data and has to run before onEnter, which starts the timeline.
 * completedAnimationSequenceNamed counts finished rarity timelines and closes the screen when the
 * count equals the number of unit ids. In mode 2, the end of the entry transition also sends a
 * checkpoint save.
 */
#include "UI/Tutorial/TutoGetUnit.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "UI/BaseScene.h"
#include "controller/TutorialController.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Log.h"
#include "engine/base/String.h"
#include "engine/draw/ParticleSystem.h"
#include "engine/draw/Sprite.h"
#include "engine/draw/Texture2D.h"
#include "engine/draw/TextureCache.h"
#include "engine/layout/LayoutAnimationManager.h"
#include "engine/scene/Director.h"
#include "model/RowValue.h"

namespace N_UI {

namespace {

// These strings are lookup keys, nomal included: the layout, kWords and wordOf have to spell them
// alike, or a node is not found.
const char* const kMembers[] = {"unitPict", "bgUnitPict", "shineSprite", "comment", "spiritNode",
                                "nomal", "rare", "greatRare", "superRare",
                                "nomalMS", "rareMS", "greatRareMS", "superRareMS"};
const char* const kWords[] = {"nomal", "rare", "greatRare", "superRare", "nomalMS", "rareMS", "greatRareMS",
                              "superRareMS"};
// Only the end of one of these timelines counts towards closing the screen.
const char* const kTimelines[] = {"nomal", "rare", "great_rare", "super_rare"};

// One rarity's entry: the two nodes to show and the timeline to run. Node and timeline names can
// differ, as greatRare and great_rare do.
struct WordRow {
    const char* layer;
    const char* second;
    const char* timeline;
};

// Rarities 1 to 5; anything else shows no word.
const WordRow* wordOf(int rarity) {
    // The row is rarity - 1, and rarities 1 and 2 look the same. Rarity 4 takes row 3: greatRare,
    // greatRareMS and the timeline great_rare.
    static const WordRow rows[] = {{"nomal", "nomalMS", "nomal"},
                                   {"nomal", "nomalMS", "nomal"},
                                   {"rare", "rareMS", "rare"},
                                   {"greatRare", "greatRareMS", "great_rare"},
                                   {"superRare", "superRareMS", "super_rare"}};
    return rarity >= 1 && rarity <= 5 ? &rows[rarity - 1] : nullptr;
}

// A missing key, a value that is no array and an empty list all give an empty string. atoi makes 0
// of it, which means no picture and no rarity word.
std::string firstOf(engine::Dictionary* data, const char* key) {
    auto* list = data ? dynamic_cast<engine::Array*>(data->objectForKey(key)) : nullptr;
    if (!list || list->count() == 0) return std::string();
    return RowValue::textOf(list->objectAtIndex(0));
}

}  // namespace

const char* const TutoGetUnit::kClassName[] = {"TutoGetUnit"};
const LoadFunc TutoGetUnit::kLoadFunc[] = {&loaderFunc<TutoGetUnitLoader>};
const LoaderInfo TutoGetUnit::kLoaderInfo = {1, TutoGetUnit::kClassName, TutoGetUnit::kLoadFunc, true, true};

TutoGetUnit* TutoGetUnit::create() { return createNode<TutoGetUnit>(); }

TutoGetUnit::TutoGetUnit() : m_tutorial(new TutorialController()) {}

TutoGetUnit::~TutoGetUnit() {
    engine::safeRelease(m_data);
    engine::safeRelease(m_tutorial);
}

bool TutoGetUnit::onAssignCCBMemberVariable(engine::Object* target, const char* name, engine::Node* node) {
    if (target != this) return false;
    return m_members.assign(kMembers, name, node, kSourcePath, __FUNCTION__, __LINE__);
}

void TutoGetUnit::load(engine::Dictionary* data, const LoaderInfo2*) {
    // The new data is retained before the old is released, so loading the same dictionary again
    // does not free it.
    if (data) data->retain();
    engine::safeRelease(m_data);
    m_data = data;
    setPict(std::atoi(firstOf(m_data, "unit_ids").c_str()));
    // The rarity is kept because the word has to wait for onEnter, where the animation manager is
    // found; picture and colours are set right away.
    m_rarity = std::atoi(firstOf(m_data, "unit_rarities").c_str());
    setColorWithRarity(m_rarity);
}

void TutoGetUnit::onEnter() {
    DataLayer::onEnter();
    // The animation manager is kept as the root's user object. This layer becomes its delegate
    // before a timeline starts, so that the timeline's end is reported here.
    m_animMgr = dynamic_cast<engine::LayoutAnimationManager*>(getUserObject());
    if (m_animMgr) m_animMgr->setDelegate(this);
    setWordWithRarity(m_rarity);
    // Without a rarity timeline nothing would close the screen: a touch does.
    if (!wordOf(m_rarity)) setTouchEnabled(true);
}

void TutoGetUnit::ccTouchesBegan(engine::Set*, engine::Event*) {
    // Repeats the test from onEnter, so a touch cannot cut a rarity timeline short.
    if (!wordOf(m_rarity)) endAnim();
}

void TutoGetUnit::onExit() {
    // The manager retains its delegate: letting go here breaks the cycle with the root.
    if (m_animMgr && m_animMgr->getDelegate() == this) m_animMgr->setDelegate(nullptr);
    // The pointer is borrowed, with no reference of its own; onEnter fetches it again.
    m_animMgr = nullptr;
    DataLayer::onExit();
}

void TutoGetUnit::enterTransFinished() {
    DataLayer::enterTransFinished();
    // In another mode the screen is shown without a save.
    if (m_mode != 2) return;
    engine::Dictionary* params = engine::Dictionary::create();
    params->setObject(engine::String::create("4"), "checkpoint");
    putData(m_tutorial, &TutorialController::saveTutorialProgress, params);
}

void TutoGetUnit::setPict(int unitId) {
    // An id below 1, as from missing data, keeps the layout's own picture.
    if (unitId < 1) return;
    char name[48];
    // The id is padded to four digits: unit 12 gives unit_full_0012_01.png.
    std::snprintf(name, sizeof name, "unit_full_%04d_01.png", unitId);
    engine::Texture2D* texture = engine::TextureCache::getInstance()->addImage(name);
    if (!texture) return;
    for (const char* s : {"unitPict", "bgUnitPict"})
        if (auto* sprite = dynamic_cast<engine::Sprite*>(member(s))) {
            sprite->setTexture(texture);
            // Both sprites take the whole texture, whatever rectangle the layout gave them.
            sprite->setTextureRect(engine::Rect(engine::Point(0, 0), texture->getContentSize()));
        }
}

void TutoGetUnit::setColorWithRarity(int rarity) {
    engine::logDebug("%s::%s", kClassName[0], "setColorWithRarity");
    // Rarities above 5 lie outside the colour table and keep the layout's own colours.
    if (rarity < 3 || rarity > 5) return;
    // Both tables are indexed by rarity - 3, so rarities 3 to 5 use rows 0 to 2. Rarity 4 takes
    // row 1 in each: 0.44 and 0.73 of 255 are about 112 and 186, the same blue.
    static const engine::Color4F particles[] = {engine::Color4F(255, 255, 0, 0), engine::Color4F(0, 0.44f, 0.73f, 0),
                                                engine::Color4F(1, 0, 0, 0)};
    static const engine::Color3B tints[] = {engine::Color3B(243, 150, 0), engine::Color3B(0, 112, 186),
                                            engine::Color3B(255, 0, 0)};
    if (engine::Node* spirit = member("spiritNode"))
        if (engine::Array* children = spirit->getChildren()) {
            int index = 0;
            for (engine::Object* o : children->objects()) {
                if (auto* particle = dynamic_cast<engine::ParticleSystem*>(o)) {
                    particle->setStartColor(particles[rarity - 3]);
                    engine::logDebug("color: %d : %d", rarity - 2, index);
                }
                // Children that are not particle systems are counted too, so the logged index is
                // the position within spiritNode.
                ++index;
            }
        }
    if (auto* shine = dynamic_cast<engine::Sprite*>(member("shineSprite"))) shine->setColor(tints[rarity - 3]);
}

// Needs the manager found in onEnter; without it the word is shown but no timeline runs. A rarity
// without a row changes nothing.
void TutoGetUnit::setWordWithRarity(int rarity) {
    const WordRow* row = wordOf(rarity);
    if (!row) return;
    if (engine::Node* n = member(row->layer)) n->setVisible(true);
    if (engine::Node* n = member(row->second)) n->setVisible(true);
    if (m_animMgr) m_animMgr->runAnimationsForSequenceNamed(row->timeline);
}

// Missing data or a missing list counts as 0 units.
int TutoGetUnit::unitCount() const {
    auto* ids = m_data ? dynamic_cast<engine::Array*>(m_data->objectForKey("unit_ids")) : nullptr;
    return ids ? static_cast<int>(ids->count()) : 0;
}

void TutoGetUnit::completedAnimationSequenceNamed(const char* name) {
    if (!name) return;
    bool rarityTimeline = false;
    for (const char* t : kTimelines) rarityTimeline = rarityTimeline || std::strcmp(name, t) == 0;
    if (!rarityTimeline) return;
    ++m_completed;
    // The words are hidden at the end of a rarity timeline, even when the screen stays open.
    for (const char* s : kWords)
        if (engine::Node* n = member(s)) n->setVisible(false);
    // With one id in unit_ids, the first finished timeline brings the count to 1 and closes the
    // screen.
    if (m_completed != unitCount()) return;
    // The scale factor is set before the pop, so the screen underneath comes back under the new
    // value.
    engine::Director::getInstance()->setContentScaleFactor(2.0f);
    endAnim();
}

void TutoGetUnit::endAnim() {
    // The timeline's end and the touch both close the screen here; without a host scene nothing is
    // popped.
    if (BaseScene* host = BaseScene::get()) host->popFullScreenLayer(true, true);
}

// The screen does not wait for the save: the answer is only logged and its reference given back,
// while closing is left to the timeline or the touch.
void TutoGetUnit::onControllerCompleted(engine::Object* result) {
    engine::logDebug("TutoGetUnit: %s", result ? "the checkpoint save answered" : "no answer");
    if (result) result->release();
}

}  // namespace N_UI
