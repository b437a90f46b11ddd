#pragma once
// Raids: the "raid/list" and "raid/process" requests and the five room commands over the raid
// room connection, whose incoming messages go to the delegate. Owns the connection from
// construction to destruction (and detaches then). Main thread only.
#include <string>

#include "services/ControllerBase.h"

namespace engine {
class Dictionary;
}

class RaidControllerDelegate {
public:
    virtual void onRaidMessage(engine::Dictionary* message) = 0;
    virtual ~RaidControllerDelegate() = default;
};

class RaidController : public ControllerBase {
public:
    enum Kind { kList = 0, kProcess = 1 };

    RaidController();
    ~RaidController() override;

    bool load(engine::Object* target, engine::SEL_CallFuncO selector) override;
    virtual RaidControllerDelegate* getdelegate() const { return m_delegate; }
    virtual void setdelegate(RaidControllerDelegate* delegate) { m_delegate = delegate; }

    bool list(engine::Object* target, engine::SEL_CallFuncO selector);
    bool process(engine::Object* target, engine::SEL_CallFuncO selector);
    // Replies are read by no one: the request is dropped and nothing is posted.
    void onCompleted(engine::Object* answer);
    // The connection's message callback.
    void onWSSuccess(engine::Object* message);

    // Room commands; false when the connection is not open or there is no user id.
    bool create(int roomGroup);
    bool join(int roomGroup, std::string roomKey);
    bool leave();
    bool ready(bool value);
    bool begin();

private:
    bool send(int kind, engine::Object* target, engine::SEL_CallFuncO selector, const char* func);

    RaidControllerDelegate* m_delegate = nullptr;  // not owned
};
