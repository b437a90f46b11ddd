/*
 * Draws one mission as a row of the list and decides what a tap on it does. load() stores the
 * record in the item and fills the bound nodes from it; btnDetail() later reads the same record
 * back. A cleared record is handed as report parameters to the callback set with setCallback(),
 * and any other opens a MissionDetaileLayer on the host scene. The scroll flag of the parent list
 * separates a tap from a drag.
 */
#include "UI/Mission/MissionInfoItem.h"

#include <cstring>

#include "UI/Arena/ArenaParts.h"
#include "UI/GaugeSprite.h"
#include "UI/GaugeSpriteLoader.h"
#include "UI/Mission/MissionDetaileLayer.h"
#include "UI/Mission/MissionRecord.h"
#include "UI/Mission/MissionScrollView.h"
#include "UI/SoundManager.h"
#include "engine/base/Dictionary.h"
#include "engine/draw/Scale9Sprite.h"
#include "engine/draw/Sprite.h"
#include "engine/text/LabelBMFont.h"
#include "engine/text/LabelProtocol.h"
#include "engine/widgets/Control.h"
#include "model/RowValue.h"

using namespace engine;

namespace N_UI {

namespace {
using P = ArenaParts;
// These values index both kNames and m_nodes, so the enum, the name table and the array size of 8
// must change together.
enum { kItemNode, kMissionTitle, kMission, kAdvance, kGage, kItemPict, kClearPict, kColorFrm };
const char* const kNames[] = {"itemNode", "missionTitle", "mission", "advance", "gage", "itemPict", "clearPict", "colorFrm"};
}  // namespace

const char* const MissionInfoItem::kClassName[] = {"MissionInfoItem", "GaugeSprite"};
const LoadFunc MissionInfoItem::kLoadFunc[] = {&loaderFunc<MissionInfoItemLoader>, &loaderFunc<GaugeSpriteLoader>};
const LoaderInfo2 MissionInfoItem::kLoaderInfo = {2, MissionInfoItem::kClassName, MissionInfoItem::kLoadFunc};

MissionInfoItem* MissionInfoItem::create() { return createNode<MissionInfoItem>(); }

bool MissionInfoItem::init() {
    if (!Item::init()) return false;
    setTouchEnabled(true);
    return true;
}

MissionInfoItem::~MissionInfoItem() {
    for (Node*& n : m_nodes) safeRelease(n);
}

// Returns nullptr for an unknown name as well as for a known one whose node was not bound.
Node* MissionInfoItem::member(const char* name) const {
    for (int i = 0; i < 8; ++i)
        if (std::strcmp(kNames[i], name) == 0) return m_nodes[i];
    return nullptr;
}

bool MissionInfoItem::onAssignCCBMemberVariable(Object* target, const char* name, Node* node) {
    if (target != this) return false;
    for (int i = 0; i < 8; ++i) {
        if (std::strcmp(kNames[i], name) != 0) continue;
        // Each slot asks for the node type that load() relies on; names without a special type
        // accept any Node.
        if (i == kMissionTitle || i == kMission) P::bindAs<LabelProtocol>(m_nodes[i], node, kSourcePath, __FUNCTION__, __LINE__);
        else if (i == kAdvance) P::bindAs<LabelBMFont>(m_nodes[i], node, kSourcePath, __FUNCTION__, __LINE__);
        else if (i == kGage) P::bindAs<GaugeSprite>(m_nodes[i], node, kSourcePath, __FUNCTION__, __LINE__);
        else if (i == kClearPict) P::bindAs<Sprite>(m_nodes[i], node, kSourcePath, __FUNCTION__, __LINE__);
        else if (i == kColorFrm) P::bindAs<Scale9Sprite>(m_nodes[i], node, kSourcePath, __FUNCTION__, __LINE__);
        else P::bindAs<Node>(m_nodes[i], node, kSourcePath, __FUNCTION__, __LINE__);
        return true;
    }
    return false;
}

SEL_CCControlHandler MissionInfoItem::onResolveCCBCCControlSelector(Object* target, const char* name) {
    if (target != this || !name) return nullptr;
    if (std::strcmp(name, "btnDetail") == 0) return cccontrol_selector(MissionInfoItem::btnDetail);
    return nullptr;
}

void MissionInfoItem::load(Dictionary* record, const LoaderInfo2*) {
    // The gauge setup and the scale reset come before the null test, so they also happen for a row
    // without a record. The reset takes back the enlargement made by btnDetail().
    P::setUpGauge(m_nodes[kGage]);
    if (m_nodes[kItemNode]) m_nodes[kItemNode]->setScale(1.0f);
    if (!record) return;
    // btnDetail() fetches the record again through getItemData(), so without this a tap would find
    // nothing to open or report.
    setItemData(record);
    if (RowValue::intOf(record, "cleared") == 1) {
        P::show(m_nodes[kColorFrm], true);
        P::show(m_nodes[kClearPict], true);
    }
    if (Node* picture = MissionRecord::rewardPicture(MissionRecord::firstReward(record)))
        if (m_nodes[kItemPict]) m_nodes[kItemPict]->addChild(picture);
    const int user = RowValue::intOf(record, "user_value");
    const int target = RowValue::intOf(record, "order_value");
    char advance[48];
    snprintf(advance, sizeof advance, "%d/%d", user, target);
    P::setText(m_nodes[kAdvance], advance);
    P::setText(m_nodes[kMissionTitle], RowValue::text(record, "subject"));
    P::setText(m_nodes[kMission], RowValue::text(record, "description"));
    // 3 of 12 sets 0.25. A target of 0 gives 0 instead of a division by zero, and a count above
    // the target leaves the gauge as it was set up.
    if (user <= target) P::gauge(m_nodes[kGage], target > 0 ? static_cast<float>(user) / static_cast<float>(target) : 0);
}

void MissionInfoItem::btnDetail(Object*, unsigned int event) {
    auto* list = dynamic_cast<MissionScrollView*>(getParent());
    // Touch-down clears the scroll flag, and a later event that finds it set again belongs to a
    // drag: it clears the flag and stops. If the flag is still clear, the touch counts as a tap. A
    // row whose parent is not a MissionScrollView skips this check.
    if (event == kControlEventTouchDown) {
        if (list) list->setIsScroll(false);
        return;
    }
    if (list && list->getIsScroll()) {
        list->setIsScroll(false);
        return;
    }
    Dictionary* record = getItemData();
    if (!record) return;
    if (RowValue::intOf(record, "cleared") != 0) {
        // Both fields start as null, so a row that was never given a callback ignores the tap.
        if (m_target && m_selector) (m_target->*m_selector)(MissionRecord::reportParams(record));
        return;
    }
    SoundManager::getInstance()->playSe(2);
    if (m_nodes[kItemNode]) m_nodes[kItemNode]->setScale(kOpenScale);
    DataLayer* detail = loadCCB2(MissionDetaileLayer::kLoaderInfo);
    BaseScene* host = BaseScene::get();
    if (!detail || !host) return;
    // Filled before it is pushed, so the detail has its content when it appears. It receives the
    // same dictionary the row holds, so a report made there changes the row's record too.
    detail->load(record, nullptr);
    host->pushLayer(detail, true, true);
}

}  // namespace N_UI
