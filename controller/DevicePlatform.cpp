/*
 * Forwards device actions to NativeCodeLauncher, turning each std::string into a C string that is
 * valid only during the call. Text is therefore read up to its first NUL character.
 */
#include "controller/DevicePlatform.h"

#include "app/NativeCodeLauncher.h"

void DevicePlatform::copyPasteBoard(const std::string& text) { NativeCodeLauncher::copyPasteBoard(text.c_str()); }

void DevicePlatform::openURL(const std::string& url) { NativeCodeLauncher::openURL(url.c_str()); }

void DevicePlatform::sendMail(const std::string& subject, const std::string& body) {
    NativeCodeLauncher::sendMail(subject.c_str(), body.c_str());
}

void DevicePlatform::openLine(const std::string& link) { NativeCodeLauncher::openLine(link.c_str()); }

std::string DevicePlatform::urlEncode(const std::string& text) {
    // getUrlEncParam writes its answer into out, which stays empty if nothing is written.
    std::string out;
    NativeCodeLauncher::getUrlEncParam(out, text.c_str());
    return out;
}

void DevicePlatform::cancelLocalNotification(int id) { NativeCodeLauncher::cancelLocalNotification(id); }

void DevicePlatform::enablePush() { NativeCodeLauncher::enablePush(); }

void DevicePlatform::disablePush() { NativeCodeLauncher::disablePush(); }

void DevicePlatform::finishApp() { NativeCodeLauncher::finishApp(); }
