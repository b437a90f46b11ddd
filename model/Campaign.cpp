/*
 * Selects the campaigns whose period contains the current local time and whose device is 0 or 2.
 * Each query takes the time once, so both ends of the period are compared with the same moment,
 * then passes its SQL and bound values to one helper that runs it. The quest queries are put
 * together from a shared column list and a shared condition, and differ in the target column, the
 * tables and the kinds they accept.
 */
#include "model/Campaign.h"

#include "engine/base/Array.h"
#include "model/ModelQuery.h"
#include "services/DataManager.h"

namespace {

// Brings the first two placeholders, both for the current time, so a values list has to begin with
// now, now and give the target id third. The FROM clause must use the aliases c and cq, which the
// last condition joins. Both bounds are inclusive.
const char* const kRunning =
    "c.device IN (0, 2) AND c.start_datetime <= ? AND c.end_datetime >= ? AND c.campaign_id = cq.campaign_id ";

engine::Array* campaigns(const std::string& sql, const SqlValues& values) {
    engine::Array* rows = DataManager::getInstance()->select(sql.c_str(), values);
    // Gives the array to the autorelease pool, so callers must not release it.
    rows->autorelease();
    return rows;
}

// target becomes part of the SQL text, since a placeholder cannot stand for a column; the callers
// pass fixed column names.
std::string questColumns(const char* target) {
    return std::string("SELECT c.campaign_id, c.campaign_type_id, c.start_datetime, c.end_datetime, cq.effect_rate, ") +
           target + ", cq.activate_weekday, cq.activate_time_start, cq.activate_time_end ";
}

}  // namespace

Campaign::Campaign() { bindMasterTable("m_campaign", "campaign_id"); }

Campaign::~Campaign() = default;

engine::Array* Campaign::getCampaignInfoMix() {
    std::string now = ModelQuery::localNow();
    return campaigns("SELECT campaign_id, campaign_type_id, start_datetime, end_datetime FROM m_campaign "
                     "WHERE device IN (0, 2) AND start_datetime <= ? AND end_datetime >= ? "
                     "AND campaign_type_id IN (1, 2)",
                     {now, now});
}

engine::Array* Campaign::getCampaignListWorld(const std::string& worldId) {
    std::string now = ModelQuery::localNow();
    return campaigns(questColumns("cq.area_id") + "FROM m_campaign c, m_campaign_quest cq, m_quest_area qa WHERE " +
                         kRunning +
                         "AND c.campaign_type_id IN (3, 4, 5, 6, 7, 8, 9) AND qa.world_id = ? "
                         "AND qa.area_id = cq.area_id",
                     {now, now, worldId});
}

engine::Array* Campaign::getCampaignAreaId(const std::string& areaId) {
    std::string now = ModelQuery::localNow();
    return campaigns(questColumns("cq.area_id") + "FROM m_campaign c, m_campaign_quest cq WHERE " + kRunning +
                         "AND c.campaign_type_id IN (3, 4, 5, 6, 7, 8, 9) AND cq.area_id = ?",
                     {now, now, areaId});
}

engine::Array* Campaign::getCampaignEventId(const std::string& eventId) {
    std::string now = ModelQuery::localNow();
    return campaigns(questColumns("cq.event_id") + "FROM m_campaign c, m_campaign_quest cq WHERE " + kRunning +
                         "AND c.campaign_type_id IN (3, 4, 5, 6, 7, 8) AND cq.event_id = ?",
                     {now, now, eventId});
}
