// The person card and the friend detail: the card's texts by kind, titles at their thresholds,
// the buffed stats in single precision and the ability order, the favourite change, the removal
// with its confirmations and refusals, and the long press on the thumbnail.
#include <gtest/gtest.h>

#include "Classes/UI/Other/FriendRows.h"
#include "Classes/UI/Other/OtherFixture.h"
#include "UI/ControlButton.h"
#include "UI/ModalDlg.h"
#include "UI/Other/Friend/FriendDetaileLayer.h"
#include "UI/Unit/UnitDetail.h"
#include "UI/Unit/UnitItem.h"
#include "controller/FriendController.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/text/LabelProtocol.h"
#include "engine/text/LabelTTF.h"
#include "model/RowValue.h"

using N_UI::FriendDetaileLayer;
using N_UI::ModalDlg;

namespace othertest {
namespace {

// Builds a friend's record from defaults, then lets the given pairs overwrite them by key, so a
// test names only what matters to it. The record's attack 321 and hit points 654 differ from unit
// 10's base of 100 and 300, which shows where a displayed value came from. Make the record just
// before use: it is not retained here, and a stepped frame can free it.
engine::Dictionary* friendRecord(std::initializer_list<std::pair<const char*, const char*>> values) {
    engine::Dictionary* row = engine::Dictionary::create();
    const std::pair<const char*, const char*> defaults[] = {
        {"friend_user_id", "1000"}, {"user_name", "アキ"}, {"user_level", "20"},   {"profile_comment", "よろしく"},
        {"colosseum_point", "0"},   {"favorite_flg", "0"}, {"unit_id", "10"},     {"level", "1"},
        {"atk", "321"},             {"hp", "654"},         {"name", "ソード"},    {"unit_nickname", "けん"},
        {"cost", "5"},              {"race_id", "2"},      {"unit_type", "1"},    {"rarity", "3"},
        {"ability_1", "0"},         {"ability_2", "0"},    {"ability_3", "0"},    {"accessory_id", ""},
        {"friendship", "0"},        {"unit_skill_level", "1"}};
    for (const auto& d : defaults) row->setObject(engine::String::create(d.second), d.first);
    for (const auto& v : values) row->setObject(engine::String::create(v.second), v.first);
    return row;
}

// Opens the detail screen on a record that a test composes, and answers its dialogs by button tag.
// The screen gets the record through the controller's selected item, not as an argument.
class FriendDetailTest : public OtherFixture {
protected:
    void SetUp() override {
        OtherFixture::SetUp();
        setUser({{"user_id", "500"}});
        // Unit 10 gets ability 7 (+0.05 attack) and ability 8 (+0.1 hit points), while accessory
        // 40 brings ability 9 (+0.2 attack). Effect type 9 acts on attack and 14 on hit points, so
        // each source can be told apart in the card.
        sql("INSERT INTO m_unit_ability (ability_id, name, trigger_type, effect_ids) VALUES "
            "(7, '力', 5, '70'), (8, '守り', 5, '71'), (9, '技', 5, '72');"
            "INSERT INTO m_unit_ability_effect (ability_effect_id, ability_type, force) VALUES "
            "(70, 9, 0.05), (71, 14, 0.1), (72, 9, 0.2);"
            "UPDATE m_unit SET ability_1 = 7, ability_2 = 8 WHERE unit_id = 10;"
            "INSERT INTO m_accessory (accessory_id, name, description, rarity, ability_id) VALUES "
            "(40, '指輪', '', 1, ',9,,');");
        startServer();
        m_keeper = new FriendController();
        enterHost();  // before any record is made: entering steps frames, which drain the pool
    }
    // Pending work settles first, then the reference taken with new in SetUp is given up, and the
    // base stage is cleared last.
    void TearDown() override {
        settle();
        engine::safeRelease(m_keeper);
        OtherFixture::TearDown();
    }
    // Holds the friend models as the friend list does while its detail is open.
    FriendController* m_keeper = nullptr;
    // The record must be selected under the key "friend" before initialize runs, because the
    // screen is given nothing else to identify the friend.
    FriendDetaileLayer* open(engine::Dictionary* record) {
        m_keeper->setSelectedItem(record, "friend");
        auto* detail = dynamic_cast<FriendDetaileLayer*>(N_UI::loadCCB2(FriendDetaileLayer::kLoaderInfo));
        EXPECT_NE(nullptr, detail);
        if (!detail) return nullptr;
        detail->initialize(0);
        push(detail);
        return detail;
    }
    static std::string member(FriendDetaileLayer* d, const char* name) { return labelText(d->getMember(name)); }
    static std::string favoriteTitle(FriendDetaileLayer* d) {
        auto* b = dynamic_cast<engine::ControlButton*>(d->getMember("favorite"));
        return b ? b->getTitleForState(engine::kControlStateNormal) : "<none>";
    }
    ModalDlg* topModal() {
        std::vector<engine::Node*> open = hostDialogs();
        return open.empty() ? nullptr : dynamic_cast<ModalDlg*>(open.back());
    }
    static std::string commentOf(ModalDlg* d) { return d && d->getComment() ? d->getComment()->getString() : "<none>"; }
    // Presses the dialog button with the given tag, 1 for OK or yes and 0 for no, then lets the
    // closing finish. A missing button counts as a failure. The name hides the base class's press
    // for a point, so the long press test has to write OtherFixture::press.
    void press(ModalDlg* dialog, int tag) {
        ASSERT_NE(nullptr, dialog);
        for (N_UI::ControlButton* b : {dialog->getBtnOK(), dialog->getBtnCancel()})
            if (b && b->getTag() == tag) {
                b->sendActionsForControlEvents(engine::kControlEventTouchUpInside);
                frames(2);
                settleHost();
                return;
            }
        ADD_FAILURE() << "no button with tag " << tag;
    }
    static std::string buttonText(N_UI::ControlButton* b) {
        return b ? b->getTitleForState(engine::kControlStateNormal) : "<none>";
    }
};

TEST_F(FriendDetailTest, TheCardShowsTheFriendWithTheUnitsNameNotItsNickname) {
    FriendDetaileLayer* d = open(friendRecord({}));
    ASSERT_NE(nullptr, d);
    EXPECT_EQ("フレンド詳細", member(d, "viewTitle"));
    EXPECT_EQ("アキ", member(d, "friendName"));
    // The id label is filled and grouped by thousands even though it stays hidden on this card, so
    // its text can be checked on its own.
    EXPECT_EQ("ID:1,000", member(d, "id"));
    EXPECT_FALSE(d->getMember("id")->isVisible());
    EXPECT_EQ("20", member(d, "level"));
    EXPECT_EQ("よろしく", member(d, "comment"));
    // The record carries both the name ソード and the nickname けん; the card must take the first.
    EXPECT_EQ("ソード", member(d, "unitName"));
    EXPECT_EQ("654", member(d, "hp")) << "no abilities: the record's own values";
    EXPECT_EQ("321", member(d, "attack"));
    EXPECT_EQ("5", member(d, "needSoul"));
    EXPECT_TRUE(d->getMember("favorite")->isVisible());
    EXPECT_TRUE(d->getMember("remove")->isVisible());
    EXPECT_FALSE(d->getMember("pending")->isVisible());
    EXPECT_EQ("お気に入り登録", favoriteTitle(d));
    EXPECT_EQ("0", RowValue::text(d->getLeader(), "unit_uid"));
}

TEST_F(FriendDetailTest, IdsTitlesAndBuffedStats) {
    // The points sit on both sides of each threshold: 99 gives no title, 100 and 199 give the
    // first, and 200 gives the second. The ids check the digit grouping, from 812 without a comma
    // to 1,234,567 with two.
    const struct {
        const char* userId;
        const char* idText;
        const char* points;
        const char* title;
    } cases[] = {{"812", "ID:812", "99", ""},
                 {"1000", "ID:1,000", "100", "勇者"},
                 {"1234567", "ID:1,234,567", "199", "勇者"},
                 {"55", "ID:55", "200", "覇者"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.userId);
        FriendDetaileLayer* d = open(friendRecord({{"friend_user_id", c.userId}, {"colosseum_point", c.points}}));
        ASSERT_NE(nullptr, d);
        EXPECT_EQ(c.idText, member(d, "id"));
        EXPECT_EQ(c.title, member(d, "colosseumTitle"));
        // Each card is closed before the next opens, so the lookup by button title works on a
        // single detail screen.
        tapTitled(d, "戻る");
        settleHost();
    }
    // Base attack 100 with one permanent +0.05 on attack: single precision gives 104.
    FriendDetaileLayer* d = open(friendRecord({{"ability_1", "1"}}));
    ASSERT_NE(nullptr, d);
    // 1.05 as a float lies slightly below its decimal value, so 100 times it falls just short of
    // 105 and is cut, not rounded, to 104. Double precision or rounding would show 105.
    EXPECT_EQ("104", member(d, "attack"));
    // Only the first ability's flag is set, so hit points get no bonus. They still change from the
    // record's 654 to the unit's base 300: once an ability counts, both stats start from the base
    // values.
    EXPECT_EQ("300", member(d, "hp"));
}

TEST_F(FriendDetailTest, AccessoryAbilitiesComeFirstAndEmptyPartsAreDropped) {
    // Accessory ",9,," gives ability 9 (+0.2 attack), then collection ability 2 (+0.1 hit points).
    FriendDetaileLayer* d = open(friendRecord({{"accessory_id", "40"}, {"ability_2", "1"}}));
    ASSERT_NE(nullptr, d);
    // 100 with +0.2 gives 120 and 300 with +0.1 gives 330. The record's ability_2 flag switches on
    // the unit's second ability, and its first stays off because ability_1 keeps the default 0.
    EXPECT_EQ("120", member(d, "attack"));
    EXPECT_EQ("330", member(d, "hp"));
    tapTitled(d, "戻る");
    settleHost();
    // An accessory id of "0" and collection flags of 0 leave the record's values.
    d = open(friendRecord({{"accessory_id", "0"}}));
    ASSERT_NE(nullptr, d);
    EXPECT_EQ("321", member(d, "attack"));
}

TEST_F(FriendDetailTest, FavouriteChangeSendsTheMarkAndFollowsTheReply) {
    // The answer is set before the tap, since the screen follows the reply: its favorite_flg of 0
    // becomes the new mark and its msg the text of the notice.
    m_server->setStandingAnswer("friend/favorite", standin::ScriptedAnswer::raw(
        R"({"result":"OK","data":{"status":"1","friend_user_id":"1000","favorite_flg":"0","msg":"解除しました"}})"));
    FriendDetaileLayer* d = open(friendRecord({{"favorite_flg", "1"}}));
    ASSERT_NE(nullptr, d);
    EXPECT_TRUE(d->isFavorite());
    EXPECT_EQ("お気に入り解除", favoriteTitle(d));

    tap(d->getMember("favorite"));
    waitIdle();
    auto sent = requestsTo("friend/favorite");
    ASSERT_EQ(1u, sent.size());
    EXPECT_EQ("1000", RowValue::text(paramsOf(sent[0]), "user_id"));
    // The request carries the wanted state, not the present one, so a friend marked 1 sends 0.
    EXPECT_EQ("0", RowValue::text(paramsOf(sent[0]), "favorite"));
    EXPECT_FALSE(d->isFavorite());
    EXPECT_EQ("お気に入り登録", favoriteTitle(d));
    // The selected record must change along with the button; otherwise whoever reads it next would
    // still find the old mark.
    EXPECT_EQ("0", RowValue::text(static_cast<engine::Dictionary*>(d->getController()->getSelectedItem("friend")),
                                  "favorite_flg"));
    ModalDlg* notice = topModal();
    EXPECT_EQ("解除しました", commentOf(notice));
    // The long press is off while a dialog is open and comes back once it is closed.
    EXPECT_FALSE(d->isLongPressEnabled());
    press(notice, 1);
    EXPECT_EQ(d, top()) << "after a favourite change the screen stays";
    EXPECT_TRUE(d->isLongPressEnabled());

    // A refused change shows the reason and changes nothing.
    m_server->setStandingAnswer("friend/favorite", standin::ScriptedAnswer::raw(
        R"({"result":"OK","data":{"status":"0","favorite_flg":"1","msg":"できません"}})"));
    tap(d->getMember("favorite"));
    waitIdle();
    // The first change left the mark at 0, so the second request asks for 1. Its reply has status
    // 0 and also favorite_flg 1, and the screen must go by the status and leave the mark alone.
    EXPECT_EQ("1", RowValue::text(paramsOf(requestsTo("friend/favorite").at(1)), "favorite"));
    EXPECT_FALSE(d->isFavorite());
    EXPECT_EQ("お気に入り登録", favoriteTitle(d));
    EXPECT_EQ("できません", commentOf(topModal()));
}

TEST_F(FriendDetailTest, RemovingAFavouriteIsRefusedLocallyAndClosesTheScreen) {
    FriendDetaileLayer* d = open(friendRecord({{"favorite_flg", "1"}}));
    ASSERT_NE(nullptr, d);
    // Counted with the detail screen on the stack, so one less after the notice means that just
    // this screen was closed.
    const int layers = N_UI::BaseScene::get()->layerCount();
    tapTitled(d, "フレンド解除");
    ModalDlg* notice = topModal();
    EXPECT_EQ("お気に入り登録中のため\n解除できません", commentOf(notice));
    EXPECT_EQ("OK", buttonText(notice->getBtnOK()));
    // Closing this notice also closes the screen, unlike the notice after a favourite change,
    // which leaves it open.
    press(notice, 1);
    EXPECT_TRUE(requestsTo("friend/friend_remove").empty());
    EXPECT_EQ(layers - 1, N_UI::BaseScene::get()->layerCount()) << "no request made yet: back to the list";
}

// Goes through three answers on one screen: no, which sends nothing; yes with a refusal from the
// server; and yes with success. Only the last may close the screen, so the first two check that it
// is still on top.
TEST_F(FriendDetailTest, RemovalConfirmationAnswersAndRefusal) {
    FriendDetaileLayer* d = open(friendRecord({}));
    ASSERT_NE(nullptr, d);
    const int layers = N_UI::BaseScene::get()->layerCount();

    tapTitled(d, "フレンド解除");
    ModalDlg* ask = topModal();
    EXPECT_EQ("フレンド解除します。よろしいですか？", commentOf(ask));
    EXPECT_EQ("はい", buttonText(ask->getBtnOK()));
    EXPECT_EQ("いいえ", buttonText(ask->getBtnCancel()));
    EXPECT_FALSE(d->isLongPressEnabled());
    press(ask, 0);
    EXPECT_TRUE(requestsTo("friend/friend_remove").empty());
    EXPECT_TRUE(d->isLongPressEnabled());
    EXPECT_EQ(d, top());

    // Refused by the server: its reason, and the friend stays on the screen.
    m_server->setStandingAnswer("friend/friend_remove", standin::ScriptedAnswer::raw(
        R"({"result":"OK","data":{"status":"0","friend_user_id":"1000","msg":"解除できませんでした"}})"));
    tapTitled(d, "フレンド解除");
    // Tag 1 confirms the question here and, after the reply, also closes the notice; waitIdle in
    // between lets the request finish so that topModal finds the notice.
    press(topModal(), 1);
    waitIdle();
    ASSERT_EQ(1u, requestsTo("friend/friend_remove").size());
    EXPECT_EQ("1000", RowValue::text(paramsOf(requestsTo("friend/friend_remove")[0]), "user_id"));
    EXPECT_EQ("解除できませんでした", commentOf(topModal()));
    press(topModal(), 1);
    EXPECT_EQ(d, top());

    m_server->setStandingAnswer("friend/friend_remove", standin::ScriptedAnswer::raw(
        R"({"result":"OK","data":{"status":"1","friend_user_id":"1000","msg":""}})"));
    tapTitled(d, "フレンド解除");
    press(topModal(), 1);
    waitIdle();
    EXPECT_EQ("フレンド登録を解除しました", commentOf(topModal()));
    press(topModal(), 1);
    // The layer count was taken before the first question, so it also shows that neither earlier
    // answer left a layer behind.
    EXPECT_EQ(layers - 1, N_UI::BaseScene::get()->layerCount()) << "back to the list";
}

TEST_F(FriendDetailTest, LongPressOnTheThumbnailOpensTheUnitAndTheCardIsNotReloaded) {
    FriendDetaileLayer* d = open(friendRecord({}));
    ASSERT_NE(nullptr, d);
    ASSERT_TRUE(d->isLongPressEnabled());
    const engine::Point p = centre(d->getUnitItem());
    OtherFixture::press(p);
    // The touch is held for 0.3 s and then 0.4 s more. The first check falls below the 0.5 s
    // limit, and the total of 0.7 s passes it before the finger is lifted.
    seconds(0.3f);
    EXPECT_EQ(d, top()) << "shorter than 0.5 s";
    seconds(0.4f);
    OtherFixture::release(p);
    settleHost();
    auto* unit = dynamic_cast<N_UI::UnitDetail*>(top());
    ASSERT_NE(nullptr, unit);
    EXPECT_FALSE(unit->hasFooter());

    // The record changes meanwhile; the card keeps what it showed.
    m_keeper->setSelectedItem(friendRecord({{"user_name", "べつ"}}), "friend");
    unit->popLayer(true, true);
    settleHost();
    EXPECT_EQ(d, top());
    EXPECT_EQ("アキ", member(d, "friendName"));
    EXPECT_TRUE(d->isLongPressEnabled());
}

}  // namespace
}  // namespace othertest
