#include "StartupRun.h"

#include <stdlib.h>
#include <zip.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <map>
#include <set>
#include <thread>

#include "BattleMoments.h"
#include "DrawnPicture.h"
#include "FixturePackages.h"
#include "HostTrace.h"
#include "QuestLedger.h"
#include "QuestRoad.h"
#include "ScreenTree.h"
#include "TutorialRoad.h"
#include "UI/BaseScene.h"
#include "UI/DataLayer.h"
#include "UI/DlScene.h"
#include "UI/Start/PolicyLayer.h"
#include "UI/Tutorial/TutorialStory.h"
#include "StartScene.h"
#include "app/AppEntryPoints.h"
#include "app/GameApp.h"
#include "archive/ArchiveStamp.h"
#include "battle/BattleDataManager.h"
#include "battle/BattleMain.h"
#include "engine/base/Array.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/base/String.h"
#include "engine/base/TestPoint.h"
#include "engine/device/Application.h"
#include "engine/device/FileUtils.h"
#include "engine/device/HostLoop.h"
#include "engine/device/HttpClient.h"
#include "engine/device/UnusableFiles.h"
#include "engine/device/UserDefault.h"
#include "engine/draw/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TransitionScene.h"
#include "engine/text/LabelProtocol.h"
#include "engine/widgets/ControlButton.h"
#include "java/JavaVM.h"
#include "model/Tutorial.h"
#include "model/User.h"
#include "server/AssetHost.h"
#include "server/PackageCatalog.h"
#include "server/QuestDesk.h"
#include "server/ScriptedAnswer.h"
#include "server/StandinServer.h"
#include "server/TutorialDesk.h"
#include "services/AppConfig.h"
#include "services/AssetDownLoader.h"
#include "services/CacheManager.h"
#include "services/DataManager.h"
#include "services/HttpManager.h"
#include "tools/InputFile.h"

namespace {

const char* const kUserId = "1000001";
const char* const kPlayerName = "ヴォスク";
const char* const kServerUserBase =
    R"({"user_id":"1000001","name":"ヴォスク","level":"3","exp":"45","money":"12345",)"
    R"("village_point":"678","magic_stone_num":"37","pay_magic_stone_num":"0","free_magic_stone_num":"37",)"
    R"("stamina":"24","max_stamina":"24","friend_point":"90"})";
// Frames a screen without a leg (or with one that waits in vain) may show before the tutorial's
// road counts as stopped there.
constexpr int kStuckFrames = 900;
constexpr int kWaitingFrames = 12000;
// Frames the start's screen may stand with nothing changing (no scene, request, tap or download
// step) before the start counts as stuck on it: 15 s of the app's time, a few of the machine's.
constexpr int kQuietFrames = 900;
// The asset host sends 16 KiB and waits 50 ms, per transfer: the bar has time to show.
constexpr size_t kThrottleBytes = 16 * 1024;
constexpr int kThrottleMs = 50;
// The quest road's area and stage, as the reply set's quest tables and the master rows name them,
const char* const kQuestArea = "深緑の森";
const char* const kQuestStage = "森の奥";
const char* const kQuestStageId = "202";
// The seed every battle of a road starts from, so that each run plays the same battles: each
// battle's random streams are seeded with it when the battle's input is loaded, whatever battles
// came before it in the process.
constexpr uint64_t kBattleSeed = 5;
// The returning player's account as the stand-in server keeps it: the header figures it answers.
const char* const kReturningHeader = "returning/mypage_get_header.json";
// Where the app's clock starts when its screens are drawn (2026-01-01 00:00:00 UTC), on a whole
// second as the run's own start is, after the stand-in account's last stamina update.
constexpr int64_t kFixedStartMicros = 1767225600LL * 1000000;

std::string loginAnswer(const std::string& resourceBase, const std::vector<FixturePackages::Package>& packages) {
    std::string hashes;
    for (const auto& p : packages) {
        if (!hashes.empty()) hashes += ",";
        hashes += "\"" + p.name + "\":\"" + p.hash + "\"";
    }
    return std::string(R"({"result":"OK","user_id":")") + kUserId + R"(","url":{"resource_url":")" + resourceBase +
           R"("},"hash":{)" + hashes + "}}";
}

// The packaged archive the app ships with, with the stand-in server's public key added.
bool packagedAssets(const std::string& built, const std::string& dir, const std::string& keyFile, std::string& error) {
    const std::string source = built + "apps.cpk";
    const char* named = std::getenv("VOSK_ASSETS_DIR");
    const std::string whose = named && *named ? " (VOSK_ASSETS_DIR names its folder)" : " (build the project first)";
    if (const std::string problem = InputFile::folderProblem(built); !problem.empty()) {
        error = "cannot use the packaged assets' folder " + built + ": " + problem + whose;
        return false;
    }
    std::error_code ec;
    // Copying a folder would fail with a reason that names nothing ("Invalid argument").
    if (std::filesystem::is_directory(source, ec)) {
        error = "cannot read the packaged archive " + source + ": " + std::strerror(EISDIR);
        return false;
    }
    std::filesystem::create_directories(dir);
    std::filesystem::copy_file(source, dir + "apps.cpk", std::filesystem::copy_options::overwrite_existing, ec);
    if (ec) {
        error = "cannot copy the packaged archive " + source + ": " + ec.message() + whose;
        return false;
    }
    int code = 0;
    zip_t* archive = zip_open((dir + "apps.cpk").c_str(), 0, &code);
    if (!archive) {
        zip_error_t why;
        zip_error_init_with_code(&why, code);
        error = "cannot read the packaged archive " + source + ": " + zip_error_strerror(&why);
        zip_error_fini(&why);
        return false;
    }
    // Read here, not by the library at the close: the entry carries the archives' fixed time, not
    // the key file's, and the bytes stay until the close.
    std::string key, why;
    if (!InputFile::read(keyFile, key, why)) {
        error = "cannot read the server key " + keyFile + ": " + why;
        zip_discard(archive);
        return false;
    }
    if (ArchiveStamp::addFile(archive, "vosk_public", key.data(), key.size(), ZIP_FL_OVERWRITE) < 0) {
        error = "cannot add the server key " + keyFile + " to the packaged archive " + source + ": " +
                zip_strerror(archive);
        zip_discard(archive);
        return false;
    }
    if (zip_close(archive) != 0) {
        error = "cannot write the packaged archive's copy " + dir + "apps.cpk: " + zip_strerror(archive);
        zip_discard(archive);
        return false;
    }
    return true;
}

// The signal that asked the run to stop (SIGINT, SIGTERM); 0 while none did.
volatile std::sig_atomic_t g_stopSignal = 0;

void onStopSignal(int signal) { g_stopSignal = signal; }

// The run's work folder, removed on every way out of the run unless it is kept.
struct WorkFolder {
    std::string path;
    bool keep = false;
    ~WorkFolder() {
        if (path.empty() || keep) return;
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
};

// The engine's log and dump sinks point into the run: they are reset on every way out of it.
struct LogSinks {
    ~LogSinks() {
        engine::Log::setSink({});
        engine::Log::setDumpSink({});
        engine::Log::setDumpsEnabled(true);
    }
};

// What the state means where the run ended: the login-time download scene sets 0 for its own
// login and nothing after it changes the state again.
std::string finalStateText(int state, bool afterLoginTimeDownload) {
    if (state == kDownloadLogin && afterLoginTimeDownload)
        return "set by the login-time download's own login; that download finished and nothing after it "
               "changes the state";
    return HostTrace::stateText(state);
}

// The screen the player sees: the first layer of the running scene (the host scene itself, not
// its top screen, so that the tree shows the bars).
engine::Node* visibleScreen(std::string& name) {
    ScreenRoad::visibleScreen(name);
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    if (name.empty() || !scene) return nullptr;
    return dynamic_cast<engine::Node*>(scene->getChildren()->objectAtIndex(0));
}

// The app's clock for the run, the system's again on every way out of it.
struct FrameClockGuard {
    explicit FrameClockGuard(engine::ClockSource* source) { engine::Clock::setSource(source); }
    ~FrameClockGuard() { engine::Clock::setSource(nullptr); }
    FrameClockGuard(const FrameClockGuard&) = delete;
    FrameClockGuard& operator=(const FrameClockGuard&) = delete;
};

// The app's random source for a run whose screens are drawn: lrand48's own sequence from one seed,
// so that two runs draw alike; lrand48 again on every way out of the run.
class FixedRandom : public engine::RandomSource {
public:
    FixedRandom() { engine::Random::setSource(this); }
    ~FixedRandom() override { engine::Random::setSource(nullptr); }
    FixedRandom(const FixedRandom&) = delete;
    FixedRandom& operator=(const FixedRandom&) = delete;
    long next() override { return nrand48(m_state); }
    // The sequence from the seed of that stage of the run.
    void reseed(int stage) {
        m_state[0] = 0x330e;
        m_state[1] = static_cast<unsigned short>(0x1234 + stage);
        m_state[2] = 0x5678;
    }

private:
    unsigned short m_state[3] = {0x330e, 0x1234, 0x5678};
};

// The screen shown is settled: no scene or layer on its way in, no request under way, no loading
// animation, no story text still typing. A download screen is never counted settled: its bar
// follows the asset host's pace, not the frames.
bool screenSettled(engine::Node* screen) {
    if (!screen || dynamic_cast<N_UI::DlScene*>(screen)) return false;
    // A story page is read once its text has typed out and its forward arrow shows.
    if (auto* story = dynamic_cast<N_UI::TutorialStory*>(screen))
        if (!story->isStarted() || !story->arrow() || !story->arrow()->isVisible()) return false;
    if (dynamic_cast<engine::TransitionScene*>(engine::Director::getInstance()->getRunningScene())) return false;
    return ScreenRoad::atRest();
}

// Before a frame, the answers of the game server's requests under way are waited for, so that each
// lands on the frame after the one that sent it, however long the machine takes to answer.
void awaitAnswers(const std::function<bool()>& giveUp) {
    engine::HttpClient* http = engine::HttpClient::getInstance();
    if (http->arrivedResponseCount() < http->pendingRequestCount()) engine::TestPoint::reach("host awaits answers", "");
    while (http->arrivedResponseCount() < http->pendingRequestCount() && !giveUp())
        std::this_thread::sleep_for(std::chrono::microseconds(200));
}

// The saves of the tutorial the server has answered.
int savesAnswered(const standin::StandinServer& server) {
    int count = 0;
    for (const standin::ReceivedRequest& r : server.requests())
        count += r.func == "tutorial/save" && r.answeredStatus == 200;
    return count;
}

// The app stopped as the system stops it: sent to the background first (its scheduled steps
// stop, so it sends nothing more of its own), then the director ends, the services go, and what
// the device stored stays. The last frames take the answers that arrived before them, as every
// frame does; what is still on its way is answered and dropped with the HTTP client, since a
// stopped app never hears it, and the next start must not.
void stopApp(engine::HostLoop& loop, const std::function<bool()>& giveUp) {
    GameApp::setProgressView(nullptr);
    if (engine::Application* app = engine::Application::sharedApplication()) app->applicationDidEnterBackground();
    engine::Director* director = engine::Director::getInstance();
    director->end();
    loop.stepFrames(3);
    awaitAnswers(giveUp);
    engine::HttpClient::destroyInstance();
    GameApp::destroyInstance();
    AssetDownLoader::destroyInstance();
    CacheManager::destroyInstance();
    DataManager::destroyInstance();
    HttpManager::destroyInstance();
    // The screens go first, so that the models' holders among them give their references back;
    // what is still held then is dropped whatever its count.
    director->reset();
    engine::AutoreleasePool::current()->drain();
    Tutorial::exec(3);
    User::exec(3);
    N_UI::StartScene::mInit = false;
}

}  // namespace

int StartupRun::stopSignal() { return g_stopSignal; }

bool StartupRun::settled(engine::Node* screen) { return screenSettled(screen); }

int StartupRun::run(const Options& options) {
    const char* const program = options.program.c_str();
    // A stop asked for by a signal ends the run at the next frame, so that the work folder goes;
    // a second one stops the program at once.
    // A signal the caller ignores (a background job's SIGINT) stays ignored.
    struct sigaction stop {};
    stop.sa_handler = onStopSignal;
    stop.sa_flags = SA_RESETHAND;
    sigemptyset(&stop.sa_mask);
    for (int signal : {SIGINT, SIGTERM}) {
        struct sigaction before {};
        if (sigaction(signal, nullptr, &before) == 0 && before.sa_handler != SIG_IGN) sigaction(signal, &stop, nullptr);
    }

    const char* tmpdir = std::getenv("TMPDIR");
    std::string base = tmpdir && *tmpdir ? tmpdir : "/tmp";
    while (base.size() > 1 && base.back() == '/') base.pop_back();
    std::string pattern = (base == "/" ? "" : base) + "/vosk-host-XXXXXX";
    if (!mkdtemp(pattern.data())) {
        std::fprintf(stderr, "%s: cannot make a work directory under %s: %s\n", program,
                     InputFile::pathText(base).c_str(),
                     std::strerror(errno));
        return 1;
    }
    WorkFolder folder{pattern, options.keepFiles};
    const std::string work = pattern + "/";
    const std::string device = work + "device/";
    const std::string serverDir = work + "server/";
    std::filesystem::create_directories(device);
    std::filesystem::create_directories(serverDir);

    AppConfig& config = AppConfig::instance();
    java::JavaVM* vm = java::JavaVM::shared();
    const std::string builtAssets = vm->answers().assetDirectory;
    // The quest road's player has finished the tutorial.
    const bool returning = options.returning || options.quest;
    const bool byRoad = options.tutorial || options.quest;
    std::printf("vosk headless host: the game's start against the stand-in server, %s\n",
                options.quest       ? (options.lose ? "a returning player through a quest that is lost"
                                                    : "a returning player through a quest")
                : options.returning ? "a returning player (tutorial finished)"
                : options.tutorial  ? "a new player through the whole opening tutorial"
                                    : "a new player");
    std::printf("  work directory %s%s\n", work.c_str(), options.keepFiles ? " (kept)" : "");

    std::vector<FixturePackages::Package> packages;
    std::string error;
    // A returning player's master database holds the tutorial's masters (its level table too).
    const FixturePackages::Masters masters = options.tutorial || options.returning ? FixturePackages::Masters::kTutorial
                                             : options.quest  ? FixturePackages::Masters::kQuestRoad
                                                              : FixturePackages::Masters::kNone;
    if (!FixturePackages::build(serverDir, config.protocolKey(), config.databaseKey(), packages, error, masters,
                                 options.moreMasterRows)) {
        std::fprintf(stderr, "%s: %s\n", program, error.c_str());
        return 1;
    }
    if (g_stopSignal) return 128 + g_stopSignal;

    int status = 1;
    {
        standin::StandinServer server(config.protocolKey());
        if (!server.start() || !server.writeKeyFile(serverDir)) {
            std::fprintf(stderr, "%s: cannot start the stand-in server on 127.0.0.1\n", program);
            return 1;
        }
        if (!packagedAssets(builtAssets, work + "assets/", serverDir + "vosk_public", error)) {
            std::fprintf(stderr, "%s: %s\n", program, error.c_str());
            return 1;
        }
        for (const auto& p : packages) {
            server.assets().putPackage(p.name, p.bytes);
            server.packages().setPackage(p.name, p.hash);
        }
        server.assets().setThrottle(kThrottleBytes, kThrottleMs);
        server.setStandingAnswer("/session/login",
                                 standin::ScriptedAnswer::raw(loginAnswer(server.resourceBaseUrl(), packages)));
        // The player's tutorial progress, as the server keeps it: for the whole tutorial the
        // server learns it from the saves.
        if (options.tutorial) {
            server.tutorial().open(0, FixturePackages::kDrawnUnit);
            // The user base of the final reload, unlike anything the tutorial counts locally, so
            // that the header shows it came from the server.
            server.setStandingAnswer("mypage/get_header", standin::ScriptedAnswer::ok(kServerUserBase));
        }
        if (options.returning) {
            const std::string header = standin::QuestDesk::fixture(kReturningHeader);
            if (header.empty()) {
                std::fprintf(stderr, "%s: no reply file %s%s\n", program, standin::QuestDesk::fixtureDir().c_str(),
                             kReturningHeader);
                return 1;
            }
            server.setStandingAnswer("mypage/get_header", standin::ScriptedAnswer::raw(header));
        }
        if (!options.tutorial) server.setStandingAnswer(
            "tutorial/continue",
            standin::ScriptedAnswer::raw(
                returning
                    ? R"({"result":"OK","data":{"tutorial_id":"1","checkpoint":"10","finish":"1","username":"ヴォスク"}})"
                    : R"({"result":"OK","data":{"tutorial_id":"1","checkpoint":"0","finish":"0"}})"));
        // The quest road's player: the data loads, the quest functions and the battle's answers come
        // from the reply set; a lost quest starts a battle that cannot be won.
        if (options.quest) {
            server.useReplySet(FixturePackages::kQuestRoadSet);
            if (options.lose) {
                const std::string file = std::string(FixturePackages::kQuestRoadSet) + "quest_set_savedata_lose.json";
                const std::string start = standin::QuestDesk::fixture(file);
                if (start.empty()) {
                    std::fprintf(stderr, "%s: no reply file %s%s\n", program, standin::QuestDesk::fixtureDir().c_str(),
                                 file.c_str());
                    return 1;
                }
                server.setStandingAnswer("quest/set_savedata", standin::ScriptedAnswer::raw(start));
            }
        }
        voskbattle::BattleDataManager::setHarnessSeed(true, kBattleSeed);
        if (options.prepareServer) options.prepareServer(server);

        std::printf("  stand-in server %s with its generated key pair, serving:\n", server.baseUrl().c_str());
        for (const auto& p : packages)
            std::printf("    %-22s %8zu bytes  %s\n", p.name.c_str(), p.bytes.size(), p.about.c_str());
        std::printf("  battle seed %llu (every battle starts from it afresh); the app's clock moves 1/60 s a "
                    "frame\n",
                    static_cast<unsigned long long>(kBattleSeed));
        std::printf("\n");

        vm->answers().assetDirectory = work + "assets/";
        engine::FileUtils* files = engine::FileUtils::getInstance();
        files->setWritablePath(device);
        config.setServerBaseUrl(server.baseUrl());
        if (returning) {
            // The device knows the account: the login is no change of user.
            engine::UserDefault::getInstance()->setStringForKey("user_id", kUserId);
            engine::UserDefault::getInstance()->flush();
        }

        HostTrace trace(server);
        // The engine's log on standard error, each distinct message once (missing stand-in assets
        // would repeat theirs every time a layout is read), kept off the download bar; the debug
        // dumps of data trees and answers likewise, with --debug only.
        LogSinks sinks;
        auto seen = std::make_shared<std::set<std::string>>();
        auto seenMutex = std::make_shared<std::mutex>();
        auto once = [seen, seenMutex](const std::string& message) {
            std::lock_guard<std::mutex> lock(*seenMutex);
            return seen->insert(message).second;
        };
        engine::Log::setSink([&trace, once](const std::string& message) {
            if (once(message)) trace.errorLines(message, "log: ");
        });
        if (options.debug) {
            engine::Log::setDumpSink([&trace, once](const std::string& dump) {
                if (once(dump)) trace.errorLines(dump, "dump: ");
            });
        } else {
            engine::Log::setDumpsEnabled(false);
        }
        if (options.quest) trace.showAllParams();
        // The app's clock moves with the frames the host steps, from the time the run starts, so
        // that what a screen or a battle times (a long touch, a hint after half a minute, an
        // animation) follows the frames, however fast the machine runs them.
        // It starts on a whole second, so that whole-second readings fall alike from run to run; on a
        // fixed one when the screens are drawn, so that what they show of the time is alike too.
        const bool drawn = !options.picturesDir.empty() || options.onArrival;
        engine::ManualClock frameClock(drawn ? kFixedStartMicros : engine::Clock::micros() / 1000000 * 1000000);
        std::unique_ptr<FixedRandom> fixedRandom;
        if (drawn) fixedRandom = std::make_unique<FixedRandom>();
        // A download takes as many frames as the asset host's pace gives it: after each, a drawn run's
        // clock moves on to the next whole hour of its fixed start and its random source starts a
        // sequence of its own, so that what follows reads the same time and draws the same numbers
        // from run to run (no download of the roads lasts an hour of the app's time).
        int downloadsDone = 0;
        bool downloading = false;
        auto nextFixedHour = [&] {
            const int64_t mark = kFixedStartMicros + static_cast<int64_t>(++downloadsDone) * 3600 * 1000000;
            if (frameClock.nowMicros() < mark) frameClock.advanceMicros(mark - frameClock.nowMicros());
            fixedRandom->reseed(downloadsDone);
        };
        FrameClockGuard clockGuard(&frameClock);
        engine::HostLoop loop(&frameClock);
        // Every frame waits for the answers under way, a touch's own frame too: a request a touch
        // sends between two frames would otherwise land on that frame or a later one as the machine
        // keeps pace, and all that moves by frames from then on (a unit's bob) with it.
        std::function<bool()> giveUp = [] { return g_stopSignal != 0; };
        loop.setBeforeFrame([&giveUp] { awaitAnswers(giveUp); });
        engine::Director* director = engine::Director::getInstance();
        JNI_OnLoad(vm, nullptr);
        nativeInit(640, 960);

        const std::string expected = options.quest                   ? "BaseScene / QuestMap"
                                     : returning || options.tutorial ? "BaseScene / MyPage"
                                                                     : "BaseScene / TutorialBase";
        std::string shown;
        int still = 0;
        bool tappedTitle = false, agreed = false;
        // What the start waits for on the screen it stands on, and since when nothing changed.
        std::string quietState, waitedFor;
        int quiet = 0;
        auto startWaitsFor = [&](const std::string& screen) -> std::string {
            if (screen == "StartScene")
                return tappedTitle ? "the next screen after the tap on the title"
                                   : "the title to take touches (its touch-to-start picture shown)";
            if (screen == "PolicyLayer")
                return agreed ? "the next screen after 同意する" : "the terms' agree button 同意する";
            if (screen == expected) return "the requests under way to end";
            return "the next screen (the start ends on " + expected + ")";
        };
        auto newRoad = [&loop, &trace, &options]() -> std::unique_ptr<ScreenRoad> {
            auto tap = [&loop](const engine::Point& at) { loop.tap(at); };
            auto drag = [&loop](const engine::Point& from, const engine::Point& to) { loop.drag(from, to); };
            auto note = [&trace](const std::string& line) { trace.note(line); };
            if (options.quest) return std::make_unique<QuestRoad>(tap, drag, note, QuestRoad::Plan{kQuestArea, kQuestStage});
            return std::make_unique<TutorialRoad>(tap, drag, note, kPlayerName);
        };
        std::unique_ptr<ScreenRoad> roadOwner = newRoad();
        // The screens drawn: each screen object once, on the first frame it is settled.
        int pictures = 0;
        engine::Node* pictured = nullptr;
        std::string picturedName;
        bool pictureFailed = false;
        // A battle is drawn at its moments instead, each on the first settled frame that reaches it.
        BattleMoments battleMoments;
        bool unusable = false;
        auto drawSettled = [&](engine::Node* layer) {
            std::string topName;
            engine::Node* top = ScreenRoad::visibleScreen(topName);
            auto* battle = dynamic_cast<voskbattle::BattleMain*>(top);
            // Left, a battle's moments start afresh: the next battle may stand at the same address.
            if (!battle) battleMoments.next(nullptr);
            if (!top || (!battle && top == pictured && topName == picturedName) ||
                dynamic_cast<N_UI::DlScene*>(layer) || !screenSettled(top))
                return true;
            const std::string moment = battle ? battleMoments.next(battle) : "";
            if (battle && moment.empty()) return true;
            pictured = top;
            picturedName = topName;
            char number[16];
            std::snprintf(number, sizeof number, "%03d-", ++pictures);
            const std::string file = number + ScreenTree::className(top) + (moment.empty() ? "" : "-" + moment) + ".png";
            // Noted first, so that a write that fails half-way is taken back too.
            if (options.drawnPictures) {
                options.drawnPictures->push_back(options.picturesDir + "/" + file);
                options.drawnPictures->push_back(options.picturesDir + "/" + file.substr(0, file.size() - 4) + ".json");
            }
            std::string why;
            // Beside the picture, what it draws (NNN-ClassName.json).
            if (!DrawnPicture::write(options.picturesDir, file.substr(0, file.size() - 4), "screen", &why)) {
                std::fprintf(stderr, "%s: cannot draw %s/%s: %s\n", program,
                             InputFile::pathText(options.picturesDir).c_str(), file.c_str(),
                             why.c_str());
                return false;
            }
            trace.note("picture " + file);
            return true;
        };
        bool stopped = false;
        bool afterLoginTimeDownload = false;
        auto start = std::chrono::steady_clock::now();
        auto elapsed = [&] { return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(); };
        giveUp = [&] { return g_stopSignal != 0 || elapsed() >= options.timeoutSeconds; };
        while (!g_stopSignal && elapsed() < options.timeoutSeconds) {
            loop.stepFrames(1);
            std::string name;
            engine::Node* screen = visibleScreen(name);
            if (!name.empty() && name != shown) {
                // A download bar ends with its screen.
                trace.leaveScreen();
                if (name == "MainDlScene") afterLoginTimeDownload = false;
                else if (shown == "MainDlScene") afterLoginTimeDownload = true;
                trace.note("scene " + name);
                shown = name;
                still = 0;
            }
            trace.poll();
            if (auto* dl = dynamic_cast<N_UI::DlScene*>(screen)) trace.showDownload(dl);
            if (drawn) {
                const bool now = dynamic_cast<N_UI::DlScene*>(screen) != nullptr;
                if (downloading && !now) nextFixedHour();
                downloading = now;
            }
            // A file the app could not go on without (a damaged picture, a host scene's layout that
            // built none) ends the run: what it would show is not what the player sees.
            if (engine::UnusableFiles::count() > 0) {
                trace.note("stopped: a file the app read could not be used (named on standard error)");
                unusable = true;
                break;
            }
            if (!options.picturesDir.empty() && !drawSettled(screen)) {
                pictureFailed = true;
                break;
            }
            if (options.tutorial && options.stopAfterSave > 0 && !stopped &&
                engine::HttpClient::getInstance()->pendingRequestCount() == 0 &&
                savesAnswered(server) >= options.stopAfterSave) {
                stopped = true;
                trace.poll();
                trace.note("stop the app after save " + std::to_string(options.stopAfterSave));
                stopApp(loop, giveUp);
                trace.note("start the app again");
                files->setWritablePath(device);
                JNI_OnLoad(vm, nullptr);
                nativeInit(640, 960);
                roadOwner = newRoad();
                shown.clear();
                continue;
            }
            ScreenRoad& road = *roadOwner;
            if (byRoad) {
                road.step();
                const bool idle = engine::HttpClient::getInstance()->pendingRequestCount() == 0;
                if (road.arrived() && idle) {
                    if (++still > 60) break;
                } else {
                    // The end holds only while nothing moves: a dialog on the map after the results
                    // counts again from its close.
                    still = 0;
                    if (!name.empty() && road.idleFrames() > (road.served() ? kWaitingFrames : kStuckFrames) && idle)
                        break;
                }
                // The battles need no network: their frames run as fast as they go.
                if (name == "BattleMain") continue;
            } else if (auto* title = dynamic_cast<N_UI::StartScene*>(screen)) {
                // The title takes touches once its "touch to start" picture shows.
                if (!tappedTitle && title->isTouchEnabled() && title->getStartPict() && title->getStartPict()->isVisible()) {
                    tappedTitle = true;
                    trace.note("tap  the title");
                    loop.tap(ScreenRoad::centreOf(title));
                }
            } else if (auto* terms = dynamic_cast<N_UI::PolicyLayer*>(screen)) {
                engine::ControlButton* agree = ScreenRoad::buttonTitled(terms, "同意する");
                if (!agreed && agree) {
                    agreed = true;
                    trace.note("tap  同意する (agree to the terms)");
                    loop.tap(ScreenRoad::centreOf(agree));
                }
            }
            if (!byRoad && name == expected && engine::HttpClient::getInstance()->pendingRequestCount() == 0) {
                if (++still > 60) break;
            }
            if (!byRoad) {
                // A download screen moves on by itself; any other one counts its quiet frames.
                const bool waiting = engine::HttpClient::getInstance()->pendingRequestCount() > 0 ||
                                     dynamic_cast<N_UI::DlScene*>(screen) != nullptr;
                const std::string state = shown + "|" + std::to_string(server.requestCount()) + "|" +
                                          std::to_string(server.assets().requests().size()) + "|" +
                                          std::to_string(AssetDownLoader::getInstance()->state()) + "|" +
                                          std::to_string(tappedTitle) + std::to_string(agreed);
                if (waiting || state != quietState) {
                    quietState = state;
                    quiet = 0;
                } else if (++quiet >= kQuietFrames) {
                    waitedFor = startWaitsFor(shown);
                    trace.note("stuck on " + shown + ": nothing changed for " + std::to_string(kQuietFrames) +
                               " frames (" + std::to_string(kQuietFrames / 60) +
                               " s of the app's time); the host waited for " + waitedFor);
                    break;
                }
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        const double seconds = elapsed();
        trace.end();
        if (g_stopSignal) {
            std::fprintf(stderr, "%s: stopped by %s on %s after %.1f s%s\n", program,
                         g_stopSignal == SIGINT ? "SIGINT" : "SIGTERM", shown.empty() ? "no screen yet" : shown.c_str(),
                         seconds, options.keepFiles ? "; the work directory is kept" : "");
            status = 128 + g_stopSignal;
        } else if (pictureFailed || unusable) {
            status = 1;
        } else if (options.onArrival) {
            if (shown == expected) {
                nextFixedHour();
                // What the caller goes on with is not bound by the road's time.
                giveUp = [] { return g_stopSignal != 0; };
                const StartupRun::Arrived arrived{
                    [&] { loop.stepFrames(1); },
                    server, [] { return g_stopSignal != 0; },
                    [&](long long epochSecond) {
                        frameClock.setSeconds(static_cast<time_t>(epochSecond));
                        if (fixedRandom) fixedRandom->reseed(static_cast<int>(epochSecond % 100000));
                    }};
                status = options.onArrival(arrived);
            } else {
                std::fprintf(stderr, "%s: the start ended on %s, not on %s\n", program,
                             shown.empty() ? "no screen" : shown.c_str(), expected.c_str());
                status = 1;
            }
        } else {
            std::printf("\nscreen %s\n", shown.c_str());
            std::string ignored;
            engine::Node* root = visibleScreen(ignored);
            if (root) std::printf("%s", ScreenTree::describe(root).c_str());

            std::printf("\nsummary\n");
            engine::Dictionary* installed = files->createDictionaryWithContentsOfFile(device + "voskdhd.dat");
            std::map<std::string, size_t> sizes;
            for (const auto& p : packages) sizes[p.name] = p.bytes.size();
            size_t count = 0, bytes = 0;
            if (installed) {
                for (const auto& entry : *installed) {
                    std::printf("  installed %-22s %8zu bytes\n", entry.first.c_str(), sizes[entry.first]);
                    ++count;
                    bytes += sizes[entry.first];
                }
            }
            std::printf("  packages  %zu downloaded and unpacked, %zu bytes\n", count, bytes);
            DataManager* db = DataManager::getInstance();
            std::printf("  database  %s\n", db->isOpen() ? "open, the user database attached" : "not open");
            // Archives in the work directory are named from it.
            for (const std::string& archive : GameApp::boundArchives())
                std::printf("  bound     %s\n",
                            archive.rfind(work, 0) == 0 ? archive.substr(work.size()).c_str() : archive.c_str());
            const int finalState = AssetDownLoader::getInstance()->state();
            std::printf("  state     %d (%s)\n", finalState,
                        finalStateText(finalState, afterLoginTimeDownload).c_str());
            std::printf("  requests  %zu to the game server\n", server.requestCount());
            std::printf("  screen    %s (%s), after %.1f s\n", shown.c_str(),
                        shown == expected ? "as expected" : ("expected " + expected).c_str(), seconds);
            if (!waitedFor.empty()) std::printf("  stuck     on %s, waiting for %s\n", shown.c_str(), waitedFor.c_str());
            status = shown == expected ? 0 : 1;
            if (options.tutorial) {
                Tutorial* tutorial = Tutorial::getInstance();
                const bool finished = tutorial->isFinished();
                const int checkpoint = tutorial->getCheckPoint();
                Tutorial::destroyInstance();
                std::printf("  tutorial  checkpoint %d, %s; the server holds checkpoint %d%s\n", checkpoint,
                            finished ? "finished" : "not finished", server.tutorial().checkpoint(),
                            server.tutorial().finished() ? ", finished" : "");
            }
            if (byRoad) {
                if (N_UI::BaseScene* host = N_UI::BaseScene::get()) {
                    auto label = [host](const char* name) {
                        auto* l = dynamic_cast<engine::LabelProtocol*>(host->member(name));
                        return std::string(l && l->getString() ? l->getString() : "-");
                    };
                    std::printf("  header    rank %s, money %s, mana %s, magic stones %s\n", label("level").c_str(),
                                label("userMoney").c_str(), label("userMana").c_str(), label("userMagicStone").c_str());
                }
            }
            if (options.quest) {
                for (const std::string& line : QuestLedger::lines(kQuestStageId)) std::printf("  %s\n", line.c_str());
                const auto& quest = static_cast<const QuestRoad&>(*roadOwner);
                const int wanted = options.lose ? -1 : 1;
                std::string results;
                for (const std::string& r : quest.results()) results += (results.empty() ? "" : ", ") + r;
                std::printf("  battle    %s (%s expected)\n",
                            quest.outcome() == 1    ? "won"
                            : quest.outcome() == -1 ? "lost, the continue declined"
                            : quest.departed()      ? "not decided"
                                                    : "not begun",
                            wanted == 1 ? "won" : "lost");
                std::printf("  results   %s\n", results.empty() ? "none shown" : results.c_str());
                std::string differs = "no answer to a battle report";
                if (quest.outcome() != 0) {
                    const char* file = quest.outcome() == 1 ? "quest_set_battledata_won.json"
                                                            : "quest_set_battledata_lost.json";
                    const std::string answer =
                        standin::QuestDesk::fixture(std::string(FixturePackages::kQuestRoadSet) + file);
                    differs = QuestLedger::differences(answer);
                }
                std::printf("  mirrored  %s\n", differs.empty() ? "the model holds what the battle report's answer gave"
                                                                : ("no: " + differs).c_str());
                if (quest.outcome() != wanted || !differs.empty()) status = 1;
            }
            if (byRoad) {
                ScreenRoad& road = *roadOwner;
                if (road.arrived()) {
                    std::printf("  road      %s\n", options.quest ? "arrived back on the quest map after the results"
                                                                : "arrived home, tutorial mode off");
                } else {
                    std::printf("  road      stops at %s%s\n", shown.c_str(),
                                road.served() ? " (its leg waits)" : " (no leg serves this screen yet)");
                    status = 1;
                }
            }
        }

        GameApp::setProgressView(nullptr);
        director->end();
        loop.stepFrames(3);
        GameApp::destroyInstance();
        CacheManager::destroyInstance();
        DataManager::destroyInstance();
        HttpManager::destroyInstance();
        server.stop();
        voskbattle::BattleDataManager::setHarnessSeed(false);
    }
    return status;
}
