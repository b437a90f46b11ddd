/*
 * Runs the mission list: it sorts the records, reports achieved missions and shows their rewards.
 * load() only keeps the dictionary; onEnter() calls reload(), which tidies and sorts the records
 * in place and hands them to the MissionScrollView. A row's tap comes back through itemCallBack(),
 * which sends the report, and onControllerCompleted() updates the matching record and opens the
 * dialog. okPressed() closes it and calls reload() again, so the kept dictionary is the one source
 * of what the list shows.
 */
#include "UI/Mission/MissionInfoLayer.h"

#include <cstdio>
#include <cstring>

#include "UI/Arena/ArenaParts.h"
#include "UI/Mission/MissionRecord.h"
#include "UI/Mission/MissionScrollView.h"
#include "UI/ShieldLayerLoader.h"
#include "UI/SoundManager.h"
#include "controller/MissionController.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/LayerGradient.h"
#include "engine/text/LabelProtocol.h"
#include "engine/widgets/ScrollView.h"
#include "model/RowValue.h"

using namespace engine;

namespace N_UI {

namespace {
using P = ArenaParts;
// Positions in kNames and m_nodes alike; a new member needs an entry in both tables and a larger
// array and loop limit.
enum { kScrollView, kBgGradie, kDlg, kItemNameDlg, kPictDlg, kShield };
const char* const kNames[] = {"scrollView", "bgGradie", "dlg", "itemNameDlg", "pictDlg", "shield"};
}  // namespace

const char* const MissionInfoLayer::kClassName[] = {"MissionInfoLayer", "ShieldLayer", "MissionScrollView"};
const LoadFunc MissionInfoLayer::kLoadFunc[] = {&loaderFunc<MissionInfoLayerLoader>, &loaderFunc<ShieldLayerLoader>,
                                                &loaderFunc<MissionScrollViewLoader>};
// The 3 counts the entries of the two arrays above, which are matched by index.
const LoaderInfo MissionInfoLayer::kLoaderInfo = {3, MissionInfoLayer::kClassName, MissionInfoLayer::kLoadFunc, true,
                                                  true};

MissionInfoLayer* MissionInfoLayer::create() { return createNode<MissionInfoLayer>(); }

bool MissionInfoLayer::init() {
    if (!AnimDataLayer::init()) return false;
    setTag(kNodeTag);
    m_controller = new MissionController();
    return true;
}

MissionInfoLayer::~MissionInfoLayer() {
    safeRelease(m_kept);
    safeRelease(m_controller);
    for (Node*& n : m_nodes) safeRelease(n);
}

Node* MissionInfoLayer::member(const char* name) const {
    for (int i = 0; i < 6; ++i)
        if (std::strcmp(kNames[i], name) == 0) return m_nodes[i];
    return nullptr;
}

ScrollView* MissionInfoLayer::getScrollView() const { return dynamic_cast<ScrollView*>(m_nodes[kScrollView]); }

// The list is not bound by name: it is the container of the bound scroll view. The result is
// nullptr if the view is unbound or holds another kind of container.
MissionScrollView* MissionInfoLayer::getList() const {
    ScrollView* view = getScrollView();
    return view ? dynamic_cast<MissionScrollView*>(view->getContainer()) : nullptr;
}

bool MissionInfoLayer::onAssignCCBMemberVariable(Object* target, const char* name, Node* node) {
    if (target != this) return false;
    for (int i = 0; i < 6; ++i) {
        if (std::strcmp(kNames[i], name) != 0) continue;
        if (i == kScrollView) P::bindAs<ScrollView>(m_nodes[i], node, kSourcePath, __FUNCTION__, __LINE__);
        else if (i == kBgGradie) P::bindAs<LayerGradient>(m_nodes[i], node, kSourcePath, __FUNCTION__, __LINE__);
        else if (i == kItemNameDlg) P::bindAs<LabelProtocol>(m_nodes[i], node, kSourcePath, __FUNCTION__, __LINE__);
        else if (i == kShield) P::bindAs<LayerColor>(m_nodes[i], node, kSourcePath, __FUNCTION__, __LINE__);
        else P::bindAs<Node>(m_nodes[i], node, kSourcePath, __FUNCTION__, __LINE__);
        return true;
    }
    return false;
}

SEL_CCControlHandler MissionInfoLayer::onResolveCCBCCControlSelector(Object* target, const char* name) {
    if (target != this || !name) return nullptr;
    if (std::strcmp(name, "prevPressed") == 0) return cccontrol_selector(MissionInfoLayer::prevPressed);
    if (std::strcmp(name, "okPressed") == 0) return cccontrol_selector(MissionInfoLayer::okPressed);
    return nullptr;
}

// Shows nothing by itself, so the dictionary must be set before onEnter() for the first build to
// have data.
void MissionInfoLayer::load(Dictionary* dictionary, const LoaderInfo2*) { assignRetained(m_kept, dictionary); }

void MissionInfoLayer::onEnter() {
    AnimDataLayer::onEnter();
    setBgPict(static_cast<EBG>(9), 1);
    // Rebuilding on each entry also picks up changes made to the shared records in the meantime,
    // such as a report sent from the detail layer.
    reload();
}

// The order matters: marks are applied and closed missions removed before sorting, and the list is
// loaded from the finished array. The scroll position comes last because it depends on the content
// height.
void MissionInfoLayer::reload() {
    Dictionary* data = P::dict(m_kept, "data");
    Array* missions = P::array(data, "missions");
    MissionScrollView* list = getList();
    if (missions) {
        // One pass counts one report, however many reset marks it meets.
        const int cleared = RowValue::intOf(data, "cleared");
        for (unsigned int i = 0; i < missions->count();) {
            auto* record = dynamic_cast<Dictionary*>(missions->objectAtIndex(i));
            if (!record) {
                ++i;
                continue;
            }
            char sort[64];
            // Stored as text with six decimals, so 1/3 becomes "0.333333" and ratios that differ
            // only beyond that sort as equal.
            snprintf(sort, sizeof sort, "%lf", MissionRecord::ratio(record));
            record->setObject(String::create(sort), "sort");
            if (record->objectForKey("reset")) {
                if (list) list->clearItems(nullptr);
                // The count was read before the loop, so with 4 cleared, two marked records both
                // write 5. The mark is then removed so that the next reload() does not count it
                // again.
                data->setObject(String::create(P::format("%d", cleared + 1)), "cleared");
                record->removeObjectForKey("reset");
            }
            // Tested after "reset", so a record carrying both marks is still counted before it
            // goes. The index stays put because the next record moves into the freed place.
            if (record->objectForKey("close")) {
                missions->removeObjectAtIndex(i);
                continue;
            }
            ++i;
        }
        // The exchange order decides between equal ratios.
        const unsigned int n = missions->count();
        // Sorts by falling ratio: 0.2, 0.5, 0.9 becomes 0.9, 0.2, 0.5 after the first outer step
        // and 0.9, 0.5, 0.2 after the second. Writing j + 1 < n instead of j < n - 1 keeps an
        // empty array from wrapping the unsigned bound.
        for (unsigned int j = 0; j + 1 < n; ++j)
            for (unsigned int k = j + 1; k < n; ++k)
                if (RowValue::doubleOf(dynamic_cast<Dictionary*>(missions->objectAtIndex(k)), "sort") >
                    RowValue::doubleOf(dynamic_cast<Dictionary*>(missions->objectAtIndex(j)), "sort"))
                    missions->exchangeObjectAtIndex(j, k);
    }
    ScrollView* view = getScrollView();
    if (list) {
        list->load(m_kept, nullptr);
        // Makes taps on achieved rows arrive at itemCallBack() of this layer.
        list->setCallback(callfuncO_selector(MissionInfoLayer::itemCallBack), this);
        if (view) view->setDelegate(list);
    }
    if (view) {
        // Brings the top of the content to the top of the view: a view height of 400 and a content
        // height of 1000 give an offset of -600. The horizontal position is kept.
        view->setContentOffset(Point(view->getContentOffset().x, view->getViewSize().height - view->getContentSize().height),
                               false);
        view->updateInset();
    }
}

void MissionInfoLayer::itemCallBack(Object* params) {
    auto* p = dynamic_cast<Dictionary*>(params);
    // Remembered before sending, because onControllerCompleted() uses it to find the record that
    // was reported.
    m_mission = RowValue::text(p, "mission");
    putData(m_controller, &MissionController::reportMission, p);
}

// Finds the reported record by comparing "mission_id" with the remembered id as numbers, then
// fills the dialog and updates the record. The rows themselves stay unchanged until OK calls
// reload().
void MissionInfoLayer::onControllerCompleted(Object* reply) {
    auto* result = dynamic_cast<Dictionary*>(reply);
    Dictionary* data = P::dict(result, "data");
    Dictionary* record = nullptr;
    if (Array* missions = P::array(P::dict(m_kept, "data"), "missions"))
        for (Object* o : *missions)
            if (auto* r = dynamic_cast<Dictionary*>(o); r && RowValue::intOf(r, "mission_id") == std::atoi(m_mission.c_str())) {
                record = r;
                break;
            }
    // A result for a record the list no longer holds changes nothing.
    if (record) {
        // Read before applyNextOrder() changes the record, so the dialog shows the reward of the
        // order just reported and not that of the next one.
        Dictionary* reward = MissionRecord::firstReward(record);
        P::setText(m_nodes[kItemNameDlg], MissionRecord::rewardText(reward));
        if (m_nodes[kPictDlg]) {
            // The dialog is reused for every report on this layer, so the previous picture must go
            // or the two would overlap.
            m_nodes[kPictDlg]->removeAllChildrenWithCleanup(true);
            if (Node* picture = MissionRecord::rewardPicture(reward)) m_nodes[kPictDlg]->addChild(picture);
        }
        MissionRecord::applyNextOrder(record, data, RowValue::intOf(record, "user_value"));
        // The shield, the footer and the host's buttons are blocked together here, and okPressed()
        // must free all three again.
        if (Node* shield = m_nodes[kShield]) {
            shield->setVisible(true);
            if (auto* layer = dynamic_cast<engine::Layer*>(shield)) layer->setTouchPriority(kShieldPriority);
        }
        P::show(m_nodes[kDlg], true);
        if (BaseScene* host = BaseScene::get()) {
            host->shieldFooder(true);
            host->setBtnEnable(false);
        }
        SoundManager::getInstance()->playSe(32);
    }
    // Outside the branch, so the reply is released whether or not a record matched, and only after
    // its data has been used.
    safeRelease(reply);
}

void MissionInfoLayer::okPressed(Object*, unsigned int) {
    P::show(m_nodes[kShield], false);
    P::show(m_nodes[kDlg], false);
    if (BaseScene* host = BaseScene::get()) {
        host->shieldFooder(false);
        host->setBtnEnable(true);
    }
    // Rebuilds from the record that the report changed, which applies its marks and sorts it into
    // its new place.
    reload();
}

void MissionInfoLayer::prevPressed(Object*, unsigned int) {
    // A repeated press is ignored, so only one layer is popped.
    if (m_left) return;
    m_left = true;
    popLayer(true, true);
}

void MissionInfoLayer::keyBackClicked() {
    if (getLoading()) return;
    // While the dialog is open the back key confirms it instead of leaving, so the host is
    // unblocked and the list rebuilt.
    if (m_nodes[kDlg] && m_nodes[kDlg]->isVisible()) {
        okPressed(nullptr, 0);
        return;
    }
    AnimDataLayer::keyBackClicked();
}

}  // namespace N_UI
