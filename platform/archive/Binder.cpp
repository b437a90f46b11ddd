/*
 * Keeps archives in bind order and answers lookups from the first one that holds the name. bind
 * adds an entry under a fresh id even when it fails, with a null archive, so status and unbind
 * handle failed binds too, while winner skips them. holds, fileSize and load all go through winner
 * and so agree on the archive. The binder owns its archives and deletes them on unbind or
 * destruction; the work memory stays the caller's to free.
 */
#include "archive/Binder.h"

#include <sys/stat.h>

#include <cstring>

#include "archive/Archive.h"
#include "archive/FileSystem.h"

namespace archive {

Binder::~Binder() {
    for (Bind& b : m_binds) delete b.archive;
}

void Binder::setAssetDirectory(const std::string& dir) {
    m_assetDir = dir;
    // The slash is added here so that resolve and isPackagedAsset can join by plain concatenation.
    if (!m_assetDir.empty() && m_assetDir.back() != '/') m_assetDir += '/';
}

std::string Binder::resolve(const std::string& path) const {
    if (path.empty() || path[0] == '/' || m_assetDir.empty()) return path;
    return m_assetDir + path;
}

uint32_t Binder::workSizeForBind(const std::string& path) {
    // The bind keeps its archive's path in its work memory.
    return static_cast<uint32_t>(path.size() + 1);
}

int Binder::bind(const std::string& path, void* work, uint32_t workSize) {
    const int id = m_nextId++;
    const uint32_t uid = static_cast<uint32_t>(id);
    Archive* a = nullptr;
    const char* kept = "";
    if (!work || workSize < workSizeForBind(path)) {
        FileSystem::reportError(FileSystem::kErrorBindWork, uid, workSize);
    } else {
        // The terminator is copied too, and workSizeForBind counts it: "a.zip" needs 6 bytes.
        std::memcpy(work, path.c_str(), path.size() + 1);
        kept = static_cast<const char*>(work);
        const std::string full = resolve(path);
        struct stat st {};
        // The stat keeps two errors apart: nothing at the path is kErrorNoArchive, while something
        // there that Archive::open refuses is kErrorDamagedArchive.
        if (full.empty() || stat(full.c_str(), &st) != 0) {
            FileSystem::reportError(FileSystem::kErrorNoArchive, uid, 0);
        } else {
            a = Archive::open(full);
            if (!a) FileSystem::reportError(FileSystem::kErrorDamagedArchive, uid, 0);
        }
    }
    m_binds.push_back(Bind{id, kept, a});
    m_log.push_back(LogEntry{"bind", id, path, a ? kStatusComplete : kStatusError});
    return id;
}

Binder::Status Binder::status(int id) const {
    for (const Bind& b : m_binds)
        if (b.id == id) return b.archive ? kStatusComplete : kStatusError;
    return kStatusError;
}

bool Binder::unbind(int id) {
    for (auto it = m_binds.begin(); it != m_binds.end(); ++it) {
        if (it->id != id) continue;
        // The path is read from the caller's work memory, so that memory must still be intact here
        // and may be freed only after unbind returns.
        m_log.push_back(LogEntry{"unbind", id, it->path, it->archive ? kStatusComplete : kStatusError});
        delete it->archive;
        m_binds.erase(it);
        return true;
    }
    return false;
}

const Archive* Binder::winner(const std::string& name) const {
    for (const Bind& b : m_binds)
        if (b.archive && b.archive->contains(name)) return b.archive;
    return nullptr;
}

bool Binder::holds(const std::string& name) const { return winner(name) != nullptr; }

int64_t Binder::fileSize(const std::string& name) const {
    const Archive* a = winner(name);
    return a ? a->fileSize(name) : -1;
}

bool Binder::load(const std::string& name, int64_t offset, int64_t size, unsigned char* buffer) const {
    const Archive* a = winner(name);
    if (!a) return false;
    // A failed read is reported and not retried in a later archive that holds the same name; a
    // name that no archive holds returns false without a report.
    if (a->read(name, offset, size, buffer)) return true;
    FileSystem::reportError(FileSystem::kErrorRead, static_cast<uint32_t>(size), 0);
    return false;
}

bool Binder::isPackagedAsset(const std::string& path) const {
    if (path.empty() || path[0] == '/' || m_assetDir.empty()) return false;
    struct stat st {};
    return stat((m_assetDir + path).c_str(), &st) == 0;
}

}  // namespace archive
