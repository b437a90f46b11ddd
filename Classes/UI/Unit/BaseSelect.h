/*
 * Declares one list layer that acts as grid delegate, layout binder and button-event resolver at
 * once. The flow is a plain number that setType stores and getType returns; it starts at 0, which
 * matches none of the three kType constants. Nodes, controllers and the order dialog are raw
 * pointers that start null, and the accessors hand them out unchecked.
 */
#pragma once
// The base-unit picker: every owned unit in the stored order. One screen, three flows chosen by
// setType before it enters the stage: 1 evolution (units without an evolution greyed), 2
// reinforcement (units at both maxima greyed), 3 the unit to wear a chosen accessory.
#include <string>
#include <vector>

#include "UI/AnimDataLayer.h"
#include "UI/ItemDelegate.h"
#include "UI/LayerLoaderOf.h"
#include "UI/LoaderInfo.h"
#include "engine/base/Selector.h"
#include "engine/layout/LayoutMemberVariableAssigner.h"
#include "engine/layout/LayoutSelectorResolver.h"

// These types belong to the global namespace. The same declarations inside N_UI would introduce
// different, unrelated types, and the pointers below would no longer match the real classes.
class AccessoryController;
class EvolutionController;
class Mix;
class ReinforcementController;
class UnitBox;

namespace N_UI {

// Forward declarations are enough while this header only stores and returns pointers. Code that
// calls through grid() or orderDialog() has to include the full class header itself.
class ControlButton;
class ItemTableView;
class OrderDlg;

class BaseSelect : public AnimDataLayer,
                   public ItemDelegate,
                   public engine::LayoutMemberVariableAssigner,
                   public engine::LayoutSelectorResolver {
public:
    static constexpr int kTypeEvolution = 1;
    static constexpr int kTypeReinforce = 2;
    static constexpr int kTypeAccessory = 3;
    static constexpr const char* kSortKey = "sUnitList";
    static constexpr const char* kEvoFlagKey = "fEvo";

    static BaseSelect* create();
    ~BaseSelect() override;
    bool init() override;

    static const char* const kClassName[];
    static const LoadFunc kLoadFunc[];
    static const LoaderInfo kLoaderInfo;
    static const char* const kOrderTitle[];

    // Stores the number without a range check and without calling reload(), so a call on a list
    // already shown redraws nothing by itself.
    void setType(int type) override { m_type = type; }
    int getType() const { return m_type; }
    void setSelectedAccessory(std::string accessoryId, std::string accessoryUid);
    ControllerBase* getController() const override;

    void onEnter() override;
    void onExit() override;
    void enterTransFinished() override;
    void onControllerCompleted(engine::Object* reply) override;
    void prevPressed(engine::Object* sender, unsigned int event) override;
    void onLongTapped(int index) override;
    bool onAssignCCBMemberVariable(engine::Object* target, const char* name, engine::Node* node) override;
    // Menu items in the layout get no handler from this class, so its buttons have to be controls,
    // which the next function resolves.
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Object*, const char*) override { return nullptr; }
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Object* target, const char* name) override;

    void reload();
    void itemPressed(int index);
    void orderPressed(engine::Object* sender, unsigned int event);
    void orderSelected(int index);
    void firstDescriptionDlgClosed();
    void callbackAccessoryInfoDlg();
    void dlgClosedPopLayer(int button);
    void subQuestDlgClosed(int button);

    // The sort keys and directions of an order index (units in decks first, the uid as tie-break).
    static void sortKeys(int index, std::vector<std::string>& keys, std::vector<bool>& descending);

    int sortIndex() const { return m_sortIndex; }
    // Null until the layout binding has supplied the node, like the other node accessors here.
    ItemTableView* grid() const { return m_scrollView; }
    engine::Node* nowOrder() const { return m_nowOrder; }
    engine::Node* numUnit() const { return m_numUnit; }
    engine::Node* titleLabel() const { return m_title; }
    OrderDlg* orderDialog() const { return m_orderDlg; }
    ReinforcementController* reinforcementController() const { return m_reinforce; }
    AccessoryController* accessoryController() const { return m_accessory; }

public:
    BaseSelect() = default;

private:
    int m_type = 0;
    int m_sortIndex = 1;
    bool m_descending = true;
    std::string m_accessoryId;
    std::string m_accessoryUid;
    ::Mix* m_mix = nullptr;
    ::UnitBox* m_box = nullptr;
    // The three controller pointers start null, so a caller of the accessors above has to test the
    // result before using it.
    EvolutionController* m_evolution = nullptr;
    AccessoryController* m_accessory = nullptr;
    ReinforcementController* m_reinforce = nullptr;
    bool m_entered = false;
    bool m_leaving = false;
    OrderDlg* m_orderDlg = nullptr;

    engine::Node* m_titleBar = nullptr;
    engine::Node* m_nowOrder = nullptr;
    ControlButton* m_btnOrder = nullptr;
    ItemTableView* m_scrollView = nullptr;
    engine::Node* m_shield = nullptr;
    engine::Node* m_title = nullptr;
    engine::Node* m_numUnit = nullptr;
};

// The loader adds nothing of its own: it only names itself and the layer type as template
// arguments.
class BaseSelectLoader : public LayerLoaderOf<BaseSelectLoader, BaseSelect> {};

}  // namespace N_UI
