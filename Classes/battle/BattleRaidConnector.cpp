/*
 * Keeps the single raid WebSocket and passes its events to one owner through stored
 * member-function pointers. The caller sets the user id and the message callback, calls open(),
 * and sends room commands once the socket is open. send() stamps and serializes a command, then
 * hands the text to __sendstr(). Incoming text passes the room check in onMessage() before the
 * owner sees it.
 */
#include "battle/BattleRaidConnector.h"

#include "engine/base/Dictionary.h"
#include "engine/base/Log.h"
#include "engine/base/String.h"
#include "engine/device/JsonReader.h"
#include "model/RowValue.h"
#include "services/AppConfig.h"
#include "services/JsonBridge.h"
#include "services/JsonWriter.h"

namespace voskbattle {

using engine::network::WebSocket;

BattleRaidConnector* BattleRaidConnector::m_mySingleton = nullptr;

BattleRaidConnector* BattleRaidConnector::getInstance() {
    if (!m_mySingleton) {
        m_mySingleton = new BattleRaidConnector();
        // A failed init leaves the pointer null, so the next call tries again.
        if (!m_mySingleton->init()) {
            m_mySingleton->release();
            m_mySingleton = nullptr;
        }
    }
    return m_mySingleton;
}

void BattleRaidConnector::releaseInstance() {
    if (!m_mySingleton) return;
    BattleRaidConnector* gone = m_mySingleton;
    // Cleared before the release, so a getInstance() call made during destruction cannot return
    // the dying object.
    m_mySingleton = nullptr;
    gone->release();
}

BattleRaidConnector::BattleRaidConnector() = default;

BattleRaidConnector::~BattleRaidConnector() {
    // The owner is forgotten first, so closing the socket cannot call back into it.
    m_owner = nullptr;
    if (m_socket && isOpened()) m_socket->close();
    m_socket.reset();
}

bool BattleRaidConnector::init() {
    m_owner = nullptr;
    m_reconnectBudget = 4;
    if (!m_socket) m_socket.reset(new WebSocket());
    return true;
}

bool BattleRaidConnector::isOpened() const {
    return m_socket && m_socket->getReadyState() == WebSocket::State::kOpen;
}

bool BattleRaidConnector::open(engine::Object* owner, engine::SEL_CallFunc openCallback,
                               engine::SEL_CallFunc errorCallback) {
    // Owner and callbacks are replaced even when the call then returns false, so an open
    // connection can be handed to a new owner this way.
    m_owner = owner;
    m_callFuncWSOpen = openCallback;
    m_callFuncWSError = errorCallback;
    if (!m_socket || isOpened()) return false;
    const AppConfig& config = AppConfig::instance();
    return m_socket->init(*this, config.raidServerUrl(), config.raidCaFile());
}

void BattleRaidConnector::detach() {
    m_owner = nullptr;
    // open() does not set the message and close callbacks, so a new owner has to set them again
    // after a detach.
    m_callFuncWSMessage = nullptr;
    m_callFuncWSOpen = nullptr;
    m_callFuncWSClose = nullptr;
    m_callFuncWSError = nullptr;
}

bool BattleRaidConnector::__sendstr(const std::string& text) {
    if (!isOpened()) return false;
    m_socket->send(text);
    return true;
}

bool BattleRaidConnector::send(const char* type, engine::Dictionary* data) {
    if (!type || !data) return false;
    if (m_userId.empty()) return false;
    // Written into the caller's own dictionary, which keeps the ids even if the socket turns out
    // to be closed.
    data->setObject(engine::String::create(m_userId), "user_id");
    if (!m_roomId.empty()) data->setObject(engine::String::create(m_roomId), "room_id");
    engine::Dictionary* message = engine::Dictionary::create();
    message->setObject(engine::String::create(type), "type");
    message->setObject(data, "data");
    std::string text;
    outputDictionary(text, message);
    return __sendstr(text);
}

void BattleRaidConnector::onOpen(WebSocket*) {
    if (m_owner && m_callFuncWSOpen) (m_owner->*m_callFuncWSOpen)();
}

void BattleRaidConnector::onClose(WebSocket*) {
    if (m_owner && m_callFuncWSClose) (m_owner->*m_callFuncWSClose)();
}

void BattleRaidConnector::onMessage(WebSocket*, const WebSocket::Data& frame) {
    if (!m_owner || !m_callFuncWSMessage || frame.isBinary) return;
    engine::Object* root = JsonBridge::JSONObjectWithString(frame.bytes);
    // Text that does not parse to a dictionary gives null here, and the null carries through to
    // the room test, which drops the message.
    auto* message = dynamic_cast<engine::Dictionary*>(root);
    auto* data = message ? dynamic_cast<engine::Dictionary*>(message->objectForKey("data")) : nullptr;
    engine::Object* room = data ? data->objectForKey("room_id") : nullptr;
    if (!room) return;
    const std::string roomId = RowValue::textOf(room);
    // Only the joined room's messages may speak for it: another room's id is never taken over.
    if (!m_roomId.empty() && roomId != m_roomId) {
        engine::log("raid: dropped a message of another room");
        return;
    }
    (m_owner->*m_callFuncWSMessage)(message);
}

void BattleRaidConnector::onError(WebSocket*, const WebSocket::ErrorCode& error) {
    // The owner hears of each error, including those followed by a reconnect.
    if (m_owner && m_callFuncWSError) (m_owner->*m_callFuncWSError)();
    if (error != WebSocket::ErrorCode::kTimeOut && error != WebSocket::ErrorCode::kConnectionFailure) return;
    // Tested before the decrement: a budget of 4 allows reconnects at 4, 3, 2 and 1, and the fifth
    // failure finds 0. A successful open does not refill it.
    const int budget = m_reconnectBudget;
    --m_reconnectBudget;
    if (budget > 0) open(m_owner, m_callFuncWSOpen, m_callFuncWSError);
}

}  // namespace voskbattle
