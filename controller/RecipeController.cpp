/*
 * Makes accessories from recipes through two requests and copies the outcome into the local
 * accessory, material and user models. The screen first sets the selected recipe and restriction
 * status, which generate() reads when it sends. Both requests complete in onCompleted(), which
 * tells them apart by the reply's tag, updates the models and only then delivers a result
 * dictionary to the caller. The list getters read the same models, so they show the new counts
 * after a reply has been handled. Known error codes end in a dialog whose callback reloads the
 * recipe screen.
 */
#include "controller/RecipeController.h"

#include <algorithm>
#include <cstdlib>

#include "UI/BaseScene.h"
#include "UI/Village/Recipe/RecipeLayer.h"
#include "UI/Village/VillageScene.h"
#include "engine/base/String.h"
#include "model/Accessory.h"
#include "model/Material.h"
#include "model/PartsTutorial.h"
#include "model/Recipe.h"
#include "model/User.h"
#include "model/Village.h"
#include "services/HttpManagerResponse.h"

namespace {

engine::String* str(const std::string& s) { return engine::String::create(s); }

}  // namespace

RecipeController::RecipeController() {
    m_material = Material::getInstance();
    m_accessory = Accessory::getInstance();
    m_recipe = Recipe::getInstance();
    m_village = Village::getInstance();
    m_partsTutorial = PartsTutorial::getInstance();
}

// Gives back the five model instances taken in the constructor. Keep the two lists matched when a
// model is added or removed.
RecipeController::~RecipeController() {
    Material::destroyInstance();
    Accessory::destroyInstance();
    Recipe::destroyInstance();
    Village::destroyInstance();
    PartsTutorial::destroyInstance();
}

std::string RecipeController::getSelectedRecipeId() const { return m_recipeId; }
void RecipeController::setSelectedRecipeId(std::string id) { m_recipeId = std::move(id); }
std::string RecipeController::getSelectedRestrictionStatus() const { return m_restrictionStatus; }
void RecipeController::setSelectedRestrictionStatus(std::string status) { m_restrictionStatus = std::move(status); }

bool RecipeController::generate(engine::Object* target, engine::SEL_CallFuncO selector) {
    engine::Dictionary* params = engine::Dictionary::create();
    params->setObject(str(m_recipeId), "recipe_id");
    params->setObject(str(m_restrictionStatus), "restriction_status");
    // The selection may change before the reply arrives, so the id that was sent is kept apart;
    // onCompleted() spends materials by this copy.
    m_sentRecipeId = m_recipeId;
    return sendRequest(target, selector, kGenerate, kNotification, kTagPrefix, "recipe/generate", params,
                       callfuncO_selector(RecipeController::onCompleted));
}

// Sends the selected recipe but always "0" as the restriction status, whatever is selected. It
// leaves m_sentRecipeId alone, because the tutorial reply spends no materials.
bool RecipeController::tutorialGenerate(engine::Object* target, engine::SEL_CallFuncO selector) {
    engine::Dictionary* params = engine::Dictionary::create();
    params->setObject(str(m_recipeId), "recipe_id");
    params->setObject(str("0"), "restriction_status");
    return sendRequest(target, selector, kTutorialGenerate, kNotification, kTagPrefix, "recipe/tutorial_generate",
                       params, callfuncO_selector(RecipeController::onCompleted));
}

engine::Array* RecipeController::getRecipeList(const std::string& level) {
    // The limited recipes go in first, so they stand ahead of the ordinary ones of the same level.
    engine::Array* out = engine::Array::create();
    out->addObjectsFromArray(m_recipe->getLimitRecipeList(level));
    out->addObjectsFromArray(m_recipe->getRecipeList(level));
    return out;
}

engine::Array* RecipeController::getTutorialRecipeList() { return m_recipe->getRecipeList("1"); }

// Writes the owned count into each row as "num", in place, on the rows the recipe model returned.
// A material the user has no entry for gets "0". The result is null when the model returns null.
engine::Array* RecipeController::getNeedMaterial(const std::string& recipeId) {
    engine::Array* rows = m_recipe->getNeedMaterial(recipeId);
    if (rows)
        for (engine::Object* o : *rows) {
            auto* row = dynamic_cast<engine::Dictionary*>(o);
            if (!row) continue;
            engine::Dictionary* owned = m_material->getUserMaterial(textOf(row, "recipe_material_id"));
            row->setObject(str(owned ? textOf(owned, "num", "0") : "0"), "num");
        }
    return rows;
}

std::string RecipeController::getLevel() { return textOf(m_village->getData("2", "1"), "level"); }

engine::Array* RecipeController::getRecipeMaterialList(const std::string& recipeId) {
    return m_material->getRecipeMaterialMasterData(recipeId);
}

engine::Array* RecipeController::getRecipeMaterialList() { return m_material->getUserMaterialInfoList(); }

engine::Array* RecipeController::getCacheAccessoryList() { return m_accessory->getAllList(); }

void RecipeController::onCompleted(engine::Object* answer) {
    auto* response = dynamic_cast<HttpManagerResponse*>(answer);
    const char* tag = response ? response->getTag() : nullptr;
    // The request is finished before the reply is checked, so a reply without JSON still closes
    // it, though nothing is delivered then.
    finishRequest(tag);
    if (!response || !response->getJson()) return;
    // The kind comes from the reply's own tag, not from the controller's current state.
    const int kind = kindOfTag(tag, kTagPrefix);
    auto* data = dynamic_cast<engine::Dictionary*>(replyData(response));
    engine::Dictionary* result = engine::Dictionary::create();
    // "data" is left out when the reply data is not a dictionary, so a receiver has to check for
    // it.
    if (data) result->setObject(data, "data");
    result->setObject(str("array"), "data-type");
    result->setObject(str("OK"), "result");
    result->setObject(engine::String::createWithFormat("%d", kind), "tag");
    auto* made = data ? dynamic_cast<engine::Dictionary*>(data->objectForKey("generate_accessory")) : nullptr;

    if (kind == kGenerate) {
        if (made) {
            // The accessory is still part of the data being delivered, so the receiver sees these
            // edits too. The unit fields are blanked before the row is stored.
            made->setObject(str(""), "unit_uid");
            made->setObject(str(""), "unit_id");
            keepColumns("u_accessory", made);
            m_accessory->addAccessory(made);
            m_accessory->save();
        }
        // The materials of the recipe that was sent; a count never goes below 0.
        engine::Array* needs = m_recipe->getNeedMaterial(m_sentRecipeId);
        if (needs)
            for (engine::Object* o : *needs) {
                auto* need = dynamic_cast<engine::Dictionary*>(o);
                const std::string id = textOf(need, "recipe_material_id");
                engine::Dictionary* owned = m_material->getUserMaterial(id);
                if (!owned) continue;
                const long have = std::max(0L, std::atol(textOf(owned, "num").c_str()));
                // Spends the smaller of the owned and needed counts, with negative or unreadable
                // numbers taken as 0. Owning 3 with 5 needed spends 3; owning 10 with 4 needed
                // spends 4.
                const long spend = std::min(have, std::max(0L, std::atol(textOf(need, "need_num").c_str())));
                m_material->useItem(id, std::to_string(spend));
            }
        User* user = User::getInstance();
        if (engine::Dictionary* base = user->getUserBase()) {
            // The balance is taken from the reply, not worked out here from a price.
            base->setObject(str(textOf(data, "after_village_point")), "village_point");
            user->setUserBase(base);
            user->save();
        }
        // Pairs with the getInstance() above; unlike the other models, User is held only for this
        // step.
        User::destroyInstance();
    } else if (kind == kTutorialGenerate) {
        auto* materials = data ? dynamic_cast<engine::Array*>(data->objectForKey("material_list")) : nullptr;
        if (materials)
            for (engine::Object* o : *materials) {
                const std::string id = textOf(dynamic_cast<engine::Dictionary*>(o), "recipe_material_id");
                engine::Dictionary* owned = m_material->getUserMaterial(id);
                // A listed material with no entry, or an empty one, is added with a count of "0".
                // Existing entries keep their counts.
                if (!owned || owned->count() == 0) m_material->addItem(id, "0");
            }
        // The accessory is stored only when send_accessory reads as 0; a value of "1" leaves the
        // local list unchanged, though the accessory is still delivered in the data.
        if (made && std::atoi(textOf(data, "send_accessory").c_str()) == 0) {
            keepColumns("u_accessory", made);
            m_accessory->addAccessory(made);
            m_accessory->save();
        }
    }
    deliver(result);
}

void RecipeController::errorProc(HttpManagerResponse* answer) {
    engine::JsonNode* json = answer ? answer->getJson() : nullptr;
    // A reply without JSON or without a code counts as -1 and so falls to the base class handling.
    switch (json ? std::atoi(textOf(json, "code", "-1").c_str()) : -1) {
    case 1200201:
        return showErrorModalDlg("作成できません", "作成期限の過ぎたアクセサリーです。");
    case 1200202:
        return showErrorModalDlg("材料不足", "材料が\n不足しています");
    default:
        return ControllerBase::errorProc(answer);
    }
}

void RecipeController::showErrorModalDlg(const char* title, const char* message) {
    showModal(title, message, callfuncI_selector(RecipeController::warnDlgCallback));
}

void RecipeController::warnDlgCallback(int /*tag*/) {
    // Loading is ended before the scene is looked up, so it stops even when there is no scene to
    // show the recipe screen in.
    endListenerLoading();
    N_UI::BaseScene* host = N_UI::BaseScene::get();
    if (!host) return;
    // The current layers are replaced only if the recipe screen could be loaded; otherwise they
    // stay.
    if (N_UI::DataLayer* screen = N_UI::loadCCB2(N_UI::RecipeLayer::kLoaderInfo))
        host->replaceAllLayers(screen, true, true);
}

void RecipeController::sendErrDlgScene(int /*tag*/) {
    returnToScreen(N_UI::VillageScene::kLoaderInfo, true, false, true, -1);
}
