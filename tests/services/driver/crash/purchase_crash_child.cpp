// The app on one device in a process of its own, for the test that kills it at each step of a
// purchase and of the next start. It starts as a returning player (the login and what follows,
// with the registration of what the store still holds) and then, with --buy, buys one pack.
//
//   purchase_crash_child [--charge TID RECEIPT]... [--buy TID RECEIPT] [--kill-at STEP]
//
// --charge: the market charges the pack and the app stops before hearing of it (no start).
// --kill-at: the process kills itself (SIGKILL) at that step: before-charge, charged (the
// purchase is owned, unreported), sent (its registration handed to libcurl), arrived (the
// server's answer read whole, not yet handed to the main thread), consumed (the store's file
// written without the purchase). The last three are the code's own points (engine::TestPoint),
// on whatever thread reaches them.
// The device is VOSK_WRITABLE_DIR, the server VOSK_SERVER_URL. At the end it prints
// "state N", "stones N" and "owned N"; exit 0 when the start ended complete, 1 when not or when the
// device is no folder (refused before the app starts), 2 for a bad command line.
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "app/BillingAssets.h"
#include "app/BillingManager.h"
#include "app/GameApp.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/base/TestPoint.h"
#include "engine/device/FileUtils.h"
#include "engine/device/HttpClient.h"
#include "engine/scene/Director.h"
#include "model/RowValue.h"
#include "model/User.h"
#include "services/AssetDownLoader.h"
#include "store/StoreController.h"
#include "store/StoreInventory.h"
#include "store/StoreMarket.h"
#include "support/WaitLimit.h"
#include "tools/InputFile.h"

namespace {

const char* const kProduct = "com.vosk.stone60";
// The step to die at, set before any thread starts.
std::string g_killAt;
// Whether a write of the store's file now is the consumption (not the charge before it).
std::atomic<bool> g_consumeArmed{false};

[[noreturn]] void die() {
    std::fflush(stdout);
    std::fflush(stderr);
    raise(SIGKILL);
    _exit(99);
}

const char* const kUsage =
    "usage: purchase_crash_child [--charge TID RECEIPT]... [--buy TID RECEIPT] [--kill-at STEP]\n"
    "  steps: before-charge, charged, sent, arrived, consumed; the device is VOSK_WRITABLE_DIR,\n"
    "  the server VOSK_SERVER_URL\n";

int usage(const std::string& why) {
    std::fprintf(stderr, "purchase_crash_child: %s\n%s", why.c_str(), kUsage);
    return 2;
}

engine::Array* products() {
    engine::Array* list = engine::Array::create();
    engine::Dictionary* row = engine::Dictionary::create();
    row->setObject(engine::String::create(kProduct), "product_id");
    row->setObject(engine::String::create("魔石60個"), "title");
    row->setObject(engine::String::create("1200"), "price");
    row->setObject(engine::String::create("60"), "magic_stone");
    list->addObject(row);
    return list;
}

BillingEventHandler* handler() { return BillingManager::getInstance()->getEventHandler(); }

// Frames in real time until cond holds; false only when the wait limit passed.
bool pumpUntil(const std::function<bool()>& cond) {
    return testsupport::WaitLimit::until(cond, [] { engine::Director::getInstance()->mainLoop(1.0f / 60); });
}

bool startsWith(const char* text, const char* prefix) { return std::strncmp(text, prefix, std::strlen(prefix)) == 0; }

bool endsWith(const char* text, const char* suffix) {
    const size_t n = std::strlen(text), m = std::strlen(suffix);
    return n >= m && std::strcmp(text + n - m, suffix) == 0;
}

// A purchase registration's request tag ("ShopComplete_1_<serial>").
bool isRegistration(const char* tag) { return startsWith(tag, "ShopComplete_1_"); }

void atPoint(const char* point, const char* detail) {
    if (g_killAt == "sent" && std::strcmp(point, "request handed over") == 0 && isRegistration(detail)) die();
    if (g_killAt == "arrived" && std::strcmp(point, "answer arrived") == 0 && isRegistration(detail)) die();
    if (g_killAt == "consumed" && g_consumeArmed && std::strcmp(point, "file renamed") == 0 &&
        endsWith(detail, "/store_purchases.plist"))
        die();
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::pair<std::string, std::string>> charges;
    std::pair<std::string, std::string> buy;
    std::string killAt;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if ((a == "--charge" || a == "--buy") && i + 2 < argc) {
            if (a == "--charge") charges.emplace_back(argv[i + 1], argv[i + 2]);
            else buy = {argv[i + 1], argv[i + 2]};
            i += 2;
        } else if (a == "--kill-at" && i + 1 < argc) {
            killAt = argv[++i];
            static const char* const kSteps[] = {"before-charge", "charged", "sent", "arrived", "consumed"};
            bool known = false;
            for (const char* s : kSteps) known = known || killAt == s;
            if (!known) return usage("unknown step " + InputFile::quoted(killAt));
        } else if (a == "--help") {
            std::fputs(kUsage, stdout);
            return 0;
        } else if (a == "--charge" || a == "--buy" || a == "--kill-at") {
            return usage("option " + InputFile::quoted(a) + " needs its values");
        } else if (a.rfind("-", 0) == 0) {
            return usage("unknown option " + InputFile::quoted(a));
        } else {
            return usage("unexpected argument " + InputFile::quoted(a));
        }
    }
    const char* device = std::getenv("VOSK_WRITABLE_DIR");
    if (!device || !*device || !std::getenv("VOSK_SERVER_URL")) return usage("VOSK_WRITABLE_DIR and VOSK_SERVER_URL must be set");
    // Checked before the app starts: a device that is no folder would fail only after the server was reached.
    struct stat st {};
    const int error = stat(device, &st) != 0 ? errno : S_ISDIR(st.st_mode) ? 0 : ENOTDIR;
    if (error != 0) {
        std::fprintf(stderr, "purchase_crash_child: cannot use the device folder %s that VOSK_WRITABLE_DIR names: %s\n",
                     device, std::strerror(error));
        return 1;
    }

    engine::FileUtils* files = engine::FileUtils::getInstance();
    files->setSearchPaths({files->getWritablePath()});
    engine::Director::getInstance()->setFrameSize(640, 1136);
    const int limit = static_cast<int>(testsupport::WaitLimit::wholeSeconds());
    engine::HttpClient::getInstance()->setTimeoutForConnect(limit);
    engine::HttpClient::getInstance()->setTimeoutForRead(limit);

    if (!charges.empty()) {
        // The market's side alone: charged, and the app gone before it heard.
        store::StoreController::initialize(BillingAssets::create(products()), nullptr);
        for (const auto& c : charges)
            if (!store::StoreMarket::completePurchase(kProduct, c.first.c_str(), c.second.c_str())) return 1;
        std::printf("owned %u\n", store::StoreInventory::getUnconsumedPurchases()->count());
        std::fflush(stdout);
        _exit(0);
    }
    g_killAt = killAt;
    // A start without a purchase of its own writes the store's file only to consume.
    g_consumeArmed = buy.first.empty();
    engine::TestPoint::setHandler(atPoint);

    GameApp::loadPlugins();
    GameApp::login();
    auto rested = [] {
        return AssetDownLoader::getInstance()->state() >= kDownloadComplete && !handler()->isWaitingForStart() &&
               handler()->registrationCount() == 0 && engine::HttpClient::getInstance()->pendingRequestCount() == 0;
    };
    bool ok = pumpUntil(rested);
    if (ok && !buy.first.empty()) {
        User* user = User::getInstance();
        const int held = RowValue::intOf(user->getUserBase(), "magic_stone_num");
        User::destroyInstance();
        BillingManager::getInstance()->setupItems(BillingAssets::create(products()), held);
        pumpUntil(rested);
        BillingManager::getInstance()->buyItem(0, nullptr, nullptr);
        if (killAt == "before-charge") die();
        ok = store::StoreMarket::completePurchase(kProduct, buy.first.c_str(), buy.second.c_str());
        g_consumeArmed = true;
        if (killAt == "charged") die();
        engine::Director::getInstance()->mainLoop(1.0f / 60);  // the store's events
        ok = ok && pumpUntil(rested);
    }
    User* user = User::getInstance();
    std::printf("state %d\nstones %s\nowned %u\n", AssetDownLoader::getInstance()->state(),
                RowValue::text(user->getUserBase(), "magic_stone_num").c_str(),
                store::StoreInventory::getUnconsumedPurchases()->count());
    std::fflush(stdout);
    std::fflush(stderr);
    _exit(ok && AssetDownLoader::getInstance()->state() == kDownloadComplete ? 0 : 1);
}
