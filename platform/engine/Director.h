#pragma once
// TEMPORARY director until the runtime's lands; the scene-stack part stays.
#include <vector>

#include "engine/Geometry.h"
#include "engine/Object.h"

namespace engine {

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
    // Ends every scene and starts over with fresh services (tests).
    static void resetInstance();

    Scheduler* getScheduler() const { return m_scheduler; }
    ActionManager* getActionManager() const { return m_actionManager; }
    TouchDispatcher* getTouchDispatcher() const { return m_touchDispatcher; }
    KeypadDispatcher* getKeypadDispatcher() const { return m_keypadDispatcher; }
    GLView* getOpenGLView() const { return m_glView; }

    // Window size in points: the design resolution, or the frame size while none is set.
    Size getWinSize() const;
    Size getWinSizeInPixels() const;
    Size getVisibleSize() const;
    Point getVisibleOrigin() const;
    // GL points (origin bottom left) to view points (origin top left) and back.
    Point convertToGL(const Point& uiPoint) const;
    Point convertToUI(const Point& glPoint) const;

    float getContentScaleFactor() const { return m_contentScaleFactor; }
    // Non-positive factors are ignored.
    void setContentScaleFactor(float f);
    double getAnimationInterval() const { return m_animationInterval; }
    void setAnimationInterval(double seconds);

    // Scene stack. Changes take effect at the next frame, after the scheduled steps.
    void runWithScene(Scene* scene);
    void replaceScene(Scene* scene);
    void pushScene(Scene* scene);
    void popScene();
    void popToRootScene();
    Scene* getRunningScene() const { return m_runningScene; }
    Scene* getNextScene() const { return m_nextScene; }
    unsigned int getSceneStackDepth() const { return static_cast<unsigned int>(m_sceneStack.size()); }
    bool isSendCleanupToScene() const { return m_sendCleanupToScene; }

    void pause();
    void resume();
    bool isPaused() const { return m_paused; }
    void stopAnimation() { m_animating = false; }
    void startAnimation() { m_animating = true; }
    bool isAnimating() const { return m_animating; }
    // Ends every scene at the next frame.
    void end();

    // One frame: scheduled steps and actions, a pending scene change, the scene walk, the pool drain.
    void step(float dt);
    void mainLoop(float dt) { step(dt); }
    void runFrames(int frames);
    unsigned int getTotalFrames() const { return m_totalFrames; }

private:
    Director();
    ~Director() override;
    void setNextScene();
    void purgeScenes();

    Scheduler* m_scheduler = nullptr;
    ActionManager* m_actionManager = nullptr;
    TouchDispatcher* m_touchDispatcher = nullptr;
    KeypadDispatcher* m_keypadDispatcher = nullptr;
    GLView* m_glView = nullptr;
    float m_contentScaleFactor = 1.0f;
    double m_animationInterval = 1.0 / 60;
    Scene* m_runningScene = nullptr;
    Scene* m_nextScene = nullptr;
    std::vector<Scene*> m_sceneStack;
    bool m_sendCleanupToScene = false;
    bool m_paused = false;
    bool m_animating = true;
    bool m_purgeRequested = false;
    unsigned int m_totalFrames = 0;
};

}  // namespace engine
