// The unit screens' fixture is built into this test program too.
#include "Classes/UI/Unit/UnitFixture.cpp"

#include "Classes/UI/Quest/Select/QuestSelFixture.h"
#include "UI/Quest/QuestArea.h"
#include "engine/base/Array.h"
#include "engine/base/String.h"
#include "engine/scene/Node.h"
#include "model/Player.h"
#include "model/QuestWorld.h"
#include "model/StoryMaster.h"
#include "support/NodeSearch.h"

namespace unittest {

// The unit fixture comes first because the sql() calls here and in the tests need the databases it
// sets up.
void QuestSelFixture::SetUp() {
    UnitFixture::SetUp();
    QuestWorld::exec(3);
    StoryMaster::exec(3);
    // The quest and village tours passed, so the map shows no guide unless a test asks.
    sql("INSERT OR REPLACE INTO u_parts_tutorial (parts_tutorial_id, checkpoint) VALUES ('4', '1'), ('1', '1');");
}

// Writes the master row in any case and the player's row just when unlocked, so a locked stage is
// one the player has no row for. Master numbers go in as numbers, the player's values as quoted
// text. The stage is named after its id: stage(102, 3, 1) gives 'Stage 102'.
void QuestSelFixture::stage(int stageId, int areaId, int questType, int subType, int stamina, bool unlocked, int clear,
                            const std::string& star, const std::string& record) {
    const std::string id = std::to_string(stageId), a = std::to_string(areaId);
    sql("INSERT INTO m_quest_stage (stage_id, area_id, event_id, quest_type, sub_quest_type, stage_name, stamina, "
        "difficulty) VALUES (" + id + ", " + a + ", 0, " + std::to_string(questType) + ", " + std::to_string(subType) +
        ", 'Stage " + id + "', " + std::to_string(stamina) + ", 3);");
    if (unlocked)
        sql("INSERT INTO u_quest_stage (stage_id, area_id, stage_clear, timeattack_star, timeattack_record) VALUES ('" +
            id + "', '" + a + "', '" + std::to_string(clear) + "', '" + star + "', '" + record + "');");
}

// The name goes into the SQL as it is, so it must not contain an apostrophe. It also makes the
// description: "A" gives 'about A'.
void QuestSelFixture::area(int areaId, int worldId, const std::string& name, bool unlocked, int clear, int progress,
                           float x, float y) {
    const std::string a = std::to_string(areaId);
    sql("INSERT INTO m_quest_area (area_id, world_id, area_name, description, position_x, position_y, icon_id) VALUES (" +
        a + ", " + std::to_string(worldId) + ", '" + name + "', 'about " + name + "', " + std::to_string(x) + ", " +
        std::to_string(y) + ", 1);");
    if (unlocked)
        sql("INSERT INTO u_quest_area (area_id, area_clear, progress) VALUES ('" + a + "', '" + std::to_string(clear) +
            "', '" + std::to_string(progress) + "');");
}

// An unlocked world is entered as not cleared; a test that needs a cleared one has to update the
// row.
void QuestSelFixture::world(int worldId, const std::string& name, bool unlocked) {
    const std::string w = std::to_string(worldId);
    sql("INSERT INTO m_quest_world (world_id, world_name) VALUES (" + w + ", '" + name + "');");
    if (unlocked) sql("INSERT INTO u_quest_world (world_id, world_clear) VALUES ('" + w + "', '0');");
}

// Each call adds one more row of quantity 1, so a stage can be given several rewards.
void QuestSelFixture::reward(int stageId, int type, int itemId) {
    sql("INSERT INTO m_quest_reward (stage_id, item_type, item_id, quantity) VALUES (" + std::to_string(stageId) + ", " +
        std::to_string(type) + ", " + std::to_string(itemId) + ", 1);");
}

void QuestSelFixture::areaCampaign(int areaId, int type, float rate, const std::string& start, const std::string& end) {
    // Static, so the ids go on counting through the whole test program and two campaigns in one
    // test cannot share an id.
    static int next = 1;
    const std::string id = std::to_string(next++);
    // The date span is fixed, so the virtual clock has to stand inside it; start and end set just
    // the hours of the day.
    sql("INSERT INTO m_campaign (campaign_id, campaign_type_id, device, start_datetime, end_datetime) VALUES (" + id +
        ", " + std::to_string(type) + ", 0, '2020-01-01 00:00:00', '2030-01-01 00:00:00');"
        "INSERT INTO m_campaign_quest (campaign_id, effect_rate, area_id, event_id, activate_weekday, "
        "activate_time_start, activate_time_end) VALUES (" + id + ", " + std::to_string(rate) + ", " +
        std::to_string(areaId) + ", 0, '', '" + start + "', '" + end + "');");
}

void QuestSelFixture::player(int maxStamina, int rank) {
    // A higher rank needs its own level row and the next one: rank 5 adds level 5 at exp 0 and
    // level 6 at exp 1000. Rank 1 adds none.
    if (rank > 1)
        sql("INSERT INTO m_user_levelup_param (level, exp, stamina, battle_cost_rate) VALUES (" + std::to_string(rank) +
            ", 0, 20, 1), (" + std::to_string(rank + 1) + ", 1000, 20, 1);");
    sql("UPDATE u_user_info SET max_stamina = '" + std::to_string(maxStamina) + "', stamina = '" +
        std::to_string(maxStamina) + "', level = '" + std::to_string(rank) + "', exp = '0', name = 'Hiro';");
    // Comes after the update, so that the player is set up from the new row.
    Player::setup();
    Player::get()->setParams();
}

// Turns calendar values into what struct tm counts: 2021 becomes 121 and month 3 becomes 2.
// mktime() reads them in the process's time zone, and the -1 lets it work out summer time itself.
void QuestSelFixture::at(int year, int month, int day, int hour, int minute, int second) {
    struct tm t = {};
    t.tm_year = year - 1900;
    t.tm_mon = month - 1;
    t.tm_mday = day;
    t.tm_hour = hour;
    t.tm_min = minute;
    t.tm_sec = second;
    t.tm_isdst = -1;
    clock.setSeconds(mktime(&t));
}

// Returns null when the host, its dictionary or the screen cannot be had, so tests should check
// the result before using it.
N_UI::BaseScene* QuestSelFixture::enterArea(int areaId, int tab) {
    N_UI::BaseScene* host = enter(1, 0);
    if (!host) return nullptr;
    engine::Dictionary* send = host->getSendDictionary(true);
    if (!send) return nullptr;
    // Set before the screen is loaded and pushed, so the area is already known when the screen
    // looks for it.
    send->setObject(engine::String::create(std::to_string(areaId)), "area_id");
    auto* screen = dynamic_cast<N_UI::QuestArea*>(N_UI::loadCCB(N_UI::QuestArea::kTransInfo));
    if (!screen) return nullptr;
    // Tab 0 means no call at all, which leaves the screen on the tab it opens with.
    if (tab) screen->initialize(tab);
    host->pushLayer(screen, true, true);
    settleHost();
    return host;
}

// Registers sprite frames under these names; the inherited frames() with a number steps time
// instead.
void QuestSelFixture::frames(const std::vector<std::string>& names) { sheet("qs_frames.plist", names); }

engine::Node* QuestSelFixture::layoutMember(engine::Node* root, const std::string& name) {
    return testsupport::NodeSearch::member(root, name);
}

}  // namespace unittest
