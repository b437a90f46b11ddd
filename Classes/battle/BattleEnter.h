#pragma once
// The way into a battle: the battle input loads into a fresh data manager, then an empty
// intermediate scene fades in and, once its fade has ended, builds the battle scene and fades
// into it. Entering after a failed load is refused.
#include "engine/scene/Layer.h"

namespace engine {
class Dictionary;
}

namespace voskbattle {

class BattleEnter : public engine::Layer {
public:
    // The loader's code: 0 loaded, otherwise the failing part.
    static int setBattleData(engine::Dictionary* input);
    // Refused (logged, nothing happens) unless the last setBattleData loaded without error.
    static void doEnterBattleScene();
    static BattleEnter* create();
    static bool isLoaded() { return s_loaded; }
    // Forgets the last load, as a new process starts (tests).
    static void forgetLoad() { s_loaded = false; }

    ~BattleEnter() override;
    void onEnterTransitionDidFinish() override;
    void enterBattle(float dt);

private:
    static bool s_loaded;
};

}  // namespace voskbattle
