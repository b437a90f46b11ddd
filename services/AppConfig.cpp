#include "services/AppConfig.h"

#include <cstdlib>

namespace {

// Built-in defaults. The database key must match the one the server builds its database files with.
const char* const kDefaultDatabaseKey = "Qm4Xr8Vt2Lp6Hd9N";

std::string fromEnvironment(const char* name, const char* fallback) {
    const char* value = getenv(name);
    return value && *value ? std::string(value) : std::string(fallback);
}

}  // namespace

AppConfig& AppConfig::instance() {
    static AppConfig config;
    return config;
}

AppConfig::AppConfig() { reload(); }

void AppConfig::reload() { m_databaseKey = fromEnvironment("VOSK_DB_KEY", kDefaultDatabaseKey); }
