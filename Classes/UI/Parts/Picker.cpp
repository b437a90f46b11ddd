/*
 * Runs the picker from its appearance to its removal. Rows and the starting row are passed on to
 * the PickerList inside the scroll view, and nothing happens when no such list is bound. The close
 * button merely starts the "Exit" timeline; the end of that timeline reads the focused row, tells
 * the delegate and removes the picker. From onEnter to onExit a targeted touch delegate claims the
 * touches that the wheel and button leave.
 */
#include "UI/Parts/Picker.h"

#include <cstring>

#include "UI/ControlButton.h"
#include "UI/ControlButtonLoader.h"
#include "UI/Parts/PickerDelegate.h"
#include "UI/Parts/PickerList.h"
#include "UI/Parts/PickerListLoader.h"
#include "UI/Parts/PickerLoader.h"
#include "UI/Parts/QZScrollView.h"
#include "UI/Parts/QZScrollViewLoader.h"
#include "engine/layout/LayoutAnimationManager.h"
#include "engine/layout/LayoutMemberBinding.h"
#include "engine/scene/Director.h"
#include "engine/scene/TouchDispatcher.h"

using namespace engine;

namespace N_UI {

namespace {
const char* const kSource = "Classes/UI/Parts/UI_Picker";
}  // namespace

const char* const Picker::kClassName[] = {"Picker", "PickerList", "ControlButton", "QZScrollView"};
const LoadFunc Picker::kLoadFunc[] = {&loaderFunc<PickerLoader>, &loaderFunc<PickerListLoader>, &loaderFunc<ControlButtonLoader>,
                                     &loaderFunc<QZScrollViewLoader>};
// kClassName and kLoadFunc pair by index, so another layout class needs an entry in both and a
// higher count here.
const LoaderInfo Picker::kLoaderInfo = {4, Picker::kClassName, Picker::kLoadFunc, false, false};

Picker* Picker::create() {
    auto* p = new Picker();
    if (!p->init()) {
        delete p;
        return nullptr;
    }
    p->autorelease();
    return p;
}

Picker::~Picker() {
    safeRelease(m_drumRoll);
    safeRelease(m_closeBtn);
}

PickerList* Picker::getList() const { return m_drumRoll ? dynamic_cast<PickerList*>(m_drumRoll->getContainer()) : nullptr; }

void Picker::createList(Array* entries) {
    if (PickerList* l = getList()) l->createList(entries, kRowHeight);
}

void Picker::setContentIndexOffset(int row) {
    if (PickerList* l = getList()) l->setContentIndexOffset(row);
}

void Picker::pressedClose(Object*, unsigned int) {
    // The manager is taken from animMgr() or, failing that, from the user object. With neither, no
    // timeline runs and closePicker is not reached from here.
    if (auto* m = animMgr() ? animMgr() : dynamic_cast<LayoutAnimationManager*>(getUserObject()))
        m->runAnimationsForSequenceNamed("Exit");
}

void Picker::closePicker() {
    PickerList* l = getList();
    // Must come before the delegate call: it stores the row now on the focus line, which the two
    // getters then return. Without a list the delegate gets an empty text and index 0.
    if (l) l->setFocusValue();
    if (m_delegate) m_delegate->pickerClose(l ? l->getSelectedValue() : std::string(), l ? l->getSelectedIndex() : 0);
    // Called from the timeline manager that this picker owns: live until the frame ends.
    retain();
    autorelease();
    removeFromParent();
}

void Picker::onEnter() {
    AnimDataLayer::onEnter();
    // The picker registers itself at priority 0 and claims what reaches it, so its controls need
    // the lower number to be asked first.
    if (m_drumRoll) m_drumRoll->setTouchPriority(kControlPriority);
    if (m_closeBtn) m_closeBtn->setTouchPriority(kControlPriority);
    Director::getInstance()->getTouchDispatcher()->addTargetedDelegate(this, 0, true);
}

void Picker::onExit() {
    AnimDataLayer::onExit();
    Director::getInstance()->getTouchDispatcher()->removeDelegate(this);
}

bool Picker::ccTouchBegan(Touch* touch, Event* event) {
    Layer::ccTouchBegan(touch, event);
    // The base class's answer is ignored: claiming the touch is what makes the picker modal.
    return true;
}

void Picker::completedAnimationSequenceNamed(const char* name) {
    if (!name) return;
    if (strcmp(name, "Enter") == 0) {
        if (m_delegate) m_delegate->pickerOpen();
    } else if (strcmp(name, "Exit") == 0) {
        closePicker();
    }
}

bool Picker::onAssignCCBMemberVariable(Object* target, const char* name, Node* node) {
    if (target != this) return false;
    if (strcmp(name, "drumRollScroll") == 0)
        return LayoutMemberBinding::bind(m_drumRoll, node, kSource, __FUNCTION__, __LINE__), true;
    if (strcmp(name, "closeBtn") == 0) return LayoutMemberBinding::bind(m_closeBtn, node, kSource, __FUNCTION__, __LINE__), true;
    return false;
}

SEL_CCControlHandler Picker::onResolveCCBCCControlSelector(Object* target, const char* name) {
    if (target == this && strcmp(name, "pressedClose") == 0) return cccontrol_selector(Picker::pressedClose);
    return nullptr;
}

}  // namespace N_UI
