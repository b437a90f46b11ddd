// The raid room connection against the stand-in room: the frames it writes, the filter of
// incoming messages, and the reconnect budget.
#include <chrono>
#include <thread>

#include "battle/BattleRaidConnector.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/network/WebSocket.h"
#include "engine/scene/Director.h"
#include "server/RaidRoom.h"
#include "services/AppConfig.h"
#include "support/ControllerWorld.h"
#include "support/TestSupport.h"
#include "support/WaitLimit.h"

using voskbattle::BattleRaidConnector;

namespace {

// Counts the connector's callbacks and keeps the messages it is handed.
class RoomOwner : public engine::Object {
public:
    // Gives back the reference message() took on each dictionary, so the kept messages live
    // exactly as long as this owner.
    ~RoomOwner() override {
        for (engine::Dictionary* m : messages) m->release();
    }
    void opened() { ++opens; }
    void failed() { ++errors; }
    void closed() { ++closes; }
    // Anything but a dictionary fails the test and returns before it is stored. The retain keeps
    // the message readable after the callback, when the tests look into it.
    void message(engine::Object* m) {
        auto* d = dynamic_cast<engine::Dictionary*>(m);
        ASSERT_NE(nullptr, d);
        d->retain();
        messages.push_back(d);
    }
    int opens = 0, errors = 0, closes = 0;
    std::vector<engine::Dictionary*> messages;
};

// Each test gets a started room, an owner that counts callbacks and the shared connector instance.
// The room's URL is put into AppConfig before any test calls open().
class RaidConnectorTest : public testsupport::ControllerWorld {
protected:
    void SetUp() override {
        ControllerWorld::SetUp();
        // A connection is refused or made, never given up on by the clock.
        engine::network::WebSocket::setConnectTimeout(static_cast<int>(testsupport::WaitLimit::wholeSeconds()));
        ASSERT_TRUE(m_room.start());
        AppConfig::instance().setRaidServerUrl(m_room.url());
        m_owner = new RoomOwner();
        m_connector = BattleRaidConnector::getInstance();
        ASSERT_NE(nullptr, m_connector);
        // Message and close callbacks are set once here, while open() takes the other two on every
        // call. The casts to engine selectors hold only because the target given to open() is a
        // RoomOwner.
        m_connector->setCallFuncWSMessage(static_cast<engine::SEL_CallFuncO>(&RoomOwner::message));
        m_connector->setCallFuncWSClose(static_cast<engine::SEL_CallFunc>(&RoomOwner::closed));
    }
    void TearDown() override {
        // The connector goes before the room and the owner, so stopping the room cannot set off a
        // callback or a reconnect. The URL and the connect timeout outlive the fixture, so both
        // are reset for the tests that follow.
        BattleRaidConnector::releaseInstance();
        m_room.stop();
        m_owner->release();
        AppConfig::instance().reload();
        engine::network::WebSocket::setConnectTimeout(0);
        ControllerWorld::TearDown();
    }
    bool openAndWait() {
        m_connector->open(m_owner, static_cast<engine::SEL_CallFunc>(&RoomOwner::opened),
                          static_cast<engine::SEL_CallFunc>(&RoomOwner::failed));
        // Waits for both ends, since one may see the connection before the other. The room must
        // hold exactly one, so a test that opens again has to lose its earlier connection first.
        return pumpUntil([this] { return m_connector->isOpened() && m_room.connections() == 1; });
    }
    // Half a second of frames: a reconnect that should not happen has failed by then on any
    // ordinary machine. A slow one only makes the check weaker, never red.
    void pumpAWhile() {
        // Real time bounds the loop, but each pass advances the engine by a fixed 1/60 s. With at
        // least 1 ms of sleep per pass that is at most about 500 passes, or some 8 s of engine
        // time.
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(500);
        while (std::chrono::steady_clock::now() < end) {
            engine::Director::getInstance()->mainLoop(1.0f / 60);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

    standin::RaidRoom m_room;
    RoomOwner* m_owner = nullptr;
    BattleRaidConnector* m_connector = nullptr;
};

TEST_F(RaidConnectorTest, FramesCarryTheUserAndTheRoomOnceKnown) {
    m_connector->setUserId("42");
    EXPECT_FALSE(m_connector->isOpened());
    EXPECT_FALSE(m_connector->send("leave", engine::Dictionary::create())) << "not open yet";
    ASSERT_TRUE(openAndWait());
    EXPECT_EQ(1, m_owner->opens);
    EXPECT_FALSE(m_connector->send(nullptr, engine::Dictionary::create()));
    EXPECT_FALSE(m_connector->send("leave", nullptr));

    engine::Dictionary* data = engine::Dictionary::create();
    // No room id is set yet, so this frame carries user_id alone; the next one, sent after
    // setRoomId(), carries both.
    ASSERT_TRUE(m_connector->send("leave", data));
    EXPECT_EQ("42", testsupport::text(data, "user_id")) << "the caller's dictionary is stamped";
    m_connector->setRoomId("7");
    ASSERT_TRUE(m_connector->send("begin", engine::Dictionary::create()));
    // Two frames in all: the three sends refused above, one before opening and two with a null
    // argument, wrote nothing. The comparisons are on exact text, so the order of the keys counts
    // too.
    ASSERT_TRUE(pumpUntil([this] { return m_room.frameCount() == 2; }));
    EXPECT_EQ(R"({"type":"leave","data":{"user_id":"42"}})", m_room.frames()[0]);
    EXPECT_EQ(R"({"type":"begin","data":{"user_id":"42","room_id":"7"}})", m_room.frames()[1]);

    m_connector->setUserId("");
    EXPECT_FALSE(m_connector->send("leave", engine::Dictionary::create())) << "no user id";

    // Opening again while open only takes the new owner and callbacks.
    EXPECT_FALSE(m_connector->open(m_owner, nullptr, nullptr));
    // The false from open() is no failure here: the count of one handshake shows the first
    // connection still serves, and the null open callback shows the new callbacks were taken all
    // the same.
    EXPECT_EQ(1, m_room.handshakes());
    EXPECT_EQ(nullptr, m_connector->getCallFuncWSOpen());
}

TEST_F(RaidConnectorTest, OnlyMessagesOfTheJoinedRoomReachTheOwner) {
    ASSERT_TRUE(openAndWait());
    // Without a room: a message naming any room passes; the room id stays empty.
    m_room.push(R"({"type":"create","data":{"room_id":"9","members":["a"]},"extra":1})");
    m_room.push(R"({"type":"noise","data":{"user_id":"3"}})");  // no room_id
    m_room.push(R"({"type":"noise"})");                         // no data
    m_room.push("not json");
    // An empty room_id still passes, so without a joined room it is the key's presence that
    // counts, not its value.
    m_room.push(R"({"type":"last","data":{"room_id":""}})");
    // The message "last" was pushed after the three to be dropped, so its arrival as the second
    // one shows they were passed over. Settling and counting again catches a late extra.
    ASSERT_TRUE(pumpUntil([this] { return m_owner->messages.size() == 2; }));
    settle();
    ASSERT_EQ(2u, m_owner->messages.size());
    engine::Dictionary* first = m_owner->messages[0];
    EXPECT_EQ("create", testsupport::text(first, "type"));
    EXPECT_NE(nullptr, first->objectForKey("extra")) << "other members pass untouched";
    auto* data = dynamic_cast<engine::Dictionary*>(first->objectForKey("data"));
    ASSERT_NE(nullptr, data);
    EXPECT_NE(nullptr, data->objectForKey("members"));
    EXPECT_EQ("last", testsupport::text(m_owner->messages[1], "type"));
    EXPECT_EQ("", m_connector->getRoomId());

    // In room 7: another room's message is dropped and the room id kept.
    m_connector->setRoomId("7");
    m_room.push(R"({"type":"begin","data":{"room_id":"9"}})");
    // Pushed after room 9's message, so a third message of type "ready" means the other was
    // dropped and not merely slow.
    m_room.push(R"({"type":"ready","data":{"room_id":"7"}})");
    ASSERT_TRUE(pumpUntil([this] { return m_owner->messages.size() == 3; }));
    settle();
    ASSERT_EQ(3u, m_owner->messages.size());
    EXPECT_EQ("ready", testsupport::text(m_owner->messages[2], "type"));
    EXPECT_EQ("7", m_connector->getRoomId());

    // Detached: nothing is called any more.
    m_connector->detach();
    // This message names the joined room and would pass the filter, so only detach() can keep it
    // from the owner. With nothing to wait for, the test settles and finds the count still at 3.
    m_room.push(R"({"type":"ready","data":{"room_id":"7"}})");
    settle();
    EXPECT_EQ(3u, m_owner->messages.size());
}

TEST_F(RaidConnectorTest, RefusedConnectionsReconnectFourTimesInTheConnectorsLife) {
    m_room.setRefusing(true);
    m_connector->open(m_owner, static_cast<engine::SEL_CallFunc>(&RoomOwner::opened),
                      static_cast<engine::SEL_CallFunc>(&RoomOwner::failed));
    // One first attempt and four reconnects make five failures, and each is reported, including
    // those followed by another try.
    ASSERT_TRUE(pumpUntil([this] { return m_owner->errors == 5; }));
    pumpAWhile();
    EXPECT_EQ(5, m_owner->errors) << "the fifth failure only reports";
    EXPECT_EQ(5, m_room.handshakes());
    EXPECT_EQ(0, m_owner->opens);
    EXPECT_FALSE(m_connector->isOpened());

    // The budget is not restored: a later failure reconnects no more.
    m_room.setRefusing(false);
    // A spent budget stops automatic retries only; an explicit open() still connects. This is the
    // sixth handshake.
    ASSERT_TRUE(openAndWait());
    m_room.dropAll();
    // Losing an established connection is reported through the close callback; the error count
    // stays at 5 until the refused attempt below makes it 6.
    ASSERT_TRUE(pumpUntil([this] { return m_owner->closes == 1; }));
    EXPECT_FALSE(m_connector->isOpened());
    m_room.setRefusing(true);
    m_connector->open(m_owner, nullptr, static_cast<engine::SEL_CallFunc>(&RoomOwner::failed));
    ASSERT_TRUE(pumpUntil([this] { return m_owner->errors == 6; }));
    pumpAWhile();
    EXPECT_EQ(6, m_owner->errors);
    // Five refused, one accepted and one refused again make seven. A reconnect after the drop or
    // after the last refusal would have raised the count.
    EXPECT_EQ(7, m_room.handshakes());
}

TEST_F(RaidConnectorTest, AnUnreachableServerFailsAndABadUrlStartsNothing) {
    AppConfig::instance().setRaidServerUrl("http://127.0.0.1:1/raid");
    // A URL the connector cannot use is turned down at once by the return value, and the error
    // callback stays silent.
    EXPECT_FALSE(m_connector->open(m_owner, nullptr, static_cast<engine::SEL_CallFunc>(&RoomOwner::failed)));
    settle();
    EXPECT_EQ(0, m_owner->errors);
    m_room.stop();
    AppConfig::instance().setRaidServerUrl(m_room.url());
    // Here the URL is well formed but nobody listens, so open() returns true for the attempt begun
    // and the failures arrive later through the callback.
    EXPECT_TRUE(m_connector->open(m_owner, nullptr, static_cast<engine::SEL_CallFunc>(&RoomOwner::failed)));
    ASSERT_TRUE(pumpUntil([this] { return m_owner->errors == 5; }));
    // Counting down one for each failure from four gives 3, 2, 1, 0, -1, so the fifth failure
    // finds nothing left to spend. The rejected URL above cost nothing.
    EXPECT_EQ(-1, m_connector->reconnectBudget());
}

}  // namespace

namespace {

// wss:// checks the server's certificate: a self-signed one is refused unless it is the
// configured CA.
TEST_F(RaidConnectorTest, SecureRoomsAreReachedOnlyWithATrustedCertificate) {
    // TearDown stops this room again, so stop() has to bear a second call.
    m_room.stop();
    const std::string cert = m_dir.path() + "/room-cert.pem";
    const std::string key = m_dir.path() + "/room-key.pem";
    int rc = -1;
    testsupport::runCommand("openssl req -x509 -newkey rsa:2048 -nodes -days 1 -subj /CN=localhost "
                            "-addext subjectAltName=DNS:localhost -keyout '" + key + "' -out '" + cert +
                                "' 2>/dev/null",
                            &rc);
    ASSERT_EQ(0, rc);
    standin::RaidRoom secure;
    ASSERT_TRUE(secure.startSecure(cert, key));
    // The host must be the name localhost, which the certificate carries as its subject
    // alternative name; an address here would fail the name check even with the right CA.
    const std::string url = "wss://localhost:" + std::to_string(secure.port()) + "/raid";
    AppConfig::instance().setRaidServerUrl(url);
    AppConfig::instance().setRaidCaFile("");
    m_connector->open(m_owner, static_cast<engine::SEL_CallFunc>(&RoomOwner::opened),
                      static_cast<engine::SEL_CallFunc>(&RoomOwner::failed));
    // A failed certificate check uses up the same budget as a refused connection: one attempt and
    // four reconnects.
    ASSERT_TRUE(pumpUntil([this] { return m_owner->errors == 5; }));
    EXPECT_EQ(0, m_owner->opens) << "an untrusted certificate is refused";

    // The old instance has spent its budget, so a new one is taken. It starts without a user id,
    // which send() requires, and without the callbacks from SetUp.
    BattleRaidConnector::releaseInstance();
    m_connector = BattleRaidConnector::getInstance();
    // The certificate is self-signed, so it serves as its own CA.
    AppConfig::instance().setRaidCaFile(cert);
    m_connector->setUserId("42");
    m_connector->open(m_owner, static_cast<engine::SEL_CallFunc>(&RoomOwner::opened), nullptr);
    ASSERT_TRUE(pumpUntil([this] { return m_connector->isOpened(); }));
    ASSERT_TRUE(m_connector->send("leave", engine::Dictionary::create()));
    ASSERT_TRUE(pumpUntil([&] { return secure.frameCount() == 1; }));
    EXPECT_EQ(R"({"type":"leave","data":{"user_id":"42"}})", secure.frames()[0]);
    // The connector is let go while the local room still exists, so stopping it triggers no
    // reconnect. TearDown releases the instance once more, which must therefore be harmless when
    // there is none.
    BattleRaidConnector::releaseInstance();
    secure.stop();
}

}  // namespace
