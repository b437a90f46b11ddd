#pragma once
// Opens a session's data: prepares the package and model directories, logs in, tells a change of
// user apart, asks the server package by package whether a download is needed ("download/check"),
// queues the needed packages in the package cache and starts its worker, and attaches the local
// database. Keeps the download state that the title and download scenes poll, and reports to one
// view. Main thread only.
#include <string>

#include "engine/base/Dictionary.h"
#include "engine/base/Object.h"
#include "services/CacheManagerDelegateProtocol.h"

class HttpManagerResponse;

// The login driver's state code.
enum DownloadState : int {
    kDownloadLogin = 0,            // login under way
    kDownloadChecking = 1,         // master data loaded; checking the remaining packages
    kDownloadComplete = 2,         // all packages present and the archives bound
    kDownloadError = 3,            // communication or server error
    kDownloadControllerError = 4,  // a controller request failed
    kDownloadMaintenance = 5,      // server maintenance (HTTP 503)
    kDownloadUpdateApp = 6,        // application update required
    kDownloadClockWrong = 7,       // device clock wrong
    kDownloadServerError = 8,      // other server error
};

class AssetDownLoader : public engine::Object {
public:
    static const char* const kCheckTag;  // "POST Check Download Tag"

    static AssetDownLoader* getInstance();
    static void destroyInstance();

    // The delegate of the following calls; not owned.
    void setView(CacheManagerDelegateProtocol* view) { m_view = view; }
    CacheManagerDelegateProtocol* getView() const { return m_view; }

    int state() const { return m_state; }
    void setState(int state) { m_state = state; }

    // State 0, then the login through the session.
    void login();
    void onHttpLoginRequestCompleted(engine::Object* answer);
    // Asks whether the package name must be downloaded.
    void check(const char* name);
    void onHttpDownloadCheckCompleted(engine::Object* answer);
    // Starts the queued packages (or reports at once that there are none).
    void download();
    // Opens the database in the storage directory and attaches the user database; when either
    // fails, state 3 and the view's onError(3, 3).
    void attachSQLite();
    void cancel();

    // The package storage directory, ending in "/".
    const std::string& getStoragePath() const { return m_storagePath; }
    const std::string& getCurrentName() const { return m_currentName; }
    engine::Dictionary* getPendingRequest() const { return m_pending; }

private:
    AssetDownLoader();
    ~AssetDownLoader() override;

    void fail(int result);

    int m_state = kDownloadLogin;
    std::string m_currentName;
    engine::Dictionary* m_pending = nullptr;
    std::string m_storagePath;
    CacheManagerDelegateProtocol* m_view = nullptr;
};
