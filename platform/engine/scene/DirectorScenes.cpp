// The director's scene stack and its moments.
#include "engine/scene/Director.h"
#include "engine/device/GLView.h"
#include "engine/scene/KeypadDispatcher.h"
#include "engine/scene/TouchDispatcher.h"
#include "engine/base/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TransitionScene.h"

namespace engine {

namespace {

// A scene that will not show again: its exit if it is on stage, then its cleanup.
void endForGood(Scene* scene) {
    if (scene->isRunning()) {
        scene->onExitTransitionDidStart();
        scene->onExit();
    }
    scene->cleanup();
}

}  // namespace

void Director::runWithScene(Scene* scene) {
    if (!scene) {
        log("Director::runWithScene: null scene");
        return;
    }
    if (m_runningScene || !m_sceneStack.empty()) {
        log("Director::runWithScene: a scene is already running; replacing it");
        replaceScene(scene);
        return;
    }
    pushScene(scene);
    startAnimation();
}

void Director::replaceScene(Scene* scene) {
    if (!scene) {
        log("Director::replaceScene: null scene");
        return;
    }
    if (m_sceneStack.empty()) {
        pushScene(scene);
        return;
    }
    m_sendCleanupToScene = true;
    scene->retain();
    m_sceneStack.back()->release();
    m_sceneStack.back() = scene;
    assignRetained(m_nextScene, scene);
}

void Director::pushScene(Scene* scene) {
    if (!scene) {
        log("Director::pushScene: null scene");
        return;
    }
    m_sendCleanupToScene = false;
    scene->retain();
    m_sceneStack.push_back(scene);
    assignRetained(m_nextScene, scene);
}

void Director::popScene() {
    if (m_sceneStack.empty()) return;
    m_sceneStack.back()->release();
    m_sceneStack.pop_back();
    if (m_sceneStack.empty()) {
        end();
        return;
    }
    m_sendCleanupToScene = true;
    assignRetained(m_nextScene, m_sceneStack.back());
}

void Director::popToRootScene() {
    if (m_sceneStack.size() <= 1) {
        popScene();
        return;
    }
    // The scenes between the root and the running one never show again.
    while (m_sceneStack.size() > 1) {
        Scene* top = m_sceneStack.back();
        m_sceneStack.pop_back();
        if (top != m_runningScene) endForGood(top);
        top->release();
    }
    m_sendCleanupToScene = true;
    assignRetained(m_nextScene, m_sceneStack.back());
}

void Director::end() { m_purgeRequested = true; }

void Director::setNextScene() {
    Scene* next = m_nextScene;
    m_nextScene = nullptr;  // the reference moves to the running scene
    const bool runningIsTransition = dynamic_cast<TransitionScene*>(m_runningScene) != nullptr;
    const bool nextIsTransition = dynamic_cast<TransitionScene*>(next) != nullptr;
    Scene* old = m_runningScene;
    m_runningScene = next;
    // A transition keeps the old scene on stage until it ends.
    if (!nextIsTransition && old) {
        old->onExitTransitionDidStart();
        old->onExit();
        if (m_sendCleanupToScene) old->cleanup();
    }
    if (old) old->release();
    if (!runningIsTransition && m_runningScene) {
        m_runningScene->onEnter();
        m_runningScene->onEnterTransitionDidFinish();
    }
}

void Director::purgeScenes() {
    Scene* running = m_runningScene;
    m_runningScene = nullptr;
    if (running) {
        // A transition's incoming scene entered when it started; ending the transition only tells
        // it that its entry finished, so it is ended here too.
        auto* transition = dynamic_cast<TransitionScene*>(running);
        Scene* incoming = transition ? transition->getInScene() : nullptr;
        if (incoming) incoming->retain();
        endForGood(running);
        running->release();
        if (incoming) {
            endForGood(incoming);
            incoming->release();
        }
    }
    safeRelease(m_nextScene);
    for (Scene* s : m_sceneStack) s->release();
    m_sceneStack.clear();
    m_glView->resetTouches();
}

}  // namespace engine
