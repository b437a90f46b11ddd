/*
 * Fills one ranking row from the dictionary handed to load. The layout binds its nodes by name
 * into a fixed array, and load then either switches the row to a separator or note, or writes the
 * player's texts, unit and rank into those nodes. A nested unit item draws the leader from the
 * same dictionary. Binding has to come first, then initialize, then load, because the later steps
 * work on the nodes already bound.
 */
#include "UI/Arena/ColosseumRankItem.h"

#include <cstring>

#include "UI/Arena/ArenaParts.h"
#include "UI/BatchNodeLoader.h"
#include "UI/Unit/UnitItem.h"
#include "engine/base/Dictionary.h"
#include "engine/draw/Sprite.h"
#include "engine/scene/LayerColor.h"
#include "engine/text/LabelProtocol.h"
#include "model/RowValue.h"
#include "model/Title.h"
#include "services/GameUtil.h"

using namespace engine;

namespace N_UI {

namespace {
using P = ArenaParts;
// These values index both kNames and m_nodes, so the two lists must stay in the same order and
// match the 9 used for the array and its loops. The binding code also relies on kName to kPt being
// one unbroken run of labels.
enum { kName, kResult, kTitle, kRankLabel, kPt, kRankPict, kMainNode, kLine, kLabel };
const char* const kNames[] = {"name", "result", "title", "rankLabel", "pt", "rankPict", "mainNode", "line", "label"};
}  // namespace

// Entry i here names the class that entry i of kLoadFunc creates; the 3 in kLoaderInfo is the
// length of both lists.
const char* const ColosseumRankItem::kClassName[] = {"ColosseumRankItem", "UnitItem", "BatchNode"};
const LoadFunc ColosseumRankItem::kLoadFunc[] = {&loaderFunc<ColosseumRankItemLoader>, &loaderFunc<UnitItemLoader>,
                                                 &loaderFunc<BatchNodeLoader>};
const LoaderInfo2 ColosseumRankItem::kLoaderInfo = {3, ColosseumRankItem::kClassName, ColosseumRankItem::kLoadFunc};

ColosseumRankItem* ColosseumRankItem::create() { return createNode<ColosseumRankItem>(); }

ColosseumRankItem::~ColosseumRankItem() {
    safeRelease(m_unitItem);
    for (Node*& n : m_nodes) safeRelease(n);
}

void ColosseumRankItem::setUnitItem(UnitItem* item) { assignRetained(m_unitItem, item); }

Node* ColosseumRankItem::member(const char* name) const {
    for (int i = 0; i < 9; ++i)
        if (std::strcmp(kNames[i], name) == 0) return m_nodes[i];
    return nullptr;
}

bool ColosseumRankItem::onAssignCCBMemberVariable(Object* target, const char* name, Node* node) {
    if (target != this) return false;
    if (std::strcmp(name, "unitItem") == 0)
        return LayoutMemberBinding::bind(m_unitItem, node, kSourcePath, __FUNCTION__, __LINE__), true;
    for (int i = 0; i < 9; ++i) {
        if (std::strcmp(kNames[i], name) != 0) continue;
        // The position in the enum decides which type the node is bound as: the first five and
        // kLabel as text, kRankPict as a sprite, kLine as a colour layer and kMainNode as a plain
        // node.
        if (i <= kPt || i == kLabel) P::bindAs<LabelProtocol>(m_nodes[i], node, kSourcePath, __FUNCTION__, __LINE__);
        else if (i == kRankPict) P::bindAs<Sprite>(m_nodes[i], node, kSourcePath, __FUNCTION__, __LINE__);
        else if (i == kLine) P::bindAs<LayerColor>(m_nodes[i], node, kSourcePath, __FUNCTION__, __LINE__);
        else P::bindAs<Node>(m_nodes[i], node, kSourcePath, __FUNCTION__, __LINE__);
        return true;
    }
    return false;
}

void ColosseumRankItem::initialize(int type) {
    m_type = type;
    // The type is passed on only if the unit item is already bound.
    if (m_unitItem) m_unitItem->initialize(type);
}

void ColosseumRankItem::load(Dictionary* row, const LoaderInfo2*) {
    if (!row) return;
    setItemData(row);
    // Marker rows return early, before any player field is read, so they need no user or unit
    // data.
    if (RowValue::intOf(row, "line") != 0) {
        P::show(m_nodes[kMainNode], false);
        P::show(m_nodes[kLine], true);
        return;
    }
    if (RowValue::intOf(row, "word") != 0) {
        P::show(m_nodes[kMainNode], false);
        P::show(m_nodes[kLabel], true);
        return;
    }
    if (m_unitItem) {
        m_unitItem->setPict(RowValue::intOf(row, "unit_id"));
        m_unitItem->setPropertyFrame(RowValue::intOf(row, "race_id"));
    }
    P::setText(m_nodes[kName], RowValue::text(row, "user_name"));
    Title* titles = Title::getInstance();
    P::setText(m_nodes[kTitle], titles->titleWithPoint(RowValue::text(row, "colosseum_point")));
    Title::destroyInstance();
    P::setText(m_nodes[kPt], P::format("%dpt", RowValue::intOf(row, "colosseum_point")));
    P::setText(m_nodes[kResult], GameUtil::resultOfColosseum(RowValue::text(row, "colosseum_win"),
                                                              RowValue::text(row, "colosseum_lose")));
    if (m_unitItem) m_unitItem->load(row, &UnitItem::kLoaderInfo);
    const int rank = RowValue::intOf(row, "rank");
    // Rank 3 shows the picture 17_icn_3.png, while rank 4 hides the picture and shows "4位".
    if (rank >= 1 && rank <= 3) {
        setRankPict(rank);
    } else {
        P::show(m_nodes[kRankPict], false);
        P::show(m_nodes[kRankLabel], true);
        P::setText(m_nodes[kRankLabel], P::format("%d位", rank));
    }
}

void ColosseumRankItem::setRankPict(int rank) {
    m_rankFrame = P::format("17_icn_%d.png", rank);
    P::setFrameRect(m_nodes[kRankPict], m_rankFrame);
}

}  // namespace N_UI
