#pragma once
// The one place for configuration values: defaults built in, overridable from the environment.
// Read once at start-up; tests and tools may change values through the setters.
#include <string>

class AppConfig {
public:
    static AppConfig& instance();

    // Back to the built-in defaults, then the environment's overrides.
    void reload();

    // Key shared with the game server (32 ASCII letters and digits): the session key before the
    // first login and the key of the packaged public-key file. Environment: VOSK_PROTOCOL_KEY.
    // Never log it.
    const std::string& protocolKey() const { return m_protocolKey; }
    void setProtocolKey(const std::string& key) { m_protocolKey = key; }

    // The game server's API root, without trailing slash. Environment: VOSK_SERVER_URL.
    const std::string& serverBaseUrl() const { return m_serverBaseUrl; }
    void setServerBaseUrl(const std::string& url) { m_serverBaseUrl = url; }

    // The asset host's directory, ending in "/Resources/production/". Environment: VOSK_RESOURCE_URL.
    const std::string& resourceBaseUrl() const { return m_resourceBaseUrl; }
    void setResourceBaseUrl(const std::string& url) { m_resourceBaseUrl = url; }

    // What the phone reports about itself: the answers of the Java side's device methods
    // (java::JavaVM; environment VOSK_DEVICE_UUID, VOSK_APP_VERSION, VOSK_DEVICE_INFO,
    // VOSK_USER_AGENT). reload() puts them back to their defaults too.
    const std::string& deviceUuid() const;
    void setDeviceUuid(const std::string& v);
    const std::string& appVersion() const;
    void setAppVersion(const std::string& v);
    const std::string& deviceInfo() const;
    void setDeviceInfo(const std::string& v);
    const std::string& userAgent() const;
    void setUserAgent(const std::string& v);

    // Passphrase of the encrypted local databases (16 ASCII letters and digits); the server builds
    // its database files with the same one. Environment: VOSK_DB_KEY. Never log it.
    const std::string& databaseKey() const { return m_databaseKey; }
    void setDatabaseKey(const std::string& key) { m_databaseKey = key; }

    // The app's page in the platform's app store, opened for a version-up. Environment:
    // VOSK_STORE_URL.
    const std::string& storePageUrl() const { return m_storePageUrl; }
    void setStorePageUrl(const std::string& url) { m_storePageUrl = url; }

    // The app's details page on the store's web site (scheme and host; the path and query are the
    // caller's). Environment: VOSK_STORE_SITE_URL.
    const std::string& storeSiteUrl() const { return m_storeSiteUrl; }
    void setStoreSiteUrl(const std::string& url) { m_storeSiteUrl = url; }

    // The maintenance notice page, a static site apart from the game server. Environment:
    // VOSK_MAINTENANCE_URL.
    const std::string& maintenancePageUrl() const { return m_maintenancePageUrl; }
    // The support site the title's help button opens, its query ("site_domain") naming the
    // product's page. Environment: VOSK_SUPPORT_URL.
    const std::string& supportSiteUrl() const { return m_supportSiteUrl; }
    void setSupportSiteUrl(const std::string& url) { m_supportSiteUrl = url; }
    void setMaintenancePageUrl(const std::string& url) { m_maintenancePageUrl = url; }

    // App key of the analytics service (20 upper-case letters and digits). Environment:
    // VOSK_ANALYTICS_KEY.
    const std::string& analyticsAppKey() const { return m_analyticsAppKey; }
    void setAnalyticsAppKey(const std::string& key) { m_analyticsAppKey = key; }

    // Custom secret handed to the in-app store package (19 characters). Environment:
    // VOSK_STORE_SECRET. Never log it.
    const std::string& storeCustomSecret() const { return m_storeCustomSecret; }
    void setStoreCustomSecret(const std::string& secret) { m_storeCustomSecret = secret; }

    // The raid room server's WebSocket URL, ws://host:port or wss://host:port.
    // Environment: VOSK_RAID_URL.
    const std::string& raidServerUrl() const { return m_raidServerUrl; }
    void setRaidServerUrl(const std::string& url) { m_raidServerUrl = url; }
    // A CA file for wss:// to the raid server; empty uses the system's trust store.
    // Environment: VOSK_RAID_CA_FILE.
    const std::string& raidCaFile() const { return m_raidCaFile; }
    void setRaidCaFile(const std::string& path) { m_raidCaFile = path; }

    // Outside share pages of the invitation screens (scheme and host; the paths are the callers'),
    // and the game's own web site. Environment: VOSK_TWITTER_URL, VOSK_LINE_URL,
    // VOSK_FACEBOOK_URL, VOSK_SITE_URL.
    const std::string& twitterBaseUrl() const { return m_twitterBaseUrl; }
    void setTwitterBaseUrl(const std::string& url) { m_twitterBaseUrl = url; }
    const std::string& lineBaseUrl() const { return m_lineBaseUrl; }
    void setLineBaseUrl(const std::string& url) { m_lineBaseUrl = url; }
    const std::string& facebookBaseUrl() const { return m_facebookBaseUrl; }
    void setFacebookBaseUrl(const std::string& url) { m_facebookBaseUrl = url; }
    const std::string& gameSiteUrl() const { return m_gameSiteUrl; }
    void setGameSiteUrl(const std::string& url) { m_gameSiteUrl = url; }

private:
    AppConfig();
    AppConfig(const AppConfig&) = delete;
    AppConfig& operator=(const AppConfig&) = delete;

    std::string m_protocolKey;
    std::string m_serverBaseUrl;
    std::string m_resourceBaseUrl;
    std::string m_databaseKey;
    std::string m_storePageUrl;
    std::string m_storeSiteUrl;
    std::string m_maintenancePageUrl;
    std::string m_supportSiteUrl;
    std::string m_raidServerUrl;
    std::string m_raidCaFile;
    std::string m_analyticsAppKey;
    std::string m_storeCustomSecret;
    std::string m_twitterBaseUrl;
    std::string m_lineBaseUrl;
    std::string m_facebookBaseUrl;
    std::string m_gameSiteUrl;
};
