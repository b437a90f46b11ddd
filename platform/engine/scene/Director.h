#pragma once
// The frame loop and the screen's state. One instance for the life of the process. Main thread only.
//
// A frame (mainLoop): run the functions queued for the main thread (HTTP completions among them),
// step the scheduler unless paused (the action manager runs first in it), switch to a pending
// scene, walk the running scene, then drain the autorelease pool. Work scheduled anywhere in a
// frame starts counting on the next one.
//
// Scene moments: a plain replace (or push, or pop) takes effect in the next frame: the old scene
// starts and ends its exit, then the new one enters and hears at once that its entry transition
// finished. With a transition scene the new scene enters when the transition starts and the old
// one exits, and the new one hears that its entry transition finished, when the transition ends.
#include <functional>
#include <utility>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/base/Object.h"

namespace engine {

class Accelerometer;
class ActionManager;
class GLView;
class KeypadDispatcher;
class Scene;
class Scheduler;
class TouchDispatcher;

class Director : public Object {
public:
    static Director* getInstance();

    static Director* sharedDirector() { return getInstance(); }

    Scheduler* getScheduler() const { return m_scheduler; }
    ActionManager* getActionManager() const { return m_actionManager; }
    TouchDispatcher* getTouchDispatcher() const { return m_touchDispatcher; }
    KeypadDispatcher* getKeypadDispatcher() const { return m_keypadDispatcher; }
    Accelerometer* getAccelerometer() const { return m_accelerometer; }
    // The headless GL view: frame size, design resolution, touch entry. It always exists (the
    // shared view); the app hands it over once it has launched.
    GLView* getOpenGLView() const { return m_glView; }
    // Takes `view` as the director's view (retained); null is refused.
    void setOpenGLView(GLView* view);
    // Whether a view was handed over since the start (or the last reset).
    bool isOpenGLViewSet() const { return m_glViewSet; }

    // One frame of dt seconds (virtual time).
    void mainLoop(float dt);
    // One frame of the animation interval.
    void mainLoop();

    // Headless helpers for tests and tools.
    void runFrames(int frames, float dt);
    // Steps frames until cond() holds (checked before each frame); returns whether it did.
    bool runUntil(const std::function<bool()>& cond, float dt, int maxFrames);
    // Steps at the animation interval for about `seconds` of real time, sleeping between frames;
    // each frame gets the measured time since the previous one (the interval when the clock stands still).
    void runRealTime(double seconds);

    unsigned int getTotalFrames() const { return m_totalFrames; }
    // Sum of the dt of every frame stepped so far, paused frames included.
    double getTotalTime() const { return m_totalTime; }
    float getDeltaTime() const { return m_deltaTime; }

    // The view's frame in pixels (kept by the GL view).
    void setFrameSize(float width, float height);
    Size getFrameSize() const;
    // Window size in points: the design resolution, or the frame size while none is set.
    Size getWinSize() const;
    Size getWinSizeInPixels() const;
    Size getVisibleSize() const;
    Point getVisibleOrigin() const;
    // View points (origin top left) to GL points (origin bottom left) and back.
    Point convertToGL(const Point& uiPoint) const;
    Point convertToUI(const Point& glPoint) const;

    // Non-positive factors are ignored.
    void setContentScaleFactor(float factor);
    float getContentScaleFactor() const { return m_contentScaleFactor; }

    // Seconds per frame.
    void setAnimationInterval(double interval);
    double getAnimationInterval() const { return m_animationInterval; }

    // While paused the scheduler is not stepped; the main-thread queue and the pool still drain.
    void pause() { m_paused = true; }
    void resume() { m_paused = false; }
    bool isPaused() const { return m_paused; }

    // Scene stack. Null scenes are refused with a log line.
    void runWithScene(Scene* scene);
    void replaceScene(Scene* scene);
    void pushScene(Scene* scene);
    // Popping the last scene ends them all.
    void popScene();
    void popToRootScene();
    Scene* getRunningScene() const { return m_runningScene; }
    Scene* getNextScene() const { return m_nextScene; }
    unsigned int getSceneStackDepth() const { return static_cast<unsigned int>(m_sceneStack.size()); }
    bool isSendCleanupToScene() const { return m_sendCleanupToScene; }
    // Ends every scene at the next frame, then calls the end hook: the app's end. Nothing exits
    // the process; the host stops its frame loop from the hook.
    void end();
    void setEndHook(std::function<void()> hook) { m_endHook = std::move(hook); }
    // How many ends have taken effect since the start (or the last reset).
    unsigned int endCount() const { return m_endCount; }
    // Nothing to set up without GL; counted so that a context-loss path can be checked.
    void setGLDefaultValues() { ++m_glDefaultsSet; }
    unsigned int glDefaultsSetCount() const { return m_glDefaultsSet; }
    void setDisplayStats(bool on) { m_displayStats = on; }
    bool isDisplayStats() const { return m_displayStats; }
    void stopAnimation() { m_animating = false; }
    void startAnimation() { m_animating = true; }
    bool isAnimating() const { return m_animating; }

    // Back to the start state for tests: every timer and update dropped, time scale 1, counters 0,
    // settings at their defaults. The main-thread queue is kept (it may hold HTTP completions).
    // Every scene is ended (a running transition's incoming one too), every action stopped, every
    // touch, key and accelerometer delegate dropped; the end hook is dropped and the view counts as
    // not handed over.
    void reset();
    // Called by reset() once every scene has ended, before the registrations are dropped (a leak
    // check: what a node still holds then, it kept after leaving the stage). reset() keeps it.
    void setResetWatch(std::function<void()> watch) { m_resetWatch = std::move(watch); }

private:
    Director();
    ~Director() override;

    void setNextScene();
    void purgeScenes();

    Scheduler* m_scheduler;
    ActionManager* m_actionManager;
    TouchDispatcher* m_touchDispatcher;
    KeypadDispatcher* m_keypadDispatcher;
    Accelerometer* m_accelerometer;
    GLView* m_glView;
    Scene* m_runningScene = nullptr;
    Scene* m_nextScene = nullptr;
    std::vector<Scene*> m_sceneStack;
    bool m_sendCleanupToScene = false;
    bool m_purgeRequested = false;
    bool m_glViewSet = false;
    std::function<void()> m_endHook;
    std::function<void()> m_resetWatch;
    unsigned int m_endCount = 0;
    bool m_animating = true;
    bool m_displayStats = false;
    unsigned int m_glDefaultsSet = 0;
    unsigned int m_totalFrames = 0;
    double m_totalTime = 0.0;
    float m_deltaTime = 0.f;
    float m_contentScaleFactor = 1.f;
    double m_animationInterval = 1.0 / 60.0;
    bool m_paused = false;
};

}  // namespace engine
