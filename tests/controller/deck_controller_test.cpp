// The decks' requests, the deck list mirrored with its ids and empty places, and a saved deck
// bringing the units' in-deck marks in step.
#include <string>

#include "RoadFixture.h"
#include "controller/DeckController.h"
#include "engine/base/String.h"
#include "model/ModelContainer.h"

using namespace road;

namespace {

const auto kResult = callfuncO_selector(Listener::onResult);

// Each test gets its own controller and reads results in two places: the recorded answers in
// listener, and the u_deck and u_unitbox rows through deck() and using_().
class DeckControllerTest : public RoadTest {
protected:
    void SetUp() override {
        RoadTest::SetUp();
        // new starts with one reference and release() drops it, so the tests that go on using the
        // pointer rely on keep() to hold the object.
        controller = keep(new DeckController());
        controller->release();
    }
    std::string deck(int id, const char* key) {
        return text(rowOf("SELECT * FROM u_deck WHERE deck_id='" + std::to_string(id) + "'"), key);
    }
    // The trailing underscore is needed because using is a C++ keyword.
    std::string using_(const char* uid) {
        return text(rowOf(std::string("SELECT is_using FROM u_unitbox WHERE unit_uid='") + uid + "'"), "is_using");
    }
    DeckController* controller = nullptr;
};

TEST_F(DeckControllerTest, TheListIsMirroredThenServedFromTheDecks) {
    // Five entries go in and two decks come out: the entry without a deck_id, the one with -1 and
    // the null are dropped. The last is stored as 70000 - 65536 = 4464.
    answer("deck/get", R"([
        {"deck_id":"1","active":"1","leader_pos":"2","unit_uid_1":"5","unit_uid_2":"","unit_uid_3":null},
        {"active":"0"}, {"deck_id":"-1"}, null,
        {"deck_id":"70000","unit_uid_1":"9"}])");
    ASSERT_TRUE(controller->loadDeck(listener, kResult));
    EXPECT_EQ("GetDeckNotification_0", controller->getTag());
    ASSERT_TRUE(waitFor(listener, 1));
    ASSERT_EQ(1u, sent().size());
    EXPECT_EQ("deck/get", sent()[0].func);
    EXPECT_FALSE(sent()[0].hasParams);

    EXPECT_EQ("array", text(listener->last(), "data-type"));
    auto* data = dynamic_cast<engine::Array*>(listener->last()->objectForKey("data"));
    ASSERT_NE(nullptr, data);
    EXPECT_EQ(2u, data->count());
    EXPECT_EQ(2u, rowsOf("SELECT * FROM u_deck").size());
    EXPECT_EQ("2", deck(1, "leader_pos"));
    EXPECT_EQ("5", deck(1, "unit_uid_1"));
    EXPECT_EQ("<absent>", text(data->objectAtIndex(0), "unit_uid_2")) << "an empty place is left unset";
    EXPECT_EQ("", text(data->objectAtIndex(0), "unit_uid_3")) << "a JSON null is an empty place";
    EXPECT_EQ("1", deck(4464, "leader_pos")) << "the low 16 bits of 70000, the default leader";
    EXPECT_EQ("0", deck(4464, "active"));

    // No waitFor here: the second result must be there when loadDeck returns, and the count of
    // sent requests stays at 1.
    ASSERT_TRUE(controller->loadDeck(listener, kResult));
    ASSERT_EQ(2u, listener->results.size());
    EXPECT_EQ(1u, sent().size());

    // An empty list keeps the stored decks; load always asks.
    answer("deck/get", "[]");
    controller->setDownloadCheckSkipFlg(true);
    ASSERT_TRUE(controller->load(listener, kResult));
    ASSERT_TRUE(waitFor(listener, 3));
    EXPECT_EQ("1", sent()[1].param("dl_check_skip"));
    auto* empty = dynamic_cast<engine::Array*>(listener->last()->objectForKey("data"));
    ASSERT_NE(nullptr, empty);
    EXPECT_EQ(0u, empty->count());
}

TEST_F(DeckControllerTest, ASavedDeckMovesTheInDeckMarks) {
    // Unit 55 stands in deck 2 alone, 60 in deck 1, 61 in decks 2 and 5, and 62 in none; the marks
    // start out in line with that.
    sql("INSERT INTO u_deck (deck_id, active, leader_pos, unit_uid_1, unit_uid_2) VALUES "
        "('1','1','1','60',''), ('2','0','1','55','61'), ('3','0','1','',''), ('4','0','1','',''), "
        "('5','0','1','61',''), ('6','0','1','','');"
        "INSERT INTO u_unitbox (unit_uid, unit_id, is_using) VALUES ('55','1','1'), ('60','1','1'), "
        "('61','1','1'), ('62','1','0');");
    answer("deck/save", R"({"user_id":"3","deck_id":"2","active":"0","leader_pos":"1","unit_uid_1":"62",
        "unit_uid_2":"61","unit_uid_3":"","unit_uid_4":"","unit_uid_5":"","server_only":"x"})");
    engine::Dictionary* edited = row({{"deck_id", "2"}, {"leader_pos", "1"}, {"unit_uid_1", "62"}, {"unit_uid_2", "61"}});
    ASSERT_TRUE(controller->saveOneDeck(listener, kResult, edited));
    EXPECT_EQ("SaveDeckNotification_1", controller->getTag());
    ASSERT_TRUE(waitFor(listener, 1));
    EXPECT_EQ("deck/save", sent()[0].func);
    EXPECT_EQ("62", sent()[0].param("unit_uid_1"));
    EXPECT_EQ(0u, listener->last()->count());

    EXPECT_EQ("62", deck(2, "unit_uid_1"));
    // The answer carries user_id 3, but the stored row must not take it over.
    EXPECT_EQ("", deck(2, "user_id"));
    // Saving swaps 55 for 62 in deck 2. No other deck holds 55, so its mark falls to 0, while 62
    // goes from 0 to 1.
    EXPECT_EQ("0", using_("55"));
    EXPECT_EQ("1", using_("61")) << "also in deck 5";
    EXPECT_EQ("1", using_("62"));
    EXPECT_EQ("1", using_("60"));

    answer("deck/active", "{}");
    ASSERT_TRUE(controller->saveActiveDeck(listener, kResult, row({{"deck_id", "3"}})));
    ASSERT_TRUE(waitFor(listener, 2));
    EXPECT_EQ("3", sent()[1].param("deck_id"));
    // The "deck/active" answer leaves the table alone, so deck 1 still reads active until
    // setActiveDeck(3) is called.
    EXPECT_EQ("1", deck(1, "active")) << "the screen makes it active itself";
    controller->setActiveDeck(3);
    EXPECT_EQ(3, controller->getActiveDeckId());
}

TEST_F(DeckControllerTest, ARefusedAnswerDeliversNothing) {
    // answerRaw takes the whole body, with its result field, where answer takes the data alone.
    answerRaw("deck/active", R"({"result":"NG","data":{}})");
    controller->setHiddenDialogFlg(true);
    controller->saveActiveDeck(listener, kResult, row({{"deck_id", "3"}}));
    // With no result to wait for, settle() gives a wrong delivery time to show up before the
    // check.
    settle();
    EXPECT_TRUE(listener->results.empty());
}

}  // namespace
