/*
 * Takes the tutorial's draw from the button to the draw effect. When the entry transition ends,
 * the header gets the display count of stones and the guide animation starts. btnPressed sends the
 * save; its answer sets the count to 0 and replaces this layer with the effect. The effect's data
 * comes from the controller that sent the save, so it can be built only after the answer.
 */
#include "UI/Tutorial/TutoGachaLayer.h"

#include <cstring>
#include <string>

#include "UI/BaseScene.h"
#include "UI/Gacha/EffectGacha.h"
#include "UI/Parts/PartsTouchPointer.h"
#include "controller/TutorialController.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/layout/LayoutAnimationManager.h"
#include "model/User.h"

namespace N_UI {

namespace {

const char* const kMembers[] = {"naviComment"};

// The stones are a display value of the tutorial only: the server's count comes with the next reload.
void showStones(int stones) {
    User* user = User::getInstance();
    user->setProperty("magic_stone_num", engine::String::create(std::to_string(stones)));
    // The count is saved before the instance is destroyed, so it is not lost with it; the header
    // is refreshed last, when the new value is already stored.
    user->save();
    User::destroyInstance();
    if (BaseScene* host = BaseScene::get()) host->updateHeader();
}

}  // namespace

// Names and loaders are matched by position, and the count of 2 in kLoaderInfo has to agree with
// both arrays.
const char* const TutoGachaLayer::kClassName[] = {"TutoGachaLayer", "PartsTouchPointer"};
const LoadFunc TutoGachaLayer::kLoadFunc[] = {
    &loaderFunc<TutoGachaLayerLoader>,
    &loaderFunc<PartsTouchPointerLoader>,
};
const LoaderInfo TutoGachaLayer::kLoaderInfo = {2, TutoGachaLayer::kClassName, TutoGachaLayer::kLoadFunc, true, true};

TutoGachaLayer* TutoGachaLayer::create() { return createNode<TutoGachaLayer>(); }

TutoGachaLayer::TutoGachaLayer() : m_controller(new TutorialController()) { setTag(kNodeTag); }

TutoGachaLayer::~TutoGachaLayer() { engine::safeRelease(m_controller); }

engine::SEL_CCControlHandler TutoGachaLayer::onResolveCCBCCControlSelector(engine::Object* target, const char* name) {
    if (target == this && name && std::strcmp(name, "btnPressed") == 0)
        return cccontrol_selector(TutoGachaLayer::btnPressed);
    return nullptr;
}

bool TutoGachaLayer::onAssignCCBMemberVariable(engine::Object* target, const char* name, engine::Node* node) {
    if (target != this || !name) return false;
    return m_members.assign(kMembers, name, node, kSourcePath, __FUNCTION__, __LINE__);
}

void TutoGachaLayer::onEnter() {
    AnimDataLayer::onEnter();
    setBgPict(static_cast<EBG>(6), 1);
}

void TutoGachaLayer::enterTransFinished() {
    AnimDataLayer::enterTransFinished();
    // The header shows 25 stones from here until the draw is answered.
    showStones(kStones);
    if (animMgr()) animMgr()->runAnimationsForSequenceNamed("Default Timeline");
}

void TutoGachaLayer::btnPressed(engine::Object*, unsigned int) {
    engine::Dictionary* params = engine::Dictionary::create();
    params->setObject(engine::String::create("6"), "checkpoint");
    params->setObject(engine::String::create("1"), "gacha");
    putData(m_controller, &TutorialController::saveTutorialProgress, params);
}

void TutoGachaLayer::onControllerCompleted(engine::Object* result) {
    // The stones are emptied first, so this happens even when the effect cannot be loaded.
    showStones(0);
    auto* gate = dynamic_cast<EffectGacha*>(loadCCB2(EffectGacha::kLoaderInfo));
    if (gate) {
        // The effect gets its data before it is put on screen.
        gate->load(m_controller->makeDataRareGacha(), nullptr);
        if (BaseScene* host = BaseScene::get()) host->replaceLayerToFullScreenLayer(gate);
    }
    // The answer is released on both paths, with or without the effect.
    if (result) result->release();
}

}  // namespace N_UI
