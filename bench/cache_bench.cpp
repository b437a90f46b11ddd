// Fetching a 64 MiB package from the loopback asset host: one plain libcurl GET of the file into
// a file (the baseline), the package cache's four-range download with its join, and the whole
// road with the password unzip, in the same run: once for a package of one 64 MiB file (one
// cipher stream) and once for a package of sixteen 4 MiB files (decrypted side by side). The
// report ends with the ratios to the GET and the unpacking's own rate (the whole road less the
// download).
#include <benchmark/benchmark.h>
#include <curl/curl.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/base/AutoreleasePool.h"
#include "engine/scene/Director.h"
#include "engine/device/FileUtils.h"
#include "server/PackageBuilder.h"
#include "server/StandinServer.h"
#include "services/AppConfig.h"
#include "services/CacheManager.h"
#include "services/CacheManagerDelegateProtocol.h"
#include "support/TestSupport.h"

#include "RatioReporter.h"

namespace {

// 67,108,864 bytes. It is also the nominal size behind the reported throughput, though the
// payloads are cut slightly smaller to leave room for the zip's own records.
const size_t kSize = 64u << 20;

// Xorshift generator with a fixed start, so each call yields the same sequence and runs are
// comparable. It writes whole 8-byte words; a remainder stays zero, so n = 20 gives 16 random
// bytes and 4 zeros. The state must not start at zero, or it would stay zero.
std::string randomBytes(size_t n) {
    std::string s(n, '\0');
    uint64_t x = 0x9e3779b97f4a7c15ull;
    for (size_t i = 0; i + 8 <= n; i += 8) {
        x ^= x << 13;
        x ^= x >> 7;
        x ^= x << 17;
        std::memcpy(&s[i], &x, 8);
    }
    return s;
}

// What the cases share: the server, its three packages and the cache's storage folder. A failed
// set-up leaves its reason in error, and each case checks that before touching the server.
struct Bench {
    testsupport::TempDir dir;
    std::unique_ptr<standin::StandinServer> server;
    std::string error;

    Bench() {
        engine::FileUtils::getInstance()->setWritablePath(dir.path());
        server.reset(new standin::StandinServer(AppConfig::instance().protocolKey()));
        if (!server->start()) {
            error = "the stand-in server did not start";
            return;
        }
        // The base URL is read from the server after start() has succeeded. Server and packages
        // use the same protocol key.
        AppConfig::instance().setResourceBaseUrl(server->resourceBaseUrl());
        // Stored, not deflated: random bytes do not shrink, and the package stays 64 MiB.
        std::string payload = randomBytes(kSize - 4096);
        std::string package = standin::PackageBuilder::build({{"payload.bin", payload}},
                                                             AppConfig::instance().protocolKey(), false);
        if (package.empty()) {
            error = "the package could not be built";
            return;
        }
        server->assets().putPackage("bench.zip", package);
        standin::PackageBuilder::Entries files;
        // Each file is the first 4,190,208 bytes of the payload, so the sixteen have equal
        // contents; stored without deflating, they still fill nearly 64 MiB.
        for (int i = 0; i < 16; ++i) files.push_back({"part" + std::to_string(i) + ".bin", payload.substr(0, kSize / 16 - 4096)});
        std::string entries = standin::PackageBuilder::build(files, AppConfig::instance().protocolKey(), false);
        if (entries.empty()) {
            error = "the package of files could not be built";
            return;
        }
        server->assets().putPackage("entries.zip", entries);
        // Same size, but no zip: the download runs in full and the unpacking fails at once.
        server->assets().putPackage("junk.zip", randomBytes(package.size()));
        CacheManager::getInstance()->setStoragePath((dir.path() + "tmpdir").c_str());
    }
    // The cache goes first, while the server it downloads from still exists. The temporary folder
    // goes last, as a member destroyed after this body.
    ~Bench() {
        CacheManager::destroyInstance();
        server.reset();
    }
};

// Built on the first call, which the cases make ahead of their timed loop, so making the packages
// is not measured.
Bench& bench() {
    static Bench b;
    return b;
}

class Outcome : public CacheManagerDelegateProtocol {
public:
    void onError(CacheManager::ErrorCode c, CacheManagerResult) override { code = c; }
    void onSuccess(CacheManagerResult, const char*) override { code = 0; }
    // -1 means no answer yet, 0 success, anything else the cache's error code. The wait in
    // runPackage ends at a value of 0 or more.
    int code = -1;
};

// Starts the package and steps frames until the delegate hears its end; the code it heard.
int runPackage(const std::string& name) {
    CacheManager* cache = CacheManager::getInstance();
    Outcome outcome;
    cache->setDelegate(&outcome);
    cache->init();
    cache->setDownloadFileName(name.c_str());
    cache->update();
    // The frames are stepped here because this thread has to run the director's loop while the
    // download goes on. The short sleep leaves the processor to the other threads and adds a
    // little to the measured time, about 200 microseconds a step.
    while (outcome.code < 0) {
        engine::Director::getInstance()->mainLoop(1.0f / 60);
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    // The answer can arrive before the worker has ended or the messages have run out. Finishing
    // both lets the next package start from an idle cache.
    while (cache->isWorkerRunning() || cache->getHelper()->pendingMessages() > 0)
        engine::Director::getInstance()->mainLoop(1.0f / 60);
    // outcome lives on this stack frame, so the cache must let go of it before the return.
    cache->setDelegate(nullptr);
    engine::AutoreleasePool::current()->drain();
    return outcome.code;
}

// libcurl's write callback has to return the bytes it took, while fwrite returns items, hence the
// product. A short write, say 10,000 of 16,384 bytes, makes libcurl stop the transfer with an
// error.
size_t toFile(char* data, size_t size, size_t count, void* file) {
    return std::fwrite(data, size, count, static_cast<FILE*>(file)) * size;
}

void BM_PlainGet(benchmark::State& state) {
    Bench& b = bench();
    if (!b.error.empty()) return state.SkipWithError(b.error.c_str());
    std::string url = b.server->resourceBaseUrl() + "bench.zip";
    std::string path = b.dir.path() + "plain.zip";
    for (auto _ : state) {
        FILE* f = std::fopen(path.c_str(), "wb");
        CURL* curl = curl_easy_init();
        curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
        curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &toFile);
        curl_easy_setopt(curl, CURLOPT_WRITEDATA, f);
        // Without this an HTTP error page would be saved as the file and count as a good transfer.
        curl_easy_setopt(curl, CURLOPT_FAILONERROR, 1L);
        CURLcode rc = curl_easy_perform(curl);
        curl_easy_cleanup(curl);
        // Closing flushes the buffered rest to the file, inside the timing, so the baseline pays
        // for its writing too.
        std::fclose(f);
        if (rc != CURLE_OK) return state.SkipWithError("the plain GET failed");
        std::filesystem::remove(path);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(kSize));
}
// Real time, because the server's work and the waiting on the socket do not show in this thread's
// CPU time.
BENCHMARK(BM_PlainGet)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

void BM_FourRangeDownload(benchmark::State& state) {
    Bench& b = bench();
    if (!b.error.empty()) return state.SkipWithError(b.error.c_str());
    for (auto _ : state) {
        // Here the unpacking error is the expected end: it shows that the download and join got
        // through. Any other code, success included, fails the case.
        if (runPackage("junk.zip") != CacheManager::kErrorUncompress)
            return state.SkipWithError("the download did not reach the unpacking");
        std::filesystem::remove(b.dir.path() + "tmpdir/temp-package-junk.zip");
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(kSize));
}
BENCHMARK(BM_FourRangeDownload)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

void BM_FourRangeDownloadAndUnpack(benchmark::State& state) {
    Bench& b = bench();
    if (!b.error.empty()) return state.SkipWithError(b.error.c_str());
    for (auto _ : state) {
        if (runPackage("bench.zip") != 0) return state.SkipWithError("the package did not install");
        // Removes the installed file so that each round writes it anew; the removal is timed as
        // well.
        std::filesystem::remove(b.dir.path() + "tmpdir/payload.bin");
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(kSize));
}
BENCHMARK(BM_FourRangeDownloadAndUnpack)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

void BM_FourRangeDownloadAndUnpackFiles(benchmark::State& state) {
    Bench& b = bench();
    if (!b.error.empty()) return state.SkipWithError(b.error.c_str());
    for (auto _ : state) {
        if (runPackage("entries.zip") != 0) return state.SkipWithError("the package did not install");
        for (int i = 0; i < 16; ++i) std::filesystem::remove(b.dir.path() + "tmpdir/part" + std::to_string(i) + ".bin");
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(kSize));
}
BENCHMARK(BM_FourRangeDownloadAndUnpackFiles)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

// What --help says before the library's own options.
const char kAbout[] =
    "cache_bench measures fetching a 64 MiB package from the loopback asset host: the package cache's\n"
    "four-range download with its join (BM_FourRangeDownload), and the whole road with the password\n"
    "unzip, for a package of one 64 MiB file (BM_FourRangeDownloadAndUnpack) and one of sixteen 4 MiB\n"
    "files (BM_FourRangeDownloadAndUnpackFiles).\n"
    "It compares them with one plain libcurl GET of the same file in the same run (BM_PlainGet); the\n"
    "end of the run prints the ratios to the GET and the unpacking's own rate in MB/s (the whole road\n"
    "less the download), with the goals.\n";

}  // namespace

int main(int argc, char** argv) {
    return RatioReporter::runMain(argc, argv, kAbout, [](RatioReporter& reporter) {
        reporter.printRatio("four-range download / plain GET", "BM_FourRangeDownload", "BM_PlainGet", "at most 1.2x");
        reporter.printRatio("download and unpack / plain GET", "BM_FourRangeDownloadAndUnpack", "BM_PlainGet");
        // The unpacking alone: the same download ran without it in the same run.
        auto unpacking = [&](const char* label, const char* whole) {
            std::vector<double> rates;
            const auto& all = reporter.times[whole];
            const auto& download = reporter.times["BM_FourRangeDownload"];
            for (size_t i = 0; i < all.size() && i < download.size(); ++i)
                if (all[i] > download[i]) rates.push_back(static_cast<double>(kSize) / (all[i] - download[i]) / 1e6);
            RatioReporter::print(label, rates, "at least 90");
        };
        unpacking("unpacking the classic-password package of one file, MB/s", "BM_FourRangeDownloadAndUnpack");
        // The same download times are subtracted here, as this package is within about 0.1% of the
        // junk one's size.
        unpacking("unpacking the classic-password package of 16 files, MB/s", "BM_FourRangeDownloadAndUnpackFiles");
    });
}
