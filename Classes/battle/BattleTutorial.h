#pragma once
// The battle tutorial script layer "tutorial_battle_%02d.ccbi". Least form: made for tutorial ids
// of 1 and more, it records the chapters started and the boss appearances it observed.
#include <string>
#include <vector>

#include "engine/scene/Layer.h"

namespace voskbattle {

class BattleMain;

class BattleTutorial : public engine::Layer {
public:
    static BattleTutorial* createWithTutoId(int tutorialId, BattleMain* battle);
    ~BattleTutorial() override;

    void startChapter(int n);
    void onBossAppeared(engine::Object* object);

    const std::string& getLayoutName() const { return m_layout; }
    const std::vector<int>& getChapters() const { return m_chapters; }
    int getBossAppearances() const { return m_bossAppearances; }

private:
    std::string m_layout;
    BattleMain* m_battle = nullptr;
    std::vector<int> m_chapters;
    int m_bossAppearances = 0;
};

}  // namespace voskbattle
