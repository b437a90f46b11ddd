/*
 * Declares a modal layer with one button. The caller sets the show status before load and the
 * callback before the button can be pressed; the layer then handles its own closing.
 */
#pragma once
// The announcement that a village facility went up one level: the building picture and
// "<name>Lv\nがあがりました！"; OK closes it and calls the village back. In the tour it shows a
// pointing finger and leaves the footer locked when it closes.
#include "UI/AnimDataLayer.h"
#include "UI/LayerLoaderOf.h"
#include "UI/LoaderInfo.h"
#include "engine/base/Selector.h"
#include "engine/layout/LayoutMemberVariableAssigner.h"
#include "engine/layout/LayoutSelectorResolver.h"

namespace engine {
class ControlButton;
class LabelTTF;
}  // namespace engine

namespace N_UI {

class PartsTouchPointer;

class VillageLvUpCompleteDlg : public AnimDataLayer,
                               public engine::LayoutSelectorResolver,
                               public engine::LayoutMemberVariableAssigner {
public:
    static constexpr const char* kSourcePath = "Classes/UI/Village/UI_VillageLvUpCompleteDlg";
    static constexpr int kSound = 8;
    // Index k of both arrays describes the same class, and kLoaderInfo carries their common
    // length.
    static const char* const kClassName[];
    static const LoadFunc kLoadFunc[];
    static const LoaderInfo kLoaderInfo;

    VillageLvUpCompleteDlg() = default;
    ~VillageLvUpCompleteDlg() override;
    static VillageLvUpCompleteDlg* create();
    bool init() override;
    void onEnter() override;
    void onExit() override;
    void pressed(int value) override;
    void load(engine::Dictionary* row, const LoaderInfo2* info) override;
    using AnimDataLayer::load;
    bool onAssignCCBMemberVariable(engine::Object* target, const char* name, engine::Node* node) override;
    // The button is a control and not a menu item, so this resolver has nothing to offer.
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Object*, const char*) override { return nullptr; }
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Object* target, const char* name) override;
    virtual int getShowStatus() const { return m_showStatus; }
    // A status of 1 stands for the tour; load reads it for the pointer and pressed for the footer.
    virtual void setShowStatus(int status) { m_showStatus = status; }

    // Both pointers are stored as they are, without a retain, so the target must still exist when
    // the button is pressed. If either is null, the dialog closes without a call.
    void setCallback(engine::SEL_CallFuncI callback, engine::Object* target) {
        m_callback = callback;
        m_target = target;
    }
    void btnPressed(engine::Object* sender, unsigned int event);

    // These getters return null for nodes the layout did not bind.
    engine::ControlButton* getBtnOK() const { return m_btnOK; }
    engine::Node* getIconImage() const { return m_iconImage; }
    engine::LabelTTF* getComment() const { return m_comment; }
    PartsTouchPointer* getPointer() const { return m_pointer; }

private:
    engine::Object* m_target = nullptr;
    engine::SEL_CallFuncI m_callback = nullptr;
    int m_showStatus = 0;
    // Whether the host took touches when the dialog entered; onExit turns them on again only if
    // this is true. It stays false when there was no host.
    bool m_hostTouchWasOn = false;
    // Bound by name from the layout and released in the destructor.
    engine::ControlButton* m_btnOK = nullptr;
    engine::Node* m_iconImage = nullptr;
    engine::LabelTTF* m_comment = nullptr;
    PartsTouchPointer* m_pointer = nullptr;
};

class VillageLvUpCompleteDlgLoader : public LayerLoaderOf<VillageLvUpCompleteDlgLoader, VillageLvUpCompleteDlg> {};

}  // namespace N_UI
