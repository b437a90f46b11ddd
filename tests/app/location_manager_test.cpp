// The location manager: the wait for a position (a try every 3 s, TIMEOUT after 20 s), a zero
// coordinate counting as no position, the entry and nearby requests against the stand-in
// server, one request at a time, and shakes judged on a whole-second clock.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "UI/LoadAnim.h"
#include "UI/NetworkLayer.h"
#include "UI/QZTextureAtlasMgr.h"
#include "app/LocationManager.h"
#include "controller/GeoSearchController.h"
#include "engine/base/Array.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Log.h"
#include "engine/base/String.h"
#include "engine/device/Accelerometer.h"
#include "engine/device/FileUtils.h"
#include "engine/device/JsonReader.h"
#include "engine/draw/SpriteFrameCache.h"
#include "engine/draw/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "java/JavaVM.h"
#include "model/Player.h"
#include "sensors/MotionSensor.h"
#include "services/AppConfig.h"
#include "services/HttpManager.h"
#include "support/ServerTest.h"

using standin::ScriptedAnswer;

namespace {

// The shake-to-match screen as far as the manager sees it: it keeps what reaches it.
class Screen : public N_UI::NetworkLayer, public LocationManagerDelegate {
public:
    // The new screen belongs to the autorelease pool, so a caller that needs it beyond the pool's
    // next drain has to hold a reference, as the fixture does with keep().
    static Screen* create() {
        auto* s = new Screen();
        s->init();
        s->autorelease();
        return s;
    }
    ~Screen() override {
        for (auto* r : replies) r->release();
    }
    // Stores the reply without retaining it, while the destructor releases each one. The screen
    // therefore counts on owning one reference for every reply it is handed.
    void onControllerCompleted(engine::Object* reply) override { replies.push_back(reply); }
    void onShakeDetect() override { ++shakes; }
    // Null for an index not yet reached and for a reply that is no dictionary. text() accepts
    // null, so a missing reply fails a comparison and does not crash the test.
    engine::Dictionary* reply(size_t i) const {
        return i < replies.size() ? dynamic_cast<engine::Dictionary*>(replies[i]) : nullptr;
    }
    std::vector<engine::Object*> replies;
    int shakes = 0;
};

// A controller that cannot send.
class RefusingSearch : public GeoSearchController {
public:
    bool entry(engine::Object*, engine::SEL_CallFuncO, engine::Dictionary*) override { return false; }
    bool nearby(engine::Object*, engine::SEL_CallFuncO) override { return false; }
};

// A null dictionary, a missing key and a value that is not a string all give "<absent>", which no
// test expects as a value.
std::string text(engine::Dictionary* d, const char* key) {
    auto* s = d ? dynamic_cast<engine::String*>(d->objectForKey(key)) : nullptr;
    return s ? s->str() : "<absent>";
}

std::string answerFixture(const char* name) {
    return testsupport::readFile(testsupport::sourceDir() + "/tests/app/location_answers/" + name);
}

class LocationTest : public testsupport::ServerTest {
protected:
    void SetUp() override {
        resetStage();
        HttpManager::destroyInstance();
        engine::Director* director = engine::Director::getInstance();
        director->reset();
        director->setFrameSize(640, 960);
        engine::FileUtils::getInstance()->setSearchPaths({m_dir.path(), testsupport::builtPath("resources/apps/")});
        // The sink holds this fixture's pointer, so TearDown has to replace it before the fixture
        // goes away.
        engine::Log::setSink([this](const std::string& line) { m_logs.push_back(line); });
        QZTextureAtlasMgr::setup();
        N_UI::LoadAnim::setup();
        AppConfig::instance().setServerBaseUrl("http://127.0.0.1:1");
        java::JavaVM::shared()->resetAnswers();
        // Tests compare absolute numbers of Java calls, reads() among them, so the record has to
        // start empty.
        java::JavaVM::shared()->clearCalls();
        m_scene = keep(engine::Scene::create());
        director->runWithScene(m_scene);
        step();
        m_screen = keep(Screen::create());
        m_scene->addChild(m_screen);
    }
    void TearDown() override {
        // The manager goes first, while the screen it reports to is still held; releaseKept()
        // gives the screen up only afterwards.
        LocationManager::destroyInstance();
        settle();
        releaseKept();
        engine::Director::getInstance()->reset();
        engine::AutoreleasePool::current()->drain();
        HttpManager::destroyInstance();
        Player::dispose();
        QZTextureAtlasMgr::dispose();
        N_UI::LoadAnim::dispose();
        engine::SpriteFrameCache::purgeSharedSpriteFrameCache();
        engine::TextureCache::purgeSharedTextureCache();
        java::JavaVM::shared()->resetAnswers();
        java::JavaVM::shared()->clearCalls();
        engine::Log::setSink({});
        clearStage();
    }

    // Every frame counts as 1/60 s however long it really takes, so the timer tests do not depend
    // on the machine's speed.
    void step(int frames = 1) { engine::Director::getInstance()->runFrames(frames, 1.0f / 60); }
    // Adding 0.5 rounds to the nearest frame: 2.9 s is 174 frames even if the product comes out a
    // little below 174.
    void seconds(double s) { step(static_cast<int>(s * 60 + 0.5)); }
    // The limit is in real seconds, while each pass also moves engine time on by 1/60 s, so timers
    // can fire during the wait. The condition is tested before a frame is run, so one that already
    // holds costs no frame. The short sleep leaves the server time to answer.
    bool stepUntil(const std::function<bool()>& cond, double limit = 5.0) {
        auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(limit);
        while (!cond()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }
    // The device's position as the activity reports it: {longitude, latitude}.
    static void position(double latitude, double longitude) {
        // The arguments come latitude first but are stored longitude first: position(35.0, 139.0)
        // gives {139.0, 35.0}. The entry test checks both values by name, so mixing them up would
        // show there.
        java::JavaVM::shared()->answers().location = {longitude, latitude};
    }
    static size_t reads() { return java::JavaVM::shared()->callsTo("getLocation").size(); }
    // Matches the function name exactly as it was received. The shaking requests are looked up
    // without a leading slash, the login as "/session/login".
    std::vector<standin::ReceivedRequest> requestsFor(const std::string& func) const {
        std::vector<standin::ReceivedRequest> out;
        for (const auto& r : m_server->requests())
            if (r.func == func) out.push_back(r);
        return out;
    }
    void serveFromFixtures() {
        startServer();
        m_server->setStandingAnswer("shaking/entry", ScriptedAnswer::raw(answerFixture("shaking_entry.json")));
        m_server->setStandingAnswer("shaking/nearby", ScriptedAnswer::raw(answerFixture("shaking_nearby.json")));
    }
    // Registered and answered: shake detection is on.
    void registered() {
        serveFromFixtures();
        position(35.0, 139.0);
        LocationManager* manager = LocationManager::getInstance();
        manager->start(m_screen);
        // Just past the first try at 3 s, which finds the position set above and sends the entry.
        seconds(3.1);
        // A failed ASSERT leaves only this helper, so the calling test would still go on.
        ASSERT_TRUE(stepUntil([&] { return !m_screen->replies.empty(); }));
        ASSERT_FALSE(manager->isRequestRunning());
    }

    engine::Scene* m_scene = nullptr;
    Screen* m_screen = nullptr;
    std::vector<std::string> m_logs;
};

TEST_F(LocationTest, WaitsForAPositionEveryThreeSecondsAndTimesOutAfterTwenty) {
    LocationManager* manager = LocationManager::getInstance();
    manager->start(m_screen);
    EXPECT_EQ(1u, java::JavaVM::shared()->callsTo("startLocationManager").size());
    EXPECT_TRUE(manager->isTimerArmed());
    // Stops 0.1 s short of the first tick. The loop's steps of 3 s keep that distance, so each
    // check falls after exactly one more tick: at 5.9 s one try, at 20.9 s six.
    seconds(2.9);
    EXPECT_EQ(0u, reads());
    // One try each 3 s while there is no fix: 3, 6, ... 18 s.
    for (size_t tries = 1; tries <= 6; ++tries) {
        seconds(3);
        EXPECT_EQ(tries, reads());
        EXPECT_TRUE(manager->isTimerArmed());
        EXPECT_FALSE(m_screen->getLoading());
    }
    // At 20.9 s the limit has passed but nothing is reported yet, because the elapsed time is
    // looked at only when the timer ticks, at 18 s and then at 21 s.
    EXPECT_TRUE(m_screen->replies.empty());
    // The seventh tick passes 20 s: the screen is told, and the manager stops trying.
    seconds(3);
    // The tick that finds the time used up gives up without asking for the position once more.
    EXPECT_EQ(6u, reads());
    EXPECT_GT(manager->getElapsed(), LocationManager::kTimeout);
    step(2);
    ASSERT_EQ(1u, m_screen->replies.size());
    EXPECT_EQ("TIMEOUT", text(m_screen->reply(0), "result"));
    EXPECT_FALSE(manager->isTimerArmed());
    // Long enough for three more ticks, had the timer been left armed.
    seconds(10);
    EXPECT_EQ(6u, reads());
    EXPECT_EQ(1u, m_screen->replies.size());

    LocationManager::destroyInstance();
    EXPECT_EQ(1u, java::JavaVM::shared()->callsTo("stopLocationManager").size());
    EXPECT_FALSE(LocationManager::hasInstance());
}

// Exactly 0.0 in either axis is no fix yet: no request, the timer armed again.
TEST_F(LocationTest, AZeroCoordinateCountsAsNoPosition) {
    startServer();
    LocationManager* manager = LocationManager::getInstance();
    manager->start(m_screen);
    // Pairs of latitude and longitude: each axis zero on its own, then both. The three waits of 3
    // s add up to 9 s, well short of the timeout.
    const std::pair<double, double> unknown[] = {{35.0, 0.0}, {0.0, 139.0}, {0.0, 0.0}};
    for (const auto& p : unknown) {
        SCOPED_TRACE(std::to_string(p.first) + ", " + std::to_string(p.second));
        position(p.first, p.second);
        seconds(3);
        EXPECT_TRUE(manager->isTimerArmed());
        EXPECT_FALSE(manager->isRequestRunning());
        EXPECT_FALSE(m_screen->getLoading());
    }
    // Lets pending work finish before the server's list is read, so a request sent by mistake
    // would have had time to arrive.
    settle();
    EXPECT_TRUE(requestsFor("shaking/entry").empty());
    // entry() and nearby() called directly wait the same way.
    manager->entry();
    manager->nearby();
    EXPECT_FALSE(manager->isRequestRunning());
    settle();
    EXPECT_TRUE(requestsFor("shaking/entry").empty());
    EXPECT_TRUE(requestsFor("shaking/nearby").empty());
}

TEST_F(LocationTest, EntryRegistersThePositionAndStartsShakeDetection) {
    serveFromFixtures();
    position(35.0, 139.0);
    LocationManager* manager = LocationManager::getInstance();
    manager->start(m_screen);
    // The entry goes out once the position has settled (about 3 s of frames). Frame by frame up to
    // that one: its answer can only arrive in a later frame, so the direct calls below find it
    // running however slow the machine is (more frames at once could take the answer too).
    EXPECT_TRUE(stepUntil([&] { return manager->isRequestRunning(); }, 30));
    EXPECT_TRUE(m_screen->getLoading());
    EXPECT_FALSE(manager->isTimerArmed());
    // One request at a time.
    manager->entry();
    manager->nearby();
    ASSERT_TRUE(stepUntil([&] { return !m_screen->replies.empty(); }));
    auto sent = requestsFor("shaking/entry");
    ASSERT_EQ(1u, sent.size());
    // The parsed tree belongs to the caller and is given back with dispose() once the parameters
    // have been read.
    engine::JsonNode* json = engine::JsonReader::parse(sent[0].json);
    ASSERT_NE(nullptr, json);
    engine::JsonNode* params = json->member("params");
    ASSERT_NE(nullptr, params);
    // Coordinates travel as text with six decimals, not as JSON numbers.
    EXPECT_STREQ("35.000000", params->memberString("latitude", ""));
    EXPECT_STREQ("139.000000", params->memberString("longitude", ""));
    engine::JsonReader::dispose(json);
    EXPECT_TRUE(requestsFor("shaking/nearby").empty());

    engine::Dictionary* answer = m_screen->reply(0);
    EXPECT_EQ("geosearch-entry", text(answer, "request"));
    EXPECT_EQ("dictionary", text(answer, "data-type"));
    EXPECT_EQ("2", text(dynamic_cast<engine::Dictionary*>(answer->objectForKey("data")), "count"));
    EXPECT_FALSE(manager->isRequestRunning());
    EXPECT_FALSE(m_screen->getLoading());
    engine::Accelerometer* sensor = engine::Director::getInstance()->getAccelerometer();
    // The answer to the entry is what makes the manager the sensor's delegate; start() alone does
    // not, as the test of late answers shows.
    EXPECT_EQ(manager, dynamic_cast<LocationManager*>(sensor->getDelegate()));
    EXPECT_DOUBLE_EQ(0.01, sensor->getAccelerometerInterval());

    manager->stopShakeDetect();
    EXPECT_EQ(nullptr, sensor->getDelegate());
}

TEST_F(LocationTest, NearbyAsksForThePlayersAroundAndHandsThemOn) {
    registered();
    LocationManager* manager = LocationManager::getInstance();
    manager->nearby();
    EXPECT_TRUE(manager->isRequestRunning());
    // The first reply is the entry's, left over from registered(), so the nearby answer is the
    // second.
    ASSERT_TRUE(stepUntil([&] { return m_screen->replies.size() == 2; }));
    auto sent = requestsFor("shaking/nearby");
    ASSERT_EQ(1u, sent.size());
    engine::JsonNode* json = engine::JsonReader::parse(sent[0].json);
    ASSERT_NE(nullptr, json);
    // The nearby request carries no parameters at all; the position was sent with the entry.
    EXPECT_EQ(nullptr, json->member("params"));
    engine::JsonReader::dispose(json);
    engine::Dictionary* answer = m_screen->reply(1);
    EXPECT_EQ("geosearch-nearby", text(answer, "request"));
    EXPECT_EQ("array", text(answer, "data-type"));
    auto* rows = dynamic_cast<engine::Array*>(answer->objectForKey("data"));
    ASSERT_NE(nullptr, rows);
    ASSERT_EQ(2u, rows->count());
    EXPECT_EQ("1001", text(dynamic_cast<engine::Dictionary*>(rows->objectAtIndex(0)), "friend_user_id"));
    EXPECT_FALSE(manager->isRequestRunning());
    // The next request logs in again first.
    const size_t logins = requestsFor("/session/login").size();
    manager->nearby();
    ASSERT_TRUE(stepUntil([&] { return m_screen->replies.size() == 3; }));
    EXPECT_EQ(logins + 1, requestsFor("/session/login").size());
}

// An answer after the running mark was cleared is dropped.
TEST_F(LocationTest, LateAnswersAreDropped) {
    LocationManager* manager = LocationManager::getInstance();
    // No frame has run and there is no position, so no request is out and the running mark is not
    // set when the answer below arrives.
    manager->start(m_screen);
    engine::Dictionary* stray = engine::Dictionary::create();
    stray->setObject(engine::String::create("geosearch-entry"), "request");
    manager->onCompleted(stray);
    // A few frames, so that a reply passed on with a delay would still be noticed.
    step(3);
    EXPECT_TRUE(m_screen->replies.empty());
    // The dropped answer claims to be an entry's, which would otherwise have switched shake
    // detection on.
    EXPECT_EQ(nullptr, engine::Director::getInstance()->getAccelerometer()->getDelegate());
}

// A request that cannot be sent closes the loading layer and leaves the manager free to try again.
TEST_F(LocationTest, ARequestThatCannotBeSentDoesNotBlockLaterOnes) {
    position(35.0, 139.0);
    LocationManager* manager = LocationManager::getInstance();
    manager->start(m_screen);
    auto* refusing = new RefusingSearch();
    manager->setSearchController(refusing);
    // The test gives up its own reference here, so the manager must have taken one, or the calls
    // below would use a deleted controller.
    refusing->release();
    // The second round matters: a running mark left set by the first would make the later calls
    // return early, and fewer than four position reads would be counted.
    for (int i = 0; i < 2; ++i) {
        manager->entry();
        EXPECT_FALSE(manager->isRequestRunning());
        EXPECT_FALSE(m_screen->getLoading());
        manager->nearby();
        EXPECT_FALSE(manager->isRequestRunning());
        EXPECT_FALSE(m_screen->getLoading());
    }
    // Two rounds of entry() and nearby() with one read each. No frame is run after start(), so the
    // timer adds none.
    EXPECT_EQ(4u, reads());
}

class ShakeTest : public LocationTest {
protected:
    void SetUp() override {
        LocationTest::SetUp();
        // The clock stands still and moves only through advance(), so the time between two samples
        // is exactly what the test says.
        m_clock = std::make_unique<testsupport::ScopedClock>(1700000000);
        // Detection is started directly, without a position or an entry request, so these tests
        // need no server.
        LocationManager::getInstance()->startShakeDetect(m_screen);
    }
    void TearDown() override {
        // The base teardown runs first, so the manager is destroyed while the test's clock is
        // still in place.
        LocationTest::TearDown();
        m_clock.reset();
    }
    void sample(double x, double y, double z) { ASSERT_TRUE(sensors::MotionSensor::getInstance()->sendSample(x, y, z)); }
    std::unique_ptr<testsupport::ScopedClock> m_clock;
};

TEST_F(ShakeTest, ChangeOfMoreThanOneGBetweenSamplesASecondApartIsAShake) {
    sample(3, 3, 3);  // remembered as a time only
    m_clock->advance(1);
    sample(0.1, 0.2, 0.9);  // the first values
    EXPECT_EQ(0, m_screen->shakes);
    m_clock->advance(1);
    // The sum of the three changes is multiplied by ten for one second: 1.2 gives 12 and shakes,
    // while 0.9 further down gives 9 and does not.
    sample(0.7, 0.7, 1.0);  // 0.6 + 0.5 + 0.1 = 1.2 over 1000 ms: speed 12
    EXPECT_EQ(1, m_screen->shakes);
    m_clock->advance(0.4);
    // Measured from the last sample this would be 3.7 + 3.7 + 4.0 = 11.4, far more than a shake
    // needs, so only the clock's unchanged whole second keeps it out.
    sample(-3, -3, -3);  // the same second: ignored
    EXPECT_EQ(1, m_screen->shakes);
    m_clock->advance(0.6);
    // Compared with (0.7, 0.7, 1.0), giving 0.3 on each axis. Had the ignored sample been
    // remembered, the change would be 4.0 + 4.0 + 3.7 = 11.7 and count as a shake.
    sample(1.0, 1.0, 0.7);  // 0.9 from the last one looked at: speed 9
    EXPECT_EQ(1, m_screen->shakes);
    m_clock->advance(1);
    sample(0.0, 0.0, 0.0);  // 2.7: a shake again
    EXPECT_EQ(2, m_screen->shakes);
}

TEST_F(ShakeTest, TheFirstTwoSamplesNeverShake) {
    sample(-2, -2, -2);
    m_clock->advance(1);
    // The jump from -2 to 2 on three axes adds up to 12, yet nothing is reported: the first sample
    // leaves only its time behind, so there are no values to compare with.
    sample(2, 2, 2);
    EXPECT_EQ(0, m_screen->shakes);
    // Without a delegate nothing is told, but the sample still counts.
    LocationManager::getInstance()->stopShakeDetect();
    EXPECT_FALSE(engine::Director::getInstance()->getAccelerometer()->isEnabled());
}

}  // namespace
