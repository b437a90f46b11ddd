/*
 * Runs the model lookups against a database that holds a single seeded unit and pins down what
 * they answer when nothing matches. One loop feeds the same bad argument to the singletons in
 * turn, so a row written by mistake would show up in the counts that follow. The empty result
 * differs by method, and the checks keep the kinds apart: a null pointer, an empty array, an empty
 * text, 0 or -1. After the loop come the calls that take no argument.
 */
#include <gtest/gtest.h>

#include <string>

#include "ModelFixture.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "model/Accessory.h"
#include "model/Chara.h"
#include "model/Collection.h"
#include "model/Deck.h"
#include "model/Gacha.h"
#include "model/ItemMaster.h"
#include "model/MaxCost.h"
#include "model/Mix.h"
#include "model/ModelContainer.h"
#include "model/Reinforcement.h"
#include "model/Shop.h"
#include "model/Title.h"
#include "model/UnitAbility.h"
#include "model/UnitAbilityEffect.h"
#include "model/UnitBox.h"
#include "model/UnitLeaderSkill.h"
#include "model/UnitMaster.h"
#include "model/UnitSkill.h"
#include "model/User.h"
#include "model/UserLevelMaster.h"
#include "services/GameUtil.h"

using engine::Array;
using engine::Dictionary;

namespace {

class EmptyTablesTest : public ModelFixture {};

// Every lookup over empty tables, with arguments a caller might pass by mistake, answers its
// empty result; none of them changes a table.
TEST_F(EmptyTablesTest, LookupsAnswerTheirEmptyResults) {
    // One of the arguments below contains a DELETE on m_unit. The lookup of unit 1 at the end
    // shows that the text was treated as a value and not run.
    sql("INSERT INTO m_unit (unit_id, name) VALUES (1, 'keep');");
    for (const char* arg : {"", "abc", "-1", "1'; DELETE FROM m_unit; --", "9999999999999"}) {
        SCOPED_TRACE(arg);
        std::string a = arg;

        UnitMaster* units = UnitMaster::getInstance();
        EXPECT_EQ(units->getLeaderSkillData(a), nullptr);
        EXPECT_EQ(units->getUnitTypeName(a), nullptr);
        Dictionary* helper = ModelFixture::row({{"unit_id", arg}});
        // Writes into helper itself. Unit 1 has no leader skill, so the default text is due even
        // if an argument starting with 1 is read as that id.
        units->mergeMasterData(helper);
        EXPECT_EQ(text(helper, "leader_skill_effect"), "なし");

        UnitBox* box = UnitBox::getInstance();
        EXPECT_EQ(box->getUnitItem(a, true), nullptr);
        EXPECT_EQ(box->getUnitWithId(a)->count(), 0u);
        EXPECT_EQ(box->getSellPrice(ModelFixture::row({{"unit_id", arg}, {"rarity", arg}, {"level", arg}})), 0);
        EXPECT_EQ(text(box->getUnitStatus(a, a), "next_exp"), "0");
        Dictionary* buffed = GameUtil::buffedUnitStatus(a, a, {a, "12"});
        EXPECT_EQ(text(buffed, "atk"), "0");
        // Both calls change flags of units that do not exist. The count of 0 after them shows that
        // neither inserts a row.
        box->offNewFlag(a);
        box->switchUsingFlagWithDeck(ModelFixture::row({{"unit_uid_1", arg}}), true);
        EXPECT_EQ(box->getList()->count(), 0u);

        Collection* collection = Collection::getInstance();
        EXPECT_EQ(collection->getLovedFlg(a), 0);
        EXPECT_FALSE(collection->hasAbility(a, 1));
        // Setting the flag of a kind without an entry must not create one.
        collection->setLovedFlg(a, "1");
        EXPECT_EQ(collection->getList()->count(), 0u);

        Mix* mix = Mix::getInstance();
        EXPECT_EQ(mix->getUnitData(a), nullptr);
        EXPECT_EQ(mix->filter(box->getList())->count(), 0u);

        Accessory* accessories = Accessory::getInstance();
        EXPECT_EQ(accessories->getAccessoryInfo(a), nullptr);
        EXPECT_EQ(accessories->getAccessoryInfoFromUid(a), nullptr);
        EXPECT_EQ(accessories->getAccessoryCount(a), 0);
        accessories->unEquipAccessory(a);

        Reinforcement* r = Reinforcement::getInstance();
        EXPECT_EQ(r->getNextLevelExp(a, 3), "");
        // An empty id makes this method answer null instead of an empty array, and count() could
        // not be called on that, so 7 is passed in its place.
        EXPECT_EQ(r->getUnitSpecialMaterial(a.empty() ? "7" : a)->count(), 0u);

        EXPECT_EQ(MaxCost::getInstance()->maxGrade(a), -1);
        EXPECT_EQ(MaxCost::getInstance()->getLv1Detail(a), nullptr);
        EXPECT_EQ(Title::getInstance()->titleWithPoint(a), "");
        EXPECT_EQ(Title::getInstance()->nextTitle(a), nullptr);
        EXPECT_EQ(UserLevelMaster::getInstance()->getLvWithExp(a), nullptr);
        EXPECT_EQ(ItemMaster::getInstance()->getItem(a, a), nullptr);
        EXPECT_EQ(Gacha::getInstance()->getGachaImageInfo(a, a)->count(), 0u);
        EXPECT_EQ(Chara::getInstance()->getFillImageReversal(atoi(arg)), 0);
        EXPECT_EQ(UnitAbility::getInstance()->getData(atoi(arg)), nullptr);
        EXPECT_EQ(UnitAbilityEffect::getInstance()->getData(atoi(arg)), nullptr);
        EXPECT_EQ(UnitSkill::getInstance()->getSkillData(atoi(arg)), nullptr);
        EXPECT_EQ(UnitLeaderSkill::getInstance()->getLeaderSkillData(atoi(arg)), nullptr);
    }
    // The profile reads nothing from a user base that is not there.
    EXPECT_EQ(User::getInstance()->getCurrentExp(), nullptr);
    EXPECT_EQ(User::getInstance()->currentColosseumStamina(), 0);
    EXPECT_EQ(Shop::getInstance()->getList()->count(), 0u);
    EXPECT_NE(UnitMaster::getInstance()->getUnitItem("1"), nullptr);
}

}  // namespace
