/*
 * Gives each test plain file utilities, fresh settings and, on request, a local server for the
 * app's HTTP client. resetStage comes before a test and clearStage after it; startServer points
 * the app at the server between them. The waiting helpers tie frames to real answers: pumpUntil
 * lets answers arrive before each main loop step.
 */
#include "support/ServerTest.h"

#include "engine/base/AutoreleasePool.h"
#include "engine/scene/Director.h"
#include "engine/device/FileUtils.h"
#include "engine/device/HttpClient.h"
#include "engine/device/UserDefault.h"
#include "services/AppCacheData.h"
#include "services/AppConfig.h"
#include "support/WaitLimit.h"

namespace testsupport {

void ServerTest::resetStage() {
    // Plain file utilities: an archive layer an earlier test installed goes with its binds.
    engine::FileUtils::setInstance(nullptr);
    engine::FileUtils::getInstance()->setWritablePath(m_dir.path());
    engine::FileUtils::getInstance()->setSearchPaths({m_dir.path()});
    engine::UserDefault::purgeSharedUserDefault();
    AppCacheData::GetInstance()->clear();
    AppConfig::instance().reload();
}

void ServerTest::clearStage() {
    engine::AutoreleasePool::current()->drain();
    // The pool is drained first, so autoreleased objects go while the server still exists.
    m_server.reset();
    engine::UserDefault::purgeSharedUserDefault();
    engine::FileUtils::getInstance()->setSearchPaths({});
    AppConfig::instance().reload();
}

void ServerTest::startServer() {
    // The client's timeouts follow the limit of the test waits.
    const int limit = static_cast<int>(WaitLimit::wholeSeconds());
    engine::HttpClient::getInstance()->setTimeoutForConnect(limit);
    engine::HttpClient::getInstance()->setTimeoutForRead(limit);
    m_server.reset(new standin::StandinServer(AppConfig::instance().protocolKey()));
    ASSERT_TRUE(m_server->start());
    ASSERT_TRUE(m_server->writeKeyFile(m_dir.path()));
    // Set only once the server has started and its key file is written.
    AppConfig::instance().setServerBaseUrl(m_server->baseUrl());
}

bool ServerTest::pumpUntil(const std::function<bool()>& cond) {
    return WaitLimit::until(cond, [this] {
        answersIn();
        engine::Director::getInstance()->mainLoop(1.0f / 60);
    });
}

bool ServerTest::answersIn() {
    // Asking first avoids creating a client just to find it idle.
    if (!engine::HttpClient::hasInstance()) return true;
    engine::HttpClient* client = engine::HttpClient::getInstance();
    standin::StandinServer* server = m_server.get();
    const bool in = WaitLimit::until([client, server] {
        // An answer the server holds back on purpose counts as in: with 3 pending, 2 arrived and 1
        // held, 2 + 1 >= 3 ends the wait.
        const size_t held = server && server->holdsAnswer() ? 1 : 0;
        return client->arrivedResponseCount() + held >= client->pendingRequestCount();
    });
    EXPECT_TRUE(in) << "an answer did not come within " << WaitLimit::seconds() << " s";
    return in;
}

void ServerTest::settle() {
    pumpUntil([] { return engine::HttpClient::getInstance()->pendingRequestCount() == 0; });
    // Three more frames let the screens act on the last answers.
    engine::Director::getInstance()->runFrames(3, 1.0f / 60);
}

void ServerTest::releaseKept() {
    // Latest first: what a test made later may point at what it made earlier.
    for (auto it = m_kept.rbegin(); it != m_kept.rend(); ++it) (*it)->release();
    m_kept.clear();
}

}  // namespace testsupport
