/*
 * Fills one row of the title list from a title record. The layout loader first hands over the six
 * nodes by name, and load() then compares the record's title id with the one the player's points
 * give to decide what to reveal. Nodes that failed to bind stay null, which the ArenaParts helpers
 * accept.
 */
#include "UI/Arena/ColosseumAchieveItem.h"

#include <cstring>

#include "UI/Arena/ArenaParts.h"
#include "UI/RewardThumb.h"
#include "controller/ItemController.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Log.h"
#include "engine/draw/Scale9Sprite.h"
#include "engine/text/LabelProtocol.h"
#include "model/RowValue.h"
#include "model/Title.h"
#include "model/User.h"
#include "services/JsonWriter.h"

using namespace engine;

namespace N_UI {

namespace {
using P = ArenaParts;
// Indexes into both kNames and m_nodes, so the two lists must keep the same order. The labels come
// first, up to kTitle, because the binding below picks the expected type by that boundary.
enum { kReward, kItemName, kNeedPt, kTitle, kItemPict, kRankFrm };
const char* const kNames[] = {"reward", "itemName", "needPt", "title", "itemPict", "rankFrm"};
}  // namespace

const char* const ColosseumAchieveItem::kClassName[] = {"ColosseumAchieveItem"};
const LoadFunc ColosseumAchieveItem::kLoadFunc[] = {&loaderFunc<ColosseumAchieveItemLoader>};
const LoaderInfo2 ColosseumAchieveItem::kLoaderInfo = {1, ColosseumAchieveItem::kClassName,
                                                       ColosseumAchieveItem::kLoadFunc};

ColosseumAchieveItem* ColosseumAchieveItem::create() { return createNode<ColosseumAchieveItem>(); }

ColosseumAchieveItem::~ColosseumAchieveItem() {
    for (Node*& n : m_nodes) safeRelease(n);
}

Node* ColosseumAchieveItem::member(const char* name) const {
    for (int i = 0; i < 6; ++i)
        if (std::strcmp(kNames[i], name) == 0) return m_nodes[i];
    return nullptr;
}

bool ColosseumAchieveItem::onAssignCCBMemberVariable(Object* target, const char* name, Node* node) {
    if (target != this) return false;
    for (int i = 0; i < 6; ++i) {
        if (std::strcmp(kNames[i], name) != 0) continue;
        if (i <= kTitle) P::bindAs<LabelProtocol>(m_nodes[i], node, kSourcePath, __FUNCTION__, __LINE__);
        else if (i == kRankFrm) P::bindAs<Scale9Sprite>(m_nodes[i], node, kSourcePath, __FUNCTION__, __LINE__);
        else P::bindAs<Node>(m_nodes[i], node, kSourcePath, __FUNCTION__, __LINE__);
        // True means the name was recognised, even if the node had the wrong type; in that case
        // the slot is empty and the failure has been logged.
        return true;
    }
    return false;
}

void ColosseumAchieveItem::load(Dictionary* record, const LoaderInfo2*) {
    // Leaves before the models are fetched, so the destroyInstance calls at the end stay paired
    // with getInstance.
    if (!record) return;
    setItemData(record);
#ifndef NDEBUG
    std::string dump;
    outputObject(dump, record, "");
    log("colosseum title %s", dump.c_str());
#endif
    Title* titles = Title::getInstance();
    User* user = User::getInstance();
    const int current = titles->titleIdWithPoint(RowValue::textOf(user->getProperty("colosseum_point")));
    const int id = RowValue::intOf(record, "title_id");
    // The frame is switched on here but not off, so other rows keep the visibility their layout
    // gave them.
    if (id == current) P::show(m_nodes[kRankFrm], true);
    // With current title 5, ids up to 6 show their name and points, and id 7 gives 7 - 5 = 2 and
    // shows question marks. Titles already passed give a negative difference and are shown.
    if (id - current <= 1) {
        P::setText(m_nodes[kTitle], RowValue::text(record, "name"));
        P::setText(m_nodes[kNeedPt], P::format("%dpt", RowValue::intOf(record, "colosseum_point")));
    } else {
        P::setText(m_nodes[kNeedPt], "???pt");
        P::setText(m_nodes[kTitle], "?????");
    }
    const int type = RowValue::intOf(record, "reward_item_type");
    const int item = RowValue::intOf(record, "reward_item_id");
    // Type 0 means no reward, and both reward nodes are hidden. For other types the item id is
    // looked up within its type, so the two values belong together.
    if (type != 0) {
        const char* name = ItemController::getItemName(type, item, 1);
        P::setText(m_nodes[kItemName], std::string(name ? name : "") + "×" + RowValue::text(record, "reward_item_num"));
        Node* picture = nullptr;
        switch (type) {
        case 3: picture = RewardThumb::unit(item); break;
        case 7: picture = RewardThumb::accessory(item); break;
        case 5: picture = RewardThumb::material(item); break;
        default: {
            // Types without a thumbnail builder of their own use a plain sprite. Either a missing
            // file name or an unknown frame leaves picture null, and the row then shows text
            // alone.
            const char* frame = ItemController::getItemThumbFileName(type, item);
            if (frame) picture = P::spriteOfFrame(frame);
            break;
        }
        }
        if (picture && m_nodes[kItemPict]) m_nodes[kItemPict]->addChild(picture);
    } else {
        P::show(m_nodes[kItemPict], false);
        P::show(m_nodes[kItemName], false);
    }
    User::destroyInstance();
    Title::destroyInstance();
}

}  // namespace N_UI
