#pragma once
// Edits the battle the battle data manager holds (background, music, boss music, the first six
// deck units' soul-break effects) and starts it.
#include "engine/scene/Layer.h"
#include "engine/widgets/EditBoxDelegate.h"

namespace engine {
class Scene;
}

class SkillTest : public engine::Layer, public engine::EditBoxDelegate {
public:
    static constexpr int kBgTag = 10;
    static constexpr int kBgmTag = 11;
    static constexpr int kBossBgmTag = 12;
    static constexpr int kDeckBoxes = 6;  // tags 0 to 5

    static engine::Scene* scene();
    static SkillTest* create();
    bool init() override;

    // Writes the boxes into the manager and enters the battle; with no loaded battle it logs
    // the refusal and the scene stays.
    void runBattle(engine::Object* sender = nullptr);
    void editBoxReturn(engine::EditBox*) override {}
};
