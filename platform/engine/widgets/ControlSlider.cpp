/*
 * Maps a value between m_min and m_max to a distance along the track and back. A touch is turned
 * into a point in the slider's own space and the point into a value; setValue then clamps it, lays
 * out the thumb and the progress bar and sends the event. The range setters end in setValue too,
 * which brings the value back inside a changed range. The range must not be empty, since
 * needsLayout divides by it.
 */
#include "engine/widgets/ControlSlider.h"

#include <algorithm>

#include "engine/draw/Sprite.h"
#include "engine/scene/Touch.h"

namespace engine {

ControlSlider::~ControlSlider() {
    safeRelease(m_track);
    safeRelease(m_progress);
    safeRelease(m_thumb);
}

ControlSlider* ControlSlider::create(const char* t, const char* p, const char* th) {
    return create(t ? Sprite::create(t) : nullptr, p ? Sprite::create(p) : nullptr, th ? Sprite::create(th) : nullptr);
}

ControlSlider* ControlSlider::create(Sprite* track, Sprite* progress, Sprite* thumb) {
    ControlSlider* s = new ControlSlider();
    if (!s->initWithSprites(track, progress, thumb)) {
        delete s;
        return nullptr;
    }
    s->autorelease();
    return s;
}

bool ControlSlider::initWithSprites(Sprite* track, Sprite* progress, Sprite* thumb) {
    if (!track || !progress || !thumb) return false;
    Control::init();
    ignoreAnchorPointForPosition(false);
    setAnchorPoint(Point(0.5f, 0.5f));
    // References of the slider's own, dropped in the destructor, so the sprites outlive a removal
    // from the child list.
    assignRetained(m_track, track);
    assignRetained(m_progress, progress);
    assignRetained(m_thumb, thumb);
    const Rect box = track->boundingBox();
    setContentSize(Size(box.size.width, std::max(box.size.height, thumb->boundingBox().size.height)));
    track->setAnchorPoint(Point(0.5f, 0.5f));
    track->setPosition(getContentSize().width / 2, getContentSize().height / 2);
    addChild(track);
    // Anchored at its left edge, so the bar grows to the right as its width changes.
    progress->setAnchorPoint(Point(0, 0.5f));
    progress->setPosition(0, getContentSize().height / 2);
    addChild(progress);
    thumb->setPosition(0, getContentSize().height / 2);
    addChild(thumb);
    m_min = 0;
    m_max = 1;
    m_value = 0;
    needsLayout();
    return true;
}

void ControlSlider::setEnabled(bool enabled) {
    Control::setEnabled(enabled);
    if (m_thumb) m_thumb->setOpacity(enabled ? 255 : 128);
}

void ControlSlider::setMinimumValue(float v) {
    m_min = v;
    // A minimum of 5 with a maximum of 1 pushes the maximum to 6; a value of 0 is then clamped to
    // 5.
    if (m_min >= m_max) m_max = m_min + 1.0f;
    setValue(m_value);
}

void ControlSlider::setMaximumValue(float v) {
    m_max = v;
    if (m_max <= m_min) m_min = m_max - 1.0f;
    setValue(m_value);
}

void ControlSlider::setValue(float value) {
    m_value = std::min(m_max, std::max(m_min, value));
    needsLayout();
    sendActionsForControlEvents(kControlEventValueChanged);
}

void ControlSlider::needsLayout() {
    if (!m_thumb || !m_progress) return;
    // For a range of 0 to 10, a value of 2.5 and a width of 200 this is 0.25: the thumb sits at x
    // 50 and the progress image is cut, not squeezed, to a width of 50.
    const float percent = (m_value - m_min) / (m_max - m_min);
    const float w = getContentSize().width;
    m_thumb->setPositionX(percent * w);
    const Rect r = m_progress->getTextureRect();
    m_progress->setTextureRect(Rect(r.origin.x, r.origin.y, percent * w, r.size.height), m_progress->isTextureRectRotated(),
                               Size(percent * w, r.size.height));
}

bool ControlSlider::isTouchInside(Touch* touch) {
    if (!touch) return false;
    Rect box = boundingBox();
    // A finger-sized margin around the track.
    box = Rect(box.origin.x - 10, box.origin.y - 10, box.size.width + 20, box.size.height + 20);
    return box.containsPoint(getTouchLocation(touch));
}

Point ControlSlider::locationFromTouch(Touch* touch) {
    Point p = convertTouchToNodeSpace(touch);
    p.x = std::min(std::max(p.x, 0.0f), getContentSize().width);
    return p;
}

float ControlSlider::valueForLocation(const Point& p) const {
    const float w = getContentSize().width;
    // A width of 0 gives the minimum instead of a division by zero.
    const float percent = w > 0 ? p.x / w : 0;
    return m_min + percent * (m_max - m_min);
}

bool ControlSlider::ccTouchBegan(Touch* touch, Event*) {
    if (!isTouchInside(touch) || !isEnabled() || !isVisible() || !hasVisibleParents()) return false;
    m_tracking = true;
    m_thumb->setColor(Color3B::GRAY);
    setValue(valueForLocation(locationFromTouch(touch)));
    return true;
}

void ControlSlider::ccTouchMoved(Touch* touch, Event*) {
    if (!m_tracking) return;
    setValue(valueForLocation(locationFromTouch(touch)));
}

void ControlSlider::ccTouchEnded(Touch*, Event*) {
    if (!m_tracking) return;
    m_tracking = false;
    m_thumb->setColor(Color3B::WHITE);
    // Taken from the thumb, which the last setValue placed, not from the touch, so a cancel can
    // share this method and keeps the value last shown.
    setValue(valueForLocation(m_thumb->getPosition()));
}

void ControlSlider::ccTouchCancelled(Touch* touch, Event* event) { ccTouchEnded(touch, event); }

}  // namespace engine
