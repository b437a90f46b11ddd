// A requester destroyed while its request is on the wire: the late reply is still mirrored but
// reaches nobody, and the error road after it has no screen to call back.
#include <gtest/gtest.h>

#include "UI/MyPage/MyPage.h"
#include "UI/Other/Friend/FriendSearchResultLayer.h"
#include "controller/AccountFixture.h"
#include "controller/FriendController.h"
#include "controller/FruitController.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/String.h"
#include "engine/scene/Director.h"
#include "model/Friend.h"
#include "model/ModelContainer.h"
#include "model/RowValue.h"
#include "model/StaminaFruit.h"

namespace accounttest {
namespace {

// Counts what reaches it, in a counter that outlives it.
class Doomed : public Recorder {
public:
    // The counter belongs to the caller and must outlive this object, which stores only the
    // pointer.
    static Doomed* create(int* hits) {
        Doomed* d = N_UI::createNode<Doomed>();
        d->m_hits = hits;
        return d;
    }
    // Counting through the pointer keeps the number readable after the object itself has been
    // destroyed.
    void hit(engine::Object*) { ++*m_hits; }

private:
    int* m_hits = nullptr;
};

// Tests what a controller does when the object it should call back is gone. The counter lives in
// the fixture, so it can still be read when the requester cannot.
class RequesterGoneTest : public AccountTest {
protected:
    // Makes a requester, lets op send with it, then destroys it before the reply.
    void sendAndDestroy(const std::function<bool(engine::Object*, engine::SEL_CallFuncO)>& op) {
        // The scene holds the requester while op sends. Removing it drops the scene's reference,
        // and draining the pool drops the one left by its creation. Without the drain the object
        // could still be alive when the reply arrives, and the test would no longer cover a
        // destroyed requester.
        Doomed* doomed = Doomed::create(&hits);
        engine::Director::getInstance()->getRunningScene()->addChild(doomed);
        ASSERT_TRUE(op(doomed, callfuncO_selector(Doomed::hit)));
        doomed->removeFromParentAndCleanup(true);
        engine::AutoreleasePool::current()->drain();
        // Lets the reply arrive and be handled while the requester is already gone.
        settle();
    }
    int hits = 0;
};

TEST_F(RequesterGoneTest, LateRepliesAreMirroredButReachNobody) {
    sql("INSERT INTO m_unit (unit_id, name, atk_spd) VALUES (10, 'ソード', 1.5), (11, 'ボウ', 2);");
    serve("friend/friend_list", "friend_list.json");
    serve("shaking/matching", "shaking_matching.json");
    auto* friends = keep(new FriendController());
    friends->release();
    auto* fruits = keep(new FruitController());
    fruits->release();

    sendAndDestroy([&](engine::Object* t, engine::SEL_CallFuncO s) { return friends->getFriendList(t, s); });
    EXPECT_EQ(1u, requestsFor("friend/friend_list").size());
    // The two friends are in the model although no callback ran, so mirroring does not depend on
    // having a listener.
    EXPECT_EQ(2u, Friend::getInstance()->getList()->count()) << "mirrored";
    Friend::destroyInstance();
    // The controller must not keep pointing at the destroyed requester.
    EXPECT_EQ(nullptr, friends->getTarget());

    engine::Dictionary* picked = keep(engine::Dictionary::create());
    picked->setObject(engine::String::create("1001"), "friend_user_id");
    sendAndDestroy([&](engine::Object* t, engine::SEL_CallFuncO s) { return fruits->requestFruit(t, s, picked); });
    StaminaFruit* stored = StaminaFruit::getInstance();
    EXPECT_EQ("2", RowValue::textOf(stored->getProperty("num")));
    StaminaFruit::destroyInstance();
    // The counter is shared by both calls above, so 0 covers the friend list as well as the fruit
    // request.
    EXPECT_EQ(0, hits) << "nobody heard";

    // The controllers still serve a new requester.
    ASSERT_TRUE(fruits->requestFruit(screen, Recorder::selector(), picked));
    // Having lost one requester must not leave the controller stuck: a live one gets its result.
    ASSERT_TRUE(waitFor([&] { return screen->results.size() == 1; }));
}

TEST_F(RequesterGoneTest, AnErrorAfterTheScreenWentStillEndsHome) {
    N_UI::BaseScene* host = enterHost();
    ASSERT_NE(nullptr, host);
    auto* friends = keep(new FriendController());
    friends->release();
    serveJson("friend/request", R"({"result":"ERROR","code":"190604","reason":"x"})");
    N_UI::FriendSearchResultLayer* result = N_UI::FriendSearchResultLayer::create();
    // The extra reference keeps the layer valid until the request is sent and the layer popped;
    // the release and drain further down then let it go before the dialog is waited for.
    result->retain();
    pushScreen(result);
    ASSERT_TRUE(friends->setFriendRequest(result, Recorder::selector(), engine::String::create("3")));
    host->popLayer(true, true);
    topLayer();
    result->release();
    engine::AutoreleasePool::current()->drain();
    ASSERT_TRUE(waitFor([&] { return topDialog() != nullptr; }));
    EXPECT_EQ("申請できません", titleOf(topDialog()));
    press(topDialog());
    frames(2);
    // The error handling has no screen to return to, so pressing the dialog has to end on the home
    // page by itself.
    EXPECT_NE(nullptr, dynamic_cast<N_UI::MyPage*>(topLayer()));
}

}  // namespace
}  // namespace accounttest
