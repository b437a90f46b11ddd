/*
 * Builds a modal dialog from its layout, fills in its texts and callback, fits its background and
 * opens it. The two static entry points run the whole sequence: build, set the callback, set the
 * texts, fit, open. While the layout loads, the reader hands over the close button and background
 * by name and asks for the press handler. Later a press or the back key goes to answer() with the
 * stored target and member.
 */
#include "UI/CloseModalDlg.h"

#include <cstring>

#include "UI/CloseModalDlgLoader.h"
#include "UI/DialogLayout.h"
#include "UI/LabelEx.h"
#include "engine/base/Log.h"
#include "engine/draw/Scale9Sprite.h"
#include "engine/layout/LayoutMemberBinding.h"
#include "engine/text/LabelTTF.h"
#include "engine/widgets/ControlButton.h"

namespace N_UI {

namespace {
const char* const kSource = "Classes/UI/CloseModalDlg";
}

CloseModalDlg::CloseModalDlg() { setTouchEnabled(true); }

CloseModalDlg::~CloseModalDlg() {
    engine::safeRelease(m_btnClose);
    engine::safeRelease(m_bg);
}

const char* const CloseModalDlg::kClassName[] = {"CloseModalDlg"};
const LoadFunc CloseModalDlg::kLoadFunc[] = {&loaderFunc<CloseModalDlgLoader>};
// The 1 is the length of both arrays, which pair a class name with its loader by index; a new
// entry has to go into both and raise the count.
const LoaderInfo2 CloseModalDlg::kLoaderInfo = {1, kClassName, kLoadFunc};

CloseModalDlg* CloseModalDlg::create() { return createNode<CloseModalDlg>(); }

CloseModalDlg* CloseModalDlg::build() {
    return loadDialog<CloseModalDlg>(kLoaderInfo);
}

// Fitting comes after the texts and the OK button's visibility are set, and opening comes last, so
// the callback is in place before a button can be pressed. The target is stored as a plain pointer
// without a retain, so the caller has to keep it alive while the dialog can still answer.
void CloseModalDlg::show(const char* title, const char* comment, engine::SEL_CallFuncI member, engine::Object* target,
                         const char* ok, const char* cancel, bool okShown) {
    CloseModalDlg* dlg = build();
    if (!dlg) return;
    dlg->setCallback(member, target);
    dlg->initialize(comment, ok, cancel, title);
    dlg->setBtnOKVisible(okShown);
    dlg->sizeToFit();
    open(dlg);
}

void CloseModalDlg::showAbility(const char* title, const char* comment, engine::SEL_CallFuncI member,
                                engine::Object* target, const char* ok, const char* cancel, bool okShown) {
    CloseModalDlg* dlg = build();
    if (!dlg) return;
    dlg->setCallback(member, target);
    dlg->setBtnOKVisible(okShown);
    // The label gets its wide box before sizeToFit() runs, so the fit works with the wrapped text.
    dlg->setAbilityComment(title, comment, okShown);
    dlg->initialize(comment, ok, cancel, title);
    dlg->sizeToFit();
    open(dlg);
}

void CloseModalDlg::setAbilityComment(const char*, const char* comment, bool) {
    if (!m_comment) return;
    // A height of 0 sets no fixed height, so the label grows with its wrapped lines. A null
    // comment becomes an empty text.
    m_comment->initWithString(comment ? comment : "", LabelEx::kFontName, kAbilityFontSize,
                              engine::Size(kAbilityWidth, 0), engine::kTextAlignmentLeft,
                              engine::kVerticalTextAlignmentBottom);
}

engine::SEL_CCControlHandler CloseModalDlg::onResolveCCBCCControlSelector(engine::Object* target, const char* name) {
    if (target == this && strcmp(name, "btnPressed") == 0) return cccontrol_selector(CloseModalDlg::btnPressed);
    return nullptr;
}

bool CloseModalDlg::onAssignCCBMemberVariable(engine::Object* target, const char* name, engine::Node* node) {
    // The base class sees every assignment first and its result is dropped; true is returned only
    // for the two members bound here.
    Dialog::onAssignCCBMemberVariable(target, name, node);
    if (target != this) return false;
    using engine::LayoutMemberBinding;
    if (strcmp(name, "btnClose") == 0)
        return LayoutMemberBinding::bind(m_btnClose, node, kSource, __FUNCTION__, __LINE__), true;
    if (strcmp(name, "bg") == 0) return LayoutMemberBinding::bind(m_bg, node, kSource, __FUNCTION__, __LINE__), true;
    return false;
}

void CloseModalDlg::initialize(const char* comment, const char* ok, const char* cancel, const char* title) {
    Dialog::initialize(comment, ok, cancel, title);
}

void CloseModalDlg::sizeToFit() {
    Dialog::sizeToFit();
    if (!m_bg) return;
    // The rectangle is worked out from the background's size before the fit, so it has to be
    // fetched before setPreferredSize() changes that size.
    const engine::Rect r = getBackRect(m_bg->getContentSize());
    m_bg->setPosition(r.origin);
    m_bg->setPreferredSize(r.size);
    // Placed last because it reads the background's new position and size. A background 210 wide
    // and 100 high puts the button 100 to the right of and 50 above the background's position.
    if (m_btnClose)
        m_btnClose->setPosition(engine::Point(m_bg->getPositionX() + m_bg->getContentSize().width / 2.1f,
                                              m_bg->getPositionY() + m_bg->getContentSize().height / 2));
}

void CloseModalDlg::completedAnimationSequenceNamed(const char* name) {
    // Other sequence names, and null, stop here and do not reach the base class.
    if (name && strcmp(name, "Intro") == 0) Dialog::completedAnimationSequenceNamed(name);
}

void CloseModalDlg::keyBackClickedDlg() { answer(m_target, m_member, 0); }

void CloseModalDlg::btnPressed(engine::Object* sender, unsigned int) { answer(m_target, m_member, tagOf(sender)); }


}  // namespace N_UI
