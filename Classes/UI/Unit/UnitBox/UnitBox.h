#pragma once
// The unit box screen: every owned unit as a grid of thumbnails in the stored order ("sUnitList"),
// the count against the box limit and the order button. A tap opens the unit popup (type 4), a
// long tap the unit detail. The grid keeps its scroll offset across the popup, the detail and the
// order dialog, and goes to the top only when another order is chosen.
#include <string>
#include <vector>

#include "UI/AnimDataLayer.h"
#include "UI/ItemDelegate.h"
#include "UI/LayerLoaderOf.h"
#include "UI/LoaderInfo.h"
#include "engine/base/Geometry.h"
#include "engine/layout/LayoutMemberVariableAssigner.h"
#include "engine/layout/LayoutSelectorResolver.h"

class ModelContainer;
class UnitBoxController;

namespace N_UI {

class ControlButton;
class ItemTableView;
class OrderDlg;

class UnitBox : public AnimDataLayer,
                public ItemDelegate,
                public engine::LayoutMemberVariableAssigner,
                public engine::LayoutSelectorResolver {
public:
    static constexpr int kNodeTag = 8;
    static constexpr int kListKind = 5;
    static constexpr const char* kSortKey = "sUnitList";

    static UnitBox* create();
    ~UnitBox() override;
    bool init() override;

    static const char* const kClassName[];
    static const LoadFunc kLoadFunc[];
    static const LoaderInfo kLoaderInfo;
    static const char* const kOrderTitle[];

    void onEnter() override;
    void onControllerCompleted(engine::Object* reply) override;
    void prevPressed(engine::Object* sender, unsigned int event) override;
    void onLongTapped(int index) override;
    bool onAssignCCBMemberVariable(engine::Object* target, const char* name, engine::Node* node) override;
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Object*, const char*) override { return nullptr; }
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Object* target, const char* name) override;

    void getUnitBox();
    void reload();
    void itemPressed(int index);
    void dlgClosed();
    void orderPressed(engine::Object* sender, unsigned int event);
    void orderSelected(int index);

    int sortIndex() const { return m_sortIndex; }
    ItemTableView* grid() const { return m_scrollView; }
    ControlButton* orderButton() const { return m_orderBtn; }
    engine::Node* nowOrder() const { return m_nowOrder; }
    engine::Node* numUnit() const { return m_numUnit; }
    OrderDlg* orderDialog() const { return m_orderDlg; }
    const engine::Point& savedOffset() const { return m_savedOffset; }
    bool isLeaving() const { return m_leaving; }

public:
    UnitBox() = default;

private:
    void saveOffset();

    int m_sortIndex = 1;
    bool m_descending = true;
    UnitBoxController* m_controller = nullptr;
    ModelContainer* m_data = nullptr;  // retained
    engine::Point m_savedOffset;
    bool m_received = false;
    bool m_built = false;
    bool m_leaving = false;
    OrderDlg* m_orderDlg = nullptr;

    engine::Node* m_titleBar = nullptr;
    engine::Node* m_nowOrder = nullptr;
    ControlButton* m_orderBtn = nullptr;
    ItemTableView* m_scrollView = nullptr;
    engine::Node* m_numUnitLayer = nullptr;
    engine::Node* m_numUnit = nullptr;
};

class UnitBoxLoader : public LayerLoaderOf<UnitBoxLoader, UnitBox> {};

}  // namespace N_UI
