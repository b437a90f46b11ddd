/*
 * Drives the matching screen as a chain of server replies and timers. The entry reply enables
 * shake detection, a shake asks for nearby players and starts the countdown, and the nearby reply
 * fills the list and pauses it. Choosing a row and confirming starts requestFruit(), which
 * continues the same countdown while it polls. A successful match triggers the finishing request,
 * whose reply opens the reward layer. m_over closes the chain for good: once stopAll() has set it,
 * later replies are only released.
 */
#include "UI/Other/FliFliLayer.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "UI/BaseScene.h"
#include "UI/BatchNodeLoader.h"
#include "UI/ItemScrollView.h"
#include "UI/ModalDlg.h"
#include "UI/Other/FliFliRewardLayer.h"
#include "UI/Quest/HelperItem.h"
#include "UI/ShieldLayerLoader.h"
#include "UI/Unit/UnitItem.h"
#include "controller/FruitController.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/layout/LayoutAnimationManager.h"
#include "engine/layout/LayoutMemberBinding.h"
#include "engine/text/LabelProtocol.h"
#include "model/RowValue.h"

using namespace engine;

namespace N_UI {

const char* const FliFliLayer::kClassName[] = {"FliFliLayer", "ItemScrollView", "ShieldLayer",
                                               "HelperItem",  "UnitItem",       "BatchNode"};
const LoadFunc FliFliLayer::kLoadFunc[] = {&loaderFunc<FliFliLayerLoader>, &loaderFunc<ItemScrollViewLoader>,
                                           &loaderFunc<ShieldLayerLoader>,  &loaderFunc<HelperItemLoader>,
                                           &loaderFunc<UnitItemLoader>,     &loaderFunc<BatchNodeLoader>};
const LoaderInfo FliFliLayer::kLoaderInfo = {6, FliFliLayer::kClassName, FliFliLayer::kLoadFunc, true, true};

// The position of a name here is also its index in m_nodes, which has 16 slots, so the list may
// not grow past 16 names. The closing nullptr ends the search loops.
const char* const FliFliLayer::kMembers[] = {"scrollView", "count",     "firstComment", "notes",     "loading",
                                             "touch",      "handIconL", "handIconR",    "chargeNode", "loadPartner",
                                             "item",       "btnYes",    "btnNo",        "btnCancel", nullptr};

namespace {

void showNode(Node* node, bool on) {
    if (node) node->setVisible(on);
}

void setText(Node* node, const std::string& text) {
    if (auto* label = dynamic_cast<LabelProtocol*>(node)) label->setString(text.c_str());
}

}  // namespace

FliFliLayer* FliFliLayer::create() { return createNode<FliFliLayer>(); }

FliFliLayer::FliFliLayer() : m_controller(new FruitController()) {}

FliFliLayer::~FliFliLayer() {
    for (Node*& n : m_nodes) safeRelease(n);
    safeRelease(m_list);
    safeRelease(m_controller);
}

// The tag is set once the base has initialised, so the layer can be found by kNodeTag.
bool FliFliLayer::init() {
    if (!AnimDataLayer::init()) return false;
    setTag(kNodeTag);
    return true;
}

ControllerBase* FliFliLayer::getController() const { return m_controller; }

// Gives null both for an unknown name and for a node the layout has not bound; showNode() and
// setText() accept null, so callers need no check of their own.
Node* FliFliLayer::member(const char* name) const {
    for (int i = 0; kMembers[i]; ++i)
        if (strcmp(kMembers[i], name) == 0) return m_nodes[i];
    return nullptr;
}

ItemScrollView* FliFliLayer::getScrollView() const { return dynamic_cast<ItemScrollView*>(member("scrollView")); }

bool FliFliLayer::onAssignCCBMemberVariable(Object* target, const char* name, Node* node) {
    if (target != this) return false;
    for (int i = 0; kMembers[i]; ++i)
        if (strcmp(kMembers[i], name) == 0) return LayoutMemberBinding::bind(m_nodes[i], node, kSourcePath, __FUNCTION__, __LINE__), true;
    // These four slots are not part of m_nodes, so they are matched by a table of pointers to the
    // members.
    struct {
        const char* name;
        Node** slot;
    } const base[] = {{"bgScreen", &m_bgScreen}, {"bgGradie", &m_bgGradie}, {"prevBtn", &m_prevBtn},
                      {"viewTitle", &m_viewTitle}};
    for (const auto& m : base)
        if (strcmp(name, m.name) == 0) return LayoutMemberBinding::bind(*m.slot, node, kSourcePath, __FUNCTION__, __LINE__), true;
    return false;
}

SEL_CCControlHandler FliFliLayer::onResolveCCBCCControlSelector(Object* target, const char* name) {
    if (target != this || !name) return nullptr;
    if (strcmp(name, "btnPressed") == 0) return cccontrol_selector(FliFliLayer::btnPressed);
    if (strcmp(name, "prevPressed") == 0) return cccontrol_selector(FliFliLayer::prevPressed);
    return nullptr;
}

void FliFliLayer::onEnter() {
    AnimDataLayer::onEnter();
    if (ItemScrollView* list = getScrollView()) list->checkLongTap();
    ShakePlatform::start(this);
    startLoadingAnime(false);
}

void FliFliLayer::onExit() {
    // Timers stop and m_over is set first, so a reply that arrives during or after the exit can no
    // longer change the screen.
    stopAll();
    ShakePlatform::stop(this, this);
    AnimDataLayer::onExit();
}

// Final for this layer, as nothing resets m_over. Use unscheduleRequest() instead to stop just the
// polling.
void FliFliLayer::stopAll() {
    m_over = true;
    unschedule(schedule_selector(FliFliLayer::updateLoadTime));
    unschedule(schedule_selector(FliFliLayer::requestFruit));
    m_counting = false;
    m_requesting = false;
}

void FliFliLayer::close() { popLayer(true, true); }

void FliFliLayer::showDialog(const char* text) {
    ModalDlg::show(text, callfuncI_selector(FliFliLayer::timeUp), this, nullptr, nullptr);
}

void FliFliLayer::timeUp(int) { close(); }

void FliFliLayer::onShakeDetect() {
    // Only the first shake counts. A second would send another nearby request and show the
    // countdown nodes again after the list has replaced them.
    if (m_shaken || m_over) return;
    m_shaken = true;
    ShakePlatform::nearby();
    showNode(member("firstComment"), false);
    showNode(member("count"), true);
    showNode(member("loading"), true);
    m_counting = true;
    schedule(schedule_selector(FliFliLayer::updateLoadTime), 1.0f);
}

// Takes one second off the shared countdown. It is called by its own timer while nearby players
// are searched for, and by requestFruit() while a match is polled. If the list arrives with 15
// left, polling sends at most 14 requests, because the 15th call reaches 0 and ends the search.
void FliFliLayer::updateLoadTime(float) {
    if (m_over) return;
    --m_remaining;
    // At 0 or below the time is up: no match phase without time left, no later request.
    if (m_remaining <= 0) {
        m_remaining = 0;
        unscheduleRequest();
        stopAll();
        showDialog(kNotFound);
    }
    setText(member("count"), std::to_string(m_remaining));
}

// Handles all replies, told apart first by "request", then by "result" and "tag". The handler owns
// one reference to the reply and must release it on every path, including the early return for a
// late or unexpected one.
void FliFliLayer::onControllerCompleted(Object* reply) {
    auto* result = dynamic_cast<Dictionary*>(reply);
    if (!result || m_over) {
        if (reply) reply->release();
        return;
    }
    const std::string request = RowValue::text(result, "request");
    if (request == "geosearch-entry") {
        endLoadingAnime();
        auto* data = dynamic_cast<Dictionary*>(result->objectForKey("data"));
        // A count of 4 still passes; 5 is the first to be refused.
        if (atoi(RowValue::text(data, "count").c_str()) > kDailyLimit) {
            stopAll();
            showDialog(kLimit);
        } else {
            // Shake detection begins only after the entry reply has passed the limit check, so no
            // nearby request can precede it.
            ShakePlatform::startShakeDetect(this);
            showNode(member("firstComment"), true);
            if (animMgr()) animMgr()->runAnimationsForSequenceNamed("Default Timeline");
        }
    } else if (request == "geosearch-nearby") {
        redraw(dynamic_cast<Array*>(result->objectForKey("data")));
    } else if (RowValue::text(result, "result") == "TIMEOUT") {
        unscheduleRequest();
        stopAll();
        showDialog(kNotFound);
    } else if (auto* data = dynamic_cast<Dictionary*>(result->objectForKey("data"))) {
        // A failed fruit request brings no "data" and changes nothing.
        const std::string tag = RowValue::text(result, "tag");
        if (tag == "matching") {
            // Any other status changes nothing, and the next poll asks again.
            if (RowValue::text(data, "status") == "success") {
                // Set before the finishing request so that requestFruit() sends no further poll
                // while that reply is on its way.
                m_matched = true;
                unscheduleRequest();
                m_firstTime = atoi(RowValue::text(data, "firsttime").c_str());
                getData(m_controller, &FruitController::finishRequestFruit);
            }
        } else if (tag == "cancel") {
            // The answer to cancelRequestFruit(): prevPressed() left the layer open until this
            // point.
            unscheduleRequest();
            close();
        } else {
            // Any remaining tag ends up here, which is how the reply to finishRequestFruit() leads
            // to the reward. m_firstTime was saved from the earlier matching reply and is handed
            // over before the layers are swapped.
            endLoadingAnime();
            stopAll();
            if (DataLayer* reward = loadCCB2(FliFliRewardLayer::kLoaderInfo)) {
                reward->initialize(m_firstTime);
                replaceLayer(reward, true, true);
            }
        }
    }
    reply->release();
}

void FliFliLayer::redraw(Array* rows) {
    // An empty result leaves the countdown running, so the screen stays as it is until the time
    // runs out.
    if (!rows || rows->count() == 0) return;
    // The countdown pauses while the player chooses; m_remaining keeps its value for the polling
    // phase.
    unschedule(schedule_selector(FliFliLayer::updateLoadTime));
    m_counting = false;
    for (const char* hidden : {"handIconR", "handIconL", "notes", "count", "loading"}) showNode(member(hidden), false);
    showNode(member("touch"), true);
    // Retained before the old list is released, so passing the array already held in m_list cannot
    // destroy it.
    rows->retain();
    safeRelease(m_list);
    m_list = rows;
    ItemScrollView* list = getScrollView();
    if (!list) return;
    list->clearAllItems();
    list->initialize(HelperItem::kNearby);
    list->setButtonAction(callfuncI_selector(FliFliLayer::itemPressed), this);
    Dictionary* data = Dictionary::create();
    data->setObject(rows, "data");
    list->load(data, &HelperItem::kLoaderInfo);
}

void FliFliLayer::itemPressed(int index) {
    // The index is checked here because requestFruit() later uses m_selected on the list without a
    // check.
    if (!m_list || index < 0 || static_cast<unsigned int>(index) >= m_list->count()) return;
    m_selected = index;
    setText(member("touch"), "チャージしますか？");
    showNode(member("scrollView"), false);
    showNode(member("chargeNode"), true);
    if (auto* item = dynamic_cast<HelperItem*>(member("item"))) {
        item->initialize(HelperItem::kNearby);
        item->load(dynamic_cast<Dictionary*>(m_list->objectAtIndex(static_cast<unsigned int>(index))), nullptr);
    }
}

void FliFliLayer::btnPressed(Object* sender, unsigned int) {
    auto* node = dynamic_cast<Node*>(sender);
    // Tag 0, or a sender that is not a node, closes the screen; any other tag confirms the chosen
    // player.
    if (!node || node->getTag() == 0) {
        close();
        return;
    }
    if (m_over) return;
    showNode(member("count"), true);
    showNode(member("touch"), false);
    showNode(member("btnCancel"), true);
    showNode(member("loadPartner"), true);
    showNode(member("btnYes"), false);
    showNode(member("btnNo"), false);
    startLoadingAnime(false);
    // The repeat limit of 30 is above the 20 seconds of the countdown, so it is the countdown that
    // ends the polling.
    schedule(schedule_selector(FliFliLayer::requestFruit), 1.0f, kMatchRepeats, 0.0f);
}

void FliFliLayer::requestFruit(float) {
    if (m_matched || m_over) return;
    updateLoadTime();
    // Checked a second time because updateLoadTime() may just have used up the last second, and no
    // request may follow that.
    if (m_over) return;
    m_requesting = true;
    Dictionary* params = Dictionary::create();
    auto* row = m_list ? dynamic_cast<Dictionary*>(m_list->objectAtIndex(static_cast<unsigned int>(m_selected))) : nullptr;
    params->setObject(String::create(RowValue::text(row, "friend_user_id")), "friend_user_id");
    // If the controller does not take the request, polling stops altogether instead of trying
    // again next second.
    if (!m_controller->requestFruit(this, completion(), params)) unscheduleRequest();
}

void FliFliLayer::unscheduleRequest() {
    endLoadingAnime();
    unschedule(schedule_selector(FliFliLayer::requestFruit));
    // With this cleared, prevPressed() closes at once instead of asking the server to cancel.
    m_requesting = false;
}

// While polling is on, the server is asked to cancel and the layer closes when the "cancel" reply
// comes. If that request cannot be sent, or no polling is going on, it closes directly.
void FliFliLayer::prevPressed(Object*, unsigned int) {
    if (m_requesting) {
        if (m_controller->cancelRequestFruit(this, completion())) return;
        unscheduleRequest();
        close();
        return;
    }
    endLoadingAnime();
    close();
}

}  // namespace N_UI
