/*
 * Gives the world model tests repeatable conditions: an emptied database, a pinned clock and
 * scripted random draws. SetUp opens the database and installs the random source; TearDown takes
 * the source out again before the fixture that owns it is destroyed. In between, the helpers write
 * rows through the shared dm and turn model results into plain strings for comparison.
 */
#include "WorldFixture.h"

#include "engine/base/Array.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "services/DataManager.h"
#include "services/StringUtil.h"
#include "support/DatabaseFixture.h"
#include "support/TestSupport.h"

using engine::Array;
using engine::Dictionary;
using engine::String;

long ScriptedRandom::next() {
    // Counted before the empty check, so a draw answered with the default 0 counts too.
    ++m_drawn;
    if (m_draws.empty()) return 0;
    long v = m_draws[m_position];
    m_position = (m_position + 1) % m_draws.size();
    return v;
}

void ScriptedRandom::script(std::vector<long> draws) {
    m_draws = std::move(draws);
    // The old position could lie past the end of a shorter list.
    m_position = 0;
    m_drawn = 0;
}

WorldTest::WorldTest()
    : now(testsupport::localMoment(2024, 6, 15, 12, 30, 0)), clock(testsupport::localMoment(2024, 6, 15, 12, 30, 0)) {}

void WorldTest::SetUp() {
    dm = testsupport::DatabaseFixture::openClean();
    engine::Random::setSource(&random);
}

void WorldTest::TearDown() {
    engine::Random::setSource(nullptr);
    engine::AutoreleasePool::current()->drain();
}

void WorldTest::put(const std::string& table, std::initializer_list<Row> rows) {
    for (const Row& row : rows) {
        std::string columns, marks;
        SqlValues values;
        for (const auto& cell : row) {
            // values does not hold the current cell yet, so the first name gets no comma: cells a
            // and b give "a,b" and "?,?".
            columns += (values.empty() ? "" : ",") + cell.first;
            marks += values.empty() ? "?" : ",?";
            values.emplace_back(cell.second);
        }
        // A failed insert ends put but not the calling test, which carries on without the row.
        ASSERT_EQ(dm->execute(("INSERT INTO " + table + " (" + columns + ") VALUES (" + marks + ")").c_str(), values), 0)
            << table;
    }
}

void WorldTest::exec(const std::string& sql) { ASSERT_EQ(dm->execute(sql.c_str(), {}), 0) << sql; }

std::string WorldTest::at(int seconds) const { return StringUtil::getStringDateAddSecond(seconds); }

std::string WorldTest::text(engine::Object* row, const char* key) { return testsupport::text(row, key); }

std::vector<std::string> WorldTest::column(Array* rows, const char* key) {
    std::vector<std::string> out;
    // A null array gives an empty vector, so column cannot tell null from no rows.
    if (rows)
        for (engine::Object* o : rows->objects()) out.push_back(text(o, key));
    return out;
}

Dictionary* WorldTest::dict(std::initializer_list<std::pair<const char*, std::string>> cells) {
    Dictionary* d = Dictionary::create();
    for (const auto& c : cells) d->setObject(String::create(c.second), c.first);
    return d;
}

Array* WorldTest::texts(std::initializer_list<std::string> values) {
    Array* a = Array::create();
    for (const std::string& v : values) a->addObject(String::create(v));
    return a;
}
