/*
 * Shows the player's invitation code and invited count in a scrolling view and leads to the code
 * entry. On entering, the layer scrolls to the top, hides the entry button for a player who is
 * done with it, and asks the server for the count once. The reply comes back to
 * onControllerCompleted, which passes its data on to the FriendInviteView inside the scroll view.
 * The nodes have to be bound by the loader before onEnter for these steps to take effect.
 */
#include "UI/Other/Friend/FriendInviteToolLayer.h"

#include <cstring>

#include "UI/Other/Friend/FriendIdInputLayer.h"
#include "UI/Other/Friend/FriendInviteView.h"
#include "UI/ShieldLayerLoader.h"
#include "controller/InvitationController.h"
#include "engine/base/Dictionary.h"
#include "engine/layout/LayoutMemberBinding.h"
#include "engine/scene/Layer.h"
#include "engine/widgets/Control.h"
#include "engine/widgets/ScrollView.h"
#include "model/Player.h"

using namespace engine;

namespace N_UI {

// Names and load functions pair up by index, and the 3 in kLoaderInfo is their common length. A
// further node class needs an entry in both arrays and a higher count.
const char* const FriendInviteToolLayer::kClassName[] = {"FriendInviteToolLayer", "FriendInviteView", "ShieldLayer"};
const LoadFunc FriendInviteToolLayer::kLoadFunc[] = {&loaderFunc<FriendInviteToolLayerLoader>,
                                                     &loaderFunc<FriendInviteViewLoader>,
                                                     &loaderFunc<ShieldLayerLoader>};
const LoaderInfo FriendInviteToolLayer::kLoaderInfo = {3, FriendInviteToolLayer::kClassName,
                                                       FriendInviteToolLayer::kLoadFunc, true, true};

FriendInviteToolLayer* FriendInviteToolLayer::create() { return createNode<FriendInviteToolLayer>(); }

// The reference from new belongs to this layer and is given back in the destructor.
FriendInviteToolLayer::FriendInviteToolLayer() : m_controller(new InvitationController()) {}

FriendInviteToolLayer::~FriendInviteToolLayer() {
    safeRelease(m_titleBar);
    safeRelease(m_scrollView);
    safeRelease(m_idInputBtn);
    safeRelease(m_controller);
}

bool FriendInviteToolLayer::init() {
    if (!AnimDataLayer::init()) return false;
    setTag(kNodeTag);
    return true;
}

ControllerBase* FriendInviteToolLayer::getController() const { return m_controller; }

FriendInviteView* FriendInviteToolLayer::getView() const {
    // Looked up on each call, not cached. Null when the scroll view is unbound or its container is
    // of another class, so callers check the result.
    return m_scrollView ? dynamic_cast<FriendInviteView*>(m_scrollView->getContainer()) : nullptr;
}

bool FriendInviteToolLayer::onAssignCCBMemberVariable(Object* target, const char* name, Node* node) {
    if (target != this) return false;
    if (strcmp(name, "titleBar") == 0)
        return LayoutMemberBinding::bind(m_titleBar, node, kSourcePath, __FUNCTION__, __LINE__), true;
    if (strcmp(name, "scrollView") == 0)
        return LayoutMemberBinding::bind(m_scrollView, node, kSourcePath, __FUNCTION__, __LINE__), true;
    if (strcmp(name, "bgGradie") == 0)
        return LayoutMemberBinding::bind(m_bgGradie, node, kSourcePath, __FUNCTION__, __LINE__), true;
    if (strcmp(name, "idInputBtn") == 0)
        return LayoutMemberBinding::bind(m_idInputBtn, node, kSourcePath, __FUNCTION__, __LINE__), true;
    return false;
}

SEL_CCControlHandler FriendInviteToolLayer::onResolveCCBCCControlSelector(Object* target, const char* name) {
    if (target != this || !name) return nullptr;
    if (strcmp(name, "prevPressed") == 0) return cccontrol_selector(FriendInviteToolLayer::prevPressed);
    if (strcmp(name, "btnIDInputPressed") == 0) return cccontrol_selector(FriendInviteToolLayer::btnIDInputPressed);
    return nullptr;
}

void FriendInviteToolLayer::onEnter() {
    AnimDataLayer::onEnter();
    setBgPict(static_cast<EBG>(9), 1);
    if (m_titleBar) m_titleBar->setZOrder(10);
    if (m_scrollView) {
        // Aligns the top of the content with the top of the view. With a view 800 high and content
        // 1200 high, y is 800 - 1200 = -400; x keeps its present value.
        const float y = m_scrollView->getViewSize().height - m_scrollView->getContentSize().height;
        m_scrollView->setContentOffset(Point(m_scrollView->getContentOffset().x, y), false);
    }
    Player* player = Player::get();
    // The button is switched off for touches as well as hidden. The two casts cover a control and
    // a layer, whichever the layout supplied.
    if (player && player->isInviteDone() && m_idInputBtn) {
        m_idInputBtn->setVisible(false);
        if (auto* control = dynamic_cast<Control*>(m_idInputBtn)) control->setEnabled(false);
        if (auto* layer = dynamic_cast<engine::Layer*>(m_idInputBtn)) layer->setTouchEnabled(false);
    }
    // onEnter can run again for the same layer. The flag is set before the request and this class
    // does not clear it, so re-entering sends no second one.
    if (!m_requested) {
        m_requested = true;
        getData(m_controller, &InvitationController::getInvitedCount);
    }
}

void FriendInviteToolLayer::prevPressed(Object*, unsigned int) { popLayer(true, true); }

void FriendInviteToolLayer::btnIDInputPressed(Object*, unsigned int) {
    DataLayer* input = loadCCB2(FriendIdInputLayer::kLoaderInfo);
    if (!input) return;
    // Stored by FriendIdInputLayer as its return index, which has to stay below kReturnCount, 3.
    // The index is needed because this screen is replaced, not covered, and so cannot simply be
    // uncovered again.
    input->initialize(1);
    replaceLayer(input, true, true);
}

void FriendInviteToolLayer::onControllerCompleted(Object* reply) {
    auto* result = dynamic_cast<Dictionary*>(reply);
    // A reply of another shape ends up as null here, and the view then keeps its state without
    // data.
    auto* data = result ? dynamic_cast<Dictionary*>(result->objectForKey("data")) : nullptr;
    if (data) {
        if (FriendInviteView* view = getView()) view->setData(data);
    }
    // Released last, because data lives inside the reply. setData has by then copied the code and
    // the count out of it.
    if (reply) reply->release();
}

}  // namespace N_UI
