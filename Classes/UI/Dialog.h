#pragma once
// The base of the game's pop-up dialogs: a layout-built panel with a nine-slice frame, a title,
// a comment and an OK and a cancel button. The layout's "Intro" timeline plays when the dialog
// is shown; its texts and buttons appear when it ends. Dialogs live in the host scene's dialog
// holder (open/close) unless a caller places them itself.
#include "engine/base/Geometry.h"
#include "engine/base/Selector.h"
#include "engine/layout/LayoutAnimationManagerDelegate.h"
#include "engine/layout/LayoutMemberVariableAssigner.h"
#include "engine/layout/LayoutSelectorResolver.h"
#include "UI/Layer.h"

namespace engine {
class Dictionary;
class LabelTTF;
class LayoutAnimationManager;
class Scale9Sprite;
}  // namespace engine

namespace N_UI {

class ControlButton;

class Dialog : public Layer,
               public engine::LayoutSelectorResolver,
               public engine::LayoutMemberVariableAssigner,
               public engine::LayoutAnimationManagerDelegate {
public:
    // Frames of the two dialog types (sprite-frame cache names).
    static constexpr const char* kFrameDark = "16_frm_9s_br.png";
    static constexpr const char* kFrameBright = "16_frm_9s_light.png";
    static constexpr const char* kGrayButton = "00_btn_pop_02.png";
    static const int kZOrder = 11;
    static const int kButtonTouchPriority = -132;

    Dialog() = default;
    ~Dialog() override;

    // Into the host scene's dialog holder at z order 11; without a host scene it is logged and dropped.
    static void open(engine::Node* node);
    // Takes this dialog out of the host scene's holder (the other dialogs stay).
    void close();

    // The back key while this dialog is the host scene's topmost dialog.
    virtual void keyBackClickedDlg() {}
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Object*, const char*) override { return nullptr; }
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Object*, const char*) override {
        return nullptr;
    }
    bool onAssignCCBMemberVariable(engine::Object* target, const char* name, engine::Node* node) override;
    // "title", "comment", "btn_ok", "btn_cancel"; absent keys give none.
    virtual void load(engine::Dictionary* dict);
    // Each text may be null: a null OK or cancel text keeps the layout's title; no cancel text
    // leaves one centred OK button; no title gives the comment the title's room.
    virtual void initialize(const char* comment, const char* ok, const char* cancel, const char* title);
    virtual void setBtnOKVisible(bool visible);
    // Title above and buttons below the comment, 15 points apart.
    virtual void sizeToFit();
    // "Intro" ended: reveal the texts and the buttons that are to be shown.
    void completedAnimationSequenceNamed(const char* name) override;
    virtual int getDlgType() const { return m_dlgType; }
    // 0 dark frame, white texts; 1 bright frame, black title, dark-brown comment.
    virtual void setDlgType(int type) { m_dlgType = type; }

    void setTitleColor(const engine::Color3B& color);
    // The rectangle at the comment's origin, `size` wide, that encloses comment, title and OK button.
    engine::Rect getBackRect(const engine::Size& size);
    // The OK button on the grey background.
    void setBtnGray();

    void onEnter() override;
    void onExit() override;

    engine::Scale9Sprite* getFrame() const { return m_frame; }
    engine::LabelTTF* getTitle() const { return m_title; }
    engine::LabelTTF* getComment() const { return m_comment; }
    ControlButton* getBtnOK() const { return m_btnOK; }
    ControlButton* getBtnCancel() const { return m_btnCancel; }
    bool isCancelShown() const { return m_cancelShown; }
    bool isOKShown() const { return m_okShown; }

protected:
    void reveal();
    // A button's tag (0 for a sender that is no node).
    static int tagOf(engine::Object* sender);
    // Closing takes the dialog out of the holder: it lives on until the frame ends.
    void keepUntilFrameEnd() {
        retain();
        autorelease();
    }
    // Calls back (when target and member are set), then closes.
    void answer(engine::Object* target, engine::SEL_CallFuncI member, int tag);

    engine::LayoutAnimationManager* m_animationManager = nullptr;
    engine::Scale9Sprite* m_frame = nullptr;
    engine::LabelTTF* m_title = nullptr;
    engine::LabelTTF* m_comment = nullptr;
    ControlButton* m_btnOK = nullptr;
    ControlButton* m_btnCancel = nullptr;
    bool m_cancelShown = true;
    bool m_okShown = true;
    int m_dlgType = 0;
};

}  // namespace N_UI
