// The road every controller here shares: tags, the kind read back from a tag, one request
// dictionary per tag, retries, and the listener's reference.
#include <string>

#include "RoadFixture.h"
#include "controller/RequestController.h"
#include "controller/UnitBoxController.h"
#include "engine/base/String.h"

using namespace road;

namespace {

const auto kResult = callfuncO_selector(Listener::onResult);

TEST(RequestTag, KindReadBackFromTheTag) {
    EXPECT_EQ("ubUnitBoxComplete_4", RequestController::makeTag("ubUnitBoxComplete", 4));
    struct Case {
        const char* tag;
        int kind;
    } cases[] = {{"P_0", 0}, {"P_12", 12}, {"Q_1", -1}, {"P_", -1}, {"P_1a", -1}, {"PP_1", -1}, {"P1", -1}};
    for (const Case& c : cases) EXPECT_EQ(c.kind, RequestController::kindOfTag(c.tag, "P")) << c.tag;
    EXPECT_EQ(-1, RequestController::kindOfTag(nullptr, "P"));
}

class RequestRoadTest : public RoadTest {
protected:
    void SetUp() override {
        RoadTest::SetUp();
        sql("INSERT INTO u_unitbox (unit_uid, unit_id, favorite_flg) VALUES ('1', '10', '0'), ('2', '10', '0');");
        controller = keep(new UnitBoxController());
        controller->release();
    }
    UnitBoxController* controller = nullptr;
};

// Two requests before the first reply: each keeps its own dictionary until its own reply, and
// the listener of the last request receives both results.
TEST_F(RequestRoadTest, EachTagKeepsItsRequestUntilItsReply) {
    Listener* first = keep(Listener::create());
    answer("unit/favorite", R"({"unit_uid":"1","regist":"1"})");
    answer("unit/sell", R"({"money_after":"10","sold_list":["2"]})");
    controller->setFavoriteUnit(first, kResult, engine::String::create("1"));
    controller->sellUnit(listener, kResult, texts({"2"}));
    EXPECT_EQ(2u, controller->pendingCount());
    EXPECT_EQ("1", text(controller->pendingRequest("ubUnitBoxComplete_2")->objectForKey("params"), "unit_uid"));
    EXPECT_EQ("2", text(controller->pendingRequest("ubUnitBoxComplete_4")->objectForKey("params"), "unit_list"));
    ASSERT_TRUE(waitFor(listener, 2));
    EXPECT_TRUE(first->results.empty());
    EXPECT_EQ(0u, controller->pendingCount());
    EXPECT_EQ(nullptr, controller->getRequest());
    for (engine::Dictionary* r : listener->results) EXPECT_EQ(1u, r->retainCount());
}

// A retry sends the failed request again; once it is given up, or answered, nothing is re-sent.
TEST_F(RequestRoadTest, RetriesSendOnlyARequestStillHeld) {
    m_server->script("unit/sell", standin::ScriptedAnswer::error("999", "x"));
    controller->sellUnit(listener, kResult, texts({"2"}));
    ASSERT_TRUE(pumpUntil([] { return hasDialog(); }));
    EXPECT_EQ("ubUnitBoxComplete_4", controller->getLastFailedTag());
    answer("unit/sell", R"({"money_after":"10","sold_list":["2"]})");
    controller->dialogRetryCallback(0);
    ASSERT_TRUE(waitFor(listener, 1));
    ASSERT_EQ(2u, sent().size());
    EXPECT_EQ("2", sent()[1].param("unit_list"));

    controller->dialogRetryCallback(0);
    settle();
    EXPECT_EQ(2u, sent().size());

    m_server->script("unit/favorite", standin::ScriptedAnswer::error("999", "x"));
    controller->setFavoriteUnit(listener, kResult, engine::String::create("1"));
    ASSERT_TRUE(pumpUntil([this] { return sent().size() == 3; }));
    settle();
    controller->systemErrorCallback(0);  // the dialog's button: given up
    EXPECT_EQ(0u, controller->pendingCount());
    controller->dialogRetryCallback(0);
    settle();
    EXPECT_EQ(3u, sent().size());
}

}  // namespace
