/*
 * Serves the unit box to the screens: each request goes out under a tag that carries its kind, and
 * one completion method switches on that kind, updates the models and delivers a result dictionary
 * to the listener. When the box model already holds units, the list request is skipped and a
 * result of the same shape is built from the model. Sorting and status calculation need no
 * request; they work on the stored list or on a single row and return straight to the caller. Four
 * server error codes get dialogs of their own, whose callback hands control back to the screen
 * that asked.
 */
#include "controller/UnitBoxController.h"

#include <typeinfo>

#include <cstdlib>
#include <typeinfo>

#include "UI/BaseScene.h"
#include "UI/Shop/Shop.h"
#include "UI/Unit/UnitDetail.h"
#include "UI/Unit/UnitLayer.h"
#include "engine/base/Log.h"
#include "engine/base/String.h"
#include "model/Accessory.h"
#include "model/ModelContainer.h"
#include "model/UnitBox.h"
#include "model/UnitMaster.h"
#include "model/User.h"
#include "services/HttpManagerResponse.h"

namespace {

engine::String* str(const std::string& s) { return engine::String::create(s); }

// The text is copied into a std::string before the User instance is given back, so the result does
// not depend on that instance living on.
std::string userUnitNum() {
    User* user = User::getInstance();
    std::string num = RequestController::textOf(user->getUserProperty("unit_num"), "");
    User::destroyInstance();
    return num;
}

}  // namespace

// Each getInstance here is matched by a destroyInstance in the destructor, so both pointers are
// held for the controller's whole life and the other methods use them without a null test.
UnitBoxController::UnitBoxController() {
    m_unitBox = UnitBox::getInstance();
    m_accessory = Accessory::getInstance();
}

UnitBoxController::~UnitBoxController() {
    UnitBox::destroyInstance();
    Accessory::destroyInstance();
}

// The reset has to come first: with units still in the box, getUnitBox would answer from the model
// and no request would go out.
bool UnitBoxController::load(engine::Object* target, engine::SEL_CallFuncO selector) {
    reset();
    return getUnitBox(target, selector);
}

void UnitBoxController::save() { m_unitBox->save(); }

void UnitBoxController::reset() { m_unitBox->removeAll(); }

void UnitBoxController::setSelectedItem(engine::Object* item) { m_unitBox->setSelectedItem(item); }

engine::Object* UnitBoxController::getSelectedItem() { return m_unitBox->getSelectedItem(); }

bool UnitBoxController::getUnitBox(engine::Object* target, engine::SEL_CallFuncO selector) {
    const auto completion = callfuncO_selector(UnitBoxController::onCompleted);
    if (m_unitBox->isExist()) {
        // No request is sent on this path, so the listener is recorded here, before deliver needs
        // it.
        keepListener(target, selector, kList, kNotification, completion);
        // These are the same four keys as in the list branch of onCompleted, so a listener need
        // not know which path answered. Here unit_count is counted from the stored list; there it
        // is the server's own figure.
        engine::Dictionary* result = engine::Dictionary::create();
        result->setObject(str("array"), "data-type");
        result->setObject(m_unitBox->getList(), "data");
        result->setObject(str(userUnitNum()), "unit_num");
        result->setObject(engine::String::createWithFormat("%d", m_unitBox->getList()->count()), "unit_count");
        deliver(result);
        return true;
    }
    return sendRequest(target, selector, kList, kNotification, kTagPrefix, "unit", listParams(), completion);
}

bool UnitBoxController::extendsUnitBox(engine::Object* target, engine::SEL_CallFuncO selector) {
    return sendRequest(target, selector, kExtend, kNotification, kTagPrefix, "unit/extends_unitbox", nullptr,
                       callfuncO_selector(UnitBoxController::onCompleted));
}

// Shared by the two public favourite methods, with regist "1" to set the mark and "0" to clear it.
// The stored row stays unchanged until the answer arrives, and a null unitUid is sent as an empty
// text.
bool UnitBoxController::favorite(engine::Object* target, engine::SEL_CallFuncO selector, engine::String* unitUid,
                                 const char* regist) {
    engine::Dictionary* params = engine::Dictionary::create();
    params->setObject(str(unitUid ? unitUid->str() : ""), "unit_uid");
    params->setObject(str(regist), "regist");
    return sendRequest(target, selector, kFavorite, kNotification, kTagPrefix, "unit/favorite", params,
                       callfuncO_selector(UnitBoxController::onCompleted));
}

bool UnitBoxController::setFavoriteUnit(engine::Object* target, engine::SEL_CallFuncO selector,
                                        engine::String* unitUid) {
    return favorite(target, selector, unitUid, "1");
}

bool UnitBoxController::cancelFavoriteUnit(engine::Object* target, engine::SEL_CallFuncO selector,
                                           engine::String* unitUid) {
    return favorite(target, selector, unitUid, "0");
}

bool UnitBoxController::sellUnit(engine::Object* target, engine::SEL_CallFuncO selector, engine::Array* unitUids) {
    // The separator depends on whether anything has been collected yet: texts 12, 7 and 30 become
    // "12,7,30". A null array still sends the request, with an empty unit_list. No unit leaves the
    // box here; onCompleted removes those the server reports as sold.
    std::string list;
    if (unitUids)
        for (engine::Object* o : *unitUids) list += (list.empty() ? "" : ",") + textOf(o);
    engine::Dictionary* params = engine::Dictionary::create();
    params->setObject(str(list), "unit_list");
    return sendRequest(target, selector, kSell, kNotification, kTagPrefix, "unit/sell", params,
                       callfuncO_selector(UnitBoxController::onCompleted));
}

bool UnitBoxController::updateUnitNickName(engine::Object* target, engine::SEL_CallFuncO selector,
                                           engine::Dictionary* params) {
    return sendRequest(target, selector, kNickname, kNotification, kTagPrefix, "unit/nickname", params,
                       callfuncO_selector(UnitBoxController::onCompleted));
}

// Takes unit_num from the box's own property, which onCompleted stores along with the list, and
// not from the user record. Without a list, "data" is left out and unit_count is "0".
engine::Dictionary* UnitBoxController::sortedResult() {
    ModelContainer* list = m_unitBox->getList();
    engine::Dictionary* result = engine::Dictionary::create();
    result->setObject(str("array"), "data-type");
    if (list) result->setObject(list, "data");
    result->setObject(str(textOf(m_unitBox->getProperty("unit_num"), "")), "unit_num");
    result->setObject(engine::String::createWithFormat("%d", list ? list->count() : 0), "unit_count");
    return result;
}

engine::Dictionary* UnitBoxController::getSortedUnitBox(const std::string& key, bool descending) {
    if (ModelContainer* list = m_unitBox->getList()) list->sort(key, descending);
    return sortedResult();
}

engine::Dictionary* UnitBoxController::getSortedUnitBox(const std::vector<std::string>& keys,
                                                        const std::vector<bool>& descending) {
    if (ModelContainer* list = m_unitBox->getList()) list->sort(keys, descending);
    return sortedResult();
}

// Negative indexes give null here; the others, including those past the end, go on to the model.
engine::Dictionary* UnitBoxController::getUnitItem(int index) {
    if (index < 0) return nullptr;
    return m_unitBox->getItem(index);
}

engine::Dictionary* UnitBoxController::getUnitItemFromUnitUid(long long unitUid) {
    return m_unitBox->getUnitItem(std::to_string(unitUid), true);
}

// Returns null when the unit is not in the master, so callers must test the result. The level is
// written into the row first because the overload below reads it from there.
engine::Dictionary* UnitBoxController::calculateStatus(int unitId, int level) {
    UnitMaster* masters = UnitMaster::getInstance();
    engine::Dictionary* row = masters->getUnitItem(std::to_string(unitId).c_str());
    UnitMaster::destroyInstance();
    if (!row) {
        engine::log("UnitBoxController: unit %d is not in the unit master", unitId);
        return nullptr;
    }
    row->setObject(engine::String::createWithFormat("%d", level), "level");
    return calculateStatus(row);
}

// On entry "atk" and "hp" are the starting values, on return they are the results. Calling this
// again on the same row would therefore grow from the earlier result.
engine::Dictionary* UnitBoxController::calculateStatus(engine::Dictionary* row) {
    if (!row) return nullptr;
    const std::string levelText = textOf(row, "level");
    const std::string typeText = textOf(row, "growth_type_id");
    const std::string rarityText = textOf(row, "rarity");
    const int level = std::atoi(levelText.c_str());
    const int maxLevel = std::atoi(textOf(row, "max_level").c_str());
    const int atk = std::atoi(textOf(row, "atk").c_str());
    const int hp = std::atoi(textOf(row, "hp").c_str());
    const int atkMax = std::atoi(textOf(row, "atk_max").c_str());
    const int hpMax = std::atoi(textOf(row, "hp_max").c_str());
    // All inputs were read above, so these writes do not disturb the growth formula below. They
    // stand at the maximum level when no growth row is found; below that level, such a row leaves
    // atk and hp as they came.
    if (level == maxLevel) {
        row->setObject(engine::String::createWithFormat("%d", atkMax), "atk");
        row->setObject(engine::String::createWithFormat("%d", hpMax), "hp");
    }
    engine::Array* growth = m_unitBox->getUnitGrowthType(levelText, typeText, rarityText);
    if (growth && growth->count() > 0) {
        const float rate = static_cast<float>(
            std::atof(textOf(dynamic_cast<engine::Dictionary*>(growth->objectAtIndex(0)), "growth_rate").c_str()));
        // The rate is a percentage of the way from the starting value to the maximum. From 100 to
        // 205 at rate 50 gives 100 + 105 * 0.5 = 152.5; adding 0.5 and truncating yields 153,
        // which rounds positive values to the nearest whole number.
        auto grown = [rate](int from, int to) {
            float sum = static_cast<float>(from) + static_cast<float>(to - from) * (rate / 100.0f);
            return static_cast<int>(static_cast<double>(sum) + 0.5);
        };
        row->setObject(engine::String::createWithFormat("%d", grown(atk, atkMax)), "atk");
        row->setObject(engine::String::createWithFormat("%d", grown(hp, hpMax)), "hp");
    }
    return row;
}

int UnitBoxController::getSellPrice(engine::Dictionary* row) { return m_unitBox->getSellPrice(row); }

void UnitBoxController::onCompleted(engine::Object* answer) {
    auto* response = dynamic_cast<HttpManagerResponse*>(answer);
    const char* tag = response ? response->getTag() : nullptr;
    // Runs before the early return, so the request is finished even when the answer has no JSON;
    // in that case nothing is delivered.
    finishRequest(tag);
    if (!response || !response->getJson()) return;
    engine::JsonNode* data = response->getJson()->member("data");
    const std::string unitNum = userUnitNum();
    engine::Dictionary* result = engine::Dictionary::create();

    switch (kindOfTag(tag, kTagPrefix)) {
    case kList: {
        const std::string unitCount = textOf(data, "unit_count", "0");
        auto* units = dynamic_cast<engine::Array*>(convertMember(data, "unit"));
        // An answer without a unit array counts as an empty list: the box is set to no units and
        // the listener still gets a result.
        if (!units) units = engine::Array::create();
        engine::Array* kept = engine::Array::create();
        UnitMaster* masters = UnitMaster::getInstance();
        for (engine::Object* o : *units) {
            auto* unit = dynamic_cast<engine::Dictionary*>(o);
            // An element that is not a dictionary ends the loop; the rows collected so far are
            // kept.
            if (!unit) break;
            engine::Dictionary* master = masters->getItem("unit_id", textOf(unit, "unit_id"));
            // These four columns are taken from the master row; a unit the master lacks gets "1"
            // in each.
            for (const char* key : {"rarity", "cost", "race_id", "unit_type"})
                unit->setObject(str(master ? textOf(master, key) : "1"), key);
            for (const char* key : {"loved_flg", "ability_1", "ability_2", "ability_3"}) unit->removeObjectForKey(key);
            // Positive values collapse to "1", so 3 becomes "1", while text that does not parse
            // counts as 0. A negative value stays as it came.
            const int using_ = std::atoi(textOf(unit, "is_using", "0").c_str());
            if (using_ == 0) unit->setObject(str("0"), "is_using");
            else if (using_ > 0) unit->setObject(str("1"), "is_using");
            if (std::atoi(textOf(unit, "favorite_flg", "0").c_str()) == 0) unit->setObject(str("0"), "favorite_flg");
            // Comes after the fields above are filled in, so it works on the finished row.
            keepColumns("u_unitbox", unit);
            kept->addObject(unit);
        }
        UnitMaster::destroyInstance();
        m_unitBox->setProperty("unit_num", str(unitNum));
        m_unitBox->setList(kept);
        result->setObject(str("array"), "data-type");
        // Read back from the model, so the listener gets the container that getUnitBox and the
        // sorted views also hand out, not the temporary array.
        result->setObject(m_unitBox->getList(), "data");
        result->setObject(str(unitNum), "unit_num");
        result->setObject(str(unitCount), "unit_count");
        break;
    }
    case kExtend: {
        // The data is passed through with no change to the box model; anything but a dictionary
        // becomes an empty result.
        auto* d = dynamic_cast<engine::Dictionary*>(convertMember(response->getJson(), "data"));
        result = d ? d : engine::Dictionary::create();
        break;
    }
    case kFavorite: {
        const std::string uid = textOf(data, "unit_uid", "");
        const std::string regist = textOf(data, "regist", "");
        // The mark stored is the one the server answered with, not the one requested. A unit
        // missing from the box is just logged, and the listener still gets its result.
        if (engine::Dictionary* row = m_unitBox->getUnitItem(uid, false)) {
            row->setObject(str(regist), "favorite_flg");
            m_unitBox->addItem(row);
        } else {
            engine::log("UnitBoxController: favourite of unit %s, which the box lacks", uid.c_str());
        }
        result->setObject(str(uid), "unit_uid");
        result->setObject(str(regist), "regist");
        break;
    }
    case kSell: {
        for (const char* key : {"price", "money_before", "money_after", "rare_coin", "rare_coin_before",
                                "rare_coin_after"})
            result->setObject(str(textOf(data, key, "")), key);
        // The user's stored money follows the balance after the sale; without a user base row this
        // step is skipped.
        User* user = User::getInstance();
        if (engine::Dictionary* base = user->getUserBase()) {
            base->setObject(str(textOf(data, "money_after", "")), "money");
            user->setUserBase(base);
        }
        User::destroyInstance();
        auto* sold = dynamic_cast<engine::Array*>(convertMember(data, "sold_list"));
        // Works from the server's list of sold units, not from the uids that were requested. Each
        // one also has its accessory unequipped, so none stays assigned to a unit that is gone.
        if (sold)
            for (engine::Object* o : *sold) {
                const std::string uid = textOf(o);
                m_unitBox->removeUnit(uid.c_str());
                m_accessory->unEquipAccessory(uid);
            }
        break;
    }
    case kNickname: {
        auto* d = dynamic_cast<engine::Dictionary*>(convertMember(response->getJson(), "data"));
        const std::string uid = textOf(d, "unit_uid");
        const std::string nick = textOf(d, "unit_nickname");
        if (engine::Dictionary* row = m_unitBox->getUnitItem(uid, false)) {
            row->setObject(str(nick), "unit_nickname");
            m_unitBox->getList()->addObject(row);
        } else {
            engine::log("UnitBoxController: nickname of unit %s, which the box lacks", uid.c_str());
        }
        result->setObject(str(nick), "unit_nickname");
        break;
    }
    default:
        // An unknown kind leaves before deliver, so the listener hears nothing.
        return;
    }
    deliver(result);
}

void UnitBoxController::errorProc(HttpManagerResponse* answer) {
    engine::JsonNode* json = answer ? answer->getJson() : nullptr;
    if (!json) return ControllerBase::errorProc(answer);
    const auto callback = callfuncI_selector(UnitBoxController::warnDlgCallback);
    // A missing code reads as -1 and goes to the base class, like other codes not listed. The
    // messages say, in order: forbidden characters in the text, text too long, box cannot be
    // extended further, not enough magic stones.
    switch (std::atoi(textOf(json, "code", "-1").c_str())) {
    case 180501:
        return showModal("禁則文字", "その文字は使用できません\n", callback);
    case 180502:
        return showModal("", "文字数が\nオーバーしています", callback);
    case 180201:
        return showModal("", "これ以上モンスターBOXを拡張することは出来ません", callback);
    case 180202:
        return showModal("", "必要な魔石の数が足りません", callback);
    default:
        return ControllerBase::errorProc(answer);
    }
}

void UnitBoxController::warnDlgCallback(int /*tag*/) {
    // Done before the target test, so the loading state ends whichever screen asked.
    endListenerLoading();
    // Exact classes only: a subclass of either screen keeps its own handling.
    if (!m_target) return;
    // typeid on a dereferenced null pointer throws, hence the test above. An exact match also
    // makes the static_cast valid; other targets get no further call.
    if (typeid(*m_target) == typeid(N_UI::UnitDetail))
        static_cast<N_UI::UnitDetail*>(m_target)->errDlgCallback();
    else if (typeid(*m_target) == typeid(N_UI::Shop))
        static_cast<N_UI::Shop*>(m_target)->closeDialog(0);
}

void UnitBoxController::sendErrDlgScene(int /*tag*/) {
    returnToScreen(N_UI::UnitLayer::kLoaderInfo, true, true, true, N_UI::BaseScene::kSceneUnit);
}
