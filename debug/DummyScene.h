#pragma once
// The developers' list of small tests: a quest request, a fixed master query and the save and
// load of a dictionary file; the menu drags when taller than the window.
#include "UI/NetworkLayer.h"

namespace engine {
class Scene;
}
class QuestController;

class DummyScene : public N_UI::NetworkLayer {
public:
    static constexpr int kMenuTag = 2455;

    static engine::Scene* scene();
    static DummyScene* create();
    DummyScene();
    ~DummyScene() override;
    bool init() override;

    void menuCallback(engine::Object* sender);
    void menuCloseCallback(engine::Object* sender);
    void onControllerCompleted(engine::Object* result) override;
    void ccTouchesMoved(engine::Set* touches, engine::Event* event) override;

    float menuHeight() const { return m_menuHeight; }
    // The test dictionary the save entry writes.
    static engine::Dictionary* testDictionary();

private:
    QuestController* m_controller = nullptr;
    float m_menuHeight = 0;
};
