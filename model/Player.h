#pragma once
// The signed-in player's working profile: the user base as typed fields for the header bar and
// the screens, refreshed from User by setParams. One process-wide instance.
#include <string>

class PlayerController;

class Player {
public:
    static Player* sThis;

    // Creates the instance when there is none.
    static void setup();
    static void dispose();
    // Null before setup and after dispose.
    static Player* get();

    // Refreshes the fields from User; changes nothing without a user base or its "exp"/"level".
    void setParams();
    // Stored stamina plus one point per recovery period since its time stamp, at most the maximum.
    int getCurrentStamina();
    // Capped at 99999, plain digits.
    std::string getDispStone();
    // Capped at 99999999, with thousands separators.
    std::string getDispMoney();
    std::string getDispVillagePoint();

    const char* userId() const { return m_userId.c_str(); }
    const char* inviteCode() const { return m_inviteCode.c_str(); }
    const char* name() const { return m_name.c_str(); }
    const char* comment() const { return m_comment.c_str(); }
    int rank() const { return m_level; }
    int money() const { return m_money; }
    int stone() const { return m_stone; }
    int stoneFree() const { return m_stoneFree; }
    int stonePay() const { return m_stonePay; }
    int exp() const { return m_exp; }
    int nextExp() const { return m_nextExp; }
    int maxStamina() const { return m_maxStamina; }
    int stamina() const { return m_stamina; }
    int staminaAllRecoveryTime() const { return m_staminaTime; }
    int staminaPlusTime() const { return m_staminaPlusTime; }
    int totalExp() const { return m_totalExp; }
    int unitNum() const { return m_unitNum; }
    int friendPoint() const { return m_friendPoint; }
    int villagePoint() const { return m_villagePoint; }
    bool isInviteDone() const { return m_invited != 0; }

private:
    Player();
    ~Player();
    Player(const Player&) = delete;
    Player& operator=(const Player&) = delete;

    PlayerController* m_controller;
    // Texts are kept whole, whatever their length.
    std::string m_userId;
    std::string m_inviteCode;
    std::string m_name;
    std::string m_comment;
    int m_level = 1;
    int m_money = 0;
    int m_stone = 0;
    int m_stoneFree = 0;
    int m_stonePay = 0;
    int m_exp = 0;
    int m_nextExp = 0;
    int m_maxStamina = 0;
    int m_stamina = 0;
    int m_staminaTime = 0;
    int m_staminaPlusTime = 0;
    int m_totalExp = 0;
    int m_unitNum = 0;
    int m_invited = 0;
    int m_friendPoint = 0;
    int m_villagePoint = 0;
};
