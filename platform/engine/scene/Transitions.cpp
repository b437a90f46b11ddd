#include "engine/scene/Director.h"
#include "engine/scene/LayerColor.h"
#include "engine/base/Log.h"
#include "engine/scene/TouchDispatcher.h"
#include "engine/scene/TransitionFade.h"
#include "engine/scene/TransitionScene.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/FadeIn.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/Sequence.h"

namespace engine {

TransitionScene::~TransitionScene() {
    safeRelease(m_inScene);
    safeRelease(m_outScene);
}

TransitionScene* TransitionScene::create(float duration, Scene* scene) {
    TransitionScene* t = new TransitionScene();
    if (!t->initWithDuration(duration, scene)) {
        delete t;
        return nullptr;
    }
    t->autorelease();
    return t;
}

bool TransitionScene::initWithDuration(float duration, Scene* scene) {
    if (!scene) {
        log("TransitionScene: null scene");
        return false;
    }
    Director* director = Director::getInstance();
    if (scene == director->getRunningScene()) {
        log("TransitionScene: the incoming scene is already running");
        return false;
    }
    Scene::init();
    m_duration = duration > 0 ? duration : 0;
    assignRetained(m_inScene, scene);
    assignRetained(m_outScene, director->getRunningScene());
    return true;
}

void TransitionScene::onEnter() {
    Scene::onEnter();
    Director::getInstance()->getTouchDispatcher()->setDispatchEvents(false);
    if (m_outScene) m_outScene->onExitTransitionDidStart();
    m_inScene->onEnter();
}

void TransitionScene::onExit() {
    Scene::onExit();
    Director::getInstance()->getTouchDispatcher()->setDispatchEvents(true);
    if (m_outScene) m_outScene->onExit();
    m_inScene->onEnterTransitionDidFinish();
}

void TransitionScene::cleanup() {
    Scene::cleanup();
    if (m_sendCleanupToScene && m_outScene) m_outScene->cleanup();
}

void TransitionScene::draw() {
    if (m_outScene) m_outScene->visit();
    m_inScene->visit();
}

void TransitionScene::hideOutShowIn() {
    m_inScene->setVisible(true);
    if (m_outScene) m_outScene->setVisible(false);
}

void TransitionScene::finish() {
    m_inScene->setVisible(true);
    m_inScene->setPosition(Point());
    m_inScene->setScale(1);
    m_inScene->setRotation(0);
    if (m_outScene) {
        m_outScene->setVisible(false);
        m_outScene->setPosition(Point());
        m_outScene->setScale(1);
        m_outScene->setRotation(0);
    }
    scheduleOnce(schedule_selector(TransitionScene::setNewScene), 0);
}

void TransitionScene::setNewScene(float) {
    unschedule(schedule_selector(TransitionScene::setNewScene));
    Director* director = Director::getInstance();
    m_sendCleanupToScene = director->isSendCleanupToScene();
    director->replaceScene(m_inScene);
    if (m_outScene) m_outScene->setVisible(true);
}

TransitionFade* TransitionFade::create(float duration, Scene* scene) { return create(duration, scene, Color3B::BLACK); }

TransitionFade* TransitionFade::create(float duration, Scene* scene, const Color3B& color) {
    TransitionFade* t = new TransitionFade();
    if (!t->initWithDuration(duration, scene, color)) {
        delete t;
        return nullptr;
    }
    t->autorelease();
    return t;
}

bool TransitionFade::initWithDuration(float duration, Scene* scene) {
    return initWithDuration(duration, scene, Color3B::BLACK);
}

bool TransitionFade::initWithDuration(float duration, Scene* scene, const Color3B& color) {
    m_color = color;
    return TransitionScene::initWithDuration(duration, scene);
}

void TransitionFade::onEnter() {
    TransitionScene::onEnter();
    LayerColor* layer = LayerColor::create(Color4B(m_color.r, m_color.g, m_color.b, 0));
    m_inScene->setVisible(false);
    addChild(layer, 2, kSceneFadeTag);
    layer->runAction(Sequence::create(FadeIn::create(m_duration / 2),
                                      CallFunc::create(this, callfunc_selector(TransitionScene::hideOutShowIn)),
                                      FadeOut::create(m_duration / 2),
                                      CallFunc::create(this, callfunc_selector(TransitionScene::finish)), nullptr));
}

void TransitionFade::onExit() {
    TransitionScene::onExit();
    removeChildByTag(kSceneFadeTag, false);
}

}  // namespace engine
