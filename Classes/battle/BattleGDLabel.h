#pragma once
// A number or short word popping up over the field (damage per element, heal, "CRITICAL",
// "DEATH"). Its characters are child sprites tagged with their index in the text, each animated on
// its own (a staggered jump, a swell or a pulse); the label removes itself when the animation ends.
#include "engine/base/Geometry.h"
#include "engine/text/LabelBMFont.h"

namespace voskbattle {

class BattleGDLabel : public engine::LabelBMFont {
public:
    // Null when the font cannot be read.
    static BattleGDLabel* createWithElementType(const char* text, int element);
    static BattleGDLabel* createWithColor3B(const char* text, const engine::Color3B& colour);
    static const char* fontForElement(int element);

    // Raises every character whose index is a multiple of n by size.height.
    void updateVariance(const engine::Size& size, int n);
    void runAnimationJump(float height, float delay, float duration);
    void runAnimationSwell(float delay, float duration);
    void runAnimationPulse(float delay, float duration);
    void removeMe(float dt);
    void pauseChildren();
    void resumeChildren();
    // The glyphs are drawn by the character sprites.
    void draw() override {}

private:
    bool initLabel(const char* text, const char* font);
    void buildCharacters();
};

}  // namespace voskbattle
