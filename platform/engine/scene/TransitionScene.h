#pragma once
// A scene that shows the change from the running scene to a new one over a duration. The new
// scene enters when the transition starts; the old one leaves, and the new one hears that its
// entry transition has finished, when the transition ends. Touches are off meanwhile.
#include "engine/scene/Scene.h"

namespace engine {

class TransitionScene : public Scene {
public:
    ~TransitionScene() override;
    // Null for a null scene, or when the scene is the one running.
    static TransitionScene* create(float duration, Scene* scene);
    virtual bool initWithDuration(float duration, Scene* scene);

    void onEnter() override;
    void onExit() override;
    void cleanup() override;
    void draw() override;

    // Ends the transition: the director switches to the new scene at the next frame.
    void finish();
    void hideOutShowIn();
    Scene* getInScene() const { return m_inScene; }
    Scene* getOutScene() const { return m_outScene; }
    float getDuration() const { return m_duration; }

protected:
    void setNewScene(float dt);

    Scene* m_inScene = nullptr;
    Scene* m_outScene = nullptr;
    float m_duration = 0;
    bool m_sendCleanupToScene = false;
};

}  // namespace engine
