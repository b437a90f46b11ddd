/*
 * Fills one deck page from the deck and unit models and opens team organisation on a tap.
 * initialize must run first, as it creates the five unit cells that fill later writes to. load and
 * reload both go through fill, which looks up the deck, gathers one row per slot and then sets the
 * number picture, the skill labels, the cells and the leader mark. The pages share one cached
 * layout reader.
 */
#include "UI/Arena/ColosseumTeamItem.h"

#include <cstring>
#include <vector>

#include "UI/Arena/ArenaParts.h"
#include "UI/ItemView.h"
#include "UI/Reader.h"
#include "UI/Unit/Team/Team.h"
#include "UI/Unit/UnitItem.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/draw/Sprite.h"
#include "engine/text/LabelProtocol.h"
#include "model/Deck.h"
#include "model/RowValue.h"
#include "model/UnitBox.h"

using namespace engine;

namespace N_UI {

const char* const ColosseumTeamItem::kClassName[] = {"ColosseumTeamItem", "ItemView"};
const LoadFunc ColosseumTeamItem::kLoadFunc[] = {&loaderFunc<ColosseumTeamItemLoader>, &loaderFunc<ItemViewLoader>};
const LoaderInfo3 ColosseumTeamItem::kLoaderInfo = {2,     ColosseumTeamItem::kClassName, ColosseumTeamItem::kLoadFunc,
                                                    &ColosseumTeamItem::getReader, false, false, false};
Reader* ColosseumTeamItem::sReader = nullptr;

// The first call builds the reader from its info; later calls return the same one and ignore the
// argument.
Reader* ColosseumTeamItem::getReader(const LoaderInfo3& info) {
    if (!sReader) sReader = new Reader(info);
    return sReader;
}

void ColosseumTeamItem::deleteReader() {
    delete sReader;
    // Cleared so that the next getReader builds a new reader instead of returning the deleted one.
    sReader = nullptr;
}

ColosseumTeamItem* ColosseumTeamItem::create() { return createNode<ColosseumTeamItem>(); }

ColosseumTeamItem::~ColosseumTeamItem() {
    safeRelease(m_teamNo);
    safeRelease(m_leaderSkill);
    safeRelease(m_skillEffect);
    safeRelease(m_itemView);
}

bool ColosseumTeamItem::onAssignCCBMemberVariable(Object* target, const char* name, Node* node) {
    if (target != this) return false;
    using P = ArenaParts;
    if (std::strcmp(name, "teamNo") == 0) return P::bindAs<Sprite>(m_teamNo, node, kSourcePath, __FUNCTION__, __LINE__), true;
    if (std::strcmp(name, "leaderSkill") == 0)
        return P::bindAs<LabelProtocol>(m_leaderSkill, node, kSourcePath, __FUNCTION__, __LINE__), true;
    if (std::strcmp(name, "skillEffect") == 0)
        return P::bindAs<LabelProtocol>(m_skillEffect, node, kSourcePath, __FUNCTION__, __LINE__), true;
    if (std::strcmp(name, "itemView") == 0)
        return P::bindAs<ItemView>(m_itemView, node, kSourcePath, __FUNCTION__, __LINE__), true;
    return false;
}

SEL_CCControlHandler ColosseumTeamItem::onResolveCCBCCControlSelector(Object* target, const char* name) {
    if (target != this || !name) return nullptr;
    if (std::strcmp(name, "teamPressed") == 0) return cccontrol_selector(ColosseumTeamItem::teamPressed);
    return nullptr;
}

UnitItem* ColosseumTeamItem::unit(int slot) const {
    // The item view is held as a plain node, hence the cast. The result is null when the view is
    // not bound or the slot holds no unit cell, and callers test for that.
    auto* view = dynamic_cast<ItemView*>(m_itemView);
    return view ? dynamic_cast<UnitItem*>(view->getItem(slot)) : nullptr;
}

// The argument is not used. Without a bound item view no cells are made, and unit then returns
// null for any slot.
void ColosseumTeamItem::initialize(int) {
    auto* view = dynamic_cast<ItemView*>(m_itemView);
    if (!view) return;
    // The handler has an empty body, so a long tap on a unit does nothing on this page.
    view->setLongTapAction(static_cast<SEL_CallFuncI>(&ColosseumTeamItem::itemLongTaped), this);
    view->addItem(0, 5, &UnitItem::kLoaderInfo3);
}

void ColosseumTeamItem::load(Dictionary* request, const LoaderInfo2*) { fill(request, true); }

void ColosseumTeamItem::reload(Dictionary* request) { fill(request, false); }

void ColosseumTeamItem::fill(Dictionary* request, bool thumbnails) {
    Deck* decks = Deck::getInstance();
    Dictionary* deck = decks->getItem("deck_id", RowValue::text(request, "deck_num"));
    Deck::destroyInstance();
    // An unknown deck number leaves the page as it was, including m_deckNo.
    if (!deck) return;
    m_deckNo = RowValue::intOf(deck, "deck_id");
    const int leader = RowValue::intOf(deck, "leader_pos");
    char frame[48];
    // Deck 3 gives "03_icn_teamnumber_03.png".
    snprintf(frame, sizeof frame, "03_icn_teamnumber_%02d.png", m_deckNo);
    m_teamNoFrame = frame;
    ArenaParts::setFrameRect(m_teamNo, m_teamNoFrame);

    UnitBox* box = UnitBox::getInstance();
    std::vector<Dictionary*> rows;
    for (int s = 1; s <= 5; ++s) {
        const std::string uid = RowValue::text(deck, "unit_uid_" + std::to_string(s));
        Dictionary* row = nullptr;
        // A unit id of 0 stands for an empty slot, so the unit box is not asked and the row stays
        // null.
        if (RowValue::int64Of(deck, "unit_uid_" + std::to_string(s)) != 0) row = box->getUnitItem(uid, true);
        if (row) {
            // The marks are switched off in the row itself, before the cell is loaded from it
            // further down.
            for (const char* mark : {"is_new", "is_using", "favorite_flg"}) row->setObject(String::create("0"), mark);
            if (s == leader) {
                ArenaParts::setText(m_leaderSkill, RowValue::text(row, "leader_skill_name"));
                ArenaParts::setText(m_skillEffect, RowValue::text(row, "leader_skill_effect"));
            }
        }
        // Empty slots are pushed as null too, which keeps slot s at rows[s - 1].
        rows.push_back(row);
        // The leader mark is taken off all five cells first, since a page that is loaded again may
        // have a different leader.
        if (UnitItem* cell = unit(s - 1)) cell->setVisible(UnitItem::kLeader, false);
    }
    // reload skips this part and leaves the thumbnails alone, but still updates the labels, the
    // number and the leader mark.
    if (thumbnails) {
        for (int k = 0; k < 5; ++k) {
            UnitItem* cell = unit(k);
            if (!cell) continue;
            if (rows[static_cast<size_t>(k)]) cell->load(rows[static_cast<size_t>(k)], nullptr);
            else cell->clear();
        }
    }
    UnitBox::destroyInstance();
    // leader_pos counts from 1 and cells from 0: leader 2 marks cell 1. This comes after the loop
    // that cleared the marks and after the cells are loaded.
    if (UnitItem* cell = unit(leader - 1)) cell->setVisible(UnitItem::kLeader, true);
}

void ColosseumTeamItem::teamPressed(Object*, unsigned int) {
    auto* team = dynamic_cast<Team*>(loadCCB2(Team::kLoaderInfo));
    BaseScene* host = BaseScene::get();
    if (!team || !host) return;
    // Team organisation is given a zero-based index, so deck 1 is passed as 0.
    team->initialize(m_deckNo - 1);
    host->pushLayer(team, true, true);
}

}  // namespace N_UI
