/*
 * Keeps the list of opened worlds and, separately, the id of the world on show. Unlocking goes
 * through the stored list, while the current id is a plain member that starts at 0 and is not tied
 * to a row.
 */
#include "model/QuestWorld.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "model/ModelQuery.h"
#include "model/RowValue.h"

using engine::Dictionary;
using engine::String;

QuestWorld::QuestWorld() { load("quest_world", "world_id", "u_quest_world.world_id"); }

QuestWorld::~QuestWorld() = default;

void QuestWorld::mergeSql(const std::string&, std::string& sql) {
    sql = "SELECT u_quest_world.world_id, u_quest_world.world_clear, m_quest_world.world_name FROM u_quest_world "
          "LEFT OUTER JOIN m_quest_world ON u_quest_world.world_id = m_quest_world.world_id";
}

int QuestWorld::getCurrentWorldId() const { return m_currentWorldId; }

// Takes any id without checking that the world is opened.
void QuestWorld::setCurrentWorldId(int worldId) { m_currentWorldId = worldId; }

void QuestWorld::unlockWorld(engine::Array* ids) {
    if (!ids) return;
    for (engine::Object* o : ids->objects()) {
        std::string id = RowValue::textOf(o);
        // A world opened before keeps its clear state.
        if (m_list->objectForKeyAndValue("u_quest_world.world_id", id, false)) continue;
        Dictionary* row = Dictionary::create();
        // New rows use the bare column names, while the lookup above uses the qualified key.
        row->setObject(String::create(id), "world_id");
        row->setObject(String::create("0"), "world_clear");
        addItem(row);
    }
}
