/*
 * Prepares the rows and cached player data the strengthening screens work from, and reaches their
 * pickers through the unit menu as a player would. Rows should be written before openPicker(),
 * since the screens are built from there.
 */
#include "Classes/UI/Unit/StrengthFixture.h"

#include "UI/ItemTableView.h"
#include "UI/Unit/UnitLayer.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "model/Player.h"
#include "model/UnitBox.h"
#include "model/User.h"

namespace unittest {

void StrengthFixture::SetUp() {
    UnitFixture::SetUp();
    startServer();
}

void StrengthFixture::TearDown() { UnitFixture::TearDown(); }

// Type 2 taps the button tagged 2 and any other type the one tagged 3. Null means that the menu or
// the picker did not come up.
N_UI::BaseSelect* StrengthFixture::openPicker(int type) {
    host = enter(2, 0);
    auto* menu = host ? dynamic_cast<N_UI::UnitLayer*>(host->_topLayer()) : nullptr;
    if (!menu) return nullptr;
    tap(centre(findTag(menu, type == 2 ? 2 : 3)));
    return waitTop<N_UI::BaseSelect>();
}

int StrengthFixture::rowOf(long long uid) {
    ::UnitBox* box = ::UnitBox::getInstance();
    ModelContainer* list = box->getList();
    int found = -1;
    for (unsigned int i = 0; list && i < list->count(); ++i) {
        auto* row = dynamic_cast<engine::Dictionary*>(list->objectAtIndex(i, true));
        if (row && row->valueForKey("unit_uid") && row->valueForKey("unit_uid")->str() == std::to_string(uid))
            found = static_cast<int>(i);
    }
    ::UnitBox::destroyInstance();
    return found;
}

// Always fills five material columns: base 10, evo 11 and {3, 4} give "10, 11, 3, 4, 0, 0, 0".
// Materials past the fifth are dropped.
void StrengthFixture::evolution(int base, int evo, const std::vector<int>& materials) {
    std::string values = std::to_string(base) + ", " + std::to_string(evo);
    for (size_t i = 0; i < 5; ++i) values += ", " + std::to_string(i < materials.size() ? materials[i] : 0);
    sql("INSERT INTO m_unit_evo_materials (base_unit_id, evo_unit_id, unit_id_1, unit_id_2, unit_id_3, unit_id_4, "
        "unit_id_5) VALUES (" + values + ");");
}

// The amount lives in three places. The database row and the cached user record are changed first,
// then the player is set up again, so that no old amount is left in it.
void StrengthFixture::money(int gold) {
    sql("UPDATE u_user_info SET money = '" + std::to_string(gold) + "';");
    User* user = User::getInstance();
    if (engine::Dictionary* base = user->getUserBase()) {
        base->setObject(engine::String::create(std::to_string(gold)), "money");
        user->setUserBase(base);
    }
    User::destroyInstance();
    Player::setup();
    Player::get()->setParams();
}

void StrengthFixture::favourite(int uid) {
    sql("UPDATE u_unitbox SET favorite_flg = '1' WHERE unit_uid = '" + std::to_string(uid) + "';");
}

}  // namespace unittest
