#pragma once
// The engine's application class: the one object the host runs. The host calls run() once; the
// device's pause and resume reach the app as the background and foreground operations.
namespace engine {

class Application {
public:
    // The application made last; null once it is destroyed.
    static Application* sharedApplication();

    Application();
    virtual ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // Brings the app up; false when it could not.
    virtual bool applicationDidFinishLaunching() = 0;
    // The app goes to the background (the device pauses it).
    virtual void applicationDidEnterBackground() = 0;
    // The app comes back to the front.
    virtual void applicationWillEnterForeground() = 0;

    // Launches the app once: 0 when it came up, 1 otherwise. Later calls launch nothing and
    // answer as the first.
    int run();
    bool hasRun() const { return m_ran; }

private:
    bool m_ran = false;
    bool m_launched = false;
};

}  // namespace engine
