#pragma once
// The one place for configuration values: defaults built in, overridable from the environment.
// Read once at start-up; tests and tools may change values through the setters.
#include <string>

class AppConfig {
public:
    static AppConfig& instance();

    // Back to the built-in defaults, then the environment's overrides.
    void reload();

    // Passphrase of the encrypted local databases (16 ASCII letters and digits).
    // Environment: VOSK_DB_KEY. Never log it.
    const std::string& databaseKey() const { return m_databaseKey; }
    void setDatabaseKey(const std::string& key) { m_databaseKey = key; }

private:
    AppConfig();
    AppConfig(const AppConfig&) = delete;
    AppConfig& operator=(const AppConfig&) = delete;

    std::string m_databaseKey;
};
