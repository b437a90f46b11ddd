#pragma once
// A battle entered headless: the director on a 320 x 568 window, the packaged battle assets
// (HUD layout, shaders, manifest) on the search path, stand-in unit animations for character 9999
// (every character falls back to it), the sound manager over the headless audio runtime, a
// manual clock that the frame loop moves, and helpers to enter, step and inspect the battle.
#include <memory>
#include <string>

#include "BattleFixture.h"
#include "engine/base/NotificationCenter.h"
#include "engine/base/Object.h"
#include "engine/device/HostLoop.h"

namespace voskbattle {
class BattleMain;
class UnitSprite;
}  // namespace voskbattle

namespace battletest {

// A battle's enemy rows with one enemy that never comes.
inline const std::string kNoSpawn = "[{\"battle_seq\":\"1\",\"seq\":\"1\",\"spawn_time\":\"9999\",\"enemy_unit_id\":\"100\"}]";

class BattleSceneTest : public BattleTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // setBattleData of input and doEnterBattleScene, then frames until the battle scene has set
    // itself up; null when it did not appear.
    voskbattle::BattleMain* enter();
    voskbattle::BattleMain* battle() const;
    // A tap on the card of a deck index, as the HUD posts it.
    void tapCard(int deckIndex);
    // Frames of 1/60 s.
    void frames(int n) { loop->stepFrames(n); }
    bool logged(const std::string& part) const;
    // The packaged cut-ins, skill effects, banners and result layouts made unreadable (ahead on
    // the search path), so the battle takes the road of a layout that cannot be made.
    void breakPacingLayouts();

    std::unique_ptr<testsupport::ScopedClock> clock;
    std::unique_ptr<engine::HostLoop> loop;
    testsupport::TempDir assets;
    std::vector<std::string> logs;
};

void resetEngine();

// How often a notification was posted while it lives.
class Counter : public engine::Object {
public:
    explicit Counter(const char* name) {
        engine::NotificationCenter::getInstance()->addObserver(this, callfuncO_selector(Counter::heard), name, nullptr);
    }
    ~Counter() override { engine::NotificationCenter::getInstance()->removeAllObservers(this); }
    void heard(engine::Object*) { ++count; }
    int count = 0;
};

}  // namespace battletest
