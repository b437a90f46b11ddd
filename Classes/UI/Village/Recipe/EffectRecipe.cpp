/*
 * Plays the effect for a newly made accessory, described by the row given to load(), which must
 * come before onEnter(). Entering fills in the pictures and hides the rarity banners; the layout's
 * timeline then calls showRarityEffect() to reveal one. When the "Effect" sequence ends, or the
 * player skips it, waitScene() lets the next tap close the layer. In tutorial mode the end of the
 * sequence reveals a RecipeTutorialParts overlay instead, and that overlay closes the layer.
 */
#include "UI/Village/Recipe/EffectRecipe.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "UI/BaseScene.h"
#include "UI/ControlButton.h"
#include "UI/SoundManager.h"
#include "UI/Village/MaterialBox/MaterialItem.h"
#include "UI/Village/PartsTutorial/RecipeTutorialParts.h"
#include "controller/RecipeController.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/draw/ParticleSystem.h"
#include "engine/draw/Sprite.h"
#include "engine/draw/SpriteFrame.h"
#include "engine/draw/SpriteFrameCache.h"
#include "engine/draw/Texture2D.h"
#include "engine/draw/TextureCache.h"
#include "engine/layout/LayoutAnimationManager.h"
#include "engine/layout/LayoutMemberBinding.h"
#include "engine/scene/Director.h"
#include "model/RowValue.h"

using namespace engine;

namespace N_UI {

const char* const EffectRecipe::kClassName[] = {"EffectRecipe"};
const LoadFunc EffectRecipe::kLoadFunc[] = {&loaderFunc<EffectRecipeLoader>};
const LoaderInfo EffectRecipe::kLoaderInfo = {1, EffectRecipe::kClassName, EffectRecipe::kLoadFunc, false, false};

namespace {

// The id fills the pattern, so accessory 7 loads "accessory_thumb_0007.png". When the image cannot
// be loaded, the sprite keeps its present texture.
void setTexture(Sprite* sprite, const char* pattern, int id) {
    if (!sprite) return;
    char name[64];
    snprintf(name, sizeof name, pattern, id);
    if (Texture2D* texture = TextureCache::getInstance()->addImage(name)) sprite->setTexture(texture);
}

// Changes the rectangle and not the texture, so the sprite must already use the sheet that holds
// the frame. An unknown frame name leaves the sprite unchanged.
void setFrameRect(Sprite* sprite, const std::string& frame) {
    if (!sprite) return;
    if (SpriteFrame* f = SpriteFrameCache::getInstance()->spriteFrameByName(frame.c_str()))
        sprite->setTextureRect(f->getRect());
}

}  // namespace

EffectRecipe::EffectRecipe() : m_recipeCtl(new RecipeController()) {}

// The row's reference comes from load(), the controller's from the constructor, and the rest are
// nodes bound from the layout.
EffectRecipe::~EffectRecipe() {
    safeRelease(m_row);
    safeRelease(m_recipeCtl);
    safeRelease(m_accessoryPict);
    safeRelease(m_accessoryImgPict);
    safeRelease(m_accessoryFramePict);
    for (int i = 0; i < kSlots; ++i) {
        safeRelease(m_materialPict[i]);
        safeRelease(m_materialImgPict[i]);
        safeRelease(m_materialFramePict[i]);
    }
    for (ParticleSystem*& p : m_effEvoColor) safeRelease(p);
    safeRelease(m_tutorialNode);
    safeRelease(m_skipBtn);
    safeRelease(m_nomal);
    safeRelease(m_rare);
    safeRelease(m_greatRare);
    safeRelease(m_superRare);
}

EffectRecipe* EffectRecipe::create() { return createNode<EffectRecipe>(); }

// Slot and colour nodes have numbered names, such as "materialPict0", so the keys are built in
// loops. Copying the name to a string makes == compare the text and not the pointers.
bool EffectRecipe::onAssignCCBMemberVariable(Object* target, const char* name, Node* node) {
    if (target != this || !name) return false;
    const std::string n = name;
// Returns true from the enclosing function at the first match, which also ends the loops below.
#define EFFECT_BIND(key, member) \
    if (n == key) return LayoutMemberBinding::bind(member, node, kSourcePath, __FUNCTION__, __LINE__), true
    EFFECT_BIND("accessoryPict", m_accessoryPict);
    EFFECT_BIND("accessoryImgPict", m_accessoryImgPict);
    EFFECT_BIND("accessoryFramePict", m_accessoryFramePict);
    EFFECT_BIND("tutorialNode", m_tutorialNode);
    EFFECT_BIND("skipBtn", m_skipBtn);
    EFFECT_BIND("nomal", m_nomal);
    EFFECT_BIND("rare", m_rare);
    EFFECT_BIND("greatRare", m_greatRare);
    EFFECT_BIND("superRare", m_superRare);
    for (int i = 0; i < kSlots; ++i) {
        const std::string k = std::to_string(i);
        EFFECT_BIND("materialPict" + k, m_materialPict[i]);
        EFFECT_BIND("materialImgPict" + k, m_materialImgPict[i]);
        EFFECT_BIND("materialFramePict" + k, m_materialFramePict[i]);
    }
    for (int i = 0; i < kColors; ++i) EFFECT_BIND("effEvoColor" + std::to_string(i), m_effEvoColor[i]);
#undef EFFECT_BIND
    return false;
}

SEL_CCControlHandler EffectRecipe::onResolveCCBCCControlSelector(Object* target, const char* name) {
    if (target == this && name && strcmp(name, "skipPressed") == 0) return cccontrol_selector(EffectRecipe::skipPressed);
    return nullptr;
}

// Lets the layout's timeline call showRarityEffect() by name at the moment it chooses.
SEL_CallFuncN EffectRecipe::onResolveCCBCCCallFuncSelector(Object* target, const char* name) {
    if (target == this && name && strcmp(name, "showRarityEffect") == 0)
        return callfuncN_selector(EffectRecipe::showRarityEffect);
    return nullptr;
}

void EffectRecipe::load(Dictionary* row, const LoaderInfo2*) {
    // Retaining the new row before releasing the old one keeps it alive when the same row is
    // loaded twice.
    if (row) row->retain();
    safeRelease(m_row);
    m_row = row;
    // Tutorial mode needs a string value that reads as a number above 0. Any other row leaves the
    // tutorial fields as they were.
    if (m_row && dynamic_cast<String*>(m_row->objectForKey("tutorial_no"))) {
        const int no = RowValue::intOf(m_row, "tutorial_no");
        if (no > 0) {
            m_tutorial = 1;
            m_tutorialNo = no;
        }
    }
}

// The overlay is looked up by its tag and no pointer to it is stored, so the result is null once
// it has been removed.
RecipeTutorialParts* EffectRecipe::getTutorial() const {
    return m_tutorialNode ? dynamic_cast<RecipeTutorialParts*>(m_tutorialNode->getChildByTag(kTutorialTag)) : nullptr;
}

// The names are the layout's own spellings; an unknown or null name gives null.
Node* EffectRecipe::getBanner(const char* name) const {
    if (!name) return nullptr;
    if (strcmp(name, "nomal") == 0) return m_nomal;
    if (strcmp(name, "rare") == 0) return m_rare;
    if (strcmp(name, "greatRare") == 0) return m_greatRare;
    if (strcmp(name, "superRare") == 0) return m_superRare;
    return nullptr;
}

void EffectRecipe::onEnter() {
    AnimDataLayer::onEnter();
    // All slots start hidden, and setMaterialPicts() shows those the recipe fills, so a recipe
    // with two materials leaves the rest out of sight.
    for (Sprite* s : m_materialPict)
        if (s) s->setVisible(false);
    setBasePict(RowValue::intOf(m_row, "accessory_id"), RowValue::intOf(m_row, "accessory_rarity"));
    setRarityColor(RowValue::intOf(m_row, "accessory_rarity"));
    for (Node* banner : {m_nomal, m_rare, m_greatRare, m_superRare})
        if (banner) banner->setVisible(false);
    // The slots stop at five; further materials are not shown.
    auto* needs = m_row ? dynamic_cast<Array*>(m_row->objectForKey("need_material_list")) : nullptr;
    // Counts the slots filled and not the entries read. An entry that is not a dictionary is
    // skipped without leaving a gap: of three entries with a bad second one, the others take slots
    // 0 and 1.
    int slot = 0;
    if (needs)
        for (Object* o : *needs) {
            if (slot >= kSlots) break;
            auto* need = dynamic_cast<Dictionary*>(o);
            if (!need) continue;
            setMaterialPicts(slot++, RowValue::intOf(need, "recipe_material_id"), RowValue::intOf(need, "rarity"));
        }
    const Size win = Director::getInstance()->getWinSize();
    // Placed relative to the window: in one of 1000 by 2000 the button sits at (900, 1900).
    if (m_skipBtn) m_skipBtn->setPosition(Point(win.width * 0.9f, win.height * 0.95f));
    // The getTutorial() check keeps a second overlay from being added when the layer enters again.
    if (isTutorial() && m_tutorialNode && !getTutorial()) {
        if (auto* tour = dynamic_cast<RecipeTutorialParts*>(loadCCB2(RecipeTutorialParts::kLoaderInfo))) {
            const Size holder = m_tutorialNode->getContentSize();
            tour->setContentSize(holder);
            tour->setPosition(Point(holder.width * 0.5f, holder.height));
            // The row holds the step already shown, and advanceTutorial() adds one, so tutorial_no
            // 3 starts the overlay at step 4. The name and recipe id must be set before that call,
            // because the step's display reads them.
            tour->setTutorialNo(m_tutorialNo);
            tour->setGenerateAccessoryName(RowValue::text(m_row, "accessory_name"));
            tour->setSelectedRecipeId(RowValue::text(m_row, "recipe_id"));
            // Displays the step here because RecipeTutorialParts::onEnter() does not do so when
            // the overlay is added.
            tour->advanceTutorial();
            tour->setTag(kTutorialTag);
            m_tutorialNode->addChild(tour);
        }
    }
    // A tutorial effect has to run to its end, as that is where the overlay is revealed.
    if (isTutorial() && m_skipBtn) {
        m_skipBtn->setVisible(false);
        m_skipBtn->setTouchEnabled(false);
    }
    setTouchEnabled(true);
}

void EffectRecipe::onExit() {
    // A running timeline's actions hold the layer.
    AnimDataLayer::onExit();
    stopAllActions();
}

void EffectRecipe::enterTransFinished() {
    AnimDataLayer::enterTransFinished();
    SoundManager::getInstance()->playSe(kSe);
}

void EffectRecipe::setBasePict(int accessoryId, int rarity) {
    setTexture(m_accessoryImgPict, "accessory_thumb_%04d.png", accessoryId);
    char frame[48];
    snprintf(frame, sizeof frame, "00_frm_accessory_thumb_%02d.png", rarity);
    setFrameRect(m_accessoryFramePict, frame);
}

// Slots outside 0 to kSlots - 1 are ignored. Each sprite of a slot may be missing from the layout
// on its own.
void EffectRecipe::setMaterialPicts(int slot, int materialId, int rarity) {
    if (slot < 0 || slot >= kSlots) return;
    if (m_materialPict[slot]) m_materialPict[slot]->setVisible(true);
    setTexture(m_materialImgPict[slot], "material_thumb_%04d.png", materialId);
    setFrameRect(m_materialFramePict[slot], MaterialItem::frameName(rarity));
}

// Rarities 1, 2 and 3 use colours 0, 1 and 2, and 4 and above share colour 3. Rarity 0, or a
// negative one, starts no colour.
void EffectRecipe::setRarityColor(int rarity) {
    if (rarity < 1) return;
    const int index = rarity >= 4 ? 3 : rarity - 1;
    if (m_effEvoColor[index]) m_effEvoColor[index]->update(0.5f);
}

// Rarity 3, 4 and 5 each have a banner, and every other value falls back to m_nomal. Rarities 4
// and 5 therefore differ here although they share a particle colour.
void EffectRecipe::showRarityEffect(Node*) {
    Node* banner = m_nomal;
    switch (RowValue::intOf(m_row, "accessory_rarity")) {
    case 3:
        banner = m_rare;
        break;
    case 4:
        banner = m_greatRare;
        break;
    case 5:
        banner = m_superRare;
        break;
    default:
        break;
    }
    if (banner) banner->setVisible(true);
}

void EffectRecipe::completedAnimationSequenceNamed(const char* name) {
    AnimDataLayer::completedAnimationSequenceNamed(name);
    // waitScene() starts the "Default Timeline" sequence, and the name check keeps the end of that
    // one from starting it again.
    if (!name || strcmp(name, "Effect") != 0) return;
    if (!isTutorial()) {
        waitScene();
        return;
    }
    // waitScene() is not called on this path, so a tap on the effect does not close it while the
    // overlay explains the accessory.
    if (m_tutorialNode) m_tutorialNode->setVisible(true);
    for (Sprite* s : m_materialPict)
        if (s) s->setVisible(false);
}

void EffectRecipe::skipPressed(Object*, unsigned int) {
    // A hidden button means the effect is already waiting to be closed or belongs to the tutorial,
    // so a late press does nothing.
    if (m_skipBtn && m_skipBtn->isVisible()) waitScene();
}

// Reached both from the end of the effect and from the skip button. From here on a touch closes
// the layer.
void EffectRecipe::waitScene() {
    m_closable = true;
    if (m_skipBtn) {
        m_skipBtn->setVisible(false);
        m_skipBtn->setTouchEnabled(false);
    }
    if (animMgr()) animMgr()->runAnimationsForSequenceNamed("Default Timeline");
}

void EffectRecipe::touched() {
    // One tap may arrive through both touch modes: the list is shown once.
    if (!m_closable || m_closed) return;
    m_closed = true;
    BaseScene* host = BaseScene::get();
    if (!host) return;
    host->shieldFooder(false);
    host->setBtnEnable(true);
    // Comes last, after the footer is usable again, because the pop may take this layer down.
    host->popFullScreenLayer(true, true);
}

bool EffectRecipe::ccTouchBegan(Touch* touch, Event* event) {
    // Until the layer may close, the touch is not claimed here.
    if (!m_closable) return false;
    // The base handles the touch first and its answer is kept, since touched() may remove the
    // layer from the screen.
    const bool claimed = AnimDataLayer::ccTouchBegan(touch, event);
    touched();
    return claimed;
}

// The counterpart for touches delivered as a set; m_closed in touched() makes the second arrival
// of the same tap harmless.
void EffectRecipe::ccTouchesBegan(Set* touches, Event* event) {
    if (!m_closable) return;
    AnimDataLayer::ccTouchesBegan(touches, event);
    touched();
}

}  // namespace N_UI
