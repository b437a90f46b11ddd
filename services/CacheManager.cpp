#include "services/CacheManager.h"

#include "engine/FileUtils.h"
#include "engine/String.h"
#include "services/AppConfig.h"
#include "services/CacheFile.h"

namespace {
CacheManager* s_instance = nullptr;

std::string textOf(engine::Dictionary* d, const char* key) {
    auto* s = d ? dynamic_cast<engine::String*>(d->objectForKey(key)) : nullptr;
    return s ? s->str() : "";
}
}  // namespace

CacheManager* CacheManager::getInstance() {
    if (!s_instance) s_instance = new CacheManager();
    return s_instance;
}

void CacheManager::destroyInstance() {
    delete s_instance;
    s_instance = nullptr;
}

CacheManager::CacheManager() : m_resourceBase(AppConfig::instance().resourceBaseUrl()) {}

CacheManager::~CacheManager() { init(); }

void CacheManager::setResourceURL(const char* resource, const char* backup) {
    if (resource && *resource) m_resourceBase = resource;
    if (backup && *backup) m_backupBase = backup;
}

std::string CacheManager::makeResourceURL(const char* name, bool useBackup) {
    return (useBackup ? m_backupBase : m_resourceBase) + (name ? name : "");
}

void CacheManager::setStoragePath(const char* path) {
    m_storagePath = path ? path : "";
    if (!m_storagePath.empty() && m_storagePath.back() != '/') m_storagePath += '/';
}

void CacheManager::update() {}

bool CacheManager::isDone() {
    if (m_index + 1 >= static_cast<int>(m_queue.size())) return true;
    ++m_index;
    return false;
}

void CacheManager::init() {
    for (engine::Dictionary* d : m_queue) d->release();
    m_queue.clear();
    m_index = 0;
    m_cancel = false;
}

void CacheManager::setDownloadFileName(const char* name) {
    std::string n = name ? name : "";
    for (engine::Dictionary* d : m_queue)
        if (textOf(d, "name") == n) return;
    auto* entry = new engine::Dictionary();
    entry->setObject(engine::String::create(n), "name");
    entry->setObject(engine::String::create(""), "hash");
    m_queue.push_back(entry);
}

void CacheManager::setHash(const char* name, const char* hash) {
    std::string n = name ? name : "";
    for (engine::Dictionary* d : m_queue)
        if (textOf(d, "name") == n) d->setObject(engine::String::create(hash ? hash : ""), "hash");
}

engine::Dictionary* CacheManager::getEntry(int index) const {
    return index >= 0 && index < static_cast<int>(m_queue.size()) ? m_queue[static_cast<size_t>(index)] : nullptr;
}

const char* CacheManager::getHash(std::string& out, const char* name) {
    engine::Dictionary* list = _load_ccdictionary_new("voskdhd.dat");
    auto* value = name ? dynamic_cast<engine::String*>(list->objectForKey(name)) : nullptr;
    const char* result = nullptr;
    if (value) {
        out = value->str();
        result = out.c_str();
    }
    list->release();
    return result;
}

void CacheManager::removeFile(const char* name) {
    engine::FileUtils::getInstance()->removeFile(m_storagePath + "temp-package-" + (name ? name : ""));
}
