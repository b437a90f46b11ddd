#pragma once
// The stage of the arena and mission screen tests: clean fixture databases with a few unit kinds,
// the arena titles and six decks, the packaged layouts, a virtual clock the frames move (60
// frames a second), the stand-in server answering from texts the test gives, the host scene, and
// touches injected in design points (320 x 480 on a 640 x 960 frame).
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

namespace engine {
class Dictionary;
class Node;
}  // namespace engine

namespace arenatest {

class ArenaFixture : public testsupport::ServerTest {
protected:
    static constexpr long long kNow = 1700000000;

    void SetUp() override;
    void TearDown() override;

    engine::Director* director() { return engine::Director::getInstance(); }
    void sql(const std::string& statements);
    void kind(int unitId, const std::string& name, int race = 1);
    void unit(int uid, int unitId, int level = 1, bool isNew = false);
    // Six decks; deck `active` (1-6) active, leader in slot `leader`; slots by deck.
    void decks(int active, const std::vector<std::vector<int>>& slots, int leader = 1);
    // The player's user base (texts) with a fresh player snapshot.
    void setUser(const std::vector<std::pair<std::string, std::string>>& values);
    // The server answers func with {"result":"OK","data":dataJson} from now on.
    void serveData(const std::string& func, const std::string& dataJson);
    // The arena's screen tutorial at a checkpoint.
    void partsTutorial(int checkpoint);
    // Named blank frames in one sheet.
    void sheet(const std::string& plist, const std::vector<std::string>& frames);

    void frames(int n = 1);
    void seconds(float s);
    bool waitFor(const std::function<bool()>& cond, double seconds = 5.0);
    N_UI::BaseScene* enterHost(int scene = 2, int layer = 0);
    void push(N_UI::DataLayer* screen);
    N_UI::DataLayer* top() const;
    void settleHost();
    // Steps until nothing is on the wire, no loading layer is up and no transition runs.
    void waitIdle();

    void press(const engine::Point& p, int id = 1);
    void move(const engine::Point& p, int id = 1);
    void release(const engine::Point& p, int id = 1);
    void tap(const engine::Point& p);
    void tap(engine::Node* node) { tap(centre(node)); }
    static engine::Point centre(engine::Node* node);

    std::vector<standin::ReceivedRequest> requestsTo(const std::string& func) const;
    static engine::Dictionary* paramsOf(const standin::ReceivedRequest& r);
    static std::vector<engine::Node*> hostDialogs();
    // Starts of sound cues (SE n is cue n + 1000, voice n is n + 2000) since the last clear.
    static int cueStarts(int cue);
    static std::string text(engine::Node* node);
    // The drawn fraction of a gauge sprite of full width `full` (0 when hidden).
    static float gaugeFraction(engine::Node* gauge, float full);
    // The first descendant of that class.
    template <class T>
    static T* find(engine::Node* root);

    DataManager* db = nullptr;
    engine::ManualClock clock;
    engine::HostLoop loop{&clock, 1.0f / 60};
    std::vector<std::string> logs;

private:
    engine::ClockSource* m_previousClock = nullptr;
};

engine::Node* findIf(engine::Node* root, const std::function<bool(engine::Node*)>& test);

template <class T>
T* ArenaFixture::find(engine::Node* root) {
    return dynamic_cast<T*>(findIf(root, [](engine::Node* n) { return dynamic_cast<T*>(n) != nullptr; }));
}

}  // namespace arenatest
