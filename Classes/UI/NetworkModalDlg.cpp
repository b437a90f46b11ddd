/*
 * Puts a question or notice on screen and reports the answer as one number to a target object.
 * Both show overloads build the dialog from its layout, store the callback and the closing rule,
 * fill in the texts and open it last, so a press finds everything in place. Button presses and the
 * back key meet in answer, which calls the target first and closes afterwards.
 */
#include "UI/NetworkModalDlg.h"

#include <cstring>

#include "UI/DialogLayout.h"
#include "UI/ModalLayer.h"
#include "UI/NetworkModalDlgLoader.h"
#include "engine/base/Log.h"

namespace N_UI {

NetworkModalDlg::~NetworkModalDlg() { engine::safeRelease(m_target); }

const char* const NetworkModalDlg::kClassName[] = {"ModalDlg"};
const LoadFunc NetworkModalDlg::kLoadFunc[] = {&loaderFunc<NetworkModalDlgLoader>};
const LoaderInfo2 NetworkModalDlg::kLoaderInfo = {1, kClassName, kLoadFunc};

NetworkModalDlg* NetworkModalDlg::create() { return createNode<NetworkModalDlg>(); }

NetworkModalDlg* NetworkModalDlg::build() {
    return loadDialog<NetworkModalDlg>(kLoaderInfo);
}

NetworkModalDlg* NetworkModalDlg::show(const char* comment, engine::SEL_CallFuncI member, engine::Object* target,
                                       const char* ok, const char* cancel, bool noClose) {
    NetworkModalDlg* dlg = build();
    if (!dlg) return nullptr;
    dlg->setCallback(member, target);
    dlg->setNoClose(noClose);
    dlg->initialize(nullptr, comment, ok, cancel);
    dlg->open(target);
    return dlg->isOpen() ? dlg : nullptr;
}

NetworkModalDlg* NetworkModalDlg::show(const char* title, const char* comment, engine::SEL_CallFuncI member,
                                       engine::Object* target, const char* ok, const char* cancel, bool noClose) {
    NetworkModalDlg* dlg = build();
    if (!dlg) return nullptr;
    dlg->setNoClose(noClose);
    dlg->setCallback(member, target);
    dlg->initialize(title, comment, ok, cancel);
    dlg->open(target);
    return dlg->isOpen() ? dlg : nullptr;
}

void NetworkModalDlg::setCallback(engine::SEL_CallFuncI member, engine::Object* target) {
    m_member = member;
    engine::assignRetained(m_target, target);
}

engine::SEL_CCControlHandler NetworkModalDlg::onResolveCCBCCControlSelector(engine::Object* target, const char* name) {
    if (target == this && strcmp(name, "btnPressed") == 0) return cccontrol_selector(NetworkModalDlg::btnPressed);
    return nullptr;
}

void NetworkModalDlg::btnPressed(engine::Object* sender, unsigned int) {
    auto* node = dynamic_cast<engine::Node*>(sender);
    // A sender that is no node answers 0, the same number as the back key.
    answer(node ? node->getTag() : 0);
}

void NetworkModalDlg::keyBackClicked() {
    if (!isOpen()) return;
    std::vector<NetworkDialog*> open = openIn(m_host->getParent());
    // The last entry of openIn counts as the topmost dialog: with two stacked, the lower one
    // returns here and the upper one answers 0.
    if (open.empty() || open.back() != this) return;
    answer(0);
}

void NetworkModalDlg::answer(int tag) {
    // Closing frees the host and this dialog with it: keep it until the frame ends.
    retain();
    autorelease();
    if (m_target && m_member) (m_target->*m_member)(tag);
    // m_noClose is read after the callback, so a callback that calls setNoClose(true) still keeps
    // the dialog open.
    if (!m_noClose) close();
}

}  // namespace N_UI
