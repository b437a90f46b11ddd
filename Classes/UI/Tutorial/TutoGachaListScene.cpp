/*
 * Presents the lottery list with its guide animation and pushes the draw layer when the button is
 * pressed. onEnter sets the background and music and blocks the host's buttons and footer. The
 * guide then starts from one of two hooks: enterTransFinished after a transition of the layer's
 * own, or onEnterTransitionDidFinish when the layer enters together with the scene.
 */
#include "UI/Tutorial/TutoGachaListScene.h"

#include <cstring>

#include "UI/BaseScene.h"
#include "UI/Parts/PartsTouchPointer.h"
#include "UI/SoundManager.h"
#include "UI/Tutorial/TutoGachaLayer.h"
#include "engine/layout/LayoutAnimationManager.h"

namespace N_UI {

namespace {
const char* const kMembers[] = {"pBtn", "naviComment"};
}

const char* const TutoGachaListScene::kClassName[] = {"TutoGachaListScene", "PartsTouchPointer"};
const LoadFunc TutoGachaListScene::kLoadFunc[] = {
    &loaderFunc<TutoGachaListSceneLoader>,
    &loaderFunc<PartsTouchPointerLoader>,
};
const LoaderInfo TutoGachaListScene::kLoaderInfo = {2, TutoGachaListScene::kClassName, TutoGachaListScene::kLoadFunc, true, true};

TutoGachaListScene* TutoGachaListScene::create() { return createNode<TutoGachaListScene>(); }

TutoGachaListScene::TutoGachaListScene() { setTag(kNodeTag); }

// The layout names its handler by string; only btnPressed on this object is resolved, and another
// name or target gives null.
engine::SEL_CCControlHandler TutoGachaListScene::onResolveCCBCCControlSelector(engine::Object* target, const char* name) {
    if (target == this && name && std::strcmp(name, "btnPressed") == 0)
        return cccontrol_selector(TutoGachaListScene::btnPressed);
    return nullptr;
}

bool TutoGachaListScene::onAssignCCBMemberVariable(engine::Object* target, const char* name, engine::Node* node) {
    if (target != this || !name) return false;
    return m_members.assign(kMembers, name, node, kSourcePath, __FUNCTION__, __LINE__);
}

void TutoGachaListScene::onEnter() {
    AnimDataLayer::onEnter();
    setBgPict(static_cast<EBG>(6), 1);
    SoundManager::getInstance()->playBgm(10, 0, false);
    if (BaseScene* host = BaseScene::get()) {
        // This class does not lift the block itself, so it does not end with a press of the
        // button.
        host->setBtnEnable(false);
        host->shieldFooder(true);
    }
}

void TutoGachaListScene::enterTransFinished() {
    AnimDataLayer::enterTransFinished();
    if (animMgr()) animMgr()->runAnimationsForSequenceNamed("Default Timeline");
}

// The host scene opens the list as its first layer, which enters with the scene and moves by no
// transition of its own: the guide starts when the scene's entry ends.
void TutoGachaListScene::onEnterTransitionDidFinish() {
    AnimDataLayer::onEnterTransitionDidFinish();
    // A layer already marked as shown is left alone; setting the mark below also keeps a repeated
    // call from restarting the guide.
    if (isShowTrans()) return;
    setShowTrans(true);
    if (animMgr()) animMgr()->runAnimationsForSequenceNamed("Default Timeline");
}

void TutoGachaListScene::btnPressed(engine::Object* sender, unsigned int) {
    auto* button = dynamic_cast<engine::Node*>(sender);
    // A sender that is not a node, or whose tag is not 0, is ignored.
    if (!button || button->getTag() != 0) return;
    // The scale factor is set before the draw layer is loaded, so its layout is built under the
    // new value.
    setScaleFactor(2.0f);
    if (DataLayer* draw = loadCCB2(TutoGachaLayer::kLoaderInfo)) pushLayer(draw, true, true);
}

}  // namespace N_UI
