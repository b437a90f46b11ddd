#pragma once
// The current battle's data. Least form for the start-up resume offer: the loaded stage's
// battle uid.
#include <string>

namespace voskbattle {

class BattleDataManager {
public:
    static BattleDataManager* getInstance();
    static void destroyInstance();

    const std::string& getBattleUid() const { return m_battleUid; }
    void setBattleUid(const std::string& uid) { m_battleUid = uid; }

private:
    BattleDataManager() = default;
    std::string m_battleUid;
};

}  // namespace voskbattle
