// Reading a 10,000-row table in sort order, page by page and row by row, through the container
// against the same statements run directly through SQLite on the same connection.
// Reports each side's time and their ratio (container / direct). Reading row by row costs one
// sorted statement per row (about a minute for both sides together), as on the device.
#include <benchmark/benchmark.h>
#include <sqlcipher/sqlite3.h>

#include <chrono>
#include <random>
#include <string>
#include <vector>

#include "engine/base/Array.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Dictionary.h"
#include "model/ModelContainer.h"
#include "services/DataManager.h"
#include "support/DatabaseFixture.h"
#include "support/TestSupport.h"

namespace {

const int kRows = 10000;
const int kPage = 50;

DataManager* prepared() {
    static DataManager* dm = nullptr;
    if (dm) return dm;
    dm = testsupport::DatabaseFixture::openClean();
    std::vector<int> uids(kRows);
    for (int i = 0; i < kRows; ++i) uids[static_cast<size_t>(i)] = i + 1;
    std::mt19937 rng(7);
    std::shuffle(uids.begin(), uids.end(), rng);
    std::string sql = "BEGIN;";
    for (int uid : uids) {
        sql += "INSERT INTO u_unitbox (unit_uid, unit_id, level, exp, atk, hp, is_new, is_using, favorite_flg, "
               "unit_nickname) VALUES ('" + std::to_string(uid) + "','" + std::to_string(uid % 300) + "','" +
               std::to_string(uid % 80) + "','1200','350','900','0','1','0','ニックネーム');";
    }
    sql += "COMMIT;";
    dm->insert(sql.c_str());
    return dm;
}

// The statement as the container builds it, stepped directly, every column copied out as text.
size_t direct(sqlite3* db, const std::string& sql) {
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v2(db, sql.c_str(), -1, &stmt, nullptr);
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
    sqlite3_finalize(stmt);
    return bytes;
}

std::string ordered(const char* limit) {
    return std::string("SELECT * FROM u_unitbox ORDER BY unit_uid+0 ASC") + limit;
}

using Clock = std::chrono::steady_clock;
double seconds(Clock::time_point a, Clock::time_point b) { return std::chrono::duration<double>(b - a).count(); }

void report(benchmark::State& state, double container, double baseline) {
    state.counters["container_ms"] = container * 1e3 / static_cast<double>(state.iterations());
    state.counters["direct_ms"] = baseline * 1e3 / static_cast<double>(state.iterations());
    state.counters["ratio"] = container / baseline;
}

void BM_PageByPage(benchmark::State& state) {
    DataManager* dm = prepared();
    ModelContainer list("u_unitbox", "unit_uid", "unit_uid", nullptr);
    double container = 0, baseline = 0;
    for (auto _ : state) {
        auto t0 = Clock::now();
        unsigned n = list.count();
        for (unsigned start = 0; start < n; start += kPage) benchmark::DoNotOptimize(list.objectAtIndexAndCount(start, kPage, false));
        engine::AutoreleasePool::current()->drain();
        auto t1 = Clock::now();
        size_t bytes = 0;
        for (int start = 0; start < kRows; start += kPage)
            bytes += direct(dm->handle(), ordered((" LIMIT " + std::to_string(kPage) + " OFFSET " + std::to_string(start)).c_str()));
        benchmark::DoNotOptimize(bytes);
        auto t2 = Clock::now();
        container += seconds(t0, t1);
        baseline += seconds(t1, t2);
        state.SetIterationTime(seconds(t0, t1));
    }
    report(state, container, baseline);
}
BENCHMARK(BM_PageByPage)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(1.0);

void BM_ByIndex(benchmark::State& state) {
    DataManager* dm = prepared();
    ModelContainer list("u_unitbox", "unit_uid", "unit_uid", nullptr);
    double container = 0, baseline = 0;
    for (auto _ : state) {
        auto t0 = Clock::now();
        unsigned n = list.count();
        for (unsigned i = 0; i < n; ++i) {
            benchmark::DoNotOptimize(list.objectAtIndex(i, false));
            if (i % 500 == 499) engine::AutoreleasePool::current()->drain();
        }
        engine::AutoreleasePool::current()->drain();
        auto t1 = Clock::now();
        size_t bytes = 0;
        for (int i = 0; i < kRows; ++i) bytes += direct(dm->handle(), ordered((" LIMIT 1 OFFSET " + std::to_string(i)).c_str()));
        benchmark::DoNotOptimize(bytes);
        auto t2 = Clock::now();
        container += seconds(t0, t1);
        baseline += seconds(t1, t2);
        state.SetIterationTime(seconds(t0, t1));
    }
    report(state, container, baseline);
}
BENCHMARK(BM_ByIndex)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
