/*
 * Fills a full-screen effect from the evolution result and then opens the reveal of the new unit.
 * onEnter reads the controller's selected item, sets the base picture and gives the consumed
 * materials one slot per copy. A single touch, a multi-touch and the end of a timeline other than
 * Enter or Exit all lead to goNextLayer, where m_movedOn lets only the first through. The
 * selection has to be in place before the layer enters and must still hold the evolved unit's data
 * when it moves on.
 */
#include "UI/Unit/Evolution/EffectEvolution.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "UI/BaseScene.h"
#include "UI/Gacha/GachaGetUnit.h"
#include "UI/SoundManager.h"
#include "controller/EvolutionController.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/draw/Sprite.h"
#include "engine/draw/SpriteFrame.h"
#include "engine/draw/SpriteFrameCache.h"
#include "engine/draw/Texture2D.h"
#include "engine/draw/TextureCache.h"
#include "engine/layout/LayoutMemberBinding.h"

using namespace engine;

namespace N_UI {

const char* const kBasePictName[] = {"unit_full_%04d_01.png"};
const char* const kMaterialPictName[] = {"unit_thumb_%04d_01.png"};

namespace {

const char* const kSource = "Classes/UI/Unit/Evolution/UI_EffectEvolution";

// A null row or a missing key gives an empty string, which intOf turns into 0, so callers can pass
// on the result of a failed dynamic_cast without a check.
std::string textOf(Dictionary* row, const char* key) {
    const String* s = row ? row->valueForKey(key) : nullptr;
    return s ? s->str() : "";
}
int intOf(Dictionary* row, const char* key) { return std::atoi(textOf(row, key).c_str()); }

// The pattern pads the id to four digits: 7 becomes unit_full_0007_01.png for the base. If no
// texture comes back, the sprite keeps the picture the layout gave it.
void setPicture(Sprite* sprite, const char* pattern, int id) {
    if (!sprite) return;
    char name[64];
    snprintf(name, sizeof name, pattern, id);
    if (Texture2D* texture = TextureCache::getInstance()->addImage(name)) {
        sprite->setTexture(texture);
        const Size& s = texture->getContentSize();
        // The old rect belongs to the picture being replaced. Without this line a new texture of
        // another size would be shown with the wrong part cut out.
        sprite->setTextureRect(Rect(0, 0, s.width, s.height));
    }
}

Array* oneText(int value) {
    Array* a = Array::create();
    a->addObject(String::create(std::to_string(value)));
    return a;
}

}  // namespace

const char* const EffectEvolution::kClassName[] = {"EffectEvolution"};
const LoadFunc EffectEvolution::kLoadFunc[] = {&loaderFunc<EffectEvolutionLoader>};
const LoaderInfo EffectEvolution::kLoaderInfo = {1, EffectEvolution::kClassName, EffectEvolution::kLoadFunc, false, false};

EffectEvolution* EffectEvolution::create() { return createNode<EffectEvolution>(); }

bool EffectEvolution::init() {
    if (!AnimDataLayer::init()) return false;
    setTag(kNodeTag);
    return true;
}

// Releases the controller made in onEnter and the nodes bound in onAssignCCBMemberVariable. A
// newly bound member needs its release here as well.
EffectEvolution::~EffectEvolution() {
    safeRelease(m_controller);
    for (Sprite** s : {&m_unitPict0, &m_unitPict1, &m_propFrame}) safeRelease(*s);
    for (int i = 0; i < kSlots; ++i) {
        safeRelease(m_unit[i]);
        safeRelease(m_unitImg[i]);
        safeRelease(m_unitFrm[i]);
        safeRelease(m_typePict[i]);
        safeRelease(m_unitLight[i]);
    }
}

// The comma operator makes each match return true after the bind, whatever bind itself yields.
// Slot names end in the index, unit_0 to unit_4, and typePict takes its index without an
// underscore.
bool EffectEvolution::onAssignCCBMemberVariable(Object* target, const char* name, Node* node) {
    if (target != this || !name) return false;
    const std::string n = name;
    if (n == "unitPict0") return LayoutMemberBinding::bind(m_unitPict0, node, kSource, __FUNCTION__, __LINE__), true;
    if (n == "unitPict1") return LayoutMemberBinding::bind(m_unitPict1, node, kSource, __FUNCTION__, __LINE__), true;
    if (n == "propFrame") return LayoutMemberBinding::bind(m_propFrame, node, kSource, __FUNCTION__, __LINE__), true;
    for (int i = 0; i < kSlots; ++i) {
        const std::string k = std::to_string(i);
        if (n == "unit_" + k) return LayoutMemberBinding::bind(m_unit[i], node, kSource, __FUNCTION__, __LINE__), true;
        if (n == "unit_img_" + k) return LayoutMemberBinding::bind(m_unitImg[i], node, kSource, __FUNCTION__, __LINE__), true;
        if (n == "unit_frm_" + k) return LayoutMemberBinding::bind(m_unitFrm[i], node, kSource, __FUNCTION__, __LINE__), true;
        if (n == "typePict" + k) return LayoutMemberBinding::bind(m_typePict[i], node, kSource, __FUNCTION__, __LINE__), true;
        if (n == "unit_light_" + k)
            return LayoutMemberBinding::bind(m_unitLight[i], node, kSource, __FUNCTION__, __LINE__), true;
    }
    return false;
}

void EffectEvolution::onEnter() {
    AnimDataLayer::onEnter();
    // A second entry keeps the first controller, so there is just one reference for the destructor
    // to release.
    if (!m_controller) {
        m_controller = new EvolutionController();
        if (m_unitPict0) m_unitPict0->setVisible(true);
    }
    // Both picture name arrays hold a single entry, so any index other than 0 would read past
    // their end.
    const int kind = m_kind == 0 ? 0 : 0;  // one kind so far
    auto* selection = dynamic_cast<Dictionary*>(m_controller->getSelectedItem());
    setPicture(m_unitPict0, kBasePictName[kind], intOf(selection, "base_unit_id"));
    auto* materials = selection ? dynamic_cast<Array*>(selection->objectForKey("materials")) : nullptr;
    // i runs on across the materials while k counts the copies of one. With need_num 2 and then 3,
    // the first material fills slots 0 and 1 and the second slots 2 to 4; copies beyond kSlots are
    // dropped.
    int i = 0;
    if (materials)
        for (Object* o : materials->objects()) {
            auto* entry = dynamic_cast<Dictionary*>(o);
            for (int k = 0; entry && k < intOf(entry, "need_num") && i < kSlots; ++k, ++i) {
                setPicture(m_unitImg[i], kMaterialPictName[kind], intOf(entry, "unit_id"));
                char frame[40];
                snprintf(frame, sizeof frame, "00_frm_thumb_%02d.png", intOf(entry, "race_id"));
                // Only the rect changes, not the texture, so the frame sprite must already use the
                // sheet that holds these frames. Race 3 asks for 00_frm_thumb_03.png; if no frame
                // is found, the layout's own stays.
                if (SpriteFrame* f = SpriteFrameCache::getInstance()->spriteFrameByName(frame))
                    if (m_unitFrm[i]) m_unitFrm[i]->setTextureRect(f->getRect());
                if (m_unit[i]) m_unit[i]->setVisible(true);
            }
        }
    setTouchEnabled(true);
}

void EffectEvolution::onExit() {
    // A running timeline's actions hold the screen.
    AnimDataLayer::onExit();
    stopAllActions();
}

void EffectEvolution::enterTransFinished() {
    AnimDataLayer::enterTransFinished();
    SoundManager::getInstance()->playSe(kSe);
}

void EffectEvolution::completedAnimationSequenceNamed(const char* name) {
    AnimDataLayer::completedAnimationSequenceNamed(name);
    // The end of Enter only means that the screen has come in; moving on there would skip the
    // effect itself.
    if (!name || strcmp(name, "Enter") == 0 || strcmp(name, "Exit") == 0) return;
    goNextLayer();
}

bool EffectEvolution::ccTouchBegan(Touch* touch, Event* event) {
    const bool claimed = AnimDataLayer::ccTouchBegan(touch, event);
    // Moves on whether or not the base class claimed the touch, and the base's answer is returned
    // unchanged.
    goNextLayer();
    return claimed;
}

void EffectEvolution::ccTouchesBegan(Set* touches, Event* event) {
    AnimDataLayer::ccTouchesBegan(touches, event);
    goNextLayer();
}

void EffectEvolution::goNextLayer() {
    // A touch and a timeline end may both come: the reveal is opened once.
    if (m_movedOn) return;
    // Set before anything is loaded, so a callback that arrives during the load already finds the
    // flag and returns.
    m_movedOn = true;
    setTouchEnabled(false);
    DataLayer* reveal = loadCCB2(GachaGetUnit::kLoaderInfo);
    auto* controller = new EvolutionController();
    auto* selection = dynamic_cast<Dictionary*>(controller->getSelectedItem());
    // The reveal is handed lists, so the single unit goes in as three arrays of length one, whose
    // entries at index 0 belong together.
    Dictionary* out = Dictionary::create();
    out->setObject(oneText(intOf(selection, "evo_unit_id")), "unit_ids");
    out->setObject(oneText(intOf(selection, "evo_unit_rarity")), "unit_rarities");
    // The uid read over 64 bits: an int would cut it.
    const long long lastUid = std::strtoll(textOf(selection, "last_unit_id").c_str(), nullptr, 10);
    // oneText takes an int, so the uid's array is built here from the long long: 5000000000 stays
    // whole.
    out->setObject(Array::createWithObject(String::create(std::to_string(lastUid))), "unit_uids");
    if (reveal) reveal->load(out, nullptr);
    // Each value in out was written into a new String, so nothing there depends on this controller
    // or its selection any more.
    controller->release();
    if (BaseScene* host = BaseScene::get(); host && reveal) host->replaceFullScreenLayer(reveal);
}

}  // namespace N_UI
