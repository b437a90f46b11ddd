/*
 * Builds touch-taking sprites from a picture file or a cached frame and turns a touch on one into
 * a notification. The sprite is registered with the touch dispatcher from onEnter to onExit. A
 * claimed touch posts as it begins, and its later phases do nothing.
 */
#include "UI/TapSprite.h"

#include "engine/base/NotificationCenter.h"
#include "engine/draw/Texture2D.h"
#include "engine/scene/Director.h"
#include "engine/scene/Touch.h"
#include "engine/scene/TouchDispatcher.h"

const char* const TapSprite::kNotificationTapAction = "TapSpriteNotificationTapAction";

namespace {

// Takes over the new sprite: a null name or a failed init deletes it at once, otherwise it comes
// back autoreleased and the caller must retain or add it.
template <typename Init>
TapSprite* make(TapSprite* s, const char* name, Init init) {
    if (!name || !init(s, name)) {
        delete s;
        return nullptr;
    }
    s->autorelease();
    return s;
}

}  // namespace

TapSprite* TapSprite::create(const char* file) {
    return make(new TapSprite(), file, [](TapSprite* s, const char* f) { return s->initWithFile(f); });
}

TapSprite* TapSprite::createWithFrameName(const char* frame) {
    return make(new TapSprite(), frame, [](TapSprite* s, const char* f) { return s->initWithSpriteFrameName(f); });
}

void TapSprite::onEnter() {
    engine::Director::getInstance()->getTouchDispatcher()->addTargetedDelegate(this, kTouchPriority, true);
    Sprite::onEnter();
}

void TapSprite::onExit() {
    engine::Director::getInstance()->getTouchDispatcher()->removeDelegate(this);
    Sprite::onExit();
}

bool TapSprite::ccTouchBegan(engine::Touch* touch, engine::Event*) {
    if (!touch || !m_texture) return false;
    const engine::Point p = m_parent ? m_parent->convertTouchToNodeSpace(touch) : touch->getLocation();
    const engine::Size t = m_texture->getContentSize();
    // With the position at (100, 50) and a 40 by 20 texture, the area runs from 80 to 120 across
    // and 40 to 60 up. Scale and anchor do not enter into it.
    const engine::Rect area(m_position.x - t.width / 2, m_position.y - t.height / 2, t.width, t.height);
    if (!area.containsPoint(p)) return false;
    engine::NotificationCenter::getInstance()->postNotification(kNotificationTapAction);
    return true;
}

void TapSprite::ccTouchMoved(engine::Touch*, engine::Event*) {}

void TapSprite::ccTouchCancelled(engine::Touch*, engine::Event*) {}

void TapSprite::ccTouchEnded(engine::Touch*, engine::Event*) {}
