#include "services/CacheManager.h"

#include "services/AppConfig.h"

namespace {
CacheManager* s_instance = nullptr;
}

CacheManager* CacheManager::getInstance() {
    if (!s_instance) s_instance = new CacheManager();
    return s_instance;
}

void CacheManager::destroyInstance() {
    delete s_instance;
    s_instance = nullptr;
}

CacheManager::CacheManager() : m_resourceBase(AppConfig::instance().resourceBaseUrl()) {}

void CacheManager::setResourceURL(const char* resource, const char* backup) {
    if (resource && *resource) m_resourceBase = resource;
    if (backup && *backup) m_backupBase = backup;
}

std::string CacheManager::makeResourceURL(const char* name, bool useBackup) {
    return (useBackup ? m_backupBase : m_resourceBase) + (name ? name : "");
}
