/*
 * Starts the server on top of the unit fixture and writes accessory and unit box rows straight
 * into the database, so tests call these helpers before the screen that reads the rows opens. The
 * cue helper keeps a position in the audio log, set in SetUp and moved on by each read.
 */
#include "Classes/UI/Unit/ListFixture.h"

#include "UI/NetworkModalDlg.h"
#include "audio/AudioLog.h"
#include "engine/scene/Scene.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"

namespace unittest {

void ListFixture::SetUp() {
    UnitFixture::SetUp();
    startServer();
    m_seenCues = audio::AudioLog::started().size();
}

N_UI::NetworkModalDlg* ListFixture::networkDialog() {
    N_UI::NetworkModalDlg* found = nullptr;
    // The search runs again on each step, so found holds the result of the last try and is null
    // when the wait gives up.
    waitFor(
        [&] {
            auto open = N_UI::NetworkModalDlg::openIn(director()->getRunningScene());
            found = open.empty() ? nullptr : dynamic_cast<N_UI::NetworkModalDlg*>(open.back());
            return found != nullptr;
        });
    return found;
}

void ListFixture::syncBoxColumns() {
    // A box row whose unit id has no row in m_unit gets NULL in all four columns, so the kinds
    // must be inserted first.
    sql("UPDATE u_unitbox SET rarity = (SELECT rarity FROM m_unit WHERE m_unit.unit_id = u_unitbox.unit_id), "
        "cost = (SELECT cost FROM m_unit WHERE m_unit.unit_id = u_unitbox.unit_id), "
        "race_id = (SELECT race_id FROM m_unit WHERE m_unit.unit_id = u_unitbox.unit_id), "
        "unit_type = (SELECT unit_type FROM m_unit WHERE m_unit.unit_id = u_unitbox.unit_id);");
}

void ListFixture::accessoryKind(int id, const std::string& name, int rarity, int price) {
    // The price belongs to the rarity, not to the kind: a later kind of the same rarity replaces
    // it, even with the default 0.
    sql("INSERT INTO m_accessory (accessory_id, name, description, rarity, ability_id) VALUES (" + std::to_string(id) +
        ", '" + name + "', 'about " + name + "', " + std::to_string(rarity) + ", '');"
        "INSERT OR REPLACE INTO m_accessory_price (rarity, price) VALUES (" + std::to_string(rarity) + ", " +
        std::to_string(price) + ");");
}

void ListFixture::accessory(const std::string& uid, int id, const std::string& unitUid, const std::string& unitId) {
    sql("INSERT INTO u_accessory (accessory_uid, accessory_id, unit_uid, unit_id) VALUES ('" + uid + "', '" +
        std::to_string(id) + "', '" + unitUid + "', '" + unitId + "');");
    // Wearing is recorded on both sides, in the accessory row and in the unit's box row.
    if (!unitUid.empty()) sql("UPDATE u_unitbox SET accessory_uid = '" + uid + "' WHERE unit_uid = '" + unitUid + "';");
}

std::vector<int> ListFixture::effects() {
    std::vector<int> out;
    const auto all = audio::AudioLog::started();
    for (size_t i = m_seenCues; i < all.size(); ++i)
        if (all[i].cueId > 1000 && all[i].cueId < 2000) out.push_back(all[i].cueId - 1000);
    m_seenCues = all.size();
    return out;
}

std::string ListFixture::text(engine::Dictionary* d, const char* key) {
    return d && d->valueForKey(key) ? d->valueForKey(key)->str() : "";
}

}  // namespace unittest
