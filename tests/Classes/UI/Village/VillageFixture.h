#pragma once
// The village's test stage: clean keyed databases with a village of five fountains, three
// upgrade buildings, the workshop and the warehouse; a pinned clock that the host loop moves on
// with every frame; the host scene on a 320 x 568 window; the stand-in server; and a sheet with
// the sprite frames the village looks up, laid out side by side so a texture rectangle tells
// which frame was taken.
#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "engine/device/HostLoop.h"
#include "server/StandinServer.h"
#include "support/ServerTest.h"
#include "support/TestSupport.h"

class DataManager;
namespace engine {
class Dictionary;
class Node;
}  // namespace engine
namespace N_UI {
class BaseScene;
class VillageScene;
}  // namespace N_UI

namespace villagetest {

// The frames of the test sheet, in order; frame i lies at x = 8 i.
extern const std::vector<std::string> kFrames;
float frameX(const std::string& frame);

// One request as the server saw it.
struct Sent {
    std::string func;
    std::vector<std::pair<std::string, std::string>> params;
    std::string param(const std::string& key) const;
};

class VillageTest : public testsupport::ServerTest {
protected:
    // 2014-06-01 12:00:00 local time.
    static time_t startTime();
    void SetUp() override;
    void TearDown() override;

    void sql(const std::string& statements);
    void setUser(std::initializer_list<std::pair<const char*, std::string>> values);
    // The stored checkpoint of partial tutorial id ("" for none).
    void setCheckpoint(const std::string& id, const std::string& checkpoint);
    // Fountain id's next harvest, seconds from now (the clock's), as the local date-time text.
    void setHarvestIn(int fountainId, int seconds);
    std::string harvestTextIn(int seconds) const;

    // The host scene on its village tab, entered and stepped one frame.
    N_UI::BaseScene* enterVillage();
    N_UI::VillageScene* village() const;
    // Frames, with pauses for the HTTP worker, until cond holds; false only when the wait limit passed.
    bool stepUntil(const std::function<bool()>& cond);
    void step(int frames = 1) { loop.stepFrames(frames); }
    // A tap at a node's centre, as the device would deliver it.
    void tapOn(engine::Node* node);
    // Where a guide's finger points: its pointer node's place, in world points.
    static engine::Point tipOf(engine::Node* pointer);
    // True when p lies on node's box as drawn (world points).
    static bool lands(const engine::Point& p, engine::Node* node);
    // The app's requests the server has seen (the login left out).
    std::vector<Sent> sent() const;
    void answer(const std::string& func, const std::string& dataJson);
    // The topmost network dialog of the running scene: its texts ("<none>" without one) and its first button.
    static std::string networkDialogTitle();
    static std::string networkDialogText();
    static void pressNetworkDialog();

    DataManager* db = nullptr;
    testsupport::ScopedClock clock{startTime()};
    engine::HostLoop loop{&clock.clock()};
};

}  // namespace villagetest
