#pragma once
// The application object: drives the start-up chain (login, the database packages, the database,
// the start-up data, the tutorial packages, the archive binding) as the download delegate of the
// login driver and the package cache. Main thread only.
//
// Headless: the archive file layer is a list of the bound archive paths.
#include <string>
#include <vector>

#include "UI/NetworkLayer.h"

class GameApp : public N_UI::NetworkLayer {
public:
    // The one application object, made on first use.
    static GameApp* getInstance();
    static void destroyInstance();

    // Rebinds the downloaded archives and the packaged "apps.cpk"; returns how many are bound.
    static int bind();
    static const std::vector<std::string>& boundArchives();
    // Starts (or restarts) the chain: empties the models, drops the database and the session,
    // and logs in with the application object as the view.
    static void login();
    // The download screen that mirrors the chain's progress (not owned); null for none.
    static void setProgressView(CacheManagerDelegateProtocol* view);

    void onError(CacheManager::ErrorCode code, CacheManagerResult result) override;
    void onProgress(int percent) override;
    void onSuccess(CacheManagerResult result, const char* text) override;

protected:
    // Replies to the application object are never delayed.
    bool isApplicationObject() const override { return true; }

private:
    GameApp() = default;
    ~GameApp() override = default;

    void startupDataLoaded();

    CacheManagerDelegateProtocol* m_progressView = nullptr;
};
