/*
 * Checks UserDefault against its real files in a temporary folder: defaults, type conversion,
 * protected values, damage and failed writes. A test stores values through the shared object,
 * drops it and reads them back through a new one, so that what it sees comes from disk and not
 * from memory. UserDefault reaches its folder through FileUtils, so both singletons are torn down
 * together and the writable path is set again before the store is next used.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <climits>
#include <filesystem>
#include <functional>

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Dictionary.h"
#include "engine/device/FileUtils.h"
#include "engine/base/String.h"
#include "engine/device/UserDefault.h"
#include "support/TestSupport.h"

using namespace engine;

namespace {

// The mask drops the file type and keeps the permission bits. A file that cannot be examined gives
// -1, which equals no real mode.
int fileMode(const std::string& path) {
    struct stat st {};
    return stat(path.c_str(), &st) == 0 ? static_cast<int>(st.st_mode & 07777) : -1;
}

const char kSessionKey[] = "0123456789abcdef0123456789abcdef";

class UserDefaultTest : public ::testing::Test {
protected:
    void SetUp() override {
        // An earlier test may have left shared objects bound to its own folder; both go before the
        // new path is set.
        UserDefault::purgeSharedUserDefault();
        FileUtils::destroyInstance();
        FileUtils::getInstance()->setWritablePath(dir.path());
    }
    void TearDown() override {
        UserDefault::purgeSharedUserDefault();
        FileUtils::destroyInstance();
        AutoreleasePool::current()->drain();
    }
    // A new process: both shared objects rebuilt from the files.
    UserDefault* reopen() {
        UserDefault::purgeSharedUserDefault();
        FileUtils::destroyInstance();
        FileUtils::getInstance()->setWritablePath(dir.path());
        return UserDefault::getInstance();
    }
    std::string storePath() const { return dir.path() + "UserDefault.plist"; }
    // Rewrites one stored entry behind the store's back.
    void editStored(const std::function<void(Dictionary*)>& edit) {
        // Drops the store's copy in memory first, so that the next getInstance() has to read the
        // edited file.
        UserDefault::purgeSharedUserDefault();
        Dictionary* d = FileUtils::getInstance()->createDictionaryWithContentsOfFile(storePath());
        ASSERT_NE(d, nullptr);
        edit(d);
        ASSERT_TRUE(FileUtils::getInstance()->writeToFile(d, storePath()));
    }

    testsupport::TempDir dir;
};

TEST_F(UserDefaultTest, AbsentKeysGiveDefaults) {
    UserDefault* ud = UserDefault::getInstance();
    EXPECT_EQ(ud->getStringForKey("user_id", "none"), "none");
    EXPECT_EQ(ud->getStringForKey("user_id"), "");
    EXPECT_EQ(ud->getIntegerForKey("pSr", 1), 1);
    EXPECT_EQ(ud->getFloatForKey("battle_default_time_scale", 1.0f), 1.0f);
    EXPECT_EQ(ud->getDoubleForKey("d", 2.5), 2.5);
    EXPECT_TRUE(ud->getBoolForKey("village_firsttime", true));
    // A protected key with nothing stored gives the caller's default like an ordinary one.
    EXPECT_EQ(ud->getStringForKey("PrivateKey", "fallback"), "fallback");
    EXPECT_FALSE(UserDefault::isXMLFileExist());  // reading writes nothing
}

TEST_F(UserDefaultTest, ValuesSurvivePurgeAndRestart) {
    UserDefault* ud = UserDefault::getInstance();
    ud->setStringForKey("user_id", "ユーザー123");
    // Zero is stored and later read with a default of 1, so a stored zero cannot be mistaken for a
    // missing entry.
    ud->setIntegerForKey("pSr", 0);
    ud->setIntegerForKey("neg", INT_MIN);
    // Compared for exact equality after the reload, so the stored form must keep enough digits to
    // give back the same float.
    ud->setFloatForKey("Setting_AudioVolume_BGM", 0.3f);
    ud->setDoubleForKey("d", 0.1);
    ud->setBoolForKey("is_lobiRec_enable", true);
    ud->setStringForKey("PrivateKey", kSessionKey);
    EXPECT_TRUE(ud->flush());
    EXPECT_EQ(UserDefault::getXMLFilePath(), storePath());
    EXPECT_EQ(fileMode(storePath()), 0600);

    // The first round rebuilds the store alone, the second FileUtils as well.
    for (int round = 0; round < 2; ++round) {
        if (round == 0) UserDefault::purgeSharedUserDefault();
        UserDefault* again = round == 0 ? UserDefault::getInstance() : reopen();
        EXPECT_EQ(again->getStringForKey("user_id"), "ユーザー123");
        EXPECT_EQ(again->getIntegerForKey("pSr", 1), 0);
        EXPECT_EQ(again->getIntegerForKey("neg"), INT_MIN);
        EXPECT_EQ(again->getFloatForKey("Setting_AudioVolume_BGM", 1.0f), 0.3f);
        EXPECT_EQ(again->getDoubleForKey("d"), 0.1);
        EXPECT_TRUE(again->getBoolForKey("is_lobiRec_enable"));
        EXPECT_EQ(again->getStringForKey("PrivateKey"), kSessionKey);
    }
    // Overwriting keeps one entry.
    UserDefault::getInstance()->setIntegerForKey("pSr", 1);
    // The default 7 differs from both the old 0 and the new 1, so the result tells which of the
    // three was read.
    EXPECT_EQ(reopen()->getIntegerForKey("pSr", 7), 1);
}

TEST_F(UserDefaultTest, ProtectedValueIsNeverStoredInTheClear) {
    UserDefault* ud = UserDefault::getInstance();
    ud->setStringForKey("PrivateKey", kSessionKey);
    ud->setStringForKey("user_id", "42");
    // Read without a flush: the setters have already written the file by the time they return.
    const std::string stored = testsupport::readFile(storePath());
    EXPECT_EQ(stored.find(kSessionKey), std::string::npos);
    // Only the value is hidden; the key's name stays readable, and so does the unprotected "42".
    EXPECT_NE(stored.find("<key>PrivateKey</key>"), std::string::npos);
    EXPECT_NE(stored.find("42"), std::string::npos);

    const std::string keyFile = dir.path() + "UserDefault.key";
    EXPECT_EQ(fileMode(keyFile), 0600);
    EXPECT_EQ(testsupport::readFile(keyFile).size(), 32u);
    // The key file's bytes must not turn up in the store beside the values they protect.
    EXPECT_EQ(stored.find(testsupport::readFile(keyFile)), std::string::npos);

    // Numbers under a protected key are sealed too.
    UserDefault::addProtectedKey("pin");
    ud->setIntegerForKey("pin", 987654);
    EXPECT_EQ(testsupport::readFile(storePath()).find("987654"), std::string::npos);
    // The sealed number still comes back as an integer after a restart.
    EXPECT_EQ(reopen()->getIntegerForKey("pin"), 987654);
}

TEST_F(UserDefaultTest, DamagedProtectedValuesReadAsDefault) {
    // Registered before the values are stored, so that "OtherSecret" is written sealed as well.
    UserDefault::addProtectedKey("OtherSecret");
    struct Case {
        const char* name;
        std::function<void(Dictionary*)> edit;
        bool dropKeyFile;
    };
    const Case cases[] = {
        {"flipped byte",
         [](Dictionary* d) {
             std::string s = d->valueForKey("PrivateKey")->str();
             // Swaps the middle character for 'A', or for 'B' if it is an 'A' already, so the text
             // always changes while its length stays the same.
             s[s.size() / 2] = s[s.size() / 2] == 'A' ? 'B' : 'A';
             d->setObject(String::create(s), "PrivateKey");
         },
         false},
        {"cut short",
         [](Dictionary* d) {
             d->setObject(String::create(d->valueForKey("PrivateKey")->str().substr(0, 12)), "PrivateKey");
         },
         false},
        {"moved to another key",
         [](Dictionary* d) {
             // The sealed text is intact but sits under a different key; the check on
             // "OtherSecret" below requires that it does not open there.
             d->setObject(String::create(d->valueForKey("PrivateKey")->str()), "OtherSecret");
             d->setObject(String::create("gcm1:"), "PrivateKey");
         },
         false},
        {"written in the clear", [](Dictionary* d) { d->setObject(String::create(kSessionKey), "PrivateKey"); }, false},
        {"device key lost", [](Dictionary*) {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UserDefault* ud = reopen();
        // Each case starts from an emptied store, so the damage done by the one before cannot
        // carry over.
        ud->purgeAll();
        ud->setStringForKey("PrivateKey", kSessionKey);
        ud->setStringForKey("OtherSecret", "other");
        editStored(c.edit);
        // Removed after the values were sealed and before the store is reopened, so they have to
        // be read without the key that sealed them.
        if (c.dropKeyFile) std::filesystem::remove(dir.path() + "UserDefault.key");
        UserDefault* after = reopen();
        // The default differs from the session key and from the values stored here, so getting it
        // back shows that the damaged entry was rejected.
        EXPECT_EQ(after->getStringForKey("PrivateKey", "protocol"), "protocol");
        EXPECT_NE(after->getStringForKey("OtherSecret", "x"), kSessionKey);
        // A new value can be stored again.
        after->setStringForKey("PrivateKey", "fresh");
        EXPECT_EQ(reopen()->getStringForKey("PrivateKey"), "fresh");
        std::filesystem::remove(dir.path() + "UserDefault.key");
    }
}

// Stores a value as one type and reads it as the others. Text yields its leading number, or the
// default if it has none; a double is cut toward zero and held within the range of int.
TEST_F(UserDefaultTest, ValuesOfAnotherTypeConvert) {
    UserDefault* ud = UserDefault::getInstance();
    struct TextCase {
        const char* stored;
        int asInt;
        double asDouble;
        bool asBool;
    };
    // Defaults in the table are -1 / -1.0 / true: they show when no number is found.
    const TextCase texts[] = {
        {"42abc", 42, 42.0, true}, {" -7", -7, -7.0, true}, {"1.5", 1, 1.5, true}, {"0", 0, 0.0, false},
        {"false", -1, -1.0, false}, {"true", -1, -1.0, true}, {"abc", -1, -1.0, true}, {"", -1, -1.0, true},
        {"99999999999", INT_MAX, 99999999999.0, true},
    };
    for (const TextCase& c : texts) {
        SCOPED_TRACE(c.stored);
        ud->setStringForKey("k", c.stored);
        EXPECT_EQ(ud->getIntegerForKey("k", -1), c.asInt);
        EXPECT_EQ(ud->getDoubleForKey("k", -1.0), c.asDouble);
        EXPECT_EQ(ud->getBoolForKey("k", true), c.asBool);
    }
    ud->setIntegerForKey("k", -12);
    EXPECT_EQ(ud->getStringForKey("k"), "-12");
    EXPECT_EQ(ud->getDoubleForKey("k"), -12.0);
    EXPECT_TRUE(ud->getBoolForKey("k"));
    ud->setDoubleForKey("k", -2.75);
    EXPECT_EQ(ud->getStringForKey("k"), "-2.75");
    // Cut toward zero: -2.75 gives -2, where rounding down would give -3.
    EXPECT_EQ(ud->getIntegerForKey("k"), -2);
    ud->setDoubleForKey("k", 1e12);
    EXPECT_EQ(ud->getIntegerForKey("k"), INT_MAX);
    // Written out in full, without an exponent.
    EXPECT_EQ(ud->getStringForKey("k"), "1000000000000");
    ud->setBoolForKey("k", true);
    EXPECT_EQ(ud->getStringForKey("k"), "true");
    EXPECT_EQ(ud->getIntegerForKey("k"), 1);
    EXPECT_EQ(ud->getFloatForKey("k"), 1.0f);
    ud->setBoolForKey("k", false);
    // The default 5 shows that the 0 comes from the stored false.
    EXPECT_EQ(ud->getIntegerForKey("k", 5), 0);
}

TEST_F(UserDefaultTest, PurgeAllEmptiesTheStoreAndItsFile) {
    UserDefault* ud = UserDefault::getInstance();
    ud->setStringForKey("user_id", "1");
    ud->setStringForKey("PrivateKey", kSessionKey);
    ud->purgeAll();
    // The file itself is removed, not just emptied.
    EXPECT_FALSE(UserDefault::isXMLFileExist());
    EXPECT_EQ(ud->getStringForKey("user_id", "d"), "d");
    EXPECT_EQ(reopen()->getStringForKey("PrivateKey", "d"), "d");
    // The store stays usable after the purge: the next set creates the file again.
    UserDefault::getInstance()->setStringForKey("user_id", "2");
    EXPECT_EQ(reopen()->getStringForKey("user_id"), "2");
}

TEST_F(UserDefaultTest, DamagedStoreFileStartsEmpty) {
    // The document breaks off after a key, so there is no value to recover. It reads as an empty
    // store, and the next set replaces the damaged file.
    testsupport::writeFile(storePath(), "<?xml version=\"1.0\"?><plist><dict><key>user_id</key>");
    UserDefault* ud = UserDefault::getInstance();
    EXPECT_EQ(ud->getStringForKey("user_id", "none"), "none");
    ud->setStringForKey("user_id", "7");
    EXPECT_EQ(reopen()->getStringForKey("user_id"), "7");
}

TEST_F(UserDefaultTest, FailedWriteIsReportedAndRetriedByFlush) {
    UserDefault* ud = UserDefault::getInstance();
    ud->setStringForKey("user_id", "1");
    // A directory where the file should go makes every write fail.
    std::filesystem::remove(storePath());
    std::filesystem::create_directory(storePath());
    ud->setStringForKey("user_id", "2");
    // The new value is kept in memory even though it could not be written.
    EXPECT_EQ(ud->getStringForKey("user_id"), "2");
    EXPECT_FALSE(ud->flush());
    std::filesystem::remove(storePath());
    // The unsaved change is still remembered, so flush() writes it once the path is free, without
    // another set.
    EXPECT_TRUE(ud->flush());
    EXPECT_EQ(reopen()->getStringForKey("user_id"), "2");
}

}  // namespace
