// The search result: the card of the found player, the request control by the own id, the local
// refusals in their order, the request, a refused reply, and back to the search.
#include <gtest/gtest.h>

#include "Classes/UI/Other/OtherFixture.h"
#include "UI/ControlButton.h"
#include "UI/ModalDlg.h"
#include "UI/Other/Friend/FriendSearchResultLayer.h"
#include "controller/FriendController.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/text/LabelTTF.h"
#include "model/RowValue.h"

using N_UI::FriendSearchResultLayer;
using N_UI::ModalDlg;

namespace othertest {
namespace {

// Checks the card of a found player and the friend request sent from it. The reply is built here
// as a dictionary, with numbers as strings, and open places it as the selected item "search"
// before the screen is loaded. The refusals rest on four values: the found id against the own id
// 500, friend_num against friend_max, and is_friend. Only the request itself goes through the
// served replies.
engine::Dictionary* searchReply(const char* userId, const char* num, const char* max, const char* isFriend) {
    engine::Dictionary* user = engine::Dictionary::create();
    for (auto kv : std::initializer_list<std::pair<const char*, const char*>>{
             {"user_id", userId}, {"name", "ミオ"}, {"level", "3"}, {"profile_comment", "やあ"}, {"colosseum_point", "0"}})
        user->setObject(engine::String::create(kv.second), kv.first);
    engine::Dictionary* leader = engine::Dictionary::create();
    for (auto kv : std::initializer_list<std::pair<const char*, const char*>>{
             {"unit_id", "10"}, {"level", "1"}, {"name", "ソード"}, {"hp", "300"}, {"atk", "100"}, {"cost", "5"},
             {"race_id", "2"}, {"accessory_id", ""}, {"collection_ability_1", "0"}, {"collection_ability_2", "0"},
             {"collection_ability_3", "0"}})
        leader->setObject(engine::String::create(kv.second), kv.first);
    engine::Dictionary* reply = engine::Dictionary::create();
    reply->setObject(user, "user");
    reply->setObject(leader, "leader_unit");
    reply->setObject(engine::String::create(num), "friend_num");
    reply->setObject(engine::String::create(max), "friend_max");
    reply->setObject(engine::String::create(isFriend), "is_friend");
    return reply;
}

class FriendSearchResultTest : public OtherFixture {
protected:
    void SetUp() override {
        OtherFixture::SetUp();
        setUser({{"user_id", "500"}});
        startServer();
        // Created with new, so the test owns a reference and has to release it.
        m_keeper = new FriendController();
        enterHost();
    }
    // Lets pending work settle first, then gives up the controller, and only then runs the base
    // teardown.
    void TearDown() override {
        settle();
        engine::safeRelease(m_keeper);
        OtherFixture::TearDown();
    }
    FriendSearchResultLayer* open(engine::Dictionary* reply) {
        // The screen is never handed m_keeper, so the reply reaches it through the selected item
        // alone. It must be set before the screen is loaded and pushed.
        m_keeper->setSelectedItem(reply, "search");
        auto* s = dynamic_cast<FriendSearchResultLayer*>(N_UI::loadCCB2(FriendSearchResultLayer::kLoaderInfo));
        EXPECT_NE(nullptr, s);
        if (!s) return nullptr;
        s->initialize(1);
        push(s);
        return s;
    }
    ModalDlg* topModal() {
        std::vector<engine::Node*> open = hostDialogs();
        return open.empty() ? nullptr : dynamic_cast<ModalDlg*>(open.back());
    }
    static std::string commentOf(ModalDlg* d) { return d && d->getComment() ? d->getComment()->getString() : "<none>"; }
    // Presses only the OK button and settles the host afterwards, so a screen change caused by
    // closing the dialog is complete when this returns.
    void press(ModalDlg* d) {
        ASSERT_NE(nullptr, d);
        d->getBtnOK()->sendActionsForControlEvents(engine::kControlEventTouchUpInside);
        frames(2);
        settleHost();
    }
    FriendController* m_keeper = nullptr;
};

TEST_F(FriendSearchResultTest, TheCardAndTheRequestControlByTheOwnId) {
    FriendSearchResultLayer* s = open(searchReply("77", "2", "50", "0"));
    ASSERT_NE(nullptr, s);
    EXPECT_EQ("検索結果", labelText(s->getMember("viewTitle")));
    EXPECT_EQ("ミオ", labelText(s->getMember("friendName")));
    EXPECT_EQ("やあ", labelText(s->getMember("comment")));
    EXPECT_EQ("ソード", labelText(s->getMember("unitName")));
    // Id 77 is not the own id 500, so the request control shows. The second reply carries 500 and
    // hides it.
    EXPECT_TRUE(s->getMember("pending")->isVisible());
    tapTitled(s, "戻る");
    settleHost();
    s = open(searchReply("500", "2", "50", "0"));
    ASSERT_NE(nullptr, s);
    EXPECT_FALSE(s->getMember("pending")->isVisible());
}

// The cases prove the order of the checks: the first meets all three conditions and must name the
// own id, the second meets two and must name the limit, and the third, with 49 of 50 friends,
// leaves only the existing friendship.
TEST_F(FriendSearchResultTest, LocalRefusalsInOrder) {
    const struct {
        const char* id;
        const char* num;
        const char* isFriend;
        const char* text;
    } cases[] = {{"500", "50", "1", "自分へはフレンド申請はできません"},
                 {"77", "50", "1", "既にフレンド数上限に達しているため\n申請することは出来ません"},
                 {"77", "49", "1", "既にフレンド登録済みです"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        FriendSearchResultLayer* s = open(searchReply(c.id, c.num, "50", c.isFriend));
        ASSERT_NE(nullptr, s);
        // The own id hides the button; the handler's own guard is reached directly.
        if (std::string(c.id) == "500")
            s->btnRequest(nullptr, 0);
        else
            tapTitled(s, "フレンド申請");
        EXPECT_EQ(c.text, commentOf(topModal()));
        // Long presses are off while the dialog is open and must come back once it is closed.
        EXPECT_FALSE(s->isLongPressEnabled());
        press(topModal());
        EXPECT_EQ(s, top());
        EXPECT_TRUE(s->isLongPressEnabled());
        tapTitled(s, "戻る");
        settleHost();
    }
    // Gives a request that was wrongly queued time to go out before the check that none was sent.
    frames(3);
    EXPECT_TRUE(requestsTo("friend/request").empty());
}

TEST_F(FriendSearchResultTest, ARequestIsSentAndItsNoticeLeadsBack) {
    // Taken before the result screen is pushed, so an equal count at the end means that screen is
    // gone again.
    const int layers = N_UI::BaseScene::get()->layerCount();
    FriendSearchResultLayer* s = open(searchReply("77", "2", "50", "0"));
    ASSERT_NE(nullptr, s);
    // Refused by the reply: its reason, and the screen stays.
    serveData("friend/request", R"({"status":"0","msg":"申請できませんでした"})");
    tapTitled(s, "フレンド申請");
    waitIdle();
    EXPECT_EQ("申請できませんでした", commentOf(topModal()));
    press(topModal());
    EXPECT_EQ(s, top());
    // A reply without a status counts as sent.
    serveData("friend/request", R"({})");
    tapTitled(s, "フレンド申請");
    waitIdle();
    // The refused attempt counts too, so the accepted request is the second one, at index 1.
    ASSERT_EQ(2u, requestsTo("friend/request").size());
    EXPECT_EQ("77", RowValue::text(paramsOf(requestsTo("friend/request")[1]), "user_id"));
    EXPECT_EQ("申請しました", commentOf(topModal()));
    press(topModal());
    EXPECT_EQ(layers, N_UI::BaseScene::get()->layerCount()) << "back to the search";
}

}  // namespace
}  // namespace othertest
