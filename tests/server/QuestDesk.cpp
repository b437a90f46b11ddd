/*
 * Picks the reply to a game function from files on disk, after checking the requests that need it.
 * answer turns the function into a file name, adds the outcome for a battle report that
 * checkReport accepts, and tries the reply set before the general folder; a tutorial save is
 * answered from the request alone. matchCount and checkFightIndex work as a pair, the first's
 * count being the second's limit. Only the reply set's name is kept between calls.
 */
#include "server/QuestDesk.h"

#include <cjson/cJSON.h>

#include <fstream>
#include <sstream>

namespace standin {

namespace {

// A function listed here gets an answer even without a reply file; the match is exact.
const char* const kFunctions[] = {
    "quest",           "quest/event",        "quest/get_helperlist", "quest/set_savedata", "quest/set_battledata",
    "quest/story",     "quest/continue",     "quest/canretrybattle", "colosseum/ranking",  "colosseum/matching",
    "colosseum/fight", "colosseum/result",   "colosseum/canretrybattle", "tutorial/continue", "tutorial/save",
};

// The round trip through long long drops any fraction: 3.0 passes, 3.5 becomes 3 and fails, and
// the text "3" is no number at all.
bool isInteger(cJSON* item) { return cJSON_IsNumber(item) && item->valuedouble == static_cast<double>(static_cast<long long>(item->valuedouble)); }

// Makes numbers and texts comparable: 1 and "1" both give "1". Null or another type gives "".
std::string textOf(cJSON* item) {
    if (cJSON_IsString(item) && item->valuestring) return item->valuestring;
    if (cJSON_IsNumber(item)) {
        std::ostringstream out;
        out << item->valuedouble;
        return out.str();
    }
    return "";
}

// The request's "params" object, parsed (the caller deletes root).
cJSON* paramsOf(const std::string& requestJson, cJSON** root) {
    *root = cJSON_ParseWithLength(requestJson.data(), requestJson.size());
    // The result points into root, so texts must be copied out before root is deleted; root may
    // need deleting even when the result is null.
    cJSON* params = *root ? cJSON_GetObjectItemCaseSensitive(*root, "params") : nullptr;
    return cJSON_IsObject(params) ? params : nullptr;
}

std::string fileName(const std::string& func) {
    std::string name = func;
    for (char& c : name)
        if (c == '/') c = '_';
    return name;
}

}  // namespace

std::string QuestDesk::fixtureDir() { return STANDIN_FIXTURE_DIR; }

// A missing file and a blank one both give "", which answer takes as no file.
std::string QuestDesk::fixture(const std::string& name) {
    std::ifstream in(fixtureDir() + name, std::ios::binary);
    if (!in) return "";
    std::ostringstream text;
    text << in.rdbuf();
    // Trailing line ends go: a sealed body whose length is a whole number of blocks must not end
    // in a byte the zero-fill unsealing reads as a fill count.
    std::string body = text.str();
    while (!body.empty() && (body.back() == '\n' || body.back() == '\r' || body.back() == ' ')) body.pop_back();
    return body;
}

std::string QuestDesk::checkReport(const std::string& requestJson) {
    cJSON* root = nullptr;
    cJSON* params = paramsOf(requestJson, &root);
    std::string why;
    if (!params) {
        why = "no params";
    } else {
        cJSON* seq = cJSON_GetObjectItemCaseSensitive(params, "battle_seq");
        cJSON* seqs = cJSON_GetObjectItemCaseSensitive(params, "seq");
        cJSON* win = cJSON_GetObjectItemCaseSensitive(params, "win");
        cJSON* stage = cJSON_GetObjectItemCaseSensitive(params, "stage_id");
        // A report of a battle that never got going carries an empty list for its number.
        bool seqOk = isInteger(seq) || (cJSON_IsArray(seq) && cJSON_GetArraySize(seq) == 0);
        if (!seqOk) why = "battle_seq is neither an integer nor an empty list";
        else if (seqs && !cJSON_IsArray(seqs)) why = "seq is not a list";
        // "win" comes as a number from the battle's exit and as a text ("0") from the start-up
        // loss report.
        else if (!(isInteger(win) || (cJSON_IsString(win) && win->valuestring)) ||
                 (textOf(win) != "-1" && textOf(win) != "0" && textOf(win) != "1"))
            why = "win is not -1, 0 or 1";
        else if (!isInteger(stage) && !cJSON_IsString(stage)) why = "no stage_id";
        else if (!cJSON_IsString(cJSON_GetObjectItemCaseSensitive(params, "battle_uid"))) why = "no battle_uid";
        // "seq" may be absent; when it is a list, each item must be a whole number.
        if (why.empty() && cJSON_IsArray(seqs)) {
            cJSON* item = nullptr;
            cJSON_ArrayForEach(item, seqs) if (!isInteger(item)) why = "seq holds a value that is no integer";
        }
    }
    cJSON_Delete(root);
    return why;
}

int QuestDesk::matchCount(const std::string& answerBody) {
    cJSON* root = cJSON_ParseWithLength(answerBody.data(), answerBody.size());
    cJSON* data = root ? cJSON_GetObjectItemCaseSensitive(root, "data") : nullptr;
    // An empty list gives 0, not -1: checkFightIndex then refuses every index, while -1 lets any
    // through.
    const int count = cJSON_IsArray(data) ? cJSON_GetArraySize(data) : -1;
    cJSON_Delete(root);
    return count;
}

std::string QuestDesk::checkFightIndex(const std::string& requestJson, int count) {
    if (count < 0) return "";
    cJSON* root = nullptr;
    cJSON* params = paramsOf(requestJson, &root);
    const std::string index = textOf(params ? cJSON_GetObjectItemCaseSensitive(params, "index") : nullptr);
    cJSON_Delete(root);
    // At most five digits keeps std::stoi far from overflow, and the digit test shuts out a sign.
    // With count 3, "0" to "2" pass, "3" is outside the list and "-1" is no row number.
    bool digits = !index.empty() && index.size() < 6;
    for (char c : index) digits = digits && c >= '0' && c <= '9';
    if (!digits) return "index is no row number";
    if (std::stoi(index) >= count) return "index outside the matching list";
    return "";
}

bool QuestDesk::answer(const std::string& func, const std::string& requestJson, ScriptedAnswer& out) const {
    bool mine = false;
    for (const char* f : kFunctions) mine = mine || func == f;

    std::string name = fileName(func);
    if (func == "quest/set_battledata") {
        std::string why = checkReport(requestJson);
        if (!why.empty()) {
            out = ScriptedAnswer::error(kRefusedCode, why);
            return true;
        }
        // checkReport has just accepted this same text, so params is not null here.
        cJSON* root = nullptr;
        cJSON* params = paramsOf(requestJson, &root);
        cJSON* giveup = cJSON_GetObjectItemCaseSensitive(params, "giveup");
        const std::string win = textOf(cJSON_GetObjectItemCaseSensitive(params, "win"));
        // Giving up outranks the result: giveup 1 with win 1 picks "_giveup". Without it, win 0
        // and win -1 both pick "_lost".
        name += textOf(giveup) == "1" ? "_giveup" : win == "1" ? "_won" : "_lost";
        cJSON_Delete(root);
    } else if (func == "tutorial/save") {
        cJSON* root = nullptr;
        cJSON* params = paramsOf(requestJson, &root);
        std::string checkpoint = textOf(cJSON_GetObjectItemCaseSensitive(params, "checkpoint"));
        bool finished = textOf(cJSON_GetObjectItemCaseSensitive(params, "finished")) == "1";
        cJSON_Delete(root);
        // A request without params also ends here, since the lookups on null give "".
        if (checkpoint.empty()) {
            out = ScriptedAnswer::error(kRefusedCode, "no checkpoint");
            return true;
        }
        std::string data = "{\"checkpoint\":\"" + checkpoint + "\"";
        if (finished) data += ",\"finish\":\"1\"";
        out = ScriptedAnswer::ok(data + "}");
        return true;
    }
    // The name already holds the battle's outcome, so a set can supply, say, only
    // quest_set_battledata_won.json; the other outcomes fall through to the general files.
    const std::string own = m_set.empty() ? "" : fixture(m_set + name + ".json");
    if (!own.empty()) {
        out = ScriptedAnswer::raw(own);
        return true;
    }
    if (!mine) return false;
    std::string body = fixture(name + ".json");
    out = body.empty() ? ScriptedAnswer::ok() : ScriptedAnswer::raw(body);
    return true;
}

}  // namespace standin
