#include "services/cache/CacheFixture.h"

#include <dirent.h>
#include <sys/stat.h>

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Clock.h"
#include "engine/scene/Director.h"
#include "engine/device/FileUtils.h"
#include "engine/base/String.h"
#include "services/AppCacheData.h"
#include "services/AppConfig.h"
#include "services/CacheFile.h"
#include "services/HttpManager.h"
#include "support/WaitLimit.h"

namespace cachetest {

void RecordingDelegate::onError(CacheManager::ErrorCode code, CacheManagerResult result) {
    calls.push_back({"error", code, result, engine::Director::getInstance()->getTotalFrames()});
    if (onCall) onCall(calls.back());
}

void RecordingDelegate::onProgress(int percent) {
    calls.push_back({"progress", percent, 0, engine::Director::getInstance()->getTotalFrames()});
    if (onCall) onCall(calls.back());
}

void RecordingDelegate::onSuccess(CacheManagerResult result, const char* text) {
    texts.push_back(text ? text : "(null)");
    calls.push_back({"success", result, 0, engine::Director::getInstance()->getTotalFrames()});
    if (onCall) onCall(calls.back());
}

bool RecordingDelegate::finished() const { return errors() + successes() > 0; }

int RecordingDelegate::errors() const {
    int n = 0;
    for (const Call& c : calls) n += c.what == "error";
    return n;
}

int RecordingDelegate::successes() const {
    int n = 0;
    for (const Call& c : calls) n += c.what == "success";
    return n;
}

std::vector<int> RecordingDelegate::progress() const {
    std::vector<int> out;
    for (const Call& c : calls)
        if (c.what == "progress") out.push_back(c.value);
    return out;
}

void CacheTest::SetUp() {
    engine::FileUtils::getInstance()->setWritablePath(m_dir.path());
    AppCacheData::GetInstance()->clear();
    AppConfig::instance().reload();
    CacheManager::destroyInstance();
    HttpManager::destroyInstance();

    m_server.reset(new standin::StandinServer(AppConfig::instance().protocolKey()));
    ASSERT_TRUE(m_server->start());
    AppConfig::instance().setResourceBaseUrl(m_server->resourceBaseUrl());

    m_cache = CacheManager::getInstance();
    m_cache->setStoragePath((m_dir.path() + "tmpdir").c_str());
    m_cache->setConnectionTimeout(static_cast<unsigned int>(testsupport::WaitLimit::wholeSeconds()));
    m_cache->setDelegate(&m_delegate);
}

void CacheTest::TearDown() {
    CacheManager::destroyInstance();
    HttpManager::destroyInstance();
    engine::AutoreleasePool::current()->drain();
    m_server.reset();
    AppCacheData::GetInstance()->clear();
    AppConfig::instance().reload();
}

bool CacheTest::pumpUntil(const std::function<bool()>& cond) {
    return testsupport::WaitLimit::until(cond, [] { engine::Director::getInstance()->mainLoop(1.0f / 60); });
}

bool CacheTest::download(const std::string& name, const std::string& hash) {
    m_cache->init();
    m_cache->setDownloadFileName(name.c_str());
    m_cache->setHash(name.c_str(), hash.c_str());
    m_cache->update();
    if (!pumpUntil([this] { return m_delegate.finished(); })) return false;
    // Whatever else the worker posted arrives too.
    return pumpUntil([this] { return !m_cache->isWorkerRunning() && m_cache->getHelper()->pendingMessages() == 0; });
}

std::string CacheTest::host(const std::string& name, const standin::PackageBuilder::Entries& entries) {
    std::string error;
    std::string bytes = standin::PackageBuilder::build(entries, key(), true, &error);
    EXPECT_FALSE(bytes.empty()) << error;
    m_server->assets().putPackage(name, bytes);
    return bytes;
}

bool CacheTest::exists(const std::string& path) const {
    struct stat st;
    return ::lstat(path.c_str(), &st) == 0;
}

std::vector<std::string> CacheTest::tempFiles() const {
    std::vector<std::string> out;
    if (DIR* d = ::opendir(storage().c_str())) {
        while (dirent* e = ::readdir(d)) {
            std::string n = e->d_name;
            if (n.rfind("temp-package-", 0) == 0) out.push_back(n);
        }
        ::closedir(d);
    }
    return out;
}

std::string CacheTest::recordedHash(const std::string& name) const {
    engine::Dictionary* d = _load_ccdictionary_new("voskdhd.dat");
    auto* v = dynamic_cast<engine::String*>(d->objectForKey(name));
    std::string out = v ? v->str() : "<none>";
    d->release();
    return out;
}

std::string CacheTest::key() const { return AppConfig::instance().protocolKey(); }

}  // namespace cachetest
