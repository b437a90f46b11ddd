#pragma once
// A list of frames with a delay per unit, a loop count and whether the sprite gets its original
// frame back at the end.
#include <string>

#include "engine/base/Array.h"
#include "engine/base/Geometry.h"

namespace engine {

class SpriteFrame;
class Texture2D;

class Animation : public Object {
public:
    ~Animation() override;
    static Animation* create();
    // Sprite frames, each for one unit.
    static Animation* createWithSpriteFrames(Array* spriteFrames, float delayPerUnit = 0);
    // Animation frames.
    static Animation* create(Array* animationFrames, float delayPerUnit, unsigned int loops = 1);

    void addSpriteFrame(SpriteFrame* frame);
    // Ignored (with a log line) when the image cannot be read.
    void addSpriteFrameWithFileName(const std::string& file);
    void addSpriteFrameWithTexture(Texture2D* texture, const Rect& rect);

    Array* getFrames() const { return m_frames; }
    float getDelayPerUnit() const { return m_delayPerUnit; }
    void setDelayPerUnit(float d) { m_delayPerUnit = d > 0 ? d : 0; }
    float getTotalDelayUnits() const { return m_totalDelayUnits; }
    // One loop.
    float getDuration() const { return m_totalDelayUnits * m_delayPerUnit; }
    unsigned int getLoops() const { return m_loops; }
    void setLoops(unsigned int loops) { m_loops = loops; }
    bool getRestoreOriginalFrame() const { return m_restoreOriginalFrame; }
    void setRestoreOriginalFrame(bool on) { m_restoreOriginalFrame = on; }
    Animation* clone() const;

private:
    Array* m_frames = new Array();
    float m_delayPerUnit = 0;
    float m_totalDelayUnits = 0;
    unsigned int m_loops = 1;
    bool m_restoreOriginalFrame = false;
};

}  // namespace engine
