#pragma once
// A session under test against the stand-in server: fresh writable directory, settings, hash
// mirror and session for each test, and requesters that record what reaches them.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "UI/NetworkLayer.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Object.h"
#include "server/StandinServer.h"
#include "services/ControllerBase.h"
#include "services/HttpManagerResponse.h"
#include "support/ServerTest.h"

namespace sessiontest {

// What one delivery brought: copied out of the record at delivery time.
struct Delivery {
    std::string via;  // "callback", "onNetworkLayerError", "onControllerError"
    std::string tag;
    int status = 0;
    bool hasJson = false;
    std::string result;  // the answer's "result", "" without JSON
    engine::Dictionary* dictionary = nullptr;  // retained; null without JSON
};

class Deliveries {
public:
    ~Deliveries();
    void add(const std::string& via, engine::Object* answer);
    size_t size() const { return m_list.size(); }
    const Delivery& operator[](size_t i) const { return m_list[i]; }
    const Delivery& last() const { return m_list.back(); }
private:
    std::vector<Delivery> m_list;
};

// Any other target: everything comes through its callback.
class Requester : public engine::Object {
public:
    static Requester* create();
    void onAnswer(engine::Object* answer) { deliveries.add("callback", answer); if (onDelivery) onDelivery(); }
    Deliveries deliveries;
    std::function<void()> onDelivery;
};

class RecordingController : public ControllerBase {
public:
    static RecordingController* create();
    void onAnswer(engine::Object* answer) { deliveries.add("callback", answer); }
    void onControllerError(HttpManagerResponse* answer) override {
        deliveries.add("onControllerError", answer);
    }
    Deliveries deliveries;
};

class RecordingLayer : public N_UI::NetworkLayer {
public:
    static RecordingLayer* create();
    void onAnswer(engine::Object* answer) { deliveries.add("callback", answer); }
    void onNetworkLayerError(engine::Object* answer) override {
        deliveries.add("onNetworkLayerError", answer);
        N_UI::NetworkLayer::onNetworkLayerError(answer);
    }
    Deliveries deliveries;
};

#define ANSWER_SEL(cls) static_cast<engine::SEL_CallFuncO>(&cls::onAnswer)

class SessionTest : public testsupport::ServerTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // A request dictionary {"func": func, "params": {name: value...}}.
    static engine::Dictionary* request(const std::string& func,
                                       std::vector<std::pair<std::string, std::string>> params = {});
    // Logs in with a fresh requester and waits for the answer.
    void login();

    std::string storedKey() const;
    // Server requests whose path is that one.
    std::vector<standin::ReceivedRequest> requestsTo(const std::string& path) const;
};

}  // namespace sessiontest
