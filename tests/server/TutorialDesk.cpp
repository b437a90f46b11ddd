#include "server/TutorialDesk.h"

#include <cjson/cJSON.h>

#include <cstdio>
#include <cstdlib>

namespace standin {

namespace {

std::string textOf(const cJSON* item) {
    if (cJSON_IsString(item) && item->valuestring) return item->valuestring;
    if (cJSON_IsNumber(item)) return std::to_string(static_cast<long long>(item->valuedouble));
    return "";
}

// A parameter as a person reads it: a text as it is, a number in its shortest form, anything else
// as its JSON.
std::string shownValue(const cJSON* item) {
    if (cJSON_IsString(item) && item->valuestring) return item->valuestring;
    if (cJSON_IsNumber(item)) {
        // The shortest form that reads back as the number sent: the figure as the app wrote it.
        char number[32];
        for (int digits = 1; digits <= 17; ++digits) {
            std::snprintf(number, sizeof number, "%.*g", digits, item->valuedouble);
            if (std::strtod(number, nullptr) == item->valuedouble) break;
        }
        return number;
    }
    char* printed = cJSON_PrintUnformatted(item);
    std::string out = printed ? printed : "";
    cJSON_free(printed);
    return out;
}

// A JSON string literal of text (quotes and control bytes escaped).
std::string quoted(const std::string& text) {
    cJSON* s = cJSON_CreateString(text.c_str());
    char* printed = cJSON_PrintUnformatted(s);
    std::string out = printed ? printed : "\"\"";
    cJSON_free(printed);
    cJSON_Delete(s);
    return out;
}

bool isCheckpoint(const std::string& text) {
    if (text.empty() || text.size() > 3) return false;
    for (char c : text)
        if (c < '0' || c > '9') return false;
    return true;
}

}  // namespace

void TutorialDesk::open(int checkpoint, const std::string& drawnUnit, const std::string& username) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_open = true;
    m_checkpoint = checkpoint;
    m_finished = false;
    m_unit = drawnUnit;
    m_username = username;
}

bool TutorialDesk::isOpen() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_open;
}

int TutorialDesk::checkpoint() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_checkpoint;
}

bool TutorialDesk::finished() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_finished;
}

std::string TutorialDesk::username() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_username;
}

std::string TutorialDesk::paramsText(const std::string& requestJson) {
    cJSON* root = cJSON_ParseWithLength(requestJson.data(), requestJson.size());
    const cJSON* params = root ? cJSON_GetObjectItemCaseSensitive(root, "params") : nullptr;
    std::string out;
    const cJSON* item = nullptr;
    if (cJSON_IsObject(params)) {
        cJSON_ArrayForEach(item, params) {
            if (!out.empty()) out += " ";
            out += std::string(item->string ? item->string : "") + "=" + shownValue(item);
        }
    }
    cJSON_Delete(root);
    return out;
}

bool TutorialDesk::answer(const std::string& func, const std::string& requestJson, ScriptedAnswer& out) {
    if (func != "tutorial/continue" && func != "tutorial/save") return false;
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_open) return false;
    if (func == "tutorial/save") {
        cJSON* root = cJSON_ParseWithLength(requestJson.data(), requestJson.size());
        const cJSON* params = root ? cJSON_GetObjectItemCaseSensitive(root, "params") : nullptr;
        const std::string checkpoint = textOf(cJSON_GetObjectItemCaseSensitive(params, "checkpoint"));
        const std::string name = textOf(cJSON_GetObjectItemCaseSensitive(params, "username"));
        const bool finished = textOf(cJSON_GetObjectItemCaseSensitive(params, "finished")) == "1";
        cJSON_Delete(root);
        if (!isCheckpoint(checkpoint)) {
            out = ScriptedAnswer::error("109999", "no checkpoint");
            return true;
        }
        m_checkpoint = std::atoi(checkpoint.c_str());
        if (!name.empty()) m_username = name;
        if (finished) m_finished = true;
        std::string data = "{\"checkpoint\":\"" + checkpoint + "\"";
        if (m_checkpoint == 6) data += ",\"unit_id\":" + quoted(m_unit);
        if (finished) data += ",\"finish\":\"1\"";
        out = ScriptedAnswer::ok(data + "}");
        return true;
    }
    std::string data = "{\"tutorial_id\":\"1\",\"checkpoint\":\"" + std::to_string(m_checkpoint) + "\",\"finish\":\"" +
                       (m_finished ? "1" : "0") + "\"";
    if (!m_username.empty()) data += ",\"username\":" + quoted(m_username);
    if (m_checkpoint >= 6) data += ",\"unit_id\":" + quoted(m_unit);
    out = ScriptedAnswer::ok(data + "}");
    return true;
}

}  // namespace standin
