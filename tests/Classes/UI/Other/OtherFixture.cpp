/*
 * Supplies the rows that the friend and menu screen tests share, and the list of models to drop.
 * SetUp runs the base stage first and only then inserts its units, titles and user row. dropModels
 * sends one and the same command to each listed model except Player, which goes through dispose.
 */
#include "Classes/UI/Other/OtherFixture.h"

#include "model/Accessory.h"
#include "model/Campaign.h"
#include "model/Friend.h"
#include "model/FriendApproval.h"
#include "model/FriendRequest.h"
#include "model/NaviComment.h"
#include "model/Player.h"
#include "model/StaminaFruit.h"
#include "model/Title.h"
#include "model/UnitAbility.h"
#include "model/UnitAbilityEffect.h"
#include "model/UnitBox.h"
#include "model/UnitMaster.h"
#include "model/User.h"

namespace othertest {

void OtherFixture::dropModels() {
    Player::dispose();
    User::exec(3);
    Friend::exec(3);
    FriendApproval::exec(3);
    FriendRequest::exec(3);
    Title::exec(3);
    StaminaFruit::exec(3);
    NaviComment::exec(3);
    UnitBox::exec(3);
    Accessory::exec(3);
    UnitMaster::exec(3);
    UnitAbility::exec(3);
    UnitAbilityEffect::exec(3);
    Campaign::exec(3);
}

void OtherFixture::SetUp() {
    ScreenFixture::SetUp();
    // The detail tests calculate with these numbers: unit 10 has base attack 100 and hit points
    // 300, and the titles start at 100 and 200 points. All three units name leader skill 1, which
    // is inserted first.
    sql("INSERT INTO m_unit_leader_skill (leader_skill_id, name, description) VALUES (1, 'LS', 'LS effect');"
        "INSERT INTO m_unit (unit_id, unit_type, name, description, rarity, race_id, cost, atk, hp, atk_max, "
        "hp_max, max_level, atk_spd, ability_1, ability_2, ability_3, skill_name, skill_description, "
        "leader_skill_id, growth_type_id) VALUES "
        "(10, 1, 'ソード', '剣士', 3, 2, 5, 100, 300, 200, 600, 50, 1.5, 0, 0, 0, 'S', 'S', 1, 1), "
        "(11, 3, 'ボウ', '弓', 5, 1, 12, 80, 200, 160, 400, 40, 2, 0, 0, 0, 'S', 'S', 1, 1), "
        "(12, 2, 'ワンド', '杖', 1, 4, 3, 90, 250, 180, 500, 30, 2, 0, 0, 0, 'S', 'S', 1, 1);"
        "INSERT INTO m_colosseum_title (title_id, name, colosseum_point) VALUES (7, '勇者', 100), (8, '覇者', 200);"
        "INSERT INTO u_user_info (key, unit_num, money) VALUES (1, '0', '1000');");
}

}  // namespace othertest
