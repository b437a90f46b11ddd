/*
 * Fills a list of stone packs and carries a pressed row through age registration, the allowance
 * check and the store to a result message. itemPressed locks the list and notes the row; the later
 * steps find the pack again through m_pressedRow. Paths that end without a purchase must unlock
 * the list, directly or through a message's callback. m_buying is set just before the store is
 * called and cleared by the first answer, so a later answer has no effect.
 */
#include "UI/Shop/ShopStoneItem.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "UI/BaseScene.h"
#include "UI/ControlButton.h"
#include "UI/ItemView.h"
#include "UI/ModalDlg.h"
#include "UI/NetworkModalDlg.h"
#include "UI/Shop/AgeVerificationDlg.h"
#include "UI/Shop/ScaleTwo.h"
#include "UI/Shop/ShopBuyItem.h"
#include "controller/ShopPlatform.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Log.h"
#include "engine/base/String.h"
#include "engine/layout/LayoutMemberBinding.h"
#include "engine/scene/Director.h"
#include "engine/text/LabelProtocol.h"
#include "model/Player.h"
#include "model/RowValue.h"
#include "model/User.h"

namespace N_UI {

namespace {

// Types 2 and 3 count as limited; a row that is not a Dictionary does not, and so stays in the
// list.
bool isLimitedOffer(engine::Object* row) {
    auto* d = dynamic_cast<engine::Dictionary*>(row);
    const std::string type = d ? RowValue::text(d, "type") : std::string();
    return type == "2" || type == "3";
}

}  // namespace

// Paired by index with kLoadFunc, and counted by the 2 in kLoaderInfo.
const char* const ShopStoneItem::kClassName[] = {"ShopStoneItem", "ItemView"};
const LoadFunc ShopStoneItem::kLoadFunc[] = {&loaderFunc<ShopStoneItemLoader>, &loaderFunc<ItemViewLoader>};
const LoaderInfo ShopStoneItem::kLoaderInfo = {2, kClassName, kLoadFunc, true, true};

const char* const ShopStoneItem::kLimitTitle = "年齢認証エラー";
// The amounts are fixed text. The check itself uses "remaining_limits" from the result, so a
// change of limits has to be made here as well.
const char* const ShopStoneItem::kLimitText =
    "お客様の年齢における当月のご利用金額が限度額に達しているため、ご利用いただけません。\n\n"
    "一ヶ月あたりの限度額は\n13歳未満が5000円、20歳未満が20000円です。";
const char* const ShopStoneItem::kRegisteredTitle = "認証完了";
const char* const ShopStoneItem::kRegisteredText =
    "ありがとうございます。\n年齢認証が完了しました。\n引き続きゲームをお楽しみください。\n";
const char* const ShopStoneItem::kCancelledText = "購入をキャンセルしました";
const char* const ShopStoneItem::kFailedText = "購入に失敗しました。\nしばらく時間をおいてからもう一度お試し下さい";

ShopStoneItem* ShopStoneItem::create() { return createNode<ShopStoneItem>(); }

ShopStoneItem* ShopStoneItem::createStandAlone(engine::Dictionary* result, engine::Node* container,
                                               engine::SEL_CallFuncI member, engine::Object* target) {
    if (!result) return nullptr;
    if (auto* rows = dynamic_cast<engine::Array*>(result->objectForKey("data"))) {
        // Runs from the back so that a removal does not shift rows still to be visited: types 1,
        // 2, 3, 1 lose index 2, then index 1. Counting i down to 1 and using i - 1 keeps the
        // unsigned index from wrapping. The caller's own array is changed.
        for (unsigned int i = rows->count(); i > 0; --i)
            if (isLimitedOffer(rows->objectAtIndex(i - 1))) rows->removeObjectAtIndex(i - 1);
    }
    ShopStoneItem* list = nullptr;
    {
        // The braces end ScaleTwo's life as soon as the layout is read; load opens its own for the
        // rows.
        ScaleTwo scale;
        list = dynamic_cast<ShopStoneItem*>(loadCCB2(kLoaderInfo));
    }
    if (!list) {
        engine::log("ShopStoneItem: the pack list layout cannot be read");
        return nullptr;
    }
    list->load(result, nullptr);
    list->enableItemViewTouch();
    list->initialize(kModeStandAlone);
    if (container) {
        // Half the difference in size on each axis: a container 640 wide and a list 600 wide give
        // x = 20. Without a container the list is returned with no parent.
        const engine::Size box = container->getContentSize(), own = list->getContentSize();
        list->setPosition(engine::Point((box.width - own.width) * 0.5f, (box.height - own.height) * 0.5f));
        container->addChild(list);
    }
    list->setCallback(member, target);
    return list;
}

ShopStoneItem::~ShopStoneItem() {
    // The store was given this object as its listener, so a running purchase is ended before the
    // object goes.
    if (m_buying) ShopPlatform::finishBuy();
    // Releases the nodes bound by onAssignCCBMemberVariable; a node added to its table needs an
    // entry here too.
    for (engine::Node** n : {&m_bgScale9, &m_bgPict, &m_campaign, &m_dlg, &m_comment, &m_btnOK})
        engine::safeRelease(*n);
    engine::safeRelease(m_itemView);
    engine::safeRelease(m_btnEnd);
}

engine::SEL_CCControlHandler ShopStoneItem::onResolveCCBCCControlSelector(engine::Object* target, const char* name) {
    if (target != this) return nullptr;
    if (strcmp(name, "btnPressed") == 0) return cccontrol_selector(ShopStoneItem::btnPressed);
    if (strcmp(name, "btnEnd") == 0) return cccontrol_selector(ShopStoneItem::btnEnd);
    return nullptr;
}

bool ShopStoneItem::onAssignCCBMemberVariable(engine::Object* target, const char* name, engine::Node* node) {
    if (target != this) return false;
    using engine::LayoutMemberBinding;
    if (strcmp(name, "itemView") == 0)
        return LayoutMemberBinding::bind(m_itemView, node, kSourcePath, __FUNCTION__, __LINE__), true;
    if (strcmp(name, "btnEnd") == 0) return LayoutMemberBinding::bind(m_btnEnd, node, kSourcePath, __FUNCTION__, __LINE__), true;
    // Pairs each layout name with its field. The comma expression reports the name as handled
    // whatever bind itself returns.
    const struct {
        const char* name;
        engine::Node** field;
    } nodes[] = {{"bgScale9", &m_bgScale9}, {"bgPict", &m_bgPict}, {"campaign", &m_campaign},
                 {"dlg", &m_dlg},           {"comment", &m_comment}, {"btnOK", &m_btnOK}};
    for (const auto& n : nodes)
        if (strcmp(name, n.name) == 0) return LayoutMemberBinding::bind(*n.field, node, kSourcePath, __FUNCTION__, __LINE__), true;
    return false;
}

// Stand-alone mode shows the close button and sets its own touch priority; in any other mode both
// stay as the layout left them.
void ShopStoneItem::initialize(int mode) {
    m_mode = mode;
    if (mode == kModeStandAlone) {
        if (m_btnEnd) m_btnEnd->setVisible(true);
        if (m_itemView) m_itemView->setTouchPriority(kStandAlonePriority);
    }
}

// Null without an item view or when the item is not a ShopBuyItem; callers test for it.
ShopBuyItem* ShopStoneItem::getRow(int index) const {
    return m_itemView ? dynamic_cast<ShopBuyItem*>(m_itemView->getItem(index)) : nullptr;
}

void ShopStoneItem::load(engine::Dictionary* result, const LoaderInfo2*) {
    if (!m_itemView || !result) return;
    engine::Array* rows = dynamic_cast<engine::Array*>(result->objectForKey("data"));
    const int count = rows ? static_cast<int>(rows->count()) : 0;
    m_itemView->setButtonAction(callfuncI_selector(ShopStoneItem::itemPressed), this);
    // Old rows go first, so loading again replaces the list instead of extending it.
    m_itemView->clearAllItems();
    if (m_campaign) m_campaign->setVisible(false);
    {
        ScaleTwo scale;
        m_itemView->addItem(0, count, &ShopBuyItem::kLoaderInfo);
    }
    // All rows start hidden and only filled ones are shown again. With 8 entries, rows 0 to 5
    // appear and the rest stay hidden, as does a row whose entry is not a Dictionary; itemPressed
    // ignores hidden rows.
    for (int i = 0; i < m_itemView->numItem(); ++i) m_itemView->getItem(i)->setVisible(false);
    for (int j = 0; j < count && j < kMaxRows; ++j) {
        auto* entry = dynamic_cast<engine::Dictionary*>(rows->objectAtIndex(static_cast<unsigned int>(j)));
        ShopBuyItem* row = getRow(j);
        if (!entry || !row) continue;
        // One entry of type 4 among the first six is enough to show the campaign node, which was
        // hidden above.
        if (RowValue::text(entry, "type") == "4" && m_campaign) m_campaign->setVisible(true);
        row->load(entry, nullptr);
        // The picture goes by the row's position, 1 to 6, not by the product.
        row->setPict(j + 1);
        row->setVisible(true);
    }
    // Zero or more is the amount still allowed, and kAgeUnregistered sends the next press to the
    // age dialog.
    m_allowance = RowValue::intOf(result, "remaining_limits");
}

// The unused int lets this serve directly as the callback of a message dialog.
void ShopStoneItem::enableItemViewTouch(int) {
    if (!m_itemView) return;
    m_itemView->setTouchMode(engine::kTouchesOneByOne);
    m_itemView->setTouchEnabled(true);
}

void ShopStoneItem::setTouchEnabled(bool enabled) {
    if (m_itemView) m_itemView->setTouchEnabled(enabled && !m_buying);
}

void ShopStoneItem::itemPressed(int index) {
    ShopBuyItem* row = getRow(index);
    if (!row || !row->isVisible() || m_buying) return;
    // Locked before any dialog or purchase starts, so that a second press cannot change
    // m_pressedRow underway.
    if (m_itemView) m_itemView->setTouchEnabled(false);
    m_pressedRow = index;
    if (m_allowance == kAgeUnregistered) {
        openAgeDlg();
        return;
    }
    checkAllowanceAndBuy();
}

void ShopStoneItem::checkAllowanceAndBuy() {
    ShopBuyItem* row = getRow(m_pressedRow);
    if (!row) {
        enableItemViewTouch();
        return;
    }
    // Only an allowance of zero or more is compared. With 3000 left, a price of 5000 brings the
    // warning while a price of exactly 3000 passes. The warning's button unlocks the rows through
    // callbackLimitWarn.
    if (m_allowance >= 0 && m_allowance < row->getStonePrice()) {
        ScaleTwo scale;
        NetworkModalDlg::show(kLimitTitle, kLimitText, callfuncI_selector(ShopStoneItem::callbackLimitWarn), this, "OK",
                              nullptr, false);
        return;
    }
    buyItem();
}

void ShopStoneItem::openAgeDlg() {
    AgeVerificationDlg* dlg = nullptr;
    {
        ScaleTwo scale;
        dlg = dynamic_cast<AgeVerificationDlg*>(loadCCB2(AgeVerificationDlg::kLoaderInfo));
        if (dlg) {
            dlg->setCallback(callfunc_selector(ShopStoneItem::callbackAgeRegistDlg), this);
            dlg->initialize(0);
            BaseScene* host = BaseScene::get();
            // The host scene takes the dialog only in shop mode; callbackAgeRegistDlg later looks
            // at the parent to remove it the same way.
            if (m_mode == kModeShop && host) {
                host->addModalDlg(dlg, BaseScene::kZDialog);
            } else {
                // Inside a battle there is no host scene: the dialog covers the list.
                addChild(dlg, BaseScene::kZDialog);
            }
        }
    }
    if (!dlg) {
        engine::log("ShopStoneItem: the age dialog layout cannot be read");
        // No dialog means no callback to unlock the rows, so it is done here.
        enableItemViewTouch();
        return;
    }
    m_ageDlg = dlg;
}

void ShopStoneItem::callbackLimitWarn(int) { enableItemViewTouch(); }

void ShopStoneItem::callbackAgeRegistDlg() {
    AgeVerificationDlg* dlg = m_ageDlg;
    // m_ageDlg is cleared below, so a second callback from the same dialog ends here.
    if (!dlg) return;
    // Read while the dialog is still in place; callbackRegistDone checks the new value against the
    // price.
    m_allowance = dlg->updateRemainingLimits();
    // The dialog is still delivering its result: it stays alive until the frame ends.
    dlg->retain();
    dlg->autorelease();
    BaseScene* host = BaseScene::get();
    if (host && dlg->getParent() != this)
        host->removeModalDlg(dlg);
    else
        dlg->removeFromParent();
    m_ageDlg = nullptr;
    ScaleTwo scale;
    if (m_mode == kModeShop && host)
        ModalDlg::show(kRegisteredTitle, kRegisteredText, callfuncI_selector(ShopStoneItem::callbackRegistDone), this,
                       "OK", nullptr);
    else
        ModalDlg::showBattle(this, kRegisteredText, callfuncI_selector(ShopStoneItem::callbackRegistDone), this, "OK",
                             nullptr);
}

void ShopStoneItem::callbackRegistDone(int) { checkAllowanceAndBuy(); }

void ShopStoneItem::buyItem(int) {
    ShopBuyItem* row = getRow(m_pressedRow);
    engine::Dictionary* data = row ? row->getRow() : nullptr;
    // The row can be gone by now, for instance after a reload while a dialog was open; the rows
    // are then unlocked and nothing is bought.
    if (!data) {
        enableItemViewTouch();
        return;
    }
    loadingLayer()->startLoadingAnime(false);
    // Must be set before the store is called: buyListener drops any answer while it is false, and
    // the store can answer inside the call.
    m_buying = true;
    ShopPlatform::buyItem(RowValue::text(data, "product_id"), this,
                          static_cast<SEL_ShopBuyListener>(&ShopStoneItem::buyListener));
    // A store that refused at once has answered already.
    if (m_buying) scheduleOnce(schedule_selector(ShopStoneItem::storeTimeout), kStoreWaitSeconds);
}

void ShopStoneItem::storeTimeout(float) {
    // The limit covers only the wait for the store. Once the store no longer has this purchase
    // pending, the timer does nothing and the listener call is still to come.
    if (!m_buying || !ShopPlatform::isWaitingForStore(this)) return;
    ShopPlatform::finishBuy();
    // Result 2 is neither success (0) nor cancel (1), so the failure text is shown.
    buyListener(2, 0, 0);
}

void ShopStoneItem::buyListener(int result, int balance, int added) {
    // The first answer wins; it also stops the timer and the loading animation.
    if (!m_buying) return;
    m_buying = false;
    unschedule(schedule_selector(ShopStoneItem::storeTimeout));
    loadingLayer()->endLoadingAnime();
    std::string text;
    if (result == 1) {
        text = kCancelledText;
    } else if (result == 0 && added > 0) {
        Player* player = Player::get();
        // Taken before setParams refreshes the player. With 10 stones held and 6 bought the
        // balance is 16 and the message says 10 → 16; without a Player, 16 - 6 gives the same 10.
        const int before = player ? player->stone() : balance - added;
        // The server's balance is the one kept.
        User* user = User::getInstance();
        user->setUserProperty("magic_stone_num", engine::String::create(std::to_string(balance)));
        User::destroyInstance();
        // Runs after the new balance is stored and before the header is redrawn.
        if (player) player->setParams();
        if (BaseScene* host = BaseScene::get()) host->updateHeader();
        char line[128];
        std::snprintf(line, sizeof line, "購入しました\n魔石%d個 → %d個", before, before + added);
        text = line;
    } else if (result != 0) {
        text = kFailedText;
    }
    ScaleTwo scale;
    if (m_mode == kModeShop) {
        // The rows stay locked until the message is confirmed, as its callback is what unlocks
        // them.
        ModalDlg::show(text.c_str(), callfuncI_selector(ShopStoneItem::enableItemViewTouch), this, "OK", nullptr);
        return;
    }
    // Stand-alone mode uses the list's own message box, which btnPressed hides again while
    // unlocking the rows.
    if (m_dlg) m_dlg->setVisible(true);
    if (auto* label = dynamic_cast<engine::LabelProtocol*>(m_comment)) label->setString(text.c_str());
    if (m_btnOK) m_btnOK->setVisible(true);
    if (m_comment) m_comment->setVisible(true);
}

void ShopStoneItem::btnPressed(engine::Object*, unsigned int) {
    enableItemViewTouch();
    for (engine::Node* n : {m_dlg, m_comment, m_btnOK})
        if (n) n->setVisible(false);
}

void ShopStoneItem::btnEnd(engine::Object* sender, unsigned int) {
    auto* node = dynamic_cast<engine::Node*>(sender);
    pressed(node ? node->getTag() : 0);
}

// The back key closes with the close button's tag, so the callback cannot tell the two apart.
void ShopStoneItem::keyBackClickedDlg() { pressed(m_btnEnd ? m_btnEnd->getTag() : 0); }

void ShopStoneItem::pressed(int tag) {
    // The list cannot be closed while its message box is open; btnPressed has to hide that first.
    if (m_dlg && m_dlg->isVisible()) return;
    // The parent may hold the last reference, so the list keeps itself alive through the removal
    // and the callback. The autorelease at the end balances this retain.
    retain();
    removeFromParent();
    if (m_closeTarget && m_closeMember) (m_closeTarget->*m_closeMember)(tag);
    autorelease();
}

}  // namespace N_UI
