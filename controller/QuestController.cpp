/*
 * Runs the quest requests, applies their replies to the shared models and answers quest questions
 * from the local tables. The request methods meet in send(), which keeps target, callback, kind
 * and notification name in members; onCompleted() uses the kept kind to pick a parser, which
 * updates the models and sees to the notification. Starting a battle takes two steps:
 * parseSetBattleConfig() keeps the reply, and startBattleScene() posts it once the stamina
 * animation is over. Campaigns, tips and level ranges are looked up without a request.
 */
#include "controller/QuestController.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "UI/BaseScene.h"
#include "UI/LoaderInfo.h"
#include "UI/NetworkLayer.h"
#include "UI/NetworkModalDlg.h"
#include "UI/Quest/QuestMap.h"
#include "UI/Shop/Shop.h"
#include "StartScene.h"
#include "controller/ItemController.h"
#include "engine/base/Array.h"
#include "engine/base/Clock.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Log.h"
#include "engine/base/NumberText.h"
#include "engine/base/String.h"
#include "engine/scene/Director.h"
#include "model/Campaign.h"
#include "model/Collection.h"
#include "model/Deck.h"
#include "model/HelperListModel.h"
#include "model/Player.h"
#include "model/QuestArea.h"
#include "model/QuestEvent.h"
#include "model/QuestStage.h"
#include "model/QuestWorld.h"
#include "model/RowValue.h"
#include "model/UnitBox.h"
#include "model/UnitMaster.h"
#include "model/User.h"
#include "model/UserLevelMaster.h"
#include "services/HttpManager.h"
#include "services/HttpManagerResponse.h"
#include "services/JsonBridge.h"
#include "services/StringUtil.h"

using engine::Array;
using engine::Dictionary;
using engine::Object;
using engine::String;

namespace {

const char* const kNotificationPrefix = "qcQuestNotification";
const char* const kTagPrefix = "qcQuestCompleteTag";

// Kind 2 with the notification prefix gives "qcQuestNotification_2". Each kind thus has its own
// notification name and request tag.
std::string named(const char* prefix, int kind) {
    char buffer[64];
    std::snprintf(buffer, sizeof(buffer), "%s_%d", prefix, kind);
    return buffer;
}

Dictionary* dictOf(Object* o) { return dynamic_cast<Dictionary*>(o); }
Array* arrayOf(Object* o) { return dynamic_cast<Array*>(o); }
// Null or a value of another type gives null, so lookups can be nested and only the last result
// needs a test.
Dictionary* dictAt(Dictionary* d, const char* key) { return d ? dictOf(d->objectForKey(key)) : nullptr; }
Array* arrayAt(Dictionary* d, const char* key) { return d ? arrayOf(d->objectForKey(key)) : nullptr; }
std::string textAt(Dictionary* d, const char* key) { return RowValue::text(d, key); }
int intAt(Dictionary* d, const char* key) { return RowValue::intOf(d, key); }
String* textObject(const std::string& text) { return String::create(text); }

// {"data": the reply's data}; the data is an empty dictionary when the reply has none.
Dictionary* replyDictionary(HttpManagerResponse* response) {
    engine::JsonNode* json = response ? response->getJson() : nullptr;
    engine::JsonNode* node = json ? json->member("data") : nullptr;
    Dictionary* reply = node ? dictOf(JsonBridge::dictionaryWithJson(node)) : nullptr;
    if (!reply) reply = Dictionary::create();
    // From here on "data" exists, but it may be something other than a dictionary. dictAt() then
    // gives null, so a parser that writes into the data has to check for that first.
    if (!reply->objectForKey("data")) reply->setObject(Dictionary::create(), "data");
    return reply;
}

// A member of the reply's JSON as text (numbers as their digits), def when absent.
std::string memberText(HttpManagerResponse* response, const char* name, const char* def) {
    engine::JsonNode* json = response ? response->getJson() : nullptr;
    engine::JsonNode* node = json ? json->member(name) : nullptr;
    if (!node) return def;
    // Strings and numbers are both accepted, so callers can compare a code or a time as text
    // whichever way it was sent. Other JSON kinds count as absent.
    if (node->kind() == engine::JsonNode::kString) return node->text();
    if (node->kind() == engine::JsonNode::kNumber) return engine::NumberText::fromDouble(node->numberValue());
    return def;
}

// Sets key of the model from the same key of source, when source has it.
void copyProperty(Model* model, Dictionary* source, const char* key, const char* from = nullptr) {
    // A key missing from source leaves the model's old value in place, so a partial reply does not
    // wipe what is stored.
    Object* value = source ? source->objectForKey(from ? from : key) : nullptr;
    if (value) model->setProperty(key, textObject(RowValue::textOf(value)));
}

// Where a uid has no row (or the arrays are short) a placeholder keeps the lists aligned.
std::string entryAt(Array* list, unsigned int i) {
    return list && i < list->count() ? RowValue::textOf(list->objectAtIndex(i)) : "";
}

}  // namespace

// Indexed directly by the request kind, so the order here must follow the kind values. An entry
// left out at the end would be a null pointer that onCompleted() then calls.
const QuestController::Parser QuestController::kParsers[kKindCount] = {
    &QuestController::parseQuestTopParam,    &QuestController::parseQuestEventList,
    &QuestController::parseGetHelperList,    &QuestController::parseSetBattleConfig,
    &QuestController::parseSetBattleResult,  &QuestController::parseSetQuestProgress,
    &QuestController::parseContinueBattle,   &QuestController::parseRetryBattle,
};

// The ten shared models taken here are given back one by one in the destructor; a model added here
// needs its destroyInstance() there. User is not among them: the methods that need it take it and
// give it back themselves.
QuestController::QuestController() : m_helperList(new HelperListModel()) {
    m_area = VO_Model::QuestArea::getInstance();
    m_stage = QuestStage::getInstance();
    m_world = QuestWorld::getInstance();
    m_event = QuestEvent::getInstance();
    m_unitBox = UnitBox::getInstance();
    m_unitMaster = UnitMaster::getInstance();
    m_deck = Deck::getInstance();
    m_levelMaster = UserLevelMaster::getInstance();
    m_campaign = Campaign::getInstance();
    m_collection = Collection::getInstance();
}

QuestController::~QuestController() {
    UnitBox::destroyInstance();
    QuestStage::destroyInstance();
    VO_Model::QuestArea::destroyInstance();
    QuestWorld::destroyInstance();
    QuestEvent::destroyInstance();
    UnitMaster::destroyInstance();
    Deck::destroyInstance();
    UserLevelMaster::destroyInstance();
    Campaign::destroyInstance();
    Collection::destroyInstance();
    // These two are held by the controller itself: the battle configuration retained in
    // parseSetBattleConfig(), and the helper list created in the constructor.
    engine::safeRelease(m_battleConfig);
    engine::safeRelease(m_helperList);
}

// ---- requests ----------------------------------------------------------------------------------

bool QuestController::load(Object* target, engine::SEL_CallFuncO selector) {
    // Emptying the tables first keeps send() from answering out of local data, so load() goes to
    // the server. Calling getQuestTopParam() directly may be answered locally.
    reset();
    return getQuestTopParam(target, selector);
}

void QuestController::reset() {
    if (m_stage) m_stage->removeAll();
    if (m_area) m_area->removeAll();
    if (m_world) m_world->removeAll();
}

bool QuestController::send(int kind, Object* target, engine::SEL_CallFuncO selector, const char* func,
                           Dictionary* params) {
    // One request at a time: the reply is parsed by whichever kind was stored last, so a new
    // request must wait until the previous one has been answered. The members are set before the
    // local shortcut because deliver() needs the notification name.
    m_target = target;
    m_targetCallback = selector;
    m_requestKind = kind;
    m_notificationName = named(kNotificationPrefix, kind);
    m_completion = static_cast<engine::SEL_CallFuncO>(&QuestController::onCompleted);

    // With stages, areas and worlds all present the quest tables need no transfer. The result has
    // the same form as the one from parseQuestTopParam(), and it is delivered before this call
    // returns, so the caller must be ready for it by then.
    if (kind == kQuestTop && m_stage->isExist() && m_area->isExist() && m_world->isExist()) {
        Dictionary* result = Dictionary::create();
        result->setObject(textObject("array"), "data-type");
        deliver(result);
        return true;
    }

    Dictionary* request = Dictionary::create();
    request->setObject(textObject(func), "func");
    if (params) request->setObject(params, "params");
    // Held in a member because the request is still needed after this method has returned; the one
    // held before is replaced.
    engine::assignRetained(m_request, request);
    m_tag = named(kTagPrefix, kind);
    return HttpManager::getInstance()->normalTransfer(this, m_completion, m_tag.c_str(), m_request);
}

bool QuestController::getQuestTopParam(Object* target, engine::SEL_CallFuncO selector) {
    Dictionary* params = nullptr;
    // Without the skip flag params stays null, and send() then leaves "params" out of the request
    // altogether.
    if (getDownloadCheckSkipFlg()) {
        params = Dictionary::create();
        params->setObject(textObject("1"), "dl_check_skip");
    }
    return send(kQuestTop, target, selector, "quest", params);
}

bool QuestController::getQuestEventList(Object* target, engine::SEL_CallFuncO selector) {
    return send(kEventList, target, selector, "quest/event", nullptr);
}

bool QuestController::getHelperList(Object* target, engine::SEL_CallFuncO selector) {
    return send(kHelperList, target, selector, "quest/get_helperlist", nullptr);
}

bool QuestController::setBattleConfig(Object* target, engine::SEL_CallFuncO selector, Dictionary* params) {
    return send(kBattleConfig, target, selector, "quest/set_savedata", params);
}

bool QuestController::setBattleResult(Object* target, engine::SEL_CallFuncO selector, Dictionary* params) {
    // Written into the caller's own dictionary, replacing a "battle_uid" it may already have.
    if (params) params->setObject(textObject(""), "battle_uid");
    return send(kBattleResult, target, selector, "quest/set_battledata", params);
}

bool QuestController::setQuestProgress(Object* target, engine::SEL_CallFuncO selector, Dictionary* params) {
    return send(kQuestProgress, target, selector, "quest/story", params);
}

bool QuestController::continueBattle(Object* target, engine::SEL_CallFuncO selector) {
    return send(kContinue, target, selector, "quest/continue", nullptr);
}

bool QuestController::retryBattle(Object* target, engine::SEL_CallFuncO selector, Dictionary* params) {
    return send(kRetry, target, selector, "quest/canretrybattle", params);
}

void QuestController::onCompleted(Object* answer) {
    auto* response = dynamic_cast<HttpManagerResponse*>(answer);
    if (!response) return;
    // A missing "result" counts as "ERROR". Such a reply changes no model and posts nothing from
    // here.
    if (memberText(response, "result", "ERROR") != "OK") return;
    // The kind is used as an index next, so a value outside the table must not get past this line.
    if (m_requestKind < 0 || m_requestKind >= kKindCount) return;
    Parser parser = kParsers[m_requestKind];
    (this->*parser)(response);
}

void QuestController::deliver(Object* result) {
    postNotification(m_notificationName.c_str(), result);
}

// ---- failures ----------------------------------------------------------------------------------

void QuestController::errorProc(HttpManagerResponse* answer) {
    engine::JsonNode* json = answer ? answer->getJson() : nullptr;
    // Without JSON there is no code to look at, and with the hidden flag no dialog may be shown;
    // the base class takes both cases.
    if (!json || m_hiddenDialogFlg) {
        ControllerBase::errorProc(answer);
        return;
    }
    // Kept as text because the stamina dialog shows it in its title; only the switch needs the
    // number.
    std::string code = memberText(answer, "code", "-1");
    engine::Director* director = engine::Director::getInstance();
    float previous = director->getContentScaleFactor();
    switch (std::atoi(code.c_str())) {
    case 170501: {
        std::string title = "スタミナが足りません(" + code + ")";
        // The scale factor is shared by the whole program. It is changed only around building the
        // dialog and put back in the same case, while the default case leaves it alone.
        director->setContentScaleFactor(2.0f);
        N_UI::NetworkModalDlg::show(title.c_str(), "ショップへ移動します",
                                    callfuncI_selector(QuestController::sendShop), this, nullptr, nullptr, false);
        director->setContentScaleFactor(previous);
        break;
    }
    // The player stays on the current screen here; the callback only ends its loading animation.
    case 170201:
        director->setContentScaleFactor(2.0f);
        N_UI::NetworkModalDlg::show("実施中のイベントクエストはありません",
                                    callfuncI_selector(QuestController::closeLoadingAnime), this, nullptr, nullptr,
                                    false);
        director->setContentScaleFactor(previous);
        break;
    default:
        ControllerBase::errorProc(answer);
        break;
    }
}

void QuestController::closeLoadingAnime(int /*tag*/) {
    if (auto* layer = dynamic_cast<N_UI::NetworkLayer*>(m_target)) layer->endLoadingAnime();
}

void QuestController::sendShop(int /*tag*/) {
    // Comes first so that the requesting layer stops its animation before it is replaced, and also
    // when there is no host.
    closeLoadingAnime(0);
    N_UI::BaseScene* host = N_UI::BaseScene::get();
    if (!host) return;
    // An open dialog is taken down before the layers beneath it are exchanged for the shop.
    if (host->isShowDialog()) host->removeModalDlg();
    host->replaceAllLayers(N_UI::loadCCB2(N_UI::Shop::kLoaderInfo), true, true);
    host->changeButton(N_UI::BaseScene::kSceneShop);
}

void QuestController::sendErrDlgScene(int /*tag*/) {
    closeLoadingAnime(0);
    N_UI::BaseScene* host = N_UI::BaseScene::get();
    if (host) {
        host->replaceAllLayers(N_UI::loadCCB2(N_UI::QuestMap::kLoaderInfo), false, true);
        host->changeButton(N_UI::BaseScene::kSceneQuest);
    } else {
        // Without a base scene there are no layers to replace, so the whole scene is exchanged for
        // the start scene.
        engine::Director::getInstance()->replaceScene(N_UI::StartScene::scene());
    }
}

// ---- replies: tables, events, helpers, story, continue, resume ---------------------------------

void QuestController::parseQuestTopParam(HttpManagerResponse* response) {
    Dictionary* data = dictAt(replyDictionary(response), "data");
    engine::logDebug("QuestController: quest tables, %u keys", data ? data->count() : 0u);
    // These three tables are the ones send() tests for its shortcut. The result carries no rows,
    // only the sign that the tables can be read from the models.
    m_stage->setList(arrayAt(data, "quest_stage_data"));
    m_area->setList(arrayAt(data, "quest_area_data"));
    m_world->setList(arrayAt(data, "quest_world_data"));
    Dictionary* result = Dictionary::create();
    result->setObject(textObject("array"), "data-type");
    deliver(result);
}

void QuestController::parseQuestEventList(HttpManagerResponse* response) {
    // The time stands beside "data" in the reply, not inside it, so it is read from the JSON
    // directly. It becomes the "data" text of the result, while the events themselves go to the
    // model.
    std::string time = memberText(response, "time", "0");
    Dictionary* data = dictAt(replyDictionary(response), "data");
    m_event->setList(arrayAt(data, "event"));
    Array* stages = arrayAt(data, "stage");
    // Event stages are added to the stage table rather than set, because setting them would drop
    // the ordinary quest stages already loaded.
    if (stages && stages->count() > 0) m_stage->addItems(stages);
    Dictionary* result = Dictionary::create();
    result->setObject(textObject("string"), "data-type");
    result->setObject(textObject(time), "data");
    deliver(result);
}

void QuestController::parseGetHelperList(HttpManagerResponse* response) {
    Dictionary* data = dictAt(replyDictionary(response), "data");
    Array* all = Array::create();
    // Friends come before other players in the joined list, and the flag of the group is written
    // into each of its entries. A group missing from the reply is skipped.
    const struct {
        const char* list;
        const char* flag;
    } groups[] = {{"friend_list", "1"}, {"user_list", "0"}};
    for (const auto& group : groups) {
        Array* list = arrayAt(data, group.list);
        if (!list) continue;
        for (Object* o : list->objects()) {
            Dictionary* entry = dictOf(o);
            if (!entry) continue;
            entry->setObject(textObject(group.flag), "helper_status");
            // The reply names the unit as "leader_unit_id", while the master data is keyed by
            // "unit_id". The copy therefore has to be made before the merge in the next steps.
            entry->setObject(textObject(textAt(entry, "leader_unit_id")), "unit_id");
            entry->setObject(textObject(group.flag), "is_friend");
            m_unitMaster->mergeMasterData(entry);
            convertDatetimeToUnixtime(entry);
            all->addObject(entry);
        }
    }
    Dictionary* result = Dictionary::create();
    result->setObject(textObject("array"), "data-type");
    result->setObject(all, "data");
    deliver(result);
}

void QuestController::convertDatetimeToUnixtime(Dictionary* entry) {
    char buffer[32];
    // A date that cannot be parsed comes back from convertToUnixTime() as 0 and is stored as "0",
    // so "up_unixtime" is present in every entry passed in.
    std::snprintf(buffer, sizeof(buffer), "%ld", static_cast<long>(convertToUnixTime(textAt(entry, "up_datetime"))));
    entry->setObject(textObject(buffer), "up_unixtime");
}

void QuestController::parseSetQuestProgress(HttpManagerResponse* response) {
    Dictionary* reply = replyDictionary(response);
    Dictionary* data = dictAt(reply, "data");
    // The local progress moves only when the server reports success; the reply is delivered either
    // way, so the screen can read "success" itself.
    if (intAt(data, "success") != 0) m_area->setProgress(textAt(data, "area_id"), textAt(data, "progress"));
    reply->setObject(textObject("dictionary"), "data-type");
    deliver(reply);
}

void QuestController::parseContinueBattle(HttpManagerResponse* response) {
    Dictionary* reply = replyDictionary(response);
    Dictionary* data = dictAt(reply, "data");
    User* user = User::getInstance();
    // Without a stone count in the reply the model is neither changed nor saved. The instance is
    // given back in both cases.
    if (RowValue::has(data, "magic_stone_num")) {
        copyProperty(user, data, "magic_stone_num");
        user->save();
    }
    User::destroyInstance();
    reply->setObject(textObject("dictionary"), "data-type");
    deliver(reply);
}

void QuestController::parseRetryBattle(HttpManagerResponse* response) {
    Dictionary* reply = replyDictionary(response);
    // No model changes here; the tag lets the listener recognise the answer to the retry question.
    reply->setObject(textObject("battle_retry"), "tag");
    reply->setObject(textObject("dictionary"), "data-type");
    deliver(reply);
}

// ---- reply: battle configuration ---------------------------------------------------------------

void QuestController::parseSetBattleConfig(HttpManagerResponse* response) {
    Dictionary* data = dictAt(replyDictionary(response), "data");
    // Retained because startBattleScene() may run only after the animation, when the reply this
    // dictionary came from would otherwise be gone.
    engine::assignRetained(m_battleConfig, data);
    // A refused start goes to the screen as it is: no stamina animation runs and the active deck
    // stays the same.
    if (!RowValue::boolOf(data, "is_success")) {
        postNotification(m_notificationName.c_str(), m_battleConfig);
        return;
    }
    spendUserStamina(data);
    m_deck->setActiveDeck(static_cast<unsigned int>(intAt(data, "deck_id")));
}

void QuestController::spendUserStamina(Dictionary* data) {
    // Only the animation uses this amount. The stamina that gets stored is the server's own
    // figure, set later in startBattleScene().
    int spend = intAt(data, "spend_stamina");
    N_UI::BaseScene* host = N_UI::BaseScene::get();
    // Without a header showing a player there is nothing to animate (and no end to wait for):
    // the battle starts at once.
    if (host && Player::get())
        host->runSpendStaminaAnimation(this, static_cast<engine::SEL_CallFunc>(&QuestController::startBattleScene),
                                       spend);
    else
        startBattleScene();
}

void QuestController::startBattleScene() {
    Dictionary* data = m_battleConfig;
    if (!data) return;
    User* user = User::getInstance();
    // The new stamina is stored here and not when the reply arrives, so the model still has the
    // old value while the animation starts.
    user->setStamina(data->objectForKey("stamina"), data->objectForKey("stamina_updated_at"));
    User::destroyInstance();

    Dictionary* battle = dictAt(data, "battle_data");
    std::string stageText = textAt(battle, "stage_data");
    // The stage data is JSON text inside the JSON reply and has to be parsed a second time. It is
    // read here only for the stage id.
    Dictionary* stageData = stageText.empty() ? nullptr : dictOf(JsonBridge::JSONObjectWithString(stageText));
    if (stageData) {
        Dictionary* row = m_stage->getItem("u_quest_stage.stage_id", textAt(stageData, "stage_id"));
        // Marks a battle in area 1 on a stage not yet cleared, unless its quest type is 2. A row
        // with stage_clear 0, area_id 1 and quest_type 1 gets "4"; with stage_clear 1 the same
        // stage is started without the mark.
        if (row && intAt(row, "stage_clear") == 0 && intAt(row, "area_id") == 1 && intAt(row, "quest_type") != 2)
            battle->setObject(textObject("4"), "tutorial_battle_id");
    }
    postNotification(m_notificationName.c_str(), data);
}

// ---- reply: battle result ----------------------------------------------------------------------

void QuestController::parseSetBattleResult(HttpManagerResponse* response) {
    Dictionary* reply = replyDictionary(response);
    Dictionary* data = dictAt(reply, "data");
    // The code below writes into data, so a reply whose "data" is not a dictionary is given an
    // empty one, which then takes the path for a battle not won.
    if (!data) {
        data = Dictionary::create();
        reply->setObject(data, "data");
    }

    if (intAt(data, "win") != 0) {
        // The user totals go in first: the reward loop further down subtracts from these new
        // totals, and a later update would overwrite its result.
        updateUserData(dictAt(data, "user_data"));
        updateUnitExp(dictAt(data, "deck_unit_data"));
        addUnits(arrayAt(data, "drop_unit_records"));
        ItemController::addItems(arrayAt(data, "drop_item_data"));
        if (Dictionary* helper = dictAt(data, "helper_data")) addHelperPoint(helper);

        // Collects stage ids from up to four places in the reply, so that the stage table is
        // unlocked in one call and the screen gets a single list. Duplicates are not filtered out
        // here.
        Array* unlocked = Array::create();
        Dictionary* stageData = dictAt(data, "stage_data");
        std::string stageId = textAt(stageData, "stage_id");
        // Clear rewards and the unlocks tied to clearing apply only to the first clear; drops,
        // unit experience and the time attack record are handled on repeated wins too.
        if (RowValue::boolOf(stageData, "is_new_clear")) {
            clearStage(stageId, RowValue::boolOf(stageData, "is_area_clear"));
            Dictionary* reward = dictAt(data, "clear_reward_data");
            addUnits(arrayAt(reward, "reward_unit"));
            Array* collected = Array::create();
            if (Array* rewardItems = arrayAt(reward, "reward_items")) {
                User* user = User::getInstance();
                for (Object* o : rewardItems->objects()) {
                    Dictionary* item = dictOf(o);
                    if (!item) continue;
                    int type = intAt(item, "item_type");
                    // Gold, mana and magic stones are already counted in "user_data"; the
                    // first-clear screen adds them back as it shows them.
                    const char* counted = type == 1 ? "money"
                                          : type == 9 ? "village_point"
                                          : type == 2 && intAt(item, "item_id") == 1 ? "magic_stone_num"
                                                                                     : nullptr;
                    if (counted) {
                        // With 1500 gold from "user_data" and a reward of 500, the model holds
                        // 1000 until the screen has shown the reward and added the 500 back.
                        int value = RowValue::intOf(user->getProperty(counted)) - intAt(item, "quantity");
                        user->setProperty(counted, textObject(std::to_string(value)));
                        // Keeps the counted rewards out of collected; addItems() would otherwise
                        // book them a second time.
                        continue;
                    }
                    collected->addObject(item);
                }
                User::destroyInstance();
            }
            if (collected->count() > 0) ItemController::addItems(collected);
            // This list holds bare ids, while the other unlock lists hold rows and go through
            // listUnlockIds().
            if (Array* ids = arrayAt(reward, "reward_unit_unlock"))
                for (Object* id : ids->objects()) unlocked->addObject(textObject(RowValue::textOf(id)));
            unlocked->addObjectsFromArray(listUnlockIds(arrayAt(data, "stage_clear_unlock")));
        }

        std::string record = textAt(data, "timeattack_record");
        // Without a record in the reply the stored time attack result is left alone.
        if (!record.empty()) m_stage->updateTimeAttack(stageId, textAt(data, "timeattack_star"), record);

        unlocked->addObjectsFromArray(listUnlockIds(arrayAt(data, "deck_unit_unlock")));
        unlocked->addObjectsFromArray(listUnlockIds(arrayAt(data, "drop_unit_unlock")));
        m_stage->unlockStages(unlocked);
        if (Array* areas = arrayAt(data, "unlock_area_ids")) m_area->unlockArea(areas);
        if (Array* worlds = arrayAt(data, "unlock_world_ids")) m_world->unlockWorld(worlds);
        // Put into the reply's data, which is what deliver() hands on, so the result screen can
        // announce the new stages.
        data->setObject(unlocked, "unlock_stage_ids");

        if (stageData) {
            // The names are not taken from the reply but looked up in the local tables. The last
            // argument is true where columns such as "stage_name" and "quest_type" are read, and
            // false where a row is changed and put back.
            Dictionary* row = m_stage->getList()->objectForKeyAndValue("u_quest_stage.stage_id", stageId, true);
            if (row) {
                stageData->setObject(textObject(textAt(row, "stage_name")), "stage_name");
                Dictionary* place = nullptr;
                const char* nameKey = "area_name";
                // For quest type 3 the place is an event, for other types an area. Either name
                // ends up under "area_name", so the result screen reads one key.
                if (intAt(row, "quest_type") == 3) {
                    place = m_event->getList()->objectForKeyAndValue("m_quest_event.event_id", textAt(row, "event_id"),
                                                                     true);
                    nameKey = "event_name";
                } else {
                    place = m_area->getList()->objectForKeyAndValue("u_quest_area.area_id", textAt(row, "area_id"),
                                                                    true);
                }
                if (place) stageData->setObject(textObject(textAt(place, nameKey)), "area_name");
            }
        }
    } else {
        // A lost battle still brings the deck its experience and unlocks; after giving up, both
        // are skipped. Stones and stamina are refreshed in either case.
        if (intAt(data, "is_giveup") == 0) {
            updateUnitExp(dictAt(data, "deck_unit_data"));
            Array* unlocked = listUnlockIds(arrayAt(data, "deck_unit_unlock"));
            m_stage->unlockStages(unlocked);
            data->setObject(unlocked, "unlock_stage_ids");
        }
        User* user = User::getInstance();
        copyProperty(user, data, "magic_stone_num");
        // The time key differs by reply: "stamina_update_datetime" here, "stamina_updated_at" in
        // the user data of a won battle.
        Dictionary* stamina = dictAt(data, "stamina");
        if (stamina)
            user->setStamina(stamina->objectForKey("stamina"), stamina->objectForKey("stamina_update_datetime"));
        else
            user->save();
        User::destroyInstance();
    }
    reply->setObject(textObject("dictionary"), "data-type");
    deliver(reply);
}

void QuestController::updateUserData(Dictionary* userData) {
    if (!userData) return;
    User* user = User::getInstance();
    // Only the keys present in the reply are overwritten; copyProperty() skips the others.
    for (const char* key : {"level", "exp", "money", "magic_stone_num", "village_point"})
        copyProperty(user, userData, key);
    user->setStamina(userData->objectForKey("stamina"), userData->objectForKey("stamina_updated_at"));
    copyProperty(user, userData, "max_stamina");
    user->save();
    User::destroyInstance();
}

void QuestController::updateUnitExp(Dictionary* deckUnitData) {
    if (!deckUnitData) return;
    // The four arrays run in parallel: with uids 7 and 9 and levels 3 and 5, unit 9 gets level 5.
    // The uid list sets the length, and entries missing from the others read as empty text.
    Array* uids = arrayAt(deckUnitData, "unit_uids");
    Array* levels = arrayAt(deckUnitData, "unit_levels");
    Array* exps = arrayAt(deckUnitData, "unit_exps");
    Array* friendships = arrayAt(deckUnitData, "unit_friendships");
    Array* before = Array::create();
    Array* next = Array::create();
    Array* ids = Array::create();
    unsigned int count = uids ? uids->count() : 0;
    for (unsigned int i = 0; i < count; ++i) {
        Dictionary* row = m_unitBox->getList()->objectForKeyAndValue("u_unitbox.unit_uid", entryAt(uids, i), false);
        if (!row) {
            // Keeps the three lists in step with "unit_uids" for the result screens.
            before->addObject(textObject("0"));
            next->addObject(textObject("0"));
            ids->addObject(textObject(""));
            continue;
        }
        // Has to be read before "exp" is overwritten below, or the result screen would show the
        // new experience as the starting point.
        before->addObject(textObject(textAt(row, "exp")));
        std::string level = entryAt(levels, i);
        std::string friendship = entryAt(friendships, i);
        row->setObject(textObject(level), "level");
        row->setObject(textObject(entryAt(exps, i)), "exp");
        row->setObject(textObject(friendship), "friendship");
        std::string unitId = textAt(row, "unit_id");
        // The loved flag is set from a friendship of 1000 on; 999 is not enough. It is not cleared
        // here for lower values.
        if (std::atoi(friendship.c_str()) > 999) m_collection->setLovedFlg(unitId, "1");
        ids->addObject(textObject(unitId));
        // Attack, health and the experience for the next level are looked up for the new level, so
        // they always match the level just stored in the row.
        Dictionary* status = m_unitBox->getUnitStatus(unitId, level);
        row->setObject(textObject(textAt(status, "atk")), "atk");
        row->setObject(textObject(textAt(status, "hp")), "hp");
        next->addObject(textObject(textAt(status, "next_exp")));
        // The changed row is handed back to the box; clearStage() follows the same pattern of
        // find, change and add.
        m_unitBox->addItem(row);
    }
    // Written into the reply's own dictionary, so the three lists travel to the result screen
    // beside the "unit_uids" they are aligned with.
    deckUnitData->setObject(before, "before_exps");
    deckUnitData->setObject(next, "next_exps");
    deckUnitData->setObject(ids, "unit_ids");
    // One save for the whole deck, after the loop, for each of the two models that may have
    // changed.
    m_unitBox->save();
    m_collection->save();
}

void QuestController::addUnits(Array* units) {
    if (!units || units->count() == 0) return;
    // Earlier "new" marks are cleared before the units are added, not after, so that the coming
    // ones are not cleared with them. An empty list returns above and leaves the old marks.
    m_unitBox->offAllNewFlag();
    std::vector<std::string> marks;
    std::vector<int> seen;
    for (Object* o : units->objects()) {
        Dictionary* unit = dictOf(o);
        std::string unitId = textAt(unit, "unit_id");
        int id = std::atoi(unitId.c_str());
        // Asked before addItems() runs, so the answer describes the collection as it was before
        // these units arrived.
        bool known = m_collection->getItem("u_collection.unit_id", unitId) != nullptr;
        bool earlier = false;
        // Catches a unit that comes twice in the same list. With ids 5, 5 and 8, where 8 is
        // already in the collection, the marks are "1", "0" and "0".
        for (int s : seen) earlier = earlier || s == id;
        bool first = !known && !earlier;
        if (first) seen.push_back(id);
        // One mark is stored per object, even for an entry that is not a dictionary, so that index
        // i in the second loop still refers to the same unit.
        marks.push_back(first ? "1" : "0");
    }
    m_unitBox->addItems(units);
    for (unsigned int i = 0; i < units->count(); ++i)
        if (Dictionary* unit = dictOf(units->objectAtIndex(i))) unit->setObject(textObject(marks[i]), "is_first_get");
}

void QuestController::clearStage(const std::string& stageId, bool areaClear) {
    Dictionary* row = m_stage->getList()->objectForKeyAndValue("u_quest_stage.stage_id", stageId, false);
    // A stage without a row of its own is left as it is, and its area or event is not marked
    // either.
    if (!row) return;
    row->setObject(textObject("1"), "stage_clear");
    m_stage->getList()->addObject(row);
    if (!areaClear) return;
    // Looked up again with true because the quest type and the area or event id are read from the
    // joined row, while the row above was only changed and put back.
    Dictionary* joined = m_stage->getList()->objectForKeyAndValue("u_quest_stage.stage_id", stageId, true);
    int questType = intAt(joined, "quest_type");
    // Type 1 marks the area as cleared and type 3 the event; other types have nothing beyond the
    // stage itself to mark.
    if (questType == 1) {
        Dictionary* area = m_area->getList()->objectForKeyAndValue("u_quest_area.area_id", textAt(joined, "area_id"), false);
        if (area) {
            area->setObject(textObject("1"), "area_clear");
            m_area->getList()->addObject(area);
        }
    } else if (questType == 3) {
        Dictionary* event =
            m_event->getList()->objectForKeyAndValue("u_quest_event.event_id", textAt(joined, "event_id"), false);
        if (event) {
            event->setObject(textObject("1"), "event_clear");
            m_event->getList()->addObject(event);
        }
    }
}

void QuestController::addHelperPoint(Dictionary* helperData) {
    if (!helperData) return;
    // Helper points are kept as an item, so they go through ItemController and not into the User
    // properties.
    ItemController::addItem("2", "2", intAt(helperData, "helper_point"));
}

// ---- local questions ---------------------------------------------------------------------------

Dictionary* QuestController::getSubStageInfo(int stageId) {
    // Stage and area come from the master data, since a stage that has just appeared need not have
    // a row in the player's own list yet.
    Dictionary* stage = m_stage->getMasterDataWithStageId(std::to_string(stageId));
    std::string areaId = textAt(stage, "area_id");
    Dictionary* area = m_area->getMasterDataWithAreaId(areaId);
    Dictionary* info = Dictionary::create();
    info->setObject(textObject("サブクエストが出現しました！"), "comment");
    info->setObject(textObject(textAt(area, "area_name")), "area_name");
    info->setObject(textObject(textAt(stage, "stage_name")), "quest_name");
    // An area with a row in the player's list gives "0"; an area without one is new to the player
    // and gives "1".
    bool opened = m_area->getList()->objectForKeyAndValue("u_quest_area.area_id", areaId, true) != nullptr;
    info->setObject(textObject(opened ? "0" : "1"), "new_area");
    return info;
}

int QuestController::getCurrentWorldId() { return m_world->getCurrentWorldId(); }

void QuestController::setCurrentWorldId(int worldId) { m_world->setCurrentWorldId(worldId); }

Array* QuestController::listUnlockIds(Array* list) {
    // The result is an array even for a null list, so callers can append it without a test.
    Array* ids = Array::create();
    if (!list) return ids;
    auto take = [ids](Object* o) {
        Dictionary* d = dictOf(o);
        if (d && RowValue::has(d, "unlock_stage_id")) ids->addObject(textObject(textAt(d, "unlock_stage_id")));
    };
    for (Object* o : list->objects()) {
        // Rows may stand in the list directly or one array deeper. A list holding an array with
        // stage 12 and a bare row with stage 15 gives "12" and "15"; entries without
        // "unlock_stage_id" are left out.
        if (Array* inner = arrayOf(o)) {
            for (Object* i : inner->objects()) take(i);
        } else {
            take(o);
        }
    }
    return ids;
}

std::map<std::string, std::string> QuestController::getNextLevelupInfo(std::string level, std::string count) {
    std::map<std::string, std::string> out;
    Array* rows = m_levelMaster->getNextExpRange(level, count);
    if (!rows) return out;
    for (Object* o : rows->objects()) {
        Dictionary* row = dictOf(o);
        // The map is keyed by text, so walking through it gives level "10" before level "9"; look
        // levels up by key or sort them as numbers.
        if (row) out[textAt(row, "level")] = textAt(row, "exp");
    }
    return out;
}

Array* QuestController::runningCampaigns(Array* candidates, bool firstOnly) {
    Array* passing = Array::create();
    if (!candidates) return passing;
    // Taken once before the loop, so all candidates are tested against the same weekday.
    int weekday = engine::Clock::localNow().tm_wday;
    for (Object* o : candidates->objects()) {
        Dictionary* c = dictOf(o);
        if (!c) continue;
        String* day = textObject(textAt(c, "activate_weekday"));
        if (!validateWeekday(weekday, day)) continue;
        // Both tests must pass, and each of them lets a campaign without the matching limits
        // through.
        if (!validateTime(textObject(textAt(c, "activate_time_start")), textObject(textAt(c, "activate_time_end"))))
            continue;
        passing->addObject(c);
        // The lookups by area and event use just one campaign, so the search stops at the first
        // that is running; the world list collects all of them.
        if (firstOnly) break;
    }
    return passing;
}

Array* QuestController::getCampaignList(std::string worldId) {
    return runningCampaigns(m_campaign->getCampaignListWorld(worldId), false);
}

Dictionary* QuestController::getCampaignByAreaId(std::string areaId) {
    return RowValue::first(runningCampaigns(m_campaign->getCampaignAreaId(areaId), true));
}

Dictionary* QuestController::getCampaignByEventId(std::string eventId) {
    return RowValue::first(runningCampaigns(m_campaign->getCampaignEventId(eventId), true));
}

bool QuestController::validateWeekday(int weekday, String* activeWeekday) {
    if (!activeWeekday || activeWeekday->length() == 0) return true;
    // The weekday counts from Sunday as 0, as tm_wday does, so a campaign on Saturdays has "6".
    return activeWeekday->intValue() == weekday;
}

bool QuestController::validateTime(String* start, String* end) {
    // The window counts only when both ends are given; with just one of them the campaign runs all
    // day.
    if (!start || !end || start->length() == 0 || end->length() == 0) return true;
    time_t s = convertTimeT(start->str());
    time_t e = convertTimeT(end->str());
    time_t now = engine::Clock::now();
    // Both ends belong to the window: with "10:00" to "12:00", 12:00:00 still passes and 12:00:01
    // does not. Both clocks are placed on today's date, so the start has to be the earlier one.
    if (now < s) return false;
    if (e < now) return false;
    return true;
}

time_t QuestController::convertTimeT(std::string clock) {
    // Starts from the current local time, so the date is today's and only the clock fields are
    // replaced. "9:30" becomes today at 9:30:00; a text that does not split into two or three
    // parts leaves the current time.
    struct tm local = engine::Clock::localNow();
    std::vector<std::string> parts = StringUtil::split(clock, ':');
    if (parts.size() == 3 || parts.size() == 2) {
        local.tm_hour = std::atoi(parts[0].c_str());
        local.tm_min = std::atoi(parts[1].c_str());
        local.tm_sec = parts.size() == 3 ? std::atoi(parts[2].c_str()) : 0;
    }
    // Lets mktime() work out daylight saving for the new hour; the flag copied from the current
    // time may not hold for it.
    local.tm_isdst = -1;
    return std::mktime(&local);
}

std::string QuestController::getCampainName(int type, float rate) {
    // Tells whole rates from broken ones: 1.5 rounds up to 2 and down to 1 and is shown as "1.5倍",
    // while 2.0 gives 2 both ways and is shown as "2倍".
    bool fraction = std::ceil(rate) != std::floor(rate);
    char buffer[64];
    auto label = [&](const char* head) {
        if (fraction) std::snprintf(buffer, sizeof(buffer), "%s%.1f倍", head, static_cast<double>(rate));
        else std::snprintf(buffer, sizeof(buffer), "%s%d倍", head, static_cast<int>(rate));
        return std::string(buffer);
    };
    switch (type) {
    case 3: return label("ゴールド");
    case 4: return label("宝箱ドロップ");
    case 5: return label("ドロップ");
    case 6: {
        // The stamina rate is shown as a divisor: 0.5 gives "スタミナ1/2". A rate of 0 or less is
        // shown as 1/1, which also avoids dividing by zero; fractions of the divisor are cut off,
        // so 0.4 gives 2.
        int d = rate <= 0 ? 1 : static_cast<int>(1.0f / rate);
        std::snprintf(buffer, sizeof(buffer), "スタミナ1/%d", d);
        return buffer;
    }
    case 7: return label("EXP");
    case 8: return label("モンスターEXP");
    case 9: return label("マナ");
    default: return "";
    }
}

Dictionary* QuestController::getTips(std::string stageId, std::string result) {
    Dictionary* stage = m_stage->getMasterDataWithStageId(stageId);
    // An id without master data has neither an area nor an event to ask for, so there is no tip.
    if (!stage) return nullptr;
    std::string areaId = textAt(stage, "area_id");
    std::string eventId = textAt(stage, "event_id");
    Array* tips = nullptr;
    // The area takes precedence, and an area id of "0" counts as none. A stage with area "0" and
    // event "14" asks for the event's tips with "2" and "14"; with neither id, tips stays null.
    if (!areaId.empty() && std::atoi(areaId.c_str()) > 0) tips = m_area->getQuestTips("1", areaId, stageId, result);
    else if (!eventId.empty()) tips = m_area->getQuestTips("2", eventId, stageId, result);
    return RowValue::first(tips);
}

double convertToUnixTime(std::string dateTime) {
    struct tm t;
    // strptime() fills in only the fields named in the format, so the others must start from zero
    // for mktime().
    std::memset(&t, 0, sizeof(t));
    const char* end = strptime(dateTime.c_str(), "%Y-%m-%d %H:%M:%S", &t);
    // The whole text has to match: "2014-05-01 10:00" lacks its seconds and gives 0, and so does a
    // date followed by further characters.
    if (!end || *end != '\0') return 0;
    // Daylight saving is left to mktime(), which reads the fields as local time.
    t.tm_isdst = -1;
    return static_cast<double>(std::mktime(&t));
}
