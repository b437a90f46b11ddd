/*
 * Tests ModelContainer, an array interface over a database table, and MasterContainer, which
 * ignores writes except updateForKey. Reads by position become ORDER BY, LIMIT and OFFSET queries
 * and are checked against a count the container holds, so count() has to run first. Writes bind
 * their values as parameters, and a successful one renews the count and empties the page cache.
 * Many checks compare the statements a StatementTrace recorded, which also shows that a refused
 * call sent nothing. Two tests cover a container without a table and one whose database is closed.
 */
#include <gtest/gtest.h>

#include "engine/base/Array.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Data.h"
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
using engine::Object;
using engine::String;
using testsupport::DatabaseFixture;
using testsupport::StatementTrace;
using testsupport::text;

namespace {

Dictionary* row(std::initializer_list<std::pair<const char*, std::string>> cells) {
    Dictionary* d = Dictionary::create();
    for (const auto& c : cells) d->setObject(String::create(c.second), c.first);
    return d;
}

class ContainerTest : public ::testing::Test {
protected:
    void SetUp() override { dm = DatabaseFixture::openClean(); }
    void TearDown() override { engine::AutoreleasePool::current()->drain(); }

    // Inserts through the DataManager, not through a container, with uids counted from 1 in list
    // order. A second call in the same test would start at uid 1 again.
    void addUnits(std::initializer_list<std::pair<int, int>> unitAndLevel) {
        int uid = 1;
        for (const auto& u : unitAndLevel) {
            std::string sql = "INSERT INTO u_unitbox (unit_uid, unit_id, level) VALUES ('" + std::to_string(uid++) +
                              "', '" + std::to_string(u.first) + "', '" + std::to_string(u.second) + "')";
            ASSERT_EQ(dm->insert(sql.c_str()), 0);
        }
    }

    DataManager* dm = nullptr;
};

// A storage model whose join hook tags the statement, to see where it is applied.
class JoiningModel : public StorageModel {
public:
    void mergeSql(const std::string&, std::string& sql) override {
        // Replaces the statement it is given. The outer join keeps units without a master row and
        // gives them a NULL name, which reads back as an empty text.
        sql = "SELECT u_unitbox.*, m_unit.name AS name FROM u_unitbox LEFT OUTER JOIN m_unit ON "
              "u_unitbox.unit_id = m_unit.unit_id";
    }
};

}  // namespace

TEST_F(ContainerTest, CountIsCachedWhilePositiveAndRefreshedAfterWrites) {
    addUnits({{10, 1}, {11, 1}, {12, 1}});
    ModelContainer list("u_unitbox", "unit_uid", "unit_uid", nullptr);
    StatementTrace trace(dm->handle());
    // The held count starts at 0 and is what positions are checked against, so index 0 is refused
    // without a query until count() has run.
    EXPECT_EQ(list.objectAtIndex(0, true), nullptr) << "no row before the first count";
    EXPECT_TRUE(trace.statements().empty());

    EXPECT_EQ(list.count(), 3u);
    EXPECT_EQ(list.count(), 3u);
    EXPECT_EQ(trace.count("SELECT COUNT(*) AS count FROM u_unitbox"), 1u);

    // With the cache on, the two identical page reads below cost one query. A page may be shorter
    // than asked: 3 rows for a limit of 4.
    list.setCache();
    ASSERT_NE(list.objectAtIndexAndCount(0, 4, true), nullptr);
    EXPECT_EQ(list.objectAtIndexAndCount(0, 4, true)->count(), 3u);
    EXPECT_EQ(trace.count("LIMIT 4 OFFSET 0"), 1u) << "the second page read comes from the cache";

    list.addObject(row({{"unit_uid", "4"}, {"unit_id", "13"}}));
    EXPECT_EQ(list.count(), 4u);
    EXPECT_EQ(list.objectAtIndexAndCount(0, 4, true)->count(), 4u) << "the write emptied the page cache";
    EXPECT_EQ(trace.count("LIMIT 4 OFFSET 0"), 2u);

    // A failed write leaves the cached count as it was.
    trace.clear();
    list.addObject(row({{"unit_uid", "5"}, {"no_such_column", "x"}}));
    EXPECT_EQ(list.count(), 4u);
    EXPECT_EQ(trace.count("COUNT(*)"), 0u);

    // A write around the container is noticed.
    ASSERT_EQ(dm->remove("DELETE FROM u_unitbox WHERE unit_uid = '1'"), 0);
    EXPECT_EQ(list.count(), 3u);

    list.sort("unit_uid", false);
    EXPECT_EQ(list.objectAtIndexAndCount(0, 4, true)->count(), 3u) << "sorting emptied the page cache";

    trace.clear();
    list.removeAllObjects();
    EXPECT_EQ(trace.count("COUNT(*)"), 0u) << "removing all sets the count without a query";
    EXPECT_EQ(list.objectAtIndex(0, true), nullptr);
    // A held count of 0 is treated like no count, so each call on an empty table runs a query: two
    // calls, two statements.
    EXPECT_EQ(list.count(), 0u);
    EXPECT_EQ(list.count(), 0u);
    EXPECT_EQ(trace.count("COUNT(*)"), 2u) << "an empty table is counted every time";
}

TEST_F(ContainerTest, ReadsFollowTheSortColumnsAsNumbers) {
    addUnits({{9, 1}, {10, 3}, {10, 7}, {2, 5}, {100, 1}, {10, 5}, {30, 2}});
    ModelContainer list("u_unitbox", "unit_uid", "", nullptr);
    list.sort({"unit_id", "level"}, {false, true});
    ASSERT_EQ(list.count(), 7u);
    StatementTrace trace(dm->handle());
    Object* fifth = list.objectAtIndex(5, true);
    ASSERT_EQ(trace.statements().size(), 1u);
    // The +0 makes SQLite order the values as numbers. As text, 10 and 100 would come before 2.
    EXPECT_EQ(trace.statements()[0], "SELECT * FROM u_unitbox ORDER BY unit_id+0 ASC,level+0 DESC LIMIT 1 OFFSET 5");
    EXPECT_EQ(text(fifth, "unit_id"), "30");
    // The row must be detached from the result array before that array goes, or the caller would
    // hold a freed object. The pool now has the one reference.
    EXPECT_EQ(fifth->retainCount(), 1u) << "outlives the query's array";
    EXPECT_TRUE(fifth->isAutoreleased());

    std::vector<std::string> order;
    for (unsigned i = 0; i < list.count(); ++i)
        order.push_back(text(list.objectAtIndex(i, true), "unit_id") + "/" + text(list.objectAtIndex(i, true), "level"));
    EXPECT_EQ(order, (std::vector<std::string>{"2/5", "9/1", "10/7", "10/5", "10/3", "30/2", "100/1"}));

    trace.clear();
    Array* page = list.objectAtIndexAndCount(2, 3, true);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(trace.statements()[0], "SELECT * FROM u_unitbox ORDER BY unit_id+0 ASC,level+0 DESC LIMIT 3 OFFSET 2");
    EXPECT_EQ(text(page->objectAtIndex(0), "level"), "7");
    EXPECT_EQ(list.objectAtIndexAndCount(7, 3, true), nullptr) << "start at the count";
    EXPECT_EQ(list.objectAtIndex(7, true), nullptr);

    list.reverseObjects();
    // Reversing flips the direction of both columns and leaves their order alone: unit_id 100 is
    // now first and 2 last.
    EXPECT_EQ(list.sortDirections(), (std::vector<std::string>{"DESC", "ASC"}));
    EXPECT_EQ(text(list.objectAtIndex(0, true), "unit_id"), "100");
    EXPECT_EQ(text(list.lastObject(true), "unit_id"), "2");

    // A column may carry its own direction ahead of a further column.
    list.sort("u_unitbox.level DESC, u_unitbox.unit_uid", false);
    trace.clear();
    list.objectAtIndex(0, true);
    // The direction argument and the +0 go to the last column only; the level part passes through
    // as written.
    EXPECT_EQ(trace.statements()[0],
              "SELECT * FROM u_unitbox ORDER BY u_unitbox.level DESC, u_unitbox.unit_uid+0 ASC LIMIT 1 OFFSET 0");
}

TEST_F(ContainerTest, SortAndLookupColumnsMustBeNames) {
    addUnits({{1, 1}, {2, 2}});
    ModelContainer list("u_unitbox", "unit_uid", "unit_uid", nullptr);
    list.count();
    // Names refused as sort columns. Some are near misses of the accepted form: a direction with
    // no further column behind it, a trailing comma, three dotted parts, a leading digit and the
    // empty name.
    const char* hostile[] = {"level; DROP TABLE u_unitbox", "level) --", "(SELECT 1)", "level LIMIT 1",
                             "", "level DESC", "level, ", "unit_id ASC, level; --", "a.b.c", "1abc"};
    for (const char* column : hostile) {
        list.sort(column, true);
        EXPECT_EQ(list.sortColumns(), std::vector<std::string>{"unit_uid"}) << column;
        // One bad name refuses the whole list; the valid level beside it is not used either.
        list.sort(std::vector<std::string>{"level", column}, {true, true});
        EXPECT_EQ(list.sortColumns(), std::vector<std::string>{"unit_uid"}) << column;
    }
    StatementTrace trace(dm->handle());
    // SQL cannot bind a column name as a parameter, so the key becomes part of the statement and
    // has to be a plain name. Otherwise the call ends without a statement.
    EXPECT_EQ(list.objectForKeyAndValue("unit_uid=unit_uid OR 1", "x", true), nullptr);
    list.removeObjectForKeyAndValue("1=1 OR unit_uid", "x");
    list.updateForKey("level='9', unit_id", "x");
    EXPECT_TRUE(trace.statements().empty());
    EXPECT_EQ(list.count(), 2u);
    EXPECT_EQ(dm->select_ar("SELECT * FROM u_unitbox WHERE level = '9'")->count(), 0u);
}

TEST_F(ContainerTest, WritesReplaceByPrimaryKeyAndKeepValuesExact) {
    ModelContainer list("u_friend", "friend_user_id", "friend_user_id", nullptr);
    StatementTrace trace(dm->handle());
    list.addObject(row({{"friend_user_id", "7"}, {"user_name", "O'Neil"}}));
    EXPECT_EQ(trace.statements().front(), "REPLACE INTO u_friend (friend_user_id,user_name) VALUES (?,?)");
    list.insertObject(row({{"friend_user_id", "8"}, {"user_name", "b"}}), 0);
    // Key 7 exists already, so its row is replaced and the count stays at 2. REPLACE in SQLite
    // deletes the old row first, so a column left out here would lose its value.
    list.addObject(row({{"friend_user_id", "7"}, {"user_name", "O'Neil"}, {"minutes", "5"}}));
    EXPECT_EQ(list.count(), 2u);
    Dictionary* stored = list.objectForKeyAndValue("friend_user_id", "7", true);
    EXPECT_EQ(text(stored, "user_name"), "O'Neil");
    EXPECT_EQ(text(stored, "minutes"), "5");

    // Engine values are written as texts.
    Dictionary* typed = Dictionary::create();
    typed->setObject(String::create("9"), "friend_user_id");
    typed->setObject(engine::Integer::create(3), "user_level");
    typed->setObject(engine::Double::create(1.5), "buffed_atk");
    typed->setObject(engine::Bool::create(true), "new_flg");
    list.addObject(typed);
    stored = list.objectForKeyAndValue("friend_user_id", "9", false);
    EXPECT_EQ(text(stored, "user_level"), "3");
    EXPECT_EQ(text(stored, "buffed_atk"), "1.5");
    EXPECT_EQ(text(stored, "new_flg"), "1");

    // Keys that are not plain names are quoted as identifiers: the write fails, nothing runs.
    trace.clear();
    list.addObject(row({{"friend_user_id", "10"}, {"user_name) VALUES ('x'); DELETE FROM u_friend; --", "x"}}));
    EXPECT_TRUE(trace.statements().empty());
    EXPECT_EQ(list.count(), 3u);

    // Removal needs the key column.
    trace.clear();
    // Three calls that cannot name a row: a dictionary without the key column, an object that is
    // no dictionary, and null. They are dropped before any SQL runs.
    list.removeObject(row({{"user_name", "b"}}));
    list.removeObject(String::create("8"));
    list.removeObject(nullptr);
    EXPECT_TRUE(trace.statements().empty());
    list.removeObject(row({{"friend_user_id", "8"}}));
    EXPECT_EQ(list.count(), 2u);
    list.removeObjectForKeyAndValue("user_name", "O'Neil");
    EXPECT_EQ(list.count(), 1u);

    // Sets the column throughout the table, since no row is named; here one row is left.
    list.updateForKey("minutes", "42");
    EXPECT_EQ(text(list.objectForKeyAndValue("friend_user_id", "9", true), "minutes"), "42");
}

TEST_F(ContainerTest, NestedValuesAreStoredAsJson) {
    ModelContainer list("u_friend", "friend_user_id", "", nullptr);
    Dictionary* nested = Dictionary::create();
    nested->setObject(String::create("a\"b"), "k");
    Array* items = Array::create();
    items->addObject(engine::Integer::create(1));
    items->addObject(nested);
    Dictionary* r = row({{"friend_user_id", "1"}});
    r->setObject(items, "profile_comment");
    std::string json;
    ASSERT_TRUE(ModelContainer::columnText(items, json));
    EXPECT_EQ(json, "[1,{\"k\":\"a\\\"b\"}]");
    list.addObject(r);
    // Comes back as the JSON text; the read does not rebuild the array.
    EXPECT_EQ(text(list.objectForKeyAndValue("friend_user_id", "1", false), "profile_comment"), json);
}

TEST_F(ContainerTest, HostileValuesAreStoredExactlyAndChangeNoStatement) {
    std::string megabyte(1 << 20, 'x');
    megabyte[1000] = '\'';
    // The two values with a zero byte are built with an explicit length, as a plain literal would
    // end at that byte. Binding and reading have to keep the full length too.
    const std::string values[] = {
        "O'Neil", "'; DROP TABLE u_friend; --", "a\"b", "x' OR '1'='1", "--", ";", std::string("nul\0byte", 8),
        std::string("\0", 1), "日本語のテキスト、「引用」", megabyte, "\\'\\\"", "?", "%s%d", "",
    };
    ModelContainer list("u_friend", "friend_user_id", "friend_user_id", nullptr);
    // A bystander row that must outlast the writes and the delete below.
    list.addObject(row({{"friend_user_id", "keep"}, {"user_name", "keep"}}));
    int n = 0;
    for (const std::string& v : values) {
        std::string id = std::to_string(n++);
        Dictionary* r = Dictionary::create();
        r->setObject(String::create(id), "friend_user_id");
        for (const char* column : {"user_name", "profile_comment", "unit_nickname", "minutes"})
            r->setObject(String::create(v), column);
        StatementTrace trace(dm->handle());
        list.addObject(r);
        for (const std::string& s : trace.statements()) {
            // The search would mean nothing for some values: the empty text is found in any
            // string, and ? is the placeholder itself.
            if (!v.empty() && v != "?" && v != ";") {
                EXPECT_EQ(s.find(v), std::string::npos) << "value spliced into " << s;
            }
        }
        Dictionary* back = list.objectForKeyAndValue("friend_user_id", id, true);
        ASSERT_NE(back, nullptr) << id;
        for (const char* column : {"user_name", "profile_comment", "unit_nickname", "minutes"})
            EXPECT_EQ(text(back, column), v) << "column " << column << " value #" << id;
        // The value also works as a lookup and a delete value.
        Dictionary* byValue = list.objectForKeyAndValue("user_name", v, false);
        // The values differ from each other, so finding a row by its value has to lead back to the
        // id it was stored under.
        ASSERT_NE(byValue, nullptr) << id;
        EXPECT_EQ(text(byValue, "friend_user_id"), id);
    }
    // The 14 values and the keep row make 15; the delete by value then takes away one.
    EXPECT_EQ(list.count(), static_cast<unsigned>(n + 1));
    list.removeObjectForKeyAndValue("user_name", "'; DROP TABLE u_friend; --");
    EXPECT_EQ(list.count(), static_cast<unsigned>(n));
    list.updateForKey("minutes", "'; DELETE FROM u_friend; --");
    EXPECT_EQ(list.count(), static_cast<unsigned>(n));
    EXPECT_EQ(text(list.objectForKeyAndValue("friend_user_id", "keep", true), "minutes"), "'; DELETE FROM u_friend; --");
    EXPECT_EQ(text(list.objectForKeyAndValue("friend_user_id", "keep", true), "user_name"), "keep");
}

TEST_F(ContainerTest, TheOwnersJoinAppliesToJoinedReadsOnly) {
    addUnits({{10, 1}, {11, 2}});
    ASSERT_EQ(dm->insert("INSERT INTO m_unit (unit_id, name) VALUES (10, 'ten')"), 0);
    JoiningModel owner;
    ModelContainer list("u_unitbox", "unit_uid", "u_unitbox.unit_uid", &owner);
    list.count();
    StatementTrace trace(dm->handle());
    // The last argument chooses between the owner's statement and the plain table. ORDER BY and
    // LIMIT are added behind what mergeSql leaves.
    EXPECT_EQ(text(list.objectAtIndex(0, true), "name"), "ten");
    EXPECT_EQ(trace.statements().back(),
              "SELECT u_unitbox.*, m_unit.name AS name FROM u_unitbox LEFT OUTER JOIN m_unit ON u_unitbox.unit_id = "
              "m_unit.unit_id ORDER BY u_unitbox.unit_uid+0 ASC LIMIT 1 OFFSET 0");
    // The plain read has no name key at all, which differs from the empty name that unit 11 gets
    // through the join.
    EXPECT_EQ(text(list.objectAtIndex(0, false), "name"), "<absent>");
    EXPECT_EQ(trace.statements().back(), "SELECT * FROM u_unitbox ORDER BY u_unitbox.unit_uid+0 ASC LIMIT 1 OFFSET 0");
    EXPECT_EQ(text(list.objectForKeyAndValue("u_unitbox.unit_uid", "2", true), "name"), "");
    EXPECT_EQ(text(list.objectForKeyAndValue("u_unitbox.unit_uid", "1", true), "name"), "ten");

    // Rows have no position: exchanging writes the row back unchanged; replacing swaps it.
    list.exchangeObjectAtIndex(0, 1);
    EXPECT_EQ(list.count(), 2u);
    EXPECT_EQ(text(list.objectAtIndex(0, false), "unit_id"), "10");
    // Removes the row at position 0, uid 1, and stores uid 3, which sorts to the end, so the count
    // stays at 2.
    list.replaceObjectAtIndex(0, row({{"unit_uid", "3"}, {"unit_id", "12"}}));
    EXPECT_EQ(list.count(), 2u);
    EXPECT_EQ(text(list.lastObject(false), "unit_id"), "12");
    EXPECT_EQ(list.objectForKeyAndValue("unit_uid", "1", false), nullptr);
}

TEST_F(ContainerTest, MasterContainerIsReadOnlyAndOrdersByItsFirstColumn) {
    ASSERT_EQ(dm->insert("INSERT INTO m_unit (unit_id, rarity, name) VALUES (1, 2, 'a'), (2, 1, 'b'), (3, 2, 'c'), "
                         "(10, 1, 'd')"), 0);
    MasterContainer master("m_unit", "unit_id", "unit_id");
    ASSERT_EQ(master.count(), 4u);
    // Two columns are given, but the master orders by the first with its direction; unit_id does
    // not appear in the statement.
    master.sort({"rarity", "unit_id"}, {false, true});
    StatementTrace trace(dm->handle());
    EXPECT_EQ(text(master.objectAtIndex(0, true), "name"), "b");
    EXPECT_EQ(trace.statements().back(), "SELECT * FROM m_unit ORDER BY rarity+0 ASC LIMIT 1 OFFSET 0");
    master.sort("unit_id", false);
    // Unit 10 is last by number; as text it would come before 2.
    EXPECT_EQ(text(master.lastObject(true), "unit_id"), "10");
    EXPECT_EQ(master.objectAtIndexAndCount(1, 2, true)->count(), 2u);

    trace.clear();
    // These calls return without a statement and leave the rows as they are. updateForKey at the
    // end is different: it does change the table.
    master.addObject(row({{"unit_id", "4"}}));
    master.insertObject(row({{"unit_id", "5"}}), 0);
    master.removeObject(row({{"unit_id", "1"}}));
    master.removeObjectForKeyAndValue("unit_id", "1");
    master.removeObjectAtIndex(0);
    master.removeLastObject();
    master.removeAllObjects();
    master.replaceObjectAtIndex(0, row({{"unit_id", "6"}}));
    master.exchangeObjectAtIndex(0, 1);
    EXPECT_TRUE(trace.statements().empty());
    EXPECT_EQ(master.count(), 4u);
    EXPECT_EQ(master.indexOfObject(nullptr), engine::Array::kNotFound);

    master.updateForKey("name", "z");
    EXPECT_EQ(text(master.objectForKeyAndValue("unit_id", "3", true), "name"), "z");
}

// A container made without a table holds its objects itself, so positions and object lookups work
// without a database. Lookups by column value and page reads need a table and give null here.
TEST(ContainerMemoryMode, BehavesAsAnArray) {
    ModelContainer list;
    EXPECT_FALSE(list.isTable());
    EXPECT_EQ(list.name(), "");
    Dictionary* a = row({{"id", "1"}});
    list.addObject(a);
    list.insertObject(row({{"id", "0"}}), 0);
    EXPECT_EQ(list.count(), 2u);
    EXPECT_EQ(text(list.objectAtIndex(0, true), "id"), "0");
    EXPECT_EQ(list.objectAtIndex(2, true), nullptr);
    EXPECT_TRUE(list.containsObject(a));
    EXPECT_EQ(list.indexOfObject(a), 1u);
    EXPECT_EQ(list.objectForKeyAndValue("id", "1", true), nullptr);
    EXPECT_EQ(list.objectAtIndexAndCount(0, 1, true), nullptr);
    list.removeObject(a);
    EXPECT_EQ(list.count(), 1u);
    list.removeAllObjects();
    EXPECT_EQ(list.count(), 0u);
    EXPECT_EQ(ModelContainer::create(), nullptr);
    EXPECT_EQ(ModelContainer::createWithCapacity(3), nullptr);
    EXPECT_FALSE(list.isEqualToArray(&list));
    // There is no fixture here, so the test drains its autoreleased objects itself.
    engine::AutoreleasePool::current()->drain();
}

TEST_F(ContainerTest, ClosedDatabaseGivesEmptyAnswers) {
    // The fixture's dm points to the destroyed instance from here on and must not be used in the
    // rest of this test.
    DataManager::destroyInstance();
    ModelContainer list("u_unitbox", "unit_uid", "unit_uid", nullptr);
    EXPECT_EQ(list.count(), 0u);
    EXPECT_EQ(list.objectForKeyAndValue("unit_uid", "1", true), nullptr);
    list.addObject(row({{"unit_uid", "1"}}));
    EXPECT_EQ(list.count(), 0u);
    ModelContainer bad("u_unitbox; DROP TABLE u_deck", "unit_uid", "", nullptr);
    EXPECT_EQ(bad.count(), 0u);
}
