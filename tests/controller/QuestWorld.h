#pragma once
// A small quest world for the quest controller tests: two worlds, three areas, an event, the
// stages the stand-in server's reply files name, three unit kinds with a growth pattern, and the
// player's units 501 and 502 (kinds 11 and 12, both in the unit book).
#include "support/ControllerWorld.h"

namespace engine {
class Dictionary;
}
namespace N_UI {
class BaseScene;
}

class QuestWorldTest : public testsupport::ControllerWorld {
protected:
    void SetUp() override;

    // A host scene entered on the quest map with a player of 50 of 60 stamina, one frame stepped.
    N_UI::BaseScene* enterHost();
    // A dictionary of engine texts.
    static engine::Dictionary* texts(std::initializer_list<std::pair<const char*, std::string>> cells);
};
