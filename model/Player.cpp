/*
 * Keeps one shared profile, copied out of User's dictionaries by setParams and read by the display
 * getters. setup() must run before get() returns anything, and dispose() clears the pointer so
 * that a later setup() starts afresh.
 */
#include "model/Player.h"

#include <algorithm>

#include "controller/PlayerController.h"
#include "engine/base/Clock.h"
#include "engine/base/Dictionary.h"
#include "model/RowValue.h"
#include "model/User.h"
#include "services/N_QZ.h"

using engine::Dictionary;

Player* Player::sThis = nullptr;

Player::Player() : m_controller(new PlayerController()) {}

// The controller goes with the profile, and with it its reference on User.
Player::~Player() { engine::safeRelease(m_controller); }

void Player::setup() {
    if (!sThis) sThis = new Player();
}

void Player::dispose() {
    delete sThis;
    sThis = nullptr;
}

Player* Player::get() { return sThis; }

void Player::setParams() {
    User* user = User::getInstance();
    Dictionary* base = user->getUserBase();
    Dictionary* exp = user->getCurrentExp();
    // Both dictionaries are required, or no field changes. Within them, a missing key keeps the
    // field's earlier value, so a partial answer does not reset the rest.
    if (base && exp) {
        auto text = [base](const char* key, std::string& field) {
            if (RowValue::has(base, key)) field = RowValue::text(base, key);
        };
        auto number = [](Dictionary* from, const char* key, int& field) {
            if (RowValue::has(from, key)) field = RowValue::intOf(from, key);
        };
        text("user_id", m_userId);
        text("invite_code", m_inviteCode);
        text("name", m_name);
        text("comment", m_comment);
        number(base, "stamina", m_stamina);
        number(base, "max_stamina", m_maxStamina);
        number(base, "stamina_all_recovery_time", m_staminaTime);
        number(base, "stamina_plus_time", m_staminaPlusTime);
        number(base, "money", m_money);
        number(base, "exp", m_totalExp);
        number(exp, "current_exp", m_exp);
        number(exp, "next_exp", m_nextExp);
        number(base, "magic_stone_num", m_stone);
        number(base, "pay_magic_stone_num", m_stonePay);
        number(base, "free_magic_stone_num", m_stoneFree);
        number(base, "level", m_level);
        number(base, "unit_num", m_unitNum);
        if (RowValue::has(base, "invited")) m_invited = RowValue::boolOf(base, "invited") ? 1 : 0;
        number(base, "friend_point", m_friendPoint);
        number(base, "village_point", m_villagePoint);
    }
    // Gives back the reference taken at the top, also when nothing was copied.
    User::destroyInstance();
}

// A plus time of 5 minutes makes a period of 300 seconds: with stamina 3 and 650 seconds elapsed,
// 2 whole periods give 5, capped at the maximum. The zero check prevents a division by zero.
int Player::getCurrentStamina() {
    if (m_staminaPlusTime == 0) return 0;
    long long period = static_cast<long long>(m_staminaPlusTime) * 60;
    long long elapsed = static_cast<long long>(engine::Clock::now()) - m_staminaTime;
    long long value = m_stamina + elapsed / period;
    return static_cast<int>(std::min<long long>(value, m_maxStamina));
}

// The cap applies to the shown text only; m_stone keeps its full value.
std::string Player::getDispStone() { return std::to_string(std::min(m_stone, 99999)); }

std::string Player::getDispMoney() { return N_QZ::intNumberFormat(std::min(m_money, 99999999)); }

std::string Player::getDispVillagePoint() { return N_QZ::intNumberFormat(std::min(m_villagePoint, 99999999)); }
