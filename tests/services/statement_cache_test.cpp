/*
 * Checks how DataManager reuses prepared statements and nests transactions, against a real
 * database opened clean for each test. A statement is kept by its SQL text, so the tests run the
 * same text several times and watch the number of kept statements, the rows and the per-table
 * write stamp. Kept statements must be finalized before the connection closes. Rollbacks need a
 * journal, which is on only while a transaction is open.
 */
#include <gtest/gtest.h>
#include <sqlcipher/sqlite3.h>

#include <string>

#include "engine/base/Array.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Dictionary.h"
#include "services/DataManager.h"
#include "support/DatabaseFixture.h"
#include "support/TestSupport.h"

using testsupport::DatabaseFixture;
using testsupport::text;

namespace {

class StatementCacheTest : public ::testing::Test {
protected:
    void SetUp() override { dm = DatabaseFixture::openClean(); }
    // A failed ASSERT leaves a test early, perhaps inside nested transactions. Each rollback
    // undoes one level, hence the loop.
    void TearDown() override {
        while (dm->transactionDepth() > 0) dm->rollbackTransaction();
        engine::AutoreleasePool::current()->drain();
    }
    unsigned decks() { return dm->select_ar("SELECT * FROM u_deck")->count(); }
    std::string journal() {
        auto* row = dynamic_cast<engine::Dictionary*>(dm->select_ar("PRAGMA user.journal_mode")->objectAtIndex(0));
        return text(row, "journal_mode");
    }
    DataManager* dm = nullptr;
};

}  // namespace

TEST_F(StatementCacheTest, ReusedStatementsKeepBindingValuesAndStampingWrites) {
    const char* insert = "INSERT INTO u_deck (deck_id, active) VALUES (?, ?)";
    for (int i = 1; i <= 3; ++i) {
        uint64_t before = DataManager::writeStamp("u_deck");
        // The quote and the DROP would break an insert pasted together as text; as a bound value
        // they are stored as plain characters.
        ASSERT_EQ(dm->execute(insert, {SqlValue(std::to_string(i)), SqlValue("a'); DROP TABLE u_deck; --")}), 0);
        EXPECT_NE(DataManager::writeStamp("u_deck"), before) << "write " << i << " through the kept statement";
    }
    EXPECT_EQ(decks(), 3u);
    size_t kept = dm->cachedStatements();
    engine::Array* rows = dm->select_ar("SELECT * FROM u_deck WHERE deck_id = ?", {SqlValue("2")});
    ASSERT_EQ(rows->count(), 1u);
    EXPECT_EQ(text(dynamic_cast<engine::Dictionary*>(rows->objectAtIndex(0)), "active"), "a'); DROP TABLE u_deck; --");
    // Another value but the same text as the select above, so both calls together add one
    // statement.
    dm->select_ar("SELECT * FROM u_deck WHERE deck_id = ?", {SqlValue("3")});
    EXPECT_EQ(dm->cachedStatements(), kept + 1) << "one text, one statement";
    // One value for two placeholders. SQLite keeps old bindings when a statement is reset, so
    // running it anyway could store the previous call's "active".
    EXPECT_EQ(dm->execute(insert, {SqlValue("4")}), SQLITE_RANGE) << "a missing value is still refused";
    EXPECT_EQ(decks(), 3u);
}

TEST_F(StatementCacheTest, TextWithASecondStatementNeverRunsAsAWrite) {
    // SQLite prepares only the first statement of a text and hands back the rest, so a write has
    // to check for leftovers even when the statement is already kept.
    const char* two = "SELECT 1; DELETE FROM u_deck";
    ASSERT_EQ(dm->execute("INSERT INTO u_deck (deck_id) VALUES (?)", {SqlValue("1")}), 0);
    EXPECT_EQ(dm->select_ar(two)->count(), 1u) << "a select runs its first statement";
    EXPECT_NE(dm->execute(two, {}), 0) << "the same text, now kept, is still refused";
    EXPECT_NE(dm->execute(two, {}), 0);
    EXPECT_EQ(decks(), 1u);
}

TEST_F(StatementCacheTest, CloseFinalizesKeptStatementsAndTheyArePreparedAgainAfterReopen) {
    dm->select_ar("SELECT * FROM u_deck");
    ASSERT_GT(dm->cachedStatements(), 0u);
    // sqlite3_close() reports busy while a statement is not finalized, so 0 shows that all were.
    EXPECT_EQ(dm->close(), 0) << "no statement is left open on the connection";
    EXPECT_EQ(dm->cachedStatements(), 0u);
    dm = DatabaseFixture::openClean();
    ASSERT_EQ(dm->execute("INSERT INTO u_deck (deck_id) VALUES (?)", {SqlValue("1")}), 0);
    EXPECT_EQ(decks(), 1u);
}

TEST_F(StatementCacheTest, RollbackRestoresTheTablesAndNestedOnesUndoOnlyTheirOwn) {
    ASSERT_EQ(dm->execute("INSERT INTO u_deck (deck_id) VALUES (?)", {SqlValue("1")}), 0);
    ASSERT_EQ(dm->beginTransaction(), 0);
    EXPECT_EQ(journal(), "memory") << "a rollback needs a journal";
    ASSERT_EQ(dm->execute("INSERT INTO u_deck (deck_id) VALUES (?)", {SqlValue("2")}), 0);
    ASSERT_EQ(dm->beginTransaction(), 0);
    ASSERT_EQ(dm->execute("DELETE FROM u_deck", {}), 0);
    EXPECT_EQ(decks(), 0u);
    // Taken after the count of 0. If the rollback left the stamp alone, a cached 0 would still
    // pass as current although two rows are back.
    uint64_t stamp = DataManager::writeStamp("u_deck");
    ASSERT_EQ(dm->rollbackTransaction(), 0);
    EXPECT_NE(DataManager::writeStamp("u_deck"), stamp) << "counts taken inside must not look current";
    EXPECT_EQ(decks(), 2u) << "the inner rollback undoes the delete only";
    // Undoes the insert of deck 2 as well, leaving only the row written before the outer
    // transaction.
    ASSERT_EQ(dm->rollbackTransaction(), 0);
    EXPECT_EQ(decks(), 1u);
    EXPECT_EQ(journal(), "off");

    ASSERT_EQ(dm->beginTransaction(), 0);
    ASSERT_EQ(dm->execute("INSERT INTO u_deck (deck_id) VALUES (?)", {SqlValue("3")}), 0);
    ASSERT_EQ(dm->commitTransaction(), 0);
    EXPECT_EQ(decks(), 2u);
    EXPECT_EQ(journal(), "off");
    EXPECT_NE(dm->commitTransaction(), 0) << "nothing to commit";
    EXPECT_NE(dm->rollbackTransaction(), 0);
}
