#pragma once
// The quest-selection tests' stage: the unit screens' fixture (databases, layouts, clock, host
// scene, touches) with helpers for worlds, areas, stages, rewards, campaigns and the player.
#include <string>

#include "Classes/UI/Unit/UnitFixture.h"

namespace engine {
class Dictionary;
class Node;
}  // namespace engine

namespace unittest {

class QuestSelFixture : public UnitFixture {
protected:
    void SetUp() override;

    // A master stage and, when unlocked, the player's row.
    void stage(int stageId, int areaId, int questType, int subType = 0, int stamina = 5, bool unlocked = true,
               int clear = 0, const std::string& star = "", const std::string& record = "");
    void area(int areaId, int worldId, const std::string& name, bool unlocked = true, int clear = 0,
              int progress = 0, float x = 0, float y = 0);
    void world(int worldId, const std::string& name, bool unlocked = true);
    void reward(int stageId, int type, int itemId);
    // A campaign of a type for an area, active all day unless the window is given.
    void areaCampaign(int areaId, int type, float rate, const std::string& start = "00:00:00",
                      const std::string& end = "23:59:59");
    // The player with that maximum stamina and rank.
    void player(int maxStamina, int rank = 1);
    // The local (Asia/Tokyo) moment of the virtual clock.
    void at(int year, int month, int day, int hour, int minute, int second);
    // The host scene on the quest map with "area_id" set, the area screen pushed.
    N_UI::BaseScene* enterArea(int areaId, int tab = 0);
    // Sprite frames the screens look for.
    void frames(const std::vector<std::string>& names);
    using UnitFixture::frames;
    // The node bound under that layout member name anywhere below root, or null.
    static engine::Node* layoutMember(engine::Node* root, const std::string& name);
};

}  // namespace unittest
