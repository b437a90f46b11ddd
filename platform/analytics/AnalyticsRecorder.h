#pragma once
// The headless analytics plug-in: every call is kept, in order, as one line in a process-wide log
// (so a test reads it whoever holds the plug-in), for instance
//   startSession KEY
//   logEvent GameApp {message=start, type=GameApp}
//   logError E1 boom
// Null texts are written "(null)". Events logged before startSession or after stopSession are
// kept as well: the log shows what the game sent.
#include <string>
#include <vector>

#include "analytics/AnalyticsProtocol.h"

namespace analytics {

class AnalyticsRecorder : public AnalyticsProtocol {
public:
    static AnalyticsRecorder* create(const std::string& name);

    const char* getPluginName() const override { return m_name.c_str(); }
    void setDebugMode(bool on) override;
    void setCaptureUncaughtException(bool on) override;
    void setSessionContinueMillis(long millis) override;
    void startSession(const char* appKey) override;
    void stopSession() override;
    void logEvent(const char* eventId, LogEventParamMap* params) override;
    void logError(const char* errorId, const char* message) override;

    bool isSessionStarted() const { return m_session; }

    static const std::vector<std::string>& calls();
    static void clearCalls();

private:
    AnalyticsRecorder() = default;
    std::string m_name;
    bool m_session = false;
};

}  // namespace analytics
