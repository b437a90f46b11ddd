#pragma once
// What the app's activity tells about the device, and what the core asks of it. Headless: the
// device answers are the configured values (AppConfig); each returned text is valid until the
// next call of the same operation. Local notifications are recorded, so that tests (and the
// host program) can see what would have been asked.
#include <string>
#include <vector>

class NativeCodeLauncher {
public:
    static const char* getUUID();
    static const char* getVersion();
    static const char* getDeviceInfo();
    static const char* getUserAgent();

    struct LocalNotificationCall {
        // True for a schedule, false for a cancel.
        bool schedule;
        std::string text;
        int id;
        int delaySeconds;
    };

    // Schedules a local notification `delaySeconds` from now.
    static void localNotification(const char* text, int id, int delaySeconds);
    static void cancelLocalNotification(int id);

    static const std::vector<LocalNotificationCall>& localNotificationCalls();
    static void clearLocalNotificationCalls();
};
