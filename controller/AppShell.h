#pragma once
// What the screens ask of the app shell besides the store (ShopPlatform): usage events and the
// recording's share screen. The screens reach the app shell only through here.
class AppShell {
public:
    static void logEvent(const char* category, const char* event, const char* message);
    // The share screen of the last gameplay recording.
    static void presentShare();
};
