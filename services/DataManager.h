#pragma once
// The one owner of the local database: "master.db" opened as the main schema and "user.db"
// attached as "user", both encrypted with the configured database key. Main thread only.
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "services/SqlValue.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {
class Array;
}

class DataManager {
public:
    virtual ~DataManager();

    // 0 on success (or when already open), else the SQLite code of the failing step.
    // A missing "master.db" is an error: it is never created here.
    virtual int open();
    // 0 on success or when not open, else the SQLite code of the failing step.
    virtual int attach();
    virtual int close();
    // A new array (owned by the caller) of row dictionaries; empty when the statement fails.
    // Only the first statement of the text runs.
    virtual engine::Array* select(const char* sql);
    // Each runs the whole text and returns the SQLite code (0 on success).
    virtual int create(const char* sql);
    virtual int insert(const char* sql);
    virtual int update(const char* sql);
    virtual int remove(const char* sql);

    static DataManager* getInstance();
    static void destroyInstance();

    void setStoragePath(std::string path);
    // Appends "/" to a non-empty path that lacks it.
    void checkStoragePath();
    // The same rows as select, autoreleased.
    engine::Array* select_ar(const char* sql);

    // Bound forms: every "?" of the statement takes the next value.
    engine::Array* select(const char* sql, const SqlValues& values);
    engine::Array* select_ar(const char* sql, const SqlValues& values);
    // Runs exactly one statement; 0 on success.
    int execute(const char* sql, const SqlValues& values);

    // A transaction for a group of writes: nested ones are savepoints inside the outer one. While
    // one is open the journal is kept in memory so that a rollback restores the tables.
    // 0 on success, else the SQLite code.
    int beginTransaction();
    int commitTransaction();
    // Undoes every write since the matching beginTransaction.
    int rollbackTransaction();
    int transactionDepth() const { return m_depth; }

    // Statements of the bound forms stay prepared on the connection, keyed by their text.
    size_t cachedStatements() const { return m_statements.size(); }

    bool isOpen() const { return m_open; }
    const std::string& storagePath() const { return m_storagePath; }
    // The connection, for diagnostics in tests (trace hooks); null while closed.
    sqlite3* handle() const { return m_db; }

    // Changes whenever a table's rows may have changed, through any statement of any instance.
    // Containers compare it to know whether a cached row count still holds.
    static uint64_t writeStamp(const std::string& table);

protected:
    DataManager();

private:
    DataManager(const DataManager&) = delete;
    DataManager& operator=(const DataManager&) = delete;

    struct Statement;

    int run(const char* sql);
    engine::Array* selectRows(const char* sql, const SqlValues* values);
    // The prepared statement for sql, reset and with its written tables in m_written; null on error
    // (rc set). Only statements that take the whole text are kept.
    Statement* statement(const char* sql, int& rc, bool wholeText);
    void finish(Statement* s);
    void dropStatements();
    int journal(const char* mode);
    int bindAll(sqlite3_stmt* stmt, const SqlValues& values);
    int verifyKey(const char* schema);
    void beginWrite();
    void endWrite(int rc);
    static int authorize(void* self, int action, const char* a1, const char* a2, const char* db, const char* trigger);
    static void bumpEpoch();

    sqlite3* m_db = nullptr;
    std::string m_storagePath;
    bool m_open = false;
    // Tables that the statements of the current call write, as the authorizer reports them.
    std::vector<std::string> m_written;
    int m_changesBefore = 0;
    std::unordered_map<std::string, std::unique_ptr<Statement>> m_statements;
    int m_depth = 0;

    static DataManager* s_instance;
};
