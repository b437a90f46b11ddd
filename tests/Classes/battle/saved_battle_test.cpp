// The saved in-progress battle: sealed texts in "savbatdat.dat", read back, emptied.
#include <gtest/gtest.h>

#include <string>

#include "battle/BattleDataManager.h"
#include "battle/BattleFunc.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/device/FileUtils.h"
#include "support/TestSupport.h"

using voskbattle::BattleFunc;

namespace {

// Every test gets a fresh fixture and so a temporary directory of its own, which keeps one test's
// save out of the next.
class SavedBattleTest : public ::testing::Test {
protected:
    void SetUp() override { engine::FileUtils::getInstance()->setWritablePath(dir.path()); }
    // Both the manager and the autoreleased dictionaries go here, before the directory member is
    // destroyed along with the fixture.
    void TearDown() override {
        voskbattle::BattleDataManager::releaseInstance();
        engine::AutoreleasePool::current()->drain();
    }
    // The pairs are key first, value second, while setObject takes the value first. The result is
    // not retained, so it is good only until the pool drains.
    static engine::Dictionary* dict(std::initializer_list<std::pair<const char*, const char*>> values) {
        engine::Dictionary* d = engine::Dictionary::create();
        for (const auto& v : values) d->setObject(engine::String::create(v.second), v.first);
        return d;
    }
    testsupport::TempDir dir;
};

TEST_F(SavedBattleTest, SavedTextsAreSealedOnDiskAndReadBackWhole) {
    EXPECT_EQ(nullptr, BattleFunc::loadBattleData());  // no file
    const std::string odd = R"({"battle_uid":"7","bg_no":1,"x":"0123456789abc"})";  // not a multiple of 16
    ASSERT_TRUE(BattleFunc::saveBattleData(dict({{"battle_data", odd.c_str()}, {"opponent", "{}"}})));
    const std::string file = testsupport::readFile(dir.path() + "savbatdat.dat");
    EXPECT_EQ(std::string::npos, file.find("battle_uid"));  // sealed
    engine::Dictionary* back = BattleFunc::loadBattleData();
    ASSERT_NE(nullptr, back);
    EXPECT_EQ(2u, back->count());
    EXPECT_EQ(odd, back->valueForKey("battle_data")->str());
    // Clearing empties the save but keeps the file, and loading then gives null just as with no
    // file. Whether a battle is saved must therefore be asked of loadBattleData, not of the file's
    // existence.
    ASSERT_TRUE(BattleFunc::clearBattleData());
    EXPECT_TRUE(engine::FileUtils::getInstance()->isFileExist(dir.path() + "savbatdat.dat"));
    EXPECT_EQ(nullptr, BattleFunc::loadBattleData());
}

}  // namespace
