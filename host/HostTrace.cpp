#include "HostTrace.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "UI/DlScene.h"
#include "UI/GaugeSprite.h"
#include "engine/base/String.h"
#include "engine/text/LabelTTF.h"
#include "server/AssetHost.h"
#include "server/StandinServer.h"
#include "server/TutorialDesk.h"
#include "services/AssetDownLoader.h"
#include "services/CacheManager.h"

namespace {

// A plain text search, not a parser: it matches only a string value written without a space after
// the colon, and ends at the next quote. A missing member gives an empty text.
std::string jsonMember(const std::string& json, const std::string& name) {
    std::string key = "\"" + name + "\":\"";
    size_t at = json.find(key);
    if (at == std::string::npos) return "";
    at += key.size();
    return json.substr(at, json.find('"', at) - at);
}

}  // namespace

// Only a reference is kept, so the server must outlive this object.
HostTrace::HostTrace(standin::StandinServer& server) : m_server(server) {}

const char* HostTrace::stateText(int state) {
    switch (state) {
    case kDownloadLogin: return "login under way";
    case kDownloadChecking: return "master data loaded; checking the remaining packages";
    case kDownloadComplete: return "all packages present and the archives bound";
    case kDownloadError: return "communication or server error";
    case kDownloadControllerError: return "a controller request failed";
    case kDownloadMaintenance: return "server maintenance";
    case kDownloadUpdateApp: return "application update required";
    case kDownloadClockWrong: return "device clock wrong";
    case kDownloadServerError: return "other server error";
    default: return "?";
    }
}

void HostTrace::poll() {
    std::vector<std::string> out;
    int state = AssetDownLoader::getInstance()->state();
    if (state != m_state) {
        m_state = state;
        out.push_back(engine::String::createWithFormat("state %d  %s", state, stateText(state))->str());
    }

    using Clock = std::chrono::steady_clock;
    std::vector<std::pair<Clock::time_point, std::string>> lines;
    std::vector<standin::ReceivedRequest> calls = m_server.requests();
    // m_seen carries over between calls, which relies on the server's list only growing at its
    // end.
    for (; m_seen < calls.size(); ++m_seen) {
        const standin::ReceivedRequest& r = calls[m_seen];
        std::string what = r.func == "download/check" ? "download/check " + jsonMember(r.json, "name") : r.func;
        // A save's parameters say where the tutorial stands, a quest request's what was chosen
        // and how the battle went. The login's payload (it carries the session's key) and the log
        // stay unprinted.
        const bool appRequest = !r.func.empty() && r.func[0] != '/' && r.func != "download/check";
        if (appRequest && (m_allParams || r.func == "tutorial/save" || r.func.rfind("quest", 0) == 0 ||
                           r.func.rfind("friend/", 0) == 0)) {
            std::string params = standin::TutorialDesk::paramsText(r.json);
            // The quest controller empties the uid of every battle report it sends.
            if (r.func == "quest/set_battledata" && params.rfind("battle_uid= ", 0) == 0)
                params.replace(0, 11, "battle_uid=(empty: the quest controller clears it in every report)");
            if (!params.empty()) what += " " + params;
        }
        lines.emplace_back(
            r.at, engine::String::createWithFormat("  -> %-40s HTTP %d", what.c_str(), r.answeredStatus)->str());
    }
    std::vector<standin::AssetRequest> assets = m_server.assets().requests();
    for (; m_seenAssets < assets.size(); ++m_seenAssets) {
        const standin::AssetRequest& a = assets[m_seenAssets];
        lines.emplace_back(a.at, engine::String::createWithFormat("  -> %s %s%s%s %s  HTTP %d", a.method.c_str(),
                                                                  a.name.c_str(), a.hasQuery ? "?" : "", a.query.c_str(),
                                                                  a.range.c_str(), a.status)
                                     ->str());
    }
    // Both logs were appended one after the other, so the arrival times restore the true order.
    // The sort is stable: at equal times a game-server request stays ahead of an asset request.
    std::stable_sort(lines.begin(), lines.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (auto& l : lines) out.push_back(std::move(l.second));
    // One call for the whole batch erases and redraws an open bar once; an empty batch leaves it
    // untouched.
    m_bar.lines(out);
}

void HostTrace::end() {
    // Polling comes first because it may redraw an open bar, whose line finish then ends.
    poll();
    m_bar.finish();
}

void HostTrace::note(const std::string& text) { m_bar.lines({text}); }

void HostTrace::showDownload(N_UI::DlScene* screen) {
    engine::LabelTTF* advance = screen ? screen->getAdvance() : nullptr;
    const std::string shown = advance ? advance->getString() : "";
    int done = 0, total = 0;
    // A null screen or missing label gives an empty text and leaves here, so screen can be used
    // unchecked below.
    if (std::sscanf(shown.c_str(), "%d/%d", &done, &total) != 2 || total <= 0 || done <= 0) return;
    // The bar is the package under way: the first-start screen's counter counts finished ones.
    CacheManager* cache = CacheManager::getInstance();
    if (cache->getDownloadFileCount() > 0) {
        // The index counts from 0 and the counter from 1: index 2 of 5 files reads "3/5", and show
        // gets 2 again.
        done = cache->getDownloadFileIndex() + 1;
        total = cache->getDownloadFileCount();
    }
    const std::string counter = std::to_string(done) + "/" + std::to_string(total);
    N_UI::GaugeSprite* gauge = screen->getGauge();
    int percent = 0;
    // The width test keeps the division from a zero divisor; a hidden gauge counts as 0 %. A gauge
    // 30 wide out of 120 gives 25.
    if (gauge && gauge->isVisible() && gauge->getFullGaugeSize().width > 0)
        percent = static_cast<int>(gauge->getPreferredSize().width * 100 / gauge->getFullGaugeSize().width + 0.5f);
    if (counter == m_counter && percent == m_percent) return;
    if (!m_counter.empty() && counter != m_counter) {
        int before = 0, beforeTotal = 0;
        std::sscanf(m_counter.c_str(), "%d/%d", &before, &beforeTotal);
        // The counter moved on: the package before is complete.
        if (beforeTotal == total && before < done) m_bar.complete(before - 1, beforeTotal);
        else m_bar.finish();
        // The gauge still shows the package before until the next one reports: it has not fallen.
        if (percent >= m_percent) {
            m_counter = counter;
            m_percent = percent;
            return;
        }
    }
    m_counter = counter;
    m_percent = percent;
    poll();
    m_bar.show(done - 1, total, percent);
}

void HostTrace::leaveScreen() {
    m_bar.finish();
    m_counter.clear();
    // No computed percent is -1, and the empty counter skips the comparison with the package
    // before.
    m_percent = -1;
}
