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

    // What the phone would report about itself. Environment: VOSK_DEVICE_UUID, VOSK_APP_VERSION,
    // VOSK_DEVICE_INFO, VOSK_USER_AGENT.
    const std::string& deviceUuid() const { return m_deviceUuid; }
    void setDeviceUuid(const std::string& v) { m_deviceUuid = v; }
    const std::string& appVersion() const { return m_appVersion; }
    void setAppVersion(const std::string& v) { m_appVersion = v; }
    const std::string& deviceInfo() const { return m_deviceInfo; }
    void setDeviceInfo(const std::string& v) { m_deviceInfo = v; }
    const std::string& userAgent() const { return m_userAgent; }
    void setUserAgent(const std::string& v) { m_userAgent = v; }

    // Passphrase of the encrypted local databases (16 ASCII letters and digits); the server builds
    // its database files with the same one. Environment: VOSK_DB_KEY. Never log it.
    const std::string& databaseKey() const { return m_databaseKey; }
    void setDatabaseKey(const std::string& key) { m_databaseKey = key; }

private:
    AppConfig();
    AppConfig(const AppConfig&) = delete;
    AppConfig& operator=(const AppConfig&) = delete;

    std::string m_protocolKey;
    std::string m_serverBaseUrl;
    std::string m_resourceBaseUrl;
    std::string m_deviceUuid;
    std::string m_appVersion;
    std::string m_deviceInfo;
    std::string m_userAgent;
    std::string m_databaseKey;
};
