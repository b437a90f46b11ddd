/*
 * Fills a pop-up panel with its texts, lays out its buttons and handles its way in and out of the
 * host scene. The layout loader binds the child nodes first; initialize() then writes the texts
 * and settles which buttons belong to the dialog. On entering the stage the dialog makes itself
 * the delegate of its animation manager and hides its content while "Intro" runs, and reveal()
 * brings the content back from the two shown flags. A subclass button ends in answer(), which
 * calls the owner back and closes the dialog.
 */
#include "UI/Dialog.h"

#include <cmath>
#include <cstring>

#include "UI/BaseScene.h"
#include "UI/ControlButton.h"
#include "UI/DialogLayout.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Log.h"
#include "engine/base/String.h"
#include "engine/draw/Scale9Sprite.h"
#include "engine/draw/SpriteFrameCache.h"
#include "engine/layout/LayoutAnimationManager.h"
#include "engine/layout/LayoutMemberBinding.h"
#include "engine/text/LabelTTF.h"
#include "engine/widgets/Control.h"

namespace N_UI {

namespace {
const char* const kSource = "Classes/UI/Dialog";
const engine::Color3B kCommentBright(44, 1, 0);

// Null when the key is absent or holds something other than a string. The pointer belongs to the
// string inside the dictionary, so use it while the dictionary still holds that entry.
const char* stringOf(engine::Dictionary* dict, const char* key) {
    auto* s = dynamic_cast<engine::String*>(dict->objectForKey(key));
    return s ? s->getCString() : nullptr;
}
}  // namespace

// Balances the references taken when the layout members were bound. The animation manager is a
// borrowed pointer and is not released here.
Dialog::~Dialog() {
    engine::safeRelease(m_title);
    engine::safeRelease(m_comment);
    engine::safeRelease(m_frame);
    engine::safeRelease(m_btnOK);
    engine::safeRelease(m_btnCancel);
}

void Dialog::open(engine::Node* node) {
    if (BaseScene* scene = BaseScene::get()) scene->addModalDlg(node, kZOrder);
    else engine::log("Dialog: no host scene to open the dialog in");
}

void Dialog::close() {
    if (BaseScene* scene = BaseScene::get()) scene->removeModalDlg(this);
}

bool Dialog::onAssignCCBMemberVariable(engine::Object* target, const char* name, engine::Node* node) {
    if (target != this) return false;
    // The comma makes the result true for a known name whatever bind() made of the node.
    if (strcmp(name, "dlgBg") == 0)
        return engine::LayoutMemberBinding::bind(m_frame, node, kSource, __FUNCTION__, __LINE__), true;
    return bindDialogMember(name, node, m_title, m_comment, m_btnOK, m_btnCancel, kSource);
}

void Dialog::load(engine::Dictionary* dict) {
    if (!dict) return;
    initialize(stringOf(dict, "comment"), stringOf(dict, "btn_ok"), stringOf(dict, "btn_cancel"), stringOf(dict, "title"));
}

void Dialog::initialize(const char* comment, const char* ok, const char* cancel, const char* title) {
    if (m_btnOK) m_btnOK->setTouchPriority(kButtonTouchPriority);
    if (m_btnCancel) m_btnCancel->setTouchPriority(kButtonTouchPriority);

    if (m_frame) {
        // Types other than 0 and 1 keep the frame the layout came with.
        const char* frameName = m_dlgType == 0 ? kFrameDark : m_dlgType == 1 ? kFrameBright : nullptr;
        if (frameName)
            if (engine::SpriteFrame* f = engine::SpriteFrameCache::getInstance()->spriteFrameByName(frameName))
                m_frame->setSpriteFrame(f);
        // Set after the frame, so the panel has the dialog's own size whichever frame was chosen.
        m_frame->setPreferredSize(getContentSize());
    }
    if (title && m_title) {
        m_title->setString(title);
        m_title->setColor(m_dlgType == 1 ? engine::Color3B::BLACK : engine::Color3B::WHITE);
    }
    if (comment && m_comment) {
        m_comment->setString(comment);
        m_comment->setColor(m_dlgType == 1 ? kCommentBright : engine::Color3B::WHITE);
        if (!title && m_title) {
            // The comment takes the title's room.
            const float half = m_title->getContentSize().height / 2;
            // With a title 40 high, a comment at y 100 in a box 60 high moves to y 120 and its box
            // grows to 80. A box height of 0 lets the label size itself to its text, so it stays
            // 0.
            m_comment->setPositionY(m_comment->getPositionY() + half);
            const engine::Size box = m_comment->getDimensions();
            if (box.height > 0) m_comment->setDimensions(engine::Size(box.width, box.height + half));
        }
    }
    if (ok && m_btnOK) {
        m_btnOK->setTitleForState(ok, engine::kControlStateNormal);
        if (cancel && m_btnCancel) m_btnCancel->setTitleForState(cancel, engine::kControlStateNormal);
    }
    if (!cancel && m_btnCancel) {
        // Recorded as well as applied, because reveal() sets the visibility again from this flag
        // when "Intro" ends.
        m_cancelShown = false;
        m_btnCancel->setVisible(false);
        if (m_btnOK) {
            m_btnOK->setPositionX(getContentSize().width / 2);
            m_btnOK->fitButtonWidth();
        }
    } else {
        if (m_btnOK) m_btnOK->fitLabelSize();
        if (m_btnCancel) m_btnCancel->fitLabelSize();
    }
}

// The flag is kept even without a button, since reveal() reads it later.
void Dialog::setBtnOKVisible(bool visible) {
    if (m_btnOK) m_btnOK->setVisible(visible);
    m_okShown = visible;
}

// Works from the centres of the nodes. A comment at y 200 and 100 high puts a title 20 high at 200
// + 50 + 10 + 15 = 275 and a button 40 high at 200 - 50 - 20 - 15 = 115.
void Dialog::sizeToFit() {
    if (!m_comment) return;
    const float y = m_comment->getPositionY();
    const float half = m_comment->getContentSize().height / 2;
    if (m_title) m_title->setPositionY(y + half + m_title->getContentSize().height / 2 + 15);
    for (ControlButton* b : {m_btnOK, m_btnCancel})
        if (b) b->setPositionY(y - half - b->getContentSize().height / 2 - 15);
}

// The result's x and y are the centre of the area, not a corner. Comment at y 200, 100 high:
// height 130 with the margin. A title 20 high makes it 165 and y 217.5; an OK button 40 high makes
// it 220 and y 190. The title counts by its text, the button by its visibility.
engine::Rect Dialog::getBackRect(const engine::Size& size) {
    if (!m_comment) return engine::Rect(0, 0, size.width, 0);
    float height = std::trunc(m_comment->getContentSize().height + 30);
    float y = m_comment->getPositionY();
    const float x = m_comment->getPositionX();
    if (m_title && m_title->getString()[0] != '\0') {
        const float th = m_title->getContentSize().height;
        height = std::trunc(height + th) + 15;
        y = y + 7.5f + th / 2;
    }
    if (m_btnOK && m_btnOK->isVisible()) {
        const float bh = m_btnOK->getContentSize().height;
        height = std::trunc(height + bh) + 15;
        y = y - 7.5f - bh / 2;
    }
    return engine::Rect(x, y, size.width, height);
}

void Dialog::setTitleColor(const engine::Color3B& color) {
    if (m_title) m_title->setColor(color);
}

void Dialog::setBtnGray() {
    if (!m_btnOK) return;
    engine::SpriteFrame* frame = engine::SpriteFrameCache::getInstance()->spriteFrameByName(kGrayButton);
    if (!frame) return;
    // A sprite node can have one parent, so both states get a sprite of their own.
    for (unsigned int state : {engine::kControlStateNormal, engine::kControlStateHighlighted})
        m_btnOK->setBackgroundSpriteForState(engine::Scale9Sprite::createWithSpriteFrame(frame), state);
}

void Dialog::completedAnimationSequenceNamed(const char* name) {
    if (name && strcmp(name, "Intro") == 0) reveal();
}

void Dialog::reveal() {
    if (m_comment) m_comment->setVisible(true);
    if (m_title) m_title->setVisible(true);
    if (m_btnOK) m_btnOK->setVisible(m_okShown);
    if (m_btnCancel) m_btnCancel->setVisible(m_cancelShown);
}

int Dialog::tagOf(engine::Object* sender) {
    auto* node = dynamic_cast<engine::Node*>(sender);
    return node ? node->getTag() : 0;
}

// The reference comes first, because the callback or close() may drop the last one held elsewhere.
// The callback runs while the dialog is still in the holder.
void Dialog::answer(engine::Object* target, engine::SEL_CallFuncI member, int tag) {
    keepUntilFrameEnd();
    if (target && member) (target->*member)(tag);
    close();
}

void Dialog::onEnter() {
    Layer::onEnter();
    auto* manager = dynamic_cast<engine::LayoutAnimationManager*>(getUserObject());
    // Hiding is for the first entry. onExit() keeps the pointer, so a dialog that comes back later
    // with its content revealed is not blanked again.
    if (manager && !m_animationManager) {
        // Texts and buttons wait for the end of "Intro"; a layout without it shows them at once.
        const char* running = manager->getRunningSequenceName();
        if (running && strcmp(running, "Intro") == 0)
            for (engine::Node* n : std::initializer_list<engine::Node*>{m_comment, m_title, m_btnOK, m_btnCancel})
                if (n) n->setVisible(false);
    }
    m_animationManager = manager;
    if (m_animationManager) m_animationManager->setDelegate(this);
    setTouchEnabled(true);
}

void Dialog::onExit() {
    // The delegate is cleared only if it is still this dialog; another one set meanwhile stays.
    Layer::onExit();
    // The manager retains its delegate: let go so that the dialog can be freed.
    if (m_animationManager && m_animationManager->getDelegate() == this) m_animationManager->setDelegate(nullptr);
}

}  // namespace N_UI
