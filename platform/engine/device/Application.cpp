/*
 * Tracks the application constructed last and launches an application once, remembering the
 * outcome for later calls.
 */
#include "engine/device/Application.h"

namespace engine {

namespace {
Application* s_shared = nullptr;
}

Application* Application::sharedApplication() { return s_shared; }

Application::Application() { s_shared = this; }

Application::~Application() {
    if (s_shared == this) s_shared = nullptr;
}

int Application::run() {
    if (!m_ran) {
        // Set before launching, so a nested run() does not launch again.
        m_ran = true;
        m_launched = applicationDidFinishLaunching();
    }
    return m_launched ? 0 : 1;
}

}  // namespace engine
