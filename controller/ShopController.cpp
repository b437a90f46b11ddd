/*
 * Sends the shop's requests through send() and sorts the replies in onCompleted() by the kind read
 * back from the reply's tag. List and balance requests note the billing handler's balance
 * generation as they go out; comparing it on reply tells whether the stone counts are still
 * current. Lists, ages and balances are answered by notification, while registrations go to the
 * buy receiver, which also hears of their failures through onControllerError().
 */
#include "controller/ShopController.h"

#include <cstdlib>
#include <cstring>
#include <utility>

#include "app/BillingAssets.h"
#include "app/BillingEventHandler.h"
#include "app/BillingManager.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/FaultInjection.h"
#include "engine/base/Log.h"
#include "engine/base/String.h"
#include "model/ModelContainer.h"
#include "model/Player.h"
#include "model/RowValue.h"
#include "model/Shop.h"
#include "model/User.h"
#include "UI/NetworkModalDlg.h"
#include "engine/scene/Director.h"
#include "services/HttpManager.h"
#include "services/HttpManagerResponse.h"

const char* const ShopController::kNotification = "GetShopNotification";
const char* const ShopController::kTagPrefix = "ShopComplete";

namespace {

// Asks the buyer to get in touch if a purchased item has not been granted.
const char* const kBuyFailedText = "購入したアイテムが正常に付与されていない場合、お問い合わせ下さい";
// Says the shop is unavailable at present and asks the user to try again later.
const char* const kShopClosedText =
    "只今ショップはご利用になれません。\nしばらく時間をおいてからもう一度お試し下さい";

// Purchase registrations of every controller get tags of their own.
int s_buySerial = 0;

// A null dictionary gives def too, so callers need not check it first.
std::string textOr(engine::Dictionary* d, const char* key, const char* def) {
    return d && RowValue::has(d, key) ? RowValue::text(d, key) : std::string(def);
}

// tagFor(2) gives "ShopComplete_2", which kindOfTag() reads back as 2.
std::string tagFor(int kind) { return std::string(ShopController::kTagPrefix) + "_" + std::to_string(kind); }

// Balances from a "shop" answer into the user model; "total_balance" is the total.
void mirrorBalances(engine::Dictionary* data) {
    const int total = std::atoi(textOr(data, "total_balance", "0").c_str());
    User* user = User::getInstance();
    user->setProperty("magic_stone_num", engine::String::create(std::to_string(total)));
    user->setProperty("pay_magic_stone_num", engine::String::create(textOr(data, "pay_stone", "0")));
    user->setProperty("free_magic_stone_num", engine::String::create(textOr(data, "free_stone", "0")));
    // The three counts are saved before the instance is given up; user must not be used after
    // that.
    user->save();
    User::destroyInstance();
    BillingEventHandler::setBalancesOwed(false);
    if (Player* player = Player::get()) player->setParams();
}

// The balances the device holds, in the keys of a "shop" answer.
engine::Dictionary* heldBalances() {
    User* user = User::getInstance();
    engine::Dictionary* base = user->getUserBase();
    engine::Dictionary* held = engine::Dictionary::create();
    // Each pair is the answer's key and the user column it is read from, so "pay_stone" comes from
    // "pay_magic_stone_num".
    for (const auto& key : {std::make_pair("total_balance", "magic_stone_num"),
                            std::make_pair("pay_stone", "pay_magic_stone_num"),
                            std::make_pair("free_stone", "free_magic_stone_num")}) {
        // A column the user row lacks is left out, and the reader's own default then applies.
        if (RowValue::has(base, key.second))
            held->setObject(engine::String::create(RowValue::text(base, key.second)), key.first);
    }
    User::destroyInstance();
    return held;
}

}  // namespace

ShopController::ShopController() : m_shop(Shop::getInstance()) { setModel(m_shop); }

ShopController::~ShopController() {
    // The base lets go of the model first, so that it holds no pointer to it once the instance is
    // given up.
    setModel(nullptr);
    Shop::destroyInstance();
}

bool ShopController::load(engine::Object* target, engine::SEL_CallFuncO callback) {
    return getShopItemList(target, callback);
}

bool ShopController::getShopItemList(engine::Object* target, engine::SEL_CallFuncO callback) {
    // The old rows go at once, so the model does not offer the previous list while the reply is
    // awaited.
    reset();
    return send(target, callback, kList, "shop", nullptr, kNotification, tagFor(kList));
}

bool ShopController::registAge(engine::Object* target, engine::SEL_CallFuncO callback, engine::Dictionary* params) {
    // Without params an empty dictionary is sent, so this request carries "params" in either case,
    // unlike the list request.
    return send(target, callback, kAgeRegist, "shop/ageregist", params ? params : engine::Dictionary::create(),
                kNotification, tagFor(kAgeRegist));
}

bool ShopController::getBalances(engine::Object* target, engine::SEL_CallFuncO callback) {
    // The server function is the list's, but the tag carries kind 3, so the reply takes the
    // balances branch and does not set the store up.
    return send(target, callback, kBalances, "shop", nullptr, kNotification, tagFor(kBalances));
}

// The seventh registration gets the tag "ShopComplete_1_7". kindOfTag() still reads 1 from it,
// because atoi stops at the second underscore.
bool ShopController::buyItem(const std::string& productId, const std::string& transactionId,
                             const std::string& receipt) {
    engine::Dictionary* params = engine::Dictionary::create();
    params->setObject(engine::String::create(productId), "product_id");
    params->setObject(engine::String::create(transactionId), "transaction_id");
    params->setObject(engine::String::create(receipt), "receipt");
    // Target, callback and notification stay as they were: the reply is not posted.
    return send(m_target, m_targetCallback, kBuy, "shop/buy", params, m_notificationName.c_str(),
                tagFor(kBuy) + "_" + std::to_string(++s_buySerial));
}

bool ShopController::send(engine::Object* target, engine::SEL_CallFuncO callback, int kind, const char* func,
                          engine::Dictionary* params, const char* notification, const std::string& tag) {
    engine::Dictionary* request = engine::Dictionary::create();
    request->setObject(engine::String::create(func), "func");
    if (params) request->setObject(params, "params");
    setRequest(target, callback, kind, notification, callfuncO_selector(ShopController::onCompleted), tag, request);
    // Noted before the transfer, so a credit that lands at any moment after sending makes the
    // reply count as outdated. Registrations and age requests leave the number alone.
    if (kind == kList || kind == kBalances) m_balancesAskedAt = BillingEventHandler::balanceGeneration();
    return HttpManager::getInstance()->normalTransfer(this, m_completion, m_tag.c_str(), m_request);
}

engine::Array* ShopController::getShopItems() { return m_shop->getList(); }

void ShopController::reset() { m_shop->removeAll(); }

void ShopController::setSelectedItem(engine::Object* item) { m_shop->setSelectedItem(item); }

engine::Object* ShopController::getSelectedItem() { return m_shop->getSelectedItem(); }

void ShopController::setBuyReceiver(engine::Object* target, engine::SEL_CallFuncO callback) {
    m_buyTarget = target;
    m_buyCallback = callback;
}

int ShopController::kindOfTag(const char* tag) {
    const size_t prefix = std::strlen(kTagPrefix);
    // Once the prefix has matched, tag[prefix] is at worst the terminating zero, so reading it
    // stays inside the string. "ShopCompleted_1" gives -1 because a "d" stands where the
    // underscore must be.
    if (!tag || std::strncmp(tag, kTagPrefix, prefix) != 0 || tag[prefix] != '_') return -1;
    return std::atoi(tag + prefix + 1);
}

void ShopController::onCompleted(engine::Object* object) {
    auto* answer = dynamic_cast<HttpManagerResponse*>(object);
    // Released before the branches, because the list branch may send a new request under the same
    // tag, and a later release would hit that one.
    releaseRequest();
    if (!answer || !answer->getJson()) {
        ControllerBase::errorProc(answer);
        return;
    }
    const int kind = kindOfTag(answer->getTag());
    engine::Dictionary* body = answer->getDictionary();
    // data stays null when the body or the member is missing or is not a dictionary; the branches
    // below put an empty dictionary in its place.
    engine::Dictionary* data = body ? dynamic_cast<engine::Dictionary*>(body->objectForKey("data")) : nullptr;
    // Balances asked for before the last registration are older than the ones it brought.
    const bool balancesCurrent = m_balancesAskedAt == BillingEventHandler::balanceGeneration();
    // A list sent at generation 4 and answered at generation 5 is outdated, and the repeated
    // request then notes 5. The comparison is made above, before the repeat, because
    // getShopItemList() overwrites m_balancesAskedAt.
    if (kind == kList) {
        // A credit since it was asked for spent some of the allowance it tells: only a list asked for
        // after the last credit is shown, so the list is asked for again (when that cannot be sent,
        // this one is shown with the device's stones).
        if (!balancesCurrent && getShopItemList(m_target, m_targetCallback)) return;
        // Outdated balances get here only when the repeat could not be sent. The attempt has
        // already emptied the model, and this call fills it again from the reply at hand.
        onListAnswered(data ? data : engine::Dictionary::create(), body ? body->objectForKey("time") : nullptr,
                       balancesCurrent);
    } else if (kind == kAgeRegist) {
        engine::Dictionary* result = data ? data : engine::Dictionary::create();
        postNotification(kNotification, result);
    } else if (kind == kBalances) {
        // An outdated or missing answer is posted as an empty dictionary, so the requester is
        // still told and can see that no counts came.
        onBalancesAnswered(data && balancesCurrent ? data : engine::Dictionary::create());
    } else if (kind == kBuy) {
        if (engine::FaultInjection::shouldFail("answer parse")) {
            // An answer that cannot be read: the purchase stays with the store.
            if (!m_quiet) ControllerBase::errorProc(nullptr);
            // Null tells the receiver that there is no readable answer, as opposed to a record
            // that reports a refusal.
            passToBuyReceiver(nullptr);
            return;
        }
        passToBuyReceiver(answer);
    }
}

void ShopController::onListAnswered(engine::Dictionary* data, engine::Object* time, bool balancesCurrent) {
    engine::Array* products = dynamic_cast<engine::Array*>(data->objectForKey("product_list"));
    if (!products) products = engine::Array::create();
    // Older balances leave the stones alone, and the result tells the device's.
    engine::Dictionary* balances = balancesCurrent ? data : heldBalances();
    const int total = std::atoi(textOr(balances, "total_balance", "0").c_str());
    // setupItems() takes the total along with the packs; the other call hands over the packs
    // alone, so no outdated answer sets the store's total.
    if (balancesCurrent)
        BillingManager::getInstance()->setupItems(BillingAssets::create(products), total);
    else
        BillingManager::getInstance()->setupPacks(BillingAssets::create(products));
    // The model must be filled before the result is built, since getShopItems() below reads the
    // rows back from it.
    getModel()->setList(products);
    if (balancesCurrent) mirrorBalances(data);

    engine::Dictionary* result = engine::Dictionary::create();
    result->setObject(engine::String::create("array"), "data-type");
    engine::Array* items = getShopItems();
    result->setObject(items ? static_cast<engine::Object*>(items) : engine::Array::create(), "data");
    result->setObject(engine::String::create(std::to_string(total)), "total_balance");
    for (const char* key : {"free_stone", "pay_stone"})
        result->setObject(engine::String::create(textOr(balances, key, "0")), key);
    // Read from data even when the balances are outdated, because heldBalances() supplies no
    // allowance.
    result->setObject(engine::String::create(textOr(data, "remaining_limits", "0")), "remaining_limits");
    result->setObject(engine::String::create(time ? RowValue::textOf(time) : std::string("0")), "time");
    postNotification(kNotification, result);
}

void ShopController::onBalancesAnswered(engine::Dictionary* data) {
    // The receiver credits them: it compares them with the balances held before.
    postNotification(kNotification, data);
}

void ShopController::passToBuyReceiver(engine::Object* answer) {
    // Until both a target and a callback are set, the answer is dropped here.
    if (m_buyTarget && m_buyCallback) (m_buyTarget->*m_buyCallback)(answer);
}

void ShopController::onControllerError(HttpManagerResponse* answer) {
    // A null answer gives -1, which matches neither kind, so answer is not null inside the quiet
    // branch.
    const int answered = answer ? kindOfTag(answer->getTag()) : -1;
    if (m_quiet && (answered == kBuy || answered == kBalances)) {
        // This branch returns before the base handler runs, so it releases the request itself.
        releaseRequest();
        engine::JsonNode* json = answer->getJson();
        engine::log("ShopController: a purchase registration failed (status %d, code %s); kept for the next try",
                    answer->getStatus(), json ? json->memberString("code", "-1") : "-1");
        passToBuyReceiver(answer);
        return;
    }
    ControllerBase::onControllerError(answer);
    // A registration without an answer is offered again by the retry dialog; every other
    // failure ends the purchase.
    const int kind = answer ? kindOfTag(answer->getTag()) : -1;
    // Status -1 is the case without an answer: the receiver hears nothing yet, as the retry may
    // still bring one. A failed balance request is passed on by the same rule as a registration.
    if ((kind == kBuy || kind == kBalances) && answer->getStatus() != -1) passToBuyReceiver(answer);
}

void ShopController::errorProc(HttpManagerResponse* answer) {
    engine::JsonNode* json = answer ? answer->getJson() : nullptr;
    const std::string code = json ? json->memberString("code", "-1") : "-1";
    const int number = std::atoi(code.c_str());
    // These three codes get the purchase dialog with the code in its title. Other codes, a reply
    // without JSON and hidden dialogs go to the base.
    if (json && !m_hiddenDialogFlg && (number == 150201 || number == 150202 || number == 150203)) {
        showErrorModalDlg(("購入に失敗しました(" + code + ")").c_str(), kBuyFailedText);
        return;
    }
    ControllerBase::errorProc(answer);
}

std::string ShopController::getSystemErrorMessage(const char* code) {
    // Chosen by the kind of the request last set up; for the list the code plays no part.
    if (m_requestKind == kList) return kShopClosedText;
    return ControllerBase::getSystemErrorMessage(code);
}

void ShopController::systemErrorCallback(int tag) {
    // Only the request is released for these two kinds; the base's handling is skipped.
    if (m_requestKind == kBuy || m_requestKind == kBalances) {
        releaseRequest();
        return;
    }
    ControllerBase::systemErrorCallback(tag);
}

void ShopController::sendErrDlgScene(int tag) { sendErrDlgSceneMypage(tag); }

void ShopController::showErrorModalDlg(const char* title, const char* text) {
    engine::Director* director = engine::Director::getInstance();
    const float previous = director->getContentScaleFactor();
    // The scale factor belongs to the director, not to the dialog, so it is raised only while the
    // dialog is built and then put back; otherwise everything created later would see 2.
    director->setContentScaleFactor(2.0f);
    N_UI::NetworkModalDlg::show(title, text, callfuncI_selector(ShopController::systemErrorCallback), this, nullptr,
                                nullptr, false);
    director->setContentScaleFactor(previous);
}
