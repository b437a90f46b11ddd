/*
 * Turns analytics calls into lines of text in one process-wide log and makes the plug-ins that
 * write it. AnalyticsPlugins::create notes the name asked for, then returns a new
 * AnalyticsRecorder or null, and the recorders append to the same log. reset turns loading back on
 * and empties both the request list and the log, while recorders already handed out keep their
 * name and session flag.
 */
#include "analytics/AnalyticsPlugins.h"
#include "analytics/AnalyticsRecorder.h"

namespace analytics {

namespace {

std::vector<std::string>& callLog() {
    static std::vector<std::string> s_calls;
    return s_calls;
}

// A std::string must not be built from a null pointer, so null becomes a printable word first.
std::string text(const char* s) { return s ? s : "(null)"; }

struct Loading {
    bool fails = false;
    std::vector<std::string> requests;
};

Loading& loading() {
    static Loading s_loading;
    return s_loading;
}

}  // namespace

AnalyticsRecorder* AnalyticsRecorder::create(const std::string& name) {
    auto* r = new AnalyticsRecorder();
    r->m_name = name;
    r->autorelease();
    return r;
}

void AnalyticsRecorder::setDebugMode(bool on) { callLog().push_back(std::string("setDebugMode ") + (on ? "1" : "0")); }

void AnalyticsRecorder::setCaptureUncaughtException(bool on) {
    callLog().push_back(std::string("setCaptureUncaughtException ") + (on ? "1" : "0"));
}

void AnalyticsRecorder::setSessionContinueMillis(long millis) {
    callLog().push_back("setSessionContinueMillis " + std::to_string(millis));
}

void AnalyticsRecorder::startSession(const char* appKey) {
    m_session = true;
    callLog().push_back("startSession " + text(appKey));
}

void AnalyticsRecorder::stopSession() {
    m_session = false;
    callLog().push_back("stopSession");
}

void AnalyticsRecorder::logEvent(const char* eventId, LogEventParamMap* params) {
    std::string line = "logEvent " + text(eventId);
    // An empty map still writes " {}", so the log tells it apart from null parameters, which add
    // nothing.
    if (params) {
        line += " {";
        bool first = true;
        // A map holding type=GameApp and message=start gives " {message=start, type=GameApp}",
        // whatever the order of insertion.
        for (const auto& kv : *params) {  // the map keeps its keys sorted
            line += (first ? "" : ", ") + kv.first + "=" + kv.second;
            first = false;
        }
        line += "}";
    }
    callLog().push_back(line);
}

void AnalyticsRecorder::logError(const char* errorId, const char* message) {
    callLog().push_back("logError " + text(errorId) + " " + text(message));
}

const std::vector<std::string>& AnalyticsRecorder::calls() { return callLog(); }
void AnalyticsRecorder::clearCalls() { callLog().clear(); }

bool AnalyticsPlugins::isKnown(const std::string& name) { return name == "AnalyticsFlurry"; }

AnalyticsProtocol* AnalyticsPlugins::create(const std::string& name) {
    // Noted before the checks, so unknown names and refused loads appear in requests as well.
    loading().requests.push_back(name);
    if (loading().fails || !isKnown(name)) return nullptr;
    return AnalyticsRecorder::create(name);
}

void AnalyticsPlugins::setLoadingFails(bool fails) { loading().fails = fails; }
const std::vector<std::string>& AnalyticsPlugins::requests() { return loading().requests; }

void AnalyticsPlugins::reset() {
    loading().fails = false;
    loading().requests.clear();
    AnalyticsRecorder::clearCalls();
}

}  // namespace analytics
