/*
 * Runs the shop tab around m_request: whoever sends a request sets it first, and the one answer
 * handler, onControllerCompleted, branches on it to fill the pack list, book a box extension or
 * report a recovery. A press on a paid service passes isBusy, locks the stone list, checks the
 * limit and the stones held, then asks in a dialog whose result method sends the request. The list
 * stays locked until closeDialog, the callback of the plain messages, opens it again. Dialogs and
 * layouts are loaded with the content scale factor at 2.
 */
#include "UI/Shop/Shop.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "UI/BaseScene.h"
#include "UI/ItemView.h"
#include "UI/ModalDlg.h"
#include "UI/QZTextureAtlasMgr.h"
#include "UI/Shop/ScaleTwo.h"
#include "UI/Shop/ShopLimitedLayer.h"
#include "UI/Shop/ShopStoneItem.h"
#include "UI/Shop/StoneDetailDlg.h"
#include "UI/SoundManager.h"
#include "controller/PlayerController.h"
#include "controller/ShopController.h"
#include "controller/ShopPlatform.h"
#include "controller/UnitBoxController.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/layout/LayoutMemberBinding.h"
#include "engine/scene/Director.h"
#include "model/Player.h"
#include "model/RowValue.h"
#include "model/User.h"
#include "services/HttpManager.h"

namespace N_UI {

namespace {

const char* const kNotEnough = "必要な魔石の数が足りません";
const char* const kBoxFull = "これ以上モンスターBOXを拡張することは出来ません";
const char* const kRecovered = "回復しました";
const char* const kSendFailedTitle = "エラーが発生しました";
const char* const kSendFailedText =
    "アプリを再起動してから再度お試し下さい。\n\n解消されない場合、お問い合わせをお願いします。";

// Counts 0 when there is no player, so the price checks below then fail instead of reading through
// null.
int stones() { return Player::get() ? Player::get()->stone() : 0; }

}  // namespace

const char* const Shop::kClassName[] = {"Shop", "ShopStoneItem", "ItemView"};
const LoadFunc Shop::kLoadFunc[] = {
    &loaderFunc<ShopLoader>,
    &loaderFunc<ShopStoneItemLoader>,
    &loaderFunc<ItemViewLoader>,
};
// The 3 is the length of both tables above, which list classes and loaders in the same order; a
// new child class needs an entry in each and a higher count.
const LoaderInfo Shop::kLoaderInfo = {3, Shop::kClassName, Shop::kLoadFunc, true, true};

Shop* Shop::create() { return createNode<Shop>(); }

bool Shop::init() {
    if (!AnimDataLayer::init()) return false;
    setTag(kNodeTag);
    // create() hands out an object this node does not own yet; the retain keeps it for the node's
    // lifetime and is matched by the release in the destructor.
    m_limitedOffers = engine::Array::create();
    m_limitedOffers->retain();
    if (QZTextureAtlasMgr* atlases = QZTextureAtlasMgr::get()) {
        atlases->add(kAtlas);
        // Remembers that the atlas was really added, so the destructor gives back just what this
        // instance took, even if init stopped early or the manager was absent then.
        m_atlasCounted = true;
    }
    return true;
}

Shop::~Shop() {
    if (QZTextureAtlasMgr* atlases = QZTextureAtlasMgr::get())
        if (m_atlasCounted) atlases->remove(kAtlas);
    engine::safeRelease(m_limitedOffers);
    engine::safeRelease(m_shopStoneItem);
    engine::safeRelease(m_limitShopPict);
    engine::safeRelease(m_controller);
    engine::safeRelease(m_serviceController);
    if (m_user) User::destroyInstance();
}

engine::SEL_CCControlHandler Shop::onResolveCCBCCControlSelector(engine::Object* target, const char* name) {
    // Names are matched only for this node as target; for another target the answer is null.
    if (target != this) return nullptr;
    if (strcmp(name, "btnStone") == 0) return cccontrol_selector(Shop::btnStone);
    if (strcmp(name, "btnStamina") == 0) return cccontrol_selector(Shop::btnStamina);
    if (strcmp(name, "btnArena") == 0) return cccontrol_selector(Shop::btnArena);
    if (strcmp(name, "btnExtend") == 0) return cccontrol_selector(Shop::btnExtend);
    if (strcmp(name, "btnLimitShop") == 0) return cccontrol_selector(Shop::btnLimitShop);
    if (strcmp(name, "btnSpecificTrade") == 0) return cccontrol_selector(Shop::btnSpecificTrade);
    return nullptr;
}

bool Shop::onAssignCCBMemberVariable(engine::Object* target, const char* name, engine::Node* node) {
    if (target != this) return false;
    using engine::LayoutMemberBinding;
    // The comma operator runs bind and then yields true, so a matching name is reported as handled
    // whatever bind does.
    if (strcmp(name, "shopStoneItem") == 0)
        return LayoutMemberBinding::bind(m_shopStoneItem, node, kSourcePath, __FUNCTION__, __LINE__), true;
    if (strcmp(name, "limitShopPict") == 0)
        return LayoutMemberBinding::bind(m_limitShopPict, node, kSourcePath, __FUNCTION__, __LINE__), true;
    return false;
}

std::string Shop::heldStonesLine() {
    return "所持魔石数: " + (Player::get() ? Player::get()->getDispStone() : std::string("0")) + "個";
}

void Shop::onEnter() {
    AnimDataLayer::onEnter();
    setBgPict(static_cast<EBG>(7), 1);
    SoundManager::getInstance()->playBgm(2, 0, false);
    if (m_shopStoneItem) {
        m_shopStoneItem->initialize(ShopStoneItem::kModeShop);
        m_shopStoneItem->setParentLayer(this);
    }
    // Built on the first entry and kept, so coming back to the tab reuses the same controller and
    // user while the list is requested anew.
    if (!m_controller) m_controller = new ShopController();
    if (!m_user) m_user = User::getInstance();
    m_request = kRequestList;
    if (m_shopStoneItem) m_shopStoneItem->setTouchEnabled(true);
    startLoadingAnime(false);
    // When load returns false the loading animation started above is stopped here, as the request
    // did not get under way.
    if (!m_controller->load(this, completion())) endLoadingAnime();
}

void Shop::enterTransFinished() {
    AnimDataLayer::enterTransFinished();
    // Type 1 leads straight to the extension dialog once the transition is over. It calls
    // extendExec and not btnExtend, so the isBusy check is not made on this path.
    if (m_dlgType == 1) extendExec();
}

// Answers for the list, the extension and the recovery all arrive here, told apart by m_request. A
// null or non-dictionary object matches none of the branches and just reaches the common refresh
// at the end.
void Shop::onControllerCompleted(engine::Object* object) {
    auto* result = dynamic_cast<engine::Dictionary*>(object);
    m_limitedOffers->removeAllObjects();
    if (result && m_request == kRequestList) {
        auto* rows = dynamic_cast<engine::Array*>(result->objectForKey("data"));
        engine::Object* time = result->objectForKey("time");
        // Held across the removal below, which may drop the last reference; the rows still need
        // the value in the loop. The matching release follows the loop.
        if (time) time->retain();
        result->removeObjectForKey("time");
        // Each row is looked at once; a removal leaves the index on the next row.
        for (unsigned int i = 0; rows && i < rows->count();) {
            auto* row = dynamic_cast<engine::Dictionary*>(rows->objectAtIndex(i));
            const std::string type = row ? RowValue::text(row, "type") : std::string();
            // Types 2 and 3 move to the limited offers, the rest stay in the pack list. With types
            // 1, 2, 3, 1 the index stays at 1 for two removals, then passes the last row, leaving
            // 1, 1 as packs.
            if (type == "2" || type == "3") {
                if (time) row->setObject(time, "time");
                // Added before it is removed from rows, so the row keeps an owner throughout the
                // move.
                m_limitedOffers->addObject(row);
                rows->removeObjectAtIndex(i);
            } else {
                ++i;
            }
        }
        if (time) time->release();
        if (m_limitShopPict) m_limitShopPict->setVisible(false);
        if (m_shopStoneItem) m_shopStoneItem->load(result, nullptr);
    } else if (result && m_request == kRequestExtend) {
        User* user = User::getInstance();
        Player* player = Player::get();
        const int newSize = RowValue::intOf(result, "unit_num");
        // Read before unit_num is overwritten below, since the closing message shows both sizes,
        // such as 50 → 55.
        const int oldSize = RowValue::intOf(user->getUserBase(), "unit_num");
        const int total = (player ? player->stone() : 0) - kCost;
        int free = player ? player->stoneFree() : 0;
        int paid = player ? player->stonePay() : 0;
        user->setProperty("unit_num", engine::String::create(RowValue::text(result, "unit_num")));
        user->setProperty("magic_stone_num", engine::String::create(std::to_string(total)));
        // The free stones go first; what they lack comes from the paid ones.
        free -= kCost;
        // With 2 free and 8 paid stones, free becomes -1, paid 8 - 1 = 7 and free 0, which agrees
        // with the total of 10 - 3 = 7.
        if (free < 0) {
            paid += free;
            free = 0;
        }
        user->setProperty("pay_magic_stone_num", engine::String::create(std::to_string(paid)));
        user->setProperty("free_magic_stone_num", engine::String::create(std::to_string(free)));
        user->save();
        User::destroyInstance();
        char text[96];
        std::snprintf(text, sizeof text, "拡張しました\n%d → %d", oldSize, newSize);
        message(text);
    } else if (result && m_request == kRequestRecovery) {
        if (m_recoverStamina) {
            if (Player* player = Player::get()) player->setParams();
            if (BaseScene* host = BaseScene::get())
                host->runRecoveryStaminaAnimation(Player::get() ? Player::get()->maxStamina() : 0);
        }
        message(kRecovered);
    }
    if (Player* player = Player::get()) player->setParams();
    if (BaseScene* host = BaseScene::get()) host->updateHeader();
    // The handler gives up the reference to the answer here, after its last use; an early return
    // added above would skip this release.
    if (object) object->release();
}

// Without a host scene nothing counts as busy.
bool Shop::isBusy() const {
    BaseScene* host = BaseScene::get();
    return host && (host->getModalDlg() || host->getIsTransition());
}

void Shop::lockList() {
    if (m_shopStoneItem) m_shopStoneItem->setTouchEnabled(false);
}

// Callers may lock the list and return right after this, since OK leads to closeDialog, which
// unlocks it. Call it with no other ScaleTwo alive: the inner one would set the factor to 1 on
// leaving, not back to 2.
void Shop::message(const char* text) {
    ScaleTwo scale;
    ModalDlg::show(text, callfuncI_selector(Shop::closeDialog), this, "OK", nullptr);
}

// Common way out of the dialogs, also called directly with 0 after a cancel or when the stone
// dialog fails to load. The argument is ignored, so each button has the same effect.
void Shop::closeDialog(int) {
    if (m_shopStoneItem) m_shopStoneItem->setTouchEnabled(true);
    if (BaseScene* host = BaseScene::get()) host->removeModalDlg();
}

void Shop::btnStone(engine::Object*, unsigned int) {
    if (isBusy()) return;
    lockList();
    StoneDetailDlg* dlg = nullptr;
    {
        ScaleTwo scale;
        dlg = dynamic_cast<StoneDetailDlg*>(loadCCB2(StoneDetailDlg::kLoaderInfo));
        if (dlg) {
            dlg->setCallback(callfuncI_selector(Shop::closeDialog), this);
            if (BaseScene* host = BaseScene::get()) host->addModalDlg(dlg, BaseScene::kZDialog);
        }
    }
    // No dialog means no callback to unlock the list, so it is done here.
    if (!dlg) closeDialog(0);
}

void Shop::btnStamina(engine::Object*, unsigned int) {
    if (isBusy()) return;
    lockList();
    Player* player = Player::get();
    if (player && player->getCurrentStamina() >= player->maxStamina()) {
        message("スタミナは既に最大なため\n回復できません");
        return;
    }
    if (stones() < kCost) {
        message(kNotEnough);
        return;
    }
    char text[160];
    std::snprintf(text, sizeof text, "魔石を%d個使用して\nスタミナを全回復します\n", kCost);
    // Must be set before the dialog opens: modalStaminaResult serves both recoveries and picks the
    // request by this flag, and the answer handler uses it again for the animation.
    m_recoverStamina = true;
    ScaleTwo scale;
    // The joined string is a temporary that lives until this call has returned, so its c_str()
    // must not be stored for later use.
    ModalDlg::show("スタミナ回復", (text + heldStonesLine()).c_str(), callfuncI_selector(Shop::modalStaminaResult), this,
                   "回復する", "キャンセル");
}

void Shop::btnArena(engine::Object*, unsigned int) {
    if (isBusy()) return;
    lockList();
    // The full mark is kCost itself: at 3 the message appears, at 2 the purchase goes on. Changing
    // the price would therefore move this threshold too.
    if (m_user && m_user->currentColosseumStamina() >= kCost) {
        message("BPは既に最大なため\n回復できません");
        return;
    }
    if (stones() < kCost) {
        message(kNotEnough);
        return;
    }
    char text[160];
    std::snprintf(text, sizeof text, "魔石を%d個使用して\nBPを全回復します\n", kCost);
    m_recoverStamina = false;
    ScaleTwo scale;
    ModalDlg::show("BP回復", (text + heldStonesLine()).c_str(), callfuncI_selector(Shop::modalStaminaResult), this,
                   "回復する", "キャンセル");
}

void Shop::btnExtend(engine::Object*, unsigned int) {
    if (isBusy()) return;
    extendExec();
}

void Shop::extendExec() {
    lockList();
    User* user = User::getInstance();
    int size = RowValue::intOf(user->getUserBase(), "unit_num");
    // The size is already copied into an int, so nothing below needs the user object.
    User::destroyInstance();
    // A size of 0 or less is taken as the default of 50, so the dialog does not show an empty box.
    if (size < 1) size = kDefaultBox;
    if (size >= kBoxLimit) {
        message(kBoxFull);
        return;
    }
    if (stones() < kCost) {
        message(kNotEnough);
        return;
    }
    char text[256];
    std::snprintf(text, sizeof text, "魔石を%d個使用して\nモンスターBOXを%dつ拡張します\n現在の枠数: %d\n%s", kCost,
                  kExtendPlaces, size, heldStonesLine().c_str());
    ScaleTwo scale;
    ModalDlg::show("モンスターBOXの拡張", text, callfuncI_selector(Shop::modalUnitboxResult), this, "拡張する",
                   "キャンセル");
}

void Shop::btnLimitShop(engine::Object*, unsigned int) {
    if (isBusy()) return;
    engine::Dictionary* data = engine::Dictionary::create();
    data->setObject(m_limitedOffers, "data");
    ShopLimitedLayer* layer = nullptr;
    {
        ScaleTwo scale;
        layer = dynamic_cast<ShopLimitedLayer*>(loadCCB2(ShopLimitedLayer::kLoaderInfo));
        if (layer) layer->load(data, nullptr);
    }
    // Pushed after the inner block has ended, so the factor is back at 1 when the layer goes in.
    if (layer) pushLayer(layer, true, true);
}

void Shop::btnSpecificTrade(engine::Object*, unsigned int) {
    if (isBusy()) return;
    ShopPlatform::openURL(HttpManager::getInstance()->makeURL("/static/transaction", ""));
}

void Shop::modalUnitboxResult(int button) {
    if (BaseScene* host = BaseScene::get()) host->removeModalDlg();
    // Only button 1 confirms; another value counts as a cancel and just unlocks the list.
    if (button != 1) {
        closeDialog(0);
        return;
    }
    startLoadingAnime(false);
    // Set before sending, because the answer handler chooses its branch by this value.
    m_request = kRequestExtend;
    auto* controller = new UnitBoxController();
    engine::safeRelease(m_serviceController);
    // The member takes over the reference from new, so there is no retain; the previous service
    // controller was released just before, and this one goes with the next request or the
    // destructor.
    m_serviceController = controller;
    if (!controller->extendsUnitBox(this, completion())) sendFailed();
}

void Shop::modalStaminaResult(int button) {
    if (BaseScene* host = BaseScene::get()) host->removeModalDlg();
    if (button != 1) {
        closeDialog(0);
        return;
    }
    startLoadingAnime(false);
    m_request = kRequestRecovery;
    auto* controller = new PlayerController();
    engine::safeRelease(m_serviceController);
    m_serviceController = controller;
    // One method sends either recovery; both share kRequestRecovery, so m_recoverStamina alone
    // tells them apart afterwards.
    const bool sent = m_recoverStamina ? controller->recoverStamina(this, completion())
                                       : controller->recoverColosseumStamina(this, completion());
    if (!sent) sendFailed();
}

void Shop::sendFailed() {
    // Taken before m_request is cleared below, as the last step still has to know which request
    // failed.
    const bool box = m_request == kRequestExtend;
    endLoadingAnime();
    m_request = kRequestNone;
    engine::Director* director = engine::Director::getInstance();
    const float previous = director->getContentScaleFactor();
    director->setContentScaleFactor(2.0f);
    ModalDlg::show(kSendFailedTitle, kSendFailedText, callfuncI_selector(Shop::closeDialog), this, "OK", nullptr);
    // The box extension's failure puts the factor back; the recovery's leaves it at 2.
    if (box) director->setContentScaleFactor(previous);
}

}  // namespace N_UI
