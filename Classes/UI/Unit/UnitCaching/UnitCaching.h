#pragma once
// The unit sale: the whole unit box as a grid in which up to ten units are picked (units in a deck
// and favourites cannot be), the gold and medal totals of the picks, a warning before units of
// rarity 3 and up go, the confirmation dialog, "unit/sell" and the message of what was gained.
// Its sort orders differ from the other lists: "レベル" sorts by skill level, "属性" and "タイプ"
// descending, and units that can be picked come first in every order.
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

namespace engine {
class Array;
class Dictionary;
}  // namespace engine

namespace N_UI {

class ControlButton;
class ItemTableView;
class OrderDlg;

class UnitCaching : public AnimDataLayer,
                    public ItemDelegate,
                    public engine::LayoutMemberVariableAssigner,
                    public engine::LayoutSelectorResolver {
public:
    static constexpr int kNodeTag = 18;
    static constexpr int kListKind = 4;
    static constexpr int kMaxPicks = 10;
    static constexpr int kDoneSe = 92;
    static constexpr const char* kSortKey = "sUnitList";
    static constexpr const char* kFirstVisitKey = "fSale";

    static UnitCaching* create();
    ~UnitCaching() override;
    bool init() override;

    static const char* const kClassName[];
    static const LoadFunc kLoadFunc[];
    static const LoaderInfo kLoaderInfo;
    static const char* const kOrderTitle[];

    void onEnter() override;
    void onControllerCompleted(engine::Object* dictionary) override;
    void enterTransFinished() override;
    void prevPressed(engine::Object* sender, unsigned int event) override;
    void initialize(int) override {}
    void load(engine::Dictionary*, const LoaderInfo2*) override {}
    using DataObject::load;
    void onLongTapped(int index) override;
    bool onAssignCCBMemberVariable(engine::Object* target, const char* name, engine::Node* node) override;
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Object*, const char*) override { return nullptr; }
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Object* target, const char* name) override;

    void itemPressed(int index);
    void okPressed(engine::Object* sender, unsigned int event);
    void orderPressed(engine::Object* sender, unsigned int event);
    void orderSelected(int index);
    void modalConfirm(int button);
    void cachingDlgClose(int result, engine::Object* reply);
    void resultDlgClosed(int button);
    void firstDescriptionDlgClosed();

    void sellUnitBox();
    void reload();
    void showConfirmDialog();
    void checkShowfirstDescriptionDlg();

    // The sale list's keys and directions of an order index (others sort as 1).
    static void sortKeys(int index, std::vector<std::string>& keys, std::vector<bool>& descending);

    int sortIndex() const { return m_sortIndex; }
    int rareCount() const { return m_rareCount; }
    int selectSe() const { return m_selectSe; }
    // The picked uids as the rows spell them, in pick order.
    const std::vector<std::string>& picks() const { return m_picks; }
    ItemTableView* grid() const { return m_scrollView; }
    ControlButton* orderButton() const { return m_btnOrder; }
    engine::Node* nowOrder() const { return m_nowOrder; }
    engine::Node* totalCoin() const { return m_getTotalCoin; }
    engine::Node* sellPrice() const { return m_sellPrice; }
    engine::Node* numUnit() const { return m_numUnit; }
    const engine::Point& savedOffset() const { return m_savedOffset; }

public:
    UnitCaching() = default;

private:
    void setNumUnit();
    void resetLabels();
    void syncPick(engine::Dictionary* row);

    int m_capacity = 0;
    ItemTableView* m_scrollView = nullptr;
    OrderDlg* m_orderDlg = nullptr;
    engine::Node* m_titleBar = nullptr;
    ControlButton* m_btnOrder = nullptr;
    engine::Node* m_nowOrder = nullptr;
    engine::Node* m_getTotalCoin = nullptr;
    engine::Node* m_sellPrice = nullptr;
    engine::Node* m_numUnit = nullptr;
    int m_sortIndex = 1;
    bool m_descending = false;
    int m_selectSe = 49;
    UnitBoxController* m_controller = nullptr;
    ModelContainer* m_units = nullptr;  // retained
    int m_rareCount = 0;
    engine::Point m_savedOffset;
    std::vector<std::string> m_picks;
    bool m_leaving = false;
};

class UnitCachingLoader : public LayerLoaderOf<UnitCachingLoader, UnitCaching> {};

}  // namespace N_UI
