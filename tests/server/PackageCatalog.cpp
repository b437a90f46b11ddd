/*
 * Keeps a map from package name to version hash behind one mutex, so calls from different threads
 * may mix. answerCheck reads the name and hash out of the request, looks the name up and builds
 * the JSON reply from a copy of the stored hash. The lock covers the map only, not the parsing or
 * printing.
 */
#include "server/PackageCatalog.h"

#include <cjson/cJSON.h>

namespace standin {

namespace {

// A null object, an absent member and one that is not a string all give "", as cJSON's getters
// accept null.
std::string textOf(cJSON* object, const char* name) {
    cJSON* m = cJSON_GetObjectItemCaseSensitive(object, name);
    return cJSON_IsString(m) && m->valuestring ? m->valuestring : "";
}

// Takes over root: the tree is gone after the call, so callers must not use or delete it again.
std::string printAndFree(cJSON* root) {
    char* text = cJSON_PrintUnformatted(root);
    std::string out = text ? text : "";
    cJSON_free(text);
    cJSON_Delete(root);
    return out;
}

}  // namespace

void PackageCatalog::setPackage(const std::string& name, const std::string& hash) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_hashes[name] = hash;
}

void PackageCatalog::removePackage(const std::string& name) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_hashes.erase(name);
}

void PackageCatalog::clear() {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_hashes.clear();
}

bool PackageCatalog::hasPackage(const std::string& name) const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_hashes.count(name) != 0;
}

// Unreadable JSON is treated as a request with an empty name and hash. With "h2" stored, a request
// sending "h1" or no hash gets code 100000 and "h2"; one sending "h2" gets 100007.
ScriptedAnswer PackageCatalog::answerCheck(const std::string& requestJson) const {
    std::string name, sentHash;
    if (cJSON* root = cJSON_ParseWithLength(requestJson.data(), requestJson.size())) {
        cJSON* params = cJSON_GetObjectItemCaseSensitive(root, "params");
        name = textOf(params, "name");
        sentHash = textOf(params, "hash");
        cJSON_Delete(root);
    }
    std::string hash;
    bool known = false;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        auto it = m_hashes.find(name);
        if (it != m_hashes.end()) {
            known = true;
            hash = it->second;
        }
    }
    cJSON* answer = cJSON_CreateObject();
    if (known && hash != sentHash) {
        cJSON_AddStringToObject(answer, "result", "OK");
        cJSON_AddStringToObject(answer, "code", "100000");
        cJSON* data = cJSON_AddObjectToObject(answer, "data");
        cJSON_AddStringToObject(data, "name", name.c_str());
        cJSON_AddStringToObject(data, "hash", hash.c_str());
        cJSON_AddStringToObject(data, "offset", "0");
    } else {
        cJSON_AddStringToObject(answer, "result", "ERROR");
        cJSON_AddStringToObject(answer, "code", "100007");
        cJSON_AddStringToObject(answer, "reason", "nothing to download");
    }
    return ScriptedAnswer::raw(printAndFree(answer));
}

}  // namespace standin
