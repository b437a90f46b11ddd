#pragma once
// Shows an animation's frames on a sprite over the animation's duration times its loops.
#include <vector>

#include "engine/actions/ActionInterval.h"

namespace engine {

class Animation;
class SpriteFrame;

class Animate : public ActionInterval {
public:
    ~Animate() override;
    // Null for a null animation.
    static Animate* create(Animation* animation);
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    Animate* clone() const override;
    Animate* reverse() const override;
    Animation* getAnimation() const { return m_animation; }

private:
    Animation* m_animation = nullptr;
    std::vector<float> m_splitTimes;
    int m_nextFrame = 0;
    SpriteFrame* m_origFrame = nullptr;
    unsigned int m_executedLoops = 0;
};

}  // namespace engine
