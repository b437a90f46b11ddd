/*
 * Carries raid traffic over two separate paths: HTTP requests through HttpManager and room
 * commands through the shared BattleRaidConnector. list() and process() both go through send(),
 * which stores the target, tag and request before the transfer, and onCompleted() then releases
 * the request. The room commands build a dictionary and hand it to command(). Messages from the
 * connector come back through onWSSuccess(), which passes them on to the delegate.
 */
#include "controller/RaidController.h"

#include <cstdio>

#include "battle/BattleRaidConnector.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "model/Player.h"
#include "services/HttpManager.h"

using engine::Dictionary;
using engine::Object;
using engine::String;
using voskbattle::BattleRaidConnector;

namespace {

const char* const kNotification = "RaidNotification";
const char* const kTagPrefix = "RaidComplete";

// Each value becomes an engine String, so callers turn numbers and flags into text first.
Dictionary* texts(std::initializer_list<std::pair<const char*, std::string>> cells) {
    Dictionary* d = Dictionary::create();
    for (const auto& c : cells) d->setObject(String::create(c.second), c.first);
    return d;
}

// The null test comes first, so without a connector the result is false and nothing is sent.
bool command(const char* type, Dictionary* data) {
    BattleRaidConnector* connector = BattleRaidConnector::getInstance();
    return connector && connector->send(type, data);
}

}  // namespace

RaidController::RaidController() {
    if (BattleRaidConnector* connector = BattleRaidConnector::getInstance()) {
        connector->open(this, nullptr, nullptr);
        Player* player = Player::get();
        // With no player the id is set to empty text.
        connector->setUserId(player ? player->userId() : "");
        connector->setCallFuncWSMessage(static_cast<engine::SEL_CallFuncO>(&RaidController::onWSSuccess));
    }
}

RaidController::~RaidController() {
    // The connector must not call into a controller that is gone.
    if (BattleRaidConnector* connector = BattleRaidConnector::getInstance()) connector->detach();
}

bool RaidController::load(Object* target, engine::SEL_CallFuncO selector) {
    reset();
    return list(target, selector);
}

bool RaidController::send(int kind, Object* target, engine::SEL_CallFuncO selector, const char* func) {
    m_target = target;
    m_targetCallback = selector;
    m_requestKind = kind;
    m_notificationName = kNotification;
    m_completion = static_cast<engine::SEL_CallFuncO>(&RaidController::onCompleted);
    Dictionary* request = Dictionary::create();
    request->setObject(String::create(func), "func");
    // The dictionary must outlive this call, so the controller holds its own reference until
    // onCompleted() drops it.
    engine::assignRetained(m_request, request);
    char tag[64];
    // The kind ends the tag, so kProcess gives "RaidComplete_1".
    std::snprintf(tag, sizeof(tag), "%s_%d", kTagPrefix, kind);
    m_tag = tag;
    return HttpManager::getInstance()->normalTransfer(this, m_completion, m_tag.c_str(), m_request);
}

bool RaidController::list(Object* target, engine::SEL_CallFuncO selector) {
    return send(kList, target, selector, "raid/list");
}

bool RaidController::process(Object* target, engine::SEL_CallFuncO selector) {
    return send(kProcess, target, selector, "raid/process");
}

void RaidController::onCompleted(Object*) { engine::safeRelease(m_request); }

void RaidController::onWSSuccess(Object* message) {
    // A message that is not a Dictionary, or that comes while no delegate is set, is dropped.
    auto* dictionary = dynamic_cast<Dictionary*>(message);
    if (m_delegate && dictionary) m_delegate->onRaidMessage(dictionary);
}

bool RaidController::create(int roomGroup) {
    return command("create", texts({{"room_group_key", std::to_string(roomGroup)}, {"max_member", "4"}}));
}

bool RaidController::join(int roomGroup, std::string roomKey) {
    return command("join", texts({{"room_group_key", std::to_string(roomGroup)}, {"room_key", roomKey}}));
}

bool RaidController::leave() { return command("leave", Dictionary::create()); }

bool RaidController::ready(bool value) { return command("ready", texts({{"value", value ? "1" : "0"}})); }

bool RaidController::begin() { return command("begin", Dictionary::create()); }
