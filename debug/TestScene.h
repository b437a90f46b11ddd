#pragma once
// Three touches free the shared animation and picture caches, drop the unused textures, then
// restore the caches and open the home screen.
#include "UI/LayerLoaderOf.h"
#include "engine/scene/Layer.h"

namespace engine {
class Scene;
}

class TestScene : public engine::Layer {
public:
    static engine::Scene* scene();
    static TestScene* create();

    void onEnter() override;
    void onExit() override;
    void ccTouchesEnded(engine::Set* touches, engine::Event* event) override;

    int touchCount() const { return m_touchCount; }

private:
    int m_touchCount = 0;
};

class TestSceneLoader : public N_UI::LayerLoaderOf<TestSceneLoader, TestScene> {};
