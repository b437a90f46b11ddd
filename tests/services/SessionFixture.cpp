#include "services/SessionFixture.h"

#include "engine/scene/Director.h"
#include "engine/base/String.h"
#include "engine/device/UserDefault.h"
#include "services/CacheManager.h"
#include "services/HttpManager.h"

namespace sessiontest {

Deliveries::~Deliveries() {
    for (Delivery& d : m_list) engine::safeRelease(d.dictionary);
}

void Deliveries::add(const std::string& via, engine::Object* object) {
    Delivery d;
    d.via = via;
    auto* answer = dynamic_cast<HttpManagerResponse*>(object);
    if (answer) {
        d.tag = answer->getTag();
        d.status = answer->getStatus();
        d.hasJson = answer->getJson() != nullptr;
        engine::Dictionary* dict = answer->getDictionary();
        if (dict) {
            dict->retain();
            d.dictionary = dict;
            auto* result = dynamic_cast<engine::String*>(dict->objectForKey("result"));
            d.result = result ? result->str() : "";
        }
    }
    m_list.push_back(d);
}

Requester* Requester::create() {
    auto* r = new Requester();
    r->autorelease();
    return r;
}

RecordingController* RecordingController::create() {
    auto* r = new RecordingController();
    r->autorelease();
    return r;
}

RecordingLayer* RecordingLayer::create() {
    auto* r = new RecordingLayer();
    r->autorelease();
    return r;
}

void SessionTest::SetUp() {
    resetStage();
    HttpManager::destroyInstance();
    CacheManager::destroyInstance();
    engine::Director::getInstance()->setFrameSize(640, 1136);
    startServer();
}

void SessionTest::TearDown() {
    settle();
    releaseKept();
    HttpManager::destroyInstance();
    CacheManager::destroyInstance();
    clearStage();
}

engine::Dictionary* SessionTest::request(const std::string& func,
                                         std::vector<std::pair<std::string, std::string>> params) {
    engine::Dictionary* d = engine::Dictionary::create();
    d->setObject(engine::String::create(func), "func");
    engine::Dictionary* p = engine::Dictionary::create();
    for (auto& kv : params) p->setObject(engine::String::create(kv.second), kv.first);
    d->setObject(p, "params");
    return d;
}

void SessionTest::login() {
    Requester* r = keep(Requester::create());
    HttpManager::getInstance()->checkLogin(r, ANSWER_SEL(Requester));
    ASSERT_TRUE(pumpUntil([r] { return r->deliveries.size() == 1; }));
    ASSERT_EQ("OK", r->deliveries.last().result);
}

std::string SessionTest::storedKey() const {
    return engine::UserDefault::getInstance()->getStringForKey("PrivateKey", "");
}

std::vector<standin::ReceivedRequest> SessionTest::requestsTo(const std::string& path) const {
    std::vector<standin::ReceivedRequest> out;
    for (auto& r : m_server->requests())
        if (r.path == path) out.push_back(r);
    return out;
}

}  // namespace sessiontest
