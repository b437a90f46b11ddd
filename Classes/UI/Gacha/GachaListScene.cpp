/*
 * Runs the lottery list screen from entry to filled panel. onEnter hides the list and sets the
 * request type, enterTransFinished sends the request, and onControllerCompleted passes the answer
 * to the GachaListView inside the scroll view and shows it. The button atlases load once, in a
 * scheduled step of their own, and the destructor removes them.
 */
#include "UI/Gacha/GachaListScene.h"

#include <cstring>

#include "UI/BaseScene.h"
#include "UI/ControlButton.h"
#include "UI/Gacha/GachaListView.h"
#include "UI/QZTextureAtlasMgr.h"
#include "UI/SoundManager.h"
#include "app/NativeCodeLauncher.h"
#include "controller/GachaController.h"
#include "engine/base/Dictionary.h"
#include "engine/draw/ParticleSystemQuad.h"
#include "engine/layout/LayoutMemberBinding.h"
#include "engine/scene/Director.h"
#include "engine/widgets/ScrollView.h"

namespace N_UI {

// Entry i here belongs to entry i of kLoadFunc, and the 2 in kLoaderInfo is the length of both. A
// further class in the layout needs all three changed together.
const char* const GachaListScene::kClassName[] = {"GachaListScene", "GachaListView"};
const LoadFunc GachaListScene::kLoadFunc[] = {
    &loaderFunc<GachaListSceneLoader>,
    &loaderFunc<GachaListViewLoader>,
};
const LoaderInfo GachaListScene::kLoaderInfo = {2, GachaListScene::kClassName, GachaListScene::kLoadFunc, true, true};

GachaListScene* GachaListScene::create() { return createNode<GachaListScene>(); }

// The new controller starts with one reference, which this scene owns and gives up in the
// destructor.
GachaListScene::GachaListScene() : m_controller(new GachaController()) {}

GachaListScene::~GachaListScene() {
    engine::safeRelease(m_scrollView);
    engine::safeRelease(m_noah);
    engine::safeRelease(m_controller);
    // If the scene goes away before loadTex has run, nothing was added, so nothing may be removed.
    if (m_texturesAdded)
        if (QZTextureAtlasMgr* atlases = QZTextureAtlasMgr::get()) {
            atlases->remove(kAtlas1);
            atlases->remove(kAtlas2);
        }
}

bool GachaListScene::init() {
    if (!AnimDataLayer::init()) return false;
    setTag(kNodeTag);
    // A failed particle load costs only the backdrop; init still succeeds.
    if (engine::ParticleSystemQuad* particles = engine::ParticleSystemQuad::create("gacha_effect.plist")) {
        const engine::Size win = engine::Director::getInstance()->getWinSize();
        particles->setPosition(engine::Point(win.width / 2, win.height / 2));
        addChild(particles);
    }
    return true;
}

engine::SEL_CCControlHandler GachaListScene::onResolveCCBCCControlSelector(engine::Object* target, const char* name) {
    if (target == this && std::strcmp(name, "noahPressed") == 0) return cccontrol_selector(GachaListScene::noahPressed);
    return nullptr;
}

bool GachaListScene::onAssignCCBMemberVariable(engine::Object* target, const char* name, engine::Node* node) {
    if (target != this) return false;
    using engine::LayoutMemberBinding;
    // The comma expression runs the bind and then returns true, which reports the name as handled.
    if (std::strcmp(name, "scrollView") == 0)
        return LayoutMemberBinding::bind(m_scrollView, node, kSourcePath, __FUNCTION__, __LINE__), true;
    if (std::strcmp(name, "noah") == 0)
        return LayoutMemberBinding::bind(m_noah, node, kSourcePath, __FUNCTION__, __LINE__), true;
    return false;
}

GachaListView* GachaListScene::getListView() const {
    return m_scrollView ? dynamic_cast<GachaListView*>(m_scrollView->getContainer()) : nullptr;
}

void GachaListScene::onEnter() {
    AnimDataLayer::onEnter();
    setBgPict(static_cast<EBG>(6), 1);
    SoundManager::getInstance()->playBgm(10, 0, false);
    m_controller->setType("0");
    // Stays hidden until the answer arrives, so a return visit does not show the previous list in
    // the meantime.
    if (m_scrollView) m_scrollView->setVisible(false);
}

void GachaListScene::enterTransFinished() {
    AnimDataLayer::enterTransFinished();
    startLoadingAnime(false);
    // When the request reports false, the loading animation started just above is ended here at
    // once.
    if (!m_controller->getGachaList(this, completion())) endLoadingAnime();
    // The flag is set when the load is scheduled, not when it is done, so entering again does not
    // schedule it a second time.
    if (!m_texturesLoaded) {
        scheduleOnce(schedule_selector(GachaListScene::loadTex), 0);
        m_texturesLoaded = true;
    }
}

void GachaListScene::loadTex(float) {
    if (QZTextureAtlasMgr* atlases = QZTextureAtlasMgr::get()) {
        atlases->add(kAtlas1);
        atlases->add(kAtlas2);
        m_texturesAdded = true;
    }
}

void GachaListScene::onControllerCompleted(engine::Object* object) {
    // A null or differently typed answer becomes null here, and the view then hides both lottery
    // buttons.
    auto* result = dynamic_cast<engine::Dictionary*>(object);
    if (m_scrollView) {
        // Scrolls to the top: the offset places the content's bottom edge, so a view 800 high with
        // content 1000 high needs y = 800 - 1000 = -200.
        const float y = m_scrollView->getViewSize().height - m_scrollView->getContentSize().height;
        m_scrollView->setContentOffset(engine::Point(m_scrollView->getContentOffset().x, y), false);
    }
    if (GachaListView* view = getListView())
        view->load(result ? dynamic_cast<engine::Dictionary*>(result->objectForKey("data")) : nullptr, nullptr);
    if (m_scrollView) m_scrollView->setVisible(true);
    if (m_noah) m_noah->setVisible(NativeCodeLauncher::getOffer());
    // Gives up one reference to the answer. This must stay last, since result and its "data" entry
    // are borrowed from the object.
    if (object) object->release();
}

void GachaListScene::noahPressed(engine::Object*, unsigned int) { NativeCodeLauncher::showOffer(); }

}  // namespace N_UI
