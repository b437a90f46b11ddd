/*
 * Asks the player for one line of text in a dialog and hands the answer to a stored member
 * function. show() builds the dialog from its layout, records the callback, sets the texts,
 * creates the field and opens the result. Button presses and the back key both end in
 * answerWithText(), which reports first and closes afterwards.
 */
#include "UI/EditModalDlg.h"

#include <cstring>

#include "UI/DialogLayout.h"
#include "UI/EditModalDlgLoader.h"
#include "UI/LabelEx.h"
#include "engine/base/Log.h"
#include "engine/draw/Scale9Sprite.h"
#include "engine/widgets/EditBox.h"

namespace N_UI {

// The field points back to this dialog as its delegate, so that link is cut before the reference
// from initialize() is dropped. A field still held elsewhere then cannot call a destroyed dialog.
EditModalDlg::~EditModalDlg() {
    if (m_editBox) m_editBox->setDelegate(nullptr);
    engine::safeRelease(m_editBox);
}

const char* const EditModalDlg::kClassName[] = {"EditModalDlg"};
const LoadFunc EditModalDlg::kLoadFunc[] = {&loaderFunc<EditModalDlgLoader>};
const LoaderInfo2 EditModalDlg::kLoaderInfo = {1, kClassName, kLoadFunc};

EditModalDlg* EditModalDlg::create() { return createNode<EditModalDlg>(); }

EditModalDlg* EditModalDlg::build() {
    return loadDialog<EditModalDlg>(kLoaderInfo);
}

void EditModalDlg::show(const char* prompt, SEL_EditResult member, engine::Object* target, const char* ok,
                        const char* cancel, int length, const char* defaultText) {
    EditModalDlg* dlg = build();
    if (!dlg) return;
    dlg->setCallback(member, target);
    // This overload creates the field, so it must run before setDefaultText(), which does nothing
    // while there is no field.
    dlg->initialize(prompt, ok, cancel);
    dlg->setInputLimit(length);
    if (defaultText) dlg->setDefaultText(defaultText);
    open(dlg);
}

void EditModalDlg::initialize(const char* comment, const char* ok, const char* cancel, const char* title) {
    Dialog::initialize(comment, ok, cancel, title);
}

// A second call renews the texts but keeps the field and whatever was typed into it.
void EditModalDlg::initialize(const char* comment, const char* ok, const char* cancel) {
    Dialog::initialize(comment, ok, cancel, nullptr);
    if (m_editBox) return;  // one field per dialog
    const engine::Size size = getContentSize();
    engine::Scale9Sprite* back = engine::Scale9Sprite::create(kFieldPicture);
    if (!back) {
        // Without its picture the field still takes text.
        engine::log("EditModalDlg: the field picture %s is missing", kFieldPicture);
        back = engine::Scale9Sprite::create();
    }
    // The field takes 82% of the dialog's width: a 300 wide dialog gets a 246 wide field, always
    // 30 high.
    m_editBox = engine::EditBox::create(engine::Size(size.width * 0.82f, 30), back);
    if (!m_editBox) return;
    m_editBox->retain();
    m_editBox->setPosition(engine::Point(size.width * 0.5f, size.height * 0.54f));
    m_editBox->setFontColor(engine::Color3B::BLACK);
    m_editBox->setFont(LabelEx::kFontName, kFontSize);
    m_editBox->setReturnType(engine::kKeyboardReturnTypeDone);
    m_editBox->setTouchPriority(kEditTouchPriority);
    m_editBox->setDelegate(this);
    m_editBox->setVisible(false);
    addChild(m_editBox);
}

// Only recorded: the field takes whatever is typed, so each caller can tell the player an entry
// is too long and decide what to do with it.
void EditModalDlg::setInputLimit(int length) { m_inputLimit = length; }

void EditModalDlg::setDefaultText(const char* text) {
    if (m_editBox) m_editBox->setText(text);
}

engine::SEL_CCControlHandler EditModalDlg::onResolveCCBCCControlSelector(engine::Object* target, const char* name) {
    if (target == this && strcmp(name, "btnPressed") == 0) return cccontrol_selector(EditModalDlg::btnPressed);
    return nullptr;
}

void EditModalDlg::btnPressed(engine::Object* sender, unsigned int) {
    answerWithText(tagOf(sender), m_editBox ? m_editBox->getText() : "");
}

// Typed text is dropped here, so the callback sees the same as for a button tagged 0 with an empty
// field.
void EditModalDlg::keyBackClickedDlg() { answerWithText(0, ""); }

// The callback may remove the dialog, yet close() still needs it, hence the hold at the start. The
// target is a plain pointer and must live until the answer arrives.
void EditModalDlg::answerWithText(int tag, const std::string& text) {
    keepUntilFrameEnd();
    if (m_target && m_member) (m_target->*m_member)(tag, text);
    close();
}

// Other timelines are ignored and not passed on to the base class.
void EditModalDlg::completedAnimationSequenceNamed(const char* name) {
    if (!name || strcmp(name, "Intro") != 0) return;
    if (m_editBox) m_editBox->setVisible(true);
    Dialog::completedAnimationSequenceNamed(name);
}

}  // namespace N_UI
