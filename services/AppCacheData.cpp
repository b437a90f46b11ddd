/*
 * Keeps the package hashes in memory beside an expiry text: storing them stamps the expiry, and
 * reading them first drops them if that time has passed.
 */
#include "services/AppCacheData.h"

#include "services/StringUtil.h"

namespace {
const char kExpiryKey[] = "downloadHashs_";
const int kValiditySeconds = 3600;
}  // namespace

AppCacheData* AppCacheData::GetInstance() {
    static AppCacheData instance;
    return &instance;
}

AppCacheData::AppCacheData() { clear(); }

AppCacheData::~AppCacheData() { clear(); }

std::map<std::string, std::string> AppCacheData::getDownloadHashs() {
    // Indexing creates an empty entry on the first read, which counts as no expiry; the reference
    // stays valid while cleanDownloadHash() blanks the text.
    const std::string& expiry = m_properties[kExpiryKey];
    if (!expiry.empty() && StringUtil::checkAfterDate(expiry)) cleanDownloadHash();
    return m_downloadHashs;
}

void AppCacheData::setDownloadHashs(std::map<std::string, std::string> hashes) {
    m_downloadHashs = std::move(hashes);
    m_properties[kExpiryKey] = StringUtil::getStringDateAddSecond(kValiditySeconds);
}

void AppCacheData::cleanDownloadHash() {
    m_properties[kExpiryKey].clear();
    m_downloadHashs.clear();
}

void AppCacheData::clear() {
    m_properties.clear();
    m_downloadHashs.clear();
}
