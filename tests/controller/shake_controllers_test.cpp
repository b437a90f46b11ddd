// Shake-to-match: the stamina fruit controller and the nearby search.
#include <gtest/gtest.h>

#include "UI/Other/FliFliLayer.h"
#include "UI/MyPage/MyPage.h"
#include "controller/AccountFixture.h"
#include "controller/FruitController.h"
#include "controller/GeoSearchController.h"
#include "engine/base/String.h"
#include "model/RowValue.h"
#include "model/StaminaFruit.h"
#include "model/User.h"
#include "services/HttpManager.h"

namespace accounttest {
namespace {

// Both controllers are driven through the same screen, so results pile up over a test and each
// step has to be told apart from the ones before it.
class ShakeTest : public AccountTest {
protected:
    // Remembers how many results there were and waits for exactly one more, which makes the
    // returned result the answer to this operation and not to an earlier one.
    engine::Dictionary* ask(const std::function<bool()>& op) {
        const size_t before = screen->results.size();
        EXPECT_TRUE(op());
        EXPECT_TRUE(waitFor([&] { return screen->results.size() == before + 1; }));
        return screen->last();
    }
    // Each getInstance is paired with a destroyInstance, so reading a value leaves no reference to
    // the model behind. The value is copied into a string before that.
    static std::string fruit(const char* key) {
        StaminaFruit* model = StaminaFruit::getInstance();
        std::string v = RowValue::textOf(model->getProperty(key));
        StaminaFruit::destroyInstance();
        return v;
    }
    // Counts logins so far; a test compares two readings, because the start of a session may
    // already have added some.
    size_t logins() const { return requestsFor("/session/login").size(); }
};

// One controller goes through waiting, match, cancel, finish and use, and the stored fruit count
// carries over from step to step: empty, 2, 2, 3, 3, 1. Moving a step changes what the later ones
// should find.
TEST_F(ShakeTest, FruitRequestsAndWhatEachReplyMirrors) {
    auto* fruits = keep(new FruitController());
    fruits->release();
    engine::Dictionary* picked = keep(engine::Dictionary::create());
    picked->setObject(engine::String::create("1001"), "friend_user_id");
    picked->setObject(engine::String::create("ゼルモ"), "user_name");

    // A waiting answer succeeds as a request but is no match yet, so the result is OK while the
    // fruit count stays empty.
    serve("shaking/matching", "shaking_matching_waiting.json");
    engine::Dictionary* r = ask([&] { return fruits->requestFruit(screen, Recorder::selector(), picked); });
    EXPECT_EQ("FruitConmplete_0", fruits->getTag());
    EXPECT_EQ("FruitRequestNotification", fruits->getNotificationName());
    engine::Dictionary* params = dict(sent("shaking/matching"), "params");
    EXPECT_EQ(1u, params->count());
    EXPECT_EQ("1001", text(params, "friend_user_id"));
    EXPECT_EQ("matching", text(r, "tag"));
    EXPECT_EQ("OK", text(r, "result"));
    EXPECT_EQ("", fruit("num")) << "not a match: nothing stored";

    // The same request now answered with a match stores the count and the expiry date.
    serve("shaking/matching", "shaking_matching.json");
    r = ask([&] { return fruits->requestFruit(screen, Recorder::selector(), picked); });
    EXPECT_EQ("success", text(dict(r, "data"), "status"));
    EXPECT_EQ("1", text(dict(r, "data"), "firsttime"));
    EXPECT_EQ("2", fruit("num"));
    EXPECT_EQ("2014-06-08 12:00:00", fruit("expire_datetime"));

    serve("shaking/matching_cancel", "shaking_cancel.json");
    r = ask([&] { return fruits->cancelRequestFruit(screen, Recorder::selector()); });
    EXPECT_EQ("FruitConmplete_1", fruits->getTag());
    EXPECT_EQ("FruitRequestCancelNotification", fruits->getNotificationName());
    EXPECT_EQ(nullptr, sent("shaking/matching_cancel")->objectForKey("params"));
    EXPECT_EQ("cancel", text(r, "tag"));
    // What decides whether a reply is stored is the firsttime key: this cancel has none, so the 2
    // from the match survives.
    EXPECT_EQ("2", fruit("num")) << "no firsttime: changes nothing";

    // A match can be found while the player cancels. The request is a cancel, but the answer is a
    // match, so both the tag in the result and the stored count follow the answer.
    serve("shaking/matching_cancel", "shaking_cancel_match.json");
    r = ask([&] { return fruits->cancelRequestFruit(screen, Recorder::selector()); });
    EXPECT_EQ("matching", text(r, "tag")) << "delivered as the match it is";
    EXPECT_EQ("3", fruit("num")) << "a number stored as its text";

    // The status is success here too, yet no fruit is stored and the result has no tag, so a
    // listener cannot rely on that key for every request.
    serveJson("shaking/finish", R"({"result":"OK","data":{"status":"success"}})");
    r = ask([&] { return fruits->finishRequestFruit(screen, Recorder::selector()); });
    EXPECT_EQ("FruitConmplete_2", fruits->getTag());
    EXPECT_EQ("FruitRequestFinishNotification", fruits->getNotificationName());
    EXPECT_EQ("<absent>", text(r, "tag"));
    EXPECT_EQ("OK", text(r, "result"));
    EXPECT_EQ("3", fruit("num"));

    serve("shaking/use_stamina_item", "shaking_use.json");
    r = ask([&] { return fruits->useFruit(screen, Recorder::selector()); });
    EXPECT_EQ("FruitConmplete_4", fruits->getTag());
    EXPECT_EQ("FruitUseNotification", fruits->getNotificationName());
    EXPECT_EQ(nullptr, sent("shaking/use_stamina_item")->objectForKey("params"));
    // The count falls from 3 to 1 because the answer's own count is stored.
    EXPECT_EQ("1", fruit("num"));
    EXPECT_EQ("45", text(dict(dict(r, "data"), "user_stamina"), "max_stamina"));
    User* user = User::getInstance();
    // The use also reaches the player's own data: the stamina there now equals the max_stamina of
    // 45 in the answer.
    EXPECT_EQ("45", text(user->getUserBase(), "stamina"));
    EXPECT_EQ("1401590000", text(user->getUserBase(), "stamina_all_recovery_time"));
    User::destroyInstance();
    // Reads the table row rather than the model's property, to show that the new count was written
    // and not just held in memory.
    StaminaFruit* stored = StaminaFruit::getInstance();
    EXPECT_EQ("1", text(RowValue::first(stored->query("u_stamina_fruit_info", "key = 1")), "num")) << "saved";
    StaminaFruit::destroyInstance();
}

// The session drives the order here: entry leaves a cookie, the nearby reply empties it, and the
// next nearby has to log in first. Unit 10 is seeded in the master so that one returned row finds
// its unit and the other does not.
TEST_F(ShakeTest, EntryKeepsTheSessionAndNearbyRowsJoinTheUnitMaster) {
    sql("INSERT INTO m_unit (unit_id, unit_type, name, rarity, race_id, cost, atk, hp, max_level) VALUES "
        "(10, 1, 'ソード', 3, 2, 5, 100, 300, 50);");
    serve("shaking/entry", "shaking_entry.json");
    serve("shaking/nearby", "shaking_nearby.json");
    auto* search = keep(GeoSearchController::create());
    engine::Dictionary* position = engine::Dictionary::create();
    // The %f format writes six decimals, which is why 35.0 is expected in the request as
    // 35.000000.
    position->setObject(engine::String::createWithFormat("%f", 35.0), "latitude");
    position->setObject(engine::String::createWithFormat("%f", 139.0), "longitude");

    engine::Dictionary* r = ask([&] { return search->entry(screen, Recorder::selector(), position); });
    EXPECT_EQ("GeoSearchConmplete_1", search->getTag());
    EXPECT_EQ("GeoSearchEntryNotification", search->getNotificationName());
    engine::Dictionary* params = dict(sent("shaking/entry"), "params");
    EXPECT_EQ("139.000000", text(params, "longitude"));
    EXPECT_EQ("35.000000", text(params, "latitude"));
    EXPECT_EQ("geosearch-entry", text(r, "request"));
    EXPECT_EQ("2", text(dict(r, "data"), "count"));
    // The entry result has request and data but no result key, unlike the fruit results.
    EXPECT_EQ("<absent>", text(r, "result"));
    EXPECT_FALSE(HttpManager::getInstance()->getCookie().empty()) << "an entry keeps the cookie";

    r = ask([&] { return search->nearby(screen, Recorder::selector()); });
    EXPECT_EQ("GeoSearchConmplete_0", search->getTag());
    EXPECT_EQ("GeoSearchNearByNotification", search->getNotificationName());
    EXPECT_EQ(nullptr, sent("shaking/nearby")->objectForKey("params"));
    EXPECT_EQ("geosearch-nearby", text(r, "request"));
    EXPECT_EQ("array", text(r, "data-type"));
    engine::Array* rows = array(r, "data");
    // A missing list counts as 0 here, so the test fails at this line instead of reading through a
    // null pointer.
    ASSERT_EQ(2u, rows ? rows->count() : 0u);
    engine::Dictionary* first = at(rows, 0);
    EXPECT_EQ("1001", text(first, "friend_user_id"));
    EXPECT_EQ("ゼルモ", text(first, "user_name"));
    EXPECT_EQ("12", text(first, "user_level"));
    EXPECT_EQ("10", text(first, "unit_id"));
    EXPECT_EQ("7", text(first, "level"));
    // The row mixes two sources: the level of 7 is the other player's, while rarity, hp and
    // maximum level come from the seeded unit 10.
    EXPECT_EQ("3", text(first, "rarity")) << "from the unit master";
    EXPECT_EQ("300", text(first, "hp"));
    EXPECT_EQ("50", text(first, "max_level"));
    EXPECT_EQ("1", text(first, "ability_1"));
    EXPECT_EQ("0", text(first, "ability_2"));
    // The second row lacks most fields and its unit is not in the master. It is still delivered,
    // with a default for each missing value, so a screen can read the same keys from both rows.
    engine::Dictionary* bare = at(rows, 1);
    EXPECT_EQ("0", text(bare, "friend_user_id"));
    EXPECT_EQ("", text(bare, "user_name"));
    EXPECT_EQ("3", text(bare, "user_level")) << "a number reads as its text";
    EXPECT_EQ("1", text(bare, "rarity")) << "unknown unit: the defaults";
    EXPECT_EQ("0", text(bare, "hp"));
    EXPECT_EQ("", text(bare, "unit_type"));
    EXPECT_EQ("", text(bare, "is_limit"));
    EXPECT_FALSE(logged("ゼルモ")) << "other players' rows stay out of the log";
    EXPECT_EQ("", HttpManager::getInstance()->getCookie());

    // Taken just before the request, so the difference of one is the login that the emptied cookie
    // makes necessary.
    const size_t before = logins();
    serve("shaking/nearby", "shaking_nearby_empty.json");
    r = ask([&] { return search->nearby(screen, Recorder::selector()); });
    EXPECT_EQ(before + 1, logins()) << "logged in first after a nearby reply";
    EXPECT_EQ(0u, array(r, "data")->count());
    // A nearby answer with no players ends the session just like a full one.
    EXPECT_EQ("", HttpManager::getInstance()->getCookie()) << "emptied all the same";
}

// Two errors from the same feature lead to different places: a failed nearby search opens the
// search screen again, and a failed use of the fruit returns to the home page.
TEST_F(ShakeTest, ErrorsLeadBackHomeOrToANewSearch) {
    N_UI::BaseScene* host = enterHost();
    ASSERT_NE(nullptr, host);
    Recorder* requester = keep(Recorder::create());
    pushScreen(requester);
    auto* search = keep(GeoSearchController::create());
    serveJson("shaking/nearby", R"({"result":"ERROR","code":"1180101","reason":"x"})");
    ASSERT_TRUE(search->nearby(requester, Recorder::selector()));
    ASSERT_TRUE(waitFor([&] { return topDialog() != nullptr; }));
    EXPECT_EQ("エラーが発生しました(1180101)", titleOf(topDialog()));
    press(topDialog());
    EXPECT_NE(nullptr, dynamic_cast<N_UI::FliFliLayer*>(topLayer())) << "the search starts over";

    // A fresh screen is pushed for the second error, since the first one replaced the top layer
    // with the search.
    Recorder* reward = keep(Recorder::create());
    pushScreen(reward);
    auto* fruits = keep(new FruitController());
    fruits->release();
    serveJson("shaking/use_stamina_item", R"({"result":"ERROR","code":"1180201","reason":"x"})");
    ASSERT_TRUE(fruits->useFruit(reward, Recorder::selector()));
    ASSERT_TRUE(waitFor([&] { return topDialog() != nullptr; }));
    EXPECT_EQ("エラーが発生しました(1180201)", titleOf(topDialog()));
    press(topDialog());
    EXPECT_NE(nullptr, dynamic_cast<N_UI::MyPage*>(topLayer()));
    // The error is handled by the dialog alone; the requester's callback is not run for it.
    EXPECT_TRUE(reward->results.empty());
}

}  // namespace
}  // namespace accounttest
