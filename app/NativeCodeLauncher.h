#pragma once
// The game's calls to its Java activity: one static operation per Java method, found by name and
// signature through the engine's Java support. A method the activity lacks makes its operation
// do nothing and answer empty (empty text, 0, false, zero coordinates). Main thread only.
//
// Headless: the Java side is java::JavaVM, whose call log shows what was asked; the views below
// read that log.
#include <string>
#include <vector>

class NativeCodeLauncher {
public:
    // The device texts: each read asks the activity and keeps the answer; a text the activity does
    // not deliver keeps its previous value (empty at first). Valid until the next read of the same.
    static const char* getUUID();
    static const char* getVersion();
    static const char* getDeviceInfo();
    static const char* getUserAgent();

    static void checkVersion();
    // Reaches the activity only on tall screens: frame width × 16 ≤ height × 9.
    static void setStatusBarHidden(bool hidden);
    // out := the URL-encoded text; empty when the method is missing.
    static void getUrlEncParam(std::string& out, const char* text);
    // The hex digest text, valid until the end of the frame; empty when the method is missing.
    static const char* md5(const char* text);
    static void copyPasteBoard(const char* text);
    // Opens url in the device's browser or store app.
    static void openURL(const char* url);
    static void sendMail(const char* subject, const char* body);
    static void startLocationManager();
    static void stopLocationManager();
    // The activity's array {a, b}: b into first, a into second; both 0 when the method is missing.
    static void getLocation(double* first, double* second);
    // Schedules a local notification `delaySeconds` from now.
    static void localNotification(const char* text, int id, int delaySeconds);
    static void cancelLocalNotification(int id);
    static void iconBadgeNumber(int n);
    static void iconBadgeClear();
    static void showBanner();
    static void closeBanner();
    static void showOffer();
    // True only when the activity answers 1.
    static bool getOffer();
    // Hands the server's user id to the app's activity.
    static void setGuid(const char* userId);
    static void setBackgroundImage();
    static void enablePush();
    static void disablePush();
    // True when the activity's text reads as the integer 1.
    static bool playingMusicPlayer();
    // Asks the activity to finish, then ends the director (its end hook ends the app).
    static void finishApp();
    static void openLine(const char* text);

    // Operations that do not reach the activity.
    static const char* getServer();
    static bool isDBEncrypt() { return true; }
    static void setLandscape(bool) {}
    // Sealing is done by the core services.
    static void getEncParam(std::string&, const std::string&, const std::string&) {}
    static void getDecParam(std::string&, const std::string&, const std::string&) {}
    static void setLocation(double, double) {}
    static bool isEmojiExist(const char*) { return false; }

    // Headless views of the call log: what the activity was last handed.
    static std::string lastGuid();
    static std::string lastOpenedURL();

    struct LocalNotificationCall {
        // True for a schedule, false for a cancel.
        bool schedule;
        std::string text;
        int id;
        int delaySeconds;
    };

    static std::vector<LocalNotificationCall> localNotificationCalls();
    static void clearLocalNotificationCalls();
};
