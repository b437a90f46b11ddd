/*
 * Runs DataManager against pairs of keyed SQLite files and checks its return codes, its rows and
 * what it leaves on disk. The opening tests build a manager of their own on a temporary directory
 * and go through setStoragePath, open and attach in that order, since attach adds the user file to
 * a connection that open has made. The row tests take the manager that DatabaseFixture::openClean
 * returns. Results of select_ar are autoreleased, so both fixtures drain the pool in TearDown, and
 * a row must not be used after that.
 */
#include <gtest/gtest.h>
#include <sqlcipher/sqlite3.h>

#include <filesystem>

#include "engine/base/Array.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "services/AppConfig.h"
#include "services/DataManager.h"
#include "support/DatabaseFixture.h"
#include "support/TestSupport.h"

using engine::Array;
using engine::Dictionary;
using engine::String;
using testsupport::DatabaseFixture;
using testsupport::TempDir;
using testsupport::text;

namespace {

// Gives null for a null array, an empty one, or a first element that is not a Dictionary. The row
// still belongs to the array, so it must be read before that array is released or the pool
// drained.
Dictionary* firstRow(Array* rows) { return rows && rows->count() ? dynamic_cast<Dictionary*>(rows->objectAtIndex(0)) : nullptr; }

// A manager of its own on a directory, so the shared one stays untouched.
class OwnManager : public DataManager {
public:
    OwnManager() = default;
};

class DataManagerOpenTest : public ::testing::Test {
protected:
    // AppConfig is shared by the whole process and the wrong-key test changes the key in it, so it
    // is reloaded here before another test opens a database.
    void TearDown() override {
        AppConfig::instance().reload();
        engine::AutoreleasePool::current()->drain();
    }
    TempDir dir;
};

}  // namespace

TEST_F(DataManagerOpenTest, OpensWithTheKeyAttachesUserAndTurnsJournalsOff) {
    DatabaseFixture::createPair(dir.path());
    OwnManager dm;
    // dir.path() ends in a slash. Handing it over without one, as "/tmp/a" for "/tmp/a/", shows
    // that the manager puts the slash back, which the file names appended to it need.
    std::string noSlash = dir.path().substr(0, dir.path().size() - 1);
    dm.setStoragePath(noSlash);
    EXPECT_EQ(dm.attach(), 0) << "attach before open does nothing";
    ASSERT_EQ(dm.open(), 0);
    EXPECT_EQ(dm.storagePath(), dir.path());
    sqlite3* handle = dm.handle();
    EXPECT_EQ(dm.open(), 0);
    EXPECT_EQ(dm.handle(), handle) << "a second open keeps the connection";
    ASSERT_EQ(dm.attach(), 0);

    // SQLite keeps the journal mode for each attached database separately, so main and user are
    // asked in turn.
    EXPECT_EQ(text(firstRow(dm.select_ar("PRAGMA journal_mode")), "journal_mode"), "off");
    EXPECT_EQ(text(firstRow(dm.select_ar("PRAGMA user.journal_mode")), "journal_mode"), "off");
    // Bare names reach both schemas.
    EXPECT_EQ(dm.insert("INSERT INTO m_unit (unit_id, name) VALUES (1, 'a'); INSERT INTO u_deck (deck_id) VALUES ('1')"), 0);
    // This counts the keys of one row, not rows: SELECT * yields all 45 columns, those the insert
    // left unset included.
    EXPECT_EQ(firstRow(dm.select_ar("SELECT * FROM m_unit"))->count(), 45u);
    EXPECT_EQ(dm.select_ar("SELECT * FROM u_deck")->count(), 1u);

    int second = dm.attach();
    EXPECT_EQ(second, SQLITE_ERROR) << "the schema name is taken";
    EXPECT_FALSE(std::filesystem::exists(dir.path() + "master.db-journal"));
}

TEST_F(DataManagerOpenTest, WrongKeyFailsCleanlyAndLeavesTheManagerClosed) {
    DatabaseFixture::createPair(dir.path());
    // The key has to be changed before open, which is where it is used.
    AppConfig::instance().setDatabaseKey("WrongKey12345678");
    OwnManager dm;
    dm.setStoragePath(dir.path());
    // SQLCipher does not judge a key when it is set. A wrong one shows up as SQLITE_NOTADB at the
    // first read of the file, so open has to read something to report it.
    EXPECT_EQ(dm.open(), SQLITE_NOTADB);
    EXPECT_FALSE(dm.isOpen());
    EXPECT_EQ(dm.handle(), nullptr);
    // A closed manager still answers a select with an empty array, so callers can count rows
    // without a null check. Writes report a nonzero code instead.
    Array* rows = dm.select_ar("SELECT * FROM m_unit");
    ASSERT_NE(rows, nullptr);
    EXPECT_EQ(rows->count(), 0u);
    EXPECT_NE(dm.insert("INSERT INTO m_unit (unit_id) VALUES (1)"), 0);
    // A return of 0 from attach therefore does not prove that the user schema is there; isOpen has
    // to hold as well.
    EXPECT_EQ(dm.attach(), 0) << "nothing to attach to";
}

TEST_F(DataManagerOpenTest, MissingFilesAreReportedAndNeverCreated) {
    OwnManager dm;
    dm.setStoragePath(dir.path());
    // SQLite creates a missing file by default. The code and the absent file together show that
    // open asks for an existing one.
    EXPECT_EQ(dm.open(), SQLITE_CANTOPEN);
    EXPECT_FALSE(std::filesystem::exists(dir.path() + "master.db"));

    DatabaseFixture::createPair(dir.path());
    std::filesystem::remove(dir.path() + "user.db");
    // The same manager opens once the files exist, so a failed open leaves nothing behind that
    // blocks a retry.
    ASSERT_EQ(dm.open(), 0);
    EXPECT_EQ(dm.attach(), SQLITE_CANTOPEN);
    EXPECT_FALSE(std::filesystem::exists(dir.path() + "user.db"));
    EXPECT_EQ(dm.select_ar("SELECT * FROM u_deck")->count(), 0u);
}

TEST_F(DataManagerOpenTest, UserFileWithAnotherKeyIsNotAttached) {
    DatabaseFixture::createPair(dir.path());
    std::string error;
    std::filesystem::remove(dir.path() + "user.db");
    // A plain (unkeyed) database stands in for a file built with another key.
    sqlite3* plain = nullptr;
    ASSERT_EQ(sqlite3_open((dir.path() + "user.db").c_str(), &plain), SQLITE_OK);
    // Creating a table makes SQLite write its header page. Without it the file would stay empty,
    // and an empty file fits any key.
    ASSERT_EQ(sqlite3_exec(plain, "CREATE TABLE u_deck (deck_id TEXT)", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(plain);

    OwnManager dm;
    dm.setStoragePath(dir.path());
    ASSERT_EQ(dm.open(), 0);
    EXPECT_EQ(dm.attach(), SQLITE_NOTADB);
    EXPECT_EQ(dm.select_ar("SELECT * FROM user.sqlite_master")->count(), 0u);
}

TEST_F(DataManagerOpenTest, PathWithQuotesIsHandledAsData) {
    // Both kinds of quote, a semicolon and a comment mark would end or cut short an ATTACH
    // statement that had the path pasted into its text.
    std::string odd = dir.path() + "it's a \"dir\"; --x/";
    std::filesystem::create_directories(odd);
    DatabaseFixture::createPair(odd);
    OwnManager dm;
    dm.setStoragePath(odd);
    ASSERT_EQ(dm.open(), 0);
    EXPECT_EQ(dm.attach(), 0);
    EXPECT_EQ(dm.insert("INSERT INTO u_deck (deck_id) VALUES ('9')"), 0);
    EXPECT_EQ(dm.select_ar("SELECT * FROM user.u_deck")->count(), 1u);
}

TEST(DataManagerInstance, SingletonIsRecreatedClosed) {
    DataManager* a = DataManager::getInstance();
    EXPECT_EQ(DataManager::getInstance(), a);
    DataManager::destroyInstance();
    DataManager* b = DataManager::getInstance();
    // The old pointer is dead after destroyInstance and its address may be used again, so the new
    // manager is judged by its state and not by comparing pointers.
    EXPECT_FALSE(b->isOpen());
    EXPECT_EQ(b->storagePath(), "");
    b->checkStoragePath();
    EXPECT_EQ(b->storagePath(), "") << "an empty path stays empty";
}

class DataManagerRowsTest : public ::testing::Test {
protected:
    void SetUp() override { dm = DatabaseFixture::openClean(); }
    void TearDown() override { engine::AutoreleasePool::current()->drain(); }
    DataManager* dm = nullptr;
};

TEST_F(DataManagerRowsTest, RowsAreDictionariesOfTexts) {
    ASSERT_EQ(dm->insert("INSERT INTO m_unit (unit_id, name, atk_spd, skill_name) VALUES (12, 'x', 1.5, NULL)"), 0);
    Array* rows = dm->select("SELECT unit_id, name, atk_spd, skill_name, unit_id AS id2 FROM m_unit");
    // One reference, not autoreleased: the caller of select must release the array, while one from
    // select_ar is left to the pool.
    EXPECT_EQ(rows->retainCount(), 1u);
    EXPECT_FALSE(rows->isAutoreleased()) << "select hands the caller its own array";
    Dictionary* row = firstRow(rows);
    ASSERT_NE(row, nullptr);
    ASSERT_NE(dynamic_cast<String*>(row->objectForKey("unit_id")), nullptr) << "numbers come back as texts";
    EXPECT_EQ(text(row, "unit_id"), "12");
    EXPECT_EQ(text(row, "atk_spd"), "1.5");
    // The key is present even for NULL, so hasKey tells a NULL column from one that was not
    // selected, which the empty text alone cannot.
    EXPECT_TRUE(row->hasKey("skill_name"));
    EXPECT_EQ(text(row, "skill_name"), "") << "NULL reads as the empty text";
    EXPECT_EQ(text(row, "id2"), "12");
    EXPECT_EQ(row->keys(), (std::vector<std::string>{"unit_id", "name", "atk_spd", "skill_name", "id2"}));
    rows->release();

    Array* ar = dm->select_ar("SELECT 1 AS a");
    EXPECT_TRUE(ar->isAutoreleased());
}

TEST_F(DataManagerRowsTest, SameColumnNameTwiceKeepsTheLaterValue) {
    ASSERT_EQ(dm->insert("INSERT INTO m_unit (unit_id, name) VALUES (1, 'unit');"
                         "INSERT INTO m_unit_tribe (tribe_id, name) VALUES (1, 'tribe')"), 0);
    // Rows are keyed by the bare column name. The join yields name twice, first "unit" and then
    // "tribe", and the second replaces the first under the same key. An alias, such as id2 above,
    // keeps both.
    Dictionary* row = firstRow(dm->select_ar("SELECT * FROM m_unit JOIN m_unit_tribe ON m_unit.unit_id = m_unit_tribe.tribe_id"));
    EXPECT_EQ(text(row, "name"), "tribe");
}

TEST_F(DataManagerRowsTest, BadStatementsGiveEmptyArraysAndCodes) {
    for (const char* sql : {"SELEC nonsense", "SELECT * FROM no_such_table", "", "SELECT * FROM m_unit WHERE"}) {
        Array* rows = dm->select_ar(sql);
        ASSERT_NE(rows, nullptr) << sql;
        EXPECT_EQ(rows->count(), 0u) << sql;
        Array* own = dm->select(sql);
        EXPECT_EQ(own->count(), 0u);
        own->release();
    }
    EXPECT_EQ(dm->select_ar(nullptr)->count(), 0u);
    EXPECT_EQ(dm->insert("INSERT INTO no_such_table VALUES (1)"), SQLITE_ERROR);
    EXPECT_NE(dm->update(nullptr), 0);
}

TEST_F(DataManagerRowsTest, SelectRunsOnlyTheFirstStatementWritesRunAll) {
    // The insert after the semicolon is ignored without an error, as the empty m_unit below shows.
    Array* rows = dm->select_ar("SELECT 1 AS a; INSERT INTO m_unit (unit_id) VALUES (5)");
    EXPECT_EQ(rows->count(), 1u);
    EXPECT_EQ(dm->select_ar("SELECT * FROM m_unit")->count(), 0u);
    EXPECT_EQ(dm->insert("INSERT INTO m_unit (unit_id) VALUES (5); INSERT INTO m_unit (unit_id) VALUES (6)"), 0);
    EXPECT_EQ(dm->select_ar("SELECT * FROM m_unit")->count(), 2u);
}

TEST_F(DataManagerRowsTest, BoundValuesStayData) {
    // The length is given because the text holds a zero byte, where a string built from the
    // pointer alone would end. 30 bytes come before the zero, so 33 take in the zero and two more.
    std::string hostile("O'Neil\"; DROP TABLE u_deck; --\0tail", 33);
    EXPECT_EQ(dm->execute("INSERT INTO u_deck (deck_id, user_id) VALUES (?, ?)", {SqlValue("1"), SqlValue(hostile)}), 0);
    Dictionary* row = firstRow(dm->select_ar("SELECT user_id FROM u_deck WHERE deck_id = ?", {SqlValue(1)}));
    EXPECT_EQ(text(row, "user_id"), hostile);
    EXPECT_NE(dm->execute("DELETE FROM u_deck; DELETE FROM m_unit", {}), 0) << "a bound write is one statement";
    // The row is still there, so the first of the two statements was not run either.
    EXPECT_EQ(dm->select_ar("SELECT * FROM u_deck")->count(), 1u);
    // SQLite itself would treat an unbound placeholder as NULL and insert the row; execute refuses
    // when values are missing.
    EXPECT_NE(dm->execute("INSERT INTO u_deck (deck_id) VALUES (?)", {}), 0) << "missing value";
}

TEST_F(DataManagerRowsTest, WriteStampsFollowTheTablesWritten) {
    uint64_t deck = DataManager::writeStamp("u_deck");
    uint64_t unit = DataManager::writeStamp("m_unit");
    dm->select_ar("SELECT * FROM u_deck");
    EXPECT_EQ(DataManager::writeStamp("u_deck"), deck);
    // An INSERT sent through update moves the stamp of u_deck: what counts is the table written,
    // not the method called. Stamps are compared for change, with no order assumed.
    ASSERT_EQ(dm->update("INSERT INTO u_deck (deck_id) VALUES ('1')"), 0);
    EXPECT_NE(DataManager::writeStamp("u_deck"), deck);
    EXPECT_EQ(DataManager::writeStamp("m_unit"), unit);
    deck = DataManager::writeStamp("u_deck");
    EXPECT_NE(dm->insert("INSERT INTO u_deck (no_such_column) VALUES ('1')"), 0);
    EXPECT_EQ(DataManager::writeStamp("u_deck"), deck) << "a failed write changes nothing";
    ASSERT_EQ(dm->remove("DELETE FROM u_deck"), 0);
    EXPECT_NE(DataManager::writeStamp("u_deck"), deck);
}
