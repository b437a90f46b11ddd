/*
 * Exercises the static helpers of GameUtil against a database, controllers, engine arrays and
 * files on disk. The database tests insert rows by SQL; the helpers then read them through shared
 * model instances, whose reference counts are checked so that none is left held. Dictionaries come
 * back autoreleased and live until the pool is drained, while controllers come back owned and are
 * released by hand. The deletion tests use two temporary directories, one set as the writable path
 * and one standing for everything outside it.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "controller/AccessoryController.h"
#include "controller/CollectionController.h"
#include "controller/DeckController.h"
#include "controller/FriendController.h"
#include "controller/MypageController.h"
#include "controller/PartsTutorialController.h"
#include "controller/QuestController.h"
#include "controller/TutorialController.h"
#include "controller/UnitBoxController.h"
#include "controller/VillageController.h"
#include "engine/base/Array.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Dictionary.h"
#include "engine/scene/Director.h"
#include "engine/device/FileUtils.h"
#include "engine/base/String.h"
#include "model/Accessory.h"
#include "model/Friend.h"
#include "model/QuestStage.h"
#include "model/Tutorial.h"
#include "model/UnitBox.h"
#include "model/User.h"
#include "model/Village.h"
#include "services/DataManager.h"
#include "services/GameUtil.h"
#include "support/DatabaseFixture.h"
#include "support/TestSupport.h"

using engine::Array;
using engine::Dictionary;
using engine::String;
using testsupport::text;

namespace {

// Base of the tests that need a database. The helpers below only write rows; the results are then
// read through GameUtil, so a test covers the whole path from table to returned value.
class GameUtilTest : public ::testing::Test {
protected:
    // Runs before each test, so a test must insert every row it relies on. The pointer is
    // borrowed: nothing here deletes it.
    void SetUp() override { dm = testsupport::DatabaseFixture::openClean(); }
    // Objects created autoreleased during a test are released here, so pointers into them must not
    // be kept past the test.
    void TearDown() override { engine::AutoreleasePool::current()->drain(); }

    // Values are bound to the question marks in order. ASSERT_EQ returns from this helper only: a
    // failing statement is reported with its SQL, but the calling test goes on.
    void exec(const std::string& sql, const SqlValues& values = {}) {
        ASSERT_EQ(dm->execute(sql.c_str(), values), 0) << sql;
    }
    // Creates the one user row. unitNum is the capacity of the unit box and leader the unit_uid of
    // the leader unit. Level 50 and the record of 3 wins and 1 loss are fixed, and the
    // expectations on rank and on the arena text depend on them.
    void user(const std::string& unitNum, const std::string& leader = "") {
        exec("INSERT INTO u_user_info (key, name, level, unit_num, colosseum_win, colosseum_lose, leader_unit_uid) "
             "VALUES (1, '太郎', '50', ?, '3', '1', ?)",
             {unitNum, leader});
    }
    // Both ends are included: units(1, 100) adds 100 rows and units(101, 101) adds one. A uid must
    // not be used twice if the row counts are to hold.
    void units(int from, int to) {
        for (int uid = from; uid <= to; ++uid)
            exec("INSERT INTO u_unitbox (unit_uid, unit_id, level) VALUES (?, '100', '1')", {std::to_string(uid)});
    }
    DataManager* dm = nullptr;
};

// The box counts as over its limit only when the owned units exceed unit_num: 100 of 100 is still
// false, 101 of 100 is true. The counter text shows the real count and does not stop at the
// capacity.
TEST_F(GameUtilTest, UnitBoxLimitAndCounter) {
    EXPECT_FALSE(GameUtil::isUnitBoxMax()) << "no user base yet";
    user("100");
    units(1, 100);
    EXPECT_FALSE(GameUtil::isUnitBoxMax()) << "a full box is not over the limit";
    EXPECT_EQ(GameUtil::numberOfUnitPosessions(), "100/100");
    units(101, 101);
    EXPECT_TRUE(GameUtil::isUnitBoxMax());
    EXPECT_EQ(GameUtil::numberOfUnitPosessions(), "101/100");
    // peek looks at the shared instance without creating one, so null means that the helpers gave
    // up each reference they took, on the path without a user row too.
    EXPECT_EQ(ModelAccessor<User>::peek(), nullptr) << "every reference is given back";
    EXPECT_EQ(ModelAccessor<UnitBox>::peek(), nullptr);
}

// The argument is the number of accessories about to be added. With 98 owned, 2 more make exactly
// 100 and fit, while 3 more make 101 and do not.
TEST_F(GameUtilTest, AccessoryBoxHoldsAHundred) {
    for (int uid = 1; uid <= 98; ++uid)
        exec("INSERT INTO u_accessory (accessory_uid, accessory_id) VALUES (?, '501')", {std::to_string(uid)});
    EXPECT_FALSE(GameUtil::isAccessoryBoxMax(2));
    EXPECT_TRUE(GameUtil::isAccessoryBoxMax(3));
    EXPECT_FALSE(GameUtil::isAccessoryBoxMax(0));
}

// makeUserDic merges the user's row with one unit's data. Both have a level, so the user's moves
// to the key rank and level is left to the unit. An argument of 0 picks the leader from the user
// row, here uid 7; another number is taken as the unit_uid itself.
TEST_F(GameUtilTest, ArenaRecordAndPlayerSummary) {
    user("100", "7");
    // The two master rows differ in each column, so a value taken from the wrong unit shows up in
    // the expectations below.
    exec("INSERT INTO m_unit (unit_id, rarity, race_id, unit_type) VALUES (100, 4, 2, 1), (200, 5, 3, 2)");
    exec("INSERT INTO u_unitbox (unit_uid, unit_id, level) VALUES ('7', '100', '30'), ('8', '200', '12')");
    EXPECT_EQ(GameUtil::myResultOfColosseum(), "3勝1敗");
    EXPECT_EQ(GameUtil::resultOfColosseum("10", "0"), "10勝0敗");

    Dictionary* leader = GameUtil::makeUserDic(0);
    EXPECT_EQ(text(leader, "unit_id"), "100");
    EXPECT_EQ(text(leader, "rank"), "50") << "the user's level";
    EXPECT_EQ(text(leader, "level"), "30") << "the leader unit's level";
    EXPECT_EQ(text(leader, "user_name"), "太郎");
    EXPECT_EQ(text(leader, "rarity"), "4");
    EXPECT_EQ(text(leader, "race_id"), "2");
    EXPECT_EQ(text(leader, "unit_type"), "1");
    EXPECT_EQ(text(leader, "unit_num"), "100") << "a copy of the user base";
    EXPECT_TRUE(leader->isAutoreleased());

    Dictionary* other = GameUtil::makeUserDic(8);
    EXPECT_EQ(text(other, "level"), "12");
    EXPECT_EQ(text(other, "unit_type"), "2");
    // Uid 9 has no row. The result is still a dictionary with the user's part filled in, and only
    // the unit's part is absent.
    Dictionary* missing = GameUtil::makeUserDic(9);
    EXPECT_EQ(text(missing, "level"), "") << "no unit: no stale user level under the unit's key";
    EXPECT_EQ(text(missing, "rank"), "50");

    // Had makeUserDic moved the level inside the shared dictionary instead of a copy, this would
    // no longer read 50. getInstance is paired with destroyInstance so that the model is not left
    // referenced.
    User* live = User::getInstance();
    EXPECT_EQ(text(live->getUserBase(), "level"), "50") << "the user base itself is untouched";
    User::destroyInstance();
}

// The first value is the index and the second the mode. The maximum index is inclusive: mode 1 has
// only index 0, while modes 2 and 0 run from 0 to 8, which makes nine controllers.
TEST_F(GameUtilTest, ControllersOfTheStartUpLoads) {
    EXPECT_EQ(GameUtil::getControllerMaxIndex(1), 0);
    EXPECT_EQ(GameUtil::getControllerMaxIndex(2), 8);
    EXPECT_EQ(GameUtil::getControllerMaxIndex(0), 8);

    // Each check is a lambda without captures, so it converts to a plain function pointer. The
    // dynamic_cast inside tests the class of the object at run time. The last row uses mode 5 to
    // show that a mode other than 1 can share the longer list.
    struct Case {
        int index, mode;
        bool (*check)(ControllerBase*);
    } cases[] = {
        {0, 1, [](ControllerBase* c) { return dynamic_cast<TutorialController*>(c) != nullptr; }},
        {0, 2, [](ControllerBase* c) { return dynamic_cast<FriendController*>(c) != nullptr; }},
        {1, 2, [](ControllerBase* c) { return dynamic_cast<QuestController*>(c) != nullptr; }},
        {2, 2, [](ControllerBase* c) { return dynamic_cast<DeckController*>(c) != nullptr; }},
        {3, 2, [](ControllerBase* c) { return dynamic_cast<MypageController*>(c) != nullptr; }},
        {4, 2, [](ControllerBase* c) { return dynamic_cast<UnitBoxController*>(c) != nullptr; }},
        {5, 2, [](ControllerBase* c) { return dynamic_cast<CollectionController*>(c) != nullptr; }},
        {6, 2, [](ControllerBase* c) { return dynamic_cast<VillageController*>(c) != nullptr; }},
        {7, 2, [](ControllerBase* c) { return dynamic_cast<AccessoryController*>(c) != nullptr; }},
        {8, 5, [](ControllerBase* c) { return dynamic_cast<PartsTutorialController*>(c) != nullptr; }},
    };
    for (const Case& c : cases) {
        // The caller owns the result: the retain count is 1 and the pool does not hold it, so it
        // must be released exactly once. Both flags are off in a newly constructed controller, so
        // it is getController that turns them on.
        ControllerBase* controller = GameUtil::getController(c.index, c.mode);
        ASSERT_NE(controller, nullptr) << c.index << "/" << c.mode;
        EXPECT_TRUE(c.check(controller)) << c.index << "/" << c.mode;
        EXPECT_TRUE(controller->getDownloadCheckSkipFlg());
        EXPECT_TRUE(controller->getHiddenDialogFlg());
        EXPECT_EQ(controller->retainCount(), 1u);
        EXPECT_FALSE(controller->isAutoreleased());
        controller->release();
    }
    // An index outside the list of its mode gives null. Indexes 3 and 1 are valid in mode 2 but
    // not in mode 1, and 9 is one past the last.
    EXPECT_EQ(GameUtil::getController(3, 1), nullptr);
    EXPECT_EQ(GameUtil::getController(1, 1), nullptr);
    EXPECT_EQ(GameUtil::getController(9, 2), nullptr);
    EXPECT_EQ(GameUtil::getController(-1, 2), nullptr);
}

// A controller takes its model reference when constructed and gives it back when destroyed. The
// count must therefore be 1 right after new, and the shared instance must be gone after the last
// release.
TEST_F(GameUtilTest, ControllersHoldTheirModelsForTheirLife) {
    TutorialController* tutorial = new TutorialController();
    EXPECT_FALSE(tutorial->getDownloadCheckSkipFlg()) << "flags start off";
    EXPECT_FALSE(tutorial->getHiddenDialogFlg());
    EXPECT_EQ(tutorial->getModel(), nullptr);
    EXPECT_EQ(ModelAccessor<Tutorial>::referenceCount(), 1);
    tutorial->release();
    EXPECT_EQ(ModelAccessor<Tutorial>::peek(), nullptr);

    QuestController* quest = new QuestController();
    EXPECT_EQ(ModelAccessor<QuestStage>::referenceCount(), 1);
    ASSERT_NE(quest->getHelperList(), nullptr);
    quest->release();
    EXPECT_EQ(ModelAccessor<QuestStage>::peek(), nullptr);

    // The three controllers are alive at the same time, yet each count is 1, so no two of them
    // hold the same one of these models.
    VillageController* village = new VillageController();
    UnitBoxController* unitBox = new UnitBoxController();
    FriendController* friends = new FriendController();
    EXPECT_EQ(ModelAccessor<Village>::referenceCount(), 1);
    EXPECT_EQ(ModelAccessor<Accessory>::referenceCount(), 1);
    EXPECT_EQ(ModelAccessor<Friend>::referenceCount(), 1);
    village->release();
    unitBox->release();
    friends->release();
    EXPECT_EQ(ModelAccessor<Village>::peek(), nullptr);
    EXPECT_EQ(ModelAccessor<Accessory>::peek(), nullptr);
    EXPECT_EQ(ModelAccessor<Friend>::peek(), nullptr);
}

// The unit row leads to two sources. Its unit_id selects the collection flags, which pick
// abilities by position from m_unit; its accessory_uid leads through u_accessory to the ability
// list in m_accessory. Unit 1 has flags 1, 0, 1 and so yields 11 and 13 but not 12. Flagged
// abilities come before those of the accessory.
TEST_F(GameUtilTest, AbilityIdsOfAnOwnedUnit) {
    exec("INSERT INTO m_unit (unit_id, ability_1, ability_2, ability_3) VALUES (100, 11, 12, 13), (200, 21, 22, 23)");
    exec("INSERT INTO u_collection (unit_id, ability_1, ability_2, ability_3) VALUES ('100', '1', '0', '1')");
    // The list is split at commas and empty pieces are dropped, so the leading and the doubled
    // comma leave just 31 and 32.
    exec("INSERT INTO m_accessory (accessory_id, ability_id) VALUES (501, ',31,,32')");
    // The accessory names unit 7 as its holder, but unit 8 refers to it as well and also gets 31
    // and 32. The unit's own accessory_uid decides.
    exec("INSERT INTO u_accessory (accessory_uid, accessory_id, unit_uid, unit_id) VALUES ('5', '501', '7', '200')");
    exec("INSERT INTO u_unitbox (unit_uid, unit_id, accessory_uid) VALUES ('1', '100', '0'), ('7', '200', '5'), "
         "('8', '100', '5')");
    EXPECT_EQ(GameUtil::myUnitsAbilityIds("1"), (std::vector<std::string>{"11", "13"}));
    EXPECT_EQ(GameUtil::myUnitsAbilityIds("7"), (std::vector<std::string>{"31", "32"})) << "no collection entry";
    EXPECT_EQ(GameUtil::myUnitsAbilityIds("8"), (std::vector<std::string>{"11", "13", "31", "32"}));
    EXPECT_TRUE(GameUtil::myUnitsAbilityIds("99").empty());
    // A uid is read whole: 2^32 has nothing in its low 32 bits and still names an accessory.
    exec("INSERT INTO u_accessory (accessory_uid, accessory_id, unit_uid, unit_id) "
         "VALUES ('4294967296', '501', '4294967297', '200')");
    // Cut to 32 bits, 4294967297 would become 1 and name the first unit, with abilities 11 and 13.
    // Getting 31 and 32 proves that the unit's uid is kept whole too.
    exec("INSERT INTO u_unitbox (unit_uid, unit_id, accessory_uid) VALUES ('4294967297', '200', '4294967296')");
    EXPECT_EQ(GameUtil::myUnitsAbilityIds("4294967297"), (std::vector<std::string>{"31", "32"}));

    // makeAbilityIds appends to the vector and keeps what is there. Flag n stands for ability n,
    // so rejecting "true" skips 22 without shifting 23.
    std::vector<std::string> out{"5"};
    GameUtil::makeAbilityIds("200", {"1", "true", "1"}, out);
    EXPECT_EQ(out, (std::vector<std::string>{"5", "21", "23"})) << "only flags that are exactly 1";
    // Only the first ability is added, and 21 is already present. Duplicates are kept, so the list
    // becomes 5, 21, 23, 21.
    GameUtil::makeAbilityIds("200", {"1"}, out);
    EXPECT_EQ(out.size(), 4u) << "a short flag list reads what it has";
}

// The limit is strict: a width of 480 is not HD and 481 is. The Director is shared by the whole
// process, so the earlier frame size is put back. EXPECT does not leave the test, so that also
// happens after a failed check.
TEST(GameUtilScreen, HDFromAFrameWiderThan480Pixels) {
    engine::Director* director = engine::Director::getInstance();
    engine::Size before = director->getFrameSize();
    director->setFrameSize(480, 800);
    EXPECT_FALSE(GameUtil::isHD());
    director->setFrameSize(481, 800);
    EXPECT_TRUE(GameUtil::isHD());
    director->setFrameSize(before.width, before.height);
}

// The flag chooses the direction: false sorts ascending, true descending. The array is reordered
// in place and the values are compared as integers.
TEST(GameUtilSort, IntegerValuesInAnExchangeSort) {
    // A null value leaves the key out altogether, which is how the test builds a row without a
    // sort key.
    auto row = [](const char* value, const char* name) {
        Dictionary* d = Dictionary::create();
        if (value) d->setObject(String::create(value), "v");
        d->setObject(String::create(name), "name");
        return d;
    };
    // Joins the names in array order, so that one string comparison checks the whole order.
    auto names = [](Array* rows) {
        std::string out;
        for (engine::Object* o : rows->objects()) out += static_cast<Dictionary*>(o)->valueForKey("name")->str();
        return out;
    };
    Array* rows = Array::create();
    rows->addObject(row("2", "a"));
    rows->addObject(row("2", "b"));
    rows->addObject(row("1", "c"));
    // Row a is compared with b and stays, then changes places with c, giving c, b, a. A stable
    // sort would have given cab, so callers must not rely on the order of equal values.
    GameUtil::sortCCArray(rows, "v", false);
    EXPECT_EQ(names(rows), "cba") << "not stable";

    Array* numbers = Array::create();
    for (const char* v : {"9", "10", "100", "-3"}) numbers->addObject(row(v, v));
    // Compared as texts, 9 would come first in descending order. As numbers the order is 100, 10,
    // 9, -3.
    GameUtil::sortCCArray(numbers, "v", true);
    EXPECT_EQ(names(numbers), "100109-3") << "numbers, not texts";
    numbers->addObject(row(nullptr, "x"));
    GameUtil::sortCCArray(numbers, "v", false);
    EXPECT_EQ(names(numbers), "-3x910100") << "a row without the key counts as 0";
    // A null array is accepted and nothing happens. The drain follows because these tests have no
    // fixture to do it at tear-down.
    GameUtil::sortCCArray(nullptr, "v", false);
    engine::AutoreleasePool::current()->drain();
}

// Builds a small tree with deletable files under tmpdir and others beside it. resourceDelete
// returns 1 in every case tried here, refusals included, so the return value tells nothing and the
// tests look at the disk.
class ResourceDeleteTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::FileUtils::getInstance()->setWritablePath(dir.path());
        make("voskdhd.dat");
        make("model/kept.plist");
        make("tmpdir/resources-a.cpk");
        make("tmpdir/pkg/one.png");
        make("tmpdir/pkg/two.png");
        // This file lies in a separate directory and is reachable from tmpdir only through a link.
        // Its survival shows that a deletion stayed inside.
        make(outside.path() + "secret.txt", true);
    }
    // FileUtils is shared, so the path of this test must not stay set once its temporary directory
    // is gone.
    void TearDown() override { engine::FileUtils::getInstance()->setWritablePath(""); }

    // Paths are joined without a separator, so TempDir::path() has to end with a slash. Missing
    // parent folders are created first, since writing the file needs them.
    void make(const std::string& path, bool absolute = false) {
        std::string full = absolute ? path : dir.path() + path;
        std::filesystem::create_directories(std::filesystem::path(full).parent_path());
        testsupport::writeFile(full, "x");
    }
    // symlink_status looks at the link and not at its target, so a link counts as present even if
    // the target is missing. With ec a failed lookup does not throw.
    bool exists(const std::string& path) {
        std::error_code ec;
        return std::filesystem::exists(std::filesystem::symlink_status(dir.path() + path, ec));
    }
    bool outsideIntact() { return std::filesystem::exists(outside.path() + "secret.txt"); }

    testsupport::TempDir dir;
    testsupport::TempDir outside;
};

// Type 1 deletes the file called name inside path. Type 0 ignores the name here and deletes the
// folder path with all its contents, but not its parent.
TEST_F(ResourceDeleteTest, DeletesFilesAndFoldersInsideTheResourceFolder) {
    EXPECT_EQ(GameUtil::resourceDelete("tmpdir", "resources-a.cpk", 1), 1);
    EXPECT_FALSE(exists("tmpdir/resources-a.cpk"));
    EXPECT_EQ(GameUtil::resourceDelete("tmpdir/pkg", "", 0), 1);
    EXPECT_FALSE(exists("tmpdir/pkg"));
    EXPECT_TRUE(exists("tmpdir"));
    EXPECT_EQ(GameUtil::resourceDelete("tmpdir/gone", "", 0), 1) << "a missing path deletes nothing";
    EXPECT_EQ(GameUtil::resourceDelete("tmpdir", "gone.cpk", 1), 1);
    EXPECT_TRUE(exists("voskdhd.dat"));
}

TEST_F(ResourceDeleteTest, RefusesWhatLiesOutsideOrIsMalformed) {
    // The last row has a type that is neither 0 nor 1; its file one.png must remain although the
    // path itself is valid.
    struct Case {
        const char* path;
        const char* name;
        int type;
    } cases[] = {
        {"", "", 0},                      // the whole writable directory
        {"", "voskdhd.dat", 1},           // outside the resource folders
        {"model", "kept.plist", 1},
        {"model", "", 0},
        {"tmpdir", "", 0},                // the resource folder itself
        {"tmpdir/.", "", 0},
        {"tmpdir", "", 1},                // no name
        {"tmpdir/../model", "", 0},
        {"tmpdir", "../voskdhd.dat", 1},
        {"tmpdir/pkg", "/etc/passwd", 1},
        {"/tmp", "x", 1},
        {"tmpdir/pkg", "one.png", 2},
    };
    for (const Case& c : cases) EXPECT_EQ(GameUtil::resourceDelete(c.path, c.name, c.type), 1) << c.path;
    // Checked once after all the cases, so a single wrong deletion by one of them is enough to
    // fail.
    for (const char* kept : {"voskdhd.dat", "model/kept.plist", "tmpdir/resources-a.cpk", "tmpdir/pkg/one.png"})
        EXPECT_TRUE(exists(kept)) << kept;
}

TEST_F(ResourceDeleteTest, NeverFollowsALinkOutOfTheFolder) {
    // Two links are made: out leads to the whole outside folder, evil to a single file in it. They
    // cover a link used as a path and a link met while a folder is emptied.
    ASSERT_EQ(symlink(outside.path().c_str(), (dir.path() + "tmpdir/out").c_str()), 0);
    ASSERT_EQ(symlink((outside.path() + "secret.txt").c_str(), (dir.path() + "tmpdir/pkg/evil").c_str()), 0);

    EXPECT_EQ(GameUtil::resourceDelete("tmpdir/out", "", 0), 1);
    EXPECT_TRUE(outsideIntact()) << "a linked folder is not emptied";
    EXPECT_EQ(GameUtil::resourceDelete("tmpdir/out", "secret.txt", 1), 1);
    EXPECT_TRUE(outsideIntact()) << "no path through a link";

    EXPECT_EQ(GameUtil::resourceDelete("tmpdir/pkg", "", 0), 1);
    EXPECT_FALSE(exists("tmpdir/pkg"));
    EXPECT_TRUE(outsideIntact()) << "a link inside the folder goes, its target stays";

    // Named as a file, the link itself is what gets removed; the folder it points to is not
    // touched.
    EXPECT_EQ(GameUtil::resourceDelete("tmpdir", "out", 1), 1);
    EXPECT_FALSE(exists("tmpdir/out"));
    EXPECT_TRUE(outsideIntact());
}

}  // namespace
