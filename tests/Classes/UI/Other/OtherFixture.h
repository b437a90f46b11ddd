#pragma once
// The stage of the friend and other-menu screen tests: clean fixture databases with a few unit
// kinds, the packaged layouts, a virtual clock the frames move, the stand-in server answering
// requests from texts the test gives, the host scene entered on the unit tab (which sends
// nothing) with the screen under test pushed, and touches injected in design points.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "UI/BaseScene.h"
#include "UI/DataLayer.h"
#include "engine/base/Clock.h"
#include "engine/device/HostLoop.h"
#include "engine/scene/Director.h"
#include "support/ServerTest.h"

class DataManager;

namespace N_UI {
class ModalDlg;
}

namespace othertest {

class OtherFixture : public testsupport::ServerTest {
protected:
    void SetUp() override;
    void TearDown() override;

    engine::Director* director() { return engine::Director::getInstance(); }
    void sql(const std::string& statements);
    // The player's user base (texts) with a fresh player snapshot.
    void setUser(const std::vector<std::pair<std::string, std::string>>& values);
    // The server answers func with {"result":"OK","data":dataJson} from now on.
    void serveData(const std::string& func, const std::string& dataJson);

    void frames(int n = 1);
    void seconds(float s);
    // Frames, with pauses for the HTTP worker, until cond holds (real seconds at most).
    bool waitFor(const std::function<bool()>& cond, double seconds = 5.0);
    // The host scene on the unit tab, settled.
    N_UI::BaseScene* enterHost();
    // Pushes the screen on the host (header and footer shown) and settles.
    void push(N_UI::DataLayer* screen);
    N_UI::DataLayer* top() const;
    void settleHost();
    // Steps until nothing is on the wire and the top screen shows no loading layer.
    void waitIdle();

    void press(const engine::Point& p, int id = 1);
    void release(const engine::Point& p, int id = 1);
    void tap(const engine::Point& p);
    void tap(engine::Node* node) { tap(centre(node)); }
    static engine::Point centre(engine::Node* node);

    std::vector<standin::ReceivedRequest> requestsTo(const std::string& func) const;
    // The "params" member of a request as sent (autoreleased; empty when none).
    static engine::Dictionary* paramsOf(const standin::ReceivedRequest& r);
    // The host's modal dialogs, oldest first.
    static std::vector<engine::Node*> hostDialogs();

    DataManager* db = nullptr;
    engine::ManualClock clock;
    engine::HostLoop loop{&clock, 1.0f / 60};
    std::vector<std::string> logs;

private:
    engine::ClockSource* m_previousClock = nullptr;
};

std::string labelText(engine::Node* node);

}  // namespace othertest
