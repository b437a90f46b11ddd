#pragma once
// What the app's activity tells about the device. Headless: the configured values
// (AppConfig); each returned text is valid until the next call of the same operation.

class NativeCodeLauncher {
public:
    static const char* getUUID();
    static const char* getVersion();
    static const char* getDeviceInfo();
    static const char* getUserAgent();
};
