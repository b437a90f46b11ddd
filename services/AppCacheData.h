#pragma once
// In-memory mirror of the package hash list ("voskdhd.dat"), valid for one hour after it was
// last set. Main thread only.
#include <map>
#include <string>

class AppCacheData {
public:
    static AppCacheData* GetInstance();

    // A copy of the hashes; empty (and the mirror emptied) once the hour has passed.
    std::map<std::string, std::string> getDownloadHashs();
    // Replaces the hashes and starts a new hour of validity.
    void setDownloadHashs(std::map<std::string, std::string> hashes);
    void cleanDownloadHash();
    void clear();

private:
    AppCacheData();
    ~AppCacheData();
    AppCacheData(const AppCacheData&) = delete;
    AppCacheData& operator=(const AppCacheData&) = delete;

    // "downloadHashs_": the expiry as "YYYY-MM-DD hh:mm:ss" local time, or "".
    std::map<std::string, std::string> m_properties;
    std::map<std::string, std::string> m_downloadHashs;
};
