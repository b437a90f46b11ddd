#pragma once
// The analytics service. Headless: there is no analytics plug-in; each event is kept in a list
// with the parameters that would have been sent.
#include <map>
#include <string>
#include <vector>

class AnalyticsManager {
public:
    struct Event {
        std::string name;
        std::map<std::string, std::string> params;
    };

    static AnalyticsManager* getInstance();
    static void destroyInstance();

    // Sends event with "type" = the event name and "message" = message, each only when not
    // null. The category is not sent.
    void logEvent(const char* category, const char* event, const char* message);

    const std::vector<Event>& events() const { return m_events; }
    void clearEvents() { m_events.clear(); }

private:
    AnalyticsManager() = default;
    std::vector<Event> m_events;
};
