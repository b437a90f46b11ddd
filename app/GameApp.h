#pragma once
// The application object: brings the game up in a fixed order (device texts from the Java side,
// analytics, frame interval, design resolution, the archive file layer and its binds, the search
// paths, the atlas registry and loading animation, the splash scene, the login chain), reacts to
// background and foreground, takes the campaign deep link, and tears the process-wide services
// down when a launched app is destroyed. It is also the download delegate of the start-up chain
// (login, the database packages, the database, the start-up data, the tutorial packages, the
// archive binding). Main thread only.
#include <functional>
#include <string>
#include <vector>

#include "UI/NetworkLayer.h"
#include "engine/device/Application.h"

namespace engine {
class Array;
}

class GameApp : public engine::Application, public N_UI::NetworkLayer {
public:
    static const char* const kBackgroundNotification;  // "OnVoskEventComeToBackground"
    static const char* const kForegroundNotification;  // "OnVoskEventComeToForeground"
    static const char* const kContextRestoredNotification;  // "event_come_to_foreground"
    static const char* const kCampaignIdKey;      // "oxal_cid"
    static const char* const kCampaignSerialKey;  // "oxal_serial"
    // Posted once the start's own loading is over, done (state 2, the archives bound) or failed.
    static const char* const kStartupLoadingEndedNotification;

    // The one application object, made on first use.
    static GameApp* getInstance();
    // Null when there is none.
    static GameApp* peekInstance();
    static void destroyInstance();

    bool applicationDidFinishLaunching() override;
    // Posts the background notification first, then pauses the director, stops its frame loop and
    // the sound output.
    void applicationDidEnterBackground() override;
    // Resumes the director, its frame loop and the sound output, then posts the foreground
    // notification last.
    void applicationWillEnterForeground() override;

    // The search paths the launch sets for a frame of that height (physical pixels).
    static std::vector<std::string> searchPathsFor(float frameHeight);

    // Rebuilds the bound archives: unbinds all, binds the downloaded "tmpdir/NAME.cpk" of the last
    // login answer's packages from the last listed to the first, then the packaged "apps.cpk".
    // Returns how many binds completed.
    static int bind();
    // The archives whose bind completed in the last rebuild, in bind order.
    static const std::vector<std::string>& boundArchives();
    // Starts (or restarts) the chain: empties the models, drops the store, the database and the
    // session, and logs in with the application object as the view.
    static void login();
    // Starts the load of the start-up controller at the controller index. A load that cannot
    // start ends the chain in the error state.
    void load();
    // The download screen that mirrors the chain's progress (not owned); null for none.
    static void setProgressView(CacheManagerDelegateProtocol* view);
    static CacheManagerDelegateProtocol* getProgressView();
    // Stores the campaign id and serial of a deep link ("….oxal://?cid=ID&serial=SERIAL"). Outside
    // input: only an id of 1-20 digits with a serial of 1-64 ASCII letters, digits, "-" or "_" is
    // stored; anything else changes nothing.
    static void applicationDidAnnotation(const char* link);
    static void loadPlugins();
    static void unloadPlugins();

    // Called with each step's name as the launch and the teardown reach it (tests).
    static void setStepHook(std::function<void(const char* step)> hook);

    void onError(CacheManager::ErrorCode code, CacheManagerResult result) override;
    void onProgress(int percent) override;
    void onSuccess(CacheManagerResult result, const char* text) override;
    // The start-up controller's result (one reference, released here).
    void onControllerCompleted(engine::Object* result) override;

    int getControllerIndex() const { return m_controllerIndex; }
    ControllerBase* getCurrentController() const { return m_currentController; }
    // Every start-up controller whose load started; they live as long as the process.
    engine::Array* getLoadedControllers() const { return m_loadedControllers; }

protected:
    // Replies to the application object are never delayed.
    bool isApplicationObject() const override { return true; }

private:
    GameApp() = default;
    ~GameApp() override;

    void startupDataLoaded();
    static void startupLoadingEnded();

    CacheManagerDelegateProtocol* m_progressView = nullptr;
    int m_controllerIndex = 0;
    ControllerBase* m_currentController = nullptr;  // one reference
    engine::Array* m_loadedControllers = nullptr;   // one reference
};
