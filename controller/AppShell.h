#pragma once
// What the screens ask of the app shell besides the store (ShopPlatform): usage events and the
// gameplay recording. The screens reach the app shell only through here.
class AppShell {
public:
    static void logEvent(const char* category, const char* event, const char* message);
    // The share screen of the last gameplay recording.
    static void presentShare();
    // Whether this device can record gameplay.
    static bool isRecordingSupported();
    static void recStart(bool recordEnabled, bool liveEnabled);
};
