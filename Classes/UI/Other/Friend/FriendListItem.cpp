/*
 * Draws one row of a friend list and reports presses on its buttons to the list that contains it.
 * initialize picks the buttons for the kind of list, while load fills in the texts and the unit
 * icon from a server row and remembers the friend's user id. A button handler does no work of its
 * own: it passes a button code through report, which hands the list this row and that id.
 */
#include "UI/Other/Friend/FriendListItem.h"

#include <cstdio>
#include <cstring>

#include "UI/BatchNodeLoader.h"
#include "UI/ItemScrollView.h"
#include "UI/Unit/UnitItem.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/layout/LayoutMemberBinding.h"
#include "engine/text/LabelProtocol.h"
#include "model/RowValue.h"
#include "model/Title.h"

using namespace engine;

namespace N_UI {

namespace {
void setText(Node* node, const std::string& text) {
    if (auto* label = dynamic_cast<LabelProtocol*>(node)) label->setString(text.c_str());
}
void show(Node* node, bool visible) {
    if (node) node->setVisible(visible);
}
}  // namespace

const char* const FriendListItem::kClassName[] = {"FriendListItem", "UnitItem", "BatchNode"};
const LoadFunc FriendListItem::kLoadFunc[] = {&loaderFunc<FriendListItemLoader>, &loaderFunc<UnitItemLoader>,
                                              &loaderFunc<BatchNodeLoader>};
const LoaderInfo2 FriendListItem::kLoaderInfo = {3, FriendListItem::kClassName, FriendListItem::kLoadFunc};

FriendListItem* FriendListItem::create() { return createNode<FriendListItem>(); }

// Releases the nine nodes bound in onAssignCCBMemberVariable; a new bound member needs its line
// here too.
FriendListItem::~FriendListItem() {
    safeRelease(m_unitItem);
    safeRelease(m_lockIcon);
    safeRelease(m_name);
    safeRelease(m_teamLevel);
    safeRelease(m_lastPlay);
    safeRelease(m_titleLabel);
    safeRelease(m_cancel);
    safeRelease(m_reuse);
    safeRelease(m_apporoval);
}

std::string FriendListItem::lastPlayText(int minutes) {
    char text[32];
    // Whole units, rounded down: 59 gives 59分前, 60 gives 1時間前, 1439 gives 23時間前 and 1440 gives
    // 1日前.
    if (minutes <= 59) snprintf(text, sizeof text, "%d分前", minutes);
    else if (minutes <= 1439) snprintf(text, sizeof text, "%d時間前", minutes / 60);
    else snprintf(text, sizeof text, "%d日前", minutes / 1440);
    return text;
}

bool FriendListItem::onAssignCCBMemberVariable(Object* target, const char* name, Node* node) {
    if (target != this) return false;
    // Maps each layout name to the address of its member, so one loop can bind them all. The
    // spellings, apporoval included, have to stay as the layout has them. unitItem is handled
    // apart because its member is not a plain Node pointer.
    struct Member {
        const char* name;
        Node** slot;
    } nodes[] = {{"lockIcon", &m_lockIcon},     {"name", &m_name},     {"teamLevel", &m_teamLevel},
                 {"lastPlay", &m_lastPlay},     {"titleLabel", &m_titleLabel}, {"cancel", &m_cancel},
                 {"reuse", &m_reuse},           {"apporoval", &m_apporoval}};
    if (strcmp(name, "unitItem") == 0)
        return LayoutMemberBinding::bind(m_unitItem, node, kSourcePath, __FUNCTION__, __LINE__), true;
    for (Member& m : nodes)
        if (strcmp(name, m.name) == 0) return LayoutMemberBinding::bind(*m.slot, node, kSourcePath, __FUNCTION__, __LINE__), true;
    return false;
}

SEL_CCControlHandler FriendListItem::onResolveCCBCCControlSelector(Object* target, const char* name) {
    if (target != this || !name) return nullptr;
    if (strcmp(name, "btnApporoval") == 0) return cccontrol_selector(FriendListItem::btnApporoval);
    // The layout name btnReuse leads to btnRefuse, which reports a rejection.
    if (strcmp(name, "btnReuse") == 0) return cccontrol_selector(FriendListItem::btnRefuse);
    if (strcmp(name, "btnCancel") == 0) return cccontrol_selector(FriendListItem::btnCancel);
    return nullptr;
}

// Only switches buttons on, relying on the layout for those that start hidden. Approval rows get
// approve and refuse, request rows get cancel, and other types keep the nodes as they are.
void FriendListItem::initialize(int type) {
    if (m_unitItem) m_unitItem->initialize(type);
    m_type = type;
    if (type == kApproval) {
        show(m_apporoval, true);
        show(m_reuse, true);
    } else if (type == kRequest) {
        show(m_cancel, true);
    }
    if (type == kApproval || type == kRequest) {
        show(m_lockIcon, false);
        show(m_titleLabel, false);
    }
}

// A null row leaves everything as it was. The loader info argument is ignored, as the unit icon is
// given its own.
void FriendListItem::load(Dictionary* row, const LoaderInfo2*) {
    if (!row) return;
    setItemData(row);
    // Kept as text, for report to send with a button press.
    m_friendUserId = RowValue::text(row, "friend_user_id");
    const int minutes = RowValue::intOf(row, "minutes");
    if (m_unitItem) {
        m_unitItem->stopAnimation();
        m_unitItem->setPict(RowValue::intOf(row, "unit_id"));
        m_unitItem->setPropertyFrame(RowValue::intOf(row, "race_id"));
    }
    show(m_lockIcon, RowValue::intOf(row, "favorite_flg") != 0);
    setText(m_name, RowValue::text(row, "user_name"));
    setText(m_teamLevel, RowValue::text(row, "user_level"));
    setText(m_lastPlay, lastPlayText(minutes));
    if (m_unitItem) m_unitItem->load(row, &UnitItem::kLoaderInfo);
    // The title table is fetched and given up within this call, so the pointer must not be used
    // after destroyInstance.
    Title* titles = Title::getInstance();
    setText(m_titleLabel, titles->titleWithPoint(RowValue::text(row, "colosseum_point")));
    Title::destroyInstance();
}

bool FriendListItem::onLongTapped(const Point& world) {
    if (!m_unitItem) return false;
    // The world point is converted to this row's space, which is the space of the icon's bounding
    // box while the icon is a direct child. Only a long tap on the icon counts.
    return m_unitItem->boundingBox().containsPoint(convertToNodeSpace(world));
}

void FriendListItem::report(int button) {
    Node* parent = getParent();
    // The list is two levels up, with the scroll container between. Putting another node in
    // between would make the cast fail, and presses would then be dropped silently.
    auto* list = dynamic_cast<ItemScrollView*>(parent ? parent->getParent() : nullptr);
    if (list) list->itemButtonPressed(this, button, String::create(m_friendUserId));
}

void FriendListItem::btnApporoval(Object*, unsigned int) { report(kBtnApprove); }
void FriendListItem::btnRefuse(Object*, unsigned int) { report(kBtnReject); }
void FriendListItem::btnCancel(Object*, unsigned int) { report(kBtnCancel); }

}  // namespace N_UI
