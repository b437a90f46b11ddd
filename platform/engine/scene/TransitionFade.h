#pragma once
// Fades the old scene out to a colour, then the new scene in from it.
#include "engine/scene/TransitionScene.h"

namespace engine {

class TransitionFade : public TransitionScene {
public:
    static const int kSceneFadeTag = 0xFADE;

    static TransitionFade* create(float duration, Scene* scene);
    static TransitionFade* create(float duration, Scene* scene, const Color3B& color);
    bool initWithDuration(float duration, Scene* scene) override;
    bool initWithDuration(float duration, Scene* scene, const Color3B& color);

    void onEnter() override;
    void onExit() override;
    const Color3B& getFadeColor() const { return m_color; }

private:
    Color3B m_color = Color3B::BLACK;
};

}  // namespace engine
