// Each screen of the host's table, opened as vosk_screens opens it (by its opener's tap or call,
// over its opener, the sample player held by the stand-in server), shows in the members its
// screen fills from data what the sample world holds: the results of the sample quest, won and
// lost, the stones alike in the header and the stone detail, the arena's countdown, the login's
// bonus and helpers' log, the missions and a mission's detail, the medal offers, the rates, the
// helpers, the friends, the units, materials and events, the village's harvests and level-up; the
// player's own rows come by the start's requests.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iterator>
#include <regex>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "ShownScreens.h"
#include "UI/BaseScene.h"
#include "app/BillingManager.h"
#include "UI/DataLayer.h"
#include "UI/Gacha/CoinTradeUnitItem.h"
#include "engine/base/Dictionary.h"
#include "engine/scene/Node.h"
#include "engine/widgets/ControlButton.h"
#include "model/RowValue.h"
#include "model/Tutorial.h"
#include "server/SamplePlayer.h"
#include "services/JsonBridge.h"
#include "support/ScreenFixture.h"

namespace {

using shownscreens::Screen;

// What a member shows: a text, a text holding what follows '~', or (kAny) some text.
constexpr const char* kAny = "<any text>";

struct Shows {
    const char* member;
    const char* text;
};

class ScreensShowTheirDataTest : public testsupport::ScreenFixture {
protected:
    void dropModels() override { shownscreens::dropModels(); }
    void releaseReaders() override { shownscreens::releaseReaders(); }

    void SetUp() override {
        testsupport::ScreenFixture::SetUp();
        // The shop's billing keeps the player's models: a fresh one for this test's.
        BillingManager::destroyInstance();
        sql(shownscreens::sampleRows());
        if (!m_server) startServer();
        standin::SamplePlayer::serve(*m_server, shownscreens::kArenaStamp, shownscreens::sampleAnswers());
        ASSERT_TRUE(shownscreens::loadThePlayer(steps())) << "the player's rows load from the server";
        setUser(sampleUser());
        clock.setSeconds(shownscreens::kEntryTime);
        host = enterHost(0, 0);
        ASSERT_NE(host, nullptr);
        ASSERT_TRUE(settled(host->_topLayer(), shownscreens::takesTouches)) << "the home settles";
        shownscreens::keepTutorial();
    }

    void TearDown() override {
        BillingManager::destroyInstance();
        testsupport::ScreenFixture::TearDown();
    }

    // The sample player's user base, as the header's answer gives it.
    static std::vector<std::pair<std::string, std::string>> sampleUser() {
        std::vector<std::pair<std::string, std::string>> values;
        auto* base = dynamic_cast<engine::Dictionary*>(
            JsonBridge::JSONObjectWithString(standin::SamplePlayer::userBase(shownscreens::kArenaStamp)));
        if (base)
            for (const std::string& key : base->keys()) values.emplace_back(key, RowValue::text(base, key));
        return values;
    }

    // As each picture starts: the sample rows and the player's rows afresh, a new host on the home.
    void freshStart() {
        const shownscreens::SampleRowsInPlace sample = shownscreens::sampleRowsInPlace();
        sql(sample.wipe + sample.rows);
        shownscreens::releaseReaders();
        ASSERT_TRUE(shownscreens::loadThePlayer(steps())) << "the player's rows load from the server";
        setUser(sampleUser());
        shownscreens::restoreTutorial();
        host = enterHost(0, 0);
        ASSERT_NE(host, nullptr);
        ASSERT_TRUE(settled(host->_topLayer(), shownscreens::takesTouches)) << "the home settles";
    }

    shownscreens::Steps steps() {
        shownscreens::Steps s;
        s.pass = [this](float t) {
            seconds(t);
            waitIdle();
        };
        s.until = [this](const std::function<bool()>& done) { return waitFor(done); };
        s.answerNext = [this](const std::string& func, const std::string& data) {
            m_server->script(func, standin::ScriptedAnswer::raw("{\"result\":\"OK\",\"data\":" + data + "}"));
        };
        return s;
    }

    // Up and ready for a second in a row, what it opened over itself closed as a player closes it.
    bool settled(N_UI::DataLayer* screen, const std::function<bool(N_UI::DataLayer*)>& ready) {
        int quiet = 0;
        for (int i = 0; i < 3600 && quiet < 60; ++i) {
            frames(1);
            waitIdle();
            N_UI::BaseScene* now = N_UI::BaseScene::get();
            if (!now || shownscreens::closeAsAPlayer(now)) {
                quiet = 0;
                continue;
            }
            const bool on = !now->getIsTransition() && now->_topLayer() == screen && (!ready || ready(screen));
            quiet = on ? quiet + 1 : 0;
        }
        return quiet >= 60;
    }

    const Screen* entry(const std::string& name) {
        const auto it = std::find_if(m_all.begin(), m_all.end(), [&](const Screen& s) { return name == s.name; });
        return it == m_all.end() ? nullptr : &*it;
    }

    // The entry's screen as vosk_screens shows it: over its opener, as the game brings it up.
    N_UI::DataLayer* show(const std::string& name) {
        const Screen* s = entry(name);
        if (!s) return nullptr;
        if (s->opener && !show(s->opener)) return nullptr;
        N_UI::DataLayer* screen = nullptr;
        if (s->reach) {
            screen = s->reach(steps());
        } else {
            screen = s->build();
            if (!screen) return nullptr;
            if (s->prepare) s->prepare(screen);
            N_UI::BaseScene::get()->pushLayer(screen, s->header, s->footer);
        }
        return screen && settled(screen, s->ready) ? screen : nullptr;
    }

    engine::Node* open(const std::string& name) {
        for (const shownscreens::Dialog& d : shownscreens::dialogs()) {
            if (name != d.name) continue;
            if (d.over && !show(d.over)) return nullptr;
            engine::Node* dialog = d.reach ? d.reach(steps()) : d.open();
            // Looked at half a second on, as vosk_screens draws it (the harvest closes itself at a second).
            seconds(0.5f);
            waitIdle();
            return dialog;
        }
        return nullptr;
    }

    // The texts of the labels (a button's: its title) below root that their layout names member,
    // in tree order.
    static std::vector<std::string> textsOf(engine::Node* root, const std::string& member) {
        std::vector<std::string> out;
        if (!root) return out;
        if (root->getLayoutMemberName() == member) {
            auto* button = dynamic_cast<engine::ControlButton*>(root);
            out.push_back(button ? button->getTitleForState(engine::kControlStateNormal) : testsupport::labelText(root));
        }
        if (root->getChildren())
            for (engine::Object* o : root->getChildren()->objects())
                for (const std::string& t : textsOf(static_cast<engine::Node*>(o), member)) out.push_back(t);
        return out;
    }

    static void expectShows(engine::Node* root, const std::string& what, const std::vector<Shows>& shown) {
        ASSERT_NE(root, nullptr) << what << " comes up";
        for (const Shows& s : shown) {
            std::string member = s.member;
            engine::Node* in = root;
            if (member.rfind("header.", 0) == 0) {
                member = member.substr(7);
                in = N_UI::BaseScene::get();
            }
            const std::vector<std::string> texts = textsOf(in, member);
            ASSERT_FALSE(texts.empty()) << what << ": " << s.member;
            // The first of the members so named that shows a text (a list's first row).
            std::string text = texts.front();
            for (const std::string& t : texts)
                if (!t.empty() && t != "<none>") {
                    text = t;
                    break;
                }
            if (s.text[0] == '~')
                EXPECT_NE(std::string::npos, text.find(s.text + 1)) << what << ": " << s.member << " shows " << text;
            else if (std::string(s.text) == kAny)
                EXPECT_TRUE(!text.empty() && text != "<none>") << what << ": " << s.member << " shows nothing";
            else
                EXPECT_EQ(s.text, text) << what << ": " << s.member;
        }
    }

    N_UI::BaseScene* host = nullptr;
    const std::vector<Screen> m_all = shownscreens::screens();
};

TEST_F(ScreensShowTheirDataTest, TheResultsOfTheSampleQuestShowItsAnswerWonAndLost) {
    const struct {
        const char* screen;
        std::vector<Shows> shown;
    } cases[] = {
        {"PlayerExp", {{"stageName", "暗い洞窟"}, {"getExp", "60"}, {"getMoney", "300"}, {"getMana", "40"}}},
        // Titled as won: the answer's "win" is read alike by the controller and the screen.
        {"UnitExp", {{"title", "獲得経験値"}, {"stageName", "暗い洞窟"}, {"unitGetExp", "150"}, {"name0", "スライム"}}},
        {"UnitExp of a lost quest", {{"title", "クエスト失敗"}, {"unitGetExp", "30"}, {"name1", "ゴブリン"}}},
        {"ClearRewardLayer", {{"stageName", "暗い洞窟"}}},
        {"FirstClearLayer", {{"stageName", "暗い洞窟"}, {"clearReward0", "ゴールドを1000獲得した！"}}},
        {"FriendAppli", {{"helperName", "カイ"}, {"comment", "よろしく！"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.screen);
        expectShows(show(c.screen), c.screen, c.shown);
        freshStart();
    }
}

// The tutorial's screens show what its masters hold for its player at their checkpoint: the
// results of tutorial battle 3, the team with the drawn unit, the helper, the units to pick; and
// the player is back to a finished tutorial once each is drawn.
TEST_F(ScreensShowTheirDataTest, TheTutorialsScreensShowTheTutorialsData) {
    const struct {
        const char* screen;
        std::vector<Shows> shown;
    } cases[] = {
        {"TutoPlayerExpLayer",
         {{"stageName", "試練3"}, {"getMorny", "300"}, {"getMana", "40"}, {"getExp", "25"}, {"afterRank", "2"},
          {"word0", "スタミナ上限UP!"}, {"before0", "20"}, {"after0", "22"}, {"header.level", "2"},
          {"header.userMoney", "300"}}},
        {"TutoUnitExpLayer", {{"stageName", "試練3"}, {"unitGetExp", "40"}, {"name0", "ユニット202"}, {"afterLevel0", "2"}}},
        {"TutoClearRewardLayer", {{"stageName", "試練3"}}},
        {"TutoFirstClearLayer", {{"stageName", "試練3"}}},
        {"TutoQuestAreaLayer", {{"stageName", "試練3"}, {"needStamina", "-3"}}},
        {"TutoHelperLayer", {{"soul", "20"}}},
        // The helper the choice handed on fills the sixth slot.
        {"TutoStartConfLayer", {{"name", "試練3"}, {"enagy0", "14"}, {"enagy5", "20"}, {"friendSkill", "剛力"}}},
        {"TutoBaseSelectLayer", {{"energy", "14"}, {"level", "Lv.1"}}},
        {"TutoReinforceScene", {{"hp", "900"}, {"attack", "120"}, {"expMore", "29"}}},
        {"TutoMaterialSelectLayer", {{"energy", "14"}}},
        {"TutoUnitInfo", {{"name", "ユニット202"}, {"hp", "900"}, {"needSoul", "14"}}},
        {"TutoTeamLayer", {{"skillName", "剛力"}, {"energy", "14"}, {"hp", "900"}}},
        {"TutoTeamOrgLayer", {{"energy", "14"}, {"numUnit", "5/100"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.screen);
        expectShows(show(c.screen), c.screen, c.shown);
        freshStart();
        Tutorial* tutorial = Tutorial::getInstance();
        EXPECT_TRUE(tutorial->isFinished()) << "the tutorial's checkpoint is left behind";
        Tutorial::destroyInstance();
    }
}

TEST_F(ScreensShowTheirDataTest, EachScreenOpenedByItsOpenerShowsTheSampleWorld) {
    const struct {
        const char* screen;
        std::vector<Shows> shown;
    } cases[] = {
        // The stones the header, the shop and the stone detail show are the server's.
        {"Shop", {{"header.userMagicStone", "25"}}},
        {"ColosseumTop", {{"result", "12勝5敗"}, {"titlePt", "450pt"}, {"bpMoreTime", kAny}}},
        {"MissionInfoLayer", {{"head", "(3/8項目達成)"}, {"missionTitle", kAny}, {"advance", kAny}}},
        // The helpers with their level, points, cost and comment.
        {"HelperLayer", {{"name", kAny}, {"teamLevel", kAny}, {"soul", kAny}, {"friendPt", kAny}, {"comment", kAny}}},
        {"CoinTradeLayer", {{"totalCoin", "所持メダル：120枚"}, {"limitTradeTime", "!2027/01/31まで交換可能!"}}},
        // The mission under way that its row opened, with its count and reward.
        {"MissionDetaileLayer",
         {{"missionTitle", "モンスターを5回合成"}, {"mission", "強化合成をする"}, {"advance", "3/5"},
          {"itemName", "ゴールド × 5,000"}}},
        {"FriendDetaileLayer", {{"friendName", kAny}, {"level", kAny}, {"unitName", kAny}}},
        {"FriendSearchResultLayer", {{"friendName", "サクラ"}, {"comment", "フレンド募集中です"}, {"unitName", "ゴブリン"}}},
        {"EvolutionScene", {{"lv", kAny}, {"afterHP", "360"}, {"needMoney", kAny}}},
        // The base picked in its picker and three materials in theirs: the level they lead to, the
        // experience and the gold, the first material in the first slot.
        {"ReinforceScene with its base",
         {{"lv", "1"}, {"afterLv", "2"}, {"getExp", "130"}, {"needMoney", "300"}, {"level", "Lv.MAX"}}},
        {"RecipeCreateLayer", {{"needMana", kAny}, {"need1", kAny}, {"have1", kAny}}},
        {"UnitDetail", {{"hp", kAny}, {"expMore", kAny}}},
        {"FriendInviteToolLayer", {{"id", "VSK4821"}, {"count", "2人"}}},
        // The tool's message with the code in it, under the title of the button pressed.
        {"FriendInviteLayer", {{"viewTitle", "Facebookで招待"}, {"word", "一緒に冒険しよう！\n招待コード「VSK4821」を入力すると魔石がもらえるよ。"}}},
        // The units, the materials and the events, as the server's lists gave them.
        {"UnitBox", {{"numUnit", "25/100"}}},
        {"MaterialLayer", {{"materialName", "鉄"}, {"count", "× 10"}}},
        {"QuestSpecial", {{"questName", "イベントクエスト"}, {"limitTime", "~分"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.screen);
        expectShows(show(c.screen), c.screen, c.shown);
        freshStart();
    }
}

// The player's own rows are the server's, asked for by the start's loads as after a login; the
// sample rows give master rows only, beside the player's property row.
TEST_F(ScreensShowTheirDataTest, ThePlayersOwnRowsComeByTheStartsRequestsAndTheSampleRowsAreMasterRows) {
    static const std::regex kInto(R"(INTO\s+(\w+))", std::regex::icase);
    const std::string rows = shownscreens::sampleRowsInPlace().rows;
    std::set<std::string> tables;
    for (std::sregex_iterator it(rows.begin(), rows.end(), kInto), end; it != end; ++it) tables.insert((*it)[1]);
    ASSERT_FALSE(tables.empty());
    for (const std::string& t : tables) EXPECT_TRUE(t.rfind("m_", 0) == 0 || t == "u_user_info") << t;

    m_server->clearRequests();
    freshStart();
    std::vector<std::string> asked;
    for (const standin::ReceivedRequest& r : m_server->requests())
        if (!r.func.empty()) asked.push_back(r.func);
    const std::vector<std::string> loads = {"partstutorial", "accessory/index", "village", "collection",
                                            "unit",          "mypage/get_header", "deck/get", "quest"};
    ASSERT_GE(asked.size(), loads.size());
    EXPECT_EQ(loads, std::vector<std::string>(asked.begin(), asked.begin() + static_cast<long>(loads.size())));
}

// The unit tab shows each unit offer by its unit's banner (the picture carries its name), with its
// price and the exchanges left on its button, which is off for the offer beyond the medals held.
TEST_F(ScreensShowTheirDataTest, TheMedalExchangeShowsEachUnitOfferByItsBannerAndPrice) {
    N_UI::DataLayer* screen = show("CoinTradeLayer");
    ASSERT_NE(screen, nullptr);
    std::vector<N_UI::CoinTradeUnitItem*> cells;
    std::function<void(engine::Node*)> find = [&](engine::Node* n) {
        if (auto* cell = dynamic_cast<N_UI::CoinTradeUnitItem*>(n)) cells.push_back(cell);
        if (n->getChildren())
            for (engine::Object* o : n->getChildren()->objects()) find(static_cast<engine::Node*>(o));
    };
    find(screen);
    const struct {
        const char* banner;
        const char* title;
        bool on;
    } offers[] = {{"banner_medal_0001.png", "100枚で交換する\n（あと1回まで）", true},
                  {"banner_medal_0002.png", "300枚で交換する（無制限）", false}};
    ASSERT_EQ(cells.size(), std::size(offers));
    for (size_t i = 0; i < cells.size(); ++i) {
        SCOPED_TRACE(offers[i].banner);
        EXPECT_EQ(offers[i].banner, cells[i]->getPictName());
        auto* trade = dynamic_cast<engine::ControlButton*>(cells[i]->member("trade"));
        ASSERT_NE(trade, nullptr);
        EXPECT_EQ(offers[i].title, trade->getTitleForState(engine::kControlStateNormal));
        EXPECT_EQ(offers[i].on, trade->isEnabled());
    }
}

TEST_F(ScreensShowTheirDataTest, EachDialogOpenedByItsOpenerShowsTheSampleWorld) {
    const struct {
        const char* dialog;
        std::vector<Shows> shown;
    } cases[] = {
        {"StoneDetailDlg", {{"buyStone", "10個"}, {"freeStone", "15個"}}},
        {"GachaProbabilityDlg", {{"word", "★5 : 3％ → 1％\n★4 : 12％ → 9％\n★3 : 85％ → 90％\n"}}},
        // The bonus of the days in a row and in all, the helpers' log with its points.
        {"LoginDlg", {{"word", "~◆通算ログイン 12日目！"}, {"word", "~あと3日だよ。"}}},
        {"LoginDlg of helpers", {{"word", "~4人の冒険者の助っ人をしました"}, {"word", "~現在240pt持っています"}}},
        // Each harvest names the spring tapped and shows what the server's answer gave.
        {"VillageGetDlg", {{"dlgName", "森の泉から材料をゲット！！"}, {"count", "× 3"}, {"materialName", "鉄"}}},
        {"VillageGetDlg of gold", {{"dlgName2", "金の鉱山からゴールドをゲット！！"}, {"getPoint", "× 12,000"}}},
        {"VillageGetDlg of mana", {{"dlgName2", "魔力の泉からマナをゲット！！"}, {"getPoint", "× 10"}}},
        // The level-up of the spring that was not ready, as the server's check and level-up answer.
        {"VillageLvUpConfirmDlg", {{"titleLabel", "湖の泉 Lv.1 → Lv.2"}, {"upInfo", "素材が2時間に2個"}}},
        {"VillageLvUpCompleteDlg", {{"comment", "湖の泉Lv\nがあがりました！"}}},
        // The rare units the player chose: the reinforcement's materials, the sale's units.
        {"UnitWarnDlg", {{"comment", "~強化をしてよろしいですか"}, {"level", "Lv.MAX"}}},
        {"UnitWarnDlg2", {{"comment", "~売却をしてよろしいですか"}, {"level", "Lv.MAX"}}},
        // The stage the reinforcement's answer opened.
        {"SubQuestDlg", {{"areaName", "エリア名：はじまりの森"}, {"questName", "クエスト名：迷子の子猫"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dialog);
        expectShows(open(c.dialog), c.dialog, c.shown);
        while (N_UI::BaseScene::get() && N_UI::BaseScene::get()->hasModalDlg()) N_UI::BaseScene::get()->removeModalDlg();
        freshStart();
    }
}

}  // namespace
