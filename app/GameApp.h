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

class GameApp : public engine::Application, public N_UI::NetworkLayer {
public:
    static const char* const kBackgroundNotification;  // "OnVoskEventComeToBackground"
    static const char* const kForegroundNotification;  // "OnVoskEventComeToForeground"
    static const char* const kContextRestoredNotification;  // "event_come_to_foreground"
    static const char* const kCampaignIdKey;      // "oxal_cid"
    static const char* const kCampaignSerialKey;  // "oxal_serial"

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
    // Starts (or restarts) the chain: empties the models, drops the database and the session,
    // and logs in with the application object as the view.
    static void login();
    // The download screen that mirrors the chain's progress (not owned); null for none.
    static void setProgressView(CacheManagerDelegateProtocol* view);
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

protected:
    // Replies to the application object are never delayed.
    bool isApplicationObject() const override { return true; }

private:
    GameApp() = default;
    ~GameApp() override;

    void startupDataLoaded();

    CacheManagerDelegateProtocol* m_progressView = nullptr;
};
