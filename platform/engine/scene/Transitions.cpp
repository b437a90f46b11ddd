/*
 * Runs a scene change as a scene of its own: the transition holds a reference to both scenes,
 * passes life-cycle calls on to them and draws them itself, since neither is added as its child.
 * onEnter() starts the incoming scene; a subclass then animates through actions or update() and
 * ends in finish(), which schedules setNewScene() to give the incoming scene to the director. The
 * outgoing scene may be null throughout.
 */
#include "engine/scene/Director.h"
#include "engine/scene/LayerColor.h"
#include "engine/base/Log.h"
#include "engine/scene/TouchDispatcher.h"
#include "engine/scene/TransitionFade.h"
#include "engine/scene/TransitionFadeTR.h"
#include "engine/scene/TransitionScene.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/FadeIn.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/Sequence.h"

#include <algorithm>
#include <cmath>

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
    // These references keep both scenes alive until the destructor, even once the director has
    // moved on. The outgoing one stays null when no scene is running yet.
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
    // Uses the flag setNewScene() stored, so the outgoing scene is cleaned up only if the director
    // asked for it at the switch.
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

// Both scenes get a neutral position, scale and rotation back, so nothing an effect did to them
// outlives the transition. The switch itself waits for the scheduler, so it does not happen inside
// the action or update that called this.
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
    // finish() hid the outgoing scene; it is made visible again in case it is kept and run later.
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
    // For a duration of 1 the colour covers the outgoing scene in 0.5 s, the scenes are swapped
    // while it is opaque, and it clears in another 0.5 s before finish().
    layer->runAction(Sequence::create(FadeIn::create(m_duration / 2),
                                      CallFunc::create(this, callfunc_selector(TransitionScene::hideOutShowIn)),
                                      FadeOut::create(m_duration / 2),
                                      CallFunc::create(this, callfunc_selector(TransitionScene::finish)), nullptr));
}

void TransitionFade::onExit() {
    TransitionScene::onExit();
    removeChildByTag(kSceneFadeTag, false);
}

TransitionFadeTR* TransitionFadeTR::create(float duration, Scene* scene) {
    TransitionFadeTR* t = new TransitionFadeTR();
    if (!t->initWithDuration(duration, scene)) {
        delete t;
        return nullptr;
    }
    t->autorelease();
    return t;
}

bool TransitionFadeTR::initWithDuration(float duration, Scene* scene) {
    if (!TransitionScene::initWithDuration(duration, scene)) return false;
    const Size win = Director::getInstance()->getWinSize();
    // Rows keep the tiles about square: a window twice as wide as high gets half as many rows as
    // columns. The minimum of 1 holds for a very flat window, and a width of 0 skips the division.
    m_rows = win.width > 0 ? std::max(1, static_cast<int>(std::lround(kColumns * win.height / win.width))) : 1;
    return true;
}

void TransitionFadeTR::onEnter() {
    TransitionScene::onEnter();
    m_elapsed = 0;
    m_inScene->setVisible(true);
    scheduleUpdate();
}

void TransitionFadeTR::update(float dt) {
    m_elapsed += dt > 0 ? dt : 0;
    if (m_elapsed < m_duration) return;
    // Stopped before finish() so that the end is requested once; with a duration of 0 this happens
    // at the first update.
    unscheduleUpdate();
    finish();
}

void TransitionFadeTR::draw() {
    m_inScene->visit();
    // The reverse of the base class's order: the outgoing scene lies on top until progress reaches
    // 1.
    if (m_outScene && getProgress() < 1) m_outScene->visit();
}

float TransitionFadeTR::getProgress() const {
    if (!(m_duration > 0)) return 1;
    return std::min(1.0f, m_elapsed / m_duration);
}

unsigned char TransitionFadeTR::getTileOpacity(int column, int row) const {
    if (column < 0 || column >= kColumns || row < 0 || row >= m_rows) return 0;
    // 0 at the top-right tile, 1 at the bottom-left one; each tile fades over a quarter of the
    // time, the later the farther it lies from the top right.
    const int span = (kColumns - 1) + (m_rows - 1);
    const float distance = span > 0 ? static_cast<float>((kColumns - 1 - column) + (m_rows - 1 - row)) / span : 0;
    // For a distance of 0.5 the start is 0.375, so at progress 0.5 faded is 0.125 / 0.25 = 0.5 and
    // the opacity is 127.5, rounded to 128. The farthest tile starts at 0.75 and is gone exactly
    // at 1.
    const float start = distance * 0.75f;
    const float faded = std::min(1.0f, std::max(0.0f, (getProgress() - start) / 0.25f));
    return static_cast<unsigned char>(std::lround(255 * (1 - faded)));
}

}  // namespace engine
