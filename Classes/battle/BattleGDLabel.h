#pragma once
// A number (or short text) shown over the field. Least form: its text and colour; each animation
// removes the label when it ends, as the rules rely on.
#include <string>

#include "engine/base/Geometry.h"
#include "engine/scene/Node.h"

namespace voskbattle {

class BattleGDLabel : public engine::Node {
public:
    static BattleGDLabel* createWithElementType(const char* text, int element);
    static BattleGDLabel* createWithColor3B(const char* text, const engine::Color3B& colour);

    void updateVariance(float size, int n);
    void runAnimationJump(float height, float delay, float duration);
    void runAnimationSwell(float delay, float duration);
    void runAnimationPulse(float delay, float duration);
    void pauseChildren();
    void resumeChildren();

    const std::string& getText() const { return m_text; }
    int getElement() const { return m_element; }
    const engine::Color3B& getColour() const { return m_colour; }

private:
    void removeAfter(float seconds);
    std::string m_text;
    int m_element = -1;
    engine::Color3B m_colour{255, 255, 255};
};

}  // namespace voskbattle
