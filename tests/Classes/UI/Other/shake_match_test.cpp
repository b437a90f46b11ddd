// Shake-to-match against the stand-in server with a scripted location, accelerometer and clock:
// the entry limit, one search for many shakes, the shared countdown, the poll and its cap, back
// while matching, the fruit reward and its dialogs; and the road from the entry to a fruit used.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/UI/Other/OtherFixture.h"
#include "support/NodeSearch.h"
#include "support/ShownPicture.h"
#include "UI/ControlButton.h"
#include "UI/ItemScrollView.h"
#include "UI/Quest/HelperItem.h"
#include "engine/device/HttpClient.h"
#include "engine/widgets/Control.h"
#include "UI/ModalDlg.h"
#include "UI/Other/FliFliLayer.h"
#include "UI/Other/FliFliRewardLayer.h"
#include "UI/Other/StaminaGetStoneDlg.h"
#include "UI/Other/StaminaRecoverLayer.h"
#include "UI/Other/StaminaWarnDlg.h"
#include "engine/text/LabelTTF.h"
#include "java/JavaVM.h"
#include "model/RowValue.h"
#include "sensors/MotionSensor.h"

using N_UI::FliFliLayer;
using N_UI::FliFliRewardLayer;

namespace othertest {
namespace {

// Two rows with different fates. Player 2001 at index 0 is free and is the one the tests choose;
// player 2002 at index 1 is already matched and serves to check the row's alert. The order matters
// because the tests pick rows by index.
const char* const kNearby =
    R"([{"user_id":"2001","name":"近くの人","level":"7","leader_unit_id":"10","leader_unit_level":"3",)"
    R"("is_matched":"0","is_limit":"0"},{"user_id":"2002","name":"二人目","level":"9","leader_unit_id":"11",)"
    R"("leader_unit_level":"5","is_matched":"1","is_limit":"0"}])";

// Each test drives the screen through entry, shake, nearby list, choice and match polls. SetUp
// serves a default reply for each of the requests along that road, and a test replaces one of them
// before the step that sends it. Time moves through seconds(), while waitFor and waitIdle let the
// replies come in.
class ShakeMatchTest : public OtherFixture {
protected:
    void SetUp() override {
        OtherFixture::SetUp();
        // Stamina is full here, 10 of 10, which is why the reward screen's test meets the warning
        // dialog when it tries to use a fruit.
        setUser({{"user_id", "1"}, {"stamina", "10"}, {"max_stamina", "10"}});
        serveData("shaking/entry", R"({"count":"2"})");
        serveData("shaking/nearby", kNearby);
        // By default a match stays waiting, so the polls go on until the countdown ends or the
        // player goes back. The test that needs a success serves its own reply.
        serveData("shaking/matching", R"({"status":"waiting"})");
        serveData("shaking/matching_cancel", R"({"status":"cancel"})");
        serveData("shaking/finish", R"({"result":"ok"})");
        // Longitude comes first, then latitude, and both are set before the screen asks for them.
        java::JavaVM::shared()->answers().location = {139.7, 35.6};
        enterHost();
    }
    void TearDown() override {
        // The Java answers live in a shared object that outlasts the test, so they are put back
        // before the base fixture takes the rest down.
        java::JavaVM::shared()->resetAnswers();
        OtherFixture::TearDown();
    }
    // The screen pushed, its location entry answered.
    FliFliLayer* open() {
        auto* s = dynamic_cast<FliFliLayer*>(N_UI::loadCCB2(FliFliLayer::kLoaderInfo));
        EXPECT_NE(nullptr, s);
        if (!s) return nullptr;
        push(s);
        // Scene time has to pass first, then the entry request is waited for, then its reply.
        // Callers therefore get a screen that has already handled the answer to its entry.
        seconds(3.1f);
        waitFor([&] { return !requestsTo("shaking/entry").empty(); });
        waitIdle();
        return s;
    }
    // The first shake, then the nearby reply.
    void shakeAndList(FliFliLayer* s) {
        // Calls the shake handler directly. The accelerometer path is exercised in the test that
        // goes from the entry to a fruit used.
        s->onShakeDetect();
        waitFor([&] { return s->getList() != nullptr; });
    }
    // Gives null both when no dialog is open and when the last one is not a ModalDlg. modalText
    // turns that null into a marker text, so a comparison fails readably.
    N_UI::ModalDlg* topModal() {
        std::vector<engine::Node*> open = hostDialogs();
        return open.empty() ? nullptr : dynamic_cast<N_UI::ModalDlg*>(open.back());
    }
    std::string modalText() {
        N_UI::ModalDlg* d = topModal();
        return d ? labelText(d->getComment()) : "<none>";
    }
    static engine::Node* tagged(int tag) {
        // One static node serves every call, so it outlives the handler it is passed to, but a
        // second call also changes the tag seen through an earlier pointer.
        static engine::Node node;
        node.setTag(tag);
        return &node;
    }
};

TEST_F(ShakeMatchTest, TheEntryAcceptsFourChargesAndRefusesFive) {
    for (const char* count : {"4", "5"}) {
        SCOPED_TRACE(count);
        // The pieces join to {"count":"4"} or {"count":"5"}. It is served before open() because
        // opening the screen is what sends the entry request.
        serveData("shaking/entry", std::string(R"({"count":")") + count + "\"}");
        FliFliLayer* s = open();
        ASSERT_NE(nullptr, s);
        EXPECT_EQ(FliFliLayer::kNodeTag, s->getTag());
        EXPECT_FALSE(s->getLoading());
        // With 4 the screen stays usable and is left by its own 戻る. With 5 the limit dialog is up,
        // and its OK is what closes the screen.
        if (std::string(count) == "4") {
            EXPECT_TRUE(s->member("firstComment")->isVisible());
            EXPECT_TRUE(hostDialogs().empty());
            tapTitled(s, "戻る");
        } else {
            EXPECT_EQ(FliFliLayer::kLimit, modalText());
            topModal()->getBtnOK()->sendActionsForControlEvents(engine::kControlEventTouchUpInside);
        }
        settleHost();
        EXPECT_EQ(nullptr, dynamic_cast<FliFliLayer*>(top())) << "closed";
    }
}

TEST_F(ShakeMatchTest, ManyShakesSendOneSearchAndTheListShowsEachRow) {
    FliFliLayer* s = open();
    ASSERT_NE(nullptr, s);
    // The four shakes come with no wait between them, so the later ones arrive while the first
    // search is still on its way.
    for (int i = 0; i < 4; ++i) s->onShakeDetect();
    waitFor([&] { return s->getList() != nullptr; });
    waitIdle();
    EXPECT_EQ(1u, requestsTo("shaking/nearby").size());
    // Once the list is there, the shake hint and the countdown make way for the prompt to touch a
    // row.
    EXPECT_FALSE(s->member("firstComment")->isVisible());
    EXPECT_FALSE(s->member("count")->isVisible());
    EXPECT_TRUE(s->member("touch")->isVisible());
    ASSERT_EQ(2, s->getScrollView()->numItem());
    // Row 1 is player 2002, whose is_matched is "1", hence the alert about a charge already made
    // today.
    auto* second = dynamic_cast<N_UI::HelperItem*>(s->getScrollView()->getItem(1));
    ASSERT_NE(nullptr, second);
    EXPECT_EQ("本日すでにチャージ済みです", labelText(second->member("alert")));
    // The countdown stopped with the list.
    const int left = s->getRemaining();
    // Three seconds would lower a running countdown by more than one step, so an unchanged value
    // means it has stopped.
    seconds(3);
    EXPECT_EQ(left, s->getRemaining());
}

TEST_F(ShakeMatchTest, AnEmptyListLetsTheCountdownRunOutAndThenNothingMoves) {
    // A reply without rows does not stop the countdown, unlike the two-row reply of the test
    // before.
    serveData("shaking/nearby", "[]");
    FliFliLayer* s = open();
    ASSERT_NE(nullptr, s);
    s->onShakeDetect();
    // Steps one second at a time until a dialog appears. The cap of 25 ends the loop if none does,
    // and the checks below then fail instead of the test hanging.
    for (int i = 0; i < 25 && hostDialogs().empty(); ++i) seconds(1.0f);
    EXPECT_EQ(0, s->getRemaining());
    EXPECT_EQ(FliFliLayer::kNotFound, modalText());
    EXPECT_EQ("0", labelText(s->member("count")));
    // After the time-out neither a late choice nor a press starts a match phase: "はい" is hidden
    // and the dialog is up, so no tap reaches it and the handler is called directly.
    s->btnPressed(tagged(1), 0);
    // A match phase sends one request per second, so three seconds would be enough to reveal one
    // that had started.
    seconds(3);
    EXPECT_TRUE(requestsTo("shaking/matching").empty());
    topModal()->getBtnOK()->sendActionsForControlEvents(engine::kControlEventTouchUpInside);
    settleHost();
    EXPECT_EQ(nullptr, dynamic_cast<FliFliLayer*>(top()));
}

TEST_F(ShakeMatchTest, TheMatchPhaseSpendsTheSameCountdownOneRequestPerSecond) {
    FliFliLayer* s = open();
    ASSERT_NE(nullptr, s);
    shakeAndList(s);
    waitIdle();
    tap(s->getScrollView()->getItem(0));
    EXPECT_TRUE(s->member("chargeNode")->isVisible());
    EXPECT_EQ("チャージしますか？", labelText(s->member("touch")));
    auto* chosen = dynamic_cast<N_UI::HelperItem*>(s->member("item"));
    ASSERT_NE(nullptr, chosen);
    EXPECT_EQ("unit_thumb_0010_01.png", testsupport::shownPict(chosen->getUnitItem())) << "the chosen player's leader";
    // The list has stopped the countdown, so this value is what the match phase starts from.
    const int left = s->getRemaining();
    // With more than three seconds left, there is room for several polls before the time-out.
    ASSERT_GT(left, 3);
    tapTitled(s, "はい");
    EXPECT_TRUE(s->member("btnCancel")->isVisible());
    EXPECT_FALSE(s->member("btnYes")->isVisible());
    for (int i = 0; i < 40 && hostDialogs().empty(); ++i) {
        seconds(1.0f);
        // Each poll is answered before the clock moves on. Otherwise a request still under way
        // could run into the next second and upset the count checked below.
        waitFor([] { return engine::HttpClient::getInstance()->pendingRequestCount() == 0; });
    }
    EXPECT_EQ(FliFliLayer::kNotFound, modalText());
    // One request per second left: the last second ends the countdown instead of asking.
    EXPECT_EQ(static_cast<size_t>(left - 1), requestsTo("shaking/matching").size());
    // The first poll already names the player of the tapped row. For the count above, 20 seconds
    // left would mean 19 polls: steps 19 down to 1 each ask, and the step to 0 ends the search.
    EXPECT_EQ("2001", RowValue::text(paramsOf(requestsTo("shaking/matching")[0]), "friend_user_id"));
    seconds(3);
    EXPECT_EQ(static_cast<size_t>(left - 1), requestsTo("shaking/matching").size()) << "no later poll";
}

TEST_F(ShakeMatchTest, BackWhileMatchingCancelsAndWaitsForTheReply) {
    FliFliLayer* s = open();
    ASSERT_NE(nullptr, s);
    shakeAndList(s);
    waitIdle();
    tap(s->getScrollView()->getItem(0));
    tapTitled(s, "はい");
    // Just over one second lets the first poll go out. Its waiting reply is then taken in, and the
    // screen must still count as requesting, since the match has not ended.
    seconds(1.05f);
    waitIdle();
    ASSERT_TRUE(s->isRequesting());
    engine::Node* back = testsupport::NodeSearch::buttonTitled(s, "戻る");
    ASSERT_NE(nullptr, back);
    press(centre(back));
    release(centre(back));
    // The check follows the release with no wait for the reply in between. The screen leaves the
    // top afterwards, which the next line waits for.
    EXPECT_EQ(s, top()) << "the screen stays until the reply";
    waitFor([&] { return dynamic_cast<FliFliLayer*>(top()) == nullptr; });
    settleHost();
    EXPECT_EQ(1u, requestsTo("shaking/matching_cancel").size());
    EXPECT_EQ(nullptr, dynamic_cast<FliFliLayer*>(top()));
}

// The second road: the entry, a shake from the accelerometer, the list, the match, the reward
// with its first-time dialog, and a fruit used.
TEST_F(ShakeMatchTest, FromTheEntryToAFruitUsed) {
    // Replaces the default waiting reply before the match begins. The firsttime value of "1" is
    // what makes the reward screen open its offer by itself.
    serveData("shaking/matching", R"({"status":"success","firsttime":"1","item_num":"1","expire_date":"2030-01-01 00:00:00"})");
    // No fruit is left after this use, yet 10 of 10 brings the message of a full recovery. In the
    // next test the same num with 4 of 10 brings the message that the fruits are gone, so full
    // stamina takes precedence.
    serveData("shaking/use_stamina_item",
              R"({"num":"0","expire_datetime":"","user_stamina":{"current_stamina":"10","max_stamina":"10","updated_at":"2023-11-15 07:00:00"}})");
    FliFliLayer* s = open();
    ASSERT_NE(nullptr, s);
    ASSERT_EQ(1u, requestsTo("shaking/entry").size());
    engine::Dictionary* entry = paramsOf(requestsTo("shaking/entry")[0]);
    // Compared as numbers, because the request carries text: 139.7 and 139.700000 both pass.
    EXPECT_EQ(139.7, atof(RowValue::text(entry, "longitude").c_str()));
    EXPECT_EQ(35.6, atof(RowValue::text(entry, "latitude").c_str()));
    sensors::MotionSensor* sensor = sensors::MotionSensor::getInstance();
    // Each value goes to all three axes, one sample per second, so the readings swing strongly at
    // first and then less. The shake has to be recognised from these samples alone.
    for (double v : {3.0, 0.1, 0.9, 0.0}) {
        seconds(1.0f);
        sensor->sendSample(v, v, v);
    }
    ASSERT_TRUE(s->isShaken());
    waitFor([&] { return s->getList() != nullptr; });
    waitIdle();
    tap(s->getScrollView()->getItem(0));
    tapTitled(s, "はい");
    // The poll's answer comes within its second, however slow the machine: one poll succeeds.
    ASSERT_TRUE(waitFor([&] {
        // Replies are taken in before each tenth of a second passes, so the first poll is answered
        // well before a second one falls due. The count of one below depends on that.
        answersIn();
        seconds(0.1f);
        return dynamic_cast<FliFliRewardLayer*>(top()) != nullptr;
    }));
    EXPECT_EQ(1u, requestsTo("shaking/matching").size());
    EXPECT_EQ(1u, requestsTo("shaking/finish").size());
    auto* reward = dynamic_cast<FliFliRewardLayer*>(top());
    settleHost();
    EXPECT_TRUE(reward->isFirstTime());
    auto* offer = dynamic_cast<N_UI::StaminaGetStoneDlg*>(reward->getOpenDialog());
    ASSERT_NE(nullptr, offer);
    // The shield over the footer is up while the offer is open and must be gone after the fruit is
    // used, as the last check of this test confirms.
    EXPECT_TRUE(N_UI::BaseScene::get()->member("fooderShield")->isVisible());
    tapTitled(offer, "使う");
    waitIdle();
    EXPECT_EQ(1u, requestsTo("shaking/use_stamina_item").size());
    EXPECT_EQ("スタミナが全回復しました", modalText());
    EXPECT_FALSE(N_UI::BaseScene::get()->member("fooderShield")->isVisible());
}

TEST_F(ShakeMatchTest, TheRewardScreensDialogs) {
    // No first time: no dialog on entry.
    auto* reward = dynamic_cast<FliFliRewardLayer*>(N_UI::loadCCB2(FliFliRewardLayer::kLoaderInfo));
    ASSERT_NE(nullptr, reward);
    // Zero stands for no first time and is set before the push, because the offer would open on
    // entering.
    reward->initialize(0);
    push(reward);
    EXPECT_EQ(nullptr, reward->getOpenDialog());
    EXPECT_TRUE(hostDialogs().empty());
    // Full stamina: the warning with its OK disabled; closing it uses nothing.
    tapTitled(reward, "すぐに使う");
    auto* warn = dynamic_cast<N_UI::StaminaWarnDlg*>(reward->getOpenDialog());
    ASSERT_NE(nullptr, warn);
    EXPECT_EQ(warn, hostDialogs().back());
    tapTitled(warn, "閉じる");
    waitIdle();
    // Closing the warning counts as a refusal, so no request may have left.
    EXPECT_TRUE(requestsTo("shaking/use_stamina_item").empty());
    EXPECT_TRUE(hostDialogs().empty());
    // Still short after a use, with no fruit left.
    serveData("shaking/use_stamina_item",
              R"({"num":"0","expire_datetime":"","user_stamina":{"current_stamina":"4","max_stamina":"10","updated_at":"2023-11-15 07:00:00"}})");
    // The OK button is disabled while stamina is full, so the dialog's answer of 1 is handed to
    // the screen directly. The reply's 4 of 10 is short and its num is 0, which selects the
    // message that no fruit is left.
    reward->dlgClosed(1);
    waitIdle();
    EXPECT_EQ("スタミナの実がなくなりました", modalText());
    // Tag 0 replaces the screen by the stamina recovery.
    while (N_UI::BaseScene::get()->hasModalDlg()) N_UI::BaseScene::get()->removeModalDlg();
    tapTitled(reward, "スタミナ回復へ");
    settleHost();
    EXPECT_NE(nullptr, dynamic_cast<N_UI::StaminaRecoverLayer*>(top()));
}

}  // namespace
}  // namespace othertest
