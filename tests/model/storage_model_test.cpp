/*
 * Checks StorageModel against a freshly opened database: what load and the two bind calls attach,
 * what save writes, and how the query and update forms treat their arguments. A model bound with
 * load uses two tables, such as u_deck for its rows and u_deck_info for its properties. Properties
 * stay in memory until they are saved, so tests read them back through a second model or plain
 * SQL.
 */
#include <gtest/gtest.h>

#include "engine/base/Array.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/base/Value.h"
#include "model/MasterContainer.h"
#include "model/ModelContainer.h"
#include "model/StorageModel.h"
#include "services/DataManager.h"
#include "support/DatabaseFixture.h"
#include "support/StatementTrace.h"
#include "support/TestSupport.h"

using engine::Array;
using engine::Dictionary;
using engine::String;
using testsupport::DatabaseFixture;
using testsupport::StatementTrace;
using testsupport::text;

namespace {

class Storage : public StorageModel {
public:
    using StorageModel::bindMasterTable;
    using StorageModel::bindUserTable;
};

class StorageModelTest : public ::testing::Test {
protected:
    void SetUp() override { dm = DatabaseFixture::openClean(); }
    void TearDown() override { engine::AutoreleasePool::current()->drain(); }
    DataManager* dm = nullptr;
};

}  // namespace

TEST_F(StorageModelTest, LoadBindsTheUserTableAndReadsItsPropertyRow) {
    ASSERT_EQ(dm->insert("INSERT INTO u_deck (deck_id) VALUES ('1'), ('2'); INSERT INTO u_deck_info (key) VALUES (1);"
                         "INSERT INTO u_user_info (key, name, level) VALUES (1, 'first', '3');"
                         "INSERT INTO u_user_info (key, name) VALUES (2, 'second')"), 0);
    Storage deck;
    // The trace starts before load, and the COUNT(*) check comes before list->count(), so the one
    // statement counted belongs to load itself.
    StatementTrace trace(dm->handle());
    ModelContainer* list = deck.load("deck", "deck_id", "deck_id");
    EXPECT_EQ(deck.tableName(), "u_deck");
    EXPECT_EQ(list, deck.getList());
    EXPECT_EQ(list->name(), "u_deck");
    EXPECT_EQ(trace.count("COUNT(*)"), 1u);
    EXPECT_EQ(list->count(), 2u);
    EXPECT_EQ(deck.getProperties()->count(), 1u) << "the property row holds only its key";

    Storage user;
    user.load("user", "", "");
    EXPECT_EQ(text(user.getProperties(), "name"), "first") << "the first row";
    EXPECT_EQ(text(user.getProperties(), "level"), "3");

    // A list that already holds rows changes only the three texts.
    trace.clear();
    // This property exists only in memory, so a second read of u_deck_info could not supply it;
    // the trace confirms that load skipped that read.
    deck.setProperty("x", String::create("kept"));
    EXPECT_EQ(deck.load("deck", "active", "active"), list);
    EXPECT_EQ(deck.keyColumn(), "active");
    EXPECT_EQ(text(deck.getProperties(), "x"), "kept");
    EXPECT_EQ(trace.count("u_deck_info"), 0u);
}

TEST_F(StorageModelTest, SaveWritesOneRowWithKeyOneAndTextsUnchanged) {
    Storage user;
    user.load("user", "", "");
    StatementTrace trace(dm->handle());
    user.save();
    EXPECT_TRUE(trace.statements().empty()) << "empty properties write nothing";

    user.setProperty("level", engine::Integer::create(12));
    user.setProperty("name", String::create("O'Neil"));
    // The explicit length carries the text past its embedded NUL: 29 characters, the NUL, x and
    // the literal's own terminator make 32. A plain C string would end after 29.
    user.setProperty("comment", String::create(std::string("'; DROP TABLE u_user_info; --\0x", 32)));
    user.save();
    user.setProperty("level", String::create("13"));
    user.save();
    Array* rows = dm->select_ar("SELECT * FROM u_user_info");
    // Two saves leave one row: the second replaces the first, and save supplies key 1, which the
    // test did not set.
    ASSERT_EQ(rows->count(), 1u);
    EXPECT_EQ(text(rows->objectAtIndex(0), "key"), "1");
    EXPECT_EQ(text(rows->objectAtIndex(0), "level"), "13");
    EXPECT_EQ(text(rows->objectAtIndex(0), "name"), "O'Neil");
    EXPECT_EQ(text(rows->objectAtIndex(0), "comment"), std::string("'; DROP TABLE u_user_info; --\0x", 32));

    // A fresh model reads the row back; saving it again keeps key 1.
    Storage again;
    again.load("user", "", "");
    EXPECT_EQ(text(again.getProperties(), "name"), "O'Neil");
    again.save();
    EXPECT_EQ(dm->select_ar("SELECT * FROM u_user_info")->count(), 1u);

    // A property without a column fails the write and leaves the old row.
    again.setProperty("no_such_column", String::create("x"));
    // name has a column of its own, but the unknown one fails the whole statement, so this change
    // is not stored either.
    again.setProperty("name", String::create("changed"));
    again.save();
    EXPECT_EQ(text(dm->select_ar("SELECT name FROM u_user_info")->objectAtIndex(0), "name"), "O'Neil");
}

TEST_F(StorageModelTest, HostilePropertyValuesRoundTrip) {
    // The values include quotes, comment marks, an embedded NUL and 1 << 20 (1,048,576) quote
    // characters. A second model reads them back, so the comparison covers what was stored, not
    // what the writer still holds in memory.
    const std::string values[] = {"O'Neil", "'); DELETE FROM u_user_info; --", std::string("a\0b", 3),
                                  "日本語「テキスト」", std::string(1 << 20, '\''), "\"; --", ""};
    for (const std::string& v : values) {
        Storage user;
        user.load("user", "", "");
        user.setProperty("name", String::create(v));
        user.setProperty("comment", String::create(v));
        user.save();
        Storage back;
        back.load("user", "", "");
        EXPECT_EQ(text(back.getProperties(), "name"), v);
        EXPECT_EQ(text(back.getProperties(), "comment"), v);
        EXPECT_EQ(dm->select_ar("SELECT * FROM u_user_info")->count(), 1u);
    }
}

TEST_F(StorageModelTest, SetListSavesAndRemoveAllEmptiesTheTableButKeepsThePropertyRow) {
    Storage friends;
    friends.load("friend", "friend_user_id", "u_friend.friend_user_id");
    friends.setProperty("friend_new_count", String::create("2"));
    Array* list = Array::create();
    for (const char* id : {"1", "2", "3"}) {
        Dictionary* d = Dictionary::create();
        d->setObject(String::create(id), "friend_user_id");
        list->addObject(d);
    }
    friends.setList(list);
    EXPECT_EQ(friends.count(), 3u);
    EXPECT_EQ(text(dm->select_ar("SELECT * FROM u_friend_info")->objectAtIndex(0), "friend_new_count"), "2")
        << "setList saved the properties";
    Array* one = Array::create();
    one->addObject(list->objectAtIndex(0));
    friends.setList(one);
    EXPECT_EQ(friends.count(), 1u) << "a non-empty list replaces every row";
    // reset empties the rows of u_friend and the properties in memory. Since empty properties
    // write nothing, the old 2 stays in u_friend_info, where a later load can find it again.
    friends.reset();
    EXPECT_EQ(friends.count(), 0u);
    EXPECT_EQ(dm->select_ar("SELECT * FROM u_friend")->count(), 0u);
    EXPECT_EQ(friends.getProperties()->count(), 0u);
    Array* kept = dm->select_ar("SELECT * FROM u_friend_info");
    ASSERT_EQ(kept->count(), 1u) << "empty properties write nothing";
    EXPECT_EQ(text(kept->objectAtIndex(0), "friend_new_count"), "2");
}

TEST_F(StorageModelTest, QueryForms) {
    ASSERT_EQ(dm->insert("INSERT INTO m_unit (unit_id, name, rarity) VALUES (3, 'c', 1), (5, 'e', 2), (7, 'g', 2)"), 0);
    Storage s;
    Array* values = Array::create();
    values->addObject(engine::Integer::create(3));
    values->addObject(String::create("5"));
    // The forms assigned to owned hand over a reference that the caller must release; the forms
    // further down are used without a release. Integer 3 and text 5 both match.
    Array* owned = s.query("m_unit", "unit_id", values, "unit_id, name");
    EXPECT_EQ(owned->count(), 2u);
    EXPECT_FALSE(owned->isAutoreleased()) << "the caller releases it";
    owned->release();

    owned = s.query("m_unit", "unit_id", "unit_id", "7", "name");
    ASSERT_EQ(owned->count(), 1u);
    EXPECT_EQ(text(owned->objectAtIndex(0), "name"), "g");
    owned->release();

    owned = s.query("m_unit", "ORDER BY unit_id DESC", "unit_id");
    EXPECT_EQ(text(owned->objectAtIndex(0), "unit_id"), "7");
    owned->release();

    EXPECT_EQ(s.query("m_unit WHERE rarity = 2")->count(), 2u);
    EXPECT_EQ(s.query("m_unit", "rarity = 1")->count(), 1u);
    // Each value fills one placeholder as a whole, so the second is just a name no row has and
    // only e matches. Pasted into the text, it would match all three rows.
    EXPECT_EQ(s.queryWhere("m_unit", "name = ? OR name = ?", {SqlValue("e"), SqlValue("x' OR '1'='1")})->count(), 1u);
    EXPECT_EQ(s.query("m_unit; DELETE FROM m_unit", "1=1")->count(), 0u);
    // A query that cannot run gives an empty array rather than null, so callers cannot tell a
    // missing table from one without matches.
    EXPECT_EQ(s.query("no_table", "1=1")->count(), 0u);

    // Despite its name, update puts a row into the empty u_deck. The values are SQL literals,
    // hence the doubled quote, and 0 means success.
    EXPECT_EQ(s.update("u_deck", "deck_id,active", "'1','it''s'"), 0);
    EXPECT_EQ(text(dm->select_ar("SELECT active FROM u_deck")->objectAtIndex(0), "active"), "it's");
    // These texts are not plain lists of literals: among them are a further statement, a subquery,
    // an open quote, a bare name and an expression. Each must return a nonzero code, and the final
    // count of 1 shows that the stored row is still the only one.
    for (const char* hostile : {"'1'); DELETE FROM u_deck; --", "'1', (SELECT name FROM m_unit)", "'1",
                                "1, x", "'a'||'b'", ""})
        EXPECT_NE(s.update("u_deck", "deck_id,active", hostile), 0) << hostile;
    EXPECT_NE(s.update("u_deck", "deck_id) VALUES ('9'); --", "'1'"), 0);
    EXPECT_EQ(dm->select_ar("SELECT * FROM u_deck")->count(), 1u);
}

TEST_F(StorageModelTest, ConstructorBindings) {
    ASSERT_EQ(dm->insert("INSERT INTO m_unit (unit_id) VALUES (1), (2);"
                         "INSERT INTO u_parts_tutorial (parts_tutorial_id, checkpoint) VALUES ('1', '2')"), 0);
    Storage master;
    master.bindMasterTable("m_unit", "unit_id");
    EXPECT_NE(dynamic_cast<MasterContainer*>(master.getList()), nullptr);
    EXPECT_EQ(master.count(), 2u);
    master.removeAll();
    EXPECT_EQ(master.count(), 2u) << "master rows survive every removal";

    Storage parts;
    // bindUserTable takes the full table name, where load takes the stem and adds u_ itself.
    // Unlike the master table above, removeAll empties this one.
    parts.bindUserTable("u_parts_tutorial", "parts_tutorial_id");
    EXPECT_EQ(parts.count(), 1u);
    EXPECT_EQ(text(parts.getItem("parts_tutorial_id", "1"), "checkpoint"), "2");
    parts.setProperty("p", String::create("x"));
    parts.removeAll();
    EXPECT_EQ(parts.count(), 0u);
}

TEST_F(StorageModelTest, JoinedModelReadsThroughItsHook) {
    struct Joined : StorageModel {
        // The hook overwrites the statement it is handed, so reads through the list see m_unit's
        // name beside the unit. The outer join keeps a unit whose unit_id has no master row; its
        // name is then NULL.
        void mergeSql(const std::string&, std::string& sql) override {
            sql = "SELECT u_unitbox.unit_uid, m_unit.name FROM u_unitbox LEFT OUTER JOIN m_unit ON "
                  "u_unitbox.unit_id = m_unit.unit_id";
        }
    } box;
    ASSERT_EQ(dm->insert("INSERT INTO m_unit (unit_id, name) VALUES (4, 'four');"
                         "INSERT INTO u_unitbox (unit_uid, unit_id) VALUES ('1', '4')"), 0);
    box.load("unitbox", "unit_uid", "u_unitbox.unit_uid");
    EXPECT_EQ(text(box.getItem(0), "name"), "four");
    EXPECT_EQ(text(box.getItem("u_unitbox.unit_uid", "1"), "name"), "four");
    box.updateForKey("level", "5");
    // level is not among the columns of the joined SELECT, so this lookup, with the bare column
    // name and false, must get it from outside the join.
    EXPECT_EQ(text(box.getList()->objectForKeyAndValue("unit_uid", "1", false), "level"), "5");
}
