/*
 * Places a character and its comment text inside a container node, plays named animations and
 * reports when the closing one ends. The placing methods work on nodes bound from the layout, so
 * they have to be called after loading. The close callback fires from
 * completedAnimationSequenceNamed once "SceneOut" has finished.
 */
#include "UI/Parts/PartsNavi.h"

#include <cstring>

#include "engine/draw/Sprite.h"
#include "engine/layout/LayoutAnimationManager.h"
#include "engine/layout/LayoutMemberBinding.h"
#include "engine/text/LabelTTF.h"

using namespace engine;

namespace N_UI {

namespace {
const char* const kSource = "Classes/UI/Parts/UI_PartsNavi";
}  // namespace

const char* const PartsNavi::kClassName[] = {"PartsNavi"};
const LoadFunc PartsNavi::kLoadFunc[] = {&loaderFunc<PartsNaviLoader>};
const LoaderInfo PartsNavi::kLoaderInfo = {1, PartsNavi::kClassName, PartsNavi::kLoadFunc, true, true};

PartsNavi* PartsNavi::create() {
    auto* n = new PartsNavi();
    // The object is not in the autorelease pool yet, so a failed init has to delete it directly.
    if (!n->init()) {
        delete n;
        return nullptr;
    }
    n->autorelease();
    return n;
}

PartsNavi::~PartsNavi() {
    safeRelease(m_naviNode);
    safeRelease(m_charNode);
    safeRelease(m_comment);
    safeRelease(m_charImg);
}

// Sets the character's height as a share of the container: at a height of 400, middle is 200, low
// 100 and high 320. The value is stored even when it is unknown or the nodes are missing, but then
// nothing moves.
void PartsNavi::setNaviPosition(int position) {
    m_naviPosition = position;
    if (!m_naviNode || !m_charNode) return;
    const float h = m_naviNode->getContentSize().height;
    float ratio;
    switch (position) {
        case kPositionMiddle: ratio = 0.5f; break;
        case kPositionLow: ratio = 0.25f; break;
        case kPositionHigh: ratio = 0.8f; break;
        default: return;
    }
    m_charNode->setPositionY(h * ratio);
}

// Swaps the sides of character and comment. At a width of 100, left puts them at 16 and 68, right
// at 85 and 55.
void PartsNavi::setNaviDirection(int direction) {
    m_naviDirection = direction;
    if (!m_naviNode) return;
    const float w = m_naviNode->getContentSize().width;
    float charX, commentX, scaleX;
    switch (direction) {
        case kDirectionLeft: charX = 0.16f, commentX = 0.68f, scaleX = 1; break;
        case kDirectionRight: charX = 0.85f, commentX = 0.55f, scaleX = -1; break;
        default: return;
    }
    if (m_charNode) {
        m_charNode->setPositionX(w * charX);
        // A scale of -1 mirrors the character; it also overwrites any other horizontal scale on
        // the node.
        m_charNode->setScaleX(scaleX);
    }
    if (m_comment) m_comment->setPositionX(w * commentX);
}

void PartsNavi::setComment(const char* text) {
    if (m_comment) m_comment->setString(text ? text : "");
}

void PartsNavi::setAnimation(const char* name) {
    // Without a manager of its own, the layer falls back to its user object, where the layout
    // reader keeps the animation manager; the cast gives null for anything else.
    LayoutAnimationManager* m = animMgr() ? animMgr() : dynamic_cast<LayoutAnimationManager*>(getUserObject());
    if (m && name) m->runAnimationsForSequenceNamed(name);
}

// Passing null for either argument turns the callback off. The destructor does not release the
// target.
void PartsNavi::setCloseCallback(SEL_CallFunc selector, Object* target) {
    m_closeSelector = selector;
    m_closeTarget = target;
}

void PartsNavi::completedAnimationSequenceNamed(const char* name) {
    AnimDataLayer::completedAnimationSequenceNamed(name);
    // Other sequences end silently; the base class has already handled the event by now.
    if (name && strcmp(name, "SceneOut") == 0 && m_closeTarget && m_closeSelector) (m_closeTarget->*m_closeSelector)();
}

// Accepts only names meant for this object, so nodes assigned to another owner are left to that
// owner.
bool PartsNavi::onAssignCCBMemberVariable(Object* target, const char* name, Node* node) {
    if (target != this) return false;
    if (strcmp(name, "naviNode") == 0) return LayoutMemberBinding::bind(m_naviNode, node, kSource, __FUNCTION__, __LINE__), true;
    if (strcmp(name, "charNode") == 0) return LayoutMemberBinding::bind(m_charNode, node, kSource, __FUNCTION__, __LINE__), true;
    if (strcmp(name, "comment") == 0) return LayoutMemberBinding::bind(m_comment, node, kSource, __FUNCTION__, __LINE__), true;
    if (strcmp(name, "charImg") == 0) return LayoutMemberBinding::bind(m_charImg, node, kSource, __FUNCTION__, __LINE__), true;
    return false;
}

}  // namespace N_UI
