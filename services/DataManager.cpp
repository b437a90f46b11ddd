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

namespace {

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
        if (rc != SQLITE_OK) run("DETACH DATABASE user");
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

engine::Array* DataManager::selectRows(const char* sql, const SqlValues* values) {
    auto* rows = new engine::Array();
    if (!m_db || !sql) return rows;
    sqlite3_stmt* stmt = nullptr;
    beginWrite();
    int rc = sqlite3_prepare_v2(m_db, sql, -1, &stmt, nullptr);
    if (rc != SQLITE_OK || !stmt) {
        sqlite3_finalize(stmt);
        m_written.clear();
        return rows;
    }
    if (values && bindAll(stmt, *values) != SQLITE_OK) {
        sqlite3_finalize(stmt);
        m_written.clear();
        return rows;
    }
    int columns = sqlite3_column_count(stmt);
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        auto* row = new engine::Dictionary();
        for (int c = 0; c < columns; ++c) {
            const unsigned char* text = sqlite3_column_text(stmt, c);
            int bytes = sqlite3_column_bytes(stmt, c);
            auto* value = text ? new engine::String(std::string(reinterpret_cast<const char*>(text),
                                                                static_cast<size_t>(bytes)))
                               : new engine::String();
            const char* name = sqlite3_column_name(stmt, c);
            row->setObject(value, name ? name : "");
            value->release();
        }
        rows->addObject(row);
        row->release();
    }
    sqlite3_reset(stmt);
    sqlite3_finalize(stmt);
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
    sqlite3_stmt* stmt = nullptr;
    const char* tail = nullptr;
    beginWrite();
    int rc = sqlite3_prepare_v2(m_db, sql, -1, &stmt, &tail);
    if (rc == SQLITE_OK && !stmt) rc = SQLITE_MISUSE;
    if (rc == SQLITE_OK && tail) {
        // One statement only: a bound write never carries a second one along.
        while (*tail && std::isspace(static_cast<unsigned char>(*tail))) ++tail;
        if (*tail && !(tail[0] == ';' && tail[1] == '\0')) rc = SQLITE_MISUSE;
    }
    if (rc == SQLITE_OK) rc = bindAll(stmt, values);
    if (rc == SQLITE_OK) {
        while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        }
        if (rc == SQLITE_DONE) rc = SQLITE_OK;
    }
    sqlite3_finalize(stmt);
    endWrite(rc);
    return rc;
}
