#pragma once
// The engine's scroll view with the tap spark on touch and a short follow-through after a
// horizontal drag: the content runs on 3 points in the drag's direction over six frames, comes
// back 2.5 points over two and is put back where the drag left it in the ninth.
#include "engine/widgets/ScrollView.h"

namespace N_UI {

class HorizonScrollView : public engine::ScrollView {
public:
    static HorizonScrollView* create();

    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void ccTouchEnded(engine::Touch* touch, engine::Event* event) override;
    // One frame of the follow-through.
    void nudge(float dt);

private:
    float m_startX = 0;
    float m_endX = 0;
    int m_direction = 0;  // 1: the content moved left
    int m_frame = 0;
    float m_stepOut = 0.5f;
    float m_stepBack = -1.25f;
};

}  // namespace N_UI
