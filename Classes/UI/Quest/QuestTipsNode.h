#pragma once
// The tips panel shown in the loading layer while a quest battle's result is sent: a background
// picture with a title and a hint text, and once the answer is in, a blinking touch prompt under
// it. It keeps no state: the panel is a plain node and both operations are static.
#include "engine/base/Geometry.h"

namespace engine {
class Node;
}

namespace N_UI {

class QuestTipsNode {
public:
    static constexpr int kPanelTag = 0;
    static constexpr int kBackgroundTag = 1;
    static constexpr int kTitleTag = 2;
    static constexpr int kTipsTag = 3;
    static constexpr int kTouchPromptTag = 4;
    static constexpr float kTitleFontSize = 15;
    static constexpr float kTipsFontSize = 13;
    static constexpr float kTouchScale = 0.8f;
    static constexpr float kBlinkSeconds = 1.5f;
    static const char* const kBackgroundFrame;
    static const char* const kTouchFrame;
    static const engine::Color3B kTextColor;

    // The panel (autoreleased), centred in the window.
    static engine::Node* create(const char* title, const char* text);
    // Adds the blinking touch prompt under the panel (once).
    static void showTouch(engine::Node* panel);
};

}  // namespace N_UI
