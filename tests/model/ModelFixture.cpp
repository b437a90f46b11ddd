/*
 * Gives each model test a fresh state and small helpers for its data. SetUp points the file layer
 * at a temporary directory, forgets cached settings and models, then opens the database that sql()
 * fills. The row helpers build input shaped like server data, and text() turns a looked-up value
 * into a string that a failed expectation can print.
 */
#include "ModelFixture.h"

#include "app/NativeCodeLauncher.h"
#include "engine/base/Array.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Dictionary.h"
#include "engine/device/FileUtils.h"
#include "engine/base/String.h"
#include "engine/device/UserDefault.h"
#include "model/Accessory.h"
#include "model/Chara.h"
#include "model/Collection.h"
#include "model/CostRecoverySpeed.h"
#include "model/Deck.h"
#include "model/Gacha.h"
#include "model/ItemMaster.h"
#include "model/ItemModel.h"
#include "model/MaxCost.h"
#include "model/Mission.h"
#include "model/Mix.h"
#include "model/Player.h"
#include "model/PointFriend.h"
#include "model/PointMagicStone.h"
#include "model/PointVillage.h"
#include "model/Reinforcement.h"
#include "model/Shop.h"
#include "model/StaminaFruit.h"
#include "model/Title.h"
#include "model/TowerHp.h"
#include "model/UnitAbility.h"
#include "model/UnitAbilityEffect.h"
#include "model/UnitBox.h"
#include "model/UnitItemModel.h"
#include "model/UnitLeaderSkill.h"
#include "model/UnitMaster.h"
#include "model/UnitSkill.h"
#include "model/User.h"
#include "model/UserLevelMaster.h"
#include "services/DataManager.h"
#include "support/DatabaseFixture.h"

namespace {

// Runs at both ends of a test, so a model created outside this fixture cannot leak in either. A
// model without a line here could keep its rows from one test to the next.
void dropSingletons() {
    Player::dispose();
    PointFriend::exec(3);
    PointMagicStone::exec(3);
    PointVillage::exec(3);
    Accessory::exec(3);
    Chara::exec(3);
    Collection::exec(3);
    CostRecoverySpeed::exec(3);
    Deck::exec(3);
    Gacha::exec(3);
    ItemMaster::exec(3);
    ItemModel::exec(3);
    MaxCost::exec(3);
    Mission::exec(3);
    Mix::exec(3);
    Reinforcement::exec(3);
    Shop::exec(3);
    StaminaFruit::exec(3);
    Title::exec(3);
    TowerHp::exec(3);
    UnitAbility::exec(3);
    UnitAbilityEffect::exec(3);
    UnitBox::exec(3);
    UnitItemModel::exec(3);
    UnitLeaderSkill::exec(3);
    UnitMaster::exec(3);
    UnitSkill::exec(3);
    User::exec(3);
    UserLevelMaster::exec(3);
}

}  // namespace

time_t ModelFixture::startTime() { return testsupport::localMoment(2014, 6, 1, 12, 0, 0); }

// Derived fixtures call this first, since sql() needs db. The writable path is set before the
// settings and the database are touched.
void ModelFixture::SetUp() {
    engine::FileUtils::getInstance()->setWritablePath(writable.path());
    engine::UserDefault::purgeSharedUserDefault();
    dropSingletons();
    db = testsupport::DatabaseFixture::openClean();
    NativeCodeLauncher::clearLocalNotificationCalls();
}

// Runs while the temporary directory and the pinned clock still exist, as members are destroyed
// later. The pool is drained last, after the models are dropped.
void ModelFixture::TearDown() {
    dropSingletons();
    engine::UserDefault::purgeSharedUserDefault();
    engine::AutoreleasePool::current()->drain();
}

// A failed assertion leaves only this function; the calling test or SetUp runs on.
void ModelFixture::sql(const std::string& statements) {
    ASSERT_EQ(db->insert(statements.c_str()), 0) << statements;
}

engine::Dictionary* ModelFixture::row(std::initializer_list<std::pair<const char*, const char*>> entries) {
    engine::Dictionary* d = engine::Dictionary::create();
    for (const auto& e : entries) d->setObject(engine::String::create(e.second), e.first);
    return d;
}

engine::Array* ModelFixture::rows(std::initializer_list<engine::Dictionary*> items) {
    engine::Array* a = engine::Array::create();
    for (engine::Dictionary* d : items) a->addObject(d);
    return a;
}

// A null row, a missing key and an empty text stay distinguishable: "<no row>", "<absent>" and "".
// A value that is not an engine String also reads as "<absent>".
std::string ModelFixture::text(engine::Dictionary* row, const char* key) {
    if (!row) return "<no row>";
    auto* s = dynamic_cast<engine::String*>(row->objectForKey(key));
    return s ? s->str() : std::string("<absent>");
}
