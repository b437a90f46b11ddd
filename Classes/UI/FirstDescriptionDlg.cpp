/*
 * Shows one numbered picture in a layout-built dialog and keeps the host scene's own touches off
 * meanwhile. Type and number must be set before the dialog enters the stage, because onEnter()
 * chooses the picture from them. The close button wakes once a timeline has finished, and
 * pressed() then runs the end action, restores the host and removes the dialog.
 */
#include "UI/FirstDescriptionDlg.h"

#include <cstdio>
#include <cstring>

#include "UI/BaseScene.h"
#include "UI/FirstDescriptionDlgLoader.h"
#include "engine/draw/Sprite.h"
#include "engine/draw/Texture2D.h"
#include "engine/draw/TextureCache.h"
#include "engine/layout/LayoutMemberBinding.h"
#include "engine/scene/Director.h"
#include "engine/widgets/ControlButton.h"

namespace N_UI {

const char* const FirstDescriptionDlg::kClassName[] = {"FirstDescriptionDlg"};
const LoadFunc FirstDescriptionDlg::kLoadFunc[] = {&loaderFunc<FirstDescriptionDlgLoader>};
const LoaderInfo FirstDescriptionDlg::kLoaderInfo = {1, kClassName, kLoadFunc, true, true};

FirstDescriptionDlg::~FirstDescriptionDlg() {
    engine::safeRelease(m_image);
    engine::safeRelease(m_dlgNode);
    engine::safeRelease(m_closeBtn);
}

FirstDescriptionDlg* FirstDescriptionDlg::create() { return createNode<FirstDescriptionDlg>(); }

// Type 1 with number 3 gives "13_bg_navi_03.png"; type 2 with number 12 gives
// "14_bg_navi_lose_0012.png".
std::string FirstDescriptionDlg::pictureName(int type, int number) {
    char name[64];
    if (type == kTypeFeature)
        snprintf(name, sizeof name, "13_bg_navi_%02d.png", number);
    else
        snprintf(name, sizeof name, "14_bg_navi_lose_%04d.png", number);
    return name;
}

engine::SEL_CCControlHandler FirstDescriptionDlg::onResolveCCBCCControlSelector(engine::Object* target,
                                                                                const char* name) {
    if (target == this && strcmp(name, "btnPressed") == 0) return cccontrol_selector(FirstDescriptionDlg::btnPressed);
    return nullptr;
}

bool FirstDescriptionDlg::onAssignCCBMemberVariable(engine::Object* target, const char* name, engine::Node* node) {
    if (target != this) return false;
    using engine::LayoutMemberBinding;
    // The comma expression yields true after binding, so a known name counts as handled whatever
    // bind() returns.
    if (strcmp(name, "image") == 0)
        return LayoutMemberBinding::bind(m_image, node, kSourcePath, __FUNCTION__, __LINE__), true;
    if (strcmp(name, "dlgNode") == 0)
        return LayoutMemberBinding::bind(m_dlgNode, node, kSourcePath, __FUNCTION__, __LINE__), true;
    if (strcmp(name, "closeBtn") == 0)
        return LayoutMemberBinding::bind(m_closeBtn, node, kSourcePath, __FUNCTION__, __LINE__), true;
    return false;
}

void FirstDescriptionDlg::onEnter() {
    AnimDataLayer::onEnter();
    if (BaseScene* host = BaseScene::get()) {
        // The state is saved before touches go off, so closing does not switch them on for a host
        // that had them off already.
        m_hostTouchWasOn = host->isTouchEnabled();
        host->setTouchEnabled(false);
    }
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    if (m_dlgNode) {
        m_dlgNode->setContentSize(win);
        // The node sits just below the middle: a 640 x 960 window puts it at (320, 475.2).
        m_dlgNode->setPosition(engine::Point(0.5f * win.width, 0.495f * win.height));
    }
    if (m_image) {
        // A missing picture leaves the sprite as it is; the dialog still opens and closes.
        if (engine::Texture2D* tex = engine::TextureCache::getInstance()->addImage(pictureName(m_type, m_number))) {
            m_image->setTexture(tex);
            // Changing the texture does not change the sprite's visible area, so the rectangle is
            // set to the new picture's full size.
            m_image->setTextureRect(engine::Rect(engine::Point(0, 0), tex->getContentSize()));
        }
    }
    if (m_closeBtn) m_closeBtn->setTouchEnabled(false);
}

// The host's touches are restored in pressed() and not here, so closing has to go through
// pressed().
void FirstDescriptionDlg::onExit() {
    AnimDataLayer::onExit();
    setTouchEnabled(false);
}

void FirstDescriptionDlg::completedAnimationSequenceNamed(const char*) {
    // No screen transition runs here: the layout's opening timeline is all there is.
    if (m_closeBtn) m_closeBtn->setTouchEnabled(true);
}

void FirstDescriptionDlg::btnPressed(engine::Object*, unsigned int) { pressed(0); }

void FirstDescriptionDlg::pressed(int) {
    retain();  // the end action or the removal may drop the last reference
    // The action runs while the dialog still exists and before the host's touches are restored.
    // Its target is held without a reference and must live at least until this call.
    if (m_endTarget && m_endSelector) (m_endTarget->*m_endSelector)();
    if (BaseScene* host = BaseScene::get()) {
        host->resetZorder();
        // The header's read-out takes touches again once the explanation is gone.
        if (m_hostTouchWasOn) host->setTouchEnabled(true);
        // This dialog, not the oldest one shown: another may lie below it.
        host->removeModalDlg(this);
    }
    release();
}

}  // namespace N_UI
