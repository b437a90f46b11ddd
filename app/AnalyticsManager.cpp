#include "app/AnalyticsManager.h"

namespace {
AnalyticsManager* s_instance = nullptr;
}

AnalyticsManager* AnalyticsManager::getInstance() {
    if (!s_instance) s_instance = new AnalyticsManager();
    return s_instance;
}

void AnalyticsManager::destroyInstance() {
    delete s_instance;
    s_instance = nullptr;
}

void AnalyticsManager::logEvent(const char* /*category*/, const char* event, const char* message) {
    if (!event) return;  // an event needs a name
    Event e;
    e.name = event;
    e.params["type"] = event;
    if (message) e.params["message"] = message;
    m_events.push_back(e);
}
