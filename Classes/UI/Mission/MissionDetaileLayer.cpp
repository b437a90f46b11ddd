/*
 * Shows one mission and lets the player report it once its order is achieved. load() keeps the
 * record and fills the nodes the layout has bound by name. btnPressed() sends the report,
 * onControllerCompleted() updates the record and opens the reward dialog, and okPressed() closes
 * the dialog and pops the layer. The record is retained rather than copied, so whoever passed it
 * in sees the changes after the layer has gone.
 */
#include "UI/Mission/MissionDetaileLayer.h"

#include <cstring>

#include "UI/Arena/ArenaParts.h"
#include "UI/ControlButton.h"
#include "UI/GaugeSprite.h"
#include "UI/GaugeSpriteLoader.h"
#include "UI/Mission/MissionRecord.h"
#include "UI/ShieldLayerLoader.h"
#include "controller/MissionController.h"
#include "engine/base/Dictionary.h"
#include "engine/scene/LayerColor.h"
#include "engine/text/LabelBMFont.h"
#include "engine/text/LabelProtocol.h"
#include "model/RowValue.h"
#include "services/DebugUtil.h"

using namespace engine;

namespace N_UI {

namespace {

using P = ArenaParts;

// Gives the member table a plain function pointer for a runtime type test, one instance per node
// type.
template <class T>
bool isKind(Node* node) {
    return dynamic_cast<T*>(node) != nullptr;
}

// Names the layout may bind, each with the type its node must have. To add a bound member, add a
// row here; the map in the class needs no change.
const struct {
    const char* name;
    bool (*check)(Node*);
} kMembers[] = {
    {"missionTitle", &isKind<LabelProtocol>}, {"mission", &isKind<LabelProtocol>},  {"advance", &isKind<LabelBMFont>},
    {"gage", &isKind<GaugeSprite>},           {"word", &isKind<LabelProtocol>},     {"itemName", &isKind<LabelProtocol>},
    {"dlg", &isKind<Node>},                   {"btnCommit", &isKind<ControlButton>}, {"return", &isKind<ControlButton>},
    {"pict", &isKind<Node>},                  {"itemNameDlg", &isKind<LabelProtocol>}, {"pictDlg", &isKind<Node>},
    {"btnOk", &isKind<ControlButton>},        {"shield", &isKind<LayerColor>},
};

}  // namespace

const char* const MissionDetaileLayer::kClassName[] = {"MissionDetaileLayer", "ShieldLayer", "GaugeSprite"};
const LoadFunc MissionDetaileLayer::kLoadFunc[] = {&loaderFunc<MissionDetaileLayerLoader>, &loaderFunc<ShieldLayerLoader>,
                                                   &loaderFunc<GaugeSpriteLoader>};
// The leading 3 must match the length of kClassName and kLoadFunc, whose entries belong together
// by index.
const LoaderInfo MissionDetaileLayer::kLoaderInfo = {3, MissionDetaileLayer::kClassName, MissionDetaileLayer::kLoadFunc,
                                                     true, true};

MissionDetaileLayer* MissionDetaileLayer::create() { return createNode<MissionDetaileLayer>(); }

bool MissionDetaileLayer::init() {
    if (!AnimDataLayer::init()) return false;
    setTag(kNodeTag);
    m_controller = new MissionController();
    return true;
}

MissionDetaileLayer::~MissionDetaileLayer() {
    safeRelease(m_record);
    safeRelease(m_controller);
    // Releases without a null test, so the map must hold no null entry;
    // onAssignCCBMemberVariable() keeps that rule.
    for (auto& m : m_members) m.second->release();
}

// Uses find() rather than operator[], so asking for an unbound name returns nullptr and adds no
// empty entry.
Node* MissionDetaileLayer::member(const std::string& name) const {
    auto it = m_members.find(name);
    return it == m_members.end() ? nullptr : it->second;
}

bool MissionDetaileLayer::onAssignCCBMemberVariable(Object* target, const char* name, Node* node) {
    if (target != this) return false;
    for (const auto& m : kMembers) {
        if (std::strcmp(m.name, name) != 0) continue;
        // operator[] creates a null slot for a new name. If the binding fails, the entry is erased
        // again, so that member() and the destructor meet only bound nodes.
        Node*& slot = m_members[name];
        if (!P::bindAs<Node>(slot, node && m.check(node) ? node : nullptr, kSourcePath, __FUNCTION__, __LINE__))
            m_members.erase(name);
        // A known name counts as handled even when its node had the wrong type; false is kept for
        // foreign targets and unknown names.
        return true;
    }
    return false;
}

SEL_CCControlHandler MissionDetaileLayer::onResolveCCBCCControlSelector(Object* target, const char* name) {
    if (target != this || !name) return nullptr;
    if (std::strcmp(name, "btnPressed") == 0) return cccontrol_selector(MissionDetaileLayer::btnPressed);
    if (std::strcmp(name, "prevPressed") == 0) return cccontrol_selector(MissionDetaileLayer::prevPressed);
    if (std::strcmp(name, "okPressed") == 0) return cccontrol_selector(MissionDetaileLayer::okPressed);
    return nullptr;
}

// Needs the layout's nodes to be bound already, since it writes straight into them. The two counts
// are also kept in fields, and m_user is used again when the report's reply arrives.
void MissionDetaileLayer::load(Dictionary* record, const LoaderInfo2*) {
    assignRetained(m_record, record);
    Dictionary* reward = MissionRecord::firstReward(record);
    // Without a reward the texts, the count and the button still show; only the reward stays empty.
    if (!reward)
        DebugUtil::showErrorDialogCallback("mission without a reward entry",
                                           static_cast<SEL_CallFunc>(&MissionDetaileLayer::leave), this);
    m_user = RowValue::intOf(record, "user_value");
    m_target = RowValue::intOf(record, "order_value");
    char advance[48];
    // Two ints of at most 11 characters each, the slash and the terminator need 24 bytes, so the
    // text always fits.
    snprintf(advance, sizeof advance, "%d/%d", m_user, m_target);
    P::setText(member("advance"), advance);
    P::setUpGauge(member("gage"));
    // With 3 of 10 the gauge gets 0.3; the float casts prevent an integer division, which would
    // give 0. With 12 of 10 neither branch runs and the gauge stays as setUpGauge() left it. 0 of
    // 0 is handled apart to avoid dividing by zero.
    if (m_target >= m_user && m_target > 0) P::gauge(member("gage"), static_cast<float>(m_user) / static_cast<float>(m_target));
    else if (m_target == 0 && m_user == 0) P::gauge(member("gage"), 0);
    if (RowValue::intOf(record, "cleared") != 1) {
        if (auto* commit = dynamic_cast<ControlButton*>(member("btnCommit"))) {
            commit->setEnabled(false);
            commit->setTouchEnabled(false);
        }
    }
    // The picture is requested once per holder because a node can have only one parent.
    for (const char* holder : {"pict", "pictDlg"})
        if (Node* picture = MissionRecord::rewardPicture(reward))
            if (Node* h = member(holder)) h->addChild(picture);
    const std::string text = MissionRecord::rewardText(reward);
    P::setText(member("itemName"), text);
    P::setText(member("itemNameDlg"), text);
    P::setText(member("missionTitle"), RowValue::text(record, "subject"));
    P::setText(member("mission"), RowValue::text(record, "description"));
}

void MissionDetaileLayer::btnPressed(Object*, unsigned int) {
    if (!m_record) return;
    putData(m_controller, &MissionController::reportMission, MissionRecord::reportParams(m_record));
}

// Runs when the report is answered. The record is updated first, then the shield and dialog appear
// and the host's footer and buttons are blocked until okPressed() undoes it. The reply is released
// last because the data read from it belongs to it.
void MissionDetaileLayer::onControllerCompleted(Object* reply) {
    auto* result = dynamic_cast<Dictionary*>(reply);
    MissionRecord::applyNextOrder(m_record, P::dict(result, "data"), m_user);
    if (Node* shield = member("shield")) {
        shield->setVisible(true);
        if (auto* layer = dynamic_cast<engine::Layer*>(shield)) layer->setTouchPriority(kShieldPriority);
    }
    P::show(member("dlg"), true);
    if (BaseScene* host = BaseScene::get()) {
        host->shieldFooder(true);
        host->setBtnEnable(false);
    }
    safeRelease(reply);
}

void MissionDetaileLayer::okPressed(Object*, unsigned int) {
    P::show(member("shield"), false);
    P::show(member("dlg"), false);
    if (BaseScene* host = BaseScene::get()) {
        host->shieldFooder(false);
        host->setBtnEnable(true);
    }
    leave();
}

// Shared exit of the back button, the dialog's OK and the error dialog for a missing reward.
// m_left is never reset, so this layer pops itself at most once.
void MissionDetaileLayer::leave() {
    // One leave: a second press while the pop runs would pop the list too.
    if (m_left) return;
    m_left = true;
    popLayer(true, true);
}

void MissionDetaileLayer::prevPressed(Object*, unsigned int) { leave(); }

void MissionDetaileLayer::keyBackClicked() {
    // The back key does nothing while loading. With the reward dialog open it acts as OK, so the
    // host's footer and buttons are freed before the layer goes.
    if (getLoading()) return;
    if (member("dlg") && member("dlg")->isVisible()) {
        okPressed(nullptr, 0);
        return;
    }
    AnimDataLayer::keyBackClicked();
}

}  // namespace N_UI
