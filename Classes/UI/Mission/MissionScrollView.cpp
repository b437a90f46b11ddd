/*
 * Rebuilds the mission list's content on each load: it drops the old rows, sizes itself for the
 * header and the new rows, and places the rows from the top down. Since y grows upwards, positions
 * are worked out by subtracting from the total height, which must therefore be known before the
 * first row is placed. A row's report arrives in itemCallBack, which passes it to the target given
 * to setCallback.
 */
#include "UI/Mission/MissionScrollView.h"

#include <cstring>
#include <vector>

#include "UI/Arena/ArenaParts.h"
#include "UI/Mission/MissionInfoItem.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/text/LabelProtocol.h"
#include "model/Mission.h"
#include "model/RowValue.h"

using namespace engine;

namespace N_UI {

MissionScrollView* MissionScrollView::create() { return createNode<MissionScrollView>(); }

MissionScrollView::~MissionScrollView() {
    safeRelease(m_kept);
    safeRelease(m_compRate);
    safeRelease(m_head);
    safeRelease(m_compRateNode);
}

bool MissionScrollView::onAssignCCBMemberVariable(Object* target, const char* name, Node* node) {
    if (target != this) return false;
    using P = ArenaParts;
    // The comma operator runs the bind and then yields true, so a known name counts as handled
    // whatever node came with it.
    if (std::strcmp(name, "compRate") == 0) return P::bindAs<LabelProtocol>(m_compRate, node, kSourcePath, __FUNCTION__, __LINE__), true;
    if (std::strcmp(name, "head") == 0) return P::bindAs<LabelProtocol>(m_head, node, kSourcePath, __FUNCTION__, __LINE__), true;
    if (std::strcmp(name, "compRateNode") == 0)
        return P::bindAs<Node>(m_compRateNode, node, kSourcePath, __FUNCTION__, __LINE__), true;
    return false;
}

void MissionScrollView::clearItems(Dictionary*) {
    // The rows are collected first, because removing a child while looping over the children would
    // change the array being walked.
    std::vector<Node*> rows;
    if (Array* children = getChildren())
        for (Object* o : children->objects())
            if (auto* n = dynamic_cast<Node*>(o); n && n->getTag() != kLayoutTag) rows.push_back(n);
    for (Node* n : rows) n->removeFromParentAndCleanup(true);
}

void MissionScrollView::itemCallBack(Object* params) {
    if (m_target && m_selector) (m_target->*m_selector)(params);
}

void MissionScrollView::load(Dictionary* dictionary, const LoaderInfo2*) {
    // Held until the next load, since the rows are given entries from inside this dictionary.
    assignRetained(m_kept, dictionary);
    clearItems(nullptr);
    Dictionary* data = ArenaParts::dict(dictionary, "data");
    Array* missions = ArenaParts::array(data, "missions");
    const int achieved = RowValue::intOf(data, "cleared");
    const int n = missions ? static_cast<int>(missions->count()) : 0;
    Mission* orders = Mission::getInstance();
    const int all = static_cast<int>(orders->count());
    Mission::destroyInstance();

    if (m_compRateNode) m_compRateNode->setAnchorPoint(Point(0.5f, 1));
    float h = 0;
    // This row is loaded only to measure its height and is never added to the list.
    if (Node* probe = loadCCB(MissionInfoItem::kLoaderInfo)) h = probe->getContentSize().height;
    const float header = (m_compRateNode ? m_compRateNode->getContentSize().height : 0) + kHeaderExtra;
    const float width = getContentSize().width;
    // With 3 rows of height 100 and a header block of 45, header is 100 and height is 300 + 15 +
    // 100 + 10 = 425. The row centres then lie at 265, 160 and 55, which leaves a gap of 5 under
    // the last row.
    const float height = n * h + n * kRowGap + header + 10;
    setContentSize(Size(width, height));
    if (m_compRateNode) m_compRateNode->setPosition(Point(width * 0.5f, height - kHeaderExtra));
    for (int i = 0; i < n; ++i) {
        auto* row = dynamic_cast<MissionInfoItem*>(loadCCB(MissionInfoItem::kLoaderInfo));
        // A row that cannot be loaded ends the list early, while the content keeps the height for
        // n rows.
        if (!row) break;
        row->setCallback(callfuncO_selector(MissionScrollView::itemCallBack), this);
        row->load(ArenaParts::at(missions, i), nullptr);
        row->setPosition(Point(width * 0.5f, height - header - 10 - h * 0.5f - i * (h + kRowGap)));
        addChild(row);
    }
    char head[64];
    snprintf(head, sizeof head, "(%d/%d項目達成)", achieved, all);
    ArenaParts::setText(m_head, head);
    // Without any order there is nothing to complete: 0 %, never a division by zero.
    const int rate = all > 0 ? static_cast<int>(static_cast<float>(achieved) / static_cast<float>(all) * 100) : 0;
    ArenaParts::setText(m_compRate, ArenaParts::format("%d％", rate));
}

}  // namespace N_UI
