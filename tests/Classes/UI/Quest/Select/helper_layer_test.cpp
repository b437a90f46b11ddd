// The helper choice: the candidates in the stored order by the exchange sort, the order dialog,
// a tap writing the helper and pushing the departure, the no-helper offer, the first-visit note,
// the return without a new request; and the helper row's three kinds and its long press.
#include <typeinfo>

#include "support/ShownPicture.h"
#include "Classes/UI/Quest/Select/QuestSelFixture.h"
#include "engine/widgets/ControlButton.h"
#include "UI/FirstDescriptionDlg.h"
#include "UI/ItemScrollView.h"
#include "UI/ModalDlg.h"
#include "UI/Quest/HelperItem.h"
#include "UI/Quest/HelperLayer.h"
#include "UI/Quest/StartConf.h"
#include "UI/Unit/UnitDetail.h"
#include "UI/Unit/UnitItem.h"
#include "engine/base/Array.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/device/UserDefault.h"
#include "engine/draw/Scale9Sprite.h"
#include "engine/text/LabelBMFont.h"
#include "engine/text/LabelTTF.h"
#include "model/RowValue.h"
#include "server/ScriptedAnswer.h"

using N_UI::HelperItem;
using N_UI::HelperLayer;

namespace unittest {
namespace {

// One row of a scripted helper answer. The list a row is passed in, not its contents, decides
// whether it comes out under friend_list or user_list.
struct Helper {
    const char* id;
    // up is the seconds part of the last play time, so it must stay within 0 to 59; a higher value
    // means a more recent play.
    int level, leaderLevel, cost, up;
    bool isFriend;
};

// Builds the server's answer as raw JSON text, each number written as a quoted string. Ids go in
// unescaped, so they must be plain digits or letters. leader_unit_id is fixed at 10, the kind that
// SetUp() prepares, and favorite_flg is 1 in both lists.
std::string helperJson(const std::vector<Helper>& friends, const std::vector<Helper>& others) {
    auto list = [](const std::vector<Helper>& rows) {
        std::string out = "[";
        for (const Helper& h : rows) {
            // The opening bracket alone makes the size 1, so the first row gets no comma and an
            // empty list closes as [].
            if (out.size() > 1) out += ",";
            // The seconds are padded to two digits: up = 3 gives 10:00:03, which keeps the date
            // well formed and lets times order the same way as text or as numbers.
            out += std::string(R"({"user_id":")") + h.id + R"(","user_name":"P)" + h.id + R"(","level":")" +
                   std::to_string(h.level) + R"(","leader_unit_id":"10","leader_unit_level":")" +
                   std::to_string(h.leaderLevel) + R"(","cost":")" + std::to_string(h.cost) +
                   R"(","point":"10","favorite_flg":"1","up_datetime":"2024-06-15 10:00:)" +
                   (h.up < 10 ? "0" : "") + std::to_string(h.up) + R"(","profile_comment":"hi"})";
        }
        return out + "]";
    };
    return R"({"friend_list":)" + list(friends) + R"(,"user_list":)" + list(others) + "}";
}

// Runs the real helper screen against a scripted server. open() brings it to a shown list, order()
// reads the sorted rows and sent() reads what a choice left for the next request.
class HelperLayerTest : public QuestSelFixture {
protected:
    // The base fixture comes first; kind 10 and the server must both be there before open()
    // scripts an answer whose rows name that unit.
    void SetUp() override {
        QuestSelFixture::SetUp();
        kind(10, "Ten");
        startServer();
    }
    // The helper choice pushed over the quest map with that answer.
    HelperLayer* open(const std::string& json) {
        // The answer is scripted before the screen exists, because the screen sends its request by
        // itself once pushed.
        m_server->script("quest/get_helperlist", standin::ScriptedAnswer::ok(json));
        N_UI::BaseScene* host = enter(1, 0);
        if (!host) return nullptr;
        // The tests go straight to the helper choice without picking a stage on the map, so
        // world_id is put into the request data by hand before the screen is loaded.
        host->getSendDictionary(true)->setObject(engine::String::create("1"), "world_id");
        // A layout whose root is of another class gives null here, and the caller's ASSERT_NE then
        // stops the test before the pointer is used.
        auto* screen = dynamic_cast<HelperLayer*>(N_UI::loadCCB(HelperLayer::kTransInfo));
        if (!screen) return nullptr;
        host->pushLayer(screen, true, true);
        settleHost();
        // The end of the push and the arrival of the answer are separate events, so the list is
        // waited for on its own after the host has settled.
        waitFor([&] { return screen->isListShown(); });
        frames(10);
        return screen;
    }
    // Reads the ids from the rows of the stored answer, not from the widgets, so it shows the
    // order of the data itself. The answer and its data array must exist, which holds after open()
    // has seen the list shown.
    static std::vector<std::string> order(HelperLayer* screen) {
        std::vector<std::string> ids;
        auto* rows = static_cast<engine::Array*>(screen->getAnswer()->objectForKey("data"));
        for (unsigned int i = 0; i < rows->count(); ++i)
            ids.push_back(RowValue::text(static_cast<engine::Dictionary*>(rows->objectAtIndex(i)), "user_id"));
        return ids;
    }
    // Gives the text stored under that key in the host's request data, where a chosen helper is
    // written.
    std::string sent(const char* key) {
        return RowValue::text(N_UI::BaseScene::get()->getSendDictionary(true), key);
    }
};

// Opens the screen once for each stored criterion and compares the data order, the sort_criterion
// text and the first drawn row.
TEST_F(HelperLayerTest, ExchangeSortByEachCriterion) {
    // Friends first, then the others, as the answer gives them.
    const std::string json = helperJson({{"1", 5, 20, 7, 1, true}, {"2", 9, 18, 7, 3, true}},
                                        {{"3", 9, 30, 12, 2, false}, {"4", 1, 5, 3, 9, false}});
    struct Case {
        int criterion;
        std::vector<std::string> ids;
        // The text expected under sort_criterion in the answer once the rows are sorted; here it
        // differs only for the cost order.
        const char* shown;
    };
    // Every order is from high to low, and ties show that the sort is not stable. By cost the
    // input 1, 2, 3, 4 has 7, 7, 12, 3: the 12 changes places with the first row, giving 3, 2, 1,
    // 4, and the equal 7s then stay put, so 2 ends before 1. A stable sort would give 3, 1, 2, 4
    // and fail here. By last play the seconds 1, 3, 2, 9 give 4, 2, 3, 1.
    const Case cases[] = {
        {0, {"2", "3", "1", "4"}, "9"},   // rank, equal ranks keep the sort's own order
        {1, {"4", "2", "3", "1"}, "9"},   // last play
        {2, {"3", "1", "2", "4"}, "9"},   // leader level
        {3, {"3", "2", "1", "4"}, "3"},   // cost, shown on the thumbnails
        {42, {"2", "3", "1", "4"}, "9"},  // unknown: by rank
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.criterion);
        // Stored before open(), so that the screen finds the criterion already in place when it
        // sorts its first list.
        engine::UserDefault::getInstance()->setIntegerForKey(HelperLayer::kOrderKey, c.criterion);
        HelperLayer* screen = open(json);
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(order(screen), c.ids);
        EXPECT_EQ(RowValue::text(screen->getAnswer(), "sort_criterion"), c.shown);
        ASSERT_EQ(screen->getScroll()->numItem(), 4);
        // Ties the drawn list to the sorted data: the top row must belong to the first id of the
        // expected order.
        EXPECT_EQ(static_cast<HelperItem*>(screen->getScroll()->getItem(0))->userID(), std::atoi(c.ids[0].c_str()));
        // The first-visit flag is not set in this test, so a note can stand over the list. It is
        // removed, then the scene is dropped and the pool drained, so that the next pass starts
        // afresh; screen must not be used after this.
        N_UI::BaseScene::get()->removeModalDlg();
        director()->reset();
        engine::AutoreleasePool::current()->drain();
    }
    // Five cases and five requests: each newly opened screen asks once, and sorting by itself asks
    // for nothing.
    EXPECT_EQ(requestsTo("quest/get_helperlist").size(), 5u);
}

TEST_F(HelperLayerTest, ATapSendsTheHelperAndTheReturnKeepsTheList) {
    // Marks the first-visit note as already shown; otherwise it would stand over the list and the
    // dialog count below would not be 0.
    engine::UserDefault::getInstance()->setBoolForKey("fHelper_ave", true);
    HelperLayer* screen = open(helperJson({{"1", 5, 20, 7, 1, true}}, {{"3", 9, 30, 12, 2, false}}));
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->getTag(), HelperLayer::kNodeTag);
    EXPECT_EQ(N_UI::BaseScene::get()->modalDlgCount(), 0u);
    // Kept to compare by address after the return: the same pointer in row 0 shows that the row
    // widgets were not made again.
    N_UI::Item* first = screen->getScroll()->getItem(0);
    tap(screen->getScroll()->getItem(0));  // rank order: the stranger of rank 9 first
    // The departure page asks the server for its own data: wait for the answer, not only the
    // transition, or a loaded machine finds the page still loading when it goes back.
    waitIdle();
    // The values come from the stranger's row: the unit level sent is the leader's 30, not the
    // player's rank 9.
    EXPECT_EQ(sent("helper_id"), "3");
    EXPECT_EQ(sent("helper_unit_id"), "10");
    EXPECT_EQ(sent("helper_unit_lv"), "30");
    auto* start = dynamic_cast<N_UI::StartConf*>(top());
    ASSERT_NE(start, nullptr);
    // The departure page holds the whole chosen row, not just the three values put in the request
    // data.
    EXPECT_EQ(RowValue::text(start->getHelperRow(), "user_id"), "3");
    // The departure's first visit explains itself first: the player closes that, then goes back.
    std::vector<engine::Node*> open = hostDialogs();
    ASSERT_EQ(open.size(), 1u);
    frames(90);  // its close button takes touches once its opening has played
    tapTitled(open.back(), "閉じる");
    waitIdle();
    EXPECT_TRUE(hostDialogs().empty());
    tapTitled(start, "戻る");
    waitIdle();
    EXPECT_EQ(top(), screen);
    EXPECT_EQ(screen->getScroll()->getItem(0), first) << "the list is not rebuilt";
    // Still the one request from opening, so coming back used the answer already held.
    EXPECT_EQ(requestsTo("quest/get_helperlist").size(), 1u);
}

// The screen base's back screen and gradient: shown once the list has entered, hidden from the
// moment the departure pushed over it starts its transition, shown again on the way back.
TEST_F(HelperLayerTest, TheBackLayersHideWhileTheDepartureIsOver) {
    // With both flags set no first-visit note comes up on the way, so the departure's back button
    // can be tapped directly further down.
    engine::UserDefault::getInstance()->setBoolForKey("fHelper_ave", true);
    engine::UserDefault::getInstance()->setBoolForKey("fHelper", true);
    HelperLayer* screen = open(helperJson({{"1", 5, 20, 7, 1, true}}, {}));
    ASSERT_NE(screen, nullptr);
    const std::vector<engine::Node*> back = {layoutMember(screen, "bgScreen"), layoutMember(screen, "bgGradie")};
    // Reads the visibility afresh at each call, background first and gradient second. It is called
    // only after both pointers have been checked for null.
    auto shown = [&] {
        std::vector<bool> out;
        for (engine::Node* n : back) out.push_back(n->isVisible());
        return out;
    };
    ASSERT_NE(back[0], nullptr);
    ASSERT_NE(back[1], nullptr);
    EXPECT_EQ(shown(), (std::vector<bool>{true, true}));
    tap(screen->getScroll()->getItem(0));
    // A single frame, so the transition is still running when the layers are checked: they must
    // hide at its start. The check after waitIdle() then covers the state once it has ended.
    frames(1);
    ASSERT_NE(dynamic_cast<N_UI::StartConf*>(top()), nullptr) << "the tap pushed the departure";
    EXPECT_EQ(shown(), (std::vector<bool>{false, false}));
    waitIdle();
    EXPECT_EQ(shown(), (std::vector<bool>{false, false})) << "hidden while the departure is over it";
    tapTitled(top(), "戻る");
    waitIdle();
    ASSERT_EQ(top(), screen);
    EXPECT_EQ(shown(), (std::vector<bool>{true, true}));
}

TEST_F(HelperLayerTest, TheOrderDialogResortsAndStoresOnlyANewCriterion) {
    engine::UserDefault::getInstance()->setBoolForKey("fHelper_ave", true);
    // The two rows change places between the criteria: ranks 5 and 9 put 3 first, costs 7 and 3
    // put 1 first, so a sort that did nothing would show.
    HelperLayer* screen = open(helperJson({{"1", 5, 20, 7, 1, true}}, {{"3", 9, 30, 3, 2, false}}));
    ASSERT_NE(screen, nullptr);
    tap(layoutMember(screen, "btnOrder"));
    ASSERT_EQ(N_UI::BaseScene::get()->modalDlgCount(), 1u);
    // The choice is handed straight to the screen's handler instead of tapping a line in the
    // dialog. The handler also closes the dialog, so it has to be opened again for the second
    // choice.
    screen->orderSelected(0);  // the current one: nothing stored, nothing moves
    EXPECT_EQ(N_UI::BaseScene::get()->modalDlgCount(), 0u);
    // The -1 is the default passed in here, so getting it back means the key was never written; a
    // stored 0 would read as 0.
    EXPECT_EQ(engine::UserDefault::getInstance()->getIntegerForKey(HelperLayer::kOrderKey, -1), -1);
    tap(layoutMember(screen, "btnOrder"));
    screen->orderSelected(3);
    // The order changes on the open screen, with no second answer scripted: the rows it already
    // holds are sorted again.
    EXPECT_EQ(order(screen), (std::vector<std::string>{"1", "3"}));
    EXPECT_EQ(engine::UserDefault::getInstance()->getIntegerForKey(HelperLayer::kOrderKey, -1), 3);
    EXPECT_EQ(screen->getCriterion(), 3);
}

TEST_F(HelperLayerTest, NobodyToHelpOffersToDepartAlone) {
    // One pass for each button, 1 for yes and 0 for no, each on a newly opened screen.
    for (int answer : {1, 0}) {
        SCOPED_TRACE(answer);
        HelperLayer* screen = open(helperJson({}, {}));
        ASSERT_NE(screen, nullptr);
        // The first-visit flag is not set here either, yet the offer is the dialog on top when
        // there are no rows. With no dialog open the cast gives null and the assert stops the
        // pass.
        auto* dialog = dynamic_cast<N_UI::ModalDlg*>(N_UI::BaseScene::get()->getTopModalDlg());
        ASSERT_NE(dialog, nullptr);
        EXPECT_STREQ(dialog->getComment()->getString(),
                     "助っ人できるユーザーが\n見つかりませんでした\n\n助っ人なしで出発しますか？");
        seconds(0.5f);  // the dialog's opening
        tapTitled(dialog, answer ? "はい" : "いいえ");
        settleHost();
        if (answer) {
            EXPECT_NE(dynamic_cast<N_UI::StartConf*>(top()), nullptr);
            // Departing alone writes a plain "0" for the helper and the level, so the keys are
            // present and a missing value cannot pass for this choice.
            EXPECT_EQ(sent("helper_id"), "0");
            EXPECT_EQ(sent("helper_unit_lv"), "0");
        } else {
            EXPECT_EQ(dynamic_cast<HelperLayer*>(top()), nullptr) << "popped";
        }
        director()->reset();
        engine::AutoreleasePool::current()->drain();
    }
}

TEST_F(HelperLayerTest, TheFirstListIsExplainedOnce) {
    HelperLayer* screen = open(helperJson({{"1", 5, 20, 7, 1, true}}, {}));
    ASSERT_NE(screen, nullptr);
    EXPECT_NE(dynamic_cast<N_UI::FirstDescriptionDlg*>(N_UI::BaseScene::get()->getTopModalDlg()), nullptr);
    // The flag is already stored while the note is still open, so it does not depend on the note
    // being closed.
    EXPECT_TRUE(engine::UserDefault::getInstance()->getBoolForKey("fHelper_ave", false));
    N_UI::BaseScene::get()->removeModalDlg();
    // Calls the end-of-transition handler a second time, as a return to the screen would; with the
    // flag stored no second note may appear.
    screen->enterTransFinished();
    frames(10);
    EXPECT_EQ(N_UI::BaseScene::get()->modalDlgCount(), 0u);
}

class HelperItemTest : public QuestSelFixture {
protected:
    // Makes a helper row from the real layout and fills it from key and value pairs. The kind is
    // set before load(), since it decides which keys are read: user_id for kind 1, friend_user_id
    // for kind 2. A key left out of values stays absent from the data.
    HelperItem* row(int kind, std::initializer_list<std::pair<const char*, const char*>> values) {
        auto* item = dynamic_cast<HelperItem*>(N_UI::loadCCB(HelperItem::kLoaderInfo));
        if (!item) return nullptr;
        item->initialize(kind);
        auto* data = engine::Dictionary::create();
        for (const auto& v : values) data->setObject(engine::String::create(v.second), v.first);
        item->load(data, nullptr);
        return item;
    }
    // The named member must exist in the layout, as its result is used without a check.
    static bool visible(HelperItem* item, const char* name) { return item->member(name)->isVisible(); }
};

// Loads the same widget with each kind's own keys and checks what it shows and what its getters
// return.
TEST_F(HelperItemTest, KindsOfRow) {
    kind(10, "Ten");
    HelperItem* stranger = row(1, {{"user_id", "7"}, {"user_name", "Kai"}, {"is_friend", "0"}, {"unit_id", "10"},
                                   {"leader_unit_level", "12"}, {"level", "40"}, {"cost", "9"}});
    ASSERT_NE(stranger, nullptr);
    EXPECT_EQ(labelText(stranger->member("friendLabel")), "冒険者");
    const engine::Color3B green(0, 255, 0);
    EXPECT_TRUE(static_cast<engine::LabelBMFont*>(stranger->member("friendPt"))->getColor() == green);
    EXPECT_EQ(stranger->userID(), 7);
    EXPECT_EQ(stranger->helperUnitID(), 10);
    // In kind 1 the unit's level comes from leader_unit_level, 12, while level, 40, is the
    // player's and goes to the teamLevel label.
    EXPECT_EQ(stranger->helperUnitLV(), 12);
    EXPECT_EQ(labelText(stranger->member("teamLevel")), "40");
    EXPECT_FALSE(visible(stranger, "lockItem"));
    EXPECT_EQ(testsupport::shownPict(stranger->getUnitItem()), "unit_thumb_0010_01.png");

    // The lock needs favorite_flg: this row has it set to 1, and the stranger above, without the
    // key, shows none. The points also lose the green that marks a stranger.
    HelperItem* favourite = row(1, {{"user_id", "8"}, {"is_friend", "1"}, {"favorite_flg", "1"}, {"unit_id", "10"}});
    EXPECT_TRUE(visible(favourite, "lockItem"));
    EXPECT_FALSE(static_cast<engine::LabelBMFont*>(favourite->member("friendPt"))->getColor() == green);

    struct Case {
        const char *matched, *limit, *alert;
    };
    // The first case sets both flags and expects the message for is_matched, so that flag wins
    // over is_limit. The second leaves only the limit, and the last has neither and stays free.
    for (const Case& c : {Case{"1", "1", "本日すでにチャージ済みです"}, Case{"0", "1", "チャージ回数の上限を超えています"},
                          Case{"0", "0", ""}}) {
        SCOPED_TRACE(c.alert);
        HelperItem* nearby = row(2, {{"friend_user_id", "9"}, {"user_level", "3"}, {"level", "4"},
                                     {"is_matched", c.matched}, {"is_limit", c.limit}, {"unit_id", "10"}});
        // An empty alert text stands for a row that is not blocked, where both the grey filter and
        // the message must be hidden.
        EXPECT_EQ(visible(nearby, "grayoutFilter"), *c.alert != 0);
        EXPECT_EQ(visible(nearby, "alert"), *c.alert != 0);
        if (*c.alert) {
            EXPECT_EQ(labelText(nearby->member("alert")), c.alert);
        }
        EXPECT_EQ(nearby->userID(), 9);
        // In kind 2 the key level is the unit's, 4, and the player's own level is under
        // user_level, 3: the opposite of kind 1, where level is the player's.
        EXPECT_EQ(nearby->helperUnitLV(), 4);
        EXPECT_FALSE(visible(nearby, "friendLabel"));
    }

    // Kind 0 shows its name, but its id of 10 must not come out as a user or a unit: the three
    // getters give 0, the same values sent when departing without a helper.
    HelperItem* tutorial = row(0, {{"id", "10"}, {"name", "Zed"}, {"level", "3"}, {"cost", "4"}, {"comment", "c"}});
    EXPECT_EQ(labelText(tutorial->member("name")), "Zed");
    EXPECT_EQ(tutorial->userID(), 0);
    EXPECT_EQ(tutorial->helperUnitID(), 0);
    EXPECT_EQ(tutorial->helperUnitLV(), 0);
}

TEST_F(HelperItemTest, ALongPressOpensTheDetailOnlyOnTheThumbnail) {
    kind(10, "Ten");
    N_UI::BaseScene* host = enter(1, 0);
    ASSERT_NE(host, nullptr);
    settleHost();
    HelperItem* item = row(1, {{"user_id", "7"}, {"unit_id", "10"}, {"leader_unit_level", "12"}, {"is_friend", "1"}});
    ASSERT_NE(item, nullptr);
    // The row needs a parent in the running scene, so that the world points below and the pushed
    // detail have a host.
    host->addChild(item);
    // A point inside the row but away from the thumbnail: the press is refused with false, so it
    // is left unhandled.
    EXPECT_FALSE(item->onLongTapped(item->convertToWorldSpace(engine::Point(300, 60))));
    N_UI::UnitItem* thumb = item->getUnitItem();
    // The centre is taken from the thumbnail's own box rather than fixed numbers, so the press
    // still hits it if the layout moves.
    const engine::Rect box = thumb->boundingBox();
    EXPECT_TRUE(item->onLongTapped(item->convertToWorldSpace(engine::Point(box.getMidX(), box.getMidY()))));
    settleHost();
    EXPECT_NE(dynamic_cast<N_UI::UnitDetail*>(top()), nullptr);
    item->removeFromParentAndCleanup(true);
}

}  // namespace
}  // namespace unittest
