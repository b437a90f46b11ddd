#pragma once
// The drum-roll picker: a modal wheel of texts ("drumRollScroll", whose container is the
// PickerList) and a close button ("closeBtn"). While shown it takes every touch; its "Exit"
// timeline ends with the focused row reported to the delegate and the picker removed.
#include "UI/AnimDataLayer.h"
#include "UI/LoaderInfo.h"
#include "engine/layout/LayoutMemberVariableAssigner.h"
#include "engine/layout/LayoutSelectorResolver.h"

namespace engine {
class Array;
}

namespace N_UI {

class ControlButton;
class PickerDelegate;
class PickerList;
class QZScrollView;

class Picker : public AnimDataLayer, public engine::LayoutSelectorResolver, public engine::LayoutMemberVariableAssigner {
public:
    static const int kRowHeight = 48;
    static const int kControlPriority = -131;

    static const char* const kClassName[];
    static const LoadFunc kLoadFunc[];
    static const LoaderInfo kLoaderInfo;

    static Picker* create();
    ~Picker() override;

    void createList(engine::Array* entries);
    void setContentIndexOffset(int row);
    // Not owned.
    void setDelegate(PickerDelegate* delegate) { m_delegate = delegate; }
    void pressedClose(engine::Object* sender, unsigned int event);
    void closePicker();

    QZScrollView* getDrumRoll() const { return m_drumRoll; }
    ControlButton* getCloseButton() const { return m_closeBtn; }
    // The drum roll's container, when it is a list.
    PickerList* getList() const;

    void onEnter() override;
    void onExit() override;
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void completedAnimationSequenceNamed(const char* name) override;
    bool onAssignCCBMemberVariable(engine::Object* target, const char* name, engine::Node* node) override;
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Object*, const char*) override { return nullptr; }
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Object* target, const char* name) override;

protected:
    Picker() = default;

private:
    QZScrollView* m_drumRoll = nullptr;
    ControlButton* m_closeBtn = nullptr;
    PickerDelegate* m_delegate = nullptr;
};

}  // namespace N_UI
