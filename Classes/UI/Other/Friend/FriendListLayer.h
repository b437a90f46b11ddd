#pragma once
// The friend list: the friends as a scrolling list of friend cells, the number of friends, the
// maximum and the sort order in force ("sFriendList", nine orders). The list is asked of the
// server every time the screen enters the stage; a tap opens the friend's detail, a long press on
// the leader's thumbnail that unit's detail.
#include <string>

#include "UI/AnimDataLayer.h"
#include "UI/ItemScrollViewDelegate.h"
#include "UI/LayerLoaderOf.h"
#include "UI/LoaderInfo.h"
#include "engine/layout/LayoutMemberVariableAssigner.h"
#include "engine/layout/LayoutSelectorResolver.h"

class FriendController;

namespace N_UI {

class ItemScrollView;
class OrderDlg;

class FriendListLayer : public AnimDataLayer,
                        public engine::LayoutSelectorResolver,
                        public engine::LayoutMemberVariableAssigner,
                        public ItemScrollViewDelegate {
public:
    static constexpr int kNodeTag = 28;
    static constexpr int kOrderCount = 9;
    static constexpr int kDefaultOrder = 1;
    static constexpr const char* kOrderKey = "sFriendList";
    static constexpr const char* kSourcePath = "Classes/UI/Other/Friend/UI_FriendListLayer";
    static const char* const kClassName[];
    static const LoadFunc kLoadFunc[];
    static const LoaderInfo kLoaderInfo;
    static const char* const kOrderTitle[kOrderCount + 1];

    struct SortKey {
        const char* column;
        bool descending;
    };
    // The column and direction of an order; anything outside 0-8 sorts as order 1.
    static SortKey sortKeyOf(int order);
    // The stored order; one outside 0-8 reads as the default.
    static int storedOrder();

    static FriendListLayer* create();
    FriendListLayer() = default;
    ~FriendListLayer() override;
    bool init() override;
    void onEnter() override;

    void getFriendList();
    void onControllerCompleted(engine::Object* reply) override;
    void redraw();
    using DataObject::load;
    void load();
    void itemPressed(int index);
    void onLongTapped(int index) override;
    void orderPressed(engine::Object* sender, unsigned int event);
    void orderSelected(int order);
    void prevPressed(engine::Object* sender, unsigned int event) override;
    void btnPressed(engine::Object*, unsigned int) {}

    bool onAssignCCBMemberVariable(engine::Object* target, const char* name, engine::Node* node) override;
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Object*, const char*) override { return nullptr; }
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Object* target, const char* name) override;
    ControllerBase* getController() const override;

    int getSortOrder() const { return m_sortOrder; }
    bool isDescending() const { return m_descending; }
    const std::string& getSortColumn() const { return m_sortColumn; }
    OrderDlg* getOrderDlg() const { return m_orderDlg; }
    ItemScrollView* getScrollView() const { return m_scrollView; }
    engine::Node* getNowOrder() const { return m_nowOrder; }
    engine::Node* getNowFriend() const { return m_nowFriend; }
    engine::Node* getLimitFriend() const { return m_limitFriend; }
    engine::Node* getNoFriend() const { return m_noFriend; }
    engine::Node* getCountBar() const { return m_countBar; }
    engine::Node* getBgScreen() const { return m_bgScreen; }

private:
    FriendController* m_controller = nullptr;
    int m_sortOrder = kDefaultOrder;
    bool m_descending = false;
    std::string m_sortColumn = "u_friend.minutes";
    OrderDlg* m_orderDlg = nullptr;
    engine::Node* m_btnOrder = nullptr;
    ItemScrollView* m_scrollView = nullptr;
    engine::Node* m_nowOrder = nullptr;
    engine::Node* m_nowFriend = nullptr;
    engine::Node* m_limitFriend = nullptr;
    engine::Node* m_titleBar = nullptr;
    engine::Node* m_countBar = nullptr;
    engine::Node* m_noFriend = nullptr;
};

class FriendListLayerLoader : public LayerLoaderOf<FriendListLayerLoader, FriendListLayer> {};

}  // namespace N_UI
