/*
 * Fills the configuration values from environment variables, with a built-in default where a
 * variable gives nothing. The first call of instance() constructs the object and the constructor
 * runs reload(), so no getter can see an unfilled value. The four device values are not held here:
 * their getters and setters pass straight through to the answers kept behind java::JavaVM, which
 * reload() resets as well. A reload() overwrites whatever the setters changed before it.
 */
#include "services/AppConfig.h"

#include <cstdlib>

#include "java/JavaVM.h"

namespace {

// Built-in defaults. The protocol key must match the game server's.
const char* const kDefaultProtocolKey = "Tn5WqLs8Dh2Mk7Pz4Rc9Xv6Gj3Fa0Ub1";
const char* const kDefaultServerBaseUrl = "https://api.vosk.example";
const char* const kDefaultResourceBaseUrl = "https://cdn.vosk.example/Resources/production/";
// Must match the key the server builds its database files with.
const char* const kDefaultDatabaseKey = "Qm4Xr8Vt2Lp6Hd9N";
const char* const kDefaultStorePageUrl = "market://details?id=com.orvo.zelmora";
const char* const kDefaultStoreSiteUrl = "https://play.store.example";
const char* const kDefaultMaintenancePageUrl = "https://info.vosk.example/maintenance/index.html";
const char* const kDefaultSupportSiteUrl = "https://support.vosk.example/?site_domain=vosk";
const char* const kDefaultAnalyticsAppKey = "K7JF8KI8MX9MV8OF4DDM";
const char* const kDefaultStoreCustomSecret = "Vk9cS8iDo3Hk9Zg0Es0";
const char* const kDefaultRaidServerUrl = "ws://raid.vosk.example:3000";
const char* const kDefaultTwitterBaseUrl = "https://twitter.com";
const char* const kDefaultLineBaseUrl = "http://line.me";
const char* const kDefaultFacebookBaseUrl = "https://www.facebook.com";
const char* const kDefaultGameSiteUrl = "https://www.vosk.example/";

// An unset variable and one set to the empty text count alike, so a default cannot be blanked from
// the environment: with VOSK_LINE_URL set to nothing the result is still kDefaultLineBaseUrl.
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
    // This also runs while instance() is still constructing its static object, so nothing reached
    // from here may call AppConfig::instance(): re-entering that initialisation is undefined
    // behaviour.
    java::JavaVM::shared()->resetAnswers();
    m_databaseKey = fromEnvironment("VOSK_DB_KEY", kDefaultDatabaseKey);
    m_storePageUrl = fromEnvironment("VOSK_STORE_URL", kDefaultStorePageUrl);
    m_storeSiteUrl = fromEnvironment("VOSK_STORE_SITE_URL", kDefaultStoreSiteUrl);
    m_maintenancePageUrl = fromEnvironment("VOSK_MAINTENANCE_URL", kDefaultMaintenancePageUrl);
    m_supportSiteUrl = fromEnvironment("VOSK_SUPPORT_URL", kDefaultSupportSiteUrl);
    m_analyticsAppKey = fromEnvironment("VOSK_ANALYTICS_KEY", kDefaultAnalyticsAppKey);
    m_storeCustomSecret = fromEnvironment("VOSK_STORE_SECRET", kDefaultStoreCustomSecret);
    m_raidServerUrl = fromEnvironment("VOSK_RAID_URL", kDefaultRaidServerUrl);
    // The one value whose fallback is empty; the empty path has a meaning of its own and is not an
    // error.
    m_raidCaFile = fromEnvironment("VOSK_RAID_CA_FILE", "");
    m_twitterBaseUrl = fromEnvironment("VOSK_TWITTER_URL", kDefaultTwitterBaseUrl);
    m_lineBaseUrl = fromEnvironment("VOSK_LINE_URL", kDefaultLineBaseUrl);
    m_facebookBaseUrl = fromEnvironment("VOSK_FACEBOOK_URL", kDefaultFacebookBaseUrl);
    m_gameSiteUrl = fromEnvironment("VOSK_SITE_URL", kDefaultGameSiteUrl);
}

// The getters return a reference into the answers and not a copy. A caller that needs the value to
// survive a setter or a reload() has to copy it.
const std::string& AppConfig::deviceUuid() const { return java::JavaVM::shared()->answers().deviceId; }
void AppConfig::setDeviceUuid(const std::string& v) { java::JavaVM::shared()->answers().deviceId = v; }
const std::string& AppConfig::appVersion() const { return java::JavaVM::shared()->answers().version; }
void AppConfig::setAppVersion(const std::string& v) { java::JavaVM::shared()->answers().version = v; }
const std::string& AppConfig::deviceInfo() const { return java::JavaVM::shared()->answers().deviceInfo; }
void AppConfig::setDeviceInfo(const std::string& v) { java::JavaVM::shared()->answers().deviceInfo = v; }
const std::string& AppConfig::userAgent() const { return java::JavaVM::shared()->answers().userAgent; }
void AppConfig::setUserAgent(const std::string& v) { java::JavaVM::shared()->answers().userAgent = v; }
