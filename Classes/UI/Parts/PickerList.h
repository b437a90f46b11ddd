#pragma once
// The drum roll's content: one label per row under "content", and a per-frame step that lets a
// released wheel coast, then snaps it so that exactly one row sits on the focus line (the
// vertical middle of the scroll view). Row i is on the line when the content offset y is
// (i - (n - 1)) x row height.
#include <cstdint>
#include <string>

#include "UI/DataLayer.h"
#include "UI/LoaderInfo.h"
#include "engine/layout/LayoutMemberVariableAssigner.h"
#include "engine/layout/LayoutSelectorResolver.h"

namespace engine {
class Array;
}

namespace N_UI {

class QZScrollView;

class PickerList : public DataLayer,
                   public engine::LayoutSelectorResolver,
                   public engine::LayoutMemberVariableAssigner {
public:
    enum State : int8_t { kIdle = 0, kDragging = 1, kReleased = 2, kSnapping = 3 };
    // The selected index is 8 bits wide.
    static const int kMaxRows = 128;

    static const char* const kClassName[];
    static const LoadFunc kLoadFunc[];
    static const LoaderInfo kLoaderInfo;

    static PickerList* create();
    ~PickerList() override;

    // Entries are dictionaries whose "label" is the row's text; at most kMaxRows are shown.
    // The list must be the container of a QZScrollView.
    void createList(engine::Array* entries, float rowHeight);
    void setContentIndexOffset(int row);
    void setFocusValue();

    virtual int8_t getSelectedIndex() const { return m_selectedIndex; }
    virtual void setSelectedIndex(int8_t index) { m_selectedIndex = index; }
    virtual std::string getSelectedValue() const { return m_selectedValue; }
    virtual void setSelectedValue(const std::string& text) { m_selectedValue = text; }

    // The row offset q (1 - n .. 0) on the focus line for a content offset y; the row is n - 1 + q.
    static int focusOffset(float y, float rowHeight, int rows);

    void step(float dt);
    void onExit() override;

    int8_t getState() const { return m_state; }
    float getSnapTarget() const { return m_snapTarget; }
    int getRowCount() const { return m_rowCount; }
    engine::Node* getContent() const { return m_content; }

    bool onAssignCCBMemberVariable(engine::Object* target, const char* name, engine::Node* node) override;
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Object*, const char*) override { return nullptr; }
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Object*, const char*) override { return nullptr; }

protected:
    PickerList() = default;

private:
    void setOffsetY(float y);

    engine::Node* m_content = nullptr;
    QZScrollView* m_scrollView = nullptr;  // the parent, not retained
    int8_t m_state = kIdle;
    float m_viewWidth = 0, m_viewHeight = 0;
    int m_rowCount = 0;
    float m_rowHeight = 0;
    float m_snapTarget = 0;
    int8_t m_selectedIndex = 0;
    std::string m_selectedValue;
};

}  // namespace N_UI
