/*
 * Turns one opponent record into the contents of a list row. The layout reader first hands over
 * the row's nodes by name, and the row retains them until it is destroyed. load() then renames
 * some of the record's entries, writes the labels and passes the same record on to the unit
 * thumbnail, so the thumbnail reads the renamed entries too.
 */
#include "UI/Arena/OpponentItem.h"

#include <cstring>

#include "UI/Arena/ArenaParts.h"
#include "UI/BatchNodeLoader.h"
#include "UI/Unit/UnitItem.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/text/LabelProtocol.h"
#include "model/RowValue.h"
#include "services/GameUtil.h"

using namespace engine;

namespace N_UI {

const char* const OpponentItem::kClassName[] = {"OpponentItem", "UnitItem", "BatchNode"};
const LoadFunc OpponentItem::kLoadFunc[] = {&loaderFunc<OpponentItemLoader>, &loaderFunc<UnitItemLoader>,
                                            &loaderFunc<BatchNodeLoader>};
// The count must equal the length of both arrays, whose entries pair up by index.
const LoaderInfo2 OpponentItem::kLoaderInfo = {3, OpponentItem::kClassName, OpponentItem::kLoadFunc};

OpponentItem* OpponentItem::create() { return createNode<OpponentItem>(); }

OpponentItem::~OpponentItem() {
    safeRelease(m_unitItem);
    safeRelease(m_name);
    safeRelease(m_result);
    safeRelease(m_title);
    safeRelease(m_rank);
}

void OpponentItem::setUnitItem(UnitItem* item) { assignRetained(m_unitItem, item); }

// A matching name answers true whatever came of the binding; false means the name is not one of
// this row's.
bool OpponentItem::onAssignCCBMemberVariable(Object* target, const char* name, Node* node) {
    if (target != this) return false;
    if (std::strcmp(name, "unitItem") == 0)
        return LayoutMemberBinding::bind(m_unitItem, node, kSourcePath, __FUNCTION__, __LINE__), true;
    const struct {
        const char* name;
        Node** slot;
    } labels[] = {{"name", &m_name}, {"result", &m_result}, {"title", &m_title}, {"rank", &m_rank}};
    for (const auto& l : labels)
        if (std::strcmp(name, l.name) == 0)
            return ArenaParts::bindAs<LabelProtocol>(*l.slot, node, kSourcePath, __FUNCTION__, __LINE__), true;
    return false;
}

void OpponentItem::initialize(int kind) {
    m_kind = kind;
    if (m_unitItem) m_unitItem->initialize(kind);
}

void OpponentItem::load(Dictionary* record, const LoaderInfo2*) {
    if (!record) return;
    setItemData(record);
    // A record without one of the three keys keeps what it has under the rewritten key.
    const struct {
        const char* to;
        const char* from;
    } rewrites[] = {{"rank", "level"}, {"level", "leader_unit_level"}, {"unit_id", "leader_unit_id"}};
    // The table order counts: "level" must be copied to "rank" before the leader's level
    // overwrites it. With level 30 and leader_unit_level 55 the record ends with rank 30 and level
    // 55; swapped, both would be 55.
    for (const auto& r : rewrites)
        if (Object* value = record->objectForKey(r.from)) record->setObject(value, r.to);
    if (m_unitItem) {
        m_unitItem->setPict(RowValue::intOf(record, "unit_id"));
        m_unitItem->setPropertyFrame(RowValue::intOf(record, "race_id"));
    }
    ArenaParts::setText(m_rank, RowValue::text(record, "rank"));
    ArenaParts::setText(m_name, RowValue::text(record, "name"));
    ArenaParts::setText(m_title, ArenaParts::titleText(RowValue::text(record, "colosseum_point")));
    ArenaParts::setText(m_result, GameUtil::resultOfColosseum(RowValue::text(record, "colosseum_win"),
                                                               RowValue::text(record, "colosseum_lose")));
    // Comes after the rewrites, so that "level" is the leader's by now.
    if (m_unitItem) m_unitItem->load(record, &UnitItem::kLoaderInfo);
}

}  // namespace N_UI
