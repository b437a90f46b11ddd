/*
 * Takes a session from login to an opened database in steps that the caller starts one by one:
 * login(), check() for each package name, download() and attachSQLite(). Login and check hand a
 * request to HttpManager together with a completion method of this class, which turns the HTTP
 * status and the answer's code into a new m_state, a call to the view, or both. Packages the
 * server wants fetched are queued in CacheManager, which gets the view as its delegate in
 * download(). Maintenance, update and clock answers change only the state, so a caller has to poll
 * it and not just wait for the view.
 */
#include "services/AssetDownLoader.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "app/AnalyticsManager.h"
#include "app/GameApp.h"
#include "app/NativeCodeLauncher.h"
#include "engine/scene/Director.h"
#include "engine/device/FileUtils.h"
#include "engine/device/JsonReader.h"
#include "engine/base/Log.h"
#include "engine/base/String.h"
#include "engine/device/UserDefault.h"
#include "engine/base/Value.h"
#include "services/AppCacheData.h"
#include "services/CacheManager.h"
#include "services/DataManager.h"
#include "services/HttpManager.h"
#include "services/HttpManagerResponse.h"

const char* const AssetDownLoader::kCheckTag = "POST Check Download Tag";

namespace {

AssetDownLoader* s_instance = nullptr;

const char* const kUserIdKey = "user_id";
// CacheManager reads and writes the list under the same name. The two must stay equal, or a change
// of user would leave the old list in place.
const char* const kHashListFile = "voskdhd.dat";
const char* const kSavedBattleFile = "savbatdat.dat";

// The server sends these as JSON text. Login and check share 100001 and 100005; 109999 has a state
// of its own only at login, while the check treats it like an unknown code.
const int kCodeDownload = 100000;
const int kCodeUpdateApp = 100001;
const int kCodeClockWrong = 100005;
const int kCodeAccepted = 100006;
const int kCodeNothingToDownload = 100007;
const int kCodeOtherError = 109999;

// Directories of this loader are private to the app.
const int kDirectoryMode = 0700;

void ensureDirectory(const std::string& path) {
    if (!engine::FileUtils::createDirectory(path, kDirectoryMode))
        engine::log("AssetDownLoader: cannot create %s", path.c_str());
}

// Stored model files never outlive the process that wrote them.
void emptyDirectory(const std::string& path) {
    std::error_code ec;
    // With ec passed in, a missing or unreadable directory makes the loop run zero times instead
    // of throwing. An entry that cannot be removed is logged and the others still go.
    for (std::filesystem::directory_iterator it(path, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code removeError;
        std::filesystem::remove_all(it->path(), removeError);  // a link goes, never what it points to
        if (removeError) engine::log("AssetDownLoader: cannot remove %s", it->path().c_str());
    }
}

// A member that is a JSON text; null when absent or of another kind.
const char* textMember(engine::JsonNode* node, const char* name) {
    // Null and non-object nodes are turned away first, so callers can pass the result of another
    // lookup without testing it.
    if (!node || node->kind() != engine::JsonNode::kObject) return nullptr;
    engine::JsonNode* m = node->member(name);
    return m ? m->stringValue() : nullptr;
}

bool hasMember(engine::JsonNode* node, const char* name) {
    return node && node->kind() == engine::JsonNode::kObject && node->member(name);
}

// A package name the cache can fetch and store: a plain file name of a zip package.
bool isUsablePackageName(const std::string& name) {
    // CacheManager::update() makes the same ".zip" test and returns silently when it fails, so the
    // two have to stay alike.
    if (name.empty() || name.find(".zip") == std::string::npos) return false;
    if (name == "." || name == "..") return false;
    // The length 3 puts the null byte into the set; built from the literal alone, the string would
    // end after the backslash. "pack01.zip" passes, "a/pack01.zip" does not.
    return name.find_first_of(std::string("/\\\0", 3)) == std::string::npos;
}

}  // namespace

AssetDownLoader* AssetDownLoader::getInstance() {
    if (!s_instance) s_instance = new AssetDownLoader();
    return s_instance;
}

void AssetDownLoader::destroyInstance() {
    if (!s_instance) return;
    AssetDownLoader* old = s_instance;
    // Cleared before the release, so an instance created while the old one goes is left alone by
    // the destructor's comparison.
    s_instance = nullptr;
    old->release();
}

AssetDownLoader::AssetDownLoader() {
    engine::FileUtils* files = engine::FileUtils::getInstance();
    std::string writable = files->getWritablePath();
    // The name is appended directly, so this relies on getWritablePath() ending in a slash.
    m_storagePath = writable + "tmpdir";
    ensureDirectory(m_storagePath);
    if (m_storagePath.empty() || m_storagePath.back() != '/') m_storagePath += '/';
    std::string modelDir = writable + "model";
    ensureDirectory(modelDir);
    emptyDirectory(modelDir);
    CacheManager::getInstance()->setStoragePath(m_storagePath.c_str());
}

AssetDownLoader::~AssetDownLoader() {
    engine::safeRelease(m_pending);
    // Covers a last release that did not come through destroyInstance(); getInstance() would
    // otherwise return a destroyed object.
    if (s_instance == this) s_instance = nullptr;
}

// The state changes before the view is told, so a view that reads state() inside onError() already
// sees the error. result names the failed step: 1 for login, 2 for the package check.
void AssetDownLoader::fail(int result) {
    m_state = kDownloadError;
    if (m_view) m_view->onError(static_cast<CacheManager::ErrorCode>(1), static_cast<CacheManagerResult>(result));
}

// ---- login -------------------------------------------------------------------------------------

void AssetDownLoader::login() {
    m_state = kDownloadLogin;
    HttpManager* session = HttpManager::getInstance();
    session->clearRetryCount();
    session->checkLogin(this, callfuncO_selector(AssetDownLoader::onHttpLoginRequestCompleted));
}

void AssetDownLoader::onHttpLoginRequestCompleted(engine::Object* object) {
    auto* answer = dynamic_cast<HttpManagerResponse*>(object);
    if (!answer) {
        fail(1);
        return;
    }
    if (answer->getStatus() == 503) {
        m_state = kDownloadMaintenance;
        return;
    }
    if (answer->getStatus() != 200) {
        fail(1);
        return;
    }
    engine::JsonNode* json = answer->getJson();
    const char* codeText = textMember(json, "code");
    const char* resultText = textMember(json, "result");
    // Both defaults lead to the error path: a missing result is not "OK", and "-1" matches none of
    // the cases below, so an answer without usable JSON ends in fail(1).
    std::string code = codeText ? codeText : "-1";
    std::string result = resultText ? resultText : "Server Error";

    // A code or user id of another kind than text is no answer to act on (a number would lose
    // digits as a float, and the id decides whether this device's data is kept).
    if (result != "OK") {
        if (hasMember(json, "code") && !codeText) {
            fail(1);
            return;
        }
        switch (std::atoi(code.c_str())) {
        case kCodeUpdateApp: m_state = kDownloadUpdateApp; break;
        case kCodeClockWrong: m_state = kDownloadClockWrong; break;
        case kCodeOtherError: m_state = kDownloadServerError; break;
        default: fail(1); break;
        }
        return;
    }

    const char* idText = textMember(json, "user_id");
    if (hasMember(json, "user_id") && !idText) {
        fail(1);
        return;
    }
    std::string stored = engine::UserDefault::getInstance()->getStringForKey(kUserIdKey, "");
    // An answer that names no user, or names it empty, is the stored user: writing the empty id
    // back would make the next login with the id look like another account and wipe this
    // device's data for it.
    std::string userId = idText && *idText ? idText : stored;
    // On a first start stored is empty, so any named user takes this branch too. With "A1" stored,
    // an answer that names "A1" or no user skips it.
    if (stored != userId) {
        // Another account: what this device kept for the previous one must not be used for it.
        engine::UserDefault::purgeSharedUserDefault();
        engine::FileUtils* files = engine::FileUtils::getInstance();
        files->removeFile(files->getWritablePath() + kHashListFile);
        // The file and its mirror in memory have to go together; a mirror left behind could hand
        // out the previous user's hashes until its hour is over.
        AppCacheData::GetInstance()->cleanDownloadHash();
        files->removeFile(files->getWritablePath() + kSavedBattleFile);
        AnalyticsManager::getInstance()->logEvent("Vosk", "NewUser", userId.c_str());
    }
    // Asked for again after the purge, so that no pointer from before it is used.
    engine::UserDefault* settings = engine::UserDefault::getInstance();
    settings->setStringForKey(kUserIdKey, userId);
    settings->flush();
    NativeCodeLauncher::setGuid(userId.c_str());
    // The state is still kDownloadLogin here. This class does not set kDownloadChecking itself:
    // the caller does so through setState(), and the check's completion depends on it.
    if (m_view) m_view->onSuccess(static_cast<CacheManagerResult>(1), userId.c_str());
}

// ---- package check -----------------------------------------------------------------------------

void AssetDownLoader::check(const char* name) {
    // Kept because the view is told this name when the answer arrives, even if the server names
    // another package to fetch.
    m_currentName = name ? name : "";
    CacheManager* cache = CacheManager::getInstance();

    engine::Dictionary* params = engine::Dictionary::create();
    params->setObject(engine::String::create(m_currentName), "name");
    std::string hash;
    // A non-null result points into hash, so hash must outlive its use. Null means that no hash is
    // recorded, and the request then carries an empty one.
    const char* stored = cache->getHash(hash, m_currentName.c_str());
    params->setObject(engine::String::create(stored ? stored : ""), "hash");
    params->setObject(engine::String::createWithFormat("%ld", 0L), "size");
    engine::Size frame = engine::Director::getInstance()->getFrameSize();
    engine::Dictionary* screen = engine::Dictionary::create();
    screen->setObject(engine::Integer::create(static_cast<int>(frame.width)), "width");
    screen->setObject(engine::Integer::create(static_cast<int>(frame.height)), "height");
    params->setObject(screen, "screen");

    engine::Dictionary* request = engine::Dictionary::create();
    request->setObject(engine::String::create("download/check"), "func");
    request->setObject(params, "params");
    // Holds a reference to the request until the completion method drops it; getPendingRequest()
    // shows it in the meantime.
    engine::assignRetained(m_pending, request);

    HttpManager::getInstance()->resourceTransfer(
        this, callfuncO_selector(AssetDownLoader::onHttpDownloadCheckCompleted), kCheckTag, request);
}

void AssetDownLoader::onHttpDownloadCheckCompleted(engine::Object* object) {
    engine::safeRelease(m_pending);
    auto* answer = dynamic_cast<HttpManagerResponse*>(object);
    if (!answer) {
        fail(2);
        return;
    }
    if (answer->getStatus() == 503) {
        m_state = kDownloadMaintenance;
        return;
    }
    if (answer->getStatus() != 200) {
        fail(2);
        return;
    }
    engine::JsonNode* json = answer->getJson();
    if (hasMember(json, "code") && !textMember(json, "code")) {
        fail(2);
        return;
    }
    const char* codeText = textMember(json, "code");
    CacheManager* cache = CacheManager::getInstance();

    // A missing code reads as 0, which no case matches, so it ends in fail(2).
    switch (std::atoi(codeText ? codeText : "0")) {
    case kCodeDownload: {
        // json is an object here, since 100000 can only come from a text member found in it. data
        // may still be null, which textMember() accepts.
        engine::JsonNode* data = json->member("data");
        const char* nameText = textMember(data, "name");
        std::string name = nameText ? nameText : "";
        if (!isUsablePackageName(name)) {
            // Queued, it would stall the chain; as a path it could leave the storage directory.
            engine::log("AssetDownLoader: the check answer names no usable package");
            fail(2);
            return;
        }
        const char* hash = textMember(data, "hash");
        const char* offset = textMember(data, "offset");
        cache->setDownloadFileName(name.c_str());
        // Has to follow setDownloadFileName(), because CacheManager::setHash() ignores a name that
        // is not queued. The hash later becomes the query of the download URL, so a package
        // without one is asked for as "pack01.zip?0".
        cache->setHash(name.c_str(), hash ? hash : "0");
        if (std::string(offset ? offset : "0") == "0") cache->removeFile(name.c_str());
        if (m_view) m_view->onSuccess(static_cast<CacheManagerResult>(2), m_currentName.c_str());
        return;
    }
    case kCodeAccepted:
    case kCodeNothingToDownload:
        // Ends the chain only if no earlier check queued a package and the caller has moved the
        // state to checking. Otherwise just the view is told, and the queued packages still need
        // download().
        if (cache->getDownloadFileCount() == 0 && m_state == kDownloadChecking) {
            m_state = kDownloadComplete;
            GameApp::bind();
        }
        if (m_view) m_view->onSuccess(static_cast<CacheManagerResult>(2), m_currentName.c_str());
        return;
    case kCodeUpdateApp:
        m_state = kDownloadUpdateApp;
        return;
    case kCodeClockWrong:
        m_state = kDownloadClockWrong;
        return;
    default:
        fail(2);
        return;
    }
}

// ---- download and database ---------------------------------------------------------------------

void AssetDownLoader::download() {
    if (!m_view) return;
    CacheManager* cache = CacheManager::getInstance();
    // An empty queue makes the same two calls that CacheManager makes for a finished package, so
    // the view needs no separate path for it.
    if (cache->getDownloadFileCount() == 0) {
        m_view->onProgress(100);
        m_view->onSuccess(static_cast<CacheManagerResult>(3), nullptr);
        return;
    }
    cache->setDelegate(m_view);
    // Starts the entry at the current index only; CacheManager::isDone() moves on to the next,
    // which then needs another update().
    cache->update();
}

// On success neither the state changes nor is the view called. attach() runs only after open() has
// returned 0.
void AssetDownLoader::attachSQLite() {
    DataManager* db = DataManager::getInstance();
    db->setStoragePath(m_storagePath);
    // Databases that do not open end the chain in the error state; going on would leave the
    // game without its data while the chain reported success.
    if (db->open() != 0 || db->attach() != 0) {
        engine::log("AssetDownLoader: the database could not be opened");
        m_state = kDownloadError;
        if (m_view) m_view->onError(CacheManager::kErrorUncompress, kCacheManagerResultDownload);
    }
}

void AssetDownLoader::cancel() { CacheManager::getInstance()->cancel(); }
