/*
 * Passes usage events to AnalyticsManager and sharing and recording calls to LobiInterface,
 * keeping no state of its own, so results and arguments go through unchanged.
 */
#include "controller/AppShell.h"

#include "app/AnalyticsManager.h"
#include "app/LobiInterface.h"

void AppShell::logEvent(const char* category, const char* event, const char* message) {
    AnalyticsManager::getInstance()->logEvent(category, event, message);
}

void AppShell::presentShare() { LobiInterface::presentShare(); }

bool AppShell::isRecordingSupported() { return LobiInterface::isSupported(); }

void AppShell::recStart(bool recordEnabled, bool liveEnabled) { LobiInterface::recStart(recordEnabled, liveEnabled); }
