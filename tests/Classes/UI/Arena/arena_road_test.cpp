// The arena road against the stand-in server: the team choice's pages and swipes, matching, the
// opponent rows, the confirmation with its deck and row index, the stamina dialogs, refill and
// shop, and the fight reply handed to the battle loader.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>

#include "Classes/UI/Arena/ArenaFixture.h"
#include "UI/Arena/ColosseumResult.h"
#include "UI/Arena/ColosseumTeam.h"
#include "UI/Arena/ColosseumTeamItem.h"
#include "UI/Arena/ColosseumTop.h"
#include "UI/ControlButton.h"
#include "UI/FirstDescriptionDlg.h"
#include "UI/ItemScrollView.h"
#include "UI/ModalDlg.h"
#include "UI/NetworkDialog.h"
#include "UI/Arena/OpponentItem.h"
#include "UI/Arena/OpponentSelect.h"
#include "UI/QZPanGestureRecognizer.h"
#include "UI/Shop/Shop.h"
#include "UI/Unit/Team/Team.h"
#include "UI/Unit/UnitItem.h"
#include "battle/BattleEnter.h"
#include "engine/scene/Scene.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/device/UserDefault.h"
#include "engine/text/LabelTTF.h"
#include "model/RowValue.h"
#include "support/TestSupport.h"

using N_UI::ColosseumResult;
using N_UI::ColosseumTeam;
using N_UI::OpponentSelect;

namespace arenatest {
namespace {

// The matching reply. The order matters, as a row's position is the index sent with the fight: 0
// is カイ, 1 is リン. Here "level" is the player's rank and "leader_unit_level" the level of the unit.
// The leaders 11 and 12 are kinds made in SetUp.
const char* const kOpponents =
    R"([{"user_id":"3001","name":"カイ","level":"45","leader_unit_id":"11","leader_unit_level":"30","race_id":"2",)"
    R"("colosseum_point":"350","colosseum_win":"5","colosseum_lose":"2"},)"
    R"({"user_id":"3002","name":"リン","level":"60","leader_unit_id":"12","leader_unit_level":"44","race_id":"9",)"
    R"("colosseum_point":"2000","colosseum_win":"40","colosseum_lose":"1"}])";

// Walks the road from the arena top through team choice and opponent list to the confirmation.
// Each helper builds on the one before it and returns null when the expected screen is not on top,
// so tests assert on the result.
class ArenaRoadTest : public ArenaFixture {
protected:
    // Six decks with deck 2 active. Deck 2 has an empty third slot, written as 0, and is led by
    // its second slot, unit 502 of kind 11. The user's own leader is 501 of kind 10, so a screen
    // that mixed up the two would show the wrong unit.
    void SetUp() override {
        ArenaFixture::SetUp();
        kind(10, "ソード");
        kind(11, "ボウ", 2);
        kind(12, "ワンド", 3);
        unit(501, 10, 12);
        unit(502, 11, 7);
        unit(503, 12, 3, true);
        decks(2, {{501}, {501, 502, 0, 503}, {502}, {503}, {501}, {502}}, 2);
        partsTutorial(1);
        // The names of the page marks and team numbers that the tests read back as frame names.
        sheet("arena_test.plist", {"00_icn_scr_light_01.png", "00_icn_scr_light_02.png", "03_icn_teamnumber_01.png",
                                   "03_icn_teamnumber_02.png", "03_icn_teamnumber_03.png", "03_icn_teamnumber_04.png",
                                   "03_icn_teamnumber_05.png", "03_icn_teamnumber_06.png"});
        user("3", "5");
        host = enterHost();
    }
    // The 150 points give the title 戦士, and the stamina and stones decide which dialog a start
    // opens. Tests that need other values call this again before confirm, so that the screens are
    // built from the new record.
    void user(const std::string& stamina, const std::string& stones) {
        setUser({{"user_id", "500"}, {"name", "テスト"}, {"leader_unit_uid", "501"}, {"colosseum_point", "150"},
                 {"colosseum_win", "3"}, {"colosseum_lose", "1"}, {"colosseum_stamina", stamina},
                 {"colosseum_stamina_updated_at", std::to_string(kNow)}, {"magic_stone_num", stones}});
    }
    // Opens the arena top and enters the team choice by its button. Another active deck is written
    // to the database before the screen loads, since the choice starts on whichever deck is active
    // there; the CASE clears the flag on the other decks in the same statement.
    ColosseumTeam* openTeam(int activeDeck = 2) {
        if (activeDeck != 2) sql("UPDATE u_deck SET active = CASE deck_id WHEN " + std::to_string(activeDeck) +
                                 " THEN '1' ELSE '0' END;");
        auto* top = dynamic_cast<N_UI::ColosseumTop*>(N_UI::loadCCB2(N_UI::ColosseumTop::kLoaderInfo));
        EXPECT_NE(nullptr, top);
        if (!top) return nullptr;
        push(top);
        tapTitled(top, "バトル開始");
        waitIdle();
        // The local variable top hides the fixture's method of that name, hence this->.
        return dynamic_cast<ColosseumTeam*>(this->top());
    }
    // A drag across the middle of the screen by dx points in steps of at most 10.
    void swipe(float dx) {
        engine::Point p(160, 240);
        press(p);
        // Rounded up so that no step exceeds 10 points: a drag of 15 becomes two moves of 7.5. The
        // last move lands exactly on the release point, and the pause afterwards lets the strip
        // turn or spring back.
        const int steps = static_cast<int>(std::ceil(std::fabs(dx) / 10));
        for (int i = 1; i <= steps; ++i) move(engine::Point(160 + dx * i / steps, 240));
        release(engine::Point(160 + dx, 240));
        seconds(0.3f);
    }
    OpponentSelect* matchFrom(ColosseumTeam* team) {
        // The reply has to be in place before the tap, because the tap sends the request.
        serveData("colosseum/matching", kOpponents);
        tapTitled(team, "このチームで戦う");
        waitIdle();
        return dynamic_cast<OpponentSelect*>(top());
    }
    // The whole road to the confirmation in one call. A step that fails makes the later ones pass
    // null along instead of crashing.
    ColosseumResult* confirm(int activeDeck = 2, int row = 0) {
        ColosseumTeam* team = openTeam(activeDeck);
        OpponentSelect* list = team ? matchFrom(team) : nullptr;
        N_UI::Item* cell = list ? list->getScrollView()->getItem(row) : nullptr;
        if (!cell) return nullptr;
        tap(cell);
        settleHost();
        return dynamic_cast<ColosseumResult*>(top());
    }
    // The dialog opened last, or null when none is open or the last one is of another type.
    static N_UI::ModalDlg* topModal() {
        auto open = hostDialogs();
        return open.empty() ? nullptr : dynamic_cast<N_UI::ModalDlg*>(open.back());
    }
    static std::string comment(N_UI::ModalDlg* d) { return d && d->getComment() ? d->getComment()->getString() : "<none>"; }
    static std::string title(N_UI::ModalDlg* d) { return d && d->getTitle() ? d->getTitle()->getString() : "<none>"; }
    // Fires the button's own touch event instead of a tap at a position. The dialog must not be
    // null.
    static void answer(N_UI::ModalDlg* d, bool ok) {
        N_UI::ControlButton* b = ok ? d->getBtnOK() : d->getBtnCancel();
        b->sendActionsForControlEvents(engine::kControlEventTouchUpInside);
    }
    // The scene that carries the layers; its layer count tells a replaced screen from a pushed
    // one.
    N_UI::BaseScene* host = nullptr;
};

// Indexes start at 0 while decks start at 1, so deck 2 is index 1.
TEST_F(ArenaRoadTest, PagesStartOnTheActiveDeckWithoutUnitMarks) {
    ColosseumTeam* team = openTeam();
    ASSERT_NE(nullptr, team);
    EXPECT_EQ(ColosseumTeam::kNodeTag, team->getTag());
    // The decks come from the local database, with no request for them.
    EXPECT_TRUE(requestsTo("deck/get").empty());
    EXPECT_EQ(1, team->currentIndex());
    N_UI::ColosseumTeamItem* page = team->page(1);
    ASSERT_NE(nullptr, page);
    // Three holders lie side by side: the shown page sits in the middle one and its neighbours in
    // the outer two.
    EXPECT_EQ(page->getParent(), team->holder(1));
    EXPECT_EQ(team->page(0)->getParent(), team->holder(0));
    EXPECT_EQ(team->page(2)->getParent(), team->holder(2));
    EXPECT_EQ("00_icn_scr_light_01.png", team->markFrame(1));
    EXPECT_EQ("03_icn_teamnumber_02.png", page->teamNoFrame());
    // Slot 2 leads: its leader skill and mark; slot 3 is empty; the new unit shows no marks.
    EXPECT_EQ("LS", text(page->getLeaderSkill()));
    EXPECT_EQ("LS effect", text(page->getSkillEffect()));
    ASSERT_NE(nullptr, page->unit(3));
    // Unit 503 was made as new in SetUp, yet its record here must carry none of the marks.
    EXPECT_EQ("503", RowValue::text(page->unit(3)->getItemData(), "unit_uid"));
    for (const char* mark : {"is_new", "is_using", "favorite_flg"})
        EXPECT_EQ("0", RowValue::text(page->unit(3)->getItemData(), mark)) << mark;

    // A tap on the page opens team organisation on that deck.
    page->teamPressed(nullptr, 0);
    settleHost();
    auto* org = dynamic_cast<N_UI::Team*>(top());
    ASSERT_NE(nullptr, org);
    EXPECT_EQ(1, org->shownPage());
}

// The moves run one after the other on the same screen, so each expected index depends on the one
// before: 1, 2, 1, 1.
TEST_F(ArenaRoadTest, SwipesTurnPagesPastThirtyPercentAndNotBeyondTheEnds) {
    ColosseumTeam* team = openTeam();
    ASSERT_NE(nullptr, team);
    const float width = team->getContentSize().width;
    const struct {
        float dx;
        int index;
    } moves[] = {
        {-width * 0.3f, 1},         // exactly 30 %: springs back
        {-width * 0.3f - 12, 2},    // past it: the next deck
        {width * 0.3f + 12, 1},     // back again
        {15, 1},                    // a touch that hardly moved
    };
    for (const auto& m : moves) {
        SCOPED_TRACE(m.dx);
        swipe(m.dx);
        EXPECT_EQ(m.index, team->currentIndex());
        // After a turn the pages change holders, so the shown one is in the middle again and the
        // strip returns to its centre. When deck 3 is shown, page 2 has moved from holder 2 to
        // holder 1.
        EXPECT_EQ(team->page(m.index)->getParent(), team->holder(1));
        EXPECT_FLOAT_EQ(team->strip()->getContentSize().width * 0.5f, team->strip()->getPositionX());
        EXPECT_EQ("00_icn_scr_light_01.png", team->markFrame(m.index));
    }
    // The mark of deck 3 was lit during the second move and must have gone out once the strip
    // turned back.
    EXPECT_EQ("00_icn_scr_light_02.png", team->markFrame(2));
}

// Decks 1 and 6 are the ends of the row, indexes 0 and 5.
TEST_F(ArenaRoadTest, TheFirstAndLastDecksHaveNoPageBeyondThem) {
    for (int active : {1, 6}) {
        SCOPED_TRACE(active);
        ColosseumTeam* team = openTeam(active);
        ASSERT_NE(nullptr, team);
        EXPECT_EQ(active - 1, team->currentIndex());
        const float width = team->getContentSize().width;
        // Half the width is well past the 30 percent that turns a page, so only the missing
        // neighbour can hold it back. A drag to the right asks for the deck before, a drag to the
        // left for the one after.
        swipe(active == 1 ? width * 0.5f : -width * 0.5f);
        EXPECT_EQ(active - 1, team->currentIndex()) << "springs back";
        EXPECT_EQ(0u, team->holder(active == 1 ? 0 : 2)->getChildrenCount());
        // Back twice, from the team choice and from the arena top, so that the second round starts
        // from the host again.
        tapTitled(team, "戻る");
        settleHost();
        tapTitled(top(), "戻る");
        settleHost();
    }
}

TEST_F(ArenaRoadTest, MatchingReplacesTheTeamChoiceByTheOpponentRows) {
    ColosseumTeam* team = openTeam();
    ASSERT_NE(nullptr, team);
    // Moves on to deck 3, so that the chosen deck differs from the active one and the checks below
    // can tell them apart.
    swipe(-team->getContentSize().width * 0.5f);
    ASSERT_EQ(2, team->currentIndex());
    const int layers = host->layerCount();
    OpponentSelect* list = matchFrom(team);
    ASSERT_NE(nullptr, list);
    EXPECT_EQ(1u, requestsTo("colosseum/matching").size());
    EXPECT_EQ(0u, paramsOf(requestsTo("colosseum/matching")[0])->count()) << "the matching carries no deck";
    EXPECT_EQ(1, cueStarts(2014));
    EXPECT_EQ(layers, host->layerCount()) << "replaced, not pushed";
    EXPECT_EQ(OpponentSelect::kNodeTag, list->getTag());
    // The list keeps the chosen deck by its number, not its index: index 2 becomes "3".
    EXPECT_EQ("3", RowValue::text(list->getKept(), "team"));
    ASSERT_EQ(2, list->getScrollView()->numItem());

    const struct {
        const char* rank;
        const char* name;
        const char* title;
        const char* result;
        const char* level;
        const char* unitId;
    } rows[] = {{"45", "カイ", "称号：勇者", "5勝2敗", "30", "11"}, {"60", "リン", "称号：覇者", "40勝1敗", "44", "12"}};
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        auto* row = dynamic_cast<N_UI::OpponentItem*>(list->getScrollView()->getItem(i));
        ASSERT_NE(nullptr, row);
        EXPECT_EQ(rows[i].rank, text(row->getRank()));
        EXPECT_EQ(rows[i].name, text(row->getName()));
        EXPECT_EQ(rows[i].title, text(row->getTitle()));
        EXPECT_EQ(rows[i].result, text(row->getResult()));
        // The record itself was rewritten for the confirmation.
        engine::Dictionary* record = row->getItemData();
        // The rewriting moves the player's rank out of "level" to make room for the unit's. For
        // カイ, "level" 45 becomes "rank", "leader_unit_level" 30 becomes "level" and
        // "leader_unit_id" 11 becomes "unit_id".
        EXPECT_EQ(rows[i].rank, RowValue::text(record, "rank"));
        EXPECT_EQ(rows[i].level, RowValue::text(record, "level"));
        EXPECT_EQ(rows[i].unitId, RowValue::text(record, "unit_id"));
    }

    // Back starts a fresh team choice on the active deck.
    tapTitled(list, "戻る");
    settleHost();
    auto* again = dynamic_cast<ColosseumTeam*>(top());
    ASSERT_NE(nullptr, again);
    // The deck swiped to earlier is not remembered: the fresh screen is on deck 2 again.
    EXPECT_EQ(1, again->currentIndex());
}

// The same row twice, then another: a row must still answer after coming back from the
// confirmation, and the kept index must follow the latest tap.
TEST_F(ArenaRoadTest, ARowTapConfirmsThatOpponentWithItsIndex) {
    ColosseumTeam* team = openTeam();
    ASSERT_NE(nullptr, team);
    OpponentSelect* list = matchFrom(team);
    ASSERT_NE(nullptr, list);
    for (int row : {1, 1, 0}) {
        SCOPED_TRACE(row);
        N_UI::Item* cell = list->getScrollView()->getItem(row);
        ASSERT_NE(nullptr, cell);
        tap(cell);
        settleHost();
        auto* c = dynamic_cast<ColosseumResult*>(top());
        ASSERT_NE(nullptr, c);
        // The confirmation and the battle result are one class; the tag and the two nodes checked
        // below tell the modes apart.
        EXPECT_EQ(ColosseumResult::kConfirmTag, c->getTag());
        EXPECT_EQ(std::to_string(row), RowValue::text(list->getKept(), "index"));
        EXPECT_EQ(row == 0 ? "カイ" : "リン", text(c->member("enemyName")));
        EXPECT_EQ(row == 0 ? "45" : "60", text(c->member("enemyRank")));
        EXPECT_EQ("テスト", text(c->member("playerName")));
        EXPECT_EQ("称号：戦士", text(c->member("playerTitle")));
        EXPECT_EQ("3勝1敗", text(c->member("playerResult")));
        EXPECT_EQ("バトル確認", text(c->member("viewTitle")));
        EXPECT_TRUE(c->member("checkNode")->isVisible());
        EXPECT_FALSE(c->member("resultNode")->isVisible());
        // The player's side shows the leader of the chosen deck (deck 2 leads with slot 2).
        EXPECT_EQ("11", RowValue::text(c->getUserRecord(), "unit_id"));
        c->keyBackClicked();
        settleHost();
        // Unlike in the result mode, the back key works here. It uncovers the very same list
        // object, so the confirmation was laid over it and did not replace it.
        EXPECT_EQ(list, top());
    }
}

// The flag "fColosseumStart" is not set beforehand, so the first tap on start opens the
// explanation instead of sending the fight.
TEST_F(ArenaRoadTest, TheFirstStartExplainsThenTheFightIsHandedToTheBattle) {
    std::ifstream in(testsupport::sourceDir() + "/tools/battle/fixtures/arena.json");
    std::stringstream fight;
    fight << in.rdbuf();
    // A file that cannot be opened only leaves the stream empty, so this check reports it before
    // an empty reply is served.
    ASSERT_FALSE(fight.str().empty());
    serveData("colosseum/fight", fight.str());
    ColosseumResult* c = confirm(2, 1);
    ASSERT_NE(nullptr, c);
    tapTitled(c, "バトル開始");
    auto dialogs = hostDialogs();
    ASSERT_EQ(1u, dialogs.size());
    auto* explanation = dynamic_cast<N_UI::FirstDescriptionDlg*>(dialogs[0]);
    ASSERT_NE(nullptr, explanation);
    // The flag is set when the explanation opens, not when it is closed.
    EXPECT_TRUE(engine::UserDefault::getInstance()->getBoolForKey("fColosseumStart", false));
    waitIdle();
    EXPECT_TRUE(requestsTo("colosseum/fight").empty()) << "the explanation sends nothing";

    // Closing the explanation carries on with the start, without a second tap on the button.
    explanation->pressed(0);
    // The result of the wait is not used; after a timeout the checks below tell which part is
    // missing.
    waitFor([this] { return !requestsTo("colosseum/fight").empty() && voskbattle::BattleEnter::isLoaded(); });
    auto sent = requestsTo("colosseum/fight");
    ASSERT_EQ(1u, sent.size());
    engine::Dictionary* params = paramsOf(sent[0]);
    // Deck 2 goes out as the number "2", while the second row goes out as index "1", counted from
    // 0. Nothing else is sent.
    EXPECT_EQ("2", RowValue::text(params, "team"));
    EXPECT_EQ("1", RowValue::text(params, "index"));
    EXPECT_EQ(2u, params->count());
    EXPECT_TRUE(voskbattle::BattleEnter::isLoaded()) << "the battle loader took the hand-off with code 0";
}

TEST_F(ArenaRoadTest, AnIndexOutsideTheMatchingListIsRefused) {
    // Marks the explanation as already seen, so the tap on start goes straight to the fight
    // request.
    engine::UserDefault::getInstance()->setBoolForKey("fColosseumStart", true);
    ColosseumResult* c = confirm(2, 0);
    ASSERT_NE(nullptr, c);
    // The list has two rows, 0 and 1, so "2" is the first index beyond it. It is put into the
    // confirmation's source directly, as no row could be tapped to get it.
    c->getSource()->setObject(engine::String::create("2"), "index");
    tapTitled(c, "バトル開始");
    EXPECT_TRUE(waitFor([] {
        return !N_UI::NetworkDialog::openIn(engine::Director::getInstance()->getRunningScene()).empty();
    })) << "the controller's error dialog";
    // The request does go out, so the refusal comes with the reply and not from the screen, which
    // stays where it is.
    ASSERT_EQ(1u, requestsTo("colosseum/fight").size());
    EXPECT_FALSE(voskbattle::BattleEnter::isLoaded());
    EXPECT_EQ(c, top());
}

TEST_F(ArenaRoadTest, NoStaminaOffersTheRefillOrTheShop) {
    engine::UserDefault::getInstance()->setBoolForKey("fColosseumStart", true);
    // No stamina and 2 stones, one short of the 3 a refill costs.
    user("0", "2");
    ColosseumResult* c = confirm();
    ASSERT_NE(nullptr, c);
    for (const char* name : {"bpIcon0", "bpIcon1", "bpIcon2"}) EXPECT_FALSE(c->member(name)->isVisible()) << name;
    tapTitled(c, "バトル開始");
    N_UI::ModalDlg* offer = topModal();
    ASSERT_NE(nullptr, offer);
    EXPECT_EQ("BPが足りません", title(offer));
    EXPECT_EQ("魔石3個を使用して\nBPを全回復しますか？\n\n現在2個所持しています", comment(offer));
    // The refill is offered even with too few stones. Only accepting it leads to the shop offer,
    // without a request.
    answer(offer, true);
    N_UI::ModalDlg* shopOffer = topModal();
    ASSERT_NE(nullptr, shopOffer);
    EXPECT_EQ("魔石が足りません\nショップへ移動しますか？", comment(shopOffer));
    answer(shopOffer, false);
    EXPECT_TRUE(hostDialogs().empty());
    EXPECT_EQ(c, top()) << "いいえ closes";
    tapTitled(c, "バトル開始");
    // Each call looks up the top dialog anew: the first accepts the refill, the second the shop
    // offer that followed it.
    answer(topModal(), true);
    answer(topModal(), true);
    settleHost();
    EXPECT_NE(nullptr, dynamic_cast<N_UI::Shop*>(top()));
    EXPECT_TRUE(requestsTo("colosseum/fight").empty());
    EXPECT_TRUE(requestsTo("player/colosseum_stamina").empty());
}

TEST_F(ArenaRoadTest, ARefillWithEnoughStonesRestoresTheMarks) {
    engine::UserDefault::getInstance()->setBoolForKey("fColosseumStart", true);
    // 5 stones cover the price of 3, which leaves the 2 that the reply names in "point_after".
    user("0", "5");
    serveData("player/colosseum_stamina",
              R"({"colosseum_stamina":"3","updated_at":"1700000000","point_after":"2","point_after_free":"0"})");
    ColosseumResult* c = confirm();
    ASSERT_NE(nullptr, c);
    tapTitled(c, "バトル開始");
    // Declines first. The single refill request counted below also shows that declining sent
    // nothing.
    answer(topModal(), false);
    EXPECT_TRUE(hostDialogs().empty()) << "閉じる";
    tapTitled(c, "バトル開始");
    answer(topModal(), true);
    waitIdle();
    EXPECT_EQ(1u, requestsTo("player/colosseum_stamina").size());
    EXPECT_EQ("回復しました", comment(topModal()));
    // The icons were built for a stamina of 0 and must change on the open screen, without loading
    // it again.
    for (const char* name : {"bpIcon0", "bpIcon1", "bpIcon2"}) EXPECT_TRUE(c->member(name)->isVisible()) << name;
    EXPECT_TRUE(requestsTo("colosseum/fight").empty()) << "the refill does not start the fight";
}

}  // namespace
}  // namespace arenatest
