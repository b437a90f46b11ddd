/*
 * Implements the actions that change a node over time. ActionInterval::step adds up elapsed time,
 * turns it into progress from 0 to 1 and passes that to update. startWithTarget has to run before
 * the first step, because it resets the clock and records the start values that update
 * interpolates from. Moves and jumps add to changes made by others, while scales, rotations, fades
 * and tints write absolute values, so the last writer wins. Fades and tints affect only targets
 * that implement RGBAProtocol.
 */
#include <algorithm>
#include <cfloat>
#include <cmath>

#include "engine/scene/Node.h"
#include "engine/scene/RGBAProtocol.h"
#include "engine/actions/ActionInterval.h"
#include "engine/actions/Blink.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/FadeIn.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/JumpBy.h"
#include "engine/actions/JumpTo.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/RotateBy.h"
#include "engine/actions/RotateTo.h"
#include "engine/actions/ScaleBy.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/TintBy.h"
#include "engine/actions/TintTo.h"

namespace engine {

namespace {
// For types that use the plain duration initialiser. MoveBy, ScaleTo and JumpBy declare their own
// initWithDuration, which hides the one-argument form, so their create methods do these steps
// themselves.
template <typename T>
T* finish(T* a, float duration) {
    a->initWithDuration(duration);
    a->autorelease();
    return a;
}
// Gives null for a null node or one without colour support, so callers need a single check.
RGBAProtocol* rgba(Node* n) { return dynamic_cast<RGBAProtocol*>(n); }
// Clamps before the cast, since converting an out-of-range float to a byte is undefined. Fractions
// are cut off: 127.5 becomes 127.
unsigned char clampByte(float v) { return static_cast<unsigned char>(std::min(255.0f, std::max(0.0f, v))); }
}  // namespace

bool ActionInterval::initWithDuration(float d) {
    // Negative durations make no sense; they run as instant.
    m_duration = d > 0 ? d : 0;
    m_elapsed = 0;
    return true;
}

// Resetting the clock lets the same action object run again from the beginning.
void ActionInterval::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    m_elapsed = 0;
}

// With duration 2 and 0.5 elapsed, update gets 0.25. The epsilon avoids dividing by zero for
// instant actions, and the clamp makes an overlong last step land on exactly 1.
void ActionInterval::step(float dt) {
    m_elapsed += dt;
    const float t = m_elapsed / std::max(m_duration, FLT_EPSILON);
    update(std::max(0.0f, std::min(1.0f, t)));
}

// --- move ---------------------------------------------------------------------

MoveBy* MoveBy::create(float duration, const Point& delta) {
    MoveBy* a = new MoveBy();
    a->initWithDuration(duration, delta);
    a->autorelease();
    return a;
}
bool MoveBy::initWithDuration(float duration, const Point& delta) {
    ActionInterval::initWithDuration(duration);
    m_delta = delta;
    return true;
}
void MoveBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // Both start equal, so the first update sees no outside movement unless the node really was
    // moved in between.
    m_start = m_previous = target->getPosition();
}
void MoveBy::update(float t) {
    if (!m_target) return;
    // Whatever else moved the node since the last step is kept.
    const Point current = m_target->getPosition();
    // Shifts the start by any outside movement. With start 0, delta 100 and the node left at 40,
    // another action moving it to 45 makes the start 5, so t = 0.5 gives 55 instead of 50.
    m_start = m_start + (current - m_previous);
    const Point next = m_start + m_delta * t;
    m_target->setPosition(next);
    m_previous = next;
}

MoveTo* MoveTo::create(float duration, const Point& position) {
    MoveTo* a = new MoveTo();
    // The offset is a placeholder; it can be worked out only once the target's position is known,
    // in startWithTarget.
    a->initWithDuration(duration, Point());
    a->m_end = position;
    a->autorelease();
    return a;
}
void MoveTo::startWithTarget(Node* target) {
    MoveBy::startWithTarget(target);
    // Start plus this offset equals m_end at t = 1. It is fixed at the start, so movement added by
    // other actions also shifts the final position.
    m_delta = m_end - target->getPosition();
}

// --- scale, rotate ---------------------------------------------------------------

ScaleTo* ScaleTo::create(float duration, float sx, float sy) {
    ScaleTo* a = new ScaleTo();
    a->initWithDuration(duration, sx, sy);
    a->autorelease();
    return a;
}
bool ScaleTo::initWithDuration(float duration, float sx, float sy) {
    ActionInterval::initWithDuration(duration);
    m_endX = sx;
    m_endY = sy;
    return true;
}
void ScaleTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_startX = target->getScaleX();
    m_startY = target->getScaleY();
    // The differences are taken once here; update then sets the scale outright and drops changes
    // made by others meanwhile.
    m_deltaX = m_endX - m_startX;
    m_deltaY = m_endY - m_startY;
}
void ScaleTo::update(float t) {
    if (!m_target) return;
    m_target->setScaleX(m_startX + m_deltaX * t);
    m_target->setScaleY(m_startY + m_deltaY * t);
}

ScaleBy* ScaleBy::create(float duration, float sx, float sy) {
    ScaleBy* a = new ScaleBy();
    a->initWithDuration(duration, sx, sy);
    a->autorelease();
    return a;
}
// Here m_endX and m_endY hold factors, not final scales, so the differences set by the base call
// are replaced. Start 2 with factor 3 gives a difference of 4 and ends at 6. The base must run
// first to fill in the start scales.
void ScaleBy::startWithTarget(Node* target) {
    ScaleTo::startWithTarget(target);
    m_deltaX = m_startX * m_endX - m_startX;
    m_deltaY = m_startY * m_endY - m_startY;
}
ScaleBy* ScaleBy::reverse() const {
    // A factor of 4 reverses to 0.25. Zero has no inverse, so it stays 0 to avoid dividing by
    // zero.
    return create(m_duration, m_endX != 0 ? 1 / m_endX : 0, m_endY != 0 ? 1 / m_endY : 0);
}

RotateTo* RotateTo::create(float duration, float angle) {
    RotateTo* a = new RotateTo();
    a->m_end = angle;
    return finish(a, duration);
}
// Picks the shorter way round by correcting the difference by one full turn. From 350 to 10 the
// difference is -340, which becomes 20, so the node ends at 370, the same heading as 10. An end
// angle several turns away keeps its extra turns.
void RotateTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_start = std::fmod(target->getRotation(), 360.0f);
    m_diff = m_end - m_start;
    if (m_diff > 180) m_diff -= 360;
    if (m_diff < -180) m_diff += 360;
}
void RotateTo::update(float t) { if (m_target) m_target->setRotation(m_start + m_diff * t); }

RotateBy* RotateBy::create(float duration, float angle) {
    RotateBy* a = new RotateBy();
    a->m_angle = angle;
    return finish(a, duration);
}
// The start angle is not reduced to one turn, and an angle of 720 really turns the node twice.
void RotateBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_start = target->getRotation();
}
void RotateBy::update(float t) { if (m_target) m_target->setRotation(m_start + m_angle * t); }

// --- jump ---------------------------------------------------------------------

JumpBy* JumpBy::create(float duration, const Point& delta, float height, unsigned int jumps) {
    JumpBy* a = new JumpBy();
    a->initWithDuration(duration, delta, height, jumps);
    a->autorelease();
    return a;
}
bool JumpBy::initWithDuration(float duration, const Point& delta, float height, unsigned int jumps) {
    ActionInterval::initWithDuration(duration);
    m_delta = delta;
    m_height = height;
    m_jumps = jumps;
    return true;
}
void JumpBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_start = m_previous = target->getPosition();
}
void JumpBy::update(float t) {
    if (!m_target) return;
    // Progress within the current hop. With 2 jumps, t = 0.25 gives 0.5, the middle of the first
    // hop. Zero jumps give 0 throughout, a straight move.
    float frac = std::fmod(t * m_jumps, 1.0f);
    // The last hop lands exactly.
    if (t >= 1) frac = 0;
    // The parabola 4f(1 - f) is 0 at both ends of a hop and 1 in the middle, so m_height is the
    // peak above the straight path.
    const float y = m_height * 4 * frac * (1 - frac) + m_delta.y * t;
    const Point current = m_target->getPosition();
    // Same correction as in MoveBy::update: movement by others since the last step is carried into
    // the start.
    m_start = m_start + (current - m_previous);
    const Point next = m_start + Point(m_delta.x * t, y);
    m_target->setPosition(next);
    m_previous = next;
}

JumpTo* JumpTo::create(float duration, const Point& position, float height, unsigned int jumps) {
    JumpTo* a = new JumpTo();
    a->initWithDuration(duration, Point(), height, jumps);
    a->m_end = position;
    a->autorelease();
    return a;
}
// Replaces the placeholder offset from create on each start, so a rerun aims at m_end from
// wherever the node then is.
void JumpTo::startWithTarget(Node* target) {
    JumpBy::startWithTarget(target);
    m_delta = m_end - target->getPosition();
}

// --- fades and tints ------------------------------------------------------------

FadeIn* FadeIn::create(float duration) { return finish(new FadeIn(), duration); }
void FadeIn::update(float t) { if (RGBAProtocol* p = rgba(m_target)) p->setOpacity(clampByte(255 * t)); }
ActionInterval* FadeIn::reverse() const { return FadeOut::create(m_duration); }

FadeOut* FadeOut::create(float duration) { return finish(new FadeOut(), duration); }
void FadeOut::update(float t) { if (RGBAProtocol* p = rgba(m_target)) p->setOpacity(clampByte(255 * (1 - t))); }
ActionInterval* FadeOut::reverse() const { return FadeIn::create(m_duration); }

FadeTo* FadeTo::create(float duration, unsigned char opacity) {
    FadeTo* a = new FadeTo();
    a->m_to = opacity;
    return finish(a, duration);
}
void FadeTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    if (RGBAProtocol* p = rgba(target)) m_from = p->getOpacity();
}
void FadeTo::update(float t) {
    // The subtraction is done in int, so fading down works: from 200 to 100, t = 0.5 gives 150.
    if (RGBAProtocol* p = rgba(m_target)) p->setOpacity(clampByte(m_from + (m_to - m_from) * t));
}

TintTo* TintTo::create(float duration, unsigned char r, unsigned char g, unsigned char b) {
    TintTo* a = new TintTo();
    a->m_to = Color3B(r, g, b);
    return finish(a, duration);
}
void TintTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // Read at start rather than in create, so the tint begins from the colour the target has by
    // then.
    if (RGBAProtocol* p = rgba(target)) m_from = p->getColor();
}
void TintTo::update(float t) {
    if (RGBAProtocol* p = rgba(m_target))
        p->setColor(Color3B(clampByte(m_from.r + (m_to.r - m_from.r) * t), clampByte(m_from.g + (m_to.g - m_from.g) * t),
                            clampByte(m_from.b + (m_to.b - m_from.b) * t)));
}

// The offsets are signed, so a channel can be darkened as well as brightened.
TintBy* TintBy::create(float duration, short dr, short dg, short db) {
    TintBy* a = new TintBy();
    a->m_dr = dr;
    a->m_dg = dg;
    a->m_db = db;
    return finish(a, duration);
}
void TintBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    if (RGBAProtocol* p = rgba(target)) {
        m_fromR = p->getColor().r;
        m_fromG = p->getColor().g;
        m_fromB = p->getColor().b;
    }
}
// Each channel is clamped on its own: 200 with an offset of 100 reaches 255 at t = 0.55 and stays
// there while the others go on.
void TintBy::update(float t) {
    if (RGBAProtocol* p = rgba(m_target))
        p->setColor(Color3B(clampByte(m_fromR + m_dr * t), clampByte(m_fromG + m_dg * t), clampByte(m_fromB + m_db * t)));
}

// --- blink, delay -------------------------------------------------------------------

Blink* Blink::create(float duration, unsigned int times) {
    Blink* a = new Blink();
    a->m_times = times;
    return finish(a, duration);
}
void Blink::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_originalVisible = target->isVisible();
}
void Blink::update(float t) {
    // Once the action is done, visibility is left for stop to restore. Zero times must leave
    // before the division below.
    if (!m_target || isDone() || m_times == 0) return;
    const float slice = 1.0f / m_times;
    const float m = std::fmod(t, slice);
    // Each slice is hidden first, then visible. With 2 times a slice is 0.5, so the node is hidden
    // up to t = 0.25 and shown until just before 0.5.
    m_target->setVisible(m > slice / 2);
}
// Puts back the visibility seen at start, even when stopped midway. This comes before the base
// call, while m_target is still set.
void Blink::stop() {
    if (m_target) m_target->setVisible(m_originalVisible);
    ActionInterval::stop();
}

DelayTime* DelayTime::create(float duration) { return finish(new DelayTime(), duration); }

}  // namespace engine
