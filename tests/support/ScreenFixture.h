#pragma once
// The stage the screen tests share: clean fixture databases, the packaged layouts, a virtual clock
// the frames move (60 frames a second), the stand-in server answering from texts the test gives,
// the host scene entered at a screen, and touches injected in design points (320 x 480 on a
// 640 x 960 frame). Each folder's fixture names the models it drops and adds its own rows.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <typeinfo>
#include <vector>

#include "UI/BaseScene.h"
#include "UI/DataLayer.h"
#include "engine/base/Clock.h"
#include "engine/device/HostLoop.h"
#include "engine/scene/Director.h"
#include "support/ServerTest.h"

class DataManager;

namespace engine {
class Dictionary;
class Node;
}  // namespace engine

namespace testsupport {

class ScreenFixture : public ServerTest {
protected:
    static constexpr long long kNow = 1700000000;

    void SetUp() override;
    void TearDown() override;
    // The models this folder's screens load, disposed before and after each test.
    virtual void dropModels() = 0;
    // The item readers this folder's screens keep; the unit item's by default.
    virtual void releaseReaders();

    engine::Director* director() { return engine::Director::getInstance(); }
    void sql(const std::string& statements);
    // The player's user base (texts) with a fresh player snapshot.
    void setUser(const std::vector<std::pair<std::string, std::string>>& values);
    // The server answers func with {"result":"OK","data":dataJson} from now on.
    void serveData(const std::string& func, const std::string& dataJson);
    // Named blank frames in one sheet under the temporary folder.
    void sheet(const std::string& plist, const std::vector<std::string>& frames);

    void frames(int n = 1);
    void seconds(float s);
    // Frames, with pauses for the workers, until cond holds; false only when the wait limit passed.
    // Every frame of the loop (these helpers' and the tests' own) waits for the answers on the wire.
    bool waitFor(const std::function<bool()>& cond);
    // The host scene entered at scene/layer as the running scene, settled (the unit tab by default,
    // which sends nothing).
    N_UI::BaseScene* enterHost(int scene = 2, int layer = 0);
    // Pushes the screen on the host (header and footer shown) and settles.
    void push(N_UI::DataLayer* screen);
    N_UI::DataLayer* top() const;
    // Steps until no transition runs.
    void settleHost();
    // Steps until nothing is on the wire, no loading layer is up and no transition runs.
    void waitIdle();

    // A player's finger: a point outside the window, or under a shown bar over the screen where
    // the bar has nothing to take it, fails the test naming the point and is not sent.
    void press(const engine::Point& p, int id = 1);
    void move(const engine::Point& p, int id = 1);
    void release(const engine::Point& p, int id = 1);
    void tap(const engine::Point& p);
    void tap(engine::Node* node) { tap(centre(node)); }
    // Taps the button titled title below root where it is drawn (a failure when there is none).
    void tapTitled(engine::Node* root, const std::string& title);
    // As a player scrolls a list to reach a row: drags the scroll view holding node until node's
    // centre shows inside the view. False when no drag brings it there.
    bool scrollIntoView(engine::Node* node) { return dragIntoView(node, [this](int n) { frames(n); }); }
    // A node's centre in world (design) points.
    static engine::Point centre(engine::Node* node);
    // Types into the host's text-entry dialog on top as a player does: waits for its field, taps
    // it, types the text, closes the keyboard and taps OK (Cancel when ok is false). Gives what
    // the field then holds, or "<no entry dialog>".
    std::string typeInEntryDialog(const std::string& text, bool ok = true);

    std::vector<standin::ReceivedRequest> requestsTo(const std::string& func) const;
    // The "params" member of a request as sent (autoreleased; empty when none).
    static engine::Dictionary* paramsOf(const standin::ReceivedRequest& r);

public:
    // The host's modal dialogs, oldest first (the shop's stage reads them too).
    static std::vector<engine::Node*> hostDialogs();
    // Why no player can touch p ("" when one can).
    static std::string untouchable(const engine::Point& p);
    // False, with a failure naming what and p, when no player can touch p.
    static bool touchable(const engine::Point& p, const char* what);
    // As a player scrolls a list to reach a row, for any fixture stepping its frames with step.
    static bool dragIntoView(engine::Node* node, const std::function<void(int)>& step);

protected:

    DataManager* db = nullptr;
    engine::ManualClock clock;
    engine::HostLoop loop{&clock, 1.0f / 60};
    std::vector<std::string> logs;

private:
    engine::ClockSource* m_previousClock = nullptr;
};

// A label's text, or "<none>" when the node is no label.
std::string labelText(engine::Node* node);

// The dynamic type of *p: typeid of a call's result would run the call inside typeid.
template <class T>
const std::type_info& dynamicType(const T* p) {
    return typeid(*p);
}

}  // namespace testsupport
