/*
 * Builds a dialog from its layout, gives it a callback and texts, and puts it on screen. The show
 * variants follow the same path and differ in the style set before initialize, or in where the
 * dialog is attached. A button press and the back key both end in answer, with the stored target
 * and member.
 */
#include "UI/ModalDlg.h"

#include <cstring>

#include "UI/DialogLayout.h"
#include "UI/ModalDlgLoader.h"
#include "engine/base/Log.h"

namespace N_UI {

const char* const ModalDlg::kClassName[] = {"ModalDlg"};
const LoadFunc ModalDlg::kLoadFunc[] = {&loaderFunc<ModalDlgLoader>};
// The count must match both arrays, in which a class name and its loader share the same index.
const LoaderInfo2 ModalDlg::kLoaderInfo = {1, kClassName, kLoadFunc};

ModalDlg* ModalDlg::create() { return createNode<ModalDlg>(); }

ModalDlg* ModalDlg::build() {
    return loadDialog<ModalDlg>(kLoaderInfo);
}

void ModalDlg::show(const char* comment, engine::SEL_CallFuncI member, engine::Object* target, const char* ok,
                    const char* cancel) {
    show(nullptr, comment, member, target, ok, cancel);
}

void ModalDlg::show(const char* title, const char* comment, engine::SEL_CallFuncI member, engine::Object* target,
                    const char* ok, const char* cancel) {
    ModalDlg* dlg = build();
    // Without a layout nothing opens, and the callback is not called either.
    if (!dlg) return;
    dlg->setCallback(member, target);
    dlg->initialize(comment, ok, cancel, title);
    open(dlg);
}

void ModalDlg::showBtnGray(const char* comment, engine::SEL_CallFuncI member, engine::Object* target, const char* ok) {
    ModalDlg* dlg = build();
    if (!dlg) return;
    dlg->setCallback(member, target);
    // The style is set before initialize, as in showBright; the null cancel text asks for the
    // single button.
    dlg->setBtnGray();
    dlg->initialize(comment, ok, nullptr, nullptr);
    open(dlg);
}

void ModalDlg::showBright(const char* title, const char* comment, engine::SEL_CallFuncI member, engine::Object* target,
                          const char* ok, const char* cancel) {
    ModalDlg* dlg = build();
    if (!dlg) return;
    dlg->setCallback(member, target);
    dlg->setDlgType(1);
    dlg->initialize(comment, ok, cancel, title);
    open(dlg);
}

void ModalDlg::showBattle(engine::Node* layer, const char* comment, engine::SEL_CallFuncI member,
                          engine::Object* target, const char* ok, const char* cancel) {
    if (!layer) return;
    ModalDlg* dlg = build();
    if (!dlg) return;
    dlg->setCallback(member, target);
    dlg->initialize(comment, ok, cancel, nullptr);
    const engine::Size size = layer->getContentSize();
    // A child's position is relative to its parent, so half the layer's size is its centre: (320,
    // 480) on a 640 × 960 layer.
    dlg->setPosition(engine::Point(size.width / 2, size.height / 2));
    layer->addChild(dlg);
}

engine::SEL_CCControlHandler ModalDlg::onResolveCCBCCControlSelector(engine::Object* target, const char* name) {
    if (target == this && strcmp(name, "btnPressed") == 0) return cccontrol_selector(ModalDlg::btnPressed);
    return nullptr;
}

void ModalDlg::btnPressed(engine::Object* sender, unsigned int) { answer(m_target, m_member, tagOf(sender)); }

// The back key answers 0, so a button tagged 0 could not be told apart from it.
void ModalDlg::keyBackClickedDlg() { answer(m_target, m_member, 0); }


}  // namespace N_UI
