#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

#include "engine/base/Clock.h"
#include "engine/scene/Director.h"
#include "engine/base/String.h"
#include "services/AppCacheData.h"
#include "services/HttpManager.h"
#include "services/cache/CacheFixture.h"

using standin::AssetHost;
using standin::AssetRequest;
using standin::PackageBuilder;

namespace cachetest {
namespace {

// A stop or a cancel ends a held download within this, which no machine however busy needs and
// a download waited out (held for the wait limit) exceeds.
const std::chrono::seconds kPrompt(20);

// Every ranged part of a package held by the host before its end.
const size_t kHeldAfter = 16 * 1024;

std::string bytesOf(size_t n, unsigned seed) {
    std::string s(n, '\0');
    unsigned x = seed * 2654435761u + 1;
    for (size_t i = 0; i < n; ++i) {
        x = x * 1103515245u + 12345u;
        s[i] = static_cast<char>(x >> 24);
    }
    return s;
}

int count(const std::vector<AssetRequest>& requests, const std::string& method) {
    int n = 0;
    for (const auto& r : requests) n += r.method == method;
    return n;
}

// The Range headers of the GETs, sorted (the parts run together and arrive in any order).
std::vector<std::string> rangesOf(const std::vector<AssetRequest>& requests) {
    std::vector<std::string> out;
    for (const auto& r : requests)
        if (r.method == "GET") out.push_back(r.range);
    std::sort(out.begin(), out.end());
    return out;
}

std::vector<std::string> expectedRanges(long long size) {
    std::vector<std::string> out;
    long long part = size / 4;
    for (int i = 0; i < 4; ++i) {
        long long start = i * part, end = i == 3 ? size - 1 : start + part - 1;
        out.push_back("bytes=" + std::to_string(start) + "-" + std::to_string(end));
    }
    std::sort(out.begin(), out.end());
    return out;
}

int modeOf(const std::string& path) {
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 ? static_cast<int>(st.st_mode & 07777) : -1;
}

}  // namespace

TEST_F(CacheTest, DownloadsInFourRangesUnpacksAndRecordsTheHash) {
    std::string db = bytesOf(40000, 1);
    std::string package = host("database-master.zip", {{"data/", ""}, {"data/master.db", db}, {"readme.txt", "hello"}});

    ASSERT_TRUE(download("database-master.zip", "9f3ab"));

    ASSERT_EQ(m_delegate.errors(), 0);
    ASSERT_EQ(m_delegate.successes(), 1);
    ASSERT_GE(m_delegate.calls.size(), 2u);
    const Call& last = m_delegate.calls.back();
    const Call& beforeLast = m_delegate.calls[m_delegate.calls.size() - 2];
    EXPECT_EQ(last.value, kCacheManagerResultDownload);
    EXPECT_EQ(m_delegate.texts.back(), "(null)");
    EXPECT_EQ(beforeLast.what, "progress");
    EXPECT_EQ(beforeLast.value, 100);
    std::vector<int> progress = m_delegate.progress();
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));

    auto requests = m_server->assets().requests();
    ASSERT_EQ(requests.size(), 5u);
    EXPECT_EQ(requests[0].method, "HEAD");
    EXPECT_EQ(rangesOf(requests), expectedRanges(static_cast<long long>(package.size())));
    for (const auto& r : requests) {
        EXPECT_EQ(r.name, "database-master.zip");
        EXPECT_TRUE(r.hasQuery);
        EXPECT_EQ(r.query, "9f3ab");
        EXPECT_EQ(r.userAgent, HttpManager::getInstance()->getUserAgent());
        EXPECT_EQ(r.status, r.method == "HEAD" ? 200 : 206);
    }

    EXPECT_EQ(testsupport::readFile(storage() + "data/master.db"), db);
    EXPECT_EQ(testsupport::readFile(storage() + "readme.txt"), "hello");
    EXPECT_EQ(modeOf(storage() + "data") & 077, 0);
    EXPECT_EQ(modeOf(storage() + "readme.txt") & 0177, 0);
    EXPECT_TRUE(tempFiles().empty());  // parts joined, package deleted once unpacked
    EXPECT_EQ(recordedHash("database-master.zip"), "9f3ab");
    EXPECT_EQ(AppCacheData::GetInstance()->getDownloadHashs()["database-master.zip"], "9f3ab");
    EXPECT_FALSE(m_cache->isWorkerRunning());
}

TEST_F(CacheTest, RangesFollowThePackageSize) {
    // None of these is a zip: the download works, the unpacking fails with error 3.
    struct Case {
        size_t size;
        std::vector<std::string> ranges;
        AssetHost::Fault fault;
    } cases[] = {
        {10, {"bytes=0-1", "bytes=2-3", "bytes=4-5", "bytes=6-9"}, AssetHost::Fault::None},
        {4, {"bytes=0-0", "bytes=1-1", "bytes=2-2", "bytes=3-3"}, AssetHost::Fault::None},
        {3, {"bytes=0-2"}, AssetHost::Fault::None},
        // One part may come back whole.
        {3, {"bytes=0-2"}, AssetHost::Fault::FullBody},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.size);
        m_delegate.calls.clear();
        m_server->assets().clearRequests();
        m_server->assets().setFault(c.fault);
        std::string bytes = bytesOf(c.size, 7);
        m_server->assets().putPackage("odd.zip", bytes);
        ASSERT_TRUE(download("odd.zip"));
        EXPECT_EQ(rangesOf(m_server->assets().requests()), c.ranges);
        ASSERT_EQ(m_delegate.errors(), 1);
        EXPECT_EQ(m_delegate.calls.back().value, CacheManager::kErrorUncompress);
        EXPECT_EQ(m_delegate.calls.back().result, kCacheManagerResultDownload);
        // The joined package stays for a look; nothing is recorded.
        EXPECT_EQ(testsupport::readFile(storage() + "temp-package-odd.zip"), bytes);
        EXPECT_EQ(tempFiles().size(), 1u);
        EXPECT_EQ(recordedHash("odd.zip"), "<none>");
    }
}

TEST_F(CacheTest, AnEmptyHashAsksWithoutQuery) {
    host("a.zip", {{"a.txt", "a"}});
    ASSERT_TRUE(download("a.zip", ""));
    ASSERT_EQ(m_delegate.successes(), 1);
    for (const auto& r : m_server->assets().requests()) EXPECT_FALSE(r.hasQuery) << r.method;
    EXPECT_EQ(recordedHash("a.zip"), "");
}

TEST_F(CacheTest, EveryTryFailingEndsInErrorTwoWithNothingRecorded) {
    struct Case {
        const char* label;
        AssetHost::Fault fault;
        bool hosted;
        int gets;  // GETs per try
    } cases[] = {
        {"200 where 206 was asked", AssetHost::Fault::FullBody, true, 4},
        {"wrong Content-Range", AssetHost::Fault::WrongContentRange, true, 4},
        {"short body", AssetHost::Fault::ShortBody, true, 4},
        {"connection gone mid-body", AssetHost::Fault::DropMidway, true, 4},
        {"server error", AssetHost::Fault::ServerError, true, 4},
        {"size query without size", AssetHost::Fault::HeadWithoutSize, true, 0},
        {"no such package", AssetHost::Fault::None, false, 0},
    };
    std::string package = PackageBuilder::build({{"p.txt", bytesOf(30000, 3)}}, key());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        m_delegate.calls.clear();
        m_server->assets().clearRequests();
        m_server->assets().clearPackages();
        if (c.hosted) m_server->assets().putPackage("p.zip", package);
        m_server->assets().setFault(c.fault);

        ASSERT_TRUE(download("p.zip", "h1"));
        auto requests = m_server->assets().requests();
        EXPECT_EQ(count(requests, "HEAD"), 4);
        EXPECT_EQ(count(requests, "GET"), 4 * c.gets);
        ASSERT_EQ(m_delegate.errors(), 1);
        EXPECT_EQ(m_delegate.successes(), 0);
        EXPECT_EQ(m_delegate.calls.back().what, "error");
        EXPECT_EQ(m_delegate.calls.back().value, CacheManager::kErrorDownload);
        EXPECT_EQ(m_delegate.calls.back().result, kCacheManagerResultDownload);
        EXPECT_TRUE(tempFiles().empty());
        EXPECT_FALSE(exists(storage() + "p.txt"));
        EXPECT_EQ(recordedHash("p.zip"), "<none>");
        // The next try of this entry asks without the version.
        EXPECT_EQ(m_cache->getDownloadEntry(0)->valueForKey("hash")->str(), "");
    }
}

TEST_F(CacheTest, AFailedTryIsRepeatedAndARetryAsksWithoutTheHash) {
    host("p.zip", {{"p.txt", "payload"}});
    m_server->assets().setFault(AssetHost::Fault::ServerError, 1);
    ASSERT_TRUE(download("p.zip", "h1"));
    ASSERT_EQ(m_delegate.successes(), 1);
    EXPECT_EQ(count(m_server->assets().requests(), "HEAD"), 2);
    EXPECT_EQ(recordedHash("p.zip"), "h1");

    // Four failures, then the delegate tries the same entry again.
    m_delegate.calls.clear();
    m_server->assets().clearRequests();
    m_server->assets().setFault(AssetHost::Fault::ServerError);
    m_cache->setHash("p.zip", "h2");
    m_cache->update();
    ASSERT_TRUE(pumpUntil([this] { return m_delegate.finished() && !m_cache->isWorkerRunning(); }));
    ASSERT_EQ(m_delegate.errors(), 1);
    EXPECT_EQ(recordedHash("p.zip"), "h1");

    m_delegate.calls.clear();
    m_server->assets().clearRequests();
    m_server->assets().setFault(AssetHost::Fault::None);
    m_cache->update();
    ASSERT_TRUE(pumpUntil([this] { return m_delegate.finished() && m_cache->getHelper()->pendingMessages() == 0; }));
    ASSERT_EQ(m_delegate.successes(), 1);
    for (const auto& r : m_server->assets().requests()) EXPECT_FALSE(r.hasQuery);
    EXPECT_EQ(recordedHash("p.zip"), "");
}

TEST_F(CacheTest, UpdateStartsNothingForANameWithoutZipOrWhileAWorkerRuns) {
    m_cache->setDownloadFileName("notes.txt");
    m_cache->update();
    EXPECT_FALSE(m_cache->isWorkerRunning());
    engine::Director::getInstance()->runFrames(3, 1.0f / 60);
    EXPECT_EQ(m_cache->getHelper()->pendingMessages(), 0u);
    EXPECT_TRUE(m_delegate.calls.empty());
    EXPECT_TRUE(m_server->assets().requests().empty());

    m_cache->init();
    // Parts of more than the hold each: the worker cannot end before the host lets them go.
    host("slow.zip", {{"s.txt", bytesOf(200000, 5)}});
    m_server->assets().holdBodiesAfter(kHeldAfter);
    m_cache->setDownloadFileName("slow.zip");
    m_cache->update();
    EXPECT_TRUE(m_cache->isWorkerRunning());
    m_cache->update();
    m_cache->update();
    m_server->assets().releaseBodies();
    ASSERT_TRUE(pumpUntil([this] { return m_delegate.finished() && !m_cache->isWorkerRunning(); }));
    EXPECT_EQ(m_delegate.successes(), 1);
    EXPECT_EQ(count(m_server->assets().requests(), "HEAD"), 1);
}

TEST_F(CacheTest, TheDelegateChainRunsEveryQueuedPackage) {
    host("one.zip", {{"one.txt", "1"}});
    host("two.zip", {{"two.txt", "2"}});
    m_cache->init();
    m_cache->setDownloadFileName("one.zip");
    m_cache->setDownloadFileName("two.zip");
    m_cache->setDownloadFileName("one.zip");  // queued once only
    m_cache->setHash("one.zip", "h-one");
    m_cache->setHash("two.zip", "h-two");
    m_cache->setHash("three.zip", "ignored");
    ASSERT_EQ(m_cache->getDownloadFileCount(), 2);
    bool allDone = false;
    m_delegate.onCall = [this, &allDone](const Call& c) {
        if (c.what != "success") return;
        if (m_cache->isDone()) allDone = true;
        else m_cache->update();  // starts the next package from the success itself
    };
    m_cache->update();
    ASSERT_TRUE(pumpUntil([&] { return allDone || m_delegate.errors() > 0; }));
    EXPECT_EQ(m_delegate.successes(), 2);
    EXPECT_EQ(m_cache->getDownloadFileIndex(), 1);
    EXPECT_EQ(recordedHash("one.zip"), "h-one");
    EXPECT_EQ(recordedHash("two.zip"), "h-two");
    EXPECT_EQ(testsupport::readFile(storage() + "two.txt"), "2");
}

TEST_F(CacheTest, CancelEndsTheTriesAndHoldsUntilInit) {
    host("big.zip", {{"big.bin", bytesOf(400000, 9)}});
    m_server->assets().holdBodiesAfter(kHeldAfter);
    m_cache->init();
    m_cache->setDownloadFileName("big.zip");
    m_cache->update();
    ASSERT_TRUE(pumpUntil([this] { return m_server->assets().heldBodies() > 0; }));
    m_cache->cancel();
    const auto started = std::chrono::steady_clock::now();
    ASSERT_TRUE(pumpUntil([this] { return m_delegate.finished() && !m_cache->isWorkerRunning(); }));
    EXPECT_LT(std::chrono::steady_clock::now() - started, kPrompt);
    ASSERT_EQ(m_delegate.errors(), 1);
    EXPECT_EQ(m_delegate.calls.back().value, CacheManager::kErrorDownload);
    EXPECT_TRUE(tempFiles().empty());
    EXPECT_EQ(recordedHash("big.zip"), "<none>");

    size_t seen = m_server->assets().requests().size();
    m_cache->update();
    EXPECT_FALSE(m_cache->isWorkerRunning());
    EXPECT_EQ(m_server->assets().requests().size(), seen);

    m_server->assets().releaseBodies();
    m_delegate.calls.clear();
    m_cache->init();
    EXPECT_FALSE(m_cache->isCancel());
    m_cache->setDownloadFileName("big.zip");
    m_cache->update();
    ASSERT_TRUE(pumpUntil([this] { return m_delegate.finished(); }));
    EXPECT_EQ(m_delegate.successes(), 1);
}

TEST_F(CacheTest, TheHostGoingAwayMidDownloadEndsInErrorTwo) {
    host("big.zip", {{"big.bin", bytesOf(400000, 11)}});
    m_server->assets().holdBodiesAfter(kHeldAfter);
    m_cache->init();
    m_cache->setDownloadFileName("big.zip");
    m_cache->setHash("big.zip", "h");
    m_cache->update();
    ASSERT_TRUE(pumpUntil([this] { return m_server->assets().heldBodies() > 0; }));
    m_server->stop();
    ASSERT_TRUE(pumpUntil([this] { return m_delegate.finished() && !m_cache->isWorkerRunning(); }));
    ASSERT_EQ(m_delegate.errors(), 1);
    EXPECT_EQ(m_delegate.calls.back().value, CacheManager::kErrorDownload);
    EXPECT_TRUE(tempFiles().empty());
    EXPECT_FALSE(exists(storage() + "big.bin"));
    EXPECT_EQ(recordedHash("big.zip"), "<none>");
}

TEST_F(CacheTest, ThePackageTakesItsNameOnlyOnceEveryRangeIsIn) {
    std::string big = bytesOf(400000, 15);
    host("big.zip", {{"big.bin", big}});
    // An earlier try's package goes at once; the ranges land in one file under another name.
    testsupport::writeFile(storage() + "temp-package-big.zip", "earlier");
    m_server->assets().holdBodiesAfter(kHeldAfter);
    m_cache->init();
    m_cache->setDownloadFileName("big.zip");
    m_cache->update();
    // Every range partly in, none whole.
    ASSERT_TRUE(pumpUntil([this] {
        return m_server->assets().heldBodies() == 4 && !m_delegate.progress().empty() && m_delegate.progress().back() > 0;
    }));
    EXPECT_FALSE(exists(storage() + "temp-package-big.zip"));
    EXPECT_EQ(tempFiles(), std::vector<std::string>{"temp-package-big.zip.part"});
    m_server->assets().releaseBodies();
    ASSERT_TRUE(pumpUntil([this] { return m_delegate.finished() && !m_cache->isWorkerRunning(); }));
    ASSERT_EQ(m_delegate.successes(), 1);
    EXPECT_EQ(testsupport::readFile(storage() + "big.bin"), big);
    EXPECT_TRUE(tempFiles().empty());
}

TEST_F(CacheTest, DestroyingTheManagerStopsARunningWorker) {
    host("big.zip", {{"big.bin", bytesOf(400000, 13)}});
    m_server->assets().holdBodiesAfter(kHeldAfter);
    m_cache->init();
    m_cache->setDownloadFileName("big.zip");
    m_cache->update();
    ASSERT_TRUE(pumpUntil([this] { return m_server->assets().heldBodies() > 0; }));
    const auto started = std::chrono::steady_clock::now();
    CacheManager::destroyInstance();
    m_cache = nullptr;
    EXPECT_LT(std::chrono::steady_clock::now() - started, kPrompt);
    engine::Director::getInstance()->runFrames(5, 1.0f / 60);
    EXPECT_TRUE(m_delegate.calls.empty() || m_delegate.calls.back().what == "progress");
    EXPECT_EQ(recordedHash("big.zip"), "<none>");
}

TEST_F(CacheTest, AWorkerThatCannotStartReportsErrorTwo) {
    host("a.zip", {{"a.txt", "a"}});
    m_cache->init();
    m_cache->setDownloadFileName("a.zip");
    CacheManager::setThreadStartHook([] { throw std::system_error(std::make_error_code(std::errc::resource_unavailable_try_again)); });
    m_cache->update();
    CacheManager::setThreadStartHook(nullptr);
    EXPECT_FALSE(m_cache->isWorkerRunning());
    engine::Director::getInstance()->runFrames(2, 1.0f / 60);
    ASSERT_EQ(m_delegate.errors(), 1);
    EXPECT_EQ(m_delegate.calls.back().value, CacheManager::kErrorDownload);
    EXPECT_EQ(recordedHash("a.zip"), "<none>");
}

}  // namespace cachetest
