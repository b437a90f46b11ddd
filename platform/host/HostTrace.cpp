/*
 * Turns loader states and the server's request logs into console lines. poll prints only what is
 * new, since m_state, m_seen and m_seenAssets remember how far the last call got, so it can run
 * every frame. The progress callbacks poll first, which puts pending lines ahead of any change to
 * the bar, and end does a last poll before closing it.
 */
#include "HostTrace.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/base/String.h"
#include "server/AssetHost.h"
#include "server/StandinServer.h"
#include "services/AssetDownLoader.h"
#include "services/CacheManager.h"

namespace {

// A plain text search, not a JSON parser: it finds string members written without a space after
// the colon and leaves escapes as they are. With {"name":"a.zip"} and name it returns a.zip; a
// missing member gives an empty string.
std::string jsonMember(const std::string& json, const std::string& name) {
    std::string key = "\"" + name + "\":\"";
    size_t at = json.find(key);
    if (at == std::string::npos) return "";
    at += key.size();
    return json.substr(at, json.find('"', at) - at);
}

}  // namespace

HostTrace::HostTrace(standin::StandinServer& server) : m_server(server) {}

// Returns literals, so the pointer stays valid for as long as the caller wants it.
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
        // The state line goes straight to out and therefore stands before the requests of the same
        // poll, whatever their times.
        out.push_back(engine::String::createWithFormat("state %d  %s", state, stateText(state))->str());
    }

    using Clock = std::chrono::steady_clock;
    // Calls and asset requests come from two separate logs, so each line keeps its time for the
    // merge below.
    std::vector<std::pair<Clock::time_point, std::string>> lines;
    std::vector<standin::ReceivedRequest> calls = m_server.requests();
    // The index carries on where the last poll stopped, which relies on the server's list only
    // growing.
    for (; m_seen < calls.size(); ++m_seen) {
        const standin::ReceivedRequest& r = calls[m_seen];
        std::string what = r.func == "download/check" ? "download/check " + jsonMember(r.json, "name") : r.func;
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
    // Stable, so entries with equal times keep their log order, calls before asset requests.
    std::stable_sort(lines.begin(), lines.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (auto& l : lines) out.push_back(std::move(l.second));
    m_bar.lines(out);
}

void HostTrace::end() {
    poll();
    m_bar.finish();
}

void HostTrace::onProgress(int percent) {
    poll();
    CacheManager* cache = CacheManager::getInstance();
    // An empty queue reports 100 at once: there is no package to show.
    if (cache->getDownloadFileCount() == 0) return;
    m_bar.show(cache->getDownloadFileIndex(), cache->getDownloadFileCount(), percent);
}

void HostTrace::onSuccess(CacheManagerResult result, const char* /*text*/) {
    poll();
    // Other results leave the bar open, as more packages may follow; end closes it in any case.
    if (result == kCacheManagerResultDownload) m_bar.finish();
}
