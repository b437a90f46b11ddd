#pragma once
// The stand-in game server: speaks the client's envelope on 127.0.0.1 (login with the RSA
// payload, session cookie, sealed requests and answers) and answers as the test scripts it.
//
// Script entries are keyed by "/session/login", "/log", the "func" of an "/app" request, or the
// function name of "/app/multi/<func>". One-shot answers are used first, in the order scripted;
// then the entry's standing answer; then the built-in one (OK with empty data; the login adds
// "user_id"; "download/check" answers from the package catalog; "shop/buy" and the shop's and the
// player's stone requests from the shop ledger; the quest, arena and tutorial functions from the quest
// desk's reply files, and any function whose file the reply set in use holds). A malformed battle
// report ("quest/set_battledata") is refused before any script is looked at.
// The resource clean-up list ("resource/delete_list") comes from its reply file in the fixtures.
// Requests without a known session cookie get HTTP 401.
// The asset host (assets()) answers HEAD and GET below "/Resources/production/".
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "server/AssetHost.h"
#include "server/ReceivedRequest.h"
#include "server/ScriptedAnswer.h"

namespace standin {

class PackageCatalog;
class ShopLedger;
class TutorialDesk;

class StandinServer {
public:
    explicit StandinServer(std::string protocolKey);
    ~StandinServer();
    StandinServer(const StandinServer&) = delete;
    StandinServer& operator=(const StandinServer&) = delete;

    // Binds a free port on 127.0.0.1 and serves on its own threads. False when it cannot bind.
    bool start();
    void stop();
    bool isRunning() const;
    int port() const { return m_port; }
    // "http://127.0.0.1:<port>"
    std::string baseUrl() const;

    // Writes the sealed public-key file "vosk_public" into dir.
    bool writeKeyFile(const std::string& dir) const;
    const std::string& protocolKey() const { return m_protocolKey; }

    void script(const std::string& entry, ScriptedAnswer answer);
    void setStandingAnswer(const std::string& entry, ScriptedAnswer answer);
    void clearScripts();

    // The next request of entry is answered as ever (what it changes is changed when it arrives),
    // but its answer waits on the server until releaseHeldAnswer (or stop): a test orders the
    // answers of requests under way together by it.
    void holdNextAnswer(const std::string& entry);
    // Whether an answer waits now.
    bool holdsAnswer() const;
    // Lets the waiting answer go; a hold not taken yet is dropped.
    void releaseHeldAnswer();

    std::vector<ReceivedRequest> requests() const;
    size_t requestCount() const;
    void clearRequests();

    // Packages, faults and the requests it saw; resourceBaseUrl() is its directory.
    AssetHost& assets();
    std::string resourceBaseUrl() const;

    // Every session becomes unknown (the next request gets 401).
    void forgetSessions();
    // The key the server holds for the device's current session ("" when none).
    std::string sessionKeyOf(const std::string& uuid) const;

    // The packages "download/check" answers about.
    PackageCatalog& packages();
    // The products, stones and allowance the shop and player requests answer from.
    ShopLedger& shop();
    // One player's opening tutorial, answered once opened.
    TutorialDesk& tutorial();
    // Answers from a reply set of the fixtures first (QuestDesk::useReplySet), after the scripts.
    void useReplySet(const std::string& folder);

    struct Impl;

private:
    std::string m_protocolKey;
    int m_port = 0;
    std::unique_ptr<Impl> m_impl;
};

}  // namespace standin
