#pragma once
// A horizontal slider of a track, a progress bar and a thumb. It reports "value changed" on every
// move and once more, with the final value, when the finger is lifted.
#include <string>

#include "engine/widgets/Control.h"

namespace engine {

class Sprite;

class ControlSlider : public Control {
public:
    ~ControlSlider() override;
    // Null when an image or sprite is missing.
    static ControlSlider* create(const char* trackFile, const char* progressFile, const char* thumbFile);
    static ControlSlider* create(Sprite* track, Sprite* progress, Sprite* thumb);
    virtual bool initWithSprites(Sprite* track, Sprite* progress, Sprite* thumb);

    // Clamped to the range; always reports "value changed".
    virtual void setValue(float value);
    float getValue() const { return m_value; }
    // The maximum is kept above the minimum.
    virtual void setMinimumValue(float v);
    float getMinimumValue() const { return m_min; }
    virtual void setMaximumValue(float v);
    float getMaximumValue() const { return m_max; }
    void setEnabled(bool enabled) override;
    bool isTouchInside(Touch* touch) override;

    bool ccTouchBegan(Touch* touch, Event* event) override;
    void ccTouchMoved(Touch* touch, Event* event) override;
    void ccTouchEnded(Touch* touch, Event* event) override;
    void ccTouchCancelled(Touch* touch, Event* event) override;
    void needsLayout() override;

    Sprite* getThumbSprite() const { return m_thumb; }
    Sprite* getProgressSprite() const { return m_progress; }
    Sprite* getBackgroundSprite() const { return m_track; }

private:
    float valueForLocation(const Point& p) const;
    Point locationFromTouch(Touch* touch);
    Sprite* m_track = nullptr;
    Sprite* m_progress = nullptr;
    Sprite* m_thumb = nullptr;
    float m_value = 0, m_min = 0, m_max = 1;
    bool m_tracking = false;
};

}  // namespace engine
