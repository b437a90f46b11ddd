/*
 * Follows models from creation to cleanup. The accessor tests drive one static instance and its
 * reference count through getInstance, destroyInstance and numbered exec codes. The base-model
 * tests cover the in-memory list, properties, merge, sort and the registry of live models. The
 * last fixture binds models to database tables, because Model::clean empties stored rows as well
 * as memory.
 */
#include <gtest/gtest.h>

#include "engine/base/Array.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/base/Value.h"
#include "model/MasterContainer.h"
#include "model/Model.h"
#include "model/ModelAccessor.h"
#include "model/ModelContainer.h"
#include "model/StorageModel.h"
#include "services/DataManager.h"
#include "support/DatabaseFixture.h"
#include "support/TestSupport.h"

using engine::Array;
using engine::Dictionary;
using engine::String;
using testsupport::DatabaseFixture;
using testsupport::text;

namespace {

Dictionary* row(std::initializer_list<std::pair<const char*, std::string>> cells) {
    Dictionary* d = Dictionary::create();
    for (const auto& c : cells) d->setObject(String::create(c.second), c.first);
    return d;
}

class CountedModel : public Model {
    VOSK_MODEL_ACCESSOR(CountedModel)
    VOSK_MODEL_DELETE_INSTANCE(CountedModel)
public:
    CountedModel() { ++alive; }
    ~CountedModel() override { --alive; }
    static int alive;
};
int CountedModel::alive = 0;

// A user model bound by load, as the deck model is.
class DeckModel : public StorageModel {
    VOSK_MODEL_ACCESSOR(DeckModel)
public:
    DeckModel() { load("deck", "deck_id", "deck_id"); }
};

// A master model bound in its constructor.
class UnitMasterModel : public StorageModel {
    VOSK_MODEL_ACCESSOR(UnitMasterModel)
public:
    UnitMasterModel() { bindMasterTable("m_unit", "unit_id"); }
};

using Accessor = ModelAccessor<CountedModel>;

// The instance and its count are static and outlive a test. exec(3) drops both whatever the count
// is; without it the -1 left by CountIsNotClampedAtZero would carry into the next test.
class AccessorTest : public ::testing::Test {
protected:
    void SetUp() override { CountedModel::exec(3); }
    void TearDown() override { CountedModel::exec(3); }
};

}  // namespace

TEST_F(AccessorTest, TakeAndGiveBack) {
    CountedModel* a = CountedModel::getInstance();
    EXPECT_EQ(CountedModel::getInstance(), a);
    EXPECT_EQ(CountedModel::destroyInstance(), a) << "one holder left";
    EXPECT_EQ(Accessor::referenceCount(), 1);
    EXPECT_EQ(CountedModel::alive, 1);
    EXPECT_EQ(CountedModel::destroyInstance(), nullptr);
    EXPECT_EQ(CountedModel::alive, 0);
    EXPECT_NE(CountedModel::getInstance(), nullptr);
    // The allocator may reuse the old address, so comparing pointers would prove nothing; alive
    // going from 0 to 1 does.
    EXPECT_EQ(CountedModel::alive, 1) << "a fresh instance";
}

// Destruction happens when a decrement lands exactly on 0. One release too many moves the count to
// -1, the next getInstance brings it to 0, and its matching release goes to -1 again, so the
// instance outlives its only holder.
TEST_F(AccessorTest, CountIsNotClampedAtZero) {
    EXPECT_EQ(CountedModel::destroyInstance(), nullptr);
    EXPECT_EQ(Accessor::referenceCount(), -1);
    CountedModel* m = CountedModel::getInstance();
    EXPECT_NE(m, nullptr);
    EXPECT_EQ(Accessor::referenceCount(), 0);
    EXPECT_EQ(CountedModel::destroyInstance(), m) << "-1 is not 0: nothing is destroyed";
    EXPECT_EQ(Accessor::referenceCount(), -1);
    EXPECT_EQ(CountedModel::alive, 1);
}

// Code 2 does not create an instance, but when one exists it counts as a holder: getInstance gives
// 1 and exec(2) makes it 2. An unknown code such as 7 returns the instance and leaves the count
// alone.
TEST_F(AccessorTest, PeekDeleteAndUnknownCodes) {
    EXPECT_EQ(CountedModel::exec(2), nullptr);
    EXPECT_EQ(Accessor::referenceCount(), 0);
    CountedModel* m = CountedModel::getInstance();
    EXPECT_EQ(CountedModel::exec(2), m);
    EXPECT_EQ(Accessor::referenceCount(), 2);
    EXPECT_EQ(CountedModel::exec(7), m);
    EXPECT_EQ(Accessor::referenceCount(), 2);
    // Code 0 takes a reference like getInstance, so 2 becomes 5. deleteInstance then ignores those
    // five holders and resets the count to 0.
    CountedModel::exec(0);
    CountedModel::exec(0);
    CountedModel::exec(0);
    EXPECT_EQ(Accessor::referenceCount(), 5);
    EXPECT_EQ(CountedModel::deleteInstance(), nullptr);
    EXPECT_EQ(Accessor::referenceCount(), 0);
    EXPECT_EQ(CountedModel::alive, 0);
    // A holder with only a Model reference cannot release the singleton.
    Model* base = CountedModel::getInstance();
    // destroyInstance is a static function of CountedModel, so a call through a Model pointer
    // reaches Model's own member and leaves the accessor's instance alone.
    base->destroyInstance();
    base->deleteInstance();
    EXPECT_EQ(CountedModel::alive, 1);
}

TEST(ModelBase, ListPropertiesAndSelection) {
    Model* m = new Model();
    Array* rows = Array::create();
    rows->addObject(row({{"id", "1"}}));
    m->setList(rows);
    EXPECT_EQ(m->count(), 1u);
    m->setList(Array::create());
    EXPECT_EQ(m->count(), 1u) << "an empty array leaves the rows";
    EXPECT_TRUE(m->isExist());
    EXPECT_EQ(text(m->getItem(0), "id"), "1");
    EXPECT_EQ(m->getItem(1), nullptr);
    EXPECT_EQ(m->getItem("id", "1"), nullptr) << "in-memory lists have no lookup by key";

    String* item = String::create("1");
    m->setSelectedItem(item);
    // The count is read after the first set, so it includes the model's own reference. Setting the
    // same item again adds none, and setting null gives back exactly one.
    unsigned held = item->retainCount();
    m->setSelectedItem(item);
    EXPECT_EQ(item->retainCount(), held) << "the same item is kept as it is";
    m->setSelectedItem(nullptr);
    EXPECT_EQ(item->retainCount(), held - 1);

    Dictionary* old = m->getProperties();
    old->retain();
    m->setProperty("a", String::create("x"));
    m->setProperties(Dictionary::create());
    EXPECT_EQ(old->count(), 0u) << "the previous dictionary is emptied";
    old->release();
    m->setProperty("b", String::create("y"));
    EXPECT_EQ(text(m->getProperties(), "b"), "y");
    m->removeAll();
    EXPECT_EQ(m->count(), 0u);
    EXPECT_EQ(m->getProperties()->count(), 0u);
    m->release();
    engine::AutoreleasePool::current()->drain();
}

// The merge writes into target, overwriting the old value of a, and returns that same target.
// Scalars read back as text, true as 1, while the nested array is passed on by pointer without a
// copy.
TEST(ModelBase, MergeConvertsNumbersAndSortIsTextual) {
    Model m;
    Dictionary* source = Dictionary::create();
    source->setObject(engine::Integer::create(3), "a");
    source->setObject(engine::Double::create(1.5), "b");
    source->setObject(engine::Bool::create(true), "c");
    source->setObject(String::create("x"), "d");
    Array* nested = Array::create();
    source->setObject(nested, "e");
    Dictionary* target = row({{"a", "old"}});
    EXPECT_EQ(m.mergeDictionary(target, source), target);
    EXPECT_EQ(text(target, "a"), "3");
    EXPECT_EQ(text(target, "b"), "1.5");
    EXPECT_EQ(text(target, "c"), "1");
    EXPECT_EQ(text(target, "d"), "x");
    EXPECT_EQ(target->objectForKey("e"), nested);
    EXPECT_EQ(m.mergeDictionary(target, nullptr), target);

    auto order = [&](bool descending) {
        Array* a = Array::create();
        for (const char* v : {"10", "9", "100"}) a->addObject(row({{"v", v}}));
        a->addObject(row({{"other", "no v"}}));
        m.sort(a, "v", descending);
        std::string out;
        for (engine::Object* o : *a) out += text(o, "v") + " ";
        return out;
    };
    // Values compare character by character: 10 is a prefix of 100 and both start below 9, giving
    // 10, 100, 9. A row without the key sorts lowest, so it comes first here and last in
    // descending order.
    EXPECT_EQ(order(false), "<absent> 10 100 9 ");
    EXPECT_EQ(order(true), "9 100 10 <absent> ");
    engine::AutoreleasePool::current()->drain();
}

TEST(ModelBase, RegistryFollowsLifetimes) {
    size_t before = Model::pool().size();
    Model* m = new Model();
    EXPECT_EQ(Model::pool().size(), before + 1);
    // If the registry retained its models, the release below would not destroy this one and the
    // pool would not shrink.
    EXPECT_EQ(m->retainCount(), 1u) << "the registry holds no reference";
    m->release();
    EXPECT_EQ(Model::pool().size(), before);
}

class ModelCleanTest : public ::testing::Test {
protected:
    void SetUp() override { dm = DatabaseFixture::openClean(); }
    // The singletons bind to their tables when built, so they are dropped here; the next test's
    // instances then bind to its newly opened database.
    void TearDown() override {
        DeckModel::exec(3);
        UnitMasterModel::exec(3);
        engine::AutoreleasePool::current()->drain();
    }
    DataManager* dm = nullptr;
};

TEST_F(ModelCleanTest, EveryLiveModelIsEmptiedAtEveryLogin) {
    ASSERT_EQ(dm->insert("INSERT INTO m_unit (unit_id) VALUES (1), (2)"), 0);
    DeckModel* deck = DeckModel::getInstance();
    UnitMasterModel* units = UnitMasterModel::getInstance();
    Model* memory = new Model();
    // The second round shows that a model stays registered after a clean and can be filled and
    // emptied again without being rebuilt.
    for (int login = 1; login <= 2; ++login) {
        SCOPED_TRACE(login);
        deck->addItem(row({{"deck_id", "1"}, {"active", "1"}}));
        deck->setProperty("key", String::create("1"));  // the property table has no other column
        deck->save();
        ASSERT_EQ(dm->select_ar("SELECT * FROM u_deck_info")->count(), 1u);
        memory->addItem(row({{"x", "1"}}));
        ASSERT_EQ(deck->count(), 1u);
        ASSERT_EQ(units->count(), 2u);

        Model::clean();
        EXPECT_EQ(deck->count(), 0u);
        EXPECT_EQ(deck->getProperties()->count(), 0u);
        EXPECT_EQ(dm->select_ar("SELECT * FROM u_deck")->count(), 0u);
        EXPECT_EQ(dm->select_ar("SELECT * FROM u_deck_info")->count(), 1u) << "the property row stays";
        EXPECT_EQ(memory->count(), 0u);
        EXPECT_EQ(units->count(), 2u) << "master tables are untouched";
    }
    memory->release();
    // A model made after the clean reads the property row that stayed; its table is empty.
    DeckModel::exec(3);
    EXPECT_EQ(DeckModel::getInstance()->count(), 0u);
    EXPECT_EQ(text(DeckModel::getInstance()->getProperties(), "key"), "1");
}
