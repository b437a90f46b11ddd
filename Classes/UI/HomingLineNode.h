#pragma once
// A sprite batch that launches homing lines: each line's head flies from a start to a target
// point on a curve (swinging up to 80 points to one side and back), leaving one afterimage per
// frame that fades and narrows to nothing in 0.1 s. Lines carry tag 1, afterimages the default.
// The side of the swing is drawn from the engine's random source.
#include "engine/draw/SpriteBatchNode.h"

class HomingLineSprite;

class HomingLineNode : public engine::SpriteBatchNode {
public:
    static constexpr int kLineTag = 1;
    static constexpr float kSwing = 80.0f;
    static constexpr float kAfterimageSeconds = 0.1f;

    // Null when the picture cannot be read.
    static HomingLineNode* create(const char* textureFile);
    bool initWithFile(const std::string& file, unsigned int capacity) override;

    // Null when the sprite cannot be made.
    HomingLineSprite* addHomingLineSprite(float duration, const engine::Point& from, const engine::Point& to);

    void update(float dt) override;

private:
    HomingLineNode() = default;
};
