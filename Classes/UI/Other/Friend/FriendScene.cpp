/*
 * Builds the friend menu and opens the screen behind each row. Each entry to the stage calls
 * disp(), which has menuRows() read the counts from the models and hands the rows to the item
 * view. A tap comes back as a row index into kLoaderInfoL, so the order of the rows and of that
 * table must agree. Some screens are pushed over the menu, others replace it, and their own back
 * buttons have to match.
 */
#include "UI/Other/Friend/FriendScene.h"

#include <cstring>

#include "UI/ItemView.h"
#include "UI/Other/Friend/FriendApplyPendingLayer.h"
#include "UI/Other/Friend/FriendIdInputLayer.h"
#include "UI/Other/Friend/FriendListLayer.h"
#include "UI/Other/Friend/FriendSceneItem.h"
#include "UI/Other/Friend/FriendSearchLayer.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/layout/LayoutMemberBinding.h"
#include "model/Friend.h"
#include "model/FriendApproval.h"
#include "model/Player.h"
#include "model/RowValue.h"

using namespace engine;

namespace N_UI {

namespace {
// Shared by all instances: the screen table is static and is filled once.
bool sFilled = false;

// The keys are the ones FriendSceneItem::load() reads. The count travels as text and is turned
// into a number there.
Dictionary* row(const char* title, const std::string& count) {
    Dictionary* d = Dictionary::create();
    d->setObject(String::create(title), "title");
    d->setObject(String::create(count), "count");
    return d;
}

// A property the model does not have counts as "0", which FriendSceneItem::load() shows as no
// badge.
std::string countOf(Object* property) { return property ? RowValue::textOf(property) : "0"; }
}  // namespace

const char* const FriendScene::kClassName[] = {"FriendScene", "ItemView"};
const LoadFunc FriendScene::kLoadFunc[] = {&loaderFunc<FriendSceneLoader>, &loaderFunc<ItemViewLoader>};
const LoaderInfo FriendScene::kLoaderInfo = {2, FriendScene::kClassName, FriendScene::kLoadFunc, true, true};
LoaderInfo FriendScene::kLoaderInfoL[kRowCount] = {};

// The index is the menu row. Entries must keep the order of menuRows(), or a tap opens the wrong
// screen.
void FriendScene::fillLoaderInfoL() {
    if (sFilled) return;
    kLoaderInfoL[0] = FriendListLayer::kLoaderInfo;
    kLoaderInfoL[1] = FriendSearchLayer::kLoaderInfo;
    kLoaderInfoL[2] = FriendApplyPendingLayer::kLoaderInfo;
    kLoaderInfoL[3] = FriendIdInputLayer::kLoaderInfo;
    sFilled = true;
}

FriendScene* FriendScene::create() { return createNode<FriendScene>(); }

FriendScene::~FriendScene() { safeRelease(m_itemView); }

bool FriendScene::init() {
    if (!AnimDataLayer::init()) return false;
    setTag(kNodeTag);
    // Runs at run time, when the tables copied from the other screens have been set up.
    fillLoaderInfoL();
    return true;
}

bool FriendScene::onAssignCCBMemberVariable(Object* target, const char* name, Node* node) {
    if (target != this) return false;
    if (strcmp(name, "itemView") == 0)
        return LayoutMemberBinding::bind(m_itemView, node, kSourcePath, __FUNCTION__, __LINE__), true;
    if (strcmp(name, "bgScreen") == 0)
        return LayoutMemberBinding::bind(m_bgScreen, node, kSourcePath, __FUNCTION__, __LINE__), true;
    if (strcmp(name, "bgGradie") == 0)
        return LayoutMemberBinding::bind(m_bgGradie, node, kSourcePath, __FUNCTION__, __LINE__), true;
    return false;
}

SEL_CCControlHandler FriendScene::onResolveCCBCCControlSelector(Object* target, const char* name) {
    if (target == this && name && strcmp(name, "prevPressed") == 0) return cccontrol_selector(FriendScene::prevPressed);
    return nullptr;
}

void FriendScene::onEnter() {
    AnimDataLayer::onEnter();
    setBgPict(static_cast<EBG>(8), 1);
    if (m_itemView) m_itemView->setButtonAction(callfuncI_selector(FriendScene::itemPressed), this);
    // Reloading on every entry refreshes the badges, for instance after the friend list has set
    // its new count to zero.
    disp();
}

Array* FriendScene::menuRows() {
    Friend* friends = Friend::getInstance();
    // The text is copied into a std::string before destroyInstance(), so it does not depend on the
    // model that owned the property.
    const std::string newCount = countOf(friends->getProperty("friend_new_count"));
    Friend::destroyInstance();
    FriendApproval* approvals = FriendApproval::getInstance();
    const std::string approvalCount = countOf(approvals->getProperty("approval_count"));
    FriendApproval::destroyInstance();
    Player* player = Player::get();

    Array* rows = Array::create();
    rows->addObject(row("フレンドリスト", newCount));
    rows->addObject(row("ID検索／招待", "0"));
    rows->addObject(row("フレンド\n申請確認", approvalCount));
    // The code input comes last, so leaving it out does not shift the other rows. Without a player
    // the row is shown.
    if (!player || !player->isInviteDone()) rows->addObject(row("招待コード入力", "0"));
    return rows;
}

void FriendScene::disp() {
    if (m_itemView) m_itemView->load(menuRows(), &FriendSceneItem::kLoaderInfo);
}

void FriendScene::itemPressed(int row) {
    if (row < 0 || row >= kRowCount) return;
    // The table has four entries even when the menu shows three. With the code input left out, row
    // 3 passes the first test and is stopped here.
    if (m_itemView && row >= m_itemView->numItem()) return;
    fillLoaderInfoL();
    DataLayer* screen = loadCCB2(kLoaderInfoL[row]);
    if (!screen) return;
    // Search and code input take the menu's place; FriendSearchLayer::prevPressed() accordingly
    // loads a new menu. The list and the received requests are pushed and leave the menu beneath
    // them.
    if (row == 1 || row == 3) replaceLayer(screen, true, true);
    else pushLayer(screen, true, true);
}

void FriendScene::prevPressed(Object*, unsigned int) { popLayer(true, true); }

}  // namespace N_UI
