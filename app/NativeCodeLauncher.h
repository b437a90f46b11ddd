#pragma once
// What the app's activity tells about the device. Headless: the configured values
// (AppConfig); each returned text is valid until the next call of the same operation.
#include <string>

class NativeCodeLauncher {
public:
    static const char* getUUID();
    static const char* getVersion();
    static const char* getDeviceInfo();
    static const char* getUserAgent();

    // Hands the server's user id to the app's activity.
    static void setGuid(const char* userId);
    // Opens url in the device's browser or store app.
    static void openURL(const char* url);

    // Headless: what the activity was last handed.
    static const std::string& lastGuid();
    static const std::string& lastOpenedURL();
};
