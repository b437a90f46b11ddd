/*
 * Stocks the databases for the workshop tests, then opens and reads the workshop's screens. SetUp
 * writes its rows before a scene exists, so a test can still change levels or materials before
 * openRecipeList enters the village and presses the kettle. The layer and dialog getters ask the
 * host scene afresh on each call and give null when something else is on top. Material and
 * accessory counts are read back from the tables, user values through the User singleton.
 */
#include "WorkshopFixture.h"

#include "UI/BaseScene.h"
#include "UI/ControlButton.h"
#include "UI/Dialog.h"
#include "UI/ItemScrollView.h"
#include "UI/ModalDlg.h"
#include "UI/Unit/Accessory/AccessoryListItem.h"
#include "UI/Village/Recipe/EffectRecipe.h"
#include "UI/Village/Recipe/RecipeCreateLayer.h"
#include "UI/Village/Recipe/RecipeLayer.h"
#include "UI/Village/VillageScene.h"
#include "engine/base/Dictionary.h"
#include "engine/text/LabelTTF.h"
#include "model/Accessory.h"
#include "model/RowValue.h"
#include "model/User.h"
#include "services/DataManager.h"

namespace villagetest {

void WorkshopTest::SetUp() {
    VillageTest::SetUp();
    // The dates are chosen around the pinned clock of 2014-06-01: recipe 6 ended the day before,
    // while 3 and 4 are still running. Recipe 1 takes 3 of material 11 and 2 of material 12, so
    // the stock of 10 and 5 lasts for two makes: the second material runs out first.
    sql("INSERT INTO m_accessory (accessory_id, name, description, rarity, ability_id) VALUES "
        "(4, '炎の指輪', '攻撃力アップ', 1, ''), (5, '風の冠', '素早さアップ', 3, ''), "
        "(6, '星の首飾り', '体力アップ', 5, ''), (9, '石ころ', 'なし', 1, '');"
        "INSERT INTO m_recipe (recipe_id, need_mana, accessory_id, level, restriction_status, start_datetime, "
        "end_datetime, sort) VALUES "
        "(1, 100, 4, 1, 0, '', '', 2), (2, 1500, 5, 2, 0, '', '', 1), (7, 10, 6, 1, 0, '', '', 3), "
        "(5, 10, 6, 3, 0, '', '', 0), "
        "(3, 30, 6, 1, 1, '2014-05-01 00:00:00', '2014-06-30 00:00:00', 0), "
        "(4, 30, 5, 1, 1, '2014-05-01 00:00:00', '2014-07-15 00:00:00', 0), "
        "(6, 30, 4, 1, 1, '2014-05-01 00:00:00', '2014-05-31 00:00:00', 0);"
        "INSERT INTO m_recipe_material (recipe_material_id, name, rarity, race_id, description) VALUES "
        "(14, '銅', 2, 0, ''), (15, '鉛', 3, 0, ''), (16, '錫', 0, 0, '');"
        "INSERT INTO m_recipe_composition (recipe_id, recipe_material_id, need_num) VALUES "
        "(1, 11, 3), (1, 12, 2), (2, 13, 1), (3, 11, 1), "
        "(4, 11, 1), (4, 12, 1), (4, 13, 1), (4, 14, 1), (4, 15, 1), (4, 16, 1);"
        "INSERT INTO u_recipe_material (recipe_material_id, num) VALUES ('11', '10'), ('12', '5');");
    setWorkshopLevel(2);
    setCheckpoint("1", "3");
    setCheckpoint("2", "1");
}

void WorkshopTest::setWorkshopLevel(int level) {
    sql("UPDATE u_village SET level = '" + std::to_string(level) + "' WHERE village_type = '2';");
}

// A num of 0 stores a row with 0 and does not delete it; the material box tells the two apart.
void WorkshopTest::setMaterial(int id, int num) {
    sql("INSERT OR REPLACE INTO u_recipe_material (recipe_material_id, num) VALUES ('" + std::to_string(id) + "', '" +
        std::to_string(num) + "');");
}

// The uids are built from the id and a counter, so n = 2 with id 9 gives h9_0 and h9_1. A second
// call with the same id starts again at 0.
void WorkshopTest::holdAccessories(int n, int accessoryId) {
    std::string values;
    for (int i = 0; i < n; ++i)
        values += std::string(i ? ", " : "") + "('h" + std::to_string(accessoryId) + "_" + std::to_string(i) + "', '" +
                  std::to_string(accessoryId) + "', '', '')";
    // With n = 0 the statement would end after VALUES, which is not valid SQL.
    if (n > 0) sql("INSERT INTO u_accessory (accessory_uid, accessory_id, unit_uid, unit_id) VALUES " + values + ";");
}

int WorkshopTest::accessoryCount(const std::string& accessoryId) {
    engine::Array* rows = db->select_ar(("SELECT * FROM u_accessory WHERE accessory_id = '" + accessoryId + "'").c_str());
    return rows ? static_cast<int>(rows->count()) : 0;
}

std::string WorkshopTest::materialNum(int id) {
    engine::Array* rows =
        db->select_ar(("SELECT num FROM u_recipe_material WHERE recipe_material_id = '" + std::to_string(id) + "'").c_str());
    return rows && rows->count() ? RowValue::text(RowValue::first(rows), "num") : "<none>";
}

// The text is taken before the singleton is destroyed. Destroying it makes the next getInstance
// build a new User, so a User pointer fetched earlier must not be used after this call.
std::string WorkshopTest::userValue(const char* key) {
    User* user = User::getInstance();
    const std::string v = RowValue::text(user->getUserBase(), key);
    User::destroyInstance();
    return v;
}

// ASSERT macros need a void function, so a failed wait is recorded and null can come back; callers
// check the result.
N_UI::RecipeLayer* WorkshopTest::openRecipeList() {
    enterVillage();
    village()->pressedVillageButton(N_UI::VillageView::kRecipeKettle);
    EXPECT_TRUE(waitTop<N_UI::RecipeLayer>());
    step(2);
    return recipeList();
}

N_UI::RecipeLayer* WorkshopTest::recipeList() const { return top<N_UI::RecipeLayer>(); }
N_UI::RecipeCreateLayer* WorkshopTest::confirmation() const { return top<N_UI::RecipeCreateLayer>(); }
N_UI::EffectRecipe* WorkshopTest::effect() const { return top<N_UI::EffectRecipe>(); }

N_UI::AccessoryListItem* WorkshopTest::row(int index) const {
    N_UI::RecipeLayer* list = recipeList();
    if (!list || !list->getScrollView()) return nullptr;
    return dynamic_cast<N_UI::AccessoryListItem*>(list->getScrollView()->getItem(index));
}

// The ASSERT leaves this helper, not the calling test, which runs on after a failure.
void WorkshopTest::tapRow(int index) {
    N_UI::AccessoryListItem* cell = row(index);
    ASSERT_NE(nullptr, cell) << index;
    tapOn(cell);
}

N_UI::Dialog* WorkshopTest::modal() const {
    N_UI::BaseScene* host = N_UI::BaseScene::get();
    return host ? dynamic_cast<N_UI::Dialog*>(host->getTopModalDlg()) : nullptr;
}

std::string WorkshopTest::modalTitle() const {
    N_UI::Dialog* d = modal();
    return d && d->getTitle() ? d->getTitle()->getString() : "<none>";
}

std::string WorkshopTest::modalText() const {
    N_UI::Dialog* d = modal();
    return d && d->getComment() ? d->getComment()->getString() : "<none>";
}

std::string WorkshopTest::modalOk() const {
    N_UI::Dialog* d = modal();
    return d && d->getBtnOK() ? d->getBtnOK()->getTitleForState(engine::kControlStateNormal) : "<none>";
}

bool WorkshopTest::modalHasCancel() const {
    N_UI::Dialog* d = modal();
    return d && d->getBtnCancel() && d->getBtnCancel()->isVisible();
}

// The event goes straight to the OK button without a touch, so this does not prove that a tap
// would reach it. The tag replaces the button's own before the event is sent.
void WorkshopTest::pressModal(int tag) {
    auto* d = dynamic_cast<N_UI::ModalDlg*>(modal());
    ASSERT_NE(nullptr, d);
    ASSERT_NE(nullptr, d->getBtnOK());
    d->getBtnOK()->setTag(tag);
    d->getBtnOK()->sendActionsForControlEvents(engine::kControlEventTouchUpInside);
}

}  // namespace villagetest
