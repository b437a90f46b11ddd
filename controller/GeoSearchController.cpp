/*
 * Sends the device's position or asks for nearby players, and reshapes the replies for the screen.
 * entry() and nearby() meet in send(), which records the request in the base class before handing
 * it to HttpManager. onCompleted() takes the kind from the reply's tag: entry data is passed on as
 * it came, while the elements of a nearby reply become rows through makePlayerRow(), which is
 * driven by the two field tables.
 */
#include "controller/GeoSearchController.h"

#include <cstring>
#include <string>

#include "UI/BaseScene.h"
#include "UI/Other/FliFliLayer.h"
#include "UI/LoaderInfo.h"
#include "UI/NetworkLayer.h"
#include "controller/ControllerReply.h"
#include "engine/base/Array.h"
#include "engine/base/Log.h"
#include "engine/base/String.h"
#include "model/UnitMaster.h"
#include "services/HttpManager.h"
#include "services/HttpManagerResponse.h"

namespace {

const char* notificationName(int kind) {
    return kind == GeoSearchController::kNearby ? "GeoSearchNearByNotification" : "GeoSearchEntryNotification";
}

// One column of a player row: row is the key written, element the key read from the source (a
// reply element or a unit master row), and def the text used when the source has no value.
struct Field {
    const char* row;
    const char* element;
    const char* def;
};

// Several keys change meaning on the way. In the reply "level" is the player's level, in the row
// it is the leader unit's: "level" 30 with "leader_unit_level" 12 becomes "user_level" 30 and
// "level" 12.
const Field kElementFields[] = {
    {"friend_user_id", "user_id", "0"},
    {"user_name", "name", ""},
    {"user_level", "level", "0"},
    {"exp", "exp", "0"},
    {"favorite_flg", "favorite_flg", "0"},
    {"new_flg", "new_flg", "0"},
    {"unit_id", "leader_unit_id", "0"},
    {"level", "leader_unit_level", "0"},
    {"ability_1", "ability_1", "0"},
    {"ability_2", "ability_2", "0"},
    {"ability_3", "ability_3", "0"},
    {"profile_comment", "profile_comment", ""},
    {"minutes", "minutes", "0"},
    {"unit_uid", "unit_uid", "0"},
    {"unit_nickname", "unit_nickname", ""},
    {"is_matched", "is_matched", ""},
    {"is_limit", "is_limit", ""},
};

// The leader unit's master columns, with what a unit the master lacks shows.
const Field kMasterFields[] = {
    {"max_level", "max_level", ""}, {"race_id", "race_id", "0"}, {"rarity", "rarity", "1"}, {"hp", "hp", "0"},
    {"atk", "atk", "0"},           {"cost", "cost", "0"},       {"unit_type", "unit_type", ""},
};

}  // namespace

// The new controller is autoreleased, so a caller that needs it beyond the current pool must
// retain it.
GeoSearchController* GeoSearchController::create() {
    auto* c = new GeoSearchController();
    c->autorelease();
    return c;
}

bool GeoSearchController::entry(engine::Object* target, engine::SEL_CallFuncO operation, engine::Dictionary* params) {
    // Only the two coordinates are copied; other entries in params are not sent.
    engine::Dictionary* values = engine::Dictionary::create();
    values->setObject(ControllerReply::textOf(params, "longitude"), "longitude");
    values->setObject(ControllerReply::textOf(params, "latitude"), "latitude");
    return send(target, operation, kEntry, values);
}

bool GeoSearchController::nearby(engine::Object* target, engine::SEL_CallFuncO operation) {
    return send(target, operation, kNearby, nullptr);
}

bool GeoSearchController::send(engine::Object* target, engine::SEL_CallFuncO operation, Kind kind,
                               engine::Dictionary* params) {
    engine::Dictionary* request = engine::Dictionary::create();
    request->setObject(engine::String::create(kind == kEntry ? "shaking/entry" : "shaking/nearby"), "func");
    // Without parameters the key is left out altogether, as for nearby().
    if (params) request->setObject(params, "params");
    // Joins prefix and kind with an underscore, giving "GeoSearchConmplete_1" for an entry.
    // onCompleted() relies on this form when it skips the prefix and one more character.
    const std::string tag = std::string(kTagPrefix) + "_" + std::to_string(kind);
    // Must come before the transfer, which reads the completion, tag and request from the members.
    setRequest(target, operation, kind, notificationName(kind), callfuncO_selector(GeoSearchController::onCompleted),
               tag, request);
    return HttpManager::getInstance()->normalTransfer(this, m_completion, m_tag.c_str(), m_request);
}

engine::Dictionary* GeoSearchController::makePlayerRow(engine::Dictionary* element) {
    engine::Dictionary* row = engine::Dictionary::create();
    // The two tables share no row key, so neither pass overwrites what the other wrote.
    for (const Field& f : kElementFields) row->setObject(ControllerReply::textOf(element, f.element, f.def), f.row);
    UnitMaster* masters = UnitMaster::getInstance();
    // An element without a leader unit is looked up under id "0".
    engine::Dictionary* master = masters->getItem("unit_id", ControllerReply::stringOf(element, "leader_unit_id", "0"));
    // The row gets the same keys whether or not the master knows the unit; an unknown one shows
    // rarity "1" and zero for hp, atk and cost. The master row is read before destroyInstance()
    // below.
    for (const Field& f : kMasterFields)
        row->setObject(master ? ControllerReply::textOf(master, f.element, f.def) : ControllerReply::text(f.def),
                       f.row);
    UnitMaster::destroyInstance();
    return row;
}

void GeoSearchController::onCompleted(engine::Object* answer) {
    auto* record = dynamic_cast<HttpManagerResponse*>(answer);
    releaseRequest();
    // The prefix is 18 characters long, so the kind starts at index 19.
    const int kind = ControllerReply::kindFromTag(record ? record->getTag() : "", std::strlen(kTagPrefix) + 1);
    engine::Dictionary* named = ControllerReply::namedData(record);
    engine::Object* data = named->objectForKey("data");

    engine::Dictionary* result = engine::Dictionary::create();
    if (kind == kNearby) {
        engine::Array* rows = engine::Array::create();
        // Data that is not an array leaves the rows empty, and the target is still told: it sees
        // no players nearby, not an error.
        if (auto* elements = dynamic_cast<engine::Array*>(data)) {
            for (unsigned int i = 0; i < elements->count(); ++i)
                rows->addObject(makePlayerRow(dynamic_cast<engine::Dictionary*>(elements->objectAtIndex(i))));
        }
        // Other players' ids, names and comments stay out of the log.
        engine::logDebug("GeoSearchController: %u players nearby", rows->count());
        result->setObject(engine::String::create("geosearch-nearby"), "request");
        result->setObject(engine::String::create("array"), "data-type");
        result->setObject(rows, "data");
        // The next request of any controller logs in again first.
        HttpManager::getInstance()->setCookie("");
        // Posted after the cookie is emptied, so this already applies to a request started
        // straight from the target's callback.
        postNotification(notificationName(kind), result);
        return;
    }
    if (kind == kEntry) {
        result->setObject(engine::String::create("geosearch-entry"), "request");
        result->setObject(engine::String::create("dictionary"), "data-type");
        // Anything but a dictionary is replaced by an empty one, so the value matches the
        // "data-type" given above.
        result->setObject(dynamic_cast<engine::Dictionary*>(data) ? data : engine::Dictionary::create(), "data");
        postNotification(notificationName(kind), result);
        return;
    }
    // With no known kind there is no name to derive from it, so the error goes out under the name
    // recorded with the request.
    result->setObject(engine::String::create("unknown"), "request");
    result->setObject(engine::String::create("ERROR"), "result");
    postNotification(m_notificationName.c_str(), result);
}

void GeoSearchController::sendErrDlgScene(int /*tag*/) {
    // The target need not be a network layer; the cast skips the animation for any other kind of
    // object.
    if (auto* layer = dynamic_cast<N_UI::NetworkLayer*>(m_target)) layer->endLoadingAnime();
    N_UI::BaseScene* host = N_UI::BaseScene::get();
    if (!host) {
        engine::log("GeoSearchController: no host scene for the shake-to-match screen");
        return;
    }
    // An open dialog is taken down first, then the layer beneath it is replaced by a newly loaded
    // one.
    if (host->isShowDialog()) host->removeModalDlg();
    host->replaceLayer(N_UI::loadCCB2(N_UI::FliFliLayer::kLoaderInfo), true, true);
}
