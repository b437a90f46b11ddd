#pragma once
// The engine's scroll view with an elastic drag and coasting: a drag past a limit is damped
// (a rubber band) and never flings, coasting slows harder outside the limits, short content may
// sit at the top (its upper limit), and the coasting speed can be read and written from outside.
#include "engine/widgets/ScrollView.h"

namespace N_UI {

class QZScrollView : public engine::ScrollView {
public:
    // Touches past this rectangle (world space) drag nothing.
    static constexpr float kTouchAreaWidth = 300;
    static constexpr float kTouchAreaHeight = 480;

    static QZScrollView* create();
    ~QZScrollView() override;

    // (0, max(0, view height - container height x its scale)): short content sits at the top.
    engine::Point maxContainerOffset() override;
    // Content size set again afterwards so that the limits follow the new container.
    void setContainer(engine::Node* container) override;
    void setScrollDistance(const engine::Point& p) { m_scrollDistance = p; }
    engine::Point getScrollDistance() const { return m_scrollDistance; }

    void ccTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void deaccelerateScrolling(float dt) override;
};

}  // namespace N_UI
