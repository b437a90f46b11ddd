/*
 * Runs the lottery's requests and decides locally whether a draw can be paid for. The type is set
 * first; the list reply then fills m_gachaId and m_cost, on which check(), drawGacha() and the
 * drop rate request depend, unless the caller sets them by hand. Replies come back to
 * onCompleted(), which sorts them by the kind in their tag. A draw is booked into the stages, the
 * unit box and the user's balance before its result is delivered, so the screen sees the new
 * state.
 */
#include "controller/GachaController.h"

#include <algorithm>
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "UI/BaseScene.h"
#include "UI/Gacha/GachaListScene.h"
#include "UI/NetworkModalDlg.h"
#include "StartScene.h"
#include "engine/base/String.h"
#include "engine/base/Value.h"
#include "engine/scene/Director.h"
#include "model/Gacha.h"
#include "model/QuestStage.h"
#include "model/UnitBox.h"
#include "model/UnitMaster.h"
#include "model/User.h"
#include "services/GameUtil.h"
#include "services/HttpManagerResponse.h"
#include "services/N_QZ.h"

const char* const GachaController::GACHA_FREE = "free";
const char* const GachaController::GACHA_PAID = "paid";
const char* const GachaController::GACHA_EVENT = "event";

namespace {

engine::String* str(const std::string& s) { return engine::String::create(s); }

std::string withCommas(int64_t v) {
    std::string out;
    N_QZ::numberFormat(out, std::to_string(v).c_str());
    return out;
}

// Declared apart from its definition because GCC does not take the attribute on a function
// definition. It makes the compiler check the arguments against the pattern, hence the casts to
// long long for %lld.
std::string format(const char* pattern, ...) __attribute__((format(printf, 1, 2)));
std::string format(const char* pattern, ...) {
    // vsnprintf() ends the text within the buffer: anything past 511 bytes is cut. Japanese
    // characters take three bytes each in UTF-8, so a dialog text fills it sooner than its length
    // suggests.
    char buffer[512];
    va_list args;
    va_start(args, pattern);
    std::vsnprintf(buffer, sizeof(buffer), pattern, args);
    va_end(args);
    return buffer;
}

const char* notificationOf(int kind) {
    switch (kind) {
    case GachaController::kList:
        return "GachaListNotification";
    case GachaController::kDraw:
        return "LotGachaNotification";
    case GachaController::kResult:
        return "GetResultNotification";
    default:
        return "GetGachaDropRateNotification";
    }
}

}  // namespace

// The three instances are taken once and used by the methods without a null check; the destructor
// makes the matching destroyInstance() calls.
GachaController::GachaController() {
    m_unitMaster = UnitMaster::getInstance();
    m_user = User::getInstance();
    m_gacha = Gacha::getInstance();
}

GachaController::~GachaController() {
    UnitMaster::destroyInstance();
    User::destroyInstance();
    Gacha::destroyInstance();
}

std::string GachaController::getType() const { return m_type; }
void GachaController::setType(std::string type) { m_type = std::move(type); }
std::string GachaController::getCost() const { return m_cost; }
void GachaController::setCost(std::string cost) { m_cost = std::move(cost); }
std::string GachaController::getGachaId() const { return m_gachaId; }
void GachaController::setGachaId(std::string id) { m_gachaId = std::move(id); }

// The pointer leads into m_dialogText, so it holds only until the next setModalDigTxt() or a
// check() that sets a text. Null means that no text is set, which differs from an empty one.
const char* GachaController::getModalDigTxt() const { return m_hasDialogText ? m_dialogText.c_str() : nullptr; }

void GachaController::setModalDigTxt(const char* text) {
    m_hasDialogText = text != nullptr;
    m_dialogText = text ? text : "";
}

bool GachaController::getGachaList(engine::Object* target, engine::SEL_CallFuncO selector) {
    engine::Dictionary* params = engine::Dictionary::create();
    // A type that is empty, "0" or not a number is left out of the request; onCompleted() then
    // leaves the id and cost as they are.
    if (std::atoi(m_type.c_str()) != 0) params->setObject(str(m_type), "type");
    return sendRequest(target, selector, kList, notificationOf(kList), kTagPrefix, "gacha/list", params,
                       callfuncO_selector(GachaController::onCompleted));
}

bool GachaController::drawGacha(engine::Object* target, engine::SEL_CallFuncO selector, std::string /*category*/,
                                engine::Dictionary* params) {
    // The caller's own dictionary is extended, not a copy, and a "gacha_id" already in it is
    // replaced.
    engine::Dictionary* sent = params ? params : engine::Dictionary::create();
    sent->setObject(str(m_gachaId), "gacha_id");
    return sendRequest(target, selector, kDraw, notificationOf(kDraw), kTagPrefix, "gacha/lot", sent,
                       callfuncO_selector(GachaController::onCompleted));
}

bool GachaController::getResult(engine::Object* target, engine::SEL_CallFuncO selector) {
    return sendRequest(target, selector, kResult, notificationOf(kResult), kTagPrefix, "gacha/result", nullptr,
                       callfuncO_selector(GachaController::onCompleted));
}

bool GachaController::getGachaDropRate(engine::Object* target, engine::SEL_CallFuncO selector,
                                       std::string /*category*/, int /*number*/) {
    engine::Dictionary* params = engine::Dictionary::create();
    params->setObject(str(m_gachaId), "gacha_id");
    return sendRequest(target, selector, kDropRate, notificationOf(kDropRate), kTagPrefix, "gacha/droprate", params,
                       callfuncO_selector(GachaController::onCompleted));
}

// Tests in order the user data, the space in the unit box, the type and the balance. Missing user
// data or a type other than 1 and 2 returns false with the reason and the dialog text of the
// previous call still in place.
bool GachaController::check(std::string /*category*/, unsigned int count) {
    // Cleared first, so that a failed check reports no possible draws.
    m_maxCount = 0;
    engine::Dictionary* base = m_user->getUserBase();
    if (!base) return false;
    if (GameUtil::isUnitBoxMax()) {
        m_reason = kReasonBoxFull;
        setModalDigTxt("ユニットBOXがいっぱいです。拡張しますか？");
        return false;
    }
    // Type 1 is paid in magic stones, type 2 in friend points.
    const int type = std::atoi(m_type.c_str());
    if (type != 1 && type != 2) return false;
    const int64_t cost = std::atoll(m_cost.c_str());
    // A negative balance counts as none.
    const int64_t have = std::max<int64_t>(0, std::atoll(textOf(base, type == 1 ? "magic_stone_num" : "friend_point").c_str()));
    const int64_t total = cost * static_cast<int64_t>(count);
    const int64_t after = have - total;
    std::string shortage, confirmation;
    // The wording for several draws appears for stones at exactly 5, for friend points at any
    // count above 1. Both texts are built before the balance is compared; a negative remainder
    // stays unseen, because the confirmation is only used when the balance suffices.
    if (type == 1) {
        shortage = format("魔石が足りません。\n購入しますか？\n所持魔石数: %lld個", static_cast<long long>(have));
        confirmation = count == 5 ? format("魔石%lld個を消費し%u連召喚します。\n所持魔石数: %lld個 → %lld個",
                                           static_cast<long long>(total), count, static_cast<long long>(have),
                                           static_cast<long long>(after))
                                  : format("魔石%lld個を消費し召喚します。\n所持魔石数: %lld個 → %lld個",
                                           static_cast<long long>(total), static_cast<long long>(have),
                                           static_cast<long long>(after));
    } else {
        // The temporary strings behind c_str() live until the end of the full expression, so they
        // are still valid inside format().
        shortage = format("フレンドptが足りません。\n現在のフレンドpt %spt", withCommas(have).c_str());
        confirmation = count > 1 ? format("フレンドpt%sを消費し%u連召喚します。\n所持フレンドpt %spt → %spt",
                                          withCommas(total).c_str(), count, withCommas(have).c_str(),
                                          withCommas(after).c_str())
                                 : format("フレンドpt%sを消費し召喚します。\n所持フレンドpt %spt → %spt",
                                          withCommas(total).c_str(), withCommas(have).c_str(),
                                          withCommas(after).c_str());
    }
    // Set ahead of the comparison and replaced by the confirmation once the balance is found
    // sufficient.
    setModalDigTxt(shortage.c_str());
    if (have < total) {
        m_reason = kReasonShort;
        return false;
    }
    // Counts what the whole balance could buy, not what was asked for, up to 5. With a cost of 5
    // and 12 stones, a check for one draw gives 12 / 5 = 2; with 40 stones the quotient 8 becomes
    // 5. A cost of zero or less skips the division and gives 5.
    m_maxCount = cost > 0 ? static_cast<unsigned int>(std::min<int64_t>(have / cost, 5)) : 5;
    m_reason = kReasonOK;
    setModalDigTxt(confirmation.c_str());
    return true;
}

engine::Array* GachaController::getUnitNameList(engine::Array* unitIds) {
    engine::Array* names = engine::Array::create();
    engine::Array* rows = m_unitMaster->getUnitNameList(unitIds);
    // A null result from the master leaves the list empty; the caller still gets an array.
    if (rows)
        for (engine::Object* o : *rows) names->addObject(str(textOf(dynamic_cast<engine::Dictionary*>(o), "name")));
    return names;
}

engine::Array* GachaController::getGachaImageList(std::string gachaId) {
    return m_gacha->getGachaImageInfo(std::move(gachaId), "5");
}

engine::Array* GachaController::getFriendGachaImageList(std::string gachaId) {
    return m_gacha->getGachaImageInfo(std::move(gachaId), "1");
}

void GachaController::onCompleted(engine::Object* answer) {
    auto* response = dynamic_cast<HttpManagerResponse*>(answer);
    const char* tag = response ? response->getTag() : nullptr;
    finishRequest(tag);
    // A reply that fails here is not delivered to the target by this method.
    if (!response || !isResultOK(response)) return;
    auto* data = dynamic_cast<engine::Dictionary*>(replyData(response));
    // Data that is not a dictionary is replaced by an empty one, so the cases below can read from
    // it without a null check.
    if (!data) data = engine::Dictionary::create();
    engine::Dictionary* result = engine::Dictionary::create();
    result->setObject(data, "data");
    result->setObject(str("dictionary"), "data-type");
    // Type and cost are read when the reply arrives, not when the request was sent. They must not
    // change in between, or the draw would be charged in the wrong currency or at the wrong price.
    const int type = std::atoi(m_type.c_str());
    switch (kindOfTag(tag, kTagPrefix)) {
    case kList:
        result->setObject(engine::Integer::create(0), "tag");
        if (type != 0) {
            m_gachaId = textOf(data, "id");
            m_cost = textOf(data, "cost");
        }
        break;
    // A draw and a fetched result go through the same booking and get the same tag, 1, so the
    // target handles them alike.
    case kDraw:
    case kResult: {
        QuestStage* quest = QuestStage::getInstance();
        quest->unlockStages(dynamic_cast<engine::Array*>(data->objectForKey("unlock_stage_ids")));
        QuestStage::destroyInstance();
        UnitBox* box = UnitBox::getInstance();
        // Has to come before addItems(): it is meant for the units already held, not for those
        // just drawn.
        box->offAllNewFlag();
        auto* units = dynamic_cast<engine::Array*>(data->objectForKey("unit_records"));
        keepColumns("u_unitbox", units);
        box->addItems(units);
        UnitBox::destroyInstance();
        if (type == 1 || type == 2) {
            const char* key = type == 1 ? "magic_stone_num" : "friend_point";
            if (engine::Dictionary* base = m_user->getUserBase()) {
                // The number of draws comes from the reply, not from the request. With a cost of
                // 5, a "gacha_count" of 5 and 27 stones, 25 are spent and 2 remain.
                const int64_t spent = std::atoll(m_cost.c_str()) * std::atoll(textOf(data, "gacha_count").c_str());
                base->setObject(str(std::to_string(std::atoll(textOf(base, key).c_str()) - spent)), key);
                m_user->setUserBase(base);
            }
        }
        result->setObject(engine::Integer::create(1), "tag");
        break;
    }
    case kDropRate:
        result->setObject(engine::Integer::create(3), "tag");
        break;
    // A tag with an unknown kind ends here and nothing is delivered.
    default:
        return;
    }
    deliver(result);
}

void GachaController::errorProc(HttpManagerResponse* answer) {
    if (N_UI::BaseScene* host = N_UI::BaseScene::get()) host->setScaleFactor(2.0f);
    engine::JsonNode* json = answer ? answer->getJson() : nullptr;
    const auto back = callfuncI_selector(GachaController::sendErrDlgScene);
    // No answer, or one without JSON, counts as -1 and goes to the base class. The two codes
    // handled here, sale ended and not on sale, both lead through the dialog to sendErrDlgScene().
    switch (json ? std::atoi(textOf(json, "code", "-1").c_str()) : -1) {
    case 1120201:
        return showErrorModalDlg("販売終了", "このガチャは販売終了しました\nガチャTOPへ戻ります", back);
    case 1120202:
        return showErrorModalDlg("未販売", "このガチャは販売しておりません\nガチャTOPへ戻ります", back);
    default:
        return ControllerBase::errorProc(answer);
    }
}

// The controller passes itself as the dialog's target, so the callback must be one of its own
// methods.
void GachaController::showErrorModalDlg(const char* title, const char* text, engine::SEL_CallFuncI callback) {
    N_UI::NetworkModalDlg::show(title, text, callback, this, nullptr, nullptr, false);
}

void GachaController::sendErrDlgScene(int /*tag*/) {
    // Replaces the whole scene, so the current host is not touched on this path.
    if (m_requestKind == kList) {
        engine::Director::getInstance()->replaceScene(N_UI::StartScene::scene());
        return;
    }
    if (N_UI::BaseScene* host = N_UI::BaseScene::get()) host->setScaleFactor(2.0f);
    returnToScreen(N_UI::GachaListScene::kLoaderInfo, true, true, true, N_UI::BaseScene::kSceneSummon);
}
