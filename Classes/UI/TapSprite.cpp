#include "UI/TapSprite.h"

#include "engine/base/NotificationCenter.h"
#include "engine/draw/Texture2D.h"
#include "engine/scene/Director.h"
#include "engine/scene/Touch.h"
#include "engine/scene/TouchDispatcher.h"

const char* const TapSprite::kNotificationTapAction = "TapSpriteNotificationTapAction";

TapSprite* TapSprite::create(const char* file) {
    auto* s = new TapSprite();
    if (!file || !s->initWithFile(file)) {
        delete s;
        return nullptr;
    }
    s->autorelease();
    return s;
}

TapSprite* TapSprite::createWithFrameName(const char* frame) {
    auto* s = new TapSprite();
    if (!frame || !s->initWithSpriteFrameName(frame)) {
        delete s;
        return nullptr;
    }
    s->autorelease();
    return s;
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
    const engine::Rect area(m_position.x - t.width / 2, m_position.y - t.height / 2, t.width, t.height);
    if (!area.containsPoint(p)) return false;
    engine::NotificationCenter::getInstance()->postNotification(kNotificationTapAction);
    return true;
}

void TapSprite::ccTouchMoved(engine::Touch*, engine::Event*) {}

void TapSprite::ccTouchCancelled(engine::Touch*, engine::Event*) {}

void TapSprite::ccTouchEnded(engine::Touch*, engine::Event*) {}
