/*
 * Declares a layer that keeps two lists but shows one tab at a time, with m_tab deciding which
 * list is fetched and drawn. The public callbacks fall into three groups: layout buttons, cell
 * buttons and dialog answers. The private helpers ask, answer and rowOf join them by way of
 * m_selectedIndex. State passes between these calls through members, since requests and dialogs
 * report back later and carry little context.
 */
#pragma once
// The friend requests on two tabs: those received (approve, reject, reject all) and those sent
// (cancel, cancel all), with the number of friends and the maximum. Every answer is confirmed,
// sent, and followed by a new fetch of the current tab's list.
#include "UI/AnimDataLayer.h"
#include "UI/ItemScrollViewDelegate.h"
#include "UI/LayerLoaderOf.h"
#include "UI/LoaderInfo.h"
#include "engine/base/Geometry.h"
#include "engine/layout/LayoutMemberVariableAssigner.h"
#include "engine/layout/LayoutSelectorResolver.h"

class FriendController;

namespace engine {
class Dictionary;
}

namespace N_UI {

class Item;
class ItemScrollView;

class FriendApplyPendingLayer : public AnimDataLayer,
                                public engine::LayoutSelectorResolver,
                                public engine::LayoutMemberVariableAssigner,
                                public ItemScrollViewDelegate {
public:
    // The values match the tags of the tab buttons, where 0 is received, and m_tab starts at 0 as
    // well. Renumbering them would break both.
    enum ETab { kReceived = 0, kSent = 1 };
    static constexpr int kNodeTag = 29;
    static constexpr const char* kSourcePath = "Classes/UI/Other/Friend/UI_FriendApplyPendingLayer";
    static const char* const kClassName[];
    static const LoadFunc kLoadFunc[];
    static const LoaderInfo kLoaderInfo;

    static FriendApplyPendingLayer* create();
    FriendApplyPendingLayer() = default;
    ~FriendApplyPendingLayer() override;
    bool init() override;
    void onEnter() override;
    // Only stores the tab. The fetch happens in onEnter, so this has to be called before the layer
    // is entered.
    void initialize(int tab) override { m_tab = tab; }
    ControllerBase* getController() const override;

    void getFriendApprovalList();
    void getFriendRequestList();
    void onControllerCompleted(engine::Object* reply) override;
    // The reply supplies the numbers; the rows must already be in the model when this is called.
    void reload(int tab, engine::Dictionary* reply);
    void btnPressed(engine::Object* sender, unsigned int event);
    void btnCallback(int index, int number, Item* cell, engine::Object* object);
    void callbackApprove(int answer);
    void callbackReject(int answer);
    void callbackCancel(int answer);
    void btnAllReject(engine::Object* sender, unsigned int event);
    void allRejectCallback(int answer);
    void btnAllDrop(engine::Object* sender, unsigned int event);
    void alertCancelRequestCallback(int answer);
    void callbackReload(int);
    // Does nothing on purpose: it closes the notice about the friend limit without a new fetch.
    void callbackNone(int) {}
    // After the friend controller's request warnings: the screen stays as it was.
    virtual void alertDoneCallback() {}
    void onLongTapped(int index) override;
    void prevPressed(engine::Object* sender, unsigned int event) override;

    bool onAssignCCBMemberVariable(engine::Object* target, const char* name, engine::Node* node) override;
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Object*, const char*) override { return nullptr; }
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Object* target, const char* name) override;

    int getTab() const { return m_tab; }
    int getLastRequest() const { return m_lastRequest; }
    ItemScrollView* getApprovalScrollView() const { return m_approvalScrollView; }
    ItemScrollView* getPendingScrollView() const { return m_pendingScrollView; }
    engine::Node* getNoApproval() const { return m_noApproval; }
    engine::Node* getNowFriend() const { return m_nowFriend; }
    engine::Node* getLimitFriend() const { return m_limitFriend; }
    engine::Node* getAllReject() const { return m_allReject; }
    engine::Node* getAllDrop() const { return m_allDrop; }
    engine::Node* getBgScreen() const { return m_bgScreen; }

private:
    // kind is one of the FriendController request kinds, and reply is the dialog's answer, where 0
    // means no.
    void answer(int kind, int reply);
    void ask(const char* text, engine::SEL_CallFuncI callback);
    // The row is not retained for the caller, who should use it at once and not store it.
    engine::Dictionary* rowOf(int tab, int index) const;

    // Created in init and released in the destructor.
    FriendController* m_controller = nullptr;
    int m_tab = 0;
    // Kind of the request sent last, set before each send. It holds one value, so a second request
    // sent before the first reply would change how that reply is read.
    int m_lastRequest = 0;
    int m_friendNum = 0;
    int m_friendMax = 0;
    // Each count is refreshed only when its own tab is loaded, and keeps its old value meanwhile.
    int m_approvalCount = 0;
    int m_requestCount = 0;
    // Row of the cell button pressed last; answer reads it after the dialog has closed.
    int m_selectedIndex = 0;
    // Retained; replaced by each Dictionary reply.
    engine::Dictionary* m_lastResult = nullptr;
    engine::Point m_pristineOffset;
    bool m_approvalRemembered = false;
    bool m_pendingRemembered = false;
    // The nodes and lists from here on are released in the destructor and may be null if the
    // layout does not supply them.
    engine::Node* m_nowFriend = nullptr;
    engine::Node* m_limitFriend = nullptr;
    engine::Node* m_apporoval = nullptr;
    engine::Node* m_pending = nullptr;
    engine::Node* m_allReject = nullptr;
    engine::Node* m_allDrop = nullptr;
    ItemScrollView* m_approvalScrollView = nullptr;
    ItemScrollView* m_pendingScrollView = nullptr;
    engine::Node* m_noApproval = nullptr;
};

class FriendApplyPendingLayerLoader : public LayerLoaderOf<FriendApplyPendingLayerLoader, FriendApplyPendingLayer> {};

}  // namespace N_UI
