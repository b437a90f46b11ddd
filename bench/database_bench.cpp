// Reading a 10,000-row table through the database layer and the container against the same
// statements run directly through SQLite on the same connection, each direct side copying every
// column out as text: the whole table in one statement, 10,000 key lookups (one reused prepared
// statement directly), then pages and single rows in sort order (whose sort costs both sides
// alike). Storing a 1,000-unit server list in the unit box is measured against one transaction
// of plain prepared REPLACEs of the same rows. Each case reports container_ms, direct_ms and
// ratio (container / direct); the end of the run prints their spread over the repetitions.
// Reading row by row costs one sorted statement per row (about a minute for both sides), as on
// the device.
#include <benchmark/benchmark.h>
#include <sqlcipher/sqlite3.h>

#include <chrono>
#include <random>
#include <string>
#include <vector>

#include "engine/base/Array.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "model/ModelContainer.h"
#include "model/UnitBox.h"
#include "services/DataManager.h"
#include "support/DatabaseFixture.h"
#include "support/TestSupport.h"

#include "RatioReporter.h"

namespace {

const int kRows = 10000;
const int kPage = 50;

// The 10,000 rows the reading cases read, in shuffled order.
void seed(DataManager* dm) {
    std::vector<int> uids(kRows);
    for (int i = 0; i < kRows; ++i) uids[static_cast<size_t>(i)] = i + 1;
    std::mt19937 rng(7);
    std::shuffle(uids.begin(), uids.end(), rng);
    std::string sql = "BEGIN;DELETE FROM u_unitbox;";
    for (int uid : uids) {
        sql += "INSERT INTO u_unitbox (unit_uid, unit_id, level, exp, atk, hp, is_new, is_using, favorite_flg, "
               "unit_nickname) VALUES ('" + std::to_string(uid) + "','" + std::to_string(uid % 300) + "','" +
               std::to_string(uid % 80) + "','1200','350','900','0','1','0','ニックネーム');";
    }
    sql += "COMMIT;";
    dm->insert(sql.c_str());
}

DataManager* prepared() {
    static DataManager* dm = nullptr;
    if (dm) return dm;
    dm = testsupport::DatabaseFixture::openClean();
    seed(dm);
    return dm;
}

// Steps a prepared statement to its end, every column copied out as text with its name.
size_t stepAll(sqlite3_stmt* stmt) {
    size_t bytes = 0;
    int columns = sqlite3_column_count(stmt);
    while (sqlite3_step(stmt) == SQLITE_ROW) {
        for (int c = 0; c < columns; ++c) {
            const unsigned char* text = sqlite3_column_text(stmt, c);
            std::string value(text ? reinterpret_cast<const char*>(text) : "",
                              static_cast<size_t>(sqlite3_column_bytes(stmt, c)));
            std::string name(sqlite3_column_name(stmt, c));
            bytes += value.size() + name.size();
        }
    }
    return bytes;
}

// The statement as the container builds it, prepared and stepped directly.
size_t direct(sqlite3* db, const std::string& sql) {
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v2(db, sql.c_str(), -1, &stmt, nullptr);
    size_t bytes = stepAll(stmt);
    sqlite3_finalize(stmt);
    return bytes;
}

std::string ordered(const char* limit) {
    return std::string("SELECT * FROM u_unitbox ORDER BY unit_uid+0 ASC") + limit;
}

using Clock = std::chrono::steady_clock;
double seconds(Clock::time_point a, Clock::time_point b) { return std::chrono::duration<double>(b - a).count(); }

// Each iteration: untimed preparation, then the container's side, then the direct side, each
// timed; the container's time is the iteration's. Reports both sides and their ratio.
template <class Before, class Container, class Direct>
void sideBySide(benchmark::State& state, Before before, Container container, Direct direct) {
    double a = 0, b = 0;
    for (auto _ : state) {
        before();
        auto t0 = Clock::now();
        container();
        auto t1 = Clock::now();
        direct();
        auto t2 = Clock::now();
        a += seconds(t0, t1);
        b += seconds(t1, t2);
        state.SetIterationTime(seconds(t0, t1));
    }
    state.counters["container_ms"] = a * 1e3 / static_cast<double>(state.iterations());
    state.counters["direct_ms"] = b * 1e3 / static_cast<double>(state.iterations());
    state.counters["ratio"] = a / b;
}

void BM_WholeTable(benchmark::State& state) {
    DataManager* dm = prepared();
    sideBySide(
        state, [] {},
        [&] {
            engine::Array* rows = dm->select("SELECT * FROM u_unitbox");
            if (rows->count() != static_cast<unsigned>(kRows)) state.SkipWithError("the table lost rows");
            rows->release();
        },
        [&] {
            benchmark::DoNotOptimize(direct(dm->handle(), "SELECT * FROM u_unitbox"));
        });
}
BENCHMARK(BM_WholeTable)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(1.0);

void BM_KeyLookups(benchmark::State& state) {
    DataManager* dm = prepared();
    ModelContainer list("u_unitbox", "unit_uid", "unit_uid", nullptr);
    std::vector<std::string> keys;
    std::mt19937 rng(11);
    for (int i = 0; i < kRows; ++i) keys.push_back(std::to_string(rng() % kRows + 1));
    sideBySide(
        state, [] {},
        [&] {
            for (size_t i = 0; i < keys.size(); ++i) {
                if (!list.objectForKeyAndValue("unit_uid", keys[i], false)) state.SkipWithError("a key was not found");
                if (i % 500 == 499) engine::AutoreleasePool::current()->drain();
            }
            engine::AutoreleasePool::current()->drain();
        },
        [&] {
            sqlite3_stmt* stmt = nullptr;
            sqlite3_prepare_v2(dm->handle(), "SELECT * FROM u_unitbox WHERE unit_uid=?", -1, &stmt, nullptr);
            size_t bytes = 0;
            for (const std::string& key : keys) {
                sqlite3_bind_text(stmt, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
                bytes += stepAll(stmt);
                sqlite3_reset(stmt);
            }
            sqlite3_finalize(stmt);
            benchmark::DoNotOptimize(bytes);
        });
}
BENCHMARK(BM_KeyLookups)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(1.0);

// A server's unit list: 1,000 units of 100 kinds, as the answer's dictionaries hold them.
engine::Array* serverUnits() {
    auto* units = engine::Array::create();
    for (int i = 0; i < 1000; ++i) {
        auto* unit = engine::Dictionary::create();
        const char* columns[][2] = {{"unit_uid", nullptr}, {"unit_id", nullptr}, {"level", "12"},  {"exp", "3400"},
                                    {"unit_skill_level", "2"}, {"atk", "350"}, {"hp", "900"}, {"is_new", "0"},
                                    {"is_using", "0"}, {"favorite_flg", "0"}, {"unit_nickname", ""},
                                    {"friendship", "5"}, {"accessory_uid", "0"}};
        for (const auto& c : columns) {
            std::string value = c[1] ? c[1] : std::to_string(std::string(c[0]) == "unit_uid" ? 50000 + i : 1 + i % 100);
            unit->setObject(engine::String::create(value), c[0]);
        }
        units->addObject(unit);
    }
    return units;
}

// The same rows, copied so that both sides start from the server's dictionaries.
engine::Array* copyRows(engine::Array* rows) {
    auto* out = engine::Array::create();
    for (engine::Object* o : *rows) out->addObject(engine::Dictionary::createWithDictionary(static_cast<engine::Dictionary*>(o)));
    return out;
}

void BM_StoreUnitList(benchmark::State& state) {
    DataManager* dm = prepared();
    engine::Array* units = serverUnits();
    units->retain();
    engine::Array* answer = nullptr;
    sideBySide(
        state, [&] {
            engine::AutoreleasePool::current()->drain();
            answer = copyRows(units);
        },
        [&] {
            UnitBox::getInstance()->setList(answer);
            UnitBox::destroyInstance();
        },
        [&] {
            // The rows as stored: the box's own validation wrote the buffed columns into them.
            sqlite3* db = dm->handle();
            sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
            sqlite3_exec(db, "DELETE FROM u_unitbox", nullptr, nullptr, nullptr);
            auto* first = static_cast<engine::Dictionary*>(answer->objectAtIndex(0));
            std::string names, marks;
            for (const auto& e : *first) {
                names += (names.empty() ? "" : ",") + e.first;
                marks += marks.empty() ? "?" : ",?";
            }
            sqlite3_stmt* stmt = nullptr;
            sqlite3_prepare_v2(db, ("REPLACE INTO u_unitbox (" + names + ") VALUES (" + marks + ")").c_str(), -1, &stmt,
                               nullptr);
            for (engine::Object* o : *answer) {
                int column = 1;
                for (const auto& e : *static_cast<engine::Dictionary*>(o)) {
                    const std::string& text = static_cast<engine::String*>(e.second)->str();
                    sqlite3_bind_text(stmt, column++, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
                }
                sqlite3_step(stmt);
                sqlite3_reset(stmt);
            }
            sqlite3_finalize(stmt);
            sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
        });
    units->release();
    // The reading cases, in whatever order they run, find their 10,000 rows again.
    seed(dm);
}
BENCHMARK(BM_StoreUnitList)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(1.0);

// Rows in sort order, page by page (objectAtIndexAndCount) or, for pages of one, row by row
// (objectAtIndex), against the same sorted statements run directly.
void sortedReads(benchmark::State& state, int page) {
    DataManager* dm = prepared();
    ModelContainer list("u_unitbox", "unit_uid", "unit_uid", nullptr);
    sideBySide(
        state, [] {},
        [&] {
            unsigned n = list.count();
            for (unsigned start = 0; start < n; start += static_cast<unsigned>(page)) {
                if (page == 1)
                    benchmark::DoNotOptimize(list.objectAtIndex(start, false));
                else
                    benchmark::DoNotOptimize(list.objectAtIndexAndCount(start, static_cast<unsigned>(page), false));
                if (start % 500 == 499) engine::AutoreleasePool::current()->drain();
            }
            engine::AutoreleasePool::current()->drain();
        },
        [&] {
            size_t bytes = 0;
            for (int start = 0; start < kRows; start += page)
                bytes += direct(dm->handle(), ordered((" LIMIT " + std::to_string(page) + " OFFSET " +
                                                       std::to_string(start)).c_str()));
            benchmark::DoNotOptimize(bytes);
        });
}

void BM_PageByPage(benchmark::State& state) { sortedReads(state, kPage); }
BENCHMARK(BM_PageByPage)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(1.0);

void BM_ByIndex(benchmark::State& state) { sortedReads(state, 1); }
BENCHMARK(BM_ByIndex)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

// What --help says before the library's own options.
const char kAbout[] =
    "database_bench measures reading a 10,000-row table through the database layer and the container\n"
    "(the whole table, 10,000 key lookups, sorted pages and single rows: BM_WholeTable, BM_KeyLookups,\n"
    "BM_PageByPage, BM_ByIndex) and storing a 1,000-unit server list in the unit box\n"
    "(BM_StoreUnitList).\n"
    "It compares each with the same statements run directly through SQLite on the same connection\n"
    "(one reused prepared statement for the lookups, one transaction of plain REPLACEs for the store),\n"
    "in the same run; each case reports container_ms, direct_ms and their ratio, and the end of the\n"
    "run prints the ratios over the repetitions with the goals.\n";

}  // namespace

int main(int argc, char** argv) {
    return RatioReporter::runMain(argc, argv, kAbout, [](RatioReporter& reporter) {
        reporter.printCounter("whole table, rows / direct", "BM_WholeTable", "ratio", "at most 1.5x");
        reporter.printCounter("key lookups, container / one prepared statement", "BM_KeyLookups", "ratio",
                              "at most 1.5x");
        reporter.printCounter("1,000-unit list stored / one transaction of REPLACEs", "BM_StoreUnitList", "ratio",
                              "at most 5x");
        reporter.printCounter("sorted pages, container / direct", "BM_PageByPage", "ratio");
        reporter.printCounter("sorted single rows, container / direct", "BM_ByIndex", "ratio");
    });
}
