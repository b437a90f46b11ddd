#include "host_fixture.h"

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/device/FileUtils.h"
#include "engine/device/GLView.h"
#include "engine/device/UserDefault.h"
#include "engine/draw/SpriteFrameCache.h"
#include "engine/draw/TextureCache.h"
#include "engine/device/HttpClient.h"
#include "services/AssetDownLoader.h"
#include "services/HttpManager.h"

using namespace engine;

namespace {

void resetAll() {
    // The host scene's home screen opens a session, which keeps the server address it began with,
    // and sends requests whose answers (failures, with no server here) would reach a later test's
    // screens: both go, undelivered.
    engine::HttpClient::destroyInstance();
    HttpManager::destroyInstance();
    // The download driver the host scene asks for keeps the package folder of the test that made it.
    AssetDownLoader::destroyInstance();
    UserDefault::purgeSharedUserDefault();
    Director::getInstance()->reset();
    SpriteFrameCache::purgeSharedSpriteFrameCache();
    TextureCache::purgeSharedTextureCache();
    AutoreleasePool::current()->drain();
    FileUtils::destroyInstance();
}

}  // namespace

void HostTest::SetUp() {
    resetAll();
    window(false);
    FileUtils::getInstance()->setSearchPaths({testsupport::builtPath("layouts/Classes/UI/"),
                                              testsupport::builtPath("resources/apps/"), dir.path()});
    FileUtils::getInstance()->setWritablePath(dir.path());
    Log::setSink([this](const std::string& line) { logs.push_back(line); });
}

void HostTest::TearDown() {
    resetAll();
    Log::setSink({});
}

void HostTest::window(bool tall) {
    director()->setFrameSize(640, tall ? 1136 : 960);
    director()->getOpenGLView()->setDesignResolutionSize(320, tall ? 568 : 480, kResolutionShowAll);
}

bool HostTest::logged(const std::string& part) const {
    for (const auto& line : logs)
        if (line.find(part) != std::string::npos) return true;
    return false;
}
