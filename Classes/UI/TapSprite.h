#pragma once
// A sprite that takes touches by itself (priority 0, swallowing) and posts
// "TapSpriteNotificationTapAction" when one begins on it.
#include "engine/draw/Sprite.h"
#include "engine/scene/TouchDelegate.h"

class TapSprite : public engine::Sprite, public engine::TouchDelegate {
public:
    static const char* const kNotificationTapAction;
    static const int kTouchPriority = 0;

    // Null when the picture cannot be read or the cache holds no such frame.
    static TapSprite* create(const char* file);
    static TapSprite* createWithFrameName(const char* frame);

    void onEnter() override;
    void onExit() override;

    // Takes a touch inside the texture-sized rectangle centred on the position (parent's space).
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void ccTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void ccTouchCancelled(engine::Touch* touch, engine::Event* event) override;
    void ccTouchEnded(engine::Touch* touch, engine::Event* event) override;

protected:
    TapSprite() = default;
};
