/*
 * Tracks which unit uid sits in each of five deck slots while the grid's cells come and go. load()
 * seeds the slots from the "team" array; a tap runs through itemPressed() and handleMultiSelect(),
 * which fills or empties a slot and leaves the outcome in m_lastResult for the registered
 * callback. The uids are the lasting state, whereas m_marked only points at the cell showing a
 * slot's mark, so updateItem() and freeItem() have to keep it in step.
 */
#include "UI/Unit/Team/TeamOrgView.h"

#include <cstdlib>

#include "UI/Item.h"
#include "UI/SoundManager.h"
#include "UI/Unit/UnitItem.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"

using namespace engine;

namespace N_UI {

namespace {

// Returns 0 when no uid is found. That is also the value of an empty slot, so callers test for 0
// before comparing.
long long uidOf(Item* item) {
    auto* cell = dynamic_cast<UnitItem*>(item);
    if (cell && cell->getUnitUID()) return std::strtoll(cell->getUnitUID()->getCString(), nullptr, 10);
    Dictionary* row = item ? item->getItemData() : nullptr;
    const String* s = row ? row->valueForKey("unit_uid") : nullptr;
    return s ? std::strtoll(s->getCString(), nullptr, 10) : 0;
}

}  // namespace

TeamOrgView* TeamOrgView::create() { return createNode<TeamOrgView>(); }

void TeamOrgView::setButtonAction(SEL_Result member, Object* target) {
    m_resultAction = member;
    m_resultTarget = target;
}

void TeamOrgView::load(Dictionary* data, const LoaderInfo2* info) {
    for (int k = 0; k < kSlots; ++k) m_loaded[k] = m_uids[k] = 0, m_marked[k] = nullptr;
    m_numSelect = 0;
    auto* team = data ? dynamic_cast<Array*>(data->objectForKey("team")) : nullptr;
    for (unsigned int j = 0; team && j < team->count() && j < static_cast<unsigned int>(kSlots); ++j) {
        auto* row = dynamic_cast<Dictionary*>(team->objectAtIndex(j));
        // An empty row still uses up its position: rows A, empty, B give uids A, 0, B.
        if (!row || row->count() == 0) continue;
        const String* uid = row->valueForKey("unit_uid");
        m_loaded[j] = m_uids[j] = uid ? std::strtoll(uid->getCString(), nullptr, 10) : 0;
        ++m_numSelect;
    }
    ItemTableView::load(data, info);
}

void TeamOrgView::hideMark(Item* item) {
    Node* mark = item ? item->getChildByTag(Item::kGrayTag) : nullptr;
    if (!mark) return;
    mark->setVisible(false);
    // Without the tag the mark is no longer found by getChildByTag(), so the cell counts as
    // unselected.
    mark->setTag(-1);
}

void TeamOrgView::updateItem(Item* item) {
    if (!item) return;
    const long long uid = uidOf(item);
    for (int k = 0; k < kSlots; ++k)
        if (uid != 0 && m_uids[k] == uid) {
            selectItem(item, k + 1);
            m_marked[k] = item;
            return;
        }
    if (Node* mark = item->getChildByTag(Item::kGrayTag)) mark->removeFromParentAndCleanup(true);
}

void TeamOrgView::freeItem(Item* item) {
    if (!item || !item->getChildByTag(Item::kGrayTag)) return;
    for (Item*& marked : m_marked)
        if (marked == item) marked = nullptr;
}

void TeamOrgView::cancelSelect(int slot) {
    if (slot < 0 || slot >= kSlots) return;
    // The slot may have no cell at the moment; its uid is cleared all the same.
    if (m_marked[slot]) hideMark(m_marked[slot]);
    m_marked[slot] = nullptr;
    if (m_uids[slot] != 0) {
        m_uids[slot] = 0;
        --m_numSelect;
    }
}

void TeamOrgView::cancelSelect(Item* item, long long uid) {
    hideMark(item);
    for (int k = 0; k < kSlots; ++k)
        if (uid != 0 && m_uids[k] == uid) {
            m_uids[k] = 0;
            m_marked[k] = nullptr;
            --m_numSelect;
            m_lastResult = kTakenOut + k;
            return;
        }
}

void TeamOrgView::handleSelect(Item* item, long long uid) {
    if (m_numSelect >= kSlots) {
        m_lastResult = kFull;
        return;
    }
    // Gaps are filled first: with A, 0, C, 0, 0 a new unit lands in slot 1, is labelled 2 and
    // reports 1.
    for (int k = 0; k < kSlots; ++k)
        if (m_uids[k] == 0) {
            m_uids[k] = uid;
            ++m_numSelect;
            selectItem(item, k + 1);
            m_marked[k] = item;
            m_lastResult = k;
            return;
        }
    m_lastResult = kFull;
}

void TeamOrgView::handleMultiSelect(int row) {
    Item* item = getItemFromTeam(row);
    const long long uid = uidOf(item);
    // Stays the result when the row has no cell or no uid.
    m_lastResult = kFull;
    if (!item || uid == 0) return;
    Node* mark = item->getChildByTag(Item::kGrayTag);
    if (mark && mark->isVisible()) cancelSelect(item, uid);
    else handleSelect(item, uid);
}

void TeamOrgView::itemPressed(int index) {
    if (!m_resultTarget || !m_resultAction) return;
    handleMultiSelect(index);
    (m_resultTarget->*m_resultAction)(index, m_lastResult);
    SoundManager::getInstance()->playSe(2);
}

// Compares slot by slot, so the same units in another order count as a change.
bool TeamOrgView::isChange() const {
    for (int k = 0; k < kSlots; ++k)
        if (m_uids[k] != m_loaded[k]) return true;
    return false;
}

// Also returns false for an empty deck, leaving leader untouched.
bool TeamOrgView::isUpdateLeader(int& leader) const {
    if (leader >= 0 && leader < kSlots && m_uids[leader] != 0) return false;
    for (int k = 0; k < kSlots; ++k)
        if (m_uids[k] != 0) {
            leader = k;
            return true;
        }
    return false;
}

}  // namespace N_UI
