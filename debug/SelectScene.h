#pragma once
// The developers' menu of test scenes: the unit animation viewer, the story test, the sound test
// and the way back to the title. It also carries a raid socket round trip that nothing starts.
#include "UI/NetworkLayer.h"

namespace engine {
class Scene;
}

class SelectScene : public N_UI::NetworkLayer {
public:
    static constexpr int kMenuTag = 2455;
    static constexpr int kMenuZOrder = 65535;
    static constexpr int kUnitTag = 1;
    static constexpr int kStoryTag = 2;
    static constexpr int kSoundTag = 10;
    static constexpr int kEndTag = 99;

    static engine::Scene* scene();
    static SelectScene* create();

    void onEnter() override;
    void menuCallback(engine::Object* sender);

    // The socket test: nothing calls onOpen.
    void onOpen();
    void onMessage(engine::Object* object);
    void send(float dt);
};
