/*
 * Plays the Java side in memory: a table of known static methods decides which lookups succeed,
 * and a call to a known one is logged, then answered from m_answers or computed from its argument.
 * The constructor fills the answers through resetAnswers, from the environment or built-in texts.
 * Lookup and call go through the same hasStaticMethod test, so the missing set affects both. The
 * log grows with each accepted call until it is cleared.
 */
#include "java/JavaVM.h"

#include <openssl/evp.h>

#include <cstdlib>
#include <utility>

namespace java {

// Defined ahead of kMethods, whose rows copy these pointers: within one file, initialisation
// follows the order of definition.
const char* const JavaVM::kActivityClass = "com/orvo/zelmora/Vosk";
const char* const JavaVM::kEngineActivityClass = "engine/lib/EngineActivity";

namespace {

#ifndef VOSK_PACKAGED_ASSETS_DIR
// A build may define its own directory; it must not be empty, because resetAnswers reads the last
// character.
#define VOSK_PACKAGED_ASSETS_DIR "resources/apps/"
#endif

// What the headless device reports about itself unless told otherwise.
const char* const kDefaultDeviceId = "0000000000000001";
const char* const kDefaultVersion = "1.0.0";
const char* const kDefaultDeviceInfo = "Linux headless";
const char* const kDefaultUserAgent = "Vosk/1.0.0 (Linux; headless)";

struct Method {
    const char* className;
    const char* name;
    const char* signature;
};

const char* const kString = "()Ljava/lang/String;";
const char* const kVoid = "()V";
const char* const kTextToVoid = "(Ljava/lang/String;)V";
const char* const kTextToText = "(Ljava/lang/String;)Ljava/lang/String;";

// A lookup must match the class, name and signature of one row exactly. A new method needs a row
// here, and also a branch in callStatic if it returns something; without the branch it is logged
// and answers none.
const Method kMethods[] = {
    {JavaVM::kActivityClass, "getUUID", kString},
    {JavaVM::kActivityClass, "getVersion", kString},
    {JavaVM::kActivityClass, "getDeviceInfo", kString},
    {JavaVM::kActivityClass, "getUserAgent", kString},
    {JavaVM::kActivityClass, "checkVersion", kVoid},
    {JavaVM::kActivityClass, "setStatusBarHidden", "(Z)V"},
    {JavaVM::kActivityClass, "getUrlEncParam", kTextToText},
    {JavaVM::kActivityClass, "md5", kTextToText},
    {JavaVM::kActivityClass, "copyPasteBoard", kTextToVoid},
    {JavaVM::kActivityClass, "openURL", kTextToVoid},
    {JavaVM::kActivityClass, "sendMail", "(Ljava/lang/String;Ljava/lang/String;)V"},
    {JavaVM::kActivityClass, "startLocationManager", kVoid},
    {JavaVM::kActivityClass, "stopLocationManager", kVoid},
    {JavaVM::kActivityClass, "getLocation", "()[D"},
    {JavaVM::kActivityClass, "localNotification", "(Ljava/lang/String;II)V"},
    {JavaVM::kActivityClass, "cancelLocalNotification", "(I)V"},
    {JavaVM::kActivityClass, "iconBadgeNumber", "(I)V"},
    {JavaVM::kActivityClass, "iconBadgeClear", kVoid},
    {JavaVM::kActivityClass, "showBanner", kVoid},
    {JavaVM::kActivityClass, "closeBanner", kVoid},
    {JavaVM::kActivityClass, "showOffer", kVoid},
    {JavaVM::kActivityClass, "getOffer", "()I"},
    {JavaVM::kActivityClass, "setGuid", kTextToVoid},
    {JavaVM::kActivityClass, "setBackgroundImage", kVoid},
    {JavaVM::kActivityClass, "enablePush", kVoid},
    {JavaVM::kActivityClass, "disablePush", kVoid},
    {JavaVM::kActivityClass, "playingMusicPlayer", kString},
    {JavaVM::kActivityClass, "finishApp", kVoid},
    {JavaVM::kActivityClass, "openLine", kTextToVoid},
    {JavaVM::kEngineActivityClass, "getContext", "()Landroid/content/Context;"},
};

// A variable set to an empty text counts as unset, so the fallback is used.
std::string fromEnvironment(const char* name, const char* fallback) {
    const char* value = getenv(name);
    return value && *value ? std::string(value) : std::string(fallback);
}

// An absent argument reads as empty text instead of indexing past the end.
std::string argText(const std::vector<JavaValue>& args, size_t i) { return i < args.size() ? args[i].text : ""; }

}  // namespace

JavaVM* JavaVM::shared() {
    // Built on first use and never deleted, so static initialisers in other files can already call
    // this, and no exit-time destructor takes the VM away.
    static JavaVM* vm = new JavaVM();
    return vm;
}

JavaVM::JavaVM() { resetAnswers(); }

void JavaVM::resetAnswers() {
    // Starting from a fresh struct also puts the offer back to 0. The missing set and the call log
    // are left alone.
    m_answers = Answers();
    m_answers.deviceId = fromEnvironment("VOSK_DEVICE_UUID", kDefaultDeviceId);
    m_answers.version = fromEnvironment("VOSK_APP_VERSION", kDefaultVersion);
    m_answers.deviceInfo = fromEnvironment("VOSK_DEVICE_INFO", kDefaultDeviceInfo);
    m_answers.userAgent = fromEnvironment("VOSK_USER_AGENT", kDefaultUserAgent);
    m_answers.location = {0.0, 0.0};
    m_answers.musicPlayer = "0";
    m_answers.assetDirectory = fromEnvironment("VOSK_ASSETS_DIR", VOSK_PACKAGED_ASSETS_DIR);
    // Adds the closing slash only where it lacks: "assets" becomes "assets/", and "assets/" stays.
    if (m_answers.assetDirectory.back() != '/') m_answers.assetDirectory += '/';
}

void JavaVM::setMissing(const std::string& method, bool missing) {
    if (missing) m_missing.insert(method);
    else m_missing.erase(method);
}

bool JavaVM::hasStaticMethod(const std::string& className, const std::string& method,
                             const std::string& signature) const {
    // Missing goes by name alone, whatever the class or signature, and overrides the table.
    if (m_missing.count(method)) return false;
    for (const Method& m : kMethods)
        if (className == m.className && method == m.name && signature == m.signature) return true;
    return false;
}

JavaValue JavaVM::callStatic(const JniMethodInfo& info, const std::vector<JavaValue>& args) {
    // Tested again at the call, since a method may have been switched missing after its lookup; a
    // refused call is not logged.
    if (!hasStaticMethod(info.className, info.methodName, info.signature)) return JavaValue::none();
    m_calls.push_back(JavaCall{info.className, info.methodName, info.signature, args});
    const std::string& m = info.methodName;
    if (m == "getUUID") return JavaValue::ofString(m_answers.deviceId);
    if (m == "getVersion") return JavaValue::ofString(m_answers.version);
    if (m == "getDeviceInfo") return JavaValue::ofString(m_answers.deviceInfo);
    if (m == "getUserAgent") return JavaValue::ofString(m_answers.userAgent);
    if (m == "getUrlEncParam") return JavaValue::ofString(percentEncode(argText(args, 0)));
    if (m == "md5") return JavaValue::ofString(md5Hex(argText(args, 0)));
    if (m == "getLocation") return JavaValue::ofDoubles(m_answers.location);
    if (m == "getOffer") return JavaValue::ofInt(m_answers.offer);
    if (m == "playingMusicPlayer") return JavaValue::ofString(m_answers.musicPlayer);
    if (m == "getContext") return JavaValue::ofObject(m_answers.assetDirectory);
    // Void methods such as openURL end here: logged, with nothing to return.
    return JavaValue::none();
}

std::vector<JavaCall> JavaVM::callsTo(const std::string& method) const {
    std::vector<JavaCall> out;
    for (const JavaCall& c : m_calls)
        if (c.method == method) out.push_back(c);
    return out;
}

std::vector<std::string> JavaVM::describeCalls() const {
    std::vector<std::string> out;
    for (const JavaCall& c : m_calls) out.push_back(c.describe());
    return out;
}

void JavaVM::clearCallsTo(const std::string& method) {
    std::vector<JavaCall> kept;
    // The other calls keep their order but move to a new vector, so references to single log
    // entries do not survive this.
    for (JavaCall& c : m_calls)
        if (c.method != method) kept.push_back(std::move(c));
    m_calls.swap(kept);
}

std::string JavaVM::percentEncode(const std::string& text) {
    static const char* const kHex = "0123456789ABCDEF";
    std::string out;
    // Unsigned bytes keep the shift below within 0 to 15 for values from 0x80 up. A space (0x20)
    // becomes %20, and the two UTF-8 bytes C3 A9 become %C3%A9.
    for (unsigned char c : text) {
        bool keep = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
                    c == '.' || c == '_' || c == '~';
        if (keep) {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 15];
        }
    }
    return out;
}

std::string JavaVM::md5Hex(const std::string& text) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    // Empty input still has a digest; an empty result means the computation failed.
    if (EVP_Digest(text.data(), text.size(), digest, &length, EVP_md5(), nullptr) != 1) return "";
    static const char* const kHex = "0123456789abcdef";
    std::string out;
    // MD5 yields 16 bytes, each giving two digits, high half first: byte 0x0a becomes "0a".
    for (unsigned int i = 0; i < length; ++i) {
        out += kHex[digest[i] >> 4];
        out += kHex[digest[i] & 15];
    }
    return out;
}

}  // namespace java
