#pragma once
// The base layer of every screen, dialog and window: wherever a touch begins on it, the tap
// spark shows at the finger.
#include "engine/scene/Layer.h"

namespace N_UI {

class Layer : public engine::Layer {
public:
    static Layer* create();

    // Shows the spark and claims the touch.
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void ccTouchMoved(engine::Touch*, engine::Event*) override {}
    void ccTouchEnded(engine::Touch*, engine::Event*) override {}
    void ccTouchCancelled(engine::Touch*, engine::Event*) override {}
    // Multi-touch mode: a spark at every touch of the set.
    void ccTouchesBegan(engine::Set* touches, engine::Event* event) override;
    void ccTouchesMoved(engine::Set*, engine::Event*) override {}
    void ccTouchesEnded(engine::Set*, engine::Event*) override {}
    void ccTouchesCancelled(engine::Set*, engine::Event*) override {}
};

}  // namespace N_UI
