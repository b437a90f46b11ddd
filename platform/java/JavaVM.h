#pragma once
// The headless Java side: the game's activity class with its static methods (exact names and
// signatures) and the engine activity's context. Answers are configurable, each method can be
// switched missing (its lookup then fails), and every call is logged with its arguments. The
// two helpers compute for real: percent-encoding of the UTF-8 bytes and the MD5 hex digest.
#include <set>
#include <string>
#include <vector>

#include "java/JavaCall.h"
#include "java/JavaValue.h"
#include "java/JniMethodInfo.h"

namespace java {

class JavaVM {
public:
    static const char* const kActivityClass;        // the game's activity
    static const char* const kEngineActivityClass;  // the engine's activity ("getContext")

    struct Answers {
        std::string deviceId;
        std::string version;
        std::string deviceInfo;
        std::string userAgent;
        std::vector<double> location;  // what "getLocation" returns
        int offer = 0;                 // what "getOffer" returns
        std::string musicPlayer;       // what "playingMusicPlayer" returns
        // The context's packaged-asset directory (ends in "/").
        std::string assetDirectory;
    };

    static JavaVM* shared();

    Answers& answers() { return m_answers; }
    // Back to the defaults: the device texts from VOSK_DEVICE_UUID, VOSK_APP_VERSION,
    // VOSK_DEVICE_INFO, VOSK_USER_AGENT, the asset directory from VOSK_ASSETS_DIR, else built in;
    // location {0, 0}, offer 0, music player "0".
    void resetAnswers();

    // A missing method's lookup fails, as on a device whose activity lacks it.
    void setMissing(const std::string& method, bool missing = true);
    void clearMissing() { m_missing.clear(); }

    bool hasStaticMethod(const std::string& className, const std::string& method, const std::string& signature) const;
    // Logs the call and answers it; none for an unknown method.
    JavaValue callStatic(const JniMethodInfo& info, const std::vector<JavaValue>& args);

    const std::vector<JavaCall>& calls() const { return m_calls; }
    std::vector<JavaCall> callsTo(const std::string& method) const;
    // Each call as describe() gives it.
    std::vector<std::string> describeCalls() const;
    void clearCalls() { m_calls.clear(); }
    // Drops the calls to one method (the headless views of one kind of call).
    void clearCallsTo(const std::string& method);

    // Percent-encoding of the UTF-8 bytes: letters, digits and "-._~" stay, all else is %XX.
    static std::string percentEncode(const std::string& text);
    // 32 lower-case hex digits.
    static std::string md5Hex(const std::string& text);

private:
    JavaVM();

    Answers m_answers;
    std::set<std::string> m_missing;
    std::vector<JavaCall> m_calls;
};

}  // namespace java
