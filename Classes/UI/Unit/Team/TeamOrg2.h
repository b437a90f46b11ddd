#pragma once
// The organisation screen of one deck: five deck slots over the sorted grid of the whole unit box.
// Edits stay on the screen; leaving with the back button saves a changed deck ("deck/save")
// through the deck pages' controller, hands the row to the pages at once, and finishes leaving
// only after the reply. A deck without units cannot be left.
#include "UI/AnimDataLayer.h"
#include "UI/ItemDelegate.h"
#include "UI/LayerLoaderOf.h"
#include "UI/LoaderInfo.h"
#include "engine/base/Geometry.h"
#include "engine/base/Selector.h"
#include "engine/layout/LayoutMemberVariableAssigner.h"
#include "engine/layout/LayoutSelectorResolver.h"

class UnitBox;

namespace engine {
class Array;
}

namespace N_UI {

class ControlButton;
class ItemView;
class OrderDlg;
class TeamOrgView;

class TeamOrg2 : public AnimDataLayer,
                 public ItemDelegate,
                 public engine::LayoutMemberVariableAssigner,
                 public engine::LayoutSelectorResolver {
public:
    static constexpr int kNodeTag = 14;
    static constexpr int kSlots = 5;
    static constexpr const char* kSortKey = "sUnitList";
    static constexpr const char* kEmptyMessage = "チームは一体以下にできません";

    static const char* const kClassName[];
    static const LoadFunc kLoadFunc[];
    static const LoaderInfo kLoaderInfo;
    static const char* const kOrderTitle[];

    static TeamOrg2* create();
    ~TeamOrg2() override;
    bool init() override;

    void onEnter() override;
    void onExit() override;
    void onControllerCompleted(engine::Object* reply) override;
    void exitTransStarted() override;
    void exitTransFinished() override;
    void prevPressed(engine::Object* sender, unsigned int event) override;
    void initialize(int deckNumber) override { m_deckNumber = deckNumber; }
    bool onAssignCCBMemberVariable(engine::Object* target, const char* name, engine::Node* node) override;
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Object*, const char*) override { return nullptr; }
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Object* target, const char* name) override;
    void load(engine::Dictionary* data, const LoaderInfo2* info) override;
    using DataObject::load;
    void onLongTapped(int index) override;

    void setDeckUpdateFunc(engine::Object* target, engine::SEL_CallFuncO member);
    void orderPressed(engine::Object* sender, unsigned int event);
    void teamTapped(int slot);
    void teamLongTapped(int slot);
    void itemPressed(int row, int result);
    void orderSelected(int index);
    void reload();
    bool checkEmpty() const;
    void saveDeck();

    // The sort keys and directions of an index ("is_using" first, the uid as tie-break).
    static void sortKeys(int index, std::vector<std::string>& keys, std::vector<bool>& descending);

    int sortIndex() const { return m_sortIndex; }
    int leaderIndex() const { return m_leader; }
    engine::Array* lineUp() const { return m_lineUp; }
    TeamOrgView* grid() const { return m_scrollView; }
    ItemView* slots() const { return m_itemView; }
    engine::Node* nowOrder() const { return m_nowOrder; }
    engine::Node* numUnit() const { return m_numUnit; }
    bool isSavePending() const { return m_savePending; }
    OrderDlg* orderDialog() const { return m_orderDlg; }

public:
    TeamOrg2() = default;

private:
    void openDetail(const std::string& unitUid);

    int m_deckNumber = 0;
    int m_leader = 0;
    engine::Array* m_lineUp = nullptr;
    ::UnitBox* m_box = nullptr;
    int m_sortIndex = 1;
    bool m_descending = true;
    OrderDlg* m_orderDlg = nullptr;
    bool m_savePending = false;
    bool m_exitWaiting = false;
    bool m_detailOpen = false;
    bool m_backLeave = false;
    engine::Object* m_updateTarget = nullptr;
    engine::SEL_CallFuncO m_updateMember = nullptr;
    engine::Point m_offset;

    engine::Node* m_titleBar = nullptr;
    ItemView* m_itemView = nullptr;
    TeamOrgView* m_scrollView = nullptr;
    ControlButton* m_btnOrder = nullptr;
    engine::Node* m_nowOrder = nullptr;
    engine::Node* m_numUnit = nullptr;
};

class TeamOrg2Loader : public LayerLoaderOf<TeamOrg2Loader, TeamOrg2> {};

}  // namespace N_UI
