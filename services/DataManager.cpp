#include "services/DataManager.h"

// sqlite3_key is declared only for codec builds.
#define SQLITE_HAS_CODEC 1
#include <sqlcipher/sqlite3.h>

#include <algorithm>
#include <cctype>
#include <unordered_map>

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/FaultInjection.h"
#include "engine/base/Log.h"
#include "engine/base/String.h"
#include "services/AppConfig.h"

DataManager* DataManager::s_instance = nullptr;

struct DataManager::Statement {
    sqlite3_stmt* stmt = nullptr;
    // Tables the statement writes, as the authorizer reported them when it was prepared.
    std::vector<std::string> written;
    // False when the text holds more than this one statement.
    bool wholeText = true;
};

namespace {

// Texts built with literals in them would otherwise fill the cache without end.
const size_t kMaxStatements = 200;

// Process-wide, so that counts cached under an earlier connection never look current.
uint64_t s_stampClock = 1;
uint64_t s_epoch = 1;
std::unordered_map<std::string, uint64_t>& tableStamps() {
    static std::unordered_map<std::string, uint64_t> stamps;
    return stamps;
}

std::string lowered(const char* text) {
    std::string out(text ? text : "");
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

}  // namespace

DataManager* DataManager::getInstance() {
    if (!s_instance) s_instance = new DataManager();
    return s_instance;
}

void DataManager::destroyInstance() {
    delete s_instance;
    s_instance = nullptr;
}

DataManager::DataManager() = default;

DataManager::~DataManager() {
    if (m_open || m_db) close();
}

void DataManager::setStoragePath(std::string path) { m_storagePath = std::move(path); }

void DataManager::checkStoragePath() {
    if (!m_storagePath.empty() && m_storagePath.back() != '/') m_storagePath += '/';
}

void DataManager::bumpEpoch() { s_epoch = ++s_stampClock; }

uint64_t DataManager::writeStamp(const std::string& table) {
    auto& stamps = tableStamps();
    auto it = stamps.find(lowered(table.c_str()));
    return it == stamps.end() ? s_epoch : std::max(s_epoch, it->second);
}

int DataManager::open() {
    if (m_open) return 0;
    checkStoragePath();
    std::string path = m_storagePath + "master.db";
    // Read-write without create: a missing file must not turn into an empty database.
    int rc = engine::FaultInjection::shouldFail("database open")
                 ? SQLITE_CANTOPEN
                 : sqlite3_open_v2(path.c_str(), &m_db, SQLITE_OPEN_READWRITE, nullptr);
    if (rc == SQLITE_OK) {
        const std::string& key = AppConfig::instance().databaseKey();
        rc = sqlite3_key(m_db, key.data(), static_cast<int>(key.size()));
    }
    if (rc == SQLITE_OK) rc = verifyKey("main");
    if (rc == SQLITE_OK) rc = run("PRAGMA journal_mode=off");
    if (rc != SQLITE_OK) {
        engine::log("database: cannot open master.db (code %d)", rc);
        sqlite3_close(m_db);
        m_db = nullptr;
        return rc;
    }
    sqlite3_set_authorizer(m_db, &DataManager::authorize, this);
    m_open = true;
    bumpEpoch();
    return 0;
}

int DataManager::attach() {
    if (!m_open) return 0;
    checkStoragePath();
    std::string path = m_storagePath + "user.db";
    const std::string& key = AppConfig::instance().databaseKey();
    // Path and key travel as bound values, so no character in them can change the statement.
    SqlValues values{SqlValue(path), SqlValue(key)};
    int rc = engine::FaultInjection::shouldFail("database attach") ? SQLITE_CANTOPEN
                                                                    : execute("ATTACH DATABASE ? AS user KEY ?", values);
    if (rc == SQLITE_OK) {
        rc = verifyKey("user");
        if (rc != SQLITE_OK) {
            dropStatements();
            run("DETACH DATABASE user");
        }
    }
    if (rc == SQLITE_OK) rc = run("PRAGMA user.journal_mode=off");
    if (rc != SQLITE_OK) {
        engine::log("database: cannot attach user.db (code %d)", rc);
        return rc;
    }
    bumpEpoch();
    return 0;
}

int DataManager::close() {
    dropStatements();
    m_depth = 0;
    int rc = sqlite3_close(m_db);
    m_db = nullptr;
    m_open = false;
    bumpEpoch();
    return rc;
}

int DataManager::verifyKey(const char* schema) {
    // A wrong key shows only when the first page is read.
    std::string sql = std::string("SELECT count(*) FROM ") + schema + ".sqlite_master";
    sqlite3_stmt* stmt = nullptr;
    int rc = sqlite3_prepare_v2(m_db, sql.c_str(), -1, &stmt, nullptr);
    if (rc == SQLITE_OK) {
        rc = sqlite3_step(stmt);
        if (rc == SQLITE_ROW || rc == SQLITE_DONE) rc = SQLITE_OK;
    }
    sqlite3_finalize(stmt);
    return rc;
}

int DataManager::authorize(void* self, int action, const char* a1, const char*, const char*, const char*) {
    auto* manager = static_cast<DataManager*>(self);
    switch (action) {
    case SQLITE_INSERT:
    case SQLITE_UPDATE:
    case SQLITE_DELETE:
    case SQLITE_DROP_TABLE:
        if (a1) manager->m_written.push_back(lowered(a1));
        break;
    default:
        break;
    }
    return SQLITE_OK;
}

void DataManager::beginWrite() {
    m_written.clear();
    m_changesBefore = m_db ? sqlite3_total_changes(m_db) : 0;
}

void DataManager::endWrite(int rc) {
    if (m_written.empty()) return;
    if (rc == SQLITE_OK || (m_db && sqlite3_total_changes(m_db) != m_changesBefore)) {
        uint64_t stamp = ++s_stampClock;
        for (const std::string& table : m_written) tableStamps()[table] = stamp;
    }
    m_written.clear();
}

int DataManager::run(const char* sql) {
    if (!m_db) return SQLITE_MISUSE;
    if (!sql) return SQLITE_MISUSE;
    beginWrite();
    char* error = nullptr;
    int rc = sqlite3_exec(m_db, sql, nullptr, nullptr, &error);
    sqlite3_free(error);
    endWrite(rc);
    return rc;
}

int DataManager::create(const char* sql) { return run(sql); }
int DataManager::insert(const char* sql) { return run(sql); }
int DataManager::update(const char* sql) { return run(sql); }
int DataManager::remove(const char* sql) { return run(sql); }

int DataManager::bindAll(sqlite3_stmt* stmt, const SqlValues& values) {
    int count = sqlite3_bind_parameter_count(stmt);
    if (count != static_cast<int>(values.size())) return SQLITE_RANGE;
    for (int i = 0; i < count; ++i) {
        const SqlValue& v = values[static_cast<size_t>(i)];
        int rc = SQLITE_OK;
        switch (v.kind()) {
        case SqlValue::kNull: rc = sqlite3_bind_null(stmt, i + 1); break;
        case SqlValue::kInteger: rc = sqlite3_bind_int64(stmt, i + 1, v.integer()); break;
        case SqlValue::kReal: rc = sqlite3_bind_double(stmt, i + 1, v.real()); break;
        case SqlValue::kText:
            rc = sqlite3_bind_text64(stmt, i + 1, v.text().data(), v.text().size(), SQLITE_STATIC, SQLITE_UTF8);
            break;
        }
        if (rc != SQLITE_OK) return rc;
    }
    return SQLITE_OK;
}

void DataManager::dropStatements() {
    for (auto& entry : m_statements) sqlite3_finalize(entry.second->stmt);
    m_statements.clear();
}

DataManager::Statement* DataManager::statement(const char* sql, int& rc, bool wholeText) {
    auto it = m_statements.find(sql);
    if (it != m_statements.end()) {
        m_written.insert(m_written.end(), it->second->written.begin(), it->second->written.end());
        rc = it->second->wholeText || !wholeText ? SQLITE_OK : SQLITE_MISUSE;
        return rc == SQLITE_OK ? it->second.get() : nullptr;
    }
    if (m_statements.size() >= kMaxStatements) dropStatements();
    auto entry = std::make_unique<Statement>();
    const char* tail = nullptr;
    const size_t writtenBefore = m_written.size();
    rc = sqlite3_prepare_v2(m_db, sql, -1, &entry->stmt, &tail);
    if (rc == SQLITE_OK && !entry->stmt) rc = SQLITE_MISUSE;
    if (rc != SQLITE_OK) {
        sqlite3_finalize(entry->stmt);
        return nullptr;
    }
    if (tail) {
        while (*tail && std::isspace(static_cast<unsigned char>(*tail))) ++tail;
        entry->wholeText = !*tail || (tail[0] == ';' && tail[1] == '\0');
    }
    entry->written.assign(m_written.begin() + static_cast<std::ptrdiff_t>(writtenBefore), m_written.end());
    Statement* kept = entry.get();
    m_statements.emplace(sql, std::move(entry));
    if (!kept->wholeText && wholeText) {
        rc = SQLITE_MISUSE;
        return nullptr;
    }
    return kept;
}

void DataManager::finish(Statement* s) {
    // Reset at once: a statement left mid-step would hold its read lock, and a bound text
    // must not outlive its caller's value.
    sqlite3_reset(s->stmt);
    sqlite3_clear_bindings(s->stmt);
}

engine::Array* DataManager::selectRows(const char* sql, const SqlValues* values) {
    auto* rows = new engine::Array();
    if (!m_db || !sql) return rows;
    beginWrite();
    int rc = SQLITE_OK;
    Statement* s = statement(sql, rc, false);
    if (!s || (values && bindAll(s->stmt, *values) != SQLITE_OK)) {
        if (s) finish(s);
        m_written.clear();
        return rows;
    }
    sqlite3_stmt* stmt = s->stmt;
    const int columns = sqlite3_column_count(stmt);
    // Names once per call rather than once per row.
    std::vector<std::string> names;
    names.reserve(static_cast<size_t>(columns));
    for (int c = 0; c < columns; ++c) {
        const char* name = sqlite3_column_name(stmt, c);
        names.emplace_back(name ? name : "");
    }
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        auto* row = new engine::Dictionary();
        row->reserve(static_cast<unsigned int>(columns));
        for (int c = 0; c < columns; ++c) {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, c));
            const auto bytes = static_cast<size_t>(sqlite3_column_bytes(stmt, c));
            auto* value = text ? new engine::String(std::string(text, bytes)) : new engine::String();
            row->setObject(value, names[static_cast<size_t>(c)]);
            value->release();
        }
        rows->addObject(row);
        row->release();
    }
    finish(s);
    endWrite(rc == SQLITE_DONE ? SQLITE_OK : rc);
    return rows;
}

engine::Array* DataManager::select(const char* sql) { return selectRows(sql, nullptr); }

engine::Array* DataManager::select(const char* sql, const SqlValues& values) { return selectRows(sql, &values); }

engine::Array* DataManager::select_ar(const char* sql) {
    engine::Array* rows = select(sql);
    rows->autorelease();
    return rows;
}

engine::Array* DataManager::select_ar(const char* sql, const SqlValues& values) {
    engine::Array* rows = select(sql, values);
    rows->autorelease();
    return rows;
}

int DataManager::execute(const char* sql, const SqlValues& values) {
    if (!m_db || !sql) return SQLITE_MISUSE;
    beginWrite();
    int rc = SQLITE_OK;
    // One statement only: a bound write never carries a second one along.
    Statement* s = statement(sql, rc, true);
    if (s) {
        rc = bindAll(s->stmt, values);
        if (rc == SQLITE_OK) {
            while ((rc = sqlite3_step(s->stmt)) == SQLITE_ROW) {
            }
            if (rc == SQLITE_DONE) rc = SQLITE_OK;
        }
        finish(s);
    }
    endWrite(rc);
    return rc;
}

int DataManager::journal(const char* mode) {
    // Without a schema name the mode applies to every attached database.
    return run((std::string("PRAGMA journal_mode=") + mode).c_str());
}

int DataManager::beginTransaction() {
    if (!m_db) return SQLITE_MISUSE;
    // With the journal off a rollback would leave the tables half written.
    if (m_depth == 0) {
        int rc = journal("memory");
        if (rc != SQLITE_OK) return rc;
    }
    int rc = run(("SAVEPOINT t" + std::to_string(m_depth + 1)).c_str());
    if (rc != SQLITE_OK) {
        if (m_depth == 0) journal("off");
        return rc;
    }
    ++m_depth;
    return SQLITE_OK;
}

int DataManager::commitTransaction() {
    if (!m_db || m_depth == 0) return SQLITE_MISUSE;
    int rc = run(("RELEASE t" + std::to_string(m_depth)).c_str());
    if (rc != SQLITE_OK) return rc;
    if (--m_depth == 0) journal("off");
    return SQLITE_OK;
}

int DataManager::rollbackTransaction() {
    if (!m_db || m_depth == 0) return SQLITE_MISUSE;
    const std::string name = "t" + std::to_string(m_depth);
    int rc = run(("ROLLBACK TO " + name).c_str());
    int released = run(("RELEASE " + name).c_str());
    --m_depth;
    if (m_depth == 0) journal("off");
    // Counts cached while the undone rows stood must not look current.
    bumpEpoch();
    return rc != SQLITE_OK ? rc : released;
}
