#pragma once
// An analytics plug-in as the game talks to it: session set-up, events with text parameters and
// errors.
#include <map>
#include <string>

#include "engine/base/Object.h"

namespace analytics {

typedef std::map<std::string, std::string> LogEventParamMap;

class AnalyticsProtocol : public engine::Object {
public:
    virtual const char* getPluginName() const = 0;
    virtual void setDebugMode(bool on) = 0;
    virtual void setCaptureUncaughtException(bool on) = 0;
    virtual void setSessionContinueMillis(long millis) = 0;
    virtual void startSession(const char* appKey) = 0;
    virtual void stopSession() = 0;
    // Null parameters: none.
    virtual void logEvent(const char* eventId, LogEventParamMap* params) = 0;
    virtual void logError(const char* errorId, const char* message) = 0;
};

}  // namespace analytics
