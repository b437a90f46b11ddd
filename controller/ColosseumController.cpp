/*
 * Sends the five arena requests and turns their answers into one notification. Each public request
 * method picks a Kind and an address and goes through send, which shares one completion.
 * onCompleted recovers the kind from the answer's tag, copies fight and result data into the user
 * and deck models, and then posts the reply. The models are updated before the post, so listeners
 * can already read the new values.
 */
#include "controller/ColosseumController.h"

#include <cstdio>
#include <cstdlib>

#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "model/Deck.h"
#include "model/RowValue.h"
#include "model/User.h"
#include "services/HttpManager.h"
#include "services/HttpManagerResponse.h"
#include "services/JsonBridge.h"

using engine::Dictionary;
using engine::Object;
using engine::String;

namespace {

const char* const kNotification = "kColosseumNotification";
const char* const kTagPrefix = "kColosseumComplete";
// Indexed by Kind, so the order must match the enum: kFight is 2 and gives "colosseum_fight". A
// new kind needs an entry here and a wider range check in onCompleted.
const char* const kResultTags[] = {"colosseum_rank", "colosseum_match", "colosseum_fight", "colosseum_result",
                                   "battle_retry"};

Dictionary* dictOf(Object* o) { return dynamic_cast<Dictionary*>(o); }

// Stores the value as text under the name given by as, which may differ from the reply's key: the
// leader's "level" becomes "leader_unit_level". A missing key leaves the user's property
// untouched.
void copyText(User* user, Dictionary* from, const char* key, const char* as) {
    Object* value = from->objectForKey(key);
    if (value) user->setProperty(as, String::create(RowValue::textOf(value)));
}

}  // namespace

ColosseumController::ColosseumController() : m_user(User::getInstance()) {}

// Pairs with the getInstance in the constructor; m_user is borrowed from that shared instance and
// is not deleted here.
ColosseumController::~ColosseumController() { User::destroyInstance(); }

bool ColosseumController::send(int kind, Object* target, engine::SEL_CallFuncO selector, const char* func,
                               Dictionary* params) {
    return sendKind(target, selector, kind, kNotification,
                    static_cast<engine::SEL_CallFuncO>(&ColosseumController::onCompleted), kTagPrefix, func, params);
}

bool ColosseumController::rank(Object* target, engine::SEL_CallFuncO selector) {
    return send(kRank, target, selector, "colosseum/ranking", nullptr);
}

bool ColosseumController::match(Object* target, engine::SEL_CallFuncO selector) {
    return send(kMatch, target, selector, "colosseum/matching", nullptr);
}

bool ColosseumController::fight(Object* target, engine::SEL_CallFuncO selector, Dictionary* params) {
    return send(kFight, target, selector, "colosseum/fight", params);
}

bool ColosseumController::result(Object* target, engine::SEL_CallFuncO selector, String* win) {
    Dictionary* params = Dictionary::create();
    // A null win still sends the request, just without the "win" parameter.
    if (win) params->setObject(win, "win");
    return send(kResult, target, selector, "colosseum/result", params);
}

bool ColosseumController::retry(Object* target, engine::SEL_CallFuncO selector, Dictionary* params) {
    return send(kRetry, target, selector, "colosseum/canretrybattle", params);
}

void ColosseumController::onCompleted(Object* answer) {
    auto* response = dynamic_cast<HttpManagerResponse*>(answer);
    if (!response) {
        ControllerBase::errorProc(nullptr);
        return;
    }
    engine::JsonNode* json = response->getJson();
    const char* status = json ? json->memberString("result", "ERROR") : "ERROR";
    // Anything but "OK", including an answer with no JSON or no "result", goes to the error path
    // and posts nothing from here.
    if (std::string(status) != "OK") {
        ControllerBase::errorProc(response);
        return;
    }
    engine::JsonNode* node = json->member("data");
    Dictionary* reply = node ? dictOf(JsonBridge::dictionaryWithJson(node)) : nullptr;
    // An answer without usable data gets an empty dictionary, so the fields below can be set and
    // the listener still hears the outcome.
    if (!reply) reply = Dictionary::create();
    Dictionary* data = dictOf(reply->objectForKey("data"));

    std::string tag = response->getTag();
    // The 18 characters of kTagPrefix and one separator come before the number, so
    // "kColosseumComplete_2" has length 20 and gives 2, kFight. A tag of 19 characters or fewer
    // gives -1 and ends in the "ERROR" branch. Changing the prefix means changing both 19s.
    int kind = tag.size() > 19 ? std::atoi(tag.c_str() + 19) : -1;
    if (kind >= kRank && kind <= kRetry) {
        if (kind == kFight && data) {
            // Parts the reply leaves out are left as they were.
            if (Object* deck = data->objectForKey("active_deck")) {
                Deck* decks = Deck::getInstance();
                decks->setActiveDeck(static_cast<unsigned int>(RowValue::intOf(deck)));
                // Closes the getInstance just above; this deck access is held only for the one
                // update.
                Deck::destroyInstance();
            }
            if (Dictionary* leader = dictOf(data->objectForKey("leader"))) {
                copyText(m_user, leader, "unit_uid", "leader_unit_uid");
                copyText(m_user, leader, "unit_id", "leader_unit_id");
                copyText(m_user, leader, "level", "leader_unit_level");
                // Saved once after the three copies, so the leader's fields are written together.
                m_user->save();
            }
        } else if (kind == kResult && data) {
            if (Dictionary* user = dictOf(data->objectForKey("user"))) {
                for (const char* key : {"colosseum_point", "colosseum_win", "colosseum_lose", "colosseum_stamina",
                                        "colosseum_stamina_updated_at"})
                    copyText(m_user, user, key, key);
                m_user->save();
            }
        }
        reply->setObject(String::create("dictionary"), "data-type");
        reply->setObject(String::create("OK"), "result");
        reply->setObject(String::create(kResultTags[kind]), "tag");
    } else {
        reply->setObject(String::create("ERROR"), "result");
    }
    postNotification(m_notificationName.c_str(), reply);
}
