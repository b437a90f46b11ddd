/*
 * Decides whether a file name means a file on disk or an entry in a bound archive, and reads it
 * from there. Existence checks and reads ask diskPath first: a non-empty answer settles the matter
 * on disk, an empty one sends the name through fullPathForFilename to the binder. The binder lives
 * from app_fsloader_initialize to app_fsloader_finalize, and archives can be bound only in
 * between. Game resources that no archive holds are reported to MissingFiles.
 */
#include "app/AppFileUtils.h"

#include <sys/stat.h>

#include <cstdlib>
#include <new>

#include "archive/Binder.h"
#include "archive/FileSystem.h"
#include "engine/device/MissingFiles.h"
#include "java/JavaVM.h"
#include "java/JniHelper.h"

namespace {

// An empty prefix matches nothing. The asset directory is "" until it is known, and a plain
// comparison would then take every path for a packaged asset.
bool startsWith(const std::string& s, const std::string& prefix) {
    return !prefix.empty() && s.compare(0, prefix.size(), prefix) == 0;
}

bool isRegularFile(const std::string& path) {
    struct stat st {};
    return !path.empty() && stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

}  // namespace

AppFileUtils* AppFileUtils::getInstance() {
    auto* utils = dynamic_cast<AppFileUtils*>(engine::FileUtils::getInstance());
    if (!utils) {
        utils = new AppFileUtils();
        engine::FileUtils::setInstance(utils);
    }
    // Runs on every call and returns at once while a binder exists. After app_fsloader_finalize,
    // the next getInstance therefore starts the archive layer again, with no archives bound.
    utils->app_fsloader_initialize();
    return utils;
}

AppFileUtils::~AppFileUtils() { app_fsloader_finalize(); }

void* AppFileUtils::user_alloc_func(void* /*obj*/, uint32_t size) { return std::malloc(size); }

void AppFileUtils::user_free_func(void* /*obj*/, void* mem) { std::free(mem); }

void AppFileUtils::user_error_callback_func(const char* errid, uint32_t p1, uint32_t p2, uint32_t* parray) {
    const std::string message = archive::FileSystem::errorMessage(errid, p1, p2, parray);
    static_cast<void>(message);
}

// False still leaves a working binder behind, only with an empty asset directory. A repeated call
// returns true even if the first one returned false.
bool AppFileUtils::app_fsloader_initialize() {
    if (m_binder) return true;
    archive::FileSystem::setErrorCallback(&AppFileUtils::user_error_callback_func);
    // Must precede the first bind, whose work memory comes from these functions.
    archive::FileSystem::setMemoryFunctions(&AppFileUtils::user_alloc_func, &AppFileUtils::user_free_func, nullptr);
    // Packaged-asset access goes through the engine activity's context.
    java::JniMethodInfo info;
    std::string assets;
    if (java::JniHelper::getStaticMethodInfo(info, java::JavaVM::kEngineActivityClass, "getContext",
                                             "()Landroid/content/Context;")) {
        java::JavaValue context = java::JniHelper::callStaticMethod(info);
        if (context.kind == java::JavaValue::kObject) assets = context.text;
    }
    m_binder = new archive::Binder();
    m_binder->setAssetDirectory(assets);
    return !assets.empty();
}

void AppFileUtils::app_fsloader_finalize() {
    if (!m_binder) return;
    // Needs the binder, so it runs before the delete. The cached paths are purged afterwards
    // because they may name entries of archives that are no longer bound.
    app_fsbinder_unbind();
    delete m_binder;
    m_binder = nullptr;
    purgeCachedEntries();
}

bool AppFileUtils::app_fsbinder_bind(const char* path) {
    if (!m_binder || !path) return false;
    const uint32_t workSize = archive::Binder::workSizeForBind(path);
    void* work = archive::FileSystem::allocate(workSize);
    const int id = m_binder->bind(path, work, workSize);
    // Recorded before the status is looked at, so that app_fsbinder_unbind also releases the
    // memory of a failed bind.
    m_binds.push_back(BindRecord{id, workSize, work});
    return m_binder->status(id) == archive::Binder::kStatusComplete;
}

void AppFileUtils::app_fsbinder_unbind() {
    for (const BindRecord& record : m_binds) {
        // Unbinding comes before the release: the work memory belongs to the bind until then.
        if (m_binder) m_binder->unbind(record.id);
        archive::FileSystem::release(record.work);
    }
    m_binds.clear();
}

unsigned char* AppFileUtils::getFileDataFromCPK(const char* path, const char* /*mode*/, unsigned long* size) {
    if (!m_binder || !path) return nullptr;
    // An empty entry and an absent one both end as null here; getFileData tells them apart by
    // asking the binder again.
    int64_t bytes = m_binder->fileSize(path);
    if (bytes <= 0) return nullptr;
    auto* buffer = new (std::nothrow) unsigned char[static_cast<size_t>(bytes)];
    if (!buffer) return nullptr;
    if (!m_binder->load(path, 0, bytes, buffer)) {
        delete[] buffer;
        return nullptr;
    }
    if (size) *size = static_cast<unsigned long>(bytes);
    return buffer;
}

std::string AppFileUtils::packagedAssetDirectory() const { return m_binder ? m_binder->assetDirectory() : ""; }

std::string AppFileUtils::diskPath(const std::string& path) {
    if (startsWith(path, getWritablePath())) return path;
    const std::string assets = packagedAssetDirectory();
    if (startsWith(path, assets)) return path;
    // Drops the 7 characters of "assets/" and adds no separator: with the directory "/data/pkg/",
    // "assets/apps.cpk" becomes "/data/pkg/apps.cpk".
    if (!assets.empty() && startsWith(path, "assets/")) return assets + path.substr(7);
    return "";
}

// Search paths are tried in order and joined without a separator, so they need their own trailing
// slash: "img/" and "a.png" give the archive name "/img/a.png". A cached hit is returned without
// checking again that the file is still there.
std::string AppFileUtils::fullPathForFilename(const std::string& filename) {
    if (filename.empty() || isAbsolutePath(filename) || filename == "cc_fps_images") return filename;
    auto& cache = fullPathCache();
    auto cached = cache.find(filename);
    if (cached != cache.end()) return cached->second;
    {
        for (const std::string& sp : getSearchPaths()) {
            // A search path in the writable or packaged-asset directory is a folder on disk.
            if (isAbsolutePath(sp)) {
                std::string onDisk = sp + filename;
                // The diskPath test limits absolute search paths to the writable and
                // packaged-asset directories. Such a path is never tried in the archives.
                if (!diskPath(onDisk).empty() && isRegularFile(onDisk)) {
                    cache.emplace(filename, onDisk);
                    return onDisk;
                }
                continue;
            }
            std::string candidate = "/" + sp + filename;
            if (m_binder && m_binder->holds(candidate)) {
                cache.emplace(filename, candidate);
                return candidate;
            }
        }
    }
    // Not cached: a later download may bring it.
    return filename;
}

bool AppFileUtils::isFileExist(const std::string& path) {
    if (path.empty()) return false;
    std::string disk = diskPath(path);
    if (!disk.empty()) return isRegularFile(disk);
    // The archives are asked for the resolved name, the packaged assets for the name as it was
    // given.
    if (m_binder && (m_binder->holds(fullPathForFilename(path)) || m_binder->isPackagedAsset(path))) return true;
    // A game resource no archive holds: content the caller lacks.
    engine::MissingFiles::noteFile(path);
    return false;
}

bool AppFileUtils::getFileData(const std::string& path, std::vector<unsigned char>& out) {
    out.clear();
    if (path.empty()) return false;
    std::string disk = diskPath(path);
    if (!disk.empty()) return readFileOnDisk(disk, out);
    unsigned long size = 0;
    const std::string full = fullPathForFilename(path);
    unsigned char* bytes = getFileDataFromCPK(full.c_str(), "rb", &size);
    if (!bytes) {
        // A file that an archive holds but that is empty or fails to load is not noted as missing.
        if (!m_binder || !m_binder->holds(full)) engine::MissingFiles::noteFile(path);
        return false;
    }
    out.assign(bytes, bytes + size);
    delete[] bytes;
    return true;
}
