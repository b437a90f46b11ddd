// Deck units' uids are read whole: a uid past 32 bits is a unit, never an empty slot.
#include <string>

#include "BattleFixture.h"
#include "battle/BattleDataManager.h"
#include "battle/UnitData.h"

using namespace voskbattle;

namespace {

class BattleDeckUid : public battletest::BattleTest {
protected:
    UnitData* player(int i) { return BattleDataManager::getInstance()->getUnitDataByPlayerDeckIdx(i); }
};

TEST_F(BattleDeckUid, UidsPast32BitsAreUnits) {
    // 2^32 has nothing in its low 32 bits; 2^31 is negative as an int.
    input["player_deck"] = R"([{"uid":"4294967296","chara_id":"10"},{"uid":"2147483648","chara_id":"11"}])";
    ASSERT_EQ(0, load());
    EXPECT_EQ(4294967296LL, player(0)->uid);
    EXPECT_EQ(2147483648LL, player(1)->uid);

    // A unit without its picture fails the deck, as any other unit does.
    input["player_deck"] = R"([{"uid":"4294967296","chara_id":"0"}])";
    EXPECT_EQ(4, load());
}

}  // namespace
