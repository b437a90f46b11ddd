#pragma once
// The raid room connection: one process-wide WebSocket to the raid server. Room commands go out
// as {"type", "data"} JSON text frames stamped with the user id (and the room id once known);
// incoming room messages go to the owner through member-function callbacks on the main thread.
// A time-out or a failed connection reconnects by itself, at most four times in the connector's
// life. The owner is not retained: it detaches before it goes.
#include <memory>
#include <string>

#include "engine/base/Object.h"
#include "engine/base/Selector.h"
#include "engine/network/WebSocket.h"

namespace engine {
class Array;
class Dictionary;
}  // namespace engine

namespace voskbattle {

class BattleRaidConnector : public engine::Object, public engine::network::WebSocket::Delegate {
public:
    static BattleRaidConnector* getInstance();
    static void releaseInstance();

    ~BattleRaidConnector() override;

    bool init();
    bool isOpened() const;
    // Takes the owner and the two callbacks; starts connecting unless already open (then false).
    bool open(engine::Object* owner, engine::SEL_CallFunc openCallback, engine::SEL_CallFunc errorCallback);
    // Forgets the owner and every callback.
    void detach();
    bool __sendstr(const std::string& text);
    // Adds "user_id" (and "room_id") to data and sends {"type", "data"}.
    bool send(const char* type, engine::Dictionary* data);

    void onOpen(engine::network::WebSocket* ws) override;
    void onMessage(engine::network::WebSocket* ws, const engine::network::WebSocket::Data& data) override;
    void onClose(engine::network::WebSocket* ws) override;
    void onError(engine::network::WebSocket* ws, const engine::network::WebSocket::ErrorCode& error) override;

    virtual engine::SEL_CallFuncO getCallFuncWSMessage() const { return m_callFuncWSMessage; }
    virtual void setCallFuncWSMessage(engine::SEL_CallFuncO f) { m_callFuncWSMessage = f; }
    virtual engine::SEL_CallFunc getCallFuncWSOpen() const { return m_callFuncWSOpen; }
    virtual void setCallFuncWSOpen(engine::SEL_CallFunc f) { m_callFuncWSOpen = f; }
    virtual engine::SEL_CallFunc getCallFuncWSClose() const { return m_callFuncWSClose; }
    virtual void setCallFuncWSClose(engine::SEL_CallFunc f) { m_callFuncWSClose = f; }
    virtual engine::SEL_CallFunc getCallFuncWSError() const { return m_callFuncWSError; }
    virtual void setCallFuncWSError(engine::SEL_CallFunc f) { m_callFuncWSError = f; }
    virtual std::string getUserId() const { return m_userId; }
    virtual void setUserId(std::string id) { m_userId = std::move(id); }
    virtual std::string getRoomId() const { return m_roomId; }
    virtual void setRoomId(std::string id) { m_roomId = std::move(id); }
    // A slot for the caller's member list; not retained, never read here.
    virtual engine::Array* getMembers() const { return m_members; }
    virtual void setMembers(engine::Array* members) { m_members = members; }

    // Reconnects left (tests).
    int reconnectBudget() const { return m_reconnectBudget; }

private:
    BattleRaidConnector();
    static BattleRaidConnector* m_mySingleton;

    std::unique_ptr<engine::network::WebSocket> m_socket;
    engine::Object* m_owner = nullptr;  // not retained
    int m_reconnectBudget = 4;
    engine::SEL_CallFuncO m_callFuncWSMessage = nullptr;
    engine::SEL_CallFunc m_callFuncWSOpen = nullptr;
    engine::SEL_CallFunc m_callFuncWSClose = nullptr;
    engine::SEL_CallFunc m_callFuncWSError = nullptr;
    std::string m_userId;
    std::string m_roomId;
    engine::Array* m_members = nullptr;
};

}  // namespace voskbattle
