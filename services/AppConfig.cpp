#include "services/AppConfig.h"

#include <cstdlib>

namespace {

// Built-in defaults. The protocol key must match the game server's.
const char* const kDefaultProtocolKey = "Tn5WqLs8Dh2Mk7Pz4Rc9Xv6Gj3Fa0Ub1";
const char* const kDefaultServerBaseUrl = "https://api.vosk.example";
const char* const kDefaultResourceBaseUrl = "https://cdn.vosk.example/Resources/production/";
const char* const kDefaultDeviceUuid = "0000000000000001";
const char* const kDefaultAppVersion = "1.0.0";
const char* const kDefaultDeviceInfo = "Linux headless";
const char* const kDefaultUserAgent = "Vosk/1.0.0 (Linux; headless)";
// Must match the key the server builds its database files with.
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

void AppConfig::reload() {
    m_protocolKey = fromEnvironment("VOSK_PROTOCOL_KEY", kDefaultProtocolKey);
    m_serverBaseUrl = fromEnvironment("VOSK_SERVER_URL", kDefaultServerBaseUrl);
    m_resourceBaseUrl = fromEnvironment("VOSK_RESOURCE_URL", kDefaultResourceBaseUrl);
    m_deviceUuid = fromEnvironment("VOSK_DEVICE_UUID", kDefaultDeviceUuid);
    m_appVersion = fromEnvironment("VOSK_APP_VERSION", kDefaultAppVersion);
    m_deviceInfo = fromEnvironment("VOSK_DEVICE_INFO", kDefaultDeviceInfo);
    m_userAgent = fromEnvironment("VOSK_USER_AGENT", kDefaultUserAgent);
    m_databaseKey = fromEnvironment("VOSK_DB_KEY", kDefaultDatabaseKey);
}
