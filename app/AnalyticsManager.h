#pragma once
// Usage events sent to the analytics service through the plug-in "AnalyticsFlurry" of the engine's
// plug-in manager. The first getInstance starts the session; without a loadable plug-in every call
// does nothing.
#include <map>
#include <string>
#include <vector>

namespace analytics {
class AnalyticsProtocol;
}

class AnalyticsManager {
public:
    struct Event {
        std::string name;
        std::map<std::string, std::string> params;
    };

    static AnalyticsManager* getInstance();
    // Drops the singleton and its plug-in; the next getInstance starts a new session.
    static void destroyInstance();

    // Sends event with "type" = the event name and "message" = message, each only when not
    // null. The category is not sent.
    void logEvent(const char* category, const char* event, const char* message);
    void logError(const char* errorId, const char* message);

    // The plug-in in use, or null when it could not be loaded.
    analytics::AnalyticsProtocol* plugin() const { return m_plugin; }
    // The events handed to the plug-in since the last clearEvents, oldest first.
    const std::vector<Event>& events() const { return m_events; }
    void clearEvents() { m_events.clear(); }

private:
    AnalyticsManager();
    ~AnalyticsManager();
    AnalyticsManager(const AnalyticsManager&) = delete;
    AnalyticsManager& operator=(const AnalyticsManager&) = delete;

    analytics::AnalyticsProtocol* m_plugin = nullptr;
    std::vector<Event> m_events;
};
