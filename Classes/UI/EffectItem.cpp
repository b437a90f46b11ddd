/*
 * Plays a layout's effect once on its own layer. Reading the layout binds the picture and stores
 * the name, then onEnter() registers the layer with the animation manager found in its user
 * object. The first finished timeline undoes that registration and takes the layer off its parent.
 */
#include "UI/EffectItem.h"

#include <cstdio>
#include <cstring>

#include "engine/draw/Sprite.h"
#include "engine/draw/TextureCache.h"
#include "engine/layout/LayoutAnimationManager.h"
#include "engine/layout/LayoutCustomValue.h"
#include "engine/layout/LayoutMemberBinding.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"

namespace N_UI {

EffectItem* EffectItem::create() {
    auto* e = new EffectItem();
    e->init();
    e->autorelease();
    return e;
}

EffectItem::~EffectItem() { engine::safeRelease(m_pict); }

bool EffectItem::onAssignCCBMemberVariable(engine::Object* target, const char* memberVariableName, engine::Node* node) {
    if (target != this || !memberVariableName || std::strcmp(memberVariableName, "pict") != 0) return false;
    engine::LayoutMemberBinding::bind(m_pict, node, "jni/../../Classes/UI/UI_EffectItem", "onAssignCCBMemberVariable",
                                      32);
    return true;
}

bool EffectItem::onAssignCCBCustomProperty(engine::Object* target, const char* name, engine::LayoutCustomValue* value) {
    if (target != this || !name || !value || std::strcmp(name, "Name") != 0) return false;
    m_name = value->getStringValue();
    return true;
}

engine::SEL_MenuHandler EffectItem::onResolveCCBCCMenuItemSelector(engine::Object*, const char*) { return nullptr; }
engine::SEL_CCControlHandler EffectItem::onResolveCCBCCControlSelector(engine::Object*, const char*) { return nullptr; }
engine::SEL_CallFuncN EffectItem::onResolveCCBCCCallFuncSelector(engine::Object*, const char*) { return nullptr; }

// Number 1 formats the value 2 into the pattern and loads "03_icn_status_02.png". If that texture
// cannot be loaded, the sprite keeps its present picture.
void EffectItem::setPict(int number) {
    if (number != 1 || !m_pict) return;
    char file[64];
    std::snprintf(file, sizeof file, kPictFormat, 2);
    if (engine::Texture2D* texture = engine::TextureCache::getInstance()->addImage(file)) m_pict->setTexture(texture);
}

void EffectItem::onEnter() {
    DataLayer::onEnter();
    setKeypadEnabled(false);
    setPict(2);
    // The cast gives null when the user object is absent or of another type. No end of a timeline
    // is reported then, so the layer stays until something else removes it.
    m_animationManager = dynamic_cast<engine::LayoutAnimationManager*>(getUserObject());
    if (m_animationManager) m_animationManager->setDelegate(this);
}

void EffectItem::onEnterTransitionDidFinish() { engine::Layer::onEnterTransitionDidFinish(); }

void EffectItem::completedAnimationSequenceNamed(const char*) {
    // The factor belongs to the shared director, so it applies beyond this layer and remains after
    // the layer has gone.
    engine::Director::getInstance()->setContentScaleFactor(2);
    retain();  // the manager's reference may be the last one
    if (m_animationManager) m_animationManager->setDelegate(nullptr);
    removeFromParentAndCleanup(true);
    // This may destroy the layer, so it has to stay the last statement.
    release();
}

}  // namespace N_UI
