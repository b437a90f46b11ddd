// The present box controller: the list as it came, one present or all received and applied.
#include <gtest/gtest.h>

#include "UI/MyPage/MyPage.h"
#include "controller/AccountFixture.h"
#include "controller/PresentBoxController.h"
#include "engine/base/String.h"
#include "model/User.h"

namespace accounttest {
namespace {

// Sends the present box controller's list and receive requests against served replies and checks
// the request, the delivered result and the user's balances. ask() runs one request and returns
// its result, and userValue() then reads a balance from the shared user. Balances carry over from
// one request to the next within a test, so later totals include the earlier presents. The error
// test bypasses ask(), because its outcome is a dialog and a change of screen.
class PresentBoxTest : public AccountTest {
protected:
    void SetUp() override {
        AccountTest::SetUp();
        User* user = User::getInstance();
        engine::Dictionary* base = engine::Dictionary::create();
        base->setObject(engine::String::create("1000"), "money");
        base->setObject(engine::String::create("10"), "magic_stone_num");
        user->setUserBase(base);
        User::destroyInstance();
        presents = keep(new PresentBoxController());
        // This drops the reference from new, so it must come after keep(), whose hold is what
        // leaves the pointer usable for the tests.
        presents->release();
    }
    static std::string userValue(const char* key) {
        User* user = User::getInstance();
        // The value is copied into a std::string before the instance is given back.
        std::string v = text(user->getUserBase(), key);
        User::destroyInstance();
        return v;
    }
    engine::Dictionary* ask(const std::function<bool()>& op) {
        // The count is taken before the request starts, so a result that arrives during op() is
        // not missed, and the same screen can serve several requests in a row.
        const size_t before = screen->results.size();
        EXPECT_TRUE(op());
        EXPECT_TRUE(waitFor([&] { return screen->results.size() == before + 1; }));
        return screen->last();
    }
    PresentBoxController* presents = nullptr;
};

TEST_F(PresentBoxTest, ListComesAsItCameAndChangesNothing) {
    serve("presentbox/list", "presentbox_list.json");
    engine::Dictionary* r = ask([&] { return presents->getPresentList(screen, Recorder::selector()); });
    EXPECT_EQ("PresentComplete_0", presents->getTag());
    EXPECT_EQ("PresentNotification", presents->getNotificationName());
    // The list request carries no params at all.
    EXPECT_EQ(nullptr, sent("presentbox/list")->objectForKey("params"));
    EXPECT_EQ("0", text(r, "tag"));
    EXPECT_EQ("OK", text(r, "result"));
    EXPECT_EQ("array", text(r, "data-type"));
    EXPECT_EQ("ログインボーナス", text(at(array(r, "data"), 0), "comment"));
    EXPECT_EQ("1000", userValue("money"));
}

TEST_F(PresentBoxTest, OnePresentOrAllAreAppliedBeforeTheScreenHears) {
    serve("presentbox/receive", "presentbox_receive_one.json");
    engine::Dictionary* r =
        ask([&] { return presents->receivePresent(screen, Recorder::selector(), engine::String::create("81")); });
    EXPECT_EQ("PresentComplete_1", presents->getTag());
    // One uid goes out as the only parameter. Money is 1500 as soon as the result is in, up from
    // 1000, so nothing further has to run for the present to count.
    engine::Dictionary* params = dict(sent("presentbox/receive"), "params");
    EXPECT_EQ(1u, params->count());
    EXPECT_EQ("81", text(params, "present_uid"));
    EXPECT_EQ("1", text(r, "tag")) << "one received";
    EXPECT_EQ("1500", userValue("money"));

    serve("presentbox/receive", "presentbox_receive_all.json");
    // A null uid asks for everything and is reported under tag 2, while a single present uses tag
    // 1.
    r = ask([&] { return presents->receivePresent(screen, Recorder::selector(), nullptr); });
    EXPECT_EQ(nullptr, sent("presentbox/receive", 1)->objectForKey("params")) << "receive all: func only";
    EXPECT_EQ("2", text(r, "tag"));
    // has_error is set in this reply, yet what was received still counts: money goes from 1500 to
    // 1600 and stones from 10 to 15.
    EXPECT_EQ("1", text(dict(r, "data"), "has_error"));
    EXPECT_EQ("1600", userValue("money"));
    EXPECT_EQ("15", userValue("magic_stone_num")) << "\"id\" and \"quantity\" read too";

    // An empty list is a normal success: the result arrives under the same tag and the balances
    // stay.
    serveJson("presentbox/receive", R"({"result":"OK","data":{"receive":[],"has_error":"0"}})");
    r = ask([&] { return presents->receivePresent(screen, Recorder::selector(), nullptr); });
    EXPECT_EQ("2", text(r, "tag"));
    EXPECT_EQ("1600", userValue("money"));
}

TEST_F(PresentBoxTest, FullBoxesAndExpiredPresentsLeadHome) {
    struct Case {
        const char* code;
        const char* title;
        const char* text;
    } cases[] = {
        {"1130201", "期限切れ", "プレゼントの受け取り期限が切れています。"},
        {"1130202", "モンスターBOXがいっぱいです。", "モンスターBOXの拡張か\nモンスターの合成・売却を\n行ってください"},
        {"1130203", "アクセサリーBOXがいっぱいです。", "アクセサリーを売却してください"},
    };
    N_UI::BaseScene* host = enterHost();
    ASSERT_NE(nullptr, host);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        // Each case needs a screen of its own, since confirming the previous dialog has put MyPage
        // on top.
        Recorder* box = keep(Recorder::create());
        pushScreen(box);
        serveJson("presentbox/receive", std::string(R"({"result":"ERROR","code":")") + c.code + R"(","reason":"x"})");
        // The loading animation is started by hand so that finding it off after the press shows
        // that the error path ended it.
        box->startLoadingAnime(false);
        ASSERT_TRUE(presents->receivePresent(box, Recorder::selector(), nullptr));
        ASSERT_TRUE(waitFor([&] { return topDialog() != nullptr; }));
        EXPECT_EQ(c.title, titleOf(topDialog()));
        EXPECT_EQ(c.text, commentOf(topDialog()));
        press(topDialog());
        EXPECT_FALSE(box->getLoading());
        EXPECT_NE(nullptr, dynamic_cast<N_UI::MyPage*>(topLayer()));
        EXPECT_EQ("1000", userValue("money"));
    }
}

}  // namespace
}  // namespace accounttest
