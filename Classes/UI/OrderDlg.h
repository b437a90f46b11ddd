#pragma once
// The chooser of a list's sort criterion: nine labelled choices, one marked. A press marks the
// choice and tells the listener its number; the list closes the dialog itself. A list may also
// build one without showing it, only to read the current choice's label.
#include <string>

#include "UI/DataLayer.h"
#include "UI/LoaderInfo.h"
#include "engine/base/Selector.h"
#include "engine/layout/LayoutMemberVariableAssigner.h"
#include "engine/layout/LayoutSelectorResolver.h"

namespace engine {
class ControlButton;
class Scale9Sprite;
}  // namespace engine

namespace N_UI {

class OrderDlg : public DataLayer, public engine::LayoutSelectorResolver, public engine::LayoutMemberVariableAssigner {
public:
    enum EType : int { kTypeUnit = 0, kTypePlayer = 1 };
    static constexpr int kChoiceCount = 9;
    static const char* const kClassName[];
    static const LoadFunc kLoadFunc[];
    static const LoaderInfo2 kLoaderInfo;
    static constexpr const char* kSourcePath = "Classes/UI/UI_OrderDlg";
    static constexpr const char* kNormalFrame = "00_btn_select_01.png";
    static constexpr const char* kSelectedFrame = "00_btn_select_02.png";

    OrderDlg() = default;
    ~OrderDlg() override;
    static OrderDlg* create();
    // Built, initialised, titled (titles: a null-terminated list, or null for the layout's own),
    // listened to and shown on the host scene at z order 11; null without a host or a layout.
    static OrderDlg* open(int type, int current, int order, const char* const* titles, engine::SEL_CallFuncI selector,
                          engine::Object* target);
    bool init() override;

    using DataObject::initialize;
    // Player lists relabel choices 0 and 1; current outside 0-8 marks choice 0.
    void initialize(int type, int current, int order);
    void setSelectListener(engine::SEL_CallFuncI selector, engine::Object* target) {
        m_listenerSelector = selector;
        m_listenerTarget = target;
    }
    // The texts become the titles of choices 0, 1, ...; texts beyond the ninth are ignored.
    void load(engine::Array* titles, const LoaderInfo2* info) override;
    using DataObject::load;
    std::string selectedTypeName() const;
    void typePressed(engine::Object* sender, unsigned int event);
    // Marks choice n and tells the listener, also when n was marked already; n outside 0-8 is ignored.
    void pressed(int n) override;

    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Object*, const char*) override { return nullptr; }
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Object* target, const char* name) override;
    bool onAssignCCBMemberVariable(engine::Object* target, const char* name, engine::Node* node) override;

    engine::ControlButton* getChoice(int n) const { return validChoice(n) ? m_choices[n] : nullptr; }
    engine::Scale9Sprite* getNormalBg(int n) const { return validChoice(n) ? m_normalBgs[n] : nullptr; }
    engine::Scale9Sprite* getSelectedBg() const { return m_selectedBg; }
    int getSelected() const { return m_selected; }
    int getOrder() const { return m_order; }

private:
    static bool validChoice(int n) { return n >= 0 && n < kChoiceCount; }
    void mark(int n);

    engine::Scale9Sprite* m_normalBgs[kChoiceCount] = {};
    engine::Scale9Sprite* m_selectedBg = nullptr;
    engine::ControlButton* m_choices[kChoiceCount] = {};
    int m_selected = 0;
    int m_order = 0;
    engine::SEL_CallFuncI m_listenerSelector = nullptr;
    engine::Object* m_listenerTarget = nullptr;
};

}  // namespace N_UI
