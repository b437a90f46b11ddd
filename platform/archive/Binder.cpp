#include "archive/Binder.h"

#include <sys/stat.h>

#include "archive/Archive.h"
#include "engine/base/Log.h"

namespace archive {

Binder::~Binder() {
    for (Bind& b : m_binds) delete b.archive;
}

void Binder::setAssetDirectory(const std::string& dir) {
    m_assetDir = dir;
    if (!m_assetDir.empty() && m_assetDir.back() != '/') m_assetDir += '/';
}

std::string Binder::resolve(const std::string& path) const {
    if (path.empty() || path[0] == '/' || m_assetDir.empty()) return path;
    return m_assetDir + path;
}

int Binder::bind(const std::string& path) {
    int id = m_nextId++;
    std::string error;
    Archive* a = Archive::open(resolve(path), &error);
    if (!a) engine::log("Binder: cannot bind %s (%s)", path.c_str(), error.c_str());
    m_binds.push_back(Bind{id, path, a});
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
    return a && a->read(name, offset, size, buffer);
}

bool Binder::isPackagedAsset(const std::string& path) const {
    if (path.empty() || path[0] == '/' || m_assetDir.empty()) return false;
    struct stat st {};
    return stat((m_assetDir + path).c_str(), &st) == 0;
}

}  // namespace archive
