/*
 * Asks the server to harvest the fountain whose id was stored beforehand, then mirrors the answer
 * into the shared models. The id is read when harvest builds its parameters, so it has to be set
 * first. The answer arrives in onCompleted, which updates the village row, books the yields one by
 * one, refreshes the player and then delivers a result dictionary. The answer's data stays
 * retained in m_harvest until it is cleaned, replaced or the controller is destroyed.
 */
#include "controller/FountainController.h"

#include <cstdint>
#include <cstdlib>

#include "engine/base/String.h"
#include "model/Fountain.h"
#include "model/Material.h"
#include "model/Player.h"
#include "model/User.h"
#include "model/Village.h"
#include "services/HttpManagerResponse.h"

namespace {

// Adds count to a numeric property of the user base and stores it.
void addToUserBase(const char* key, const std::string& count) {
    User* user = User::getInstance();
    if (engine::Dictionary* base = user->getUserBase()) {
        // Text without a leading number counts as 0 in atoll, so such a count leaves the total as
        // it is. A stored "1200" and a count of "50" give "1250".
        int64_t sum = std::atoll(RequestController::textOf(base, key).c_str()) + std::atoll(count.c_str());
        base->setObject(engine::String::create(std::to_string(sum)), key);
        user->setUserBase(base);
        user->save();
    }
    // Pairs with the getInstance above, also when there was no user base to change.
    User::destroyInstance();
}

}  // namespace

FountainController::FountainController() {
    m_fountain = Fountain::getInstance();
    m_village = Village::getInstance();
    m_material = Material::getInstance();
}

FountainController::~FountainController() {
    Fountain::destroyInstance();
    Village::destroyInstance();
    Material::destroyInstance();
    engine::safeRelease(m_harvest);
}

std::string FountainController::getTargetFountainId() const { return m_targetFountainId; }

void FountainController::setTargetFountainId(std::string id) { m_targetFountainId = std::move(id); }

bool FountainController::harvest(engine::Object* target, engine::SEL_CallFuncO selector) {
    engine::Dictionary* params = engine::Dictionary::create();
    params->setObject(engine::String::create(m_targetFountainId), "fountain_id");
    return sendRequest(target, selector, 0, kNotification, kTagPrefix, "fountain/harvest", params,
                       callfuncO_selector(FountainController::onCompleted));
}

// A pointer taken earlier from getCacheHarvestData must not be used after this unless its holder
// has a reference of its own.
void FountainController::cleanCacheHarvestData() { engine::safeRelease(m_harvest); }

void FountainController::onCompleted(engine::Object* answer) {
    auto* response = dynamic_cast<HttpManagerResponse*>(answer);
    const char* tag = response ? response->getTag() : nullptr;
    // Done before the checks, so the request is finished even when the answer has no JSON.
    finishRequest(tag);
    if (!response || !response->getJson()) return;
    const int kind = kindOfTag(tag, kTagPrefix);
    auto* data = dynamic_cast<engine::Dictionary*>(replyData(response));
    engine::Dictionary* result = engine::Dictionary::create();
    if (data) result->setObject(data, "data");
    result->setObject(engine::String::create("array"), "data-type");
    result->setObject(engine::String::create("OK"), "result");
    result->setObject(engine::String::createWithFormat("%d", kind), "tag");
    if (kind == 0 && data) {
        engine::assignRetained(m_harvest, data);
        m_village->updateItem(dynamic_cast<engine::Dictionary*>(data->objectForKey("village_info")));
        auto* yields = dynamic_cast<engine::Array*>(data->objectForKey("harvest_list"));
        if (yields)
            for (engine::Object* o : *yields) {
                auto* item = dynamic_cast<engine::Dictionary*>(o);
                const std::string count = textOf(item, "count", "0");
                // Types without a case change no model here, but they stay in the kept harvest
                // data.
                switch (std::atoi(textOf(item, "item_type").c_str())) {
                case 5:
                    m_material->addItem(textOf(item, "item_id"), count);
                    break;
                case 9:
                    addToUserBase("village_point", count);
                    break;
                case 1:
                    addToUserBase("money", count);
                    break;
                default:
                    break;
                }
            }
        // Runs after the loop, when all yields have been added.
        if (Player* player = Player::get()) player->setParams();
    }
    deliver(result);
}
