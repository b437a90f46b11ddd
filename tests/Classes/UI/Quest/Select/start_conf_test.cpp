// The departure: the pages of the six decks with the helper capped at the deck's average level,
// paging by the 30 % rule, the start request and its answers (event over, stamina short, no
// usable battle data), the stamina dialogs, the request flags after a failure, and the back key.
#include <algorithm>
#include <fstream>
#include <sstream>
#include <typeinfo>

#include "Classes/UI/Quest/Select/QuestSelFixture.h"
#include "UI/ItemView.h"
#include "UI/ModalDlg.h"
#include "UI/NetworkModalDlg.h"
#include "UI/ControlButton.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/ControlButton.h"
#include "UI/QZPan.h"
#include "UI/QZPanGestureRecognizer.h"
#include "UI/Other/RecLayer.h"
#include "UI/Quest/QuestMap.h"
#include "UI/Quest/StartConf.h"
#include "engine/device/UserDefault.h"
#include "UI/Quest/StartConfItem.h"
#include "UI/Shop/Shop.h"
#include "UI/Unit/UnitItem.h"
#include "engine/base/Array.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/text/LabelBMFont.h"
#include "engine/text/LabelTTF.h"
#include "model/RowValue.h"
#include "model/User.h"
#include "battle/BattleEnter.h"
#include <cjson/cJSON.h>
#include "recording/Recorder.h"
#include "recording/RecordingLog.h"
#include "server/ScriptedAnswer.h"
#include "support/TestSupport.h"

using N_UI::StartConf;
using N_UI::StartConfItem;

namespace unittest {
namespace {

// The tests share a small world with one stage and six decks. open() puts the player's choices
// into the host's send dictionary, loads the departure screen and pushes it over the quest map;
// the tests then tap, pan or call the screen and look at its pages, the top dialog, the top layer
// and the requests the server received.
class StartConfTest : public QuestSelFixture {
protected:
    void SetUp() override {
        QuestSelFixture::SetUp();
        kind(10, "Ten");
        kind(20, "Helper");
        // The arguments of unit() are its uid, its kind and its level, so units 1, 2 and 3 have
        // levels 10, 11 and 12.
        unit(1, 10, 10);
        unit(2, 10, 11);
        unit(3, 10, 12);
        unit(4, 10, 10);
        // Deck 2 is the active one and holds units 1 to 3, whose average level is (10 + 11 + 12) /
        // 3 = 11. The tests measure the helper's cap against that number.
        decks(2, {{4}, {1, 2, 3}, {1}, {1}, {1}, {1}});
        // World 1, area 3 and stage 102 must match the ids that open() sends, or the screen would
        // have no stage to show.
        world(1, "W");
        area(3, 1, "A");
        stage(102, 3, 1, 0, 5);
        player(50);
    }
    void TearDown() override {
        // The switch is static and would carry over into the next test, so it is turned off here
        // even when an assertion ended the test early.
        recording::Recorder::setSupported(false);
        QuestSelFixture::TearDown();
    }
    // The departure over the quest map, with a helper of that level unless helperId is "0"; pushed
    // and settled unless told to leave it entering.
    StartConf* open(const std::string& helperLevel = "30", const char* isFriend = "0", const char* helperId = "77",
                    bool settle = true) {
        N_UI::BaseScene* host = enter(1, 0);
        if (!host) return nullptr;
        settleHost();
        // The choices are written before the screen is created, so they are there from the start
        // of its life. A helper_id of "0" stands for no helper.
        engine::Dictionary* send = host->getSendDictionary(true);
        for (const auto& kv : std::vector<std::pair<const char*, std::string>>{
                 {"world_id", "1"}, {"area_id", "3"}, {"stage_id", "102"}, {"helper_id", helperId},
                 {"helper_unit_id", "20"}, {"helper_unit_lv", helperLevel}})
            send->setObject(engine::String::create(kv.second), kv.first);
        auto* screen = dynamic_cast<StartConf*>(N_UI::loadCCB2(StartConf::kLoaderInfo));
        if (!screen) return nullptr;
        // The row with relation and nickname describes the helper, so without a helper load()
        // isn't called at all.
        if (std::string(helperId) != "0") {
            auto* row = engine::Dictionary::create();
            row->setObject(engine::String::create(isFriend), "is_friend");
            row->setObject(engine::String::create("Nick"), "unit_nickname");
            screen->load(row, nullptr);
        }
        host->pushLayer(screen, true, true);
        // Returning here leaves the transition running, for a test that wants to watch the screen
        // enter.
        if (!settle) return screen;
        settleHost();
        frames(30);
        return screen;
    }
    // Steps until the screen is on top, shown and still entering; false when that never happens.
    bool stepIntoEntering(StartConf* screen) {
        N_UI::BaseScene* host = N_UI::BaseScene::get();
        // The limit of 120 frames turns a screen that never enters into a failed test instead of a
        // hang. The state is checked before each step, so one that already holds isn't stepped
        // over, and the transition is still running on return.
        for (int i = 0; i < 120; ++i) {
            if (top() == screen && host->getIsTransition() && screen->isVisible()) return true;
            frames(1);
        }
        return false;
    }
    // Taps a button of the screen as a player does: at its centre, which the window must hold.
    void tapButton(StartConf* screen, const char* name) {
        engine::Node* button = screen->member(name);
        ASSERT_NE(button, nullptr) << name;
        const engine::Point p = centre(button);
        const engine::Size win = director()->getWinSize();
        // A failed assertion leaves only this helper, not the test that called it, so callers also
        // check what the tap brought about.
        ASSERT_TRUE(p.x >= 0 && p.y >= 0 && p.x <= win.width && p.y <= win.height)
            << name << " has its centre at (" << p.x << ", " << p.y << "), outside the window";
        tap(p);
    }
    static N_UI::UnitItem* thumb(StartConfItem* page, int i) {
        return dynamic_cast<N_UI::UnitItem*>(page->getItemView()->getItem(i));
    }
    // Builds the record of a finished sideways pan: tx is the distance, negative to the left, and
    // moved tells whether the finger ever passed the threshold. As ended is set, one call of
    // didPan() decides the paging.
    static QZPan* panRecord(float tx, bool moved) {
        QZPan* p = QZPan::create();
        p->translation = engine::Point(tx, 0);
        p->moved = moved;
        p->ended = true;
        return p;
    }
    std::string dialogText() {
        auto* d = dynamic_cast<N_UI::ModalDlg*>(N_UI::BaseScene::get()->getTopModalDlg());
        // The fixed text stands for no dialog, or one without a comment, so a comparison fails
        // with a readable message instead of reading through null.
        return d && d->getComment() ? d->getComment()->getString() : "<none>";
    }
};

TEST_F(StartConfTest, ThePagesShowTheDecksWithTheHelperCappedAtTheAverage) {
    StartConf* screen = open("30", "0");
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->getTag(), StartConf::kNodeTag);
    // The index counts from 0 and the deck id from 1, so the active deck 2 is page 1.
    EXPECT_EQ(screen->getCurrentIndex(), 1) << "the active deck first";
    EXPECT_EQ(labelText(screen->member("stageName")), "Stage 102");
    StartConfItem* page = screen->page(1);
    ASSERT_NE(page, nullptr);
    // The current page hangs in the middle holder team1, with its neighbours in team0 and team2,
    // ready for a swipe either way.
    EXPECT_EQ(page->getParent(), screen->member("team1"));
    EXPECT_EQ(screen->page(0)->getParent(), screen->member("team0"));
    EXPECT_EQ(screen->page(2)->getParent(), screen->member("team2"));
    // Levels 10, 11 and 12: the helper of 30 is shown at 11, in red.
    EXPECT_EQ(RowValue::text(page->getHelperUnit(), "level"), "11");
    EXPECT_EQ(RowValue::text(page->getHelperUnit(), "level_label_red"), "1");
    EXPECT_EQ(RowValue::text(page->getHelperUnit(), "unit_nickname"), "Nick");
    EXPECT_EQ(labelText(page->member("friendLabel")), "冒険者");
    EXPECT_TRUE(page->member("noSkill")->isVisible());
    EXPECT_FALSE(page->member("friendSkill")->isVisible());
    // Deck 2 has only three units, yet the list keeps all five slots, so a position in the list is
    // a position in the deck.
    ASSERT_EQ(page->getUnitList()->count(), 5u) << "the five slots, without the helper";
    // The pointers are compared: the team refers to the very same list object, not to a copy with
    // equal contents.
    EXPECT_EQ(page->getTeam()->objectForKey("stage"), static_cast<engine::Object*>(page->getUnitList()));
    EXPECT_EQ(RowValue::text(page->getTeam(), "leaderIndex"), "1");
    EXPECT_EQ(page->getDeckId(), 2);

    // A friend's helper at the average keeps its level and its skill labels.
    director()->reset();
    // Lets go of the autoreleased objects of the closed screen now, before the next one is opened.
    engine::AutoreleasePool::current()->drain();
    screen = open("11", "1");
    ASSERT_NE(screen, nullptr);
    page = screen->page(1);
    EXPECT_EQ(RowValue::text(page->getHelperUnit(), "level"), "11");
    // The key is absent, not "0": a level of 11 against an average of 11 isn't above the cap, so
    // nothing is lowered or marked.
    EXPECT_FALSE(page->getHelperUnit()->objectForKey("level_label_red"));
    EXPECT_FALSE(page->member("noSkill")->isVisible());

    // Without a helper the relation label hides and no helper unit is kept.
    director()->reset();
    engine::AutoreleasePool::current()->drain();
    screen = open("0", "0", "0");
    ASSERT_NE(screen, nullptr);
    // Null is the sign for no helper, so code that reads the helper unit has to check for it.
    EXPECT_EQ(screen->page(1)->getHelperUnit(), nullptr);
    EXPECT_FALSE(screen->page(1)->member("friendLabel")->isVisible());
}

TEST_F(StartConfTest, AUidWhoseLow32BitsAreZeroIsAUnitNotAnEmptySlot) {
    // 4294967296 is 2 to the power of 32. Cut down to 32 bits it becomes 0, which would look like
    // an empty slot.
    unit(4294967296LL, 10, 20);
    // Deck 3 is page 2. It gets the large uid in slot 1 and the level 10 unit in slot 2. Empty
    // slots don't count towards the average: (20 + 10) / 2 = 15, not 30 / 5 = 6.
    sql("UPDATE u_deck SET unit_uid_1 = '4294967296', unit_uid_2 = '1' WHERE deck_id = '3';");
    StartConf* screen = open();
    ASSERT_NE(screen, nullptr);
    StartConfItem* page = screen->page(2);
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->getUnitList()->count(), 5u);
    auto* first = dynamic_cast<engine::Dictionary*>(page->getUnitList()->objectAtIndex(0));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(RowValue::text(first, "unit_uid"), "4294967296");
    EXPECT_EQ(RowValue::text(first, "level"), "20");
    // Levels 20 and 10: the helper of 30 is capped at their average.
    EXPECT_EQ(RowValue::text(page->getHelperUnit(), "level"), "15");
}

TEST_F(StartConfTest, PagingByTheThirtyPercentRule) {
    StartConf* screen = open();
    ASSERT_NE(screen, nullptr);
    const float w = screen->getContentSize().width;
    struct Case {
        float tx;
        bool moved;
        int index;
    };
    // The cases run one after another on the same screen, so each starts from the page the last
    // one left: 1, 1, 2, 1, 1. The limit has to be exceeded, as exactly 30 % isn't enough, and a
    // long distance counts for nothing when moved is false.
    const Case cases[] = {
        {-0.3f * w, true, 1},   // exactly 30 %: springs back
        {-0.31f * w, true, 2},  // next page
        {0.31f * w, true, 1},   // previous page
        {-0.9f * w, false, 1},  // never past the threshold: snaps at once
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tx);
        screen->didPan(panRecord(c.tx, c.moved));
        // Gives the slide or the spring back time to finish before the positions are read.
        seconds(0.3f);
        EXPECT_EQ(screen->getCurrentIndex(), c.index);
        // After every pan the strip is back at its middle position and the current page hangs in
        // team1. A turn therefore moves the pages between the holders and doesn't leave the strip
        // shifted.
        EXPECT_FLOAT_EQ(screen->member("teams")->getPositionX(), w * 0.5f);
        EXPECT_EQ(screen->page(c.index)->getParent(), screen->member("team1"));
    }
    // At the first page a swipe to the right springs back.
    screen->didPan(panRecord(0.5f * w, true));
    // The first swipe went from page 1 to page 0. The second finds no page before it, so the index
    // stays at 0 instead of going to -1.
    seconds(0.3f);
    screen->didPan(panRecord(0.5f * w, true));
    seconds(0.3f);
    EXPECT_EQ(screen->getCurrentIndex(), 0);
    // On the first page the left holder is empty, because no page comes before it.
    EXPECT_EQ(screen->member("team0")->getChildrenCount(), 0u);
}

TEST_F(StartConfTest, StartAnswers) {
    startServer();
    struct Case {
        const char* json;
        std::string dialog;
    };
    // Each refusal has its own way out: code 2 says the event is over, code 1 offers a full
    // recovery for 3 stones, and any other answer without usable battle data ends in the error
    // text.
    const std::vector<Case> cases = {
        {R"({"is_success":"0","code":"2"})", "イベントは終了しています。"},
        {R"({"is_success":"0","code":"1","current_stamina":"2","max_stamina":"20"})",
         "魔石3個を使用して\nスタミナを全回復しますか？\n\n現在0個所持しています"},
        {R"({"is_success":"0","code":"7"})", "エラーが発生しました: 1"},
        // Without "is_success" it is still the start's answer: the battle entry finds no data.
        {R"({"code":"3"})", "エラーが発生しました: 1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        // The answer is scripted before the tap, because the request goes out as soon as the
        // button is pressed.
        m_server->script("quest/set_savedata", standin::ScriptedAnswer::ok(c.json));
        StartConf* screen = open();
        ASSERT_NE(screen, nullptr);
        // A dialog lying over the screen would catch the tap meant for the button, so the top one
        // is taken away first.
        N_UI::BaseScene::get()->removeModalDlg();
        tapButton(screen, "startBtn");  // the answer's dialog below says the tap reached it
        // The pending flag falls when the answer has been handled; the frames after it let the
        // dialog come up.
        ASSERT_TRUE(waitFor([&] { return !screen->isStartPending(); }));
        frames(3);
        EXPECT_EQ(dialogText(), c.dialog);
        EXPECT_EQ(top(), screen) << "the player stays on the screen";
        N_UI::BaseScene::get()->removeModalDlg();
        // Takes the whole scene down, so the next case opens its screen on a fresh host.
        director()->reset();
        engine::AutoreleasePool::current()->drain();
    }
    const auto sent = requestsTo("quest/set_savedata");
    // One request for each case: a refusal must not make the screen send the start again.
    ASSERT_EQ(sent.size(), 4u);
    engine::Dictionary* params = paramsOf(sent[0]);
    // The server gets the deck's id, 2, not the page index, which is 1.
    EXPECT_EQ(RowValue::text(params, "deck_num"), "2");
    EXPECT_EQ(RowValue::text(params, "stage_id"), "102");
    // The request carries the helper's real level of 30. The cap to 11 is made for the page and
    // must not leak into what is sent.
    EXPECT_EQ(RowValue::text(params, "helper_unit_lv"), "30");
}

TEST_F(StartConfTest, TheEventIsOverAnswerLeadsBackToTheQuestMapAlone) {
    startServer();
    m_server->script("quest/set_savedata", standin::ScriptedAnswer::ok(R"({"is_success":"0","code":"2"})"));
    StartConf* screen = open();
    ASSERT_NE(screen, nullptr);
    N_UI::BaseScene* host = N_UI::BaseScene::get();
    host->removeModalDlg();
    // At least two layers now, so that the single layer counted at the end proves the stack was
    // replaced.
    ASSERT_GE(host->layerCount(), 2);
    tapButton(screen, "startBtn");
    ASSERT_TRUE(waitFor([&] { return dynamic_cast<N_UI::ModalDlg*>(host->getTopModalDlg()) != nullptr; }));
    auto* dlg = dynamic_cast<N_UI::ModalDlg*>(host->getTopModalDlg());
    EXPECT_EQ(dialogText(), "イベントは終了しています。");
    seconds(0.5f);  // the dialog's opening
    tap(dlg->getBtnOK());
    // The map can be on top while the change to it is still running, so both conditions are needed
    // before the layers are counted.
    ASSERT_TRUE(waitFor([&] { return dynamic_cast<N_UI::QuestMap*>(host->_topLayer()) && !host->getIsTransition(); }));
    settleHost();
    EXPECT_EQ(host->layerCount(), 1) << "every layer replaced by the map";
    EXPECT_EQ(host->modalDlgCount(), 0u);
    EXPECT_FALSE(voskbattle::BattleEnter::isLoaded());
}

TEST_F(StartConfTest, AFailedStartLeavesNothingOutstanding) {
    startServer();
    // An error answer takes another path than "is_success":"0": it opens a network dialog, and the
    // screen stays pending until that dialog is answered.
    m_server->script("quest/set_savedata", standin::ScriptedAnswer::error("170201", "no event"));
    StartConf* screen = open();
    ASSERT_NE(screen, nullptr);
    N_UI::BaseScene* host = N_UI::BaseScene::get();
    host->removeModalDlg();
    tapButton(screen, "startBtn");
    N_UI::NetworkModalDlg* dialog = nullptr;
    ASSERT_TRUE(waitFor([&] {
        // Network dialogs are looked up in the running scene, not on the host's stack of modal
        // dialogs.
        for (N_UI::NetworkDialog* d : N_UI::NetworkDialog::openIn(director()->getRunningScene()))
            if (auto* m = dynamic_cast<N_UI::NetworkModalDlg*>(d)) dialog = m;
        return dialog != nullptr;
    }));
    screen->prevPressed(nullptr, 0);  // the back key waits while the start is out
    EXPECT_EQ(top(), screen);
    // Sends the button its release event directly, without going through a touch position.
    dialog->getBtnOK()->sendActionsForControlEvents(engine::kControlEventTouchUpInside);
    frames(3);
    // Closing the dialog must undo both effects of the start: the pending flag and the lock on the
    // pan's touches. With either left behind, the player could not go back or could not page.
    EXPECT_FALSE(screen->isStartPending());
    EXPECT_TRUE(screen->pan()->isTouchEnabled());
    // A later deck answer reloads the page and enters no battle.
    host->removeModalDlg();
    // Entering again asks for the decks once more. A start still marked as pending could make that
    // answer pass for the start's own.
    screen->onEnter();
    frames(5);
    EXPECT_EQ(top(), screen);
    EXPECT_EQ(host->modalDlgCount(), 0u);
    tapTitled(screen, "戻る");
    settleHost();
    EXPECT_NE(top(), screen) << "back works again";
}

TEST_F(StartConfTest, StaminaDialogs) {
    StartConf* screen = open();
    ASSERT_NE(screen, nullptr);
    N_UI::BaseScene* host = N_UI::BaseScene::get();
    host->removeModalDlg();
    sql("INSERT INTO u_stamina_fruit_info (key, num, expire_datetime) VALUES (1, '2', '');");
    // 20 of 20 leaves nothing to recover, so no dialog is offered even with fruit in stock.
    screen->addUseFruitDlg(20, 20);
    EXPECT_EQ(host->modalDlgCount(), 0u) << "full: nothing";
    struct Case {
        int current, max;
        const char* text;
    };
    // A fruit gives 10 at most and never more than is missing: 20 - 13 = 7 in the first case,
    // while the 25 missing in the second are cut to 10.
    for (const Case& c : {Case{13, 20, "スタミナの実を使うと\nスタミナが7回復します"},
                          Case{0, 25, "スタミナの実を使うと\nスタミナが10回復します"}}) {
        screen->addUseFruitDlg(c.current, c.max);
        // rfind with position 0 tests whether the dialog begins with the text; what follows it is
        // left open.
        EXPECT_EQ(dialogText().rfind(c.text, 0), 0u) << dialogText();
        host->removeModalDlg();
    }
    // Two stones: the recovery leads to the shop offer, and "yes" to the shop.
    User* user = User::getInstance();
    // Two stones are one short of the 3 that a full recovery costs.
    user->setProperty("magic_stone_num", engine::String::create("2"));
    User::destroyInstance();
    // The argument 1 is the answer "yes", here and in purchaseMagicStone() below.
    screen->recoverStaminaCallback(1);
    EXPECT_EQ(dialogText(), "魔石が足りません\nショップへ移動しますか？");
    host->removeModalDlg();
    screen->purchaseMagicStone(1);
    settleHost();
    EXPECT_NE(dynamic_cast<N_UI::Shop*>(top()), nullptr);
}

TEST_F(StartConfTest, TheRecordingButtonExplainsOnceThenOpensTheSettings) {
    recording::Recorder::setSupported(true);  // else the button hides
    StartConf* screen = open();
    ASSERT_NE(screen, nullptr);
    N_UI::BaseScene* host = N_UI::BaseScene::get();
    host->removeModalDlg();
    tapButton(screen, "rec");
    // The stored flag remembers that the explanation was given. The default passed here is false,
    // so true can only come from the tap.
    EXPECT_TRUE(engine::UserDefault::getInstance()->getBoolForKey("fLobi", false)) << "the tap reached the button";
    EXPECT_EQ(host->modalDlgCount(), 1u) << "the explanation first";
    EXPECT_EQ(top(), screen);
    host->removeModalDlg();
    // The same tap now finds the flag set and goes straight to the settings, with no dialog
    // between.
    tapButton(screen, "rec");
    settleHost();
    EXPECT_NE(dynamic_cast<N_UI::RecLayer*>(top()), nullptr);
}

// The page's own team button lies above the footer too, where a tap reaches it.
TEST_F(StartConfTest, ThePageTeamButtonLiesAboveTheFooter) {
    StartConf* screen = open();
    ASSERT_NE(screen, nullptr);
    engine::Node* footer = N_UI::BaseScene::get()->member("footer");
    ASSERT_NE(footer, nullptr);
    // The footer's upper edge is turned into world coordinates, because the footer, the page and
    // the screen each have their own coordinate space.
    const float footerTop = footer->convertToWorldSpace(engine::Point(0, footer->getContentSize().height)).y;
    engine::Node* teamButton = nullptr;
    for (engine::Object* o : screen->page(screen->getCurrentIndex())->getChildren()->objects())
        if (auto* b = dynamic_cast<engine::ControlButton*>(o)) teamButton = b;
    ASSERT_NE(teamButton, nullptr);
    // The point (0, 0) is the button's lower left corner, so the whole button lies above the
    // footer, not just its centre.
    EXPECT_GT(teamButton->convertToWorldSpace(engine::Point(0, 0)).y, footerTop);
    EXPECT_GT(screen->member("markPosNode")->convertToWorldSpace(engine::Point(0, 0)).y, footerTop)
        << "the page dots too";
}

// The screen base's back screen: hidden while the screen enters (its "Enter" timeline), shown once
// the pages have entered, hidden from the moment the recording settings pushed over them start
// their transition, hidden again while it enters on the way back, shown after, hidden again as the
// back button takes the screen away.
TEST_F(StartConfTest, TheBackScreenHidesWhileTheScreenChanges) {
    engine::UserDefault::getInstance()->setBoolForKey("fHelper", true);
    // With this flag stored, the explanation counts as given, so the first tap on the recording
    // button opens the settings.
    engine::UserDefault::getInstance()->setBoolForKey("fLobi", true);
    recording::Recorder::setSupported(true);
    // Opened without settling, because the hidden state only shows while the transition is
    // running.
    StartConf* screen = open("30", "0", "77", false);
    ASSERT_NE(screen, nullptr);
    engine::Node* back = layoutMember(screen, "bgScreen");
    ASSERT_NE(back, nullptr);
    ASSERT_TRUE(stepIntoEntering(screen)) << "the screen enters over its timeline";
    EXPECT_FALSE(back->isVisible()) << "hidden while entering";
    settleHost();
    EXPECT_TRUE(back->isVisible());
    tapButton(screen, "rec");
    // Read right after the tap, with no settling between, so the check below sees the back screen
    // as the transition begins.
    auto* settings = dynamic_cast<N_UI::RecLayer*>(top());
    ASSERT_NE(settings, nullptr) << "the recording button pushed the settings";
    EXPECT_FALSE(back->isVisible());
    settleHost();
    EXPECT_FALSE(back->isVisible()) << "hidden while the settings are over it";
    tapTitled(settings, "戻る");
    ASSERT_TRUE(stepIntoEntering(screen)) << "the way back enters over the timeline too";
    EXPECT_FALSE(back->isVisible()) << "hidden while entering again";
    settleHost();
    ASSERT_EQ(top(), screen);
    EXPECT_TRUE(back->isVisible());

    // Popping the screen can free it together with its children. The two references keep both
    // pointers valid for the checks after the tap and are given back at the end.
    screen->retain();
    back->retain();
    tap(screen->getChildByTag(1));
    frames(1);
    EXPECT_NE(top(), screen) << "the back button popped the screen";
    EXPECT_FALSE(back->isVisible());
    back->release();
    screen->release();
}

TEST_F(StartConfTest, ASuccessfulStartEntersTheBattleAndStartsTheRecording) {
    std::ifstream in(testsupport::sourceDir() + "/tools/battle/fixtures/quest_simple.json");
    std::stringstream file;
    file << in.rdbuf();
    // The server sends each member of the hand-off as a JSON text.
    cJSON* parsed = cJSON_Parse(file.str().c_str());
    ASSERT_NE(nullptr, parsed);
    cJSON* texts = cJSON_CreateObject();
    for (cJSON* member = parsed->child; member; member = member->next) {
        // Members that are strings already are taken over as they are, and anything else is
        // printed as JSON: an object {"a":1} becomes the text "{\"a\":1}". The printed text can be
        // freed right away, because cJSON keeps its own copy, and for a string member the pointer
        // is null and there is nothing to free.
        char* text = cJSON_IsString(member) ? nullptr : cJSON_PrintUnformatted(member);
        cJSON_AddStringToObject(texts, member->string, text ? text : member->valuestring);
        cJSON_free(text);
    }
    char* printed = cJSON_PrintUnformatted(texts);
    std::stringstream handOff;
    handOff << printed;
    // The stream has copied the text by now, so the buffer and both trees can go.
    cJSON_free(printed);
    cJSON_Delete(texts);
    cJSON_Delete(parsed);
    startServer();
    // The hand-off is put in without quotes, so battle_data is an object whose members are texts,
    // not one long string.
    m_server->script("quest/set_savedata",
                     standin::ScriptedAnswer::ok(R"({"is_success":"1","spend_stamina":"0","deck_id":"2","stamina":"40",)"
                                                 R"("stamina_updated_at":"1718422200","battle_data":)" +
                                                 handOff.str() + "}"));
    // Starting a recording takes both this stored switch and a recorder marked as supported; both
    // are set before the screen opens.
    engine::UserDefault::getInstance()->setBoolForKey("is_lobiRec_enable", true);
    // Empties the log first, so a "startCapturing" found later belongs to this start.
    recording::RecordingLog::clear();
    recording::Recorder::setSupported(true);
    StartConf* screen = open();
    ASSERT_NE(screen, nullptr);
    N_UI::BaseScene::get()->removeModalDlg();
    tapButton(screen, "startBtn");
    // If the battle never loads, the text of the dialog on show is printed and tells why the start
    // was refused.
    ASSERT_TRUE(waitFor([] { return voskbattle::BattleEnter::isLoaded(); })) << dialogText();
    const auto& calls = recording::RecordingLog::lines();
    EXPECT_NE(calls.end(), std::find(calls.begin(), calls.end(), "startCapturing")) << "recording on: it starts";
    // The stored setting is shared between tests, so it is switched off again for those that
    // follow.
    engine::UserDefault::getInstance()->setBoolForKey("is_lobiRec_enable", false);
    recording::Recorder::setSupported(false);
}

}  // namespace
}  // namespace unittest
