#include "app/NativeCodeLauncher.h"

#include <string>

#include "services/AppConfig.h"

namespace {
std::string s_uuid, s_version, s_deviceInfo, s_userAgent;
}

const char* NativeCodeLauncher::getUUID() {
    s_uuid = AppConfig::instance().deviceUuid();
    return s_uuid.c_str();
}

const char* NativeCodeLauncher::getVersion() {
    s_version = AppConfig::instance().appVersion();
    return s_version.c_str();
}

const char* NativeCodeLauncher::getDeviceInfo() {
    s_deviceInfo = AppConfig::instance().deviceInfo();
    return s_deviceInfo.c_str();
}

const char* NativeCodeLauncher::getUserAgent() {
    s_userAgent = AppConfig::instance().userAgent();
    return s_userAgent.c_str();
}

namespace {

std::vector<NativeCodeLauncher::LocalNotificationCall>& notificationCalls() {
    static std::vector<NativeCodeLauncher::LocalNotificationCall> list;
    return list;
}

}  // namespace

void NativeCodeLauncher::localNotification(const char* text, int id, int delaySeconds) {
    notificationCalls().push_back({true, text ? text : "", id, delaySeconds});
}

void NativeCodeLauncher::cancelLocalNotification(int id) { notificationCalls().push_back({false, "", id, 0}); }

const std::vector<NativeCodeLauncher::LocalNotificationCall>& NativeCodeLauncher::localNotificationCalls() {
    return notificationCalls();
}

void NativeCodeLauncher::clearLocalNotificationCalls() { notificationCalls().clear(); }
