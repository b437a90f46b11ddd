/*
 * Keeps one lazily created object that loads and configures the analytics plug-in, starts its
 * session and forwards events and errors to it. Each forwarded event is also copied into a local
 * list that grows until clearEvents.
 */
#include "app/AnalyticsManager.h"

#include "analytics/AnalyticsProtocol.h"
#include "engine/device/PluginManager.h"
#include "services/AppConfig.h"

namespace {
const char* const kPluginName = "AnalyticsFlurry";
const long kSessionContinueMillis = 10000;
AnalyticsManager* s_instance = nullptr;
}  // namespace

AnalyticsManager* AnalyticsManager::getInstance() {
    if (!s_instance) s_instance = new AnalyticsManager();
    return s_instance;
}

void AnalyticsManager::destroyInstance() {
    delete s_instance;
    s_instance = nullptr;
}

AnalyticsManager::AnalyticsManager() {
    engine::Object* loaded = engine::PluginManager::getInstance()->loadPlugin(kPluginName);
    // The cast gives null for a failed load and for a plug-in of another type; the other methods
    // test for that null.
    m_plugin = dynamic_cast<analytics::AnalyticsProtocol*>(loaded);
    if (!m_plugin) return;
    m_plugin->retain();
    m_plugin->setDebugMode(false);
    m_plugin->setCaptureUncaughtException(true);
    m_plugin->setSessionContinueMillis(kSessionContinueMillis);
    m_plugin->startSession(AppConfig::instance().analyticsAppKey().c_str());
}

AnalyticsManager::~AnalyticsManager() {
    if (!m_plugin) return;
    // Our reference is given up before the manager unloads the plug-in.
    m_plugin->release();
    engine::PluginManager::getInstance()->unloadPlugin(kPluginName);
}

void AnalyticsManager::logEvent(const char* /*category*/, const char* event, const char* message) {
    if (!m_plugin) return;
    analytics::LogEventParamMap params;
    if (event) params["type"] = event;
    if (message) params["message"] = message;
    m_plugin->logEvent(event, &params);
    // A null event name is recorded as an empty string, because std::string cannot be built from
    // null.
    m_events.push_back(Event{event ? event : "", params});
}

void AnalyticsManager::logError(const char* errorId, const char* message) {
    if (m_plugin) m_plugin->logError(errorId, message);
}
