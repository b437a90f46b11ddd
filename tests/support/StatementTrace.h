#pragma once
// Records the statements the database runs, through SQLite's trace hook, while in scope.
#include <string>
#include <vector>

struct sqlite3;

namespace testsupport {

class StatementTrace {
public:
    explicit StatementTrace(sqlite3* db);
    ~StatementTrace();
    StatementTrace(const StatementTrace&) = delete;
    StatementTrace& operator=(const StatementTrace&) = delete;

    // Statement texts as prepared ("?" for bound values).
    const std::vector<std::string>& statements() const { return m_statements; }
    // The same with the bound values written in.
    const std::vector<std::string>& expanded() const { return m_expanded; }
    void clear();
    // How many statements contain the fragment.
    size_t count(const std::string& fragment) const;

private:
    static int onTrace(unsigned type, void* self, void* p, void* x);
    sqlite3* m_db;
    std::vector<std::string> m_statements;
    std::vector<std::string> m_expanded;
};

}  // namespace testsupport
