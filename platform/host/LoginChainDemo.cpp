#include "LoginChainDemo.h"

#include <stdlib.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <map>
#include <thread>

#include "FixturePackages.h"
#include "HostTrace.h"
#include "app/GameApp.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/scene/Director.h"
#include "engine/device/FileUtils.h"
#include "engine/device/HttpClient.h"
#include "engine/base/String.h"
#include "server/AssetHost.h"
#include "server/PackageCatalog.h"
#include "server/ScriptedAnswer.h"
#include "server/StandinServer.h"
#include "services/AppConfig.h"
#include "services/AssetDownLoader.h"
#include "services/CacheManager.h"
#include "services/DataManager.h"
#include "services/GameUtil.h"
#include "services/HttpManager.h"

namespace {

// The JSON is joined by hand without escaping, so names and hashes must hold no quotes or
// backslashes. One package a.zip with hash 12 ends the answer with "hash":{"a.zip":"12"}}; no
// packages give an empty object.
std::string loginAnswer(const std::string& resourceBase, const std::vector<FixturePackages::Package>& packages) {
    std::string hashes;
    for (const auto& p : packages) {
        if (!hashes.empty()) hashes += ",";
        hashes += "\"" + p.name + "\":\"" + p.hash + "\"";
    }
    return R"({"result":"OK","user_id":"1000001","url":{"resource_url":")" + resourceBase + R"("},"hash":{)" +
           hashes + "}}";
}

// What the stand-in serves, and which package this screen's resolution leaves on the server.
void printServed(const std::string& baseUrl, const std::vector<FixturePackages::Package>& packages) {
    // The frame size is read here, so run sets it before calling this.
    const engine::Size frame = engine::Director::getInstance()->getFrameSize();
    const std::string resolution = GameUtil::isHD() ? "HD" : "SD";
    std::printf("  stand-in server %s with its generated key pair, serving:\n", baseUrl.c_str());
    for (const auto& p : packages) {
        std::printf("    %-22s %8zu bytes  %s", p.name.c_str(), p.bytes.size(), p.about.c_str());
        // An empty resolution suits every screen; otherwise the package is fetched only when it
        // matches HD or SD.
        if (!p.resolution.empty() && p.resolution != resolution)
            std::printf(": not fetched, the %.0fx%.0f screen is %s", frame.width, frame.height, resolution.c_str());
        std::printf("\n");
    }
    std::printf("\n");
}

}  // namespace

int LoginChainDemo::run(const Options& options) {
    // mkdtemp writes the chosen name over the X characters, so this has to be a writable array and
    // not a pointer to a literal.
    char pattern[] = "/tmp/vosk-host-XXXXXX";
    if (!mkdtemp(pattern)) {
        std::fprintf(stderr, "vosk_host: cannot make a work directory under /tmp\n");
        return 1;
    }
    // The trailing slash matters: all paths below are made by plain joining.
    const std::string work = std::string(pattern) + "/";
    // The server's fixtures lie outside the device directory, the only search path set below, so
    // the game does not find them there without a download.
    const std::string device = work + "device/";
    const std::string serverDir = work + "server/";
    std::filesystem::create_directories(device);
    std::filesystem::create_directories(serverDir);

    AppConfig& config = AppConfig::instance();
    std::printf("vosk headless host: the start-up chain against the stand-in server\n");
    std::printf("  work directory %s%s\n", work.c_str(), options.keepFiles ? " (kept)" : "");

    std::vector<FixturePackages::Package> packages;
    std::string error;
    // The packages are zipped with the same protocol key that the server is started with, and the
    // databases are made with the key the configuration holds.
    if (!FixturePackages::build(serverDir, config.protocolKey(), config.databaseKey(), packages, error)) {
        std::fprintf(stderr, "vosk_host: %s\n", error.c_str());
        return 1;
    }
    // Kept for the summary, because the installed list gives only names and hashes.
    std::map<std::string, size_t> sizes;
    for (const auto& p : packages) sizes[p.name] = p.bytes.size();

    // Stays 1 unless the chain completes. The block below ends the life of the trace and the
    // server before the work directory is removed.
    int status = 1;
    {
        standin::StandinServer server(config.protocolKey());
        if (!server.start() || !server.writeKeyFile(device)) {
            std::fprintf(stderr, "vosk_host: cannot start the stand-in server on 127.0.0.1\n");
            return 1;
        }
        // Each package is entered twice, its bytes with the asset host and its hash with the
        // catalogue; the login answer repeats the same hash.
        for (const auto& p : packages) {
            server.assets().putPackage(p.name, p.bytes);
            server.packages().setPackage(p.name, p.hash);
        }
        // Built once the server has started, since the answer carries its resource address.
        server.setStandingAnswer("/session/login",
                                 standin::ScriptedAnswer::raw(loginAnswer(server.resourceBaseUrl(), packages)));
        engine::FileUtils* files = engine::FileUtils::getInstance();
        files->setWritablePath(device);
        files->setSearchPaths({device});
        config.setServerBaseUrl(server.baseUrl());
        engine::Director* director = engine::Director::getInstance();
        director->setFrameSize(640, 1136);
        printServed(server.baseUrl(), packages);

        HostTrace trace(server);
        // The view is a pointer to a local object, so it has to be taken back before this block
        // ends.
        GameApp::setProgressView(&trace);
        AssetDownLoader* loader = AssetDownLoader::getInstance();

        auto start = std::chrono::steady_clock::now();
        auto elapsed = [&] { return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(); };
        GameApp::login();
        trace.poll();
        int restFrames = 0;
        // The limit is wall time. The engine gets a fixed 1/60 s per pass while the thread sleeps
        // only about 1 ms, so scheduler time does not match the clock.
        while (elapsed() < options.timeoutSeconds) {
            director->mainLoop(1.0f / 60);
            trace.poll();
            int state = loader->state();
            // Idle needs all three: no HTTP request open, no worker running, and no message from
            // the worker waiting to be handled.
            bool idle = engine::HttpClient::getInstance()->pendingRequestCount() == 0 &&
                        !CacheManager::getInstance()->isWorkerRunning() &&
                        CacheManager::getInstance()->getHelper()->pendingMessages() == 0;
            // Counts rest frames in a row; one busy frame, or a state still logging in or
            // checking, starts again at 0. The loop leaves at the 31st, which gives a follow-up
            // step time to begin.
            restFrames = idle && state != kDownloadLogin && state != kDownloadChecking ? restFrames + 1 : 0;
            if (restFrames > 30) break;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        double seconds = elapsed();
        // Prints requests logged since the last frame, so that none appears after the summary
        // heading.
        trace.end();

        int finalState = loader->state();
        std::printf("\nsummary\n");
        // A null dictionary means there is no hash list; the summary then shows zero packages and
        // none for the file.
        engine::Dictionary* installed =
            files->createDictionaryWithContentsOfFile(device + "voskdhd.dat");
        size_t count = 0, bytes = 0;
        if (installed) {
            for (const auto& entry : *installed) {
                auto* hash = dynamic_cast<engine::String*>(entry.second);
                std::printf("  installed %-22s %s  %8zu bytes\n", entry.first.c_str(), hash ? hash->getCString() : "",
                            sizes[entry.first]);
                // Looking up a name that was not among the packages adds it with size 0, so the
                // total stays right for the known ones.
                ++count;
                bytes += sizes[entry.first];
            }
        }
        std::printf("  packages  %zu downloaded and unpacked, %zu bytes, in %.2f s\n", count, bytes, seconds);
        std::printf("  hash list %s%s\n", device.c_str(), installed ? "voskdhd.dat" : "voskdhd.dat (none)");
        DataManager* db = DataManager::getInstance();
        unsigned int schemas = db->isOpen() ? db->select_ar("PRAGMA database_list")->count() : 0;
        std::printf("  database  %s (%u schemas attached)\n", db->isOpen() ? "open" : "not open", schemas);
        for (const std::string& archive : GameApp::boundArchives())
            std::printf("  bound     %s\n", archive.c_str());
        std::printf("  state     %d (%s)\n", finalState, HostTrace::stateText(finalState));
        // A timeout gives 1 as well, unless the loader had already reached the complete state.
        status = finalState == kDownloadComplete ? 0 : 1;

        // Done before the teardown, so no progress call can reach the trace once it is gone.
        GameApp::setProgressView(nullptr);
        GameApp::destroyInstance();
        CacheManager::destroyInstance();  // stops a worker still running
        DataManager::destroyInstance();
        HttpManager::destroyInstance();
        // Gives work left in the frame loop three more frames while the server still runs.
        director->runFrames(3, 1.0f / 60);
        server.stop();
    }
    if (!options.keepFiles) {
        // With an error code the removal does not throw on a file system error, and a failure
        // leaves the result unchanged.
        std::error_code ec;
        std::filesystem::remove_all(work, ec);
    }
    return status;
}
