#include "support/StatementTrace.h"

#include <sqlcipher/sqlite3.h>

namespace testsupport {

StatementTrace::StatementTrace(sqlite3* db) : m_db(db) {
    if (m_db) sqlite3_trace_v2(m_db, SQLITE_TRACE_STMT, &StatementTrace::onTrace, this);
}

StatementTrace::~StatementTrace() {
    if (m_db) sqlite3_trace_v2(m_db, 0, nullptr, nullptr);
}

int StatementTrace::onTrace(unsigned type, void* self, void* p, void* x) {
    if (type != SQLITE_TRACE_STMT) return 0;
    auto* trace = static_cast<StatementTrace*>(self);
    const char* text = static_cast<const char*>(x);
    if (text && text[0] == '-' && text[1] == '-') return 0;  // trigger bodies
    trace->m_statements.push_back(text ? text : "");
    char* expanded = sqlite3_expanded_sql(static_cast<sqlite3_stmt*>(p));
    trace->m_expanded.push_back(expanded ? expanded : "");
    sqlite3_free(expanded);
    return 0;
}

void StatementTrace::clear() {
    m_statements.clear();
    m_expanded.clear();
}

size_t StatementTrace::count(const std::string& fragment) const {
    size_t n = 0;
    for (const std::string& s : m_statements)
        if (s.find(fragment) != std::string::npos) ++n;
    return n;
}

}  // namespace testsupport
