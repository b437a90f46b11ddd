// The raid controller: its two requests against the stand-in server and its five room commands
// as the stand-in room records them.
#include "battle/BattleRaidConnector.h"
#include "controller/RaidController.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "model/Player.h"
#include "model/User.h"
#include "server/RaidRoom.h"
#include "services/AppConfig.h"
#include "support/ControllerWorld.h"
#include "support/TestSupport.h"

using testsupport::ResultScreen;
using voskbattle::BattleRaidConnector;

namespace {

// Records what the controller hands to its delegate, in order of arrival. Each message is retained
// because it is read after the callback has returned, and the destructor gives back exactly those
// references.
class Listener : public RaidControllerDelegate {
public:
    ~Listener() override {
        for (engine::Dictionary* m : messages) m->release();
    }
    void onRaidMessage(engine::Dictionary* message) override {
        message->retain();
        messages.push_back(message);
    }
    std::vector<engine::Dictionary*> messages;
};

class RaidControllerTest : public testsupport::ControllerWorld {
protected:
    void SetUp() override {
        ControllerWorld::SetUp();
        ASSERT_TRUE(m_room.start());
        // The address is taken from the room after start() and has to be in place before a test
        // creates a controller, which is what opens the connection.
        AppConfig::instance().setRaidServerUrl(m_room.url());
        User* user = User::getInstance();
        user->setProperty("user_id", engine::String::create("42"));
        user->setProperty("level", engine::String::create("3"));
        user->setProperty("exp", engine::String::create("10"));
        // Saved before the instance is destroyed, so that the values outlast it and the player set
        // up below can take them over.
        user->save();
        User::destroyInstance();
        Player::setup();
        Player::get()->setParams();
    }
    void TearDown() override {
        // The connection goes before the room it talks to, and the settings are reloaded later so
        // that this room's address does not stay behind for other tests.
        BattleRaidConnector::releaseInstance();
        m_room.stop();
        Player::dispose();
        AppConfig::instance().reload();
        ControllerWorld::TearDown();
    }
    standin::RaidRoom m_room;
};

// Runs a whole room visit and compares every frame literally, then takes away first the delegate
// and then the controller to see who still receives messages.
TEST_F(RaidControllerTest, TheFiveRoomCommandsAsTheRoomRecordsThem) {
    RaidController* c = new RaidController();
    // Refused and not kept for later: the room counts six frames in the end, and this call is not
    // among them.
    EXPECT_FALSE(c->create(3)) << "not open yet";
    ASSERT_TRUE(pumpUntil([] { return BattleRaidConnector::getInstance()->isOpened(); }));
    Listener listener;
    c->setdelegate(&listener);
    EXPECT_EQ(&listener, c->getdelegate());

    ASSERT_TRUE(c->create(3));
    ASSERT_TRUE(pumpUntil([&] { return listener.messages.size() == 1; }));
    // The room answered for room 7; this client now speaks for it.
    EXPECT_EQ("7", testsupport::text(listener.messages[0]->objectForKey("data"), "room_id"));
    // Nothing sets the room id by itself here. From now on it is added to each command, which is
    // why "create" goes out without a room_id and the five later frames have one.
    BattleRaidConnector::getInstance()->setRoomId("7");
    ASSERT_TRUE(c->join(3, "k1"));
    ASSERT_TRUE(c->ready(false));
    ASSERT_TRUE(c->ready(true));
    ASSERT_TRUE(c->begin());
    ASSERT_TRUE(c->leave());
    ASSERT_TRUE(pumpUntil([&] { return m_room.frameCount() == 6; }));
    const std::vector<std::string> expected = {
        R"({"type":"create","data":{"room_group_key":"3","max_member":"4","user_id":"42"}})",
        R"({"type":"join","data":{"room_group_key":"3","room_key":"k1","user_id":"42","room_id":"7"}})",
        R"({"type":"ready","data":{"value":"0","user_id":"42","room_id":"7"}})",
        R"({"type":"ready","data":{"value":"1","user_id":"42","room_id":"7"}})",
        R"({"type":"begin","data":{"user_id":"42","room_id":"7"}})",
        R"({"type":"leave","data":{"user_id":"42","room_id":"7"}})",
    };
    // Order and key order both count. The user id is added after a command's own fields and the
    // room id after that; max_member "4" comes from the controller, not from the caller.
    EXPECT_EQ(expected, m_room.frames());
    // The join into "k1" is answered for another room and dropped; the other answers arrive.
    ASSERT_TRUE(pumpUntil([&] { return listener.messages.size() == 5; }));
    // Five have already arrived; waiting on makes sure that no sixth, the answer to the join,
    // follows.
    settle();
    EXPECT_EQ(5u, listener.messages.size());

    // Without a delegate incoming messages are dropped.
    c->setdelegate(nullptr);
    // The message is for room 7, the current one, so only the missing delegate can be the reason
    // it is dropped.
    m_room.push(R"({"type":"ready","data":{"room_id":"7"}})");
    settle();
    EXPECT_EQ(5u, listener.messages.size());

    // The controller goes; the connection stays for a later owner and calls nobody.
    c->release();
    m_room.push(R"({"type":"ready","data":{"room_id":"7"}})");
    settle();
    EXPECT_TRUE(BattleRaidConnector::getInstance()->isOpened());
    // The callback has to be cleared with the controller, or the next message would call an object
    // that is gone.
    EXPECT_EQ(nullptr, BattleRaidConnector::getInstance()->getCallFuncWSMessage());
}

TEST_F(RaidControllerTest, WithoutAUserIdNoCommandIsSent) {
    // The commands take the user id from the player. TearDown disposes of it a second time, so
    // dispose() has to bear being repeated.
    Player::dispose();
    RaidController* c = new RaidController();
    // Waiting for the open connection rules out the other cause of a refusal, so false below can
    // only come from the missing user id.
    ASSERT_TRUE(pumpUntil([] { return BattleRaidConnector::getInstance()->isOpened(); }));
    EXPECT_FALSE(c->create(1));
    EXPECT_FALSE(c->leave());
    settle();
    EXPECT_EQ(0u, m_room.frameCount());
    c->release();
}

TEST_F(RaidControllerTest, TheRequestsGoOutAndTheirRepliesPostNothing) {
    RaidController* c = new RaidController();
    ResultScreen* s = keep(ResultScreen::create());
    ASSERT_TRUE(c->load(s, callfuncO_selector(ResultScreen::onResult)));
    EXPECT_EQ("RaidComplete_0", c->getTag());
    EXPECT_EQ("RaidNotification", c->getNotificationName());
    // Waits for the request on the server side, since no result will ever arrive on the screen to
    // wait for.
    ASSERT_TRUE(pumpUntil([this] { return sentJson("raid/list").size() == 1; }));
    ASSERT_TRUE(c->process(s, callfuncO_selector(ResultScreen::onResult)));
    EXPECT_EQ("RaidComplete_1", c->getTag());
    ASSERT_TRUE(pumpUntil([this] { return sentJson("raid/process").size() == 1; }));
    // Lets the replies come in first; otherwise the empty result list would prove nothing.
    settle();
    EXPECT_EQ(std::string::npos, sentJson("raid/list")[0].find("\"params\""));
    EXPECT_EQ(std::string::npos, sentJson("raid/process")[0].find("\"params\""));
    EXPECT_TRUE(s->results.empty());
    EXPECT_EQ(nullptr, c->getRequest()) << "the request is let go";
    c->release();
}

}  // namespace
