#pragma once
// The stage of the unit-screen tests: fixture databases with a few units, the packaged layouts and
// a temporary picture folder on the search path, a virtual clock that the frames move, the
// stand-in server on demand, the host scene entered at a screen, and touches injected in design
// points (320 x 480 on a 640 x 960 frame).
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

namespace unittest {

class UnitFixture : public testsupport::ServerTest {
protected:
    void SetUp() override;
    void TearDown() override;

    engine::Director* director() { return engine::Director::getInstance(); }
    void sql(const std::string& statements);
    // A unit kind: m_unit row (rarity, race, type, cost, max level, growth pattern 1, atk spd 1.5,
    // delay 0.5, leader skill 1, abilities 0).
    void kind(int unitId, const std::string& name, int rarity = 3, int race = 1, int type = 1, int maxLevel = 50);
    // An owned unit of a kind.
    void unit(long long uid, int unitId, int level = 1, int exp = 0, bool using_ = false);
    // Six decks; deck `active` (1-6) active; slots by deck.
    void decks(int active, const std::vector<std::vector<long long>>& slots);
    void setUnitNum(int n);
    // Blank pictures and sheets under the temporary folder.
    void picture(const std::string& name, unsigned int w = 8, unsigned int h = 8);
    void sheet(const std::string& plist, const std::vector<std::string>& frames);
    // A stand-in walk/stay/attack animation for the unit kind.
    void animations(int unitId);

    // Frames of the virtual clock.
    void frames(int n = 1);
    void seconds(float s);
    // Frames, with pauses for the HTTP worker, until cond holds (real seconds at most).
    bool waitFor(const std::function<bool()>& cond, double seconds = 5.0);
    // The host scene entered at scene/layer as the running scene.
    N_UI::BaseScene* enter(int scene, int layer);
    N_UI::DataLayer* top() const;
    // Steps until no transition runs.
    void settleHost();

    void press(const engine::Point& p, int id = 1);
    void move(const engine::Point& p, int id = 1);
    void release(const engine::Point& p, int id = 1);
    void tap(const engine::Point& p);
    // A node's centre in world (design) points.
    static engine::Point centre(engine::Node* node);
    // The first descendant with that tag, or null.
    static engine::Node* findTag(engine::Node* root, int tag);

    std::vector<standin::ReceivedRequest> requestsTo(const std::string& func) const;
    // The "params" member of a request as sent (autoreleased; empty when none).
    static engine::Dictionary* paramsOf(const standin::ReceivedRequest& r);
    bool logged(const std::string& part) const;

    DataManager* db = nullptr;
    engine::ManualClock clock;
    engine::HostLoop loop{&clock, 1.0f / 60};
    std::vector<std::string> logs;

private:
    engine::ClockSource* m_previousClock = nullptr;
};

std::string labelText(engine::Node* node);

}  // namespace unittest
