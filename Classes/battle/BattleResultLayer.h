#pragma once
// A small result window: a framed box on a dimmed screen; the caller stacks text lines from the
// top of the frame down and adds buttons that call it back and then close the window.
#include "UI/ModalLayer.h"
#include "engine/widgets/Control.h"

namespace engine {
class ControlButton;
class LabelTTF;
}  // namespace engine

namespace voskbattle {

class BattleResultLayer : public ModalLayer {
public:
    // The button's touch priority: asked before the window (-129) and its close menu (-130).
    static constexpr int kButtonPriority = -131;
    static constexpr float kLineStep = 16;
    static constexpr float kFontSize = 16;

    static BattleResultLayer* create();
    bool init() override;

    // Also puts the cursor at the top centre of the frame.
    void setWndSize(const engine::Size& size) override;

    engine::Point shiftLocate(const engine::Point& offset);
    // A line 16 below the previous one (the first 16 below the frame's top).
    engine::LabelTTF* addText(const char* text);
    // A button at the cursor plus the offset; the cursor stays. Ending a touch inside it calls
    // selector on target with (button, event), then closes the window.
    engine::ControlButton* addButton(const char* title, int frameNo, const engine::Size& size, const engine::Point& offset,
                                     engine::Object* target, engine::SEL_CCControlHandler selector);

    const engine::Point& getCursor() const { return m_cursor; }

protected:
    BattleResultLayer() = default;

private:
    void buttonPressed(engine::Object* sender, unsigned int event);

    engine::Point m_cursor;
};

}  // namespace voskbattle
