#pragma once
// What the friend and other-menu screens ask of the app shell: the clipboard, the device's browser,
// the mail composer, the LINE hand-over, URL encoding, the push switches, local notifications and
// finishing the app. The screens reach the app shell only through here.
#include <string>

class DevicePlatform {
public:
    static void copyPasteBoard(const std::string& text);
    static void openURL(const std::string& url);
    static void sendMail(const std::string& subject, const std::string& body);
    static void openLine(const std::string& link);
    // The text URL-encoded by the activity; empty when it cannot.
    static std::string urlEncode(const std::string& text);
    static void cancelLocalNotification(int id);
    static void enablePush();
    static void disablePush();
    // Ends the application through the activity and the director's end hook.
    static void finishApp();
};
