/*
 * Declares the picker as a layer, as the delegate of its grid and as the target that the layout
 * binds nodes and handlers to. Methods called by the layout, the grid and the order dialog meet in
 * reload() and calculate(), which share the sort index, the scroll offset, the base and the
 * preview map. The read-only accessors expose that state without passing on ownership.
 */
#pragma once
// The material picker: the sorted unit box in which up to five units are ticked, in order, to be
// consumed by the chosen base, with the live gold and experience preview. OK and back both put a
// new reinforcement screen in its place with the preview; the selection survives either way and
// is emptied only when the picker is left otherwise.
#include <map>
#include <string>
#include <vector>

#include "UI/AnimDataLayer.h"
#include "UI/ItemDelegate.h"
#include "UI/LayerLoaderOf.h"
#include "UI/LoaderInfo.h"
#include "engine/base/Geometry.h"
#include "engine/base/Selector.h"
#include "engine/layout/LayoutMemberVariableAssigner.h"
#include "engine/layout/LayoutSelectorResolver.h"

class ReinforcementController;

namespace engine {
class Array;
class Dictionary;
}  // namespace engine

namespace N_UI {

class ControlButton;
class ItemTableView;
class OrderDlg;

class MaterialSelect : public AnimDataLayer,
                       public ItemDelegate,
                       public engine::LayoutSelectorResolver,
                       public engine::LayoutMemberVariableAssigner {
public:
    static constexpr int kNodeTag = 11;
    // The key in UserDefault under which orderSelected() saves the sort index and onEnter() reads
    // it back.
    static constexpr const char* kSortKey = "sUnitList";

    static const char* const kClassName[];
    static const LoadFunc kLoadFunc[];
    static const LoaderInfo kLoaderInfo;
    static const char* const kOrderTitle[];

    static MaterialSelect* create();
    ~MaterialSelect() override;
    bool init() override;

    void onEnter() override;
    void enterTransFinished() override { AnimDataLayer::enterTransFinished(); }
    void prevPressed(engine::Object* sender, unsigned int event) override;
    // Nothing is done here because reload() sets up the grid itself.
    void initialize(int) override {}
    void onLongTapped(int row) override;
    bool onAssignCCBMemberVariable(engine::Object* target, const char* name, engine::Node* node) override;
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Object*, const char*) override { return nullptr; }
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Object* target, const char* name) override;

    void materialList();
    void reload();
    // The argument is ignored; the result depends on the ticks in the grid alone.
    void calculate(bool unused = false);
    void setDispParam();
    void itemPressed(int row);
    void orderPressed(engine::Object* sender, unsigned int event);
    void orderSelected(int index);
    void okPressed(engine::Object* sender, unsigned int event);

    // Static and free of screen state, so the keys for an index can be worked out without a
    // picker.
    static void sortKeys(int index, std::vector<std::string>& keys, std::vector<bool>& descending);

    ItemTableView* grid() const { return m_scrollView; }
    OrderDlg* orderDialog() const { return m_orderDlg; }
    int sortIndex() const { return m_sortIndex; }
    const std::map<std::string, std::string>& preview() const { return m_preview; }
    engine::Node* nowOrder() const { return m_nowOrder; }
    engine::Node* needMoney() const { return m_needMoney; }
    engine::Node* getExp() const { return m_getExp; }
    engine::Node* nowUnit() const { return m_nowUnit; }

public:
    MaterialSelect() = default;

private:
    void leave();

    ItemTableView* m_scrollView = nullptr;
    // Non-null while the order dialog is open, and used as the guard for that. The destructor does
    // not release it.
    OrderDlg* m_orderDlg = nullptr;
    engine::Node* m_titleBar = nullptr;
    engine::Node* m_fooderBar = nullptr;
    ControlButton* m_btnOrder = nullptr;
    engine::Node* m_nowOrder = nullptr;
    engine::Node* m_needMoney = nullptr;
    engine::Node* m_getExp = nullptr;
    engine::Node* m_nowUnit = nullptr;
    // A starting value only: onEnter() replaces it with the stored index, or with 0 when none is
    // stored.
    int m_sortIndex = 1;
    int m_descending = 0;
    std::string m_sortColumn = "unit_uid";
    bool m_leaving = false;
    // Held as a plain Object because rowAt() accepts two list types and casts to the one it finds.
    engine::Object* m_unitList = nullptr;
    engine::Dictionary* m_base = nullptr;
    ReinforcementController* m_controller = nullptr;
    std::map<std::string, std::string> m_preview;
    // Set after the first load, so later calls of reload() sort the existing grid.
    bool m_listBuilt = false;
    engine::Point m_offset;
    // True means that the destructor empties the controller's selection; leave() sets it to false
    // once the next screen exists.
    bool m_clearOnExit = true;
};

class MaterialSelectLoader : public LayerLoaderOf<MaterialSelectLoader, MaterialSelect> {};

}  // namespace N_UI
