/*
 * Checks that storing a list is one unit of work: either its rows all land or the tables stay as
 * they were. The lists come from unitList, which can put an unknown column on the last unit, so
 * the failure strikes behind good rows. StatementTrace counts the SQL that ran, and rows() reads
 * the tables directly, independent of any count a model holds.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/base/Array.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "model/Collection.h"
#include "model/Friend.h"
#include "model/ModelContainer.h"
#include "model/UnitBox.h"
#include "services/DataManager.h"
#include "support/DatabaseFixture.h"
#include "support/StatementTrace.h"
#include "support/TestSupport.h"

using engine::Array;
using engine::Dictionary;
using engine::String;
using testsupport::DatabaseFixture;
using testsupport::StatementTrace;

namespace {

// Numbers the units from first and picks their kind by i % 3: uids 1, 2, 3 get kinds 101, 102,
// 100. Three or more units therefore cover exactly three kinds. extraColumn goes to the last unit
// alone.
Array* unitList(int first, int n, const char* extraColumn = nullptr) {
    Array* units = Array::create();
    for (int i = first; i < first + n; ++i) {
        Dictionary* u = Dictionary::create();
        u->setObject(String::create(std::to_string(i)), "unit_uid");
        u->setObject(String::create(std::to_string(100 + i % 3)), "unit_id");
        u->setObject(String::create("1"), "level");
        if (extraColumn && i == first + n - 1) u->setObject(String::create("x"), extraColumn);
        units->addObject(u);
    }
    return units;
}

class ListStoreTest : public ::testing::Test {
protected:
    void SetUp() override { dm = DatabaseFixture::openClean(); }
    void TearDown() override {
        // Both are singletons and would carry their state into the next test.
        UnitBox::destroyInstance();
        Collection::destroyInstance();
        engine::AutoreleasePool::current()->drain();
    }
    unsigned rows(const char* table) { return dm->select_ar((std::string("SELECT * FROM ") + table).c_str())->count(); }
    DataManager* dm = nullptr;
};

}  // namespace

TEST_F(ListStoreTest, AListIsStoredInOneTransactionWithOneCount) {
    UnitBox* box = UnitBox::getInstance();
    StatementTrace trace(dm->handle());
    box->setList(unitList(1, 50));
    EXPECT_EQ(trace.count("SAVEPOINT"), 1u);
    EXPECT_EQ(trace.count("RELEASE"), 1u);
    EXPECT_EQ(trace.count("COUNT(*) AS count FROM u_unitbox"), 1u) << "one recount for the whole list";
    EXPECT_EQ(trace.count("FROM m_unit WHERE"), 3u) << "the master is read once per kind";
    EXPECT_EQ(box->count(), 50u);
}

TEST_F(ListStoreTest, AFailingRowRollsTheWholeListBack) {
    UnitBox* box = UnitBox::getInstance();
    box->setList(unitList(1, 5));
    // The last unit carries a column the table does not have: its statement cannot be prepared.
    box->setList(unitList(10, 8, "no_such_column"));
    EXPECT_EQ(box->count(), 5u) << "the old rows stand";
    EXPECT_EQ(rows("u_unitbox"), 5u);
    // Uid 10 is the first of the failed list, well ahead of the bad unit 17. Finding it would mean
    // that part of the list was stored.
    EXPECT_EQ(box->getList()->objectForKeyAndValue("unit_uid", "10", false), nullptr);
    EXPECT_EQ(dm->transactionDepth(), 0);

    Friend* friends = Friend::getInstance();
    Array* list = Array::create();
    // The sound row goes first, so a store without rollback would leave it in u_friend.
    for (const char* column : {"user_name", "not_a_friend_column"}) {
        Dictionary* f = Dictionary::create();
        f->setObject(String::create(column), "friend_user_id");
        f->setObject(String::create("x"), column);
        list->addObject(f);
    }
    friends->addItems(list);
    EXPECT_EQ(rows("u_friend"), 0u) << "every model storing a list goes the same way";
    // TearDown does not destroy this singleton.
    Friend::destroyInstance();
}

TEST_F(ListStoreTest, AddedUnitsRegisterEachNewKindOnceAndAFailedAdditionRegistersNone) {
    UnitBox* box = UnitBox::getInstance();
    box->addItems(unitList(1, 9, "no_such_column"));
    EXPECT_EQ(rows("u_unitbox"), 0u);
    EXPECT_EQ(rows("u_collection"), 0u) << "kinds of a failed list are not registered";
    StatementTrace trace(dm->handle());
    box->addItems(unitList(1, 9));
    EXPECT_EQ(rows("u_unitbox"), 9u);
    EXPECT_EQ(rows("u_collection"), 3u);
    // The trace starts after the failed list, so these are the inserts for kinds 100, 101 and 102,
    // not one for each of the nine units.
    EXPECT_EQ(trace.count("INTO u_collection"), 3u) << "three kinds, three entries";
}
