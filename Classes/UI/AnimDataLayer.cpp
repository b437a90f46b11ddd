/*
 * Runs a screen's enter and exit as timelines of its layout. The start methods set the transition
 * state and ask the manager for a timeline, whose end comes back through
 * completedAnimationSequenceNamed and leads to the matching finish method. When no timeline
 * starts, the start method calls that same callback itself, so both routes end alike.
 */
#include "UI/AnimDataLayer.h"

#include <cstring>

#include "engine/layout/LayoutAnimationManager.h"

namespace N_UI {

// One flag for all layers of this type, so it has to be read straight after the base callback
// returns, before another layer's timeline ends.
bool AnimDataLayer::sIsTrans = false;

AnimDataLayer::~AnimDataLayer() {
    engine::safeRelease(m_bgScreen);
    engine::safeRelease(m_bgGradie);
    engine::safeRelease(m_viewTitle);
    engine::safeRelease(m_prevBtn);
}

void AnimDataLayer::onEnter() {
    DataLayer::onEnter();
    m_animMgr = dynamic_cast<engine::LayoutAnimationManager*>(getUserObject());
    if (m_animMgr) m_animMgr->setDelegate(this);
}

void AnimDataLayer::onExit() {
    // The manager retains its delegate: letting go here breaks the cycle with the root.
    if (m_animMgr && m_animMgr->getDelegate() == this) m_animMgr->setDelegate(nullptr);
    DataLayer::onExit();
}

void AnimDataLayer::setBackVisible(bool visible) {
    if (m_bgScreen) m_bgScreen->setVisible(visible);
    if (m_bgGradie) m_bgGradie->setVisible(visible);
}

// Asks for the running name again after the call, because that is how a layout lacking the
// timeline shows itself: the name then does not match and the caller finishes the transition at
// once.
bool AnimDataLayer::playTransition(const char* name) {
    if (!m_animMgr) return false;
    const char* running = m_animMgr->getRunningSequenceName();
    if (running && std::strcmp(running, name) == 0) return true;
    m_animMgr->runAnimationsForSequenceNamed(name);
    running = m_animMgr->getRunningSequenceName();
    return running && std::strcmp(running, name) == 0;
}

void AnimDataLayer::enterTransStarted() {
    m_inTrans = true;
    setBackVisible(false);
    if (!playTransition("Enter")) completedAnimationSequenceNamed("Enter");
}

void AnimDataLayer::enterTransFinished() {
    DataLayer::enterTransFinished();
    m_inTrans = false;
    shield(false);
    setBackVisible(true);
}

void AnimDataLayer::exitTransStarted() {
    shield(true);
    m_inTrans = true;
    setBackVisible(false);
    if (!playTransition("Exit")) completedAnimationSequenceNamed("Exit");
}

void AnimDataLayer::exitTransFinished() { DataLayer::exitTransFinished(); }

void AnimDataLayer::completedAnimationSequenceNamed(const char* name) {
    // Cleared first and set after the finish method returns, so code run from within that method
    // still reads false.
    sIsTrans = false;
    if (!name) return;
    if (std::strcmp(name, "Enter") == 0) {
        enterTransFinished();
        sIsTrans = true;
    } else if (std::strcmp(name, "Exit") == 0) {
        exitTransFinished();
        sIsTrans = true;
    }
}

}  // namespace N_UI
