#include "UI/BaseScene.h"

#include "UI/DataLayer.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TransitionFade.h"

namespace N_UI {

int BaseScene::sInitScene = 0;
int BaseScene::sInitLayer = 0;
bool BaseScene::sIsShowH = true;
bool BaseScene::sIsShowF = true;

namespace {
BaseScene* s_current = nullptr;
}

BaseScene* BaseScene::create() {
    auto* layer = new BaseScene();
    layer->init();
    // The start state the last replaceScene left.
    layer->m_selectedButton = sInitScene;
    layer->m_showHeader = sIsShowH;
    layer->m_showFooter = sIsShowF;
    s_current = layer;
    layer->autorelease();
    return layer;
}

engine::Scene* BaseScene::scene() {
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(create());
    return scene;
}

BaseScene* BaseScene::get() { return s_current; }

BaseScene::~BaseScene() {
    for (engine::Object* d : m_dialogs) d->release();
    for (DataLayer* l : m_layers) l->release();
    if (s_current == this) s_current = nullptr;
}

void BaseScene::addModalDlg(engine::Object* dialog) {
    if (!dialog) return;
    dialog->retain();
    m_dialogs.push_back(dialog);
    m_barsEnabled = false;
}

void BaseScene::removeModalDlg() {
    if (m_dialogs.empty()) return;
    engine::Object* top = m_dialogs.back();
    m_dialogs.pop_back();
    m_barsEnabled = true;
    top->release();
}


void BaseScene::replaceScene(EScene scene, int layer, bool showHeader, bool showFooter) {
    sInitScene = scene;
    sInitLayer = layer;
    sIsShowH = showHeader;
    sIsShowF = showFooter;
    engine::Director* director = engine::Director::getInstance();
    director->setContentScaleFactor(director->getFrameSize().width > 320 ? 2.0f : 1.0f);
    director->setAnimationInterval(1.0 / 60);
    director->replaceScene(engine::TransitionFade::create(1.0f, BaseScene::scene()));
}

void BaseScene::replaceLayer(DataLayer* layer, bool showHeader, bool showFooter) {
    if (!layer) return;
    layer->retain();
    if (!m_layers.empty()) {
        m_layers.back()->release();
        m_layers.pop_back();
    }
    m_layers.push_back(layer);
    m_showHeader = showHeader;
    m_showFooter = showFooter;
}

void BaseScene::pushLayer(DataLayer* layer, bool showHeader, bool showFooter) {
    if (!layer) return;
    layer->retain();
    m_layers.push_back(layer);
    m_showHeader = showHeader;
    m_showFooter = showFooter;
}

void BaseScene::popLayer(bool showHeader, bool showFooter) {
    if (!m_layers.empty()) {
        m_layers.back()->release();
        m_layers.pop_back();
    }
    m_showHeader = showHeader;
    m_showFooter = showFooter;
}

void BaseScene::replaceAllLayers(DataLayer* layer, bool showHeader, bool showFooter) {
    if (!layer) return;
    layer->retain();
    for (DataLayer* l : m_layers) l->release();
    m_layers.clear();
    m_layers.push_back(layer);
    m_showHeader = showHeader;
    m_showFooter = showFooter;
}

void BaseScene::setScaleFactor(float factor) {
    m_scaleFactor = factor;
    engine::Director::getInstance()->setContentScaleFactor(factor);
}

}  // namespace N_UI
