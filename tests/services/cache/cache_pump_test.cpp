#include <gtest/gtest.h>

#include <sys/stat.h>

#include <string>

#include "engine/scene/Director.h"
#include "engine/base/String.h"
#include "services/cache/CacheFixture.h"

namespace cachetest {
namespace {

void frame() { engine::Director::getInstance()->mainLoop(1.0f / 60); }

CacheManager::_Message* progress(int percent, CacheManager* m) {
    return new CacheManager::_Message{CacheManager::kMessageProgress, new CacheManager::_Progress{percent, m}};
}
CacheManager::_Message* failure(int code, CacheManager* m) {
    return new CacheManager::_Message{CacheManager::kMessageError, new CacheManager::_Error{code, m}};
}
CacheManager::_Message* plain(int kind, CacheManager* m) { return new CacheManager::_Message{kind, m}; }

}  // namespace

TEST_F(CacheTest, ThePumpDropsOvertakenProgress) {
    CacheManager::Helper* helper = m_cache->getHelper();
    for (int p : {10, 20, 30}) helper->sendMessage(progress(p, m_cache));
    frame();
    ASSERT_EQ(m_delegate.calls.size(), 1u);
    EXPECT_EQ(m_delegate.calls[0].what, "progress");
    EXPECT_EQ(m_delegate.calls[0].value, 30);
    EXPECT_EQ(helper->pendingMessages(), 0u);

    m_delegate.calls.clear();
    for (int p : {10, 20, 30}) helper->sendMessage(progress(p, m_cache));
    helper->sendMessage(failure(CacheManager::kErrorUncompress, m_cache));
    frame();
    ASSERT_EQ(m_delegate.calls.size(), 1u);
    EXPECT_EQ(m_delegate.calls[0].what, "error");
    EXPECT_EQ(m_delegate.calls[0].value, CacheManager::kErrorUncompress);
    EXPECT_EQ(m_delegate.calls[0].result, kCacheManagerResultDownload);
    EXPECT_EQ(helper->pendingMessages(), 0u);
}

TEST_F(CacheTest, ThePumpHandlesOneMessagePerFrameInOrder) {
    m_cache->init();
    m_cache->setDownloadFileName("a.zip");
    m_cache->setHash("a.zip", "ha");
    CacheManager::Helper* helper = m_cache->getHelper();
    helper->sendMessage(progress(5, m_cache));
    helper->sendMessage(plain(CacheManager::kMessageSetHash, m_cache));
    helper->sendMessage(progress(7, m_cache));
    helper->sendMessage(plain(CacheManager::kMessageDone, m_cache));
    helper->sendMessage(progress(40, m_cache));

    frame();  // the hash (progress 5 was overtaken)
    EXPECT_TRUE(m_delegate.calls.empty());
    EXPECT_EQ(recordedHash("a.zip"), "ha");
    frame();  // done (progress 7 was overtaken)
    ASSERT_EQ(m_delegate.calls.size(), 2u);
    EXPECT_EQ(m_delegate.calls[0].what, "progress");
    EXPECT_EQ(m_delegate.calls[0].value, 100);
    EXPECT_EQ(m_delegate.calls[1].what, "success");
    EXPECT_EQ(m_delegate.calls[1].value, kCacheManagerResultDownload);
    frame();  // the newest message stays, whatever its kind
    ASSERT_EQ(m_delegate.calls.size(), 3u);
    EXPECT_EQ(m_delegate.calls[2].value, 40);
    EXPECT_NE(m_delegate.calls[1].frame, m_delegate.calls[2].frame);
    frame();
    EXPECT_EQ(m_delegate.calls.size(), 3u);
}

TEST_F(CacheTest, ADownloadErrorEmptiesTheEntrysHash) {
    m_cache->init();
    m_cache->setDownloadFileName("a.zip");
    m_cache->setHash("a.zip", "ha");
    m_cache->sendErrorMessage(CacheManager::kErrorUncompress);
    frame();
    EXPECT_EQ(m_cache->getDownloadEntry(0)->valueForKey("hash")->str(), "ha");
    m_cache->sendErrorMessage(CacheManager::kErrorDownload);
    frame();
    EXPECT_EQ(m_cache->getDownloadEntry(0)->valueForKey("hash")->str(), "");
    EXPECT_EQ(m_delegate.errors(), 2);
}

TEST_F(CacheTest, MessagesWithoutADelegateOrWithADelegateThatDropsTheManager) {
    m_cache->setDelegate(nullptr);
    m_cache->getHelper()->sendMessage(progress(10, m_cache));
    m_cache->getHelper()->sendMessage(plain(CacheManager::kMessageDone, m_cache));
    frame();
    frame();
    EXPECT_EQ(m_cache->getHelper()->pendingMessages(), 0u);

    m_cache->setDelegate(&m_delegate);
    m_delegate.onCall = [this](const Call& c) {
        if (c.what == "success") {
            CacheManager::destroyInstance();
            m_cache = nullptr;
        }
    };
    CacheManager* cache = m_cache;
    cache->getHelper()->sendMessage(plain(CacheManager::kMessageDone, cache));
    cache->getHelper()->sendMessage(progress(3, cache));  // freed with the helper
    frame();
    EXPECT_EQ(m_cache, nullptr);
    frame();
    EXPECT_EQ(m_delegate.calls.size(), 2u);
}

TEST_F(CacheTest, TheQueue) {
    m_cache->init();
    EXPECT_EQ(m_cache->getDownloadFileCount(), 0);
    m_cache->setDownloadFileName("a.zip");
    EXPECT_TRUE(m_cache->isDone());  // one entry: done at once
    EXPECT_EQ(m_cache->getDownloadFileIndex(), 0);
    m_cache->setDownloadFileName("b.zip");
    m_cache->setDownloadFileName("a.zip");
    ASSERT_EQ(m_cache->getDownloadFileCount(), 2);
    EXPECT_EQ(m_cache->getDownloadEntry(1)->valueForKey("hash")->str(), "");
    EXPECT_FALSE(m_cache->isDone());
    EXPECT_EQ(m_cache->getDownloadFileIndex(), 1);
    EXPECT_TRUE(m_cache->isDone());
    EXPECT_EQ(m_cache->getDownloadFileIndex(), 1);

    m_cache->cancel();
    EXPECT_TRUE(m_cache->isCancel());
    m_cache->init();
    EXPECT_FALSE(m_cache->isCancel());
    EXPECT_EQ(m_cache->getDownloadFileCount(), 0);
    EXPECT_EQ(m_cache->getDownloadFileIndex(), 0);
    EXPECT_EQ(m_cache->getDownloadEntry(0), nullptr);
    m_cache->update();  // nothing queued: nothing starts
    EXPECT_FALSE(m_cache->isWorkerRunning());
}

TEST_F(CacheTest, HashListAndEarlierDownloads) {
    std::string out = "unchanged";
    EXPECT_EQ(m_cache->getHash(out, "a.zip"), nullptr);  // no file yet
    EXPECT_EQ(out, "unchanged");

    m_cache->init();
    m_cache->setDownloadFileName("a.zip");
    m_cache->setHash("a.zip", "h1");
    m_cache->setHash();
    m_cache->isDone();
    EXPECT_STREQ(m_cache->getHash(out, "a.zip"), "h1");
    EXPECT_EQ(out, "h1");
    EXPECT_EQ(m_cache->getHash(out, "b.zip"), nullptr);

    testsupport::writeFile(storage() + "temp-package-a.zip", "earlier");
    testsupport::writeFile(m_dir.path() + "temp-package-x.zip", "outside");
    m_cache->removeFile("a.zip");
    m_cache->removeFile("../temp-package-x.zip");  // never outside the folder
    EXPECT_FALSE(exists(storage() + "temp-package-a.zip"));
    EXPECT_TRUE(exists(m_dir.path() + "temp-package-x.zip"));
}

TEST_F(CacheTest, StoragePathAndAddresses) {
    std::string dir = m_dir.path() + "fresh";
    m_cache->setStoragePath(dir.c_str());
    EXPECT_EQ(m_cache->getStoragePath(), dir + "/");
    struct stat st;
    ASSERT_EQ(::stat(dir.c_str(), &st), 0);
    EXPECT_TRUE(S_ISDIR(st.st_mode));
    EXPECT_EQ(st.st_mode & 077, 0u);
    m_cache->setStoragePath((dir + "/").c_str());
    EXPECT_EQ(m_cache->getStoragePath(), dir + "/");

    m_cache->setResourceURL("https://a.example/Resources/production/", "");
    m_cache->setResourceURL("", "https://b.example/");
    EXPECT_EQ(m_cache->makeResourceURL("x.zip", false), "https://a.example/Resources/production/x.zip");
    EXPECT_EQ(m_cache->makeResourceURL("x.zip", true), "https://b.example/x.zip");

    CacheManager::destroyInstance();
    m_cache = CacheManager::getInstance();
    EXPECT_EQ(m_cache->getConnectionTimeout(), 15u);
    EXPECT_EQ(m_cache->getResourceBase(), m_server->resourceBaseUrl());
    EXPECT_EQ(m_cache->getBackupBase(), "");
    EXPECT_EQ(m_cache->getDelegate(), nullptr);
}

}  // namespace cachetest
