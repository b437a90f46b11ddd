/*
 * Implements actions that take effect in a single update and ignore the progress value passed to
 * it. Each create fills in a new object and hands it back autoreleased. The visibility, placement,
 * flip and removal actions then change m_target directly, and do nothing without one. The
 * call-funcs go through execute instead, which calls a stored function or a member pointer on a
 * retained selector target.
 */
#include "engine/scene/Node.h"
#include "engine/draw/Sprite.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/CallFuncN.h"
#include "engine/actions/CallFuncND.h"
#include "engine/actions/CallFuncO.h"
#include "engine/actions/FlipX.h"
#include "engine/actions/FlipY.h"
#include "engine/actions/Hide.h"
#include "engine/actions/Place.h"
#include "engine/actions/RemoveSelf.h"
#include "engine/actions/Show.h"
#include "engine/actions/ToggleVisibility.h"

namespace engine {

namespace {
// Takes an object fresh from new and gives up the creator's reference, so a caller that wants to
// keep the action must retain it.
template <typename T>
T* autoreleased(T* a) {
    a->autorelease();
    return a;
}
}  // namespace

Show* Show::create() { return autoreleased(new Show()); }
void Show::update(float) { if (m_target) m_target->setVisible(true); }
// Hides the target even if it was already invisible before Show ran, as no earlier state is
// stored.
ActionInstant* Show::reverse() const { return Hide::create(); }

Hide* Hide::create() { return autoreleased(new Hide()); }
void Hide::update(float) { if (m_target) m_target->setVisible(false); }
ActionInstant* Hide::reverse() const { return Show::create(); }

ToggleVisibility* ToggleVisibility::create() { return autoreleased(new ToggleVisibility()); }
// Reads the visibility when it runs, not when it is created, so two runs cancel out.
void ToggleVisibility::update(float) { if (m_target) m_target->setVisible(!m_target->isVisible()); }

Place* Place::create(const Point& p) {
    Place* a = new Place();
    a->m_position = p;
    return autoreleased(a);
}
void Place::update(float) { if (m_target) m_target->setPosition(m_position); }

FlipX* FlipX::create(bool flip) {
    FlipX* a = new FlipX();
    a->m_flip = flip;
    return autoreleased(a);
}
// The cast yields null for a null target as well as for a node that is not a Sprite; both are
// skipped.
void FlipX::update(float) { if (Sprite* s = dynamic_cast<Sprite*>(m_target)) s->setFlipX(m_flip); }

FlipY* FlipY::create(bool flip) {
    FlipY* a = new FlipY();
    a->m_flip = flip;
    return autoreleased(a);
}
void FlipY::update(float) { if (Sprite* s = dynamic_cast<Sprite*>(m_target)) s->setFlipY(m_flip); }

// --- call-funcs ---------------------------------------------------------------

CallFunc* CallFunc::create(Object* target, SEL_CallFunc selector) {
    CallFunc* a = new CallFunc();
    a->setSelectorTarget(target);
    a->m_selector = selector;
    return autoreleased(a);
}
CallFunc* CallFunc::create(std::function<void()> function) {
    CallFunc* a = new CallFunc();
    a->m_function = std::move(function);
    return autoreleased(a);
}
// Balances the reference taken in setSelectorTarget, which is why the target must be set through
// that method only.
CallFunc::~CallFunc() { safeRelease(m_selectorTarget); }
void CallFunc::setSelectorTarget(Object* target) { assignRetained(m_selectorTarget, target); }
void CallFunc::update(float) { execute(); }
// A stored function takes precedence over the selector; with neither set, the action does nothing.
void CallFunc::execute() {
    if (m_function) m_function();
    else if (m_selectorTarget && m_selector) (m_selectorTarget->*m_selector)();
}
// Copies the fields by hand because each create overload sets just one of the two callback forms.
CallFunc* CallFunc::clone() const {
    CallFunc* a = new CallFunc();
    a->setSelectorTarget(m_selectorTarget);
    a->m_selector = m_selector;
    a->m_function = m_function;
    return autoreleased(a);
}

CallFuncN* CallFuncN::create(Object* target, SEL_CallFuncN selector) {
    CallFuncN* a = new CallFuncN();
    a->setSelectorTarget(target);
    a->m_selectorN = selector;
    return autoreleased(a);
}
CallFuncN* CallFuncN::create(std::function<void(Node*)> function) {
    CallFuncN* a = new CallFuncN();
    a->m_functionN = std::move(function);
    return autoreleased(a);
}
// The base-class target is copied to a local: GCC 12 with -fsanitize=address,vptr miscompiles a
// member-pointer call on a base-class member (it checks and calls through a stale register).
void CallFuncN::execute() {
    if (m_functionN) {
        m_functionN(m_target);
        return;
    }
    Object* target = m_selectorTarget;
    if (target && m_selectorN) (target->*m_selectorN)(m_target);
}
CallFuncN* CallFuncN::clone() const {
    CallFuncN* a = new CallFuncN();
    a->setSelectorTarget(m_selectorTarget);
    a->m_selectorN = m_selectorN;
    a->m_functionN = m_functionN;
    return autoreleased(a);
}

// The data pointer is stored and passed on as is, and clones share it, so what it points to must
// outlive them all.
CallFuncND* CallFuncND::create(Object* target, SEL_CallFuncND selector, void* data) {
    CallFuncND* a = new CallFuncND();
    a->setSelectorTarget(target);
    a->m_selectorND = selector;
    a->m_data = data;
    return autoreleased(a);
}
void CallFuncND::execute() {
    Object* target = m_selectorTarget;
    if (target && m_selectorND) (target->*m_selectorND)(m_target, m_data);
}
CallFuncND* CallFuncND::clone() const { return create(m_selectorTarget, m_selectorND, m_data); }

CallFuncO* CallFuncO::create(Object* target, SEL_CallFuncO selector, Object* object) {
    CallFuncO* a = new CallFuncO();
    a->setSelectorTarget(target);
    a->m_selectorO = selector;
    // Unlike the raw data of CallFuncND, the object is retained, and each clone takes its own
    // reference through create.
    assignRetained(a->m_object, object);
    return autoreleased(a);
}
// Releases the argument only; the selector target is released by the CallFunc destructor that runs
// next.
CallFuncO::~CallFuncO() { safeRelease(m_object); }
void CallFuncO::execute() {
    Object* target = m_selectorTarget;
    if (target && m_selectorO) (target->*m_selectorO)(m_object);
}
CallFuncO* CallFuncO::clone() const { return create(m_selectorTarget, m_selectorO, m_object); }

RemoveSelf* RemoveSelf::create(bool cleanup) {
    RemoveSelf* a = new RemoveSelf();
    a->m_cleanup = cleanup;
    return autoreleased(a);
}
// Removal can drop the last reference to the node, so nothing here touches the target after this
// call.
void RemoveSelf::update(float) { if (m_target) m_target->removeFromParentAndCleanup(m_cleanup); }

}  // namespace engine
