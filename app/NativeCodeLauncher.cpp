/*
 * Reaches the Java activity by one common path: the arguments are packed as JavaValues,
 * callActivity looks the static method up by name and signature and calls it, and the operation
 * decodes the answer into a plain C++ value. When the lookup fails, the operation falls back to an
 * empty answer or to the last text kept. Texts returned as pointers need storage that outlives the
 * call, so they sit in file-level strings or, for the digest, in an engine string. The functions
 * at the end read the call log of the same Java side.
 */
#include "app/NativeCodeLauncher.h"

#include <cstdlib>
#include <string>

#include "engine/base/String.h"
#include "engine/device/GLView.h"
#include "engine/scene/Director.h"
#include "java/JavaVM.h"
#include "java/JniHelper.h"
#include "services/AppConfig.h"

using java::JavaValue;

namespace {

// Storage behind the pointers that the text getters and getServer return; a new read may overwrite
// the string and so end the life of an earlier pointer.
std::string s_uuid, s_version, s_deviceInfo, s_userAgent, s_server;

// JNI signatures: the argument types in brackets, then the return type, with V for void. They must
// match the Java method exactly, or the lookup fails and the call is not made.
const char* const kText = "()Ljava/lang/String;";
const char* const kVoid = "()V";
const char* const kTextArg = "(Ljava/lang/String;)V";
const char* const kTextToText = "(Ljava/lang/String;)Ljava/lang/String;";

// A null pointer is sent as empty text, so callers may pass one.
JavaValue text(const char* s) { return JavaValue::ofString(s ? s : ""); }

// Looks the method up on the activity and calls it; false (and no call) when it is missing.
bool callActivity(const char* method, const char* signature, const std::vector<JavaValue>& args,
                  JavaValue* result = nullptr) {
    java::JniMethodInfo info;
    // Leaves before the result is written, so the caller's JavaValue keeps its initial state.
    if (!java::JniHelper::getStaticMethodInfo(info, java::JavaVM::kActivityClass, method, signature)) return false;
    JavaValue r = java::JniHelper::callStaticMethod(info, args);
    if (result) *result = r;
    return true;
}

// A device text: kept when the activity delivers one.
const char* readText(const char* method, std::string& kept) {
    JavaValue r;
    // An answer of another kind leaves the kept text alone, and the caller gets the last one
    // delivered.
    if (callActivity(method, kText, {}, &r) && r.kind == JavaValue::kString) kept = r.text;
    return kept.c_str();
}

}  // namespace

const char* NativeCodeLauncher::getUUID() { return readText("getUUID", s_uuid); }
const char* NativeCodeLauncher::getVersion() { return readText("getVersion", s_version); }
const char* NativeCodeLauncher::getDeviceInfo() { return readText("getDeviceInfo", s_deviceInfo); }
const char* NativeCodeLauncher::getUserAgent() { return readText("getUserAgent", s_userAgent); }

void NativeCodeLauncher::checkVersion() { callActivity("checkVersion", kVoid, {}); }

// The director must already have its view. A 720 × 1280 frame gives 11520 on both sides and goes
// through; 640 × 960 gives 10240 against 8640 and returns.
void NativeCodeLauncher::setStatusBarHidden(bool hidden) {
    const engine::Size frame = engine::Director::getInstance()->getOpenGLView()->getFrameSize();
    // The 9:16 phones and taller; integer-exact for pixel sizes.
    if (static_cast<double>(frame.width) * 16 > static_cast<double>(frame.height) * 9) return;
    callActivity("setStatusBarHidden", "(Z)V", {JavaValue::ofBool(hidden)});
}

void NativeCodeLauncher::getUrlEncParam(std::string& out, const char* s) {
    JavaValue r;
    out = callActivity("getUrlEncParam", kTextToText, {text(s)}, &r) ? r.text : std::string();
}

const char* NativeCodeLauncher::md5(const char* s) {
    JavaValue r;
    if (!callActivity("md5", kTextToText, {text(s)}, &r)) r.text.clear();
    // The local result dies with this call, so the text moves to an engine string. A caller that
    // needs it beyond the frame must copy it.
    return engine::String::create(r.text)->getCString();
}

void NativeCodeLauncher::copyPasteBoard(const char* s) { callActivity("copyPasteBoard", kTextArg, {text(s)}); }
void NativeCodeLauncher::openURL(const char* url) { callActivity("openURL", kTextArg, {text(url)}); }

void NativeCodeLauncher::sendMail(const char* subject, const char* body) {
    callActivity("sendMail", "(Ljava/lang/String;Ljava/lang/String;)V", {text(subject), text(body)});
}

void NativeCodeLauncher::startLocationManager() { callActivity("startLocationManager", kVoid, {}); }
void NativeCodeLauncher::stopLocationManager() { callActivity("stopLocationManager", kVoid, {}); }

// The order is swapped on purpose of the callers' arguments: {139.7, 35.6} from the activity puts
// 35.6 into first and 139.7 into second, which the location manager takes as latitude and
// longitude. An array of fewer than two numbers counts as no position, and a null pointer is
// skipped.
void NativeCodeLauncher::getLocation(double* first, double* second) {
    JavaValue r;
    bool got = callActivity("getLocation", "()[D", {}, &r) && r.doubles.size() >= 2;
    if (first) *first = got ? r.doubles[1] : 0.0;
    if (second) *second = got ? r.doubles[0] : 0.0;
}

// The order text, id, delay matters twice: the Java signature demands it, and
// localNotificationCalls reads the logged arguments back by position.
void NativeCodeLauncher::localNotification(const char* s, int id, int delaySeconds) {
    callActivity("localNotification", "(Ljava/lang/String;II)V",
                 {text(s), JavaValue::ofInt(id), JavaValue::ofInt(delaySeconds)});
}

void NativeCodeLauncher::cancelLocalNotification(int id) {
    callActivity("cancelLocalNotification", "(I)V", {JavaValue::ofInt(id)});
}

void NativeCodeLauncher::iconBadgeNumber(int n) { callActivity("iconBadgeNumber", "(I)V", {JavaValue::ofInt(n)}); }
void NativeCodeLauncher::iconBadgeClear() { callActivity("iconBadgeClear", kVoid, {}); }
void NativeCodeLauncher::showBanner() { callActivity("showBanner", kVoid, {}); }
void NativeCodeLauncher::closeBanner() { callActivity("closeBanner", kVoid, {}); }
void NativeCodeLauncher::showOffer() { callActivity("showOffer", kVoid, {}); }

bool NativeCodeLauncher::getOffer() {
    JavaValue r;
    // The Java method returns an int, not a boolean, so an answer of 2 is false.
    return callActivity("getOffer", "()I", {}, &r) && r.kind == JavaValue::kInt && r.integer == 1;
}

void NativeCodeLauncher::setGuid(const char* userId) { callActivity("setGuid", kTextArg, {text(userId)}); }
void NativeCodeLauncher::setBackgroundImage() { callActivity("setBackgroundImage", kVoid, {}); }
void NativeCodeLauncher::enablePush() { callActivity("enablePush", kVoid, {}); }
void NativeCodeLauncher::disablePush() { callActivity("disablePush", kVoid, {}); }

bool NativeCodeLauncher::playingMusicPlayer() {
    JavaValue r;
    if (!callActivity("playingMusicPlayer", kText, {}, &r)) return false;
    // "Reads as the integer 1": leading blanks and a sign as strtol takes them, nothing after.
    const char* s = r.text.c_str();
    // end shows where the number stopped. " +1" and "01" are true; empty text fails because end
    // has not moved from s, and "1 " fails because a blank is left over.
    char* end = nullptr;
    long v = std::strtol(s, &end, 10);
    return end != s && *end == '\0' && v == 1;
}

void NativeCodeLauncher::finishApp() {
    callActivity("finishApp", kVoid, {});
    // Runs whether or not the activity has the method, so the director ends in either case.
    engine::Director::getInstance()->end();
}

void NativeCodeLauncher::openLine(const char* s) { callActivity("openLine", kTextArg, {text(s)}); }

const char* NativeCodeLauncher::getServer() {
    // Copied afresh on each call, so a changed base URL is picked up.
    s_server = AppConfig::instance().serverBaseUrl();
    return s_server.c_str();
}

namespace {
std::string lastArgumentOf(const char* method) {
    auto calls = java::JavaVM::shared()->callsTo(method);
    // The last entry is the latest call. No call yet, or one without arguments, gives empty text.
    return calls.empty() || calls.back().args.empty() ? std::string() : calls.back().args[0].text;
}
}  // namespace

std::string NativeCodeLauncher::lastGuid() { return lastArgumentOf("setGuid"); }
std::string NativeCodeLauncher::lastOpenedURL() { return lastArgumentOf("openURL"); }

// Schedules and cancels come out mixed, in the order of the log, so a test can see which came last
// for an id.
std::vector<NativeCodeLauncher::LocalNotificationCall> NativeCodeLauncher::localNotificationCalls() {
    std::vector<LocalNotificationCall> out;
    for (const java::JavaCall& c : java::JavaVM::shared()->calls()) {
        // The argument count is checked before the arguments are indexed; a logged call of another
        // shape is passed over.
        if (c.method == "localNotification" && c.args.size() == 3)
            out.push_back({true, c.args[0].text, c.args[1].integer, c.args[2].integer});
        else if (c.method == "cancelLocalNotification" && c.args.size() == 1)
            out.push_back({false, "", c.args[0].integer, 0});
    }
    return out;
}

// Clears both methods, because localNotificationCalls merges the two.
void NativeCodeLauncher::clearLocalNotificationCalls() {
    java::JavaVM::shared()->clearCallsTo("localNotification");
    java::JavaVM::shared()->clearCallsTo("cancelLocalNotification");
}
