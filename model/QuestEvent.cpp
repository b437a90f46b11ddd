/*
 * Reads event quests through a join of u_quest_event with its masters, and looks up the current
 * opening in a separate timetable table. The merged rows carry the event master's own start and
 * end, which endDatetime does not consult.
 */
#include "model/QuestEvent.h"

#include "engine/base/Array.h"
#include "model/ModelQuery.h"
#include "model/RowValue.h"
#include "services/DataManager.h"

QuestEvent::QuestEvent() { load("quest_event", "event_id", "u_quest_event.event_id"); }

QuestEvent::~QuestEvent() = default;

void QuestEvent::mergeSql(const std::string&, std::string& sql) {
    // The left joins keep a u_quest_event row whose master or type row is absent, with those
    // columns null.
    sql = "SELECT u_quest_event.event_id, u_quest_event.event_clear, m_quest_event.event_name, "
          "m_quest_event.sort_order, m_quest_event.event_type, m_quest_event_type.name AS event_type_name, "
          "m_quest_event.daily_type, m_quest_event.start_datetime, m_quest_event.end_datetime FROM u_quest_event "
          "LEFT OUTER JOIN m_quest_event ON u_quest_event.event_id = m_quest_event.event_id "
          "LEFT OUTER JOIN m_quest_event_type ON m_quest_event.event_type = m_quest_event_type.event_type";
}

std::string QuestEvent::endDatetime(const std::string& eventId) {
    // One clock reading serves both bounds, which are inclusive.
    std::string now = ModelQuery::localNow();
    return RowValue::text(ModelQuery::row("SELECT m.end_datetime FROM m_quest_event_timetable m WHERE m.event_id = ? "
                                            "AND m.start_datetime <= ? AND m.end_datetime >= ?",
                                            {eventId, now, now}),
                            "end_datetime");
}

engine::Array* QuestEvent::selfQuery(const std::string& sql) { return DataManager::getInstance()->select_ar(sql.c_str()); }
