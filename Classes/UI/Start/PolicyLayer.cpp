/*
 * Builds the consent scene and routes its three buttons and the back key. The layout's button
 * names are turned into handlers by string: one opens the terms in a web window, one leaves for
 * the next scene, one raises a reminder dialog. Three members carry the state between calls:
 * m_webWin blocks a second window while one is held, m_reminderOpen blocks a second dialog until
 * the first is answered, and m_agreed lets the agreement run once per layer.
 */
#include "UI/Start/PolicyLayer.h"

#include <cstring>

#include "UI/BaseScene.h"
#include "UI/Start/FirstDlScene.h"
#include "UI/NetworkModalDlg.h"
#include "UI/WebWin.h"
#include "engine/base/Log.h"
#include "engine/device/GLView.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TransitionFade.h"
#include "services/AssetDownLoader.h"
#include "services/HttpManager.h"

namespace N_UI {

const char* const PolicyLayer::kClassName[] = {"PolicyLayer"};
const LoadFunc PolicyLayer::kLoadFunc[] = {&loaderFunc<PolicyLayerLoader>};
const LoaderInfo PolicyLayer::kLoaderInfo = {1, PolicyLayer::kClassName, PolicyLayer::kLoadFunc, false, false};

PolicyLayer::~PolicyLayer() { engine::safeRelease(m_webWin); }

PolicyLayer* PolicyLayer::create() { return createNode<PolicyLayer>(); }

engine::Scene* PolicyLayer::scene() {
    engine::Director* director = engine::Director::getInstance();
    // A frame 640 wide gives factor 2, one exactly 320 wide gives 1. Entering the layer then sets
    // 2 in either case.
    director->setContentScaleFactor(director->getOpenGLView()->getFrameSize().width > 320 ? 2.0f : 1.0f);
    director->setAnimationInterval(1.0 / 60);
    engine::Scene* scene = engine::Scene::create();
    DataLayer* layer = loadCCB2(kLoaderInfo);
    // The cast is null both for a failed load and for a layer of another class. The bare layer
    // from create() takes its place, so the scene still gets a child and the calls below have an
    // object.
    if (!dynamic_cast<PolicyLayer*>(layer)) {
        engine::log("PolicyLayer: PolicyLayer.ccbi could not be read");
        layer = create();
    }
    layer->setAnchorPoint(engine::Point(0, 0));
    scene->addChild(layer);
    return scene;
}

void PolicyLayer::onEnter() {
    DataLayer::onEnter();
    engine::Director::getInstance()->setContentScaleFactor(2.0f);
    setTouchEnabled(true);
    // Each entry starts with no reminder pending; m_agreed is left alone, so an agreement holds
    // for the life of the layer.
    m_reminderOpen = false;
}

void PolicyLayer::btnPressed(engine::Object*, unsigned int) {
    if (m_webWin) return;
    auto* window = dynamic_cast<WebWin*>(loadCCB(WebWin::kLoaderInfo));
    if (!window) {
        engine::log("PolicyLayer: the terms window could not be built");
        return;
    }
    // This reference belongs to the layer, apart from the one the node tree holds. The close
    // callback or the destructor gives it up.
    engine::assignRetained(m_webWin, window);
    const std::string url = HttpManager::getInstance()->makeURL(kTermsPath, "");
    window->setCloseCallback(callfuncO_selector(PolicyLayer::webWinClosed), this);
    window->setUrl(url.c_str());
    // At -132 the window is asked for touches before layers at the window default of -129.
    window->setTouchPriority(kWindowPriority);
    window->setTitle("利用規約");
    window->setAnchorPoint(engine::Point(0.5f, 0));
    window->setPosition(engine::Point(getContentSize().width / 2, 0));
    addChild(window);
}

void PolicyLayer::webWinClosed(engine::Object*) { engine::safeRelease(m_webWin); }

void PolicyLayer::okPressed(engine::Object*, unsigned int) {
    if (m_agreed) return;
    // Set before either way out, because the fade below lasts a second and another press could
    // otherwise start a second scene change.
    m_agreed = true;
    // Only a finished chain may start the tutorial: while packages are still checked or fetched
    // (or the chain failed) the first-start download screen follows it and shows its errors.
    if (AssetDownLoader::getInstance()->state() == kDownloadComplete) {
        BaseScene::replaceScene(BaseScene::kSceneHome, 1, false, false);
        return;
    }
    engine::Director::getInstance()->replaceScene(engine::TransitionFade::create(1.0f, FirstDlScene::scene()));
}

void PolicyLayer::cancelPressed(engine::Object*, unsigned int) { pressed(0); }

void PolicyLayer::pressed(int) {
    if (m_reminderOpen) return;
    m_reminderOpen = true;
    NetworkModalDlg::show("ゼルモラで\n遊ぶには、利用規約の\n同意が必要です",
                          static_cast<engine::SEL_CallFuncI>(&PolicyLayer::callbackDlg), this, "はい", nullptr, false);
}

void PolicyLayer::callbackDlg(int) { m_reminderOpen = false; }

void PolicyLayer::keyBackClicked() {
    if (m_reminderOpen) {
        callbackDlg(0);
        return;
    }
    pressed(0);
}

engine::SEL_CCControlHandler PolicyLayer::onResolveCCBCCControlSelector(engine::Object* target, const char* name) {
    // A null name must be turned away before strcmp reads it. The compared strings have to match
    // those in the layout.
    if (target != this || !name) return nullptr;
    if (std::strcmp(name, "btnPressed") == 0) return static_cast<engine::SEL_CCControlHandler>(&PolicyLayer::btnPressed);
    if (std::strcmp(name, "okPressed") == 0) return static_cast<engine::SEL_CCControlHandler>(&PolicyLayer::okPressed);
    if (std::strcmp(name, "cancelPressed") == 0)
        return static_cast<engine::SEL_CCControlHandler>(&PolicyLayer::cancelPressed);
    return nullptr;
}

}  // namespace N_UI
