/*
 * Bends the time line of an inner action. An ease lasts as long as the action it wraps, and its
 * update hands that action ease(t) in place of t, so a subclass mainly supplies a curve. The
 * create functions go through make, which binds the inner action and returns null if there is
 * none. Start and stop are passed on, so the inner action has its target while it is updated.
 * Reversing wraps the reversed inner action, and gives null if that action has no reverse.
 */
#include <cmath>

#include "engine/actions/EasingCurves.h"
#include "engine/actions/EaseBackIn.h"
#include "engine/actions/EaseBackOut.h"
#include "engine/actions/EaseBounceIn.h"
#include "engine/actions/EaseBounceOut.h"
#include "engine/actions/EaseElasticIn.h"
#include "engine/actions/EaseElasticOut.h"
#include "engine/actions/EaseExponentialIn.h"
#include "engine/actions/EaseExponentialOut.h"
#include "engine/actions/EaseIn.h"
#include "engine/actions/EaseInOut.h"
#include "engine/actions/EaseOut.h"
#include "engine/actions/EaseSineIn.h"
#include "engine/actions/EaseSineOut.h"

namespace engine {

namespace {
using easing::kPi;

template <typename T>
T* make(ActionInterval* inner) {
    if (!inner) return nullptr;
    T* e = new T();
    e->initWithAction(inner);
    // The reference from new is handed to the autorelease mechanism, so a caller that wants to
    // keep the ease must retain it.
    e->autorelease();
    return e;
}

template <typename T>
T* makeRate(ActionInterval* inner, float rate) {
    T* e = make<T>(inner);
    // The rate is not checked here. It must not be 0, because EaseOut divides by it.
    if (e) e->setRate(rate);
    return e;
}

}  // namespace

ActionEase::~ActionEase() { safeRelease(m_inner); }

bool ActionEase::initWithAction(ActionInterval* action) {
    // The action must be non-null. Its duration is read once, here, and later changes to it do not
    // reach the ease.
    ActionInterval::initWithDuration(action->getDuration());
    assignRetained(m_inner, action);
    return true;
}

void ActionEase::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_inner->startWithTarget(target);
}

void ActionEase::stop() {
    // The inner action is stopped first, while this ease still has its target.
    m_inner->stop();
    ActionInterval::stop();
}

// Rate eases
EaseIn* EaseIn::create(ActionInterval* a, float rate) { return makeRate<EaseIn>(a, rate); }
// A rate above 1 starts slowly: with rate 2, t 0.5 gives 0.25.
float EaseIn::ease(float t) const { return std::pow(t, m_rate); }
EaseIn* EaseIn::clone() const { return create(m_inner->clone(), m_rate); }
ActionInterval* EaseIn::reverse() const {
    ActionInterval* r = m_inner->reverse();
    return r ? static_cast<ActionInterval*>(EaseOut::create(r, 1 / m_rate)) : nullptr;
}

EaseOut* EaseOut::create(ActionInterval* a, float rate) { return makeRate<EaseOut>(a, rate); }
// The exponent is inverted, so a rate above 1 starts fast: with rate 2, t 0.25 gives 0.5.
float EaseOut::ease(float t) const { return std::pow(t, 1 / m_rate); }
EaseOut* EaseOut::clone() const { return create(m_inner->clone(), m_rate); }
ActionInterval* EaseOut::reverse() const {
    ActionInterval* r = m_inner->reverse();
    return r ? static_cast<ActionInterval*>(EaseIn::create(r, 1 / m_rate)) : nullptr;
}

EaseInOut* EaseInOut::create(ActionInterval* a, float rate) { return makeRate<EaseInOut>(a, rate); }
float EaseInOut::ease(float t) const {
    // Doubling t gives each half of the curve its own range of 0 to 1. With rate 2, t 0.25 gives
    // 0.5 * 0.25 = 0.125, and t 0.75 gives 1 - 0.125 = 0.875.
    t *= 2;
    if (t < 1) return 0.5f * std::pow(t, m_rate);
    return 1.0f - 0.5f * std::pow(2 - t, m_rate);
}
EaseInOut* EaseInOut::clone() const { return create(m_inner->clone(), m_rate); }
ActionInterval* EaseInOut::reverse() const {
    ActionInterval* r = m_inner->reverse();
    // The curve is symmetric about its middle, so the reverse keeps both the class and the rate.
    return r ? static_cast<ActionInterval*>(EaseInOut::create(r, m_rate)) : nullptr;
}

// Defines create, clone and reverse for an ease without parameters. The second argument names the
// class that wraps the reversed inner action.
#define ENGINE_EASE_COMMON(Name, Reverse)                                                \
    Name* Name::create(ActionInterval* a) { return make<Name>(a); }                      \
    Name* Name::clone() const { return create(m_inner->clone()); }                       \
    ActionInterval* Name::reverse() const {                                              \
        ActionInterval* r = m_inner->reverse();                                          \
        return r ? static_cast<ActionInterval*>(Reverse::create(r)) : nullptr;           \
    }

// Each in curve is paired with its out curve and the other way round, so reversing twice returns
// to the first class.
ENGINE_EASE_COMMON(EaseExponentialIn, EaseExponentialOut)
ENGINE_EASE_COMMON(EaseExponentialOut, EaseExponentialIn)
ENGINE_EASE_COMMON(EaseSineIn, EaseSineOut)
ENGINE_EASE_COMMON(EaseSineOut, EaseSineIn)
ENGINE_EASE_COMMON(EaseBackIn, EaseBackOut)
ENGINE_EASE_COMMON(EaseBackOut, EaseBackIn)
ENGINE_EASE_COMMON(EaseBounceIn, EaseBounceOut)
ENGINE_EASE_COMMON(EaseBounceOut, EaseBounceIn)

// The end points are exact so that a move ends where it was sent.
float EaseExponentialIn::ease(float t) const { return t <= 0 ? 0 : (t >= 1 ? 1 : std::pow(2.0f, 10 * (t - 1))); }
// The formula alone would end at 1 - 2^-10, about 0.999, and leave a move just short of its goal.
float EaseExponentialOut::ease(float t) const { return t >= 1 ? 1 : (t <= 0 ? 0 : 1 - std::pow(2.0f, -10 * t)); }
// The float value of kPi / 2 is rounded, so its cosine is not exactly 0 and the end is returned
// directly. At t 0.5 this gives 1 - 0.707 = 0.293, where the sine out curve gives 0.707.
float EaseSineIn::ease(float t) const { return t >= 1 ? 1 : 1 - std::cos(t * kPi / 2); }
float EaseSineOut::ease(float t) const { return t >= 1 ? 1 : std::sin(t * kPi / 2); }
float EaseBackIn::ease(float t) const { return t >= 1 ? 1 : easing::backIn(t); }
float EaseBackOut::ease(float t) const {
    if (t >= 1) return 1;
    return easing::backOut(t);
}
// The out curve turned round in both time and value: t 0.25 gives 1 - bounceOut(0.75).
float EaseBounceIn::ease(float t) const { return t >= 1 ? 1 : 1 - easing::bounceOut(1 - t); }
float EaseBounceOut::ease(float t) const { return t >= 1 ? 1 : easing::bounceOut(t); }

EaseElasticIn* EaseElasticIn::create(ActionInterval* a, float period) {
    EaseElasticIn* e = make<EaseElasticIn>(a);
    // A period of zero or less falls back to 0.3, so the curve is not given such a value.
    if (e) e->m_period = period > 0 ? period : 0.3f;
    return e;
}
float EaseElasticIn::ease(float t) const {
    // Both ends bypass the curve, which makes them exactly 0 and 1 and holds any t outside the
    // range to the nearer end.
    if (t <= 0 || t >= 1) return t <= 0 ? 0 : 1;
    return easing::elasticIn(t, m_period);
}
EaseElasticIn* EaseElasticIn::clone() const { return create(m_inner->clone(), m_period); }
ActionInterval* EaseElasticIn::reverse() const {
    ActionInterval* r = m_inner->reverse();
    return r ? static_cast<ActionInterval*>(EaseElasticOut::create(r, m_period)) : nullptr;
}

EaseElasticOut* EaseElasticOut::create(ActionInterval* a, float period) {
    EaseElasticOut* e = make<EaseElasticOut>(a);
    if (e) e->m_period = period > 0 ? period : 0.3f;
    return e;
}
float EaseElasticOut::ease(float t) const {
    if (t <= 0 || t >= 1) return t <= 0 ? 0 : 1;
    return easing::elasticOut(t, m_period);
}
EaseElasticOut* EaseElasticOut::clone() const { return create(m_inner->clone(), m_period); }
ActionInterval* EaseElasticOut::reverse() const {
    ActionInterval* r = m_inner->reverse();
    // The period is handed over unchanged, so reversing twice gives back the same curve.
    return r ? static_cast<ActionInterval*>(EaseElasticIn::create(r, m_period)) : nullptr;
}

}  // namespace engine
