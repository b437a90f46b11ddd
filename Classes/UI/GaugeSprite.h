#pragma once
// The bar gauge: a nine-slice whose width (or height) shows a fraction of a full size, the caps
// keeping their shape. Either set the fraction directly (updateDispRect) or run a counted
// animation that moves the current value by a fixed step per render and calls back at the end.
#include "engine/base/Selector.h"
#include "engine/draw/Scale9Sprite.h"

namespace N_UI {

class GaugeSprite : public engine::Scale9Sprite {
public:
    enum Direction : int { kDirectionWidth = 0, kDirectionHeight = 1 };
    enum MoveType { kMoveUp = 0, kMoveDown = 1 };

    GaugeSprite() = default;
    ~GaugeSprite() override = default;

    // Defaults only; the nine-slice picture comes from the layout reader. Null on failure.
    static GaugeSprite* create();
    // capX / capY: the left-right and top-bottom caps in percent of the picture. Null when the
    // frame or the picture is missing.
    static GaugeSprite* createWithSpriteFrameName(const char* frame, float capX, float capY);
    static GaugeSprite* createWithFile(const char* file, float capX, float capY);

    bool init() override;
    using engine::Scale9Sprite::initWithFile;
    using engine::Scale9Sprite::initWithSpriteFrameName;
    virtual bool initWithSpriteFrameName(const char* frame, float capX, float capY);
    virtual bool initWithFile(const char* file, float capX, float capY);

    virtual int getFrameUpValue() const { return m_frameUpValue; }
    virtual void setFrameUpValue(int v) { m_frameUpValue = v; }
    virtual int getMoveValue() const { return m_moveValue; }
    virtual void setMoveValue(int v) { m_moveValue = v; }
    virtual int getMaxFrameCount() const { return m_maxFrameCount; }
    virtual void setMaxFrameCount(int v) { m_maxFrameCount = v; }
    virtual float getTotalUpValue() const { return m_totalUpValue; }
    virtual void setTotalUpValue(float v) { m_totalUpValue = v; }
    virtual float getMinValue() const { return m_minValue; }
    virtual void setMinValue(float v) { m_minValue = v; }
    virtual float getMaxValue() const { return m_maxValue; }
    virtual void setMaxValue(float v) { m_maxValue = v; }
    virtual float getNowValue() const { return m_nowValue; }
    virtual void setNowValue(float v) { m_nowValue = v; }
    virtual Direction getDirection() const { return m_direction; }
    virtual void setDirection(Direction d) { m_direction = d; }
    virtual MoveType getMoveType() const { return m_moveType; }
    virtual void setMoveType(MoveType t) { m_moveType = t; }
    virtual bool getGaugeMax() const { return m_gaugeMax; }
    virtual bool getGaugeMin() const { return m_gaugeMin; }
    virtual bool getMinutesUpdate() const { return m_minutesUpdate; }
    virtual void setMinutesUpdate(bool on) { m_minutesUpdate = on; }
    virtual const engine::Size& getFullGaugeSize() const { return m_fullGaugeSize; }
    virtual void setFullGaugeSize(const engine::Size& s) { m_fullGaugeSize = s; }
    virtual const engine::Size& getMinGaugeSize() const { return m_minGaugeSize; }
    virtual void setMinGaugeSize(const engine::Size& s) { m_minGaugeSize = s; }

    int getRemaining() const { return m_remaining; }
    // The counted animation runs (isRunning() stays the node's own: on stage or not).
    bool isAnimating() const { return m_running; }
    bool isSelfDriven() const { return m_selfDriven; }

    void initParam();
    // Describes an animation of `amount` from `now` in [min, max] and draws the start at once.
    void setupGaugeInfo(int min, int max, int now, int amount);
    void startAnimation();
    void stopAnimation();
    // One animation step; nothing while not running.
    void render();
    void move();
    // Applies the whole remainder at once, redraws and calls back (also when nothing ran).
    void skipAnimaton();
    // The shown fraction of the current value, in [0, 1].
    float getMoveScale();
    int getMaxRemainingValue() const;

    // The target is not retained.
    void setCallback(engine::SEL_CallFunc selector, engine::Object* target);
    void deleteCallback();
    void callbackExec();

    // Schedules the gauge's own per-frame update, which renders.
    void autoAnimation();
    // Every frame, or once per second of the accumulator all gauges share in minutes mode.
    void update(float dt) override;

    // Shows the fraction cut to two decimals; hidden at 0.
    void updateDispRect(float fraction);

    // The accumulator of the minutes mode, one for all gauges.
    static float getSharedSeconds() { return s_sharedSeconds; }
    static void setSharedSeconds(float seconds) { s_sharedSeconds = seconds; }

private:
    static float s_sharedSeconds;

    int m_remaining = 0;
    bool m_running = false;
    bool m_selfDriven = false;
    int m_frameUpValue = 0;
    int m_moveValue = 0;
    int m_maxFrameCount = 30;
    float m_totalUpValue = 0;
    float m_minValue = 1, m_maxValue = 1, m_nowValue = 1;
    Direction m_direction = kDirectionWidth;
    MoveType m_moveType = kMoveUp;
    bool m_gaugeMax = false, m_gaugeMin = false;
    bool m_minutesUpdate = false;
    engine::Size m_fullGaugeSize, m_minGaugeSize;
    engine::Object* m_callbackTarget = nullptr;
    engine::SEL_CallFunc m_callback = nullptr;
};

}  // namespace N_UI
