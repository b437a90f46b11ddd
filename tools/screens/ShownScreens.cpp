#include "ShownScreens.h"

#include <regex>
#include <set>
#include <string>

#include "UI/Arena/ColosseumAchieveReward.h"
#include "UI/CloseModalDlg.h"
#include "UI/ControlButton.h"
#include "UI/ModalLayer.h"
#include "UI/WebWin.h"
#include "engine/scene/Scene.h"
#include "UI/EditModalDlg.h"
#include "UI/ModalDlg.h"
#include "UI/NetworkModalDlg.h"
#include "UI/FirstDescriptionDlg.h"
#include "UI/OrderDlg.h"
#include "UI/Village/VillageGetDlg.h"
#include "UI/Village/VillageLvUpCompleteDlg.h"
#include "UI/Village/VillageLvUpConfirmDlg.h"
#include "UI/Item.h"
#include "UI/ItemTableView.h"
#include "UI/ItemView.h"
#include "UI/Quest/QuestStageDetailDlg.h"
#include "UI/Unit/UnitInfo.h"
#include "engine/device/GLView.h"
#include "engine/widgets/EditBox.h"
#include "UI/Unit/Accessory/AccessorySaleDlg.h"
#include "UI/Unit/UnitCaching/UnitCachingDlg.h"
#include "UI/Quest/SubQuestDlg.h"
#include "UI/Unit/UnitWarnDlg.h"
#include "controller/QuestController.h"
#include "controller/ReinforcementController.h"
#include "UI/NetworkLayer.h"
#include "engine/base/Value.h"
#include "engine/device/GLView.h"
#include "engine/base/Array.h"
#include "UI/Gacha/GachaProbabilityDlg.h"
#include "UI/MyPage/LoginDlg.h"
#include "UI/Other/StaminaGetStoneDlg.h"
#include "UI/Other/StaminaWarnDlg.h"
#include "UI/Shop/AgeVerificationDlg.h"
#include "UI/Shop/ScaleTwo.h"
#include "UI/Shop/StoneDetailDlg.h"
#include "UI/Village/MaterialBox/MaterialDetaileLayer.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/device/UserDefault.h"
#include "controller/MypageController.h"
#include "services/ControllerBase.h"
#include "services/GameUtil.h"
#include "services/JsonBridge.h"
#include "engine/scene/Director.h"
#include "UI/Arena/ColosseumRank.h"
#include "UI/Arena/ColosseumResult.h"
#include "UI/Arena/ColosseumTeam.h"
#include "UI/Arena/ColosseumTop.h"
#include "UI/Arena/OpponentSelect.h"
#include "UI/BaseScene.h"
#include "UI/DataLayer.h"
#include "UI/Gacha/CoinTradeLayer.h"
#include "UI/Gacha/GachaFriendLayer.h"
#include "UI/Gacha/GachaGetResult.h"
#include "UI/Gacha/GachaLayer.h"
#include "UI/Gacha/GachaListScene.h"
#include "UI/LoaderInfo.h"
#include "UI/Mission/MissionDetaileLayer.h"
#include "UI/Mission/MissionInfoLayer.h"
#include "UI/MyPage/MyPage.h"
#include "UI/MyPage/PresentBoxLayer.h"
#include "UI/Other/BannerList/BannerListLayer.h"
#include "UI/Other/DataInstallLayer.h"
#include "UI/Other/FliFliLayer.h"
#include "UI/Other/FliFliRewardLayer.h"
#include "UI/Other/Friend/FriendApplyPendingLayer.h"
#include "UI/Other/Friend/FriendDetaileLayer.h"
#include "UI/Other/Friend/FriendIdInputLayer.h"
#include "UI/Other/Friend/FriendInviteLayer.h"
#include "UI/Other/Friend/FriendInviteToolLayer.h"
#include "UI/Other/Friend/FriendListLayer.h"
#include "UI/Other/Friend/FriendScene.h"
#include "UI/Other/Friend/FriendSearchLayer.h"
#include "UI/Other/Friend/FriendSearchResultLayer.h"
#include "UI/Other/Friend/PlayerDetaileLayer.h"
#include "UI/Other/Help/HelpCategryLayer.h"
#include "UI/Other/Help/HelpLayer.h"
#include "UI/Other/Option.h"
#include "UI/Other/OtherScene.h"
#include "UI/Other/RecLayer.h"
#include "UI/Other/StaminaRecoverLayer.h"
#include "UI/Other/SupportLayer.h"
#include "UI/Other/Transfer/DataTransferIssue.h"
#include "UI/Other/Transfer/DataTransferSetLayer.h"
#include "UI/Quest/ClearRewardLayer.h"
#include "UI/Quest/FirstClearLayer.h"
#include "UI/Quest/FriendAppli.h"
#include "UI/Quest/HelperLayer.h"
#include "UI/Quest/PlayerExp.h"
#include "UI/Quest/QuestArea.h"
#include "UI/Quest/QuestMap.h"
#include "UI/Quest/QuestSpecial.h"
#include "UI/Quest/QuestSpecialArea.h"
#include "UI/Quest/StartConf.h"
#include "UI/Quest/UnitExp.h"
#include "UI/Shop/Shop.h"
#include "UI/Shop/ShopLimitedLayer.h"
#include "UI/Tutorial/TutoBaseSelectLayer.h"
#include "UI/Tutorial/TutoClearRewardLayer.h"
#include "UI/Tutorial/TutoFirstClearLayer.h"
#include "UI/Tutorial/TutoGachaLayer.h"
#include "UI/Tutorial/TutoGachaListScene.h"
#include "UI/Tutorial/TutoGetUnit.h"
#include "UI/Tutorial/TutoHelperLayer.h"
#include "UI/Tutorial/TutoMaterialSelectLayer.h"
#include "UI/Tutorial/TutoPlayerExpLayer.h"
#include "UI/Tutorial/TutoQuestAreaLayer.h"
#include "UI/Tutorial/TutoReinforceScene.h"
#include "UI/Tutorial/TutoStartConfLayer.h"
#include "UI/Tutorial/TutoTeamLayer.h"
#include "UI/Tutorial/TutoTeamOrgLayer.h"
#include "UI/Tutorial/TutoUnitExpLayer.h"
#include "UI/Tutorial/TutoUnitInfo.h"
#include "UI/Tutorial/TutoUnitScene.h"
#include "UI/Unit/Accessory/AccessoryLayer.h"
#include "UI/Unit/BaseSelect.h"
#include "UI/Unit/Evolution/EvolutionScene.h"
#include "UI/Unit/Reinforce/MaterialSelect.h"
#include "UI/Unit/Reinforce/ReinforceScene.h"
#include "UI/Unit/Team/Team.h"
#include "UI/Unit/Team/TeamOrg2.h"
#include "UI/Unit/UnitBook/UnitBookLayer.h"
#include "UI/Unit/UnitBox/UnitBox.h"
#include "UI/Unit/UnitCaching/UnitCaching.h"
#include "UI/Unit/UnitDetail.h"
#include "UI/Unit/UnitLayer.h"
#include "UI/Village/MaterialBox/MaterialLayer.h"
#include "UI/Village/Recipe/RecipeCreateLayer.h"
#include "UI/Village/Recipe/RecipeLayer.h"
#include "UI/Village/VillageScene.h"
#include "UI/LoaderInfo.h"
#include "UI/Unit/Team/TeamInfo.h"
#include "UI/Unit/UnitItem.h"
#include "model/Accessory.h"
#include "model/Collection.h"
#include "model/PartsTutorial.h"
#include "FixturePackages.h"
#include "controller/TutorialController.h"
#include "server/TutorialDesk.h"
#include "services/DataManager.h"
#include "model/UnitAbility.h"
#include "model/UserLevelMaster.h"
#include "model/Campaign.h"
#include "model/Deck.h"
#include "model/Friend.h"
#include "model/Material.h"
#include "model/NaviComment.h"
#include "model/Player.h"
#include "model/QuestArea.h"
#include "model/QuestEvent.h"
#include "model/ModelContainer.h"
#include "java/JavaVM.h"
#include "sensors/MotionSensor.h"
#include "model/QuestStage.h"
#include "model/RowValue.h"
#include "model/QuestWorld.h"
#include "model/StaminaFruit.h"
#include "model/Tutorial.h"
#include "model/UnitBox.h"
#include "model/UnitMaster.h"
#include "model/User.h"

namespace shownscreens {

namespace {

// These raise the layer area above the bars (changeZorder(5, 10, 15)) as they open.
bool drawsOverBars(const char* name) {
    static const std::set<std::string> kOver = {"TutoReinforceScene", "TutoTeamLayer", "TutoUnitScene"};
    return kOver.count(name) > 0;
}

// The team pagers keep the pages beside the shown one in these.
std::set<std::string> offPages(const char* name) {
    static const std::set<std::string> kPagers = {"ColosseumTeam", "StartConf", "Team"};
    if (kPagers.count(name)) return {"team0", "team2"};
    return {};
}

template <class T>
Screen layer(const char* name) {
    return {name, T::kLoaderInfo.header, T::kLoaderInfo.footer, drawsOverBars(name),
            [] { return N_UI::loadCCB2(T::kLoaderInfo); }, offPages(name), {}, nullptr, {}};
}

template <class T>
Screen trans(const char* name) {
    return {name, T::kTransInfo.header, T::kTransInfo.footer, drawsOverBars(name),
            [] { return N_UI::loadCCB(T::kTransInfo); }, offPages(name), {}, nullptr, {}};
}

// The screen as its opener readies it.
Screen with(Screen s, std::function<void(N_UI::DataLayer*)> prepare) {
    s.prepare = std::move(prepare);
    return s;
}

// The screen pushed over the one that opens it.
Screen over(Screen s, const char* opener) {
    s.opener = opener;
    return s;
}

// Its openers push it with the header hidden.
Screen withoutHeader(Screen s) {
    s.header = false;
    return s;
}

// The shop and the home screen load their dialogs (and the shop its pack list) at twice the
// content scale.
using N_UI::ScaleTwo;

engine::Dictionary* row(std::initializer_list<std::pair<const char*, const char*>> values) {
    engine::Dictionary* d = engine::Dictionary::create();
    for (const auto& v : values) d->setObject(engine::String::create(v.second), v.first);
    return d;
}

// The arena's matching answer as the team screen hands it on: six opponents and the team.
engine::Dictionary* opponents() {
    engine::Array* rows = engine::Array::create();
    const char* const names[] = {"カイ", "リン", "ソウ", "ミナ", "ジン", "レイ"};
    for (int i = 0; i < 6; ++i) {
        const std::string id = std::to_string(3001 + i), points = std::to_string(350 + 150 * i);
        engine::Dictionary* r = row({{"name", names[i]}, {"level", "45"}, {"leader_unit_id", i % 2 ? "2" : "1"},
                                     {"leader_unit_level", "30"}, {"race_id", "2"}, {"colosseum_win", "5"},
                                     {"colosseum_lose", "2"}});
        r->setObject(engine::String::create(id), "user_id");
        r->setObject(engine::String::create(points), "colosseum_point");
        rows->addObject(r);
    }
    engine::Dictionary* reply = row({{"result", "OK"}, {"tag", "colosseum_match"}, {"team", "1"}});
    reply->setObject(rows, "data");
    return reply;
}

// The shop's limited offers (the product rows of types 2 and 3, with the list's time), as the
// shop hands them to its pack list.
engine::Dictionary* limitedOffers() {
    engine::Array* rows = engine::Array::create();
    const char* const titles[] = {"初心者パック", "週末限定パック", "月末パック", "記念パック"};
    for (int i = 0; i < 4; ++i) {
        engine::Dictionary* r = row({{"type", i % 2 ? "3" : "2"}, {"comment", "魔石とモンスターのセット"},
                                     {"price", "480"}, {"magic_stone", "5"}, {"time", "1700000000"}});
        r->setObject(engine::String::create(std::string("limited") + std::to_string(i)), "product_id");
        r->setObject(engine::String::create(titles[i]), "title");
        rows->addObject(r);
    }
    engine::Dictionary* data = engine::Dictionary::create();
    data->setObject(rows, "data");
    return data;
}

// The nearby search: the device gives a position while the screen is up (it enters the search
// as it opens), and once it has, the player shakes the phone; then the device's answer is given
// back as it was.
std::vector<double>& positionBefore() {
    static std::vector<double> before;
    return before;
}

void givePosition(N_UI::DataLayer*) {
    java::JavaVM* vm = java::JavaVM::shared();
    positionBefore() = vm->answers().location;
    vm->answers().location = {139.7, 35.6};
}

void shake(N_UI::DataLayer*, const std::function<void(float)>& pass) {
    sensors::MotionSensor* sensor = sensors::MotionSensor::getInstance();
    for (double v : {3.0, 0.1, 0.9, 0.0}) {
        pass(1.0f);
        sensor->sendSample(v, v, v);
    }
    pass(0.5f);
    java::JavaVM::shared()->answers().location = positionBefore();
}

// The sample answer of func as a controller hands it on: {"data": its data}; empty when none.
engine::Dictionary* answerOf(const std::string& func) {
    for (const auto& [f, data] : sampleAnswers())
        if (f == func)
            if (auto* d = dynamic_cast<engine::Dictionary*>(JsonBridge::JSONObjectWithString("{\"data\":" + data + "}")))
                return d;
    return engine::Dictionary::create();
}

engine::Node* topDialog() {
    N_UI::BaseScene* host = N_UI::BaseScene::get();
    engine::Node* holder = host ? host->getDialogHolder() : nullptr;
    engine::Array* held = holder ? holder->getChildren() : nullptr;
    return held && held->count() > 0 ? dynamic_cast<engine::Node*>(held->lastObject()) : nullptr;
}

N_UI::DataLayer* topScreen() {
    N_UI::BaseScene* host = N_UI::BaseScene::get();
    return host ? host->_topLayer() : nullptr;
}

// The screen that comes over the one below once done() has brought it (a tap, a call).
N_UI::DataLayer* cameOver(const Steps& steps, const std::function<bool()>& done) {
    N_UI::DataLayer* below = topScreen();
    if (!below || !done()) return nullptr;
    N_UI::DataLayer* shown = nullptr;
    steps.until([&] {
        N_UI::DataLayer* top = topScreen();
        if (top && top != below) shown = top;
        return shown != nullptr;
    });
    return shown;
}

// Brought up by a tap on the button titled title of the screen below, where it is drawn.
std::function<N_UI::DataLayer*(const Steps&)> byButton(std::string title) {
    return [title](const Steps& steps) { return cameOver(steps, [&] { return tap(titled(topScreen(), title)); }); };
}

// The same screen with the tab titled so tapped: its page changes in place.
std::function<N_UI::DataLayer*(const Steps&)> byTab(std::string title) {
    return [title](const Steps& steps) {
        N_UI::DataLayer* shown = topScreen();
        if (!tap(titled(shown, title))) return static_cast<N_UI::DataLayer*>(nullptr);
        steps.pass(1.0f);
        return shown;
    };
}

// The sample quest's answers, won and lost: the fifth stage of the forest with the sample team
// (units 1 and 2), its figures after the battle those the server holds for the player.
std::string questAnswer(bool won) {
    if (!won)
        return R"({"win":"0","is_giveup":"0","deck_unit_data":{"unit_uids":["1","2"],"unit_levels":["1","1"],)"
               R"("unit_exps":["30","30"],"unit_friendships":["0","0"],"unit_before_levels":["1","1"],)"
               R"("unit_get_exp":"30"},"deck_unit_unlock":[],"magic_stone_num":"25",)"
               R"("stamina":{"stamina":"24","stamina_update_datetime":"1767000000"}})";
    return R"({"win":"1","user_data":{"level":"3","exp":"1060","money":"8800","magic_stone_num":"25",)"
           R"("village_point":"310","stamina":"24","stamina_updated_at":"1767000000","max_stamina":"24",)"
           R"("before_level":"3","before_exp":"1000","get_exp":"60","get_money":"300","get_village_point":"40"},)"
           R"("deck_unit_data":{"unit_uids":["1","2"],"unit_levels":["2","1"],"unit_exps":["150","90"],)"
           R"("unit_friendships":["5","5"],"unit_before_levels":["1","1"],"unit_get_exp":"150"},)"
           R"("drop_unit_records":[{"unit_uid":"40","unit_id":"2","level":"1","exp":"0"}],)"
           R"("drop_item_data":[{"item_type":"5","item_id":"11","num":"2"}],)"
           R"("helper_data":{"helper_point":"5","is_friend":"0","user_id":"3001","name":"カイ","level":"45",)"
           R"("leader_unit_id":"2","leader_unit_level":"30","profile_comment":"よろしく！","colosseum_point":"600",)"
           R"("ability_1":"0","ability_2":"0","ability_3":"0","accessory_id":"0"},)"
           R"("stage_data":{"stage_id":"105","stage_name":"暗い洞窟","is_new_clear":"1","is_area_clear":"0"},)"
           R"("clear_reward_data":{"reward_unit":[],"reward_items":[{"item_type":"1","item_id":"0","quantity":"1000"},)"
           R"({"item_type":"9","item_id":"0","quantity":"50"},{"item_type":"5","item_id":"12","quantity":"2"}],)"
           R"("reward_unit_unlock":[]},"stage_clear_unlock":[{"unlock_stage_id":"106"}],"deck_unit_unlock":[],)"
           R"("drop_unit_unlock":[],"unlock_area_ids":[],"unlock_world_ids":[]})";
}

// The battle's exit as the game runs it: the report sent, the server's answer mirrored by the
// quest controller, then the result screens in a new host scene, as BaseScene::replaceSceneFromBattle
// takes them (won: the whole answer, the player's experience; lost: its data with the stage's row,
// the units' experience).
class QuestExit : public N_UI::NetworkLayer {
public:
    explicit QuestExit(bool won) : m_won(won) {}
    bool report() {
        engine::Dictionary* params = engine::Dictionary::create();
        params->setObject(engine::Integer::create(105), "stage_id");
        params->setObject(engine::Integer::create(1), "battle_seq");
        engine::Array* seqs = engine::Array::create();
        seqs->addObject(engine::Integer::create(1));
        params->setObject(seqs, "seq");
        params->setObject(engine::Integer::create(m_won ? 1 : -1), "win");
        return m_quest.setBattleResult(this, completion(), params);
    }
    bool answered() const { return m_answered; }

private:
    void onControllerCompleted(engine::Object* reply) override {
        m_answered = true;
        auto* result = dynamic_cast<engine::Dictionary*>(reply);
        auto* data = result ? dynamic_cast<engine::Dictionary*>(result->objectForKey("data")) : nullptr;
        if (m_won) {
            N_UI::BaseScene::replaceSceneFromBattle(result, N_UI::BaseScene::kSceneQuest, 1, true, false);
        } else if (data) {
            data->setObject(row({{"stage_name", "暗い洞窟"}, {"is_new_clear", "0"}, {"stage_id", "105"}}), "stage_data");
            N_UI::BaseScene::replaceSceneFromBattle(data, N_UI::BaseScene::kSceneQuest, 4, true, false);
        }
        if (reply) reply->release();
    }

    QuestController m_quest;
    bool m_won;
    bool m_answered = false;
};

// The top screen of the host scene that replaces host, once its transition is over.
N_UI::DataLayer* nextHostScreen(const Steps& steps, N_UI::BaseScene* host) {
    N_UI::DataLayer* shown = nullptr;
    steps.until([&] {
        N_UI::BaseScene* now = N_UI::BaseScene::get();
        if (now && now != host && !now->getIsTransition() && now->_topLayer()) shown = now->_topLayer();
        return shown != nullptr;
    });
    return shown;
}

// The quest's result as the game brings it: the stand-in server answers the report with the
// sample answer, the exit hands it on; the first result screen of the new host.
N_UI::DataLayer* questResult(const Steps& steps, bool won) {
    N_UI::BaseScene* host = N_UI::BaseScene::get();
    if (!host) return nullptr;
    steps.answerNext("quest/set_battledata", questAnswer(won));
    auto* exit = new QuestExit(won);
    exit->autorelease();
    host->addChild(exit);
    if (!exit->report()) return nullptr;
    return nextHostScreen(steps, host);
}

// A tap at the middle of the window, as a player taps a guide or a result on.
void tapTheWindow(const Steps& steps) {
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    const engine::Point at(win.width * 0.5f, win.height * 0.5f);
    engine::GLView* glView = engine::Director::getInstance()->getOpenGLView();
    glView->touchBegin(1, at);
    glView->touchEnd(1, at);
    steps.pass(1.0f);
}

// The result screen that follows the one shown once the player has tapped it on (a tap a
// second, each page of it read, until the next comes).
N_UI::DataLayer* nextResult(const Steps& steps) {
    N_UI::DataLayer* below = topScreen();
    N_UI::DataLayer* shown = nullptr;
    for (int taps = 0; below && !shown && taps < 10; ++taps) {
        tapTheWindow(steps);
        N_UI::DataLayer* top = topScreen();
        if (top && top != below) shown = top;
    }
    return shown;
}

// The sample won quest's answer as the quest controller hands it on ({"data": its data}), and
// its data as the result screens hand it on (for a screen built alone).
engine::Dictionary* wonResult() {
    auto* d = dynamic_cast<engine::Dictionary*>(JsonBridge::JSONObjectWithString("{\"data\":" + questAnswer(true) + "}"));
    return d ? d : engine::Dictionary::create();
}

engine::Dictionary* wonData() {
    auto* d = dynamic_cast<engine::Dictionary*>(JsonBridge::JSONObjectWithString(questAnswer(true)));
    return d ? d : engine::Dictionary::create();
}

// The home's mission list as it hands it on: {"data": the badges' "missions"}.
engine::Dictionary* missionList() {
    auto* data = dynamic_cast<engine::Dictionary*>(answerOf("badges")->objectForKey("data"));
    engine::Dictionary* list = engine::Dictionary::create();
    if (engine::Object* missions = data ? data->objectForKey("missions") : nullptr) list->setObject(missions, "data");
    return list;
}

// The index-th cell of the top screen's list named list, tapped where it is drawn.
bool tapCell(const char* list, int index) {
    std::vector<engine::Node*> cells;
    engine::Node* view = nullptr;
    std::function<void(engine::Node*, bool)> find = [&](engine::Node* n, bool inList) {
        if (inList && dynamic_cast<N_UI::Item*>(n)) {
            cells.push_back(n);
            return;
        }
        if (!inList && n->getLayoutMemberName() == list) view = n;
        inList = inList || n->getLayoutMemberName() == list;
        if (n->getChildren())
            for (engine::Object* o : n->getChildren()->objects()) find(static_cast<engine::Node*>(o), inList);
    };
    if (N_UI::DataLayer* top = topScreen()) find(top, false);
    if (index >= static_cast<int>(cells.size()) || !view || !view->getParent()) return false;
    // Only a cell the list shows takes a finger (one scrolled under a bar would tap the bar).
    engine::Node* cell = cells[index];
    const engine::Rect box = cell->boundingBox();
    const engine::Point at = cell->getParent()->convertToWorldSpace(engine::Point(box.getMidX(), box.getMidY()));
    const engine::Rect shown = view->boundingBox();
    const engine::Point low = view->getParent()->convertToWorldSpace(shown.origin);
    const engine::Point high = view->getParent()->convertToWorldSpace(engine::Point(shown.getMaxX(), shown.getMaxY()));
    if (at.x < low.x || at.y < low.y || at.x > high.x || at.y > high.y) return true;
    return tap(cell);
}

// Brought up by a tap on a cell of the list below: the first of its first cells that brings one.
std::function<N_UI::DataLayer*(const Steps&)> byCell(const char* list) {
    return [list](const Steps& steps) -> N_UI::DataLayer* {
        N_UI::DataLayer* below = topScreen();
        for (int i = 0; below && i < 30; ++i) {
            if (!tapCell(list, i)) return nullptr;
            steps.pass(0.5f);
            if (topScreen() != below) return topScreen();
        }
        return nullptr;
    };
}

// The dialog that comes over the screen once done() has brought it.
engine::Node* dialogCame(const Steps& steps, const std::function<bool()>& done) {
    engine::Node* before = topDialog();
    if (!done()) return nullptr;
    engine::Node* shown = nullptr;
    steps.until([&] {
        engine::Node* d = topDialog();
        if (d && d != before) shown = d;
        return shown != nullptr;
    });
    return shown;
}

// A dialog brought up by a tap on the top screen's button titled title (its answer awaited).
std::function<engine::Node*(const Steps&)> dialogByButton(std::string title) {
    return [title](const Steps& steps) { return dialogCame(steps, [&] { return tap(titled(topScreen(), title)); }); };
}

// The first button below root that carries tag.
engine::Node* tagged(engine::Node* root, int tag) {
    if (!root) return nullptr;
    if (dynamic_cast<engine::ControlButton*>(root) && root->getTag() == tag) return root;
    if (root->getChildren())
        for (engine::Object* o : root->getChildren()->objects())
            if (engine::Node* hit = tagged(static_cast<engine::Node*>(o), tag)) return hit;
    return nullptr;
}

// The first text field below root.
engine::EditBox* field(engine::Node* root) {
    if (!root) return nullptr;
    if (auto* box = dynamic_cast<engine::EditBox*>(root)) return box;
    if (root->getChildren())
        for (engine::Object* o : root->getChildren()->objects())
            if (engine::EditBox* hit = field(static_cast<engine::Node*>(o))) return hit;
    return nullptr;
}

Screen reached(Screen s, std::function<N_UI::DataLayer*(const Steps&)> reach) {
    s.reach = std::move(reach);
    return s;
}

Screen whenTouched(Screen s) {
    s.ready = takesTouches;
    return s;
}

// A home screen that logs in afresh (its last login long ago), as after a day away.
void homeLoggingIn() {
    engine::UserDefault::getInstance()->setIntegerForKey(MypageController::kLastPostLoginTimeKey, 0);
    N_UI::BaseScene* host = N_UI::BaseScene::get();
    // Built as the footer builds a screen, at the device's factor, not at the 1 the home shown
    // now keeps for its unit stage.
    engine::Director* director = engine::Director::getInstance();
    const float shown = director->getContentScaleFactor();
    director->setContentScaleFactor(N_UI::BaseScene::deviceScaleFactor());
    N_UI::DataLayer* home = N_UI::loadCCB2(N_UI::MyPage::kLoaderInfo);
    director->setContentScaleFactor(shown);
    if (home && host) host->replaceAllLayers(home, true, true);
}

// The login's dialog of kind (1 its bonus, 2 its helpers' log) as the home opens it after its login.
engine::Node* loginDialog(const Steps& steps, int kind) {
    homeLoggingIn();
    engine::Node* shown = nullptr;
    int seen = 0;
    steps.until([&] {
        auto* d = dynamic_cast<N_UI::LoginDlg*>(topDialog());
        if (!d) return false;
        if (d != shown) ++seen, shown = d;
        if (seen >= kind) return true;
        // The bonus read, the player goes on to the helpers' log.
        steps.pass(1.0f);
        tap(titled(d, "OK"));
        return false;
    });
    return seen >= kind ? shown : nullptr;
}

// The top screen once its transition is over and its entrance has played (a replaced screen's
// successor).
N_UI::DataLayer* settledTop(const Steps& steps) {
    const bool up = steps.until([] {
        N_UI::BaseScene* host = N_UI::BaseScene::get();
        return host && !host->getIsTransition() && topScreen();
    });
    if (!up) return nullptr;
    steps.pass(1.0f);
    return topScreen();
}

// The units picked in the top screen's grid.
int pickedUnits() {
    auto* grid = dynamic_cast<N_UI::ItemTableView*>(named(topScreen(), "scrollView"));
    return grid ? static_cast<int>(grid->getSelectedUnits().size()) : 0;
}

// The player's taps on the grid's cells, where they are drawn, until count units are picked (the
// grid refuses the base, the units in a team and the favourites).
bool pickUnits(const Steps& steps, int count) {
    for (int i = 0; i < 40 && pickedUnits() < count; ++i) {
        if (!tapCell("scrollView", i)) return false;
        steps.pass(0.5f);
    }
    return pickedUnits() == count;
}

// The materials picked for the reinforcement.
constexpr int kMaterials = 3;

// The reinforcement as a player readies it from the base picker: the first unit the picker
// offers tapped as the base, its first material slot tapped, kMaterials units picked in the
// material picker (all of the sample box's kinds are rare), its OK pressed.
N_UI::DataLayer* reinforcementWithBase(const Steps& steps) {
    N_UI::DataLayer* picker = topScreen();
    if (!byCell("scrollView")(steps) || !settledTop(steps)) return nullptr;
    if (!cameOver(steps, [] { return tapCell("itemView", 0); }) || !settledTop(steps)) return nullptr;
    if (!pickUnits(steps, kMaterials)) return nullptr;
    N_UI::DataLayer* shown = cameOver(steps, [] { return tap(titled(topScreen(), "OK")); });
    return shown && shown != picker ? shown : nullptr;
}

// The server's answer to the reinforcement of the chosen base: a level more, and the sub quest
// of the sample area (stage 107) opened by it.
std::string enhanceAnswer() {
    ReinforcementController reinforcement;
    engine::Dictionary* base = reinforcement.getSelectedBaseItem();
    if (!base) return "{}";
    const std::string level = RowValue::text(base, "level");
    const std::string after = std::to_string(std::atoi(level.c_str()) + 1);
    const std::string skill = RowValue::text(base, "unit_skill_level");
    return R"({"success_status":"2","unit_id":")" + RowValue::text(base, "unit_id") + R"(","unit_uid":")" +
           RowValue::text(base, "unit_uid") + R"(","before_level":")" + level + R"(","after_level":")" + after +
           R"(","before_exp":")" + RowValue::text(base, "exp") + R"(","after_exp":"150","after_atk":"120",)"
           R"("after_hp":"220","before_unit_skill_level":")" + skill + R"(","after_unit_skill_level":")" + skill +
           R"(","after_money":"8500","unlock_stage_ids":["107"]})";
}

// ---- the opening tutorial's screens, as its player at a checkpoint sees them ----

// The tutorial's player at checkpoint, as the tutorial's first screen finds them: the tutorial's
// masters in the app's database (the sample rows put other units and levels there), the stand-in
// server's tutorial progress for that checkpoint handed to the model as the tutorial's controller
// hands it, and the tutorial's simulated player written for the header.
void atTutorialCheckpoint(int checkpoint) {
    DataManager::getInstance()->insert(FixturePackages::tutorialMasterRows().c_str());
    Tutorial* tutorial = Tutorial::getInstance();
    standin::TutorialDesk desk;
    desk.open(checkpoint, FixturePackages::kDrawnUnit, RowValue::text(tutorial->getProperties(), "username"));
    standin::ScriptedAnswer answer;
    desk.answer("tutorial/continue", "{}", answer);
    auto* reply = dynamic_cast<engine::Dictionary*>(JsonBridge::JSONObjectWithString(answer.body));
    if (auto* record = reply ? dynamic_cast<engine::Dictionary*>(reply->objectForKey("data")) : nullptr) {
        tutorial->setProperties(record);
        tutorial->save();
    }
    Tutorial::destroyInstance();
    auto* controller = new TutorialController();
    controller->updateUserData(false, true);
    controller->release();
}

// The tutorial's stage as its masters hold it (its result screens hand it on).
engine::Dictionary* tutorialStage(const char* stage) {
    Tutorial* tutorial = Tutorial::getInstance();
    engine::Dictionary* row = tutorial->getQuestStageMaster(stage);
    Tutorial::destroyInstance();
    return row;
}

// A tutorial screen opened at checkpoint, then given what its opener gives it.
Screen atCheckpoint(Screen s, int checkpoint, std::function<void(N_UI::DataLayer*)> opener = nullptr) {
    s.prepare = [checkpoint, opener](N_UI::DataLayer* screen) {
        atTutorialCheckpoint(checkpoint);
        if (opener) opener(screen);
    };
    return s;
}

// The first result of tutorial battle 3, as the battle's exit opens it: a new host scene on the
// home's layer 2 (the host readies its first screen to run its entrance).
N_UI::DataLayer* tutorialResult(const Steps& steps) {
    N_UI::BaseScene* host = N_UI::BaseScene::get();
    if (!host) return nullptr;
    atTutorialCheckpoint(4);
    N_UI::BaseScene::replaceScene(N_UI::BaseScene::kSceneHome, 2, true, false);
    return nextHostScreen(steps, host);
}

// The reinforcement, from the base selection: its first unit tapped.
N_UI::DataLayer* baseTapped(const Steps& steps) {
    return cameOver(steps, [] {
        auto* select = dynamic_cast<N_UI::TutoBaseSelectLayer*>(topScreen());
        N_UI::ItemView* list = select ? select->itemView() : nullptr;
        return list && list->numItem() > 0 && tap(list->getItem(0));
    });
}

// The material selection, from the reinforcement: its guide tapped on, then its material slot.
N_UI::DataLayer* slotTapped(const Steps& steps) {
    return cameOver(steps, [&] {
        auto* reinforce = dynamic_cast<N_UI::TutoReinforceScene*>(topScreen());
        for (int taps = 0; reinforce && reinforce->isTouchEnabled() && taps < 5; ++taps) tapTheWindow(steps);
        N_UI::ItemView* slots = reinforce ? reinforce->slots() : nullptr;
        return slots && slots->numItem() > 0 && tap(slots->getItem(0));
    });
}

// The departure, from the helper choice: its guide tapped on twice, then the helper.
N_UI::DataLayer* helperTapped(const Steps& steps) {
    return cameOver(steps, [&] {
        auto* helper = dynamic_cast<N_UI::TutoHelperLayer*>(topScreen());
        for (int taps = 0; helper && helper->touchCount() < 2 && taps < 5; ++taps) tapTheWindow(steps);
        N_UI::ItemView* list = helper ? helper->itemView() : nullptr;
        return list && list->numItem() > 0 && tap(list->getItem(0));
    });
}

// The screen of class T that comes once the player has tapped the one shown on (a tap a second,
// until it comes): a result screen's next, a guide's screen.
template <class T>
N_UI::DataLayer* tappedOnTo(const Steps& steps) {
    for (int taps = 0; taps < 10; ++taps) {
        if (auto* shown = dynamic_cast<T*>(topScreen())) return shown;
        tapTheWindow(steps);
    }
    return dynamic_cast<T*>(topScreen());
}

// Opened with the bars its opener shows it with.
Screen withBars(Screen s, bool header, bool footer) {
    s.header = header;
    s.footer = footer;
    return s;
}

}  // namespace

// A result of tutorial battle 3, its stage as the results hand it on, header shown, footer
// hidden, tapped on to from the result before it.
template <class T>
Screen battleThreeResult(const char* name, const char* before) {
    return over(whenTouched(reached(withBars(atCheckpoint(layer<T>(name), 4,
                                                          [](N_UI::DataLayer* s) {
                                                              s->load(tutorialStage("3"), nullptr);
                                                              s->initialize(3);
                                                          }),
                                             true, false),
                                    tappedOnTo<T>)),
                before);
}

std::vector<Screen> screens() {
    using namespace N_UI;
    return {
        layer<AccessoryLayer>("AccessoryLayer"),
        layer<BannerListLayer>("BannerListLayer"),
        layer<BaseSelect>("BaseSelect"),
        // From the unit menu's evolution button (its first note read).
        over(reached(with(layer<BaseSelect>("BaseSelect for the evolution"),
                          [](DataLayer* s) { s->setType(BaseSelect::kTypeEvolution); }),
                     [](const Steps& steps) { return cameOver(steps, [] { return tap(tagged(topScreen(), 3)); }); }),
             "UnitLayer"),
        // From the unit menu's reinforcement button.
        over(reached(with(layer<BaseSelect>("BaseSelect for the reinforcement"),
                          [](DataLayer* s) { s->setType(BaseSelect::kTypeReinforce); }),
                     [](const Steps& steps) { return cameOver(steps, [] { return tap(tagged(topScreen(), 2)); }); }),
             "UnitLayer"),
        // The results of the sample quest, won, each from the one before by the player's tap.
        over(whenTouched(reached(with(layer<ClearRewardLayer>("ClearRewardLayer"),
                                      [](DataLayer* s) { s->load(wonData(), nullptr); }),
                                 nextResult)),
             "UnitExp"),
        trans<CoinTradeLayer>("CoinTradeLayer"),
        // The goods tab, from its tab button.
        over(reached(trans<CoinTradeLayer>("CoinTradeLayer goods"),
                     byTab("アイテム")),
             "CoinTradeLayer"),
        layer<ColosseumAchieveReward>("ColosseumAchieveReward"),
        // The friends' ranking, from the arena's ranking button (its friend list asked first).
        over(reached(layer<ColosseumRank>("ColosseumRank"), byButton("ランキング")), "ColosseumTop"),
        // The overall ranking, from the ranking's tab.
        over(reached(layer<ColosseumRank>("ColosseumRank overall"),
                     byTab("全体")),
             "ColosseumRank"),
        // The battle's confirmation for the first opponent, pushed over the list as its row's tap
        // pushes it.
        over(with(layer<ColosseumResult>("ColosseumResult"),
                  [](DataLayer* s) {
                      s->initialize(1);
                      engine::Dictionary* kept = opponents();
                      kept->setObject(engine::String::create("0"), "index");
                      s->load(kept, nullptr);
                  }),
             "OpponentSelect"),
        layer<ColosseumTeam>("ColosseumTeam"),
        layer<ColosseumTop>("ColosseumTop"),
        layer<DataInstallLayer>("DataInstallLayer"),
        layer<DataTransferIssue>("DataTransferIssue"),
        layer<DataTransferSetLayer>("DataTransferSetLayer"),
        // The evolution of the first unit the evolution's base list offers, tapped there.
        over(reached(layer<EvolutionScene>("EvolutionScene"), byCell("scrollView")), "BaseSelect for the evolution"),
        over(whenTouched(reached(with(layer<FirstClearLayer>("FirstClearLayer"),
                                      [](DataLayer* s) { s->load(wonData(), nullptr); }),
                                 nextResult)),
             "ClearRewardLayer"),
        // The nearby list fills once the player has shaken the phone at a place.
        [] {
            Screen s = with(layer<FliFliLayer>("FliFliLayer"), givePosition);
            s.play = shake;
            return s;
        }(),
        layer<FliFliRewardLayer>("FliFliRewardLayer"),
        // The friend request for the helper who was no friend, after the first clear.
        over(reached(with(layer<FriendAppli>("FriendAppli"), [](DataLayer* s) { s->load(wonData(), nullptr); }), nextResult),
             "FirstClearLayer"),
        layer<FriendApplyPendingLayer>("FriendApplyPendingLayer"),
        // The first friend of the list, tapped there.
        over(reached(layer<FriendDetaileLayer>("FriendDetaileLayer"), byCell("scrollView")), "FriendListLayer"),
        layer<FriendIdInputLayer>("FriendIdInputLayer"),
        // The invitation text of the tool's Facebook button, as its press hands it on.
        over(reached(layer<FriendInviteLayer>("FriendInviteLayer"), byButton("Facebookで招待")), "FriendInviteToolLayer"),
        layer<FriendInviteToolLayer>("FriendInviteToolLayer"),
        layer<FriendListLayer>("FriendListLayer"),
        layer<FriendScene>("FriendScene"),
        layer<FriendSearchLayer>("FriendSearchLayer"),
        // The player found by the id typed into the search's field, once the search is pressed.
        over(reached(layer<FriendSearchResultLayer>("FriendSearchResultLayer"),
                     [](const Steps& steps) {
                         return cameOver(steps, [] {
                             engine::EditBox* box = field(topScreen());
                             if (!box) return false;
                             box->setText("4021");
                             return tap(titled(topScreen(), "検索"));
                         });
                     }),
             "FriendSearchLayer"),
        layer<GachaFriendLayer>("GachaFriendLayer"),
        // The units of a ten-draw, as its last reveal hands the lottery's answer on (the units in the box).
        with(layer<GachaGetResult>("GachaGetResult"),
             [](DataLayer* s) {
                 engine::Array* ids = engine::Array::create();
                 engine::Array* uids = engine::Array::create();
                 engine::Array* fresh = engine::Array::create();
                 for (int i = 0; i < 10; ++i) {
                     ids->addObject(engine::String::create((8 + i) % 2 ? "1" : "2"));
                     uids->addObject(engine::String::create(std::to_string(8 + i)));
                     fresh->addObject(engine::String::create(i < 2 ? "1" : "0"));
                 }
                 engine::Dictionary* drawn = engine::Dictionary::create();
                 drawn->setObject(ids, "unit_ids");
                 drawn->setObject(uids, "unit_uids");
                 drawn->setObject(fresh, "new_unit");
                 s->load(drawn, nullptr);
             }),
        layer<GachaLayer>("GachaLayer"),
        layer<GachaListScene>("GachaListScene"),
        // The help's first category, as the help list opens it.
        with(layer<HelpCategryLayer>("HelpCategryLayer"), [](DataLayer* s) { s->initialize(1); }),
        layer<HelpLayer>("HelpLayer"),
        trans<HelperLayer>("HelperLayer"),
        layer<MaterialLayer>("MaterialLayer"),
        layer<MaterialSelect>("MaterialSelect"),
        // The first mission under way of the list (its second row, below the achieved one), tapped there.
        over(reached(layer<MissionDetaileLayer>("MissionDetaileLayer"),
                     [](const Steps& steps) { return cameOver(steps, [] { return tapCell("scrollView", 1); }); }),
             "MissionInfoLayer"),
        // From the home's mission button, the badges' missions kept by the home.
        over(reached(with(layer<MissionInfoLayer>("MissionInfoLayer"), [](DataLayer* s) { s->load(missionList(), nullptr); }),
                     byButton("ミッション")),
             "MyPage"),
        whenTouched(layer<MyPage>("MyPage")),
        // The matching's answer, as the team screen hands it on.
        with(layer<OpponentSelect>("OpponentSelect"), [](DataLayer* s) { s->load(opponents(), nullptr); }),
        // From the other menu, whose sheet holds the sliders' pictures.
        over(layer<Option>("Option"), "OtherScene"),
        layer<OtherScene>("OtherScene"),
        layer<PlayerDetaileLayer>("PlayerDetaileLayer"),
        whenTouched(reached(with(layer<PlayerExp>("PlayerExp"), [](DataLayer* s) { s->load(wonResult(), nullptr); }),
                            [](const Steps& steps) { return questResult(steps, true); })),
        layer<PresentBoxLayer>("PresentBoxLayer"),
        // Over the map, the area a player tapped recorded as the map's area row records it.
        over(with(trans<N_UI::QuestArea>("QuestArea"),
                  [](DataLayer*) {
                      BaseScene* host = BaseScene::get();
                      engine::Dictionary* send = host ? host->getSendDictionary(true) : nullptr;
                      if (!send) return;
                      send->setObject(engine::String::create("1"), "area_id");
                      send->setObject(engine::String::create("1"), "world_id");
                  }),
             "QuestMap"),
        layer<QuestMap>("QuestMap"),
        // From the map's event button, the events asked for.
        over(reached(withoutHeader(layer<QuestSpecial>("QuestSpecial")), byButton("イベント")), "QuestMap"),
        // The event row the special list hands on for its first banner.
        over(with(trans<QuestSpecialArea>("QuestSpecialArea"),
             [](DataLayer* s) {
                 QuestEvent* events = QuestEvent::getInstance();
                 ModelContainer* list = events ? events->getList() : nullptr;
                 engine::Object* first = list && list->count() > 0 ? list->objectAtIndex(0, true) : nullptr;
                 s->load(dynamic_cast<engine::Dictionary*>(first), nullptr);
                 QuestEvent::destroyInstance();
             }),
             "QuestSpecial"),
        layer<RecLayer>("RecLayer"),
        // The first recipe of the list, tapped there.
        over(reached(layer<RecipeCreateLayer>("RecipeCreateLayer"), byCell("scrollView")), "RecipeLayer"),
        layer<RecipeLayer>("RecipeLayer"),
        layer<ReinforceScene>("ReinforceScene"),
        // Its base picked there, its materials picked in the material picker.
        over(reached(layer<ReinforceScene>("ReinforceScene with its base"), reinforcementWithBase),
             "BaseSelect for the reinforcement"),
        layer<Shop>("Shop"),
        // Loaded and filled at the shop's scale, as the shop opens it.
        [] {
            Screen s = layer<ShopLimitedLayer>("ShopLimitedLayer");
            s.build = [] {
                ScaleTwo scale;
                DataLayer* l = loadCCB2(ShopLimitedLayer::kLoaderInfo);
                if (l) l->load(limitedOffers(), nullptr);
                return l;
            };
            return s;
        }(),
        layer<StaminaRecoverLayer>("StaminaRecoverLayer"),
        layer<StartConf>("StartConf"),
        layer<SupportLayer>("SupportLayer"),
        layer<Team>("Team"),
        // The first team, its leader the first slot, as a team page opens it.
        with(layer<TeamOrg2>("TeamOrg2"),
             [](DataLayer* s) {
                 s->initialize(1);
                 engine::Dictionary* team = engine::Dictionary::create();
                 team->setObject(engine::String::create("0"), "leaderIndex");
                 s->load(team, nullptr);
             }),
        // The reinforcement lesson at checkpoint 4: the team's first unit to reinforce, the
        // tutorial's material unit; each screen of it handed the selection's own dictionary.
        atCheckpoint(layer<TutoBaseSelectLayer>("TutoBaseSelectLayer"), 4),
        // After tutorial battle 3, its stage as the results hand it on, header shown, footer hidden.
        battleThreeResult<TutoClearRewardLayer>("TutoClearRewardLayer", "TutoUnitExpLayer"),
        atCheckpoint(layer<TutoFirstClearLayer>("TutoFirstClearLayer"), 4,
                     [](N_UI::DataLayer* s) { s->load(tutorialStage("3"), nullptr); }),
        // The free rare draw of checkpoint 5, from its button on the lottery list.
        over(reached(atCheckpoint(layer<TutoGachaLayer>("TutoGachaLayer"), 5),
                     [](const Steps& steps) {
                         return cameOver(steps, [] {
                             auto* list = dynamic_cast<N_UI::TutoGachaListScene*>(topScreen());
                             return list && tap(list->member("pBtn"));
                         });
                     }),
             "TutoGachaListScene"),
        atCheckpoint(layer<TutoGachaListScene>("TutoGachaListScene"), 5),
        // The friend-point draw of checkpoint 3, as the tutorial builds it.
        atCheckpoint(layer<TutoGetUnit>("TutoGetUnit"), 3,
                     [](N_UI::DataLayer* s) {
                         auto* controller = new TutorialController();
                         s->load(controller->makeDataFriendGacha(), nullptr);
                         controller->release();
                     }),
        atCheckpoint(layer<TutoHelperLayer>("TutoHelperLayer"), 4),
        over(reached(atCheckpoint(layer<TutoMaterialSelectLayer>("TutoMaterialSelectLayer"), 4,
                                  [](N_UI::DataLayer* s) { s->load(TutoBaseSelectLayer::buildDictionary(), nullptr); }),
                     slotTapped),
             "TutoReinforceScene"),
        whenTouched(reached(withBars(atCheckpoint(layer<TutoPlayerExpLayer>("TutoPlayerExpLayer"), 4,
                                                  [](N_UI::DataLayer* s) { s->setShowTrans(false); }),
                                     true, false),
                            tutorialResult)),
        atCheckpoint(layer<TutoQuestAreaLayer>("TutoQuestAreaLayer"), 4),
        over(reached(atCheckpoint(layer<TutoReinforceScene>("TutoReinforceScene"), 4,
                                  [](N_UI::DataLayer* s) { s->load(TutoBaseSelectLayer::buildDictionary(), nullptr); }),
                     baseTapped),
             "TutoBaseSelectLayer"),
        // Its helper the one the helper choice hands it.
        over(reached(atCheckpoint(layer<TutoStartConfLayer>("TutoStartConfLayer"), 4,
                                  [](N_UI::DataLayer* s) { s->initialize(3); }),
                     helperTapped),
             "TutoHelperLayer"),
        // The team at checkpoint 6, the drawn unit with it, as the unit menu opens it.
        atCheckpoint(layer<TutoTeamLayer>("TutoTeamLayer"), 6, [](N_UI::DataLayer* s) { s->initialize(0); }),
        over(reached(atCheckpoint(layer<TutoTeamOrgLayer>("TutoTeamOrgLayer"), 6,
                                  [](N_UI::DataLayer* s) { s->load(engine::Dictionary::create(), nullptr); }),
                     tappedOnTo<N_UI::TutoTeamOrgLayer>),
             "TutoTeamLayer"),
        battleThreeResult<TutoUnitExpLayer>("TutoUnitExpLayer", "TutoPlayerExpLayer"),
        atCheckpoint(layer<TutoUnitInfo>("TutoUnitInfo"), 4,
                     [](N_UI::DataLayer* s) { s->load(TutoBaseSelectLayer::buildDictionary(), nullptr); }),
        // The unit menu after the rare draw, its team lesson (mode 0) as the draw's reveal opens it.
        atCheckpoint(layer<TutoUnitScene>("TutoUnitScene"), 6, [](N_UI::DataLayer* s) { s->initialize(0); }),
        layer<UnitBookLayer>("UnitBookLayer"),
        layer<N_UI::UnitBox>("UnitBox"),
        layer<UnitCaching>("UnitCaching"),
        // The first unit of the box, its popup's detail button pressed.
        over(reached(layer<UnitDetail>("UnitDetail"),
                     [](const Steps& steps) {
                         return cameOver(steps, [&] {
                             if (!tapCell("scrollView", 0)) return false;
                             steps.pass(0.5f);
                             return tap(titled(topDialog(), "詳細"));
                         });
                     }),
             "UnitBox"),
        over(whenTouched(reached(with(layer<UnitExp>("UnitExp"),
                                      [](DataLayer* s) { s->load(wonData(), nullptr); }),
                                 nextResult)),
             "PlayerExp"),
        // The units' experience after the sample quest lost.
        whenTouched(reached(layer<UnitExp>("UnitExp of a lost quest"),
                            [](const Steps& steps) { return questResult(steps, false); })),
        layer<UnitLayer>("UnitLayer"),
        layer<VillageScene>("VillageScene"),
    };
}

bool tap(engine::Node* node) {
    if (!node || !node->getParent()) return false;
    const engine::Rect box = node->boundingBox();
    const engine::Point at = node->getParent()->convertToWorldSpace(engine::Point(box.getMidX(), box.getMidY()));
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    if (at.x < 0 || at.y < 0 || at.x > win.width || at.y > win.height) return false;
    engine::GLView* glView = engine::Director::getInstance()->getOpenGLView();
    glView->touchBegin(1, at);
    glView->touchEnd(1, at);
    return true;
}

engine::Node* titled(engine::Node* root, const std::string& title) {
    if (!root) return nullptr;
    auto* button = dynamic_cast<engine::ControlButton*>(root);
    if (button && button->getTitleForState(engine::kControlStateNormal) == title) return root;
    if (root->getChildren())
        for (engine::Object* o : root->getChildren()->objects())
            if (engine::Node* hit = titled(static_cast<engine::Node*>(o), title)) return hit;
    return nullptr;
}

engine::Node* named(engine::Node* root, const std::string& member) {
    if (!root) return nullptr;
    if (root->getLayoutMemberName() == member) return root;
    if (root->getChildren())
        for (engine::Object* o : root->getChildren()->objects())
            if (engine::Node* hit = named(static_cast<engine::Node*>(o), member)) return hit;
    return nullptr;
}

namespace {

// The first button below root.
engine::Node* firstButton(engine::Node* root) {
    if (!root) return nullptr;
    if (dynamic_cast<N_UI::ControlButton*>(root)) return root;
    if (root->getChildren())
        for (engine::Object* o : root->getChildren()->objects())
            if (engine::Node* hit = firstButton(static_cast<engine::Node*>(o))) return hit;
    return nullptr;
}

}  // namespace

bool closeAsAPlayer(N_UI::BaseScene* host) {
    bool closed = false;
    for (int guard = 0; host->hasModalDlg() && guard < 16; ++guard) {
        engine::Node* holder = host->getDialogHolder();
        engine::Array* held = holder ? holder->getChildren() : nullptr;
        engine::Node* top = held && held->count() > 0 ? dynamic_cast<engine::Node*>(held->lastObject()) : nullptr;
        // The news window, the login's dialogs and the first visit's notes go by their buttons, so
        // that what follows their closing (the login, the next dialog, the badges, the screen's
        // touches) comes.
        engine::Node* button = dynamic_cast<N_UI::WebWin*>(top) ? named(top, "closeBtn")
                               : dynamic_cast<N_UI::LoginDlg*>(top) || dynamic_cast<N_UI::FirstDescriptionDlg*>(top)
                                   ? firstButton(top)
                                   : nullptr;
        closed = true;
        if (!top) {
            host->removeModalDlg();
            continue;
        }
        // One that does not take the tap yet (its opening runs) is tapped again on a later frame,
        // for a second at most.
        static engine::Node* tried = nullptr;
        static int tries = 0;
        tries = top == tried ? tries + 1 : 0;
        tried = top;
        if (button && tap(button) && !held->containsObject(top)) continue;
        if (button && tries < 60) break;
        host->removeModalDlg(top);
    }
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    if (!scene || !scene->getChildren()) return closed;
    std::vector<ModalLayer*> windows;
    for (engine::Object* o : scene->getChildren()->objects())
        if (auto* w = dynamic_cast<ModalLayer*>(o)) windows.push_back(w);
    for (ModalLayer* w : windows) w->menuCloseCallback(nullptr);
    return closed || !windows.empty();
}

namespace {

template <class T>
engine::Node* held(T* dialog) {
    N_UI::BaseScene* host = N_UI::BaseScene::get();
    if (!dialog || !host) return nullptr;
    host->addModalDlg(dialog, N_UI::BaseScene::kZDialog);
    return dialog;
}

// The dialog the host's holder took last.
engine::Node* newestHeld() {
    N_UI::BaseScene* host = N_UI::BaseScene::get();
    engine::Node* holder = host ? host->getDialogHolder() : nullptr;
    engine::Array* held = holder ? holder->getChildren() : nullptr;
    return held && held->count() > 0 ? dynamic_cast<engine::Node*>(held->lastObject()) : nullptr;
}

const char* const kReinforceWarning = "素材に★3以上のレアモンスターが含まれています。\n強化をしてよろしいですか？";
const char* const kSaleWarning = "★3以上のレアモンスターが含まれています。\n売却をしてよろしいですか？";

// The warning before rare units are used up, with count units and comment, as the reinforcement
// and the sale ask it.
engine::Node* rareUnitsWarning(int count, const char* comment) {
    engine::Array* units = engine::Array::create();
    for (int i = 0; i < count; ++i) {
        engine::Dictionary* unit = row({{"unit_id", i % 2 ? "2" : "1"}, {"rarity", i % 2 ? "4" : "3"}, {"level", "5"}});
        unit->setObject(engine::String::create(std::to_string(i + 1)), "unit_uid");
        units->addObject(unit);
    }
    engine::Dictionary* dict = row({{"title", "警告"}, {"comment", comment}, {"btn_ok", "はい"}, {"btn_cancel", "いいえ"}});
    dict->setObject(units, "units");
    return N_UI::UnitWarnDlg::show(dict, nullptr, nullptr);
}

// A player's tap on the first cell of the top screen's list, at the centre of the box the list
// reads its taps by (where the cell draws is the check's to judge).
void tapFirstCell(const char* list) {
    N_UI::BaseScene* host = N_UI::BaseScene::get();
    N_UI::DataLayer* screen = host ? host->_topLayer() : nullptr;
    std::function<engine::Node*(engine::Node*, bool)> find = [&](engine::Node* n, bool inList) -> engine::Node* {
        if (inList && dynamic_cast<N_UI::Item*>(n)) return n;
        inList = inList || n->getLayoutMemberName() == list;
        if (n->getChildren())
            for (engine::Object* o : n->getChildren()->objects())
                if (engine::Node* hit = find(static_cast<engine::Node*>(o), inList)) return hit;
        return nullptr;
    };
    engine::Node* cell = screen ? find(screen, false) : nullptr;
    if (!cell || !cell->getParent()) return;
    const engine::Rect box = cell->boundingBox();
    const engine::Point at = cell->getParent()->convertToWorldSpace(engine::Point(box.getMidX(), box.getMidY()));
    engine::GLView* glView = engine::Director::getInstance()->getOpenGLView();
    glView->touchBegin(1, at);
    glView->touchEnd(1, at);
}

// What spring gave (a spring of type: 1 to 3 materials, 4 gold, 5 mana) as the server answers its
// harvest: each entry an item and its count, and the spring's next harvest (a local date-time).
std::string harvestAnswer(const char* spring, const char* type,
                          std::initializer_list<std::pair<const char*, const char*>> items) {
    const std::string kind = type;
    const char* itemType = kind == "4" ? "1" : kind == "5" ? "9" : "5";
    std::string list;
    for (const auto& item : items)
        list += std::string(list.empty() ? "" : ",") + R"({"item_id":")" + item.first + R"(","item_type":")" + itemType +
                R"(","count":")" + item.second + R"("})";
    return std::string(R"({"fountain_type":")") + type + R"(","harvest_list":[)" + list +
           R"(],"village_info":{"village_type":"1","village_type_id":")" + spring + R"(","value":"2026-01-01 14:00:00"}})";
}

// The dialog as the village fills it with the harvest's answer.
engine::Node* villageGet(const std::string& answer) {
    auto* d = dynamic_cast<N_UI::VillageGetDlg*>(N_UI::loadCCB2(N_UI::VillageGetDlg::kLoaderInfo));
    if (!d) return nullptr;
    d->setShowStatus(0);
    d->load(dynamic_cast<engine::Dictionary*>(JsonBridge::JSONObjectWithString(answer)), nullptr);
    return held(d);
}

// A player's swipe across the window at height y, from x0 to x1, a move a frame.
void swipe(const Steps& steps, float y, float x0, float x1) {
    engine::GLView* glView = engine::Director::getInstance()->getOpenGLView();
    const int moves = 15;
    glView->touchBegin(1, engine::Point(x0, y));
    for (int i = 1; i <= moves; ++i) {
        steps.pass(1.0f / 60);
        glView->touchMove(1, engine::Point(x0 + (x1 - x0) * i / moves, y));
    }
    glView->touchEnd(1, engine::Point(x1, y));
    steps.pass(1.0f);
}

// The village's springs (its left end) brought in by the player's swipes to the right, then a tap
// where the village draws spring n; false when the spring does not come into the window.
bool tapSpring(const Steps& steps, int n) {
    engine::Node* button = named(topScreen(), "btnFountain" + std::to_string(n));
    if (!button || !button->getParent()) return false;
    const float top = engine::Director::getInstance()->getWinSize().height;
    for (int i = 0; i < 2; ++i) swipe(steps, top - 50, 10, 310);
    const engine::Rect box = button->boundingBox();
    const engine::Point at = button->getParent()->convertToWorldSpace(engine::Point(box.getMidX(), box.getMidY()));
    if (at.x < box.size.width * 0.5f || at.x > engine::Director::getInstance()->getWinSize().width - box.size.width * 0.5f)
        return false;
    return tap(button);
}

// The harvest's dialog as the game brings it up: the server's answer for spring given, the spring
// tapped, its effect played.
std::function<engine::Node*(const Steps&)> harvestBy(int spring, std::string answer) {
    return [spring, answer](const Steps& steps) {
        steps.answerNext("fountain/harvest", answer);
        return dialogCame(steps, [&] { return tapSpring(steps, spring); });
    };
}

// A harvest's entry: the dialog filled with answer (open), or brought up by a tap on spring (reach).
Dialog harvestEntry(const char* name, int spring, std::string answer) {
    return {name, [answer] { return villageGet(answer); }, "VillageScene", harvestBy(spring, answer)};
}

// The level-up of the spring that is not ready (the lake's, level 1), as the server answers its
// check and its level-up.
constexpr int kRisingSpring = 3;
const char* const kRisingCheck = R"({"user_grade":"1","target_grade":"2","check_status":{"can_level_up":"1",)"
                                 R"("need_point":"100","bad_condition":[]}})";
const char* const kRisingDone = R"({"grade":"2","village_point":"210"})";

// The level-up question, as the village fills it with the check's answer.
engine::Node* levelUpQuestion() {
    N_UI::ScaleTwo scale;
    auto* d = dynamic_cast<N_UI::VillageLvUpConfirmDlg*>(N_UI::loadCCB2(N_UI::VillageLvUpConfirmDlg::kLoaderInfo));
    if (!d) return nullptr;
    d->setShowStatus(0);
    d->load(row({{"village_type", "1"}, {"village_type_id", "3"}, {"level", "1"}, {"next_level", "2"},
                 {"is_condition_ok", "1"}, {"need_mana", "100"}, {"is_max_level", "0"}}),
            nullptr);
    return held(d);
}

// The level-up question as the game brings it up: a tap on the spring that is not ready, the
// server's check answered.
engine::Node* levelUpAsked(const Steps& steps) {
    steps.answerNext("village/condition_check", kRisingCheck);
    return dialogCame(steps, [&] { return tapSpring(steps, kRisingSpring); });
}

// The age check as the shop opens it before a first purchase.
engine::Node* ageDialog() {
    N_UI::ScaleTwo scale;
    auto* d = dynamic_cast<N_UI::AgeVerificationDlg*>(N_UI::loadCCB2(N_UI::AgeVerificationDlg::kLoaderInfo));
    if (d) d->initialize(0);
    return held(d);
}

// Its entry page, the player's taps on its OK and then on the picker's button titled picker.
engine::Node* agePage(const Steps& steps, const char* picker) {
    engine::Node* d = ageDialog();
    if (!d) return nullptr;
    steps.pass(1.0f);
    if (!tap(titled(d, "OK"))) return nullptr;
    steps.pass(1.0f);
    if (picker && !tap(titled(d, picker))) return nullptr;
    if (picker) steps.pass(1.0f);
    return d;
}

engine::Node* loginDialogLoaded(int kind) {
    N_UI::ScaleTwo scale;
    auto* d = dynamic_cast<N_UI::LoginDlg*>(N_UI::loadCCB(N_UI::LoginDlg::kLoaderInfo));
    if (!d) return nullptr;
    d->initialize(kind);
    d->load(answerOf("login"), nullptr);
    return held(d);
}

}  // namespace

std::vector<Dialog> dialogs() {
    using namespace N_UI;
    return {
        {"AgeVerificationDlg", ageDialog, "Shop"},
        // Its entry page once its first OK is pressed, and each of its pickers opened there.
        {"AgeVerificationDlg entry", ageDialog, "Shop", [](const Steps& steps) { return agePage(steps, nullptr); }},
        {"AgeVerificationDlg year picker", ageDialog, "Shop",
         [](const Steps& steps) { return agePage(steps, "年を選ぶ"); }},
        {"AgeVerificationDlg month picker", ageDialog, "Shop",
         [](const Steps& steps) { return agePage(steps, "月を選ぶ"); }},
        {"GachaProbabilityDlg",
         [] {
             ScaleTwo scale;
             auto* d = dynamic_cast<GachaProbabilityDlg*>(loadCCB(GachaProbabilityDlg::kLoaderInfo));
             if (!d) return static_cast<engine::Node*>(nullptr);
             d->initialize(4);
             engine::Node* shown = held(d);
             d->load(answerOf("gacha/droprate"), nullptr);
             return shown;
         },
         // The lottery's rates, asked for by its button and shown with the server's answer.
         "GachaLayer", dialogByButton("提供割合")},
        // The login's bonus and its helpers' log, as the home shows them after its login (open:
        // as the home loads them with the login's answer).
        {"LoginDlg", [] { return loginDialogLoaded(1); }, "MyPage", [](const Steps& steps) { return loginDialog(steps, 1); }},
        {"LoginDlg of helpers", [] { return loginDialogLoaded(2); }, "MyPage",
         [](const Steps& steps) { return loginDialog(steps, 2); }},
        {"MaterialDetaileLayer",
         [] {
             auto* d = dynamic_cast<MaterialDetaileLayer*>(loadCCB2(MaterialDetaileLayer::kLoaderInfo));
             if (!d) return static_cast<engine::Node*>(nullptr);
             d->load(row({{"recipe_material_id", "11"}, {"rarity", "1"}, {"name", "鉄"}, {"num", "10"},
                          {"description", "村の泉で採れる"}}),
                     nullptr);
             // Centred in the material box's area, as the box opens it.
             const engine::Size win = engine::Director::getInstance()->getWinSize();
             d->setPosition(engine::Point(win.width * 0.5f, (win.height - BaseScene::kHeaderHeight - 44) * 0.5f));
             return held(d);
         },
         // The first material of the box, tapped there.
         "MaterialLayer", [](const Steps& steps) { return dialogCame(steps, [] { return tapCell("scrollView", 0); }); }},
        {"StaminaGetStoneDlg",
         [] { return held(dynamic_cast<StaminaGetStoneDlg*>(loadCCB2(StaminaGetStoneDlg::kLoaderInfo))); }, "FliFliRewardLayer"},
        {"StaminaWarnDlg",
         [] {
             auto* d = dynamic_cast<StaminaWarnDlg*>(loadCCB2(StaminaWarnDlg::kLoaderInfo));
             if (d) d->initialize(1);
             return held(d);
         }, "StaminaRecoverLayer"},
        // The sub quest notice for a stage of an entered area, as the reinforcement shows it once
        // its answer has opened the stage: the base and materials chosen, the reinforcement pressed,
        // the warning of its rare materials confirmed, its animation played to its end.
        {"SubQuestDlg",
         [] {
             auto* quest = new QuestController();
             SubQuestDlg::show(quest->getSubStageInfo(107), nullptr, nullptr);
             quest->release();
             return newestHeld();
         },
         "ReinforceScene with its base",
         [](const Steps& steps) -> engine::Node* {
             steps.answerNext("enhance", enhanceAnswer());
             engine::Node* warning = dialogCame(steps, [] { return tap(named(topScreen(), "okBtn")); });
             if (!warning) return nullptr;
             steps.pass(1.0f);
             return dialogCame(steps, [&] { return tap(titled(warning, "はい")); });
         }},
        // The warning of the rare materials, as the reinforcement asks it once pressed with them.
        {"UnitWarnDlg", [] { return rareUnitsWarning(kMaterials, kReinforceWarning); }, "ReinforceScene with its base",
         [](const Steps& steps) { return dialogCame(steps, [] { return tap(named(topScreen(), "okBtn")); }); }},
        // More than a row of units takes the two-row layout: the sale of six rare units (the
        // reinforcement takes five at most), picked in its grid, its sell button pressed.
        {"UnitWarnDlg2", [] { return rareUnitsWarning(6, kSaleWarning); }, "UnitCaching",
         [](const Steps& steps) -> engine::Node* {
             if (!pickUnits(steps, 6)) return nullptr;
             return dialogCame(steps, [] { return tap(titled(topScreen(), "売却")); });
         }},
        // The network's retry form, as a controller shows it: on its own layer over the scene.
        {"NetworkModalDlg",
         [] {
             ScaleTwo scale;
             return static_cast<engine::Node*>(NetworkModalDlg::show("通信エラーが発生しました",
                                                                     "通信エラーが発生しました。\nリトライします",
                                                                     nullptr, nullptr, "はい", nullptr, false));
         }},
        // A two-button form (the resume question of the start).
        {"NetworkModalDlg with two buttons",
         [] {
             ScaleTwo scale;
             return static_cast<engine::Node*>(NetworkModalDlg::show("中断されたバトルデータがあります", "再開しますか？",
                                                                     nullptr, nullptr, "はい", "いいえ", false));
         }},
        // The sort choice of the friend list.
        {"OrderDlg",
         [] {
             auto* d = dynamic_cast<OrderDlg*>(loadCCB(OrderDlg::kLoaderInfo));
             if (d) d->initialize(OrderDlg::kTypePlayer, 0, 0);
             return held(d);
         }, "FriendListLayer"},
        // The sale's confirmation with three picked units and their prices, as the sale fills it.
        {"UnitCachingDlg",
         [] {
             auto* d = dynamic_cast<UnitCachingDlg*>(loadCCB2(UnitCachingDlg::kLoaderInfo));
             engine::Node* shown = held(d);
             if (!d) return shown;
             engine::Array* rows = engine::Array::create();
             ::UnitBox* box = ::UnitBox::getInstance();
             ModelContainer* units = box ? box->getList() : nullptr;
             for (unsigned int i = 2; units && i < 5 && i < units->count(); ++i)
                 if (auto* unit = dynamic_cast<engine::Dictionary*>(units->objectAtIndex(i, true))) {
                     unit->setObject(engine::String::create("300"), "money");
                     rows->addObject(unit);
                 }
             ::UnitBox::destroyInstance();
             d->load(rows, nullptr);
             return shown;
         }, "UnitCaching"},
        // The accessory sale's confirmation, as the accessory list asks it.
        {"AccessorySaleDlg",
         [] {
             auto* d = dynamic_cast<AccessorySaleDlg*>(loadCCB2(AccessorySaleDlg::kLoaderInfo));
             engine::Node* shown = held(d);
             if (d) d->showConfirmDlg("風の冠", "300", "5", "3");
             return shown;
         }, "AccessoryLayer"},
        // The first visit's note of the sub quests, as the quest area opens it.
        {"FirstDescriptionDlg",
         [] {
             auto* d = dynamic_cast<FirstDescriptionDlg*>(loadCCB2(FirstDescriptionDlg::kLoaderInfo));
             if (d) d->initialize(5);
             return held(d);
         }, "QuestArea"},
        // A unit's popup, as the unit box opens it for the tapped unit.
        {"UnitInfo",
         [] {
             tapFirstCell("scrollView");
             return newestHeld();
         },
         "UnitBox"},
        // The stage detail over the event's stage list, for its first stage as the list records it.
        {"QuestStageDetailDlg",
         [] {
             BaseScene* host = BaseScene::get();
             engine::Dictionary* send = host ? host->getSendDictionary(true) : nullptr;
             if (!send) return static_cast<engine::Node*>(nullptr);
             for (const char* key : {"area_id", "world_id"}) send->setObject(engine::String::create("0"), key);
             send->setObject(engine::String::create("206"), "stage_id");
             auto* d = dynamic_cast<QuestStageDetailDlg*>(loadCCB2(QuestStageDetailDlg::kLoaderInfo));
             if (!d) return static_cast<engine::Node*>(nullptr);
             host->addModalDlg(d, 11);
             return static_cast<engine::Node*>(d);
         },
         "QuestSpecialArea"},
        // The village's harvests, each brought up by a tap on its spring (its left end swiped in):
        // materials from the forest's spring (more than a row of them), gold from the mine.
        harvestEntry("VillageGetDlg", 1,
                     harvestAnswer("1", "1", {{"11", "3"}, {"12", "2"}, {"11", "1"}, {"12", "4"}, {"11", "2"}, {"12", "1"}})),
        harvestEntry("VillageGetDlg of gold", 4, harvestAnswer("4", "4", {{"0", "12000"}})),
        // Fewer materials (a row of them centred), and the mana of its spring.
        harvestEntry("VillageGetDlg of 2 materials", 2, harvestAnswer("2", "2", {{"11", "2"}, {"12", "1"}})),
        harvestEntry("VillageGetDlg of 5 materials", 1,
                     harvestAnswer("1", "1", {{"11", "1"}, {"12", "2"}, {"13", "1"}, {"14", "3"}, {"15", "1"}})),
        harvestEntry("VillageGetDlg of mana", 5, harvestAnswer("5", "5", {{"0", "10"}})),
        // The level-up question for the spring that is not ready, from a tap on it, and its answer
        // once its level-up is pressed (at the village's dialog scale).
        {"VillageLvUpConfirmDlg", levelUpQuestion, "VillageScene", levelUpAsked},
        {"VillageLvUpCompleteDlg",
         [] {
             ScaleTwo scale;
             auto* d = dynamic_cast<VillageLvUpCompleteDlg*>(loadCCB2(VillageLvUpCompleteDlg::kLoaderInfo));
             if (!d) return static_cast<engine::Node*>(nullptr);
             d->setShowStatus(0);
             const std::string id = std::to_string(kRisingSpring);
             d->load(row({{"village_type", "1"}, {"village_type_id", id.c_str()}, {"level", "2"}}), nullptr);
             return held(d);
         },
         "VillageScene",
         [](const Steps& steps) -> engine::Node* {
             engine::Node* question = levelUpAsked(steps);
             if (!question) return nullptr;
             steps.pass(1.0f);
             steps.answerNext("village/levelup", kRisingDone);
             return dialogCame(steps, [&] { return tap(titled(question, "レベルアップ")); });
         }},
        // The plain message forms the screens show (at the dialogs' scale of two): one button,
        // two, with a title, the bright and the grey ones.
        {"ModalDlg",
         [] {
             ScaleTwo scale;
             ModalDlg::show("通信に失敗しました", nullptr, nullptr, "OK", nullptr);
             return newestHeld();
         }},
        {"ModalDlg with two buttons",
         [] {
             ScaleTwo scale;
             ModalDlg::show("モンスターBOXがいっぱいです。\nモンスターBOXの拡張か\nモンスターの合成・売却を\n行ってください",
                            nullptr, nullptr, "拡張", "合成・売却");
             return newestHeld();
         }},
        {"ModalDlg with a title",
         [] {
             ScaleTwo scale;
             ModalDlg::show("モンスターBOXの拡張", "魔石を1個使用して\nモンスターBOXを5つ拡張します", nullptr, nullptr,
                            "拡張する", "キャンセル");
             return newestHeld();
         }},
        {"ModalDlg bright",
         [] {
             ScaleTwo scale;
             ModalDlg::showBright("お知らせ", "新しいワールドが開放されました！", nullptr, nullptr, "OK", nullptr);
             return newestHeld();
         }},
        {"ModalDlg grey",
         [] {
             ScaleTwo scale;
             ModalDlg::showBtnGray("スタミナが全回復しました", nullptr, nullptr, "OK");
             return newestHeld();
         }},
        // The unit detail's profile and its name entry.
        {"CloseModalDlg",
         [] {
             ScaleTwo scale;
             CloseModalDlg::show("スライム", "種族:スライム/所属:草原\n森に住む", nullptr, nullptr, nullptr, nullptr, false);
             return newestHeld();
         }, "UnitDetail"},
        {"EditModalDlg",
         [] {
             ScaleTwo scale;
             EditModalDlg::show("名前を入力してください\n(８文字まで)", nullptr, nullptr, "OK", "キャンセル", 8, nullptr);
             return newestHeld();
         }, "UnitDetail"},
        // The stones held, paid and free, from the shop's button.
        {"StoneDetailDlg",
         [] {
             ScaleTwo scale;
             return held(dynamic_cast<StoneDetailDlg*>(loadCCB2(StoneDetailDlg::kLoaderInfo)));
         },
         "Shop", dialogByButton("所持魔石")},
    };
}

namespace {

std::vector<std::pair<std::string, std::string>>& keptTutorial() {
    static std::vector<std::pair<std::string, std::string>> kept;
    return kept;
}

}  // namespace

void keepTutorial() {
    keptTutorial().clear();
    Tutorial* tutorial = Tutorial::getInstance();
    if (engine::Dictionary* progress = tutorial->getProperties())
        for (const std::string& key : progress->keys())
            keptTutorial().emplace_back(key, RowValue::text(progress, key));
    Tutorial::destroyInstance();
}

void restoreTutorial() {
    Tutorial* tutorial = Tutorial::getInstance();
    if (engine::Dictionary* progress = tutorial->getProperties())
        for (const std::string& key : progress->keys()) tutorial->removeProperty(key);
    for (const auto& [key, value] : keptTutorial()) tutorial->setProperty(key, engine::String::create(value));
    // The row as kept, none when none was (the model writes no row for no progress).
    DataManager::getInstance()->remove("DELETE FROM u_tutorial_info;");
    tutorial->save();
    Tutorial::destroyInstance();
}

bool takesTouches(N_UI::DataLayer* screen) { return screen && screen->isTouchEnabled(); }

void dropModels() {
    Player::dispose();
    User::exec(3);
    Tutorial::exec(3);
    QuestStage::exec(3);
    VO_Model::QuestArea::exec(3);
    QuestWorld::exec(3);
    QuestEvent::exec(3);
    ::UnitBox::exec(3);
    UnitMaster::exec(3);
    Deck::exec(3);
    Campaign::exec(3);
    Material::exec(3);
    Accessory::exec(3);
    Friend::exec(3);
    StaminaFruit::exec(3);
    NaviComment::exec(3);
    UserLevelMaster::exec(3);
    PartsTutorial::exec(3);
    Collection::exec(3);
    UnitAbility::exec(3);
}

void releaseReaders() {
    N_UI::UnitItem::deleteReader();
    N_UI::TeamInfo::deleteReader();
}

namespace {

// The village the server holds: five springs (all but the lake's ready to harvest: their next
// harvests are local date-times, a day before the pictures' time and some hours after it), the
// alchemist, three upgrades and the store (its value its capacity).
struct Facility {
    const char *type, *id, *level, *value;
};
const Facility kVillage[] = {{"1", "1", "2", "2025-12-31 00:00:00"}, {"1", "2", "1", "2025-12-31 00:00:00"},
                             {"1", "3", "1", "2026-01-01 12:40:00"}, {"1", "4", "1", "2025-12-31 00:00:00"},
                             {"1", "5", "1", "2025-12-31 00:00:00"}, {"2", "1", "2", ""},
                             {"3", "1", "1", ""},                    {"3", "2", "1", ""},
                             {"3", "3", "1", ""},                    {"4", "1", "1", "100"}};

std::string villageAnswer() {
    std::string list;
    for (const Facility& f : kVillage)
        list += std::string(list.empty() ? "" : ",") + R"({"village_type":")" + f.type + R"(","village_type_id":")" +
                f.id + R"(","level":")" + f.level + R"(","value":")" + f.value + R"("})";
    return R"({"info_list":[)" + list + "]}";
}

// The player's units as the server lists them: the team's slime (wearing the ring) and goblin,
// five more of other levels, and enough for the unit grids to scroll. The app works out their
// status with abilities itself.
std::string unitAnswer() {
    constexpr int kUnits = 25;
    const int firstLevels[] = {1, 1, 50, 3, 4, 5, 6};
    std::string list;
    for (int uid = 1; uid <= kUnits; ++uid) {
        const std::string n = std::to_string(uid);
        const bool first = uid <= 7;
        const std::string level = std::to_string(first ? firstLevels[uid - 1] : uid % 9 + 1);
        const std::string atk = first ? std::to_string(100 + uid) : "1" + n;
        const std::string hp = first ? std::to_string(200 + uid) : "2" + n;
        list += std::string(list.empty() ? "" : ",") + R"({"unit_uid":")" + n + R"(","unit_id":")" +
                (uid % 2 ? "1" : "2") + R"(","level":")" + level +
                R"(","exp":"0","unit_skill_level":"1","atk":")" + atk + R"(","hp":")" + hp +
                R"(","favorite_flg":"0","is_new":"0","is_using":")" +
                (uid <= 2 ? "1" : "0") + R"(","unit_nickname":"","friendship":"0","accessory_uid":")" +
                (uid == 1 ? "a1" : "") + R"("})";
    }
    return R"({"unit_count":")" + std::to_string(kUnits) + R"(","unit":[)" + list + "]}";
}

// The six teams: the first, the active one, of the slime (its leader) and the goblin; the others empty.
std::string deckAnswer() {
    std::string list;
    for (int deck = 1; deck <= 6; ++deck) {
        const bool first = deck == 1;
        list += std::string(list.empty() ? "" : ",") + R"({"deck_id":")" + std::to_string(deck) + R"(","active":")" +
                (first ? "1" : "0") + R"(","leader_pos":"1","unit_uid_1":)" + (first ? R"("1")" : "null") +
                R"(,"unit_uid_2":)" + (first ? R"("2")" : "null") +
                R"(,"unit_uid_3":null,"unit_uid_4":null,"unit_uid_5":null})";
    }
    return "[" + list + "]";
}

// The accessories (the ring worn by the slime) and the materials held.
const char* const kAccessoryAnswer =
    R"({"accessories":[{"accessory_uid":"a1","accessory_id":"4","unit_uid":"1","unit_id":"1"},)"
    R"({"accessory_uid":"a2","accessory_id":"5","unit_uid":"","unit_id":""},)"
    R"({"accessory_uid":"a3","accessory_id":"4","unit_uid":"","unit_id":""},)"
    R"({"accessory_uid":"a4","accessory_id":"5","unit_uid":"","unit_id":""},)"
    R"({"accessory_uid":"a5","accessory_id":"4","unit_uid":"","unit_id":""},)"
    R"({"accessory_uid":"a6","accessory_id":"5","unit_uid":"","unit_id":""}],)"
    R"("materials":[{"recipe_material_id":"11","num":"10"},{"recipe_material_id":"12","num":"5"},)"
    R"({"recipe_material_id":"13","num":"1"},{"recipe_material_id":"14","num":"7"},)"
    R"({"recipe_material_id":"15","num":"20"},{"recipe_material_id":"16","num":"3"},)"
    R"({"recipe_material_id":"17","num":"2"},{"recipe_material_id":"18","num":"9"}]})";

// The quests opened: the meadow, its forest (its opening story seen) with its first four stages
// cleared, and the fire trial's stages, its first two cleared.
std::string questsOpened() {
    std::string stages;
    const auto stage = [&stages](int id, const char* area, bool cleared) {
        stages += std::string(stages.empty() ? "" : ",") + R"({"stage_id":")" + std::to_string(id) +
                  R"(","area_id":")" + area + R"(","stage_clear":")" + (cleared ? "1" : "0") +
                  R"(","timeattack_star":"0","timeattack_record":""})";
    };
    for (int id = 101; id <= 108; ++id) stage(id, "1", id <= 104);
    for (int id = 201; id <= 206; ++id) stage(id, "0", id <= 202);
    return R"({"quest_world_data":[{"world_id":"1","world_clear":"0"}],)"
           R"("quest_area_data":[{"area_id":"1","area_clear":"0","progress":"1"}],"quest_stage_data":[)" +
           stages + "]}";
}

// Every guide seen, as a returning player has seen them.
const char* const kGuidesSeen =
    R"({"list":[{"parts_tutorial_id":"1","checkpoint":"3"},{"parts_tutorial_id":"2","checkpoint":"1"},)"
    R"({"parts_tutorial_id":"3","checkpoint":"1"},{"parts_tutorial_id":"4","checkpoint":"1"}]})";

// Rows enough for the help, recipe and material lists to scroll.
std::string scrollingRows() {
    std::string sql;
    sql += "INSERT INTO m_help_title (category_id, title) VALUES (3, 'ユニット'), (4, 'フレンド'), (5, '闘技場'), "
           "(6, '村'), (7, 'ショップ');"
           "INSERT INTO m_help (id, category_id, title, text) VALUES (4, 1, 'スタミナ', 'text'), "
           "(5, 1, 'ランク', 'text'), (6, 1, '魔石', 'text'), (7, 1, '召喚', 'text'), (8, 1, '合成', 'text'), "
           "(9, 1, '進化', 'text');"
           "INSERT INTO m_recipe_material (recipe_material_id, name, rarity, race_id, description) VALUES "
           "(13, '金', 3, 0, ''), (14, '水晶', 2, 0, ''), (15, '羽根', 1, 0, ''), (16, '牙', 2, 0, ''), "
           "(17, '鱗', 3, 0, ''), (18, '骨', 1, 0, '');"
           "INSERT INTO m_recipe (recipe_id, need_mana, accessory_id, level, restriction_status, start_datetime, "
           "end_datetime, sort) VALUES (3, 200, 4, 1, 0, '', '', 3), (4, 300, 5, 1, 0, '', '', 4), "
           "(5, 400, 4, 1, 0, '', '', 5), (6, 500, 5, 1, 0, '', '', 6);"
           "INSERT INTO m_recipe_composition (recipe_id, recipe_material_id, need_num) VALUES (3, 13, 1), "
           "(4, 14, 2), (5, 15, 3), (6, 16, 1);";
    return sql;
}

}  // namespace

const char* sampleRows() {
    static const std::string rows = std::string("INSERT INTO m_user_levelup_param (level, exp, stamina, battle_cost_rate) VALUES (1, 0, 20, 1), (2, 100, 21, 1), (3, 1000, 22, 1), (4, 3000, 23, 1), (5, 6000, 24, 1);"
           "INSERT INTO m_unit_leader_skill (leader_skill_id, name, description) VALUES (1, 'LS', 'LS effect');"
           "INSERT INTO m_unit_growth_level_pattern (pattern, level, exp) VALUES (1, 2, 100), (1, 3, 200);"
           // What a material of each rarity gives the base it is consumed for; the units' medals
           // when sold after them.
           "INSERT INTO m_unit_mix_material_base (rarity, exp) VALUES (3, 30), (4, 40);"
           "INSERT INTO m_unit (unit_id, unit_type, name, description, rarity, race_id, cost, atk, hp, atk_max, "
           "hp_max, max_level, max_skill_level, growth_pattern_id, growth_type_id, atk_type, atk_spd, atk_delay, "
           "ability_1, ability_2, ability_3, skill_name, skill_description, leader_skill_id, rare_coin) VALUES "
           "(1, 1, 'スライム', 'desc 1', 3, 1, 5, 100, 200, 300, 400, 50, 10, 1, 1, 0, 1.5, 0.5, 0, 0, 0, 'Skill', "
           "'Skill effect', 1, 1), "
           "(2, 1, 'ゴブリン', 'desc 2', 4, 2, 6, 100, 200, 300, 400, 50, 10, 1, 1, 0, 1.5, 0.5, 0, 0, 0, 'Skill', "
           "'Skill effect', 1, 2);"
           // The player's row, kept as it is where the server's user base is in it already.
           "INSERT OR IGNORE INTO u_user_info (key) VALUES (1);"
           "INSERT INTO m_accessory (accessory_id, name, description, rarity, ability_id) VALUES "
           "(4, '炎の指輪', '攻撃力アップ', 1, ''), (5, '風の冠', '素早さアップ', 3, '');"
           "INSERT OR REPLACE INTO m_accessory_price (rarity, price) VALUES (1, 100), (3, 300);"
           "INSERT INTO m_recipe (recipe_id, need_mana, accessory_id, level, restriction_status, start_datetime, "
           "end_datetime, sort) VALUES (1, 100, 4, 1, 0, '', '', 2), (2, 1500, 5, 1, 0, '', '', 1);"
           "INSERT INTO m_recipe_material (recipe_material_id, name, rarity, race_id, description) VALUES "
           "(11, '鉄', 1, 0, '村の泉で採れる'), (12, '銀', 2, 0, '山の泉で採れる');"
           "INSERT INTO m_recipe_composition (recipe_id, recipe_material_id, need_num) VALUES "
           "(1, 11, 3), (1, 12, 2), (2, 12, 1);"
           "INSERT INTO m_help_title (category_id, title) VALUES (1, '遊び方'), (2, 'バトル');"
           "INSERT INTO m_help (id, category_id, title, text) VALUES (1, 1, 'はじめに', 'text'), "
           "(2, 1, 'クエスト', 'text'), (3, 2, 'スキル', 'text');") +
        // One world with one area of six stages and two sub quests; four events, the first with six stages.
        "INSERT INTO m_quest_world (world_id, world_name) VALUES (1, '草原');"
        "INSERT INTO m_quest_area (area_id, world_id, area_name, description, position_x, position_y, icon_id) "
        "VALUES (1, 1, 'はじまりの森', '森の入口', 130, 150, 1);"
        "INSERT INTO m_quest_stage (stage_id, area_id, event_id, quest_type, sub_quest_type, stage_name, stamina, "
        "difficulty) VALUES (101, 1, 0, 1, 0, '森の小道', 3, 1), (102, 1, 0, 1, 0, '木漏れ日', 3, 1), "
        "(103, 1, 0, 1, 0, '泉のほとり', 4, 2), (104, 1, 0, 1, 0, '古い橋', 4, 2), (105, 1, 0, 1, 0, '暗い洞窟', 5, 3), "
        "(106, 1, 0, 1, 0, '森の主', 5, 3), (107, 1, 0, 2, 1, '迷子の子猫', 2, 1), (108, 1, 0, 2, 3, '腕試し', 6, 4), "
        "(201, 0, 1, 3, 0, '火の試練 初級', 5, 1), (202, 0, 1, 3, 0, '火の試練 中級', 10, 2), "
        "(203, 0, 1, 3, 0, '火の試練 上級', 15, 3), (204, 0, 1, 3, 0, '火の試練 超級', 20, 4), "
        "(205, 0, 1, 3, 0, '火の試練 極', 25, 5), (206, 0, 1, 3, 0, '火の試練 神', 30, 5);"
        "INSERT INTO m_quest_event_type (event_type, name) VALUES (1, '曜日クエスト'), (2, 'イベントクエスト');"
        "INSERT INTO m_quest_event (event_id, event_name, sort_order, event_type, daily_type, start_datetime, "
        "end_datetime) VALUES (1, '火の試練', 4, 2, 0, '2020-01-01 00:00:00', '2030-12-31 23:59:59'), "
        "(2, '水の試練', 3, 2, 0, '2020-01-01 00:00:00', '2030-12-31 23:59:59'), "
        "(3, '月曜の迷宮', 2, 1, 1, '2020-01-01 00:00:00', '2030-12-31 23:59:59'), "
        "(4, '金の洞窟', 1, 1, 0, '2020-01-01 00:00:00', '2030-12-31 23:59:59'), "
        "(5, '風の試練', 0, 2, 0, '2020-01-01 00:00:00', '2030-12-31 23:59:59');"
        // The event quests' current runs (the days' quests run through each day).
        "INSERT INTO m_quest_event_timetable (event_id, start_datetime, end_datetime) VALUES "
        "(1, '2025-12-25 00:00:00', '2026-01-07 23:59:59'), (2, '2025-12-25 00:00:00', '2026-01-01 20:00:00'), "
        "(5, '2025-12-25 00:00:00', '2026-01-01 03:40:00');"
        // Five arena titles, five banners, both lotteries.
        "INSERT INTO m_colosseum_title (title_id, name, colosseum_point, reward_item_type, reward_item_id, "
        "reward_item_num) VALUES (1, '見習い', 0, 0, 0, 0), (2, '戦士', 100, 1, 0, 500), (3, '勇者', 300, 2, 1, 5), "
        "(4, '英雄', 600, 3, 1, 1), (5, '覇者', 1000, 2, 3, 10);"
        "INSERT INTO m_information_banner (banner_id, image_name, banner_type, param, device_type, start_datetime, "
        "end_datetime, sort) VALUES "
        "(1, 'information_banner_01.png', 0, 'https://info.example/1', 0, '2020-01-01 00:00:00', "
        "'2030-12-31 23:59:59', 1), "
        "(2, 'information_banner_02.png', 0, 'https://info.example/2', 0, '2020-01-01 00:00:00', "
        "'2030-12-31 23:59:59', 2), "
        "(3, 'information_banner_03.png', 1, '2', 2, '2020-01-01 00:00:00', '2030-12-31 23:59:59', 3), "
        "(4, 'information_banner_04.png', 0, 'https://info.example/4', 0, '2020-01-01 00:00:00', "
        "'2030-12-31 23:59:59', 4), "
        "(5, 'information_banner_05.png', 1, '0', 0, '2020-01-01 00:00:00', '2030-12-31 23:59:59', 5);"
        // The missions' orders (the mission list counts its achieved ones against them).
        "INSERT INTO m_mission_order (order_id, name, description) VALUES (11, 'クエストを10回クリア', ''), "
        "(21, 'モンスターを5回合成', ''), (31, '闘技場で3回勝利', ''), (41, 'フレンドを20人にする', ''), "
        "(12, 'クエストを30回クリア', ''), (22, 'モンスターを10回合成', ''), (32, '闘技場で10回勝利', ''), "
        "(42, 'フレンドを30人にする', '');"
        // The slime's evolution into its king (the goblin and a slime as materials).
        "INSERT INTO m_unit (unit_id, unit_type, name, description, rarity, race_id, cost, atk, hp, atk_max, hp_max, "
        "max_level, max_skill_level, growth_pattern_id, growth_type_id, atk_type, atk_spd, atk_delay, ability_1, "
        "ability_2, ability_3, skill_name, skill_description, leader_skill_id, rare_coin) VALUES (3, 1, "
        "'キングスライム', 'desc 3', 4, 1, 9, 180, 360, 540, 720, 60, 10, 1, 1, 0, 1.5, 0.5, 0, 0, 0, 'Skill', "
        "'Skill effect', 1, 0);"
        "INSERT INTO m_unit_evo_materials (base_unit_id, evo_unit_id, unit_id_1, unit_id_2, unit_id_3, unit_id_4, "
        "unit_id_5) VALUES (1, 3, 2, 1, 0, 0, 0);"
        // The village's springs, the gold mine and the upgrades (the levels are the server's).
        "INSERT INTO m_fountain (fountain_id, fountain_type, name, recovery_time, remarks) VALUES "
        "(1, 1, '森の泉', 3600, '素材が湧く'), (2, 2, '山の泉', 3600, '素材が湧く'), (3, 3, '湖の泉', 7200, '素材が湧く'), "
        "(4, 4, '金の鉱山', 3600, 'ゴールドが採れる'), (5, 5, '魔力の泉', 7200, 'マナが湧く');"
        "INSERT INTO m_fountain_level (fountain_id, level, discription) VALUES (1, 1, '素材が1時間に1個'), "
        "(1, 2, '素材が1時間に2個'), (2, 1, '素材が1時間に1個'), (3, 1, '素材が2時間に1個'), (3, 2, '素材が2時間に2個'), "
        "(4, 1, '1時間に100ゴールド'), "
        "(5, 1, '2時間に10マナ');"
        "INSERT INTO m_upgrade (upgrade_id, upgrade_type, name, remarks) VALUES (1, 1, '倉庫', 'コスト上限アップ'), "
        "(2, 2, '訓練所', '回復速度アップ'), (3, 3, '城壁', 'タワーHPアップ');"
        // The invitation message the tool composes for every channel.
        "INSERT INTO m_friend_invite_message (invite_message_id, message, invite_type, device_type, start_datetime, "
        "end_datetime) VALUES (1, '一緒に冒険しよう！¥n招待コード「$$_ID_$$」を入力すると魔石がもらえるよ。', 0, 0, "
        "'2020-01-01 00:00:00', '2030-12-31 23:59:59');"
        // The goods the medal exchange names by their master rows.
        "INSERT INTO m_item (item_type, item_id, name, description) VALUES (1, 0, 'ゴールド', ''), (2, 1, '魔石', '');"
        "INSERT INTO m_gacha (gacha_id, description) VALUES (11, '魔石でモンスターを召喚'), "
        "(12, 'フレンドポイントで召喚');" +
        scrollingRows();
    return rows.c_str();
}

namespace {

// The listener of the start-up controllers' loads.
class PlayerLoad : public engine::Object {
public:
    ~PlayerLoad() override { engine::safeRelease(m_controller); }
    // Asks the index-th start-up controller for its list; false when it does not ask.
    bool start(int index) {
        engine::safeRelease(m_controller);
        m_loaded = false;
        m_controller = GameUtil::getController(index, 2);
        return m_controller && m_controller->load(this, callfuncO_selector(PlayerLoad::loaded));
    }
    bool isLoaded() const { return m_loaded; }

private:
    void loaded(engine::Object*) { m_loaded = true; }

    ControllerBase* m_controller = nullptr;
    bool m_loaded = false;
};

}  // namespace

bool loadThePlayer(const Steps& steps) {
    // From the last to the first, as the start loads them.
    PlayerLoad load;
    for (int index = GameUtil::getControllerMaxIndex(2); index >= 0; --index)
        if (!load.start(index) || !steps.until([&load] { return load.isLoaded(); })) return false;
    return true;
}

SampleRowsInPlace sampleRowsInPlace() {
    SampleRowsInPlace in;
    in.rows = sampleRows();
    static const std::regex kInto(R"(INSERT\s+(?:OR\s+REPLACE\s+)?INTO\s+(\w+))", std::regex::icase);
    std::set<std::string> tables;
    for (std::sregex_iterator it(in.rows.begin(), in.rows.end(), kInto), end; it != end; ++it) tables.insert((*it)[1]);
    for (const std::string& t : tables) in.wipe += "DELETE FROM " + t + ";";
    return in;
}

std::vector<std::pair<std::string, std::string>> sampleAnswers() {
    struct Person {
        const char* id;
        const char* name;
        const char* level;
        const char* points;
        const char* minutes;
        const char* unit;
        const char *unitLevel, *win, *lose, *newFlag, *favourite;
    };
    const Person players[] = {{"301", "アキ", "9", "1200", "30", "1", "5", "12", "3", "0", "0"},
                              {"302", "ユウ", "100", "900", "2000", "2", "20", "8", "8", "0", "1"},
                              {"303", "ハル", "35", "600", "5", "1", "12", "4", "9", "1", "0"},
                              {"304", "ナツ", "50", "300", "90", "2", "30", "1", "1", "0", "0"},
                              {"305", "フユ", "7", "0", "600", "1", "3", "0", "0", "0", "0"}};
    // The friend list's rows carry the new and favourite marks; the request lists' rows do not.
    const auto list = [&players](bool friendRows) {
        std::string out;
        for (const Person& p : players) {
            out += out.empty() ? "[" : ",";
            out += std::string(R"({"friend_user_id":")") + p.id + R"(","user_name":")" + p.name +
                   R"(","user_level":")" + p.level + R"(","profile_comment":"","colosseum_point":")" + p.points +
                   R"(","colosseum_win":")" + p.win + R"(","colosseum_lose":")" + p.lose + R"(","minutes":")" +
                   p.minutes + R"(","unit_id":")" + p.unit + R"(","unit_level":")" + p.unitLevel +
                   R"(","unit_nickname":"","unit_skill_level":"1","friendship":"0",)" +
                   R"("hp":"900","atk":"500","accessory_id":"","ability_1":"0","ability_2":"0","ability_3":"0")";
            if (friendRows)
                out += std::string(R"(,"new_flg":")") + p.newFlag + R"(","favorite_flg":")" + p.favourite + "\"";
            out += "}";
        }
        return out + "]";
    };
    std::string nearby;
    for (const Person& p : players) {
        nearby += nearby.empty() ? "[" : ",";
        nearby += std::string(R"({"user_id":"2)") + p.id + R"(","name":")" + p.name + R"(","level":")" + p.level +
                  R"(","leader_unit_id":")" + p.unit + R"(","leader_unit_level":"5","is_matched":"0","is_limit":"0"})";
    }
    nearby += "]";
    return {
        {"friend/friend_list", R"({"friend_num":"5","friend_max":"50","list":)" + list(true) + "}"},
        {"friend/friend_approval_list",
         R"({"approval_count":"5","friend_num":"5","friend_max":"50","list":)" + list(false) + "}"},
        {"friend/friend_request_list",
         R"({"request_count":"5","friend_num":"5","friend_max":"50","list":)" + list(false) + "}"},
        {"gacha/list", R"({"paid":{"id":"11"},"free":{"id":"12"}})"},
        // The paid lottery's rates by rarity, raised for a campaign.
        {"gacha/droprate", R"({"droprate":{"5":"3","4":"12","3":"85"},"base_droprate":{"5":"1","4":"9","3":"90"}})"},
        // The medals held and the offers for them: two units (one within the medals held, one
        // beyond them), gold, a material and stones.
        {"exchange/list",
         R"({"coin":"120","item":[{"exchange_id":"1","item_type":"3","item_id":"1","value":"1","price":"100",)"
         R"("exchange_limit":"1","exchange_count":"0","close_date":"2027-01-31 23:59:59","view_order":"1"},)"
         R"({"exchange_id":"2","item_type":"3","item_id":"2","value":"1","price":"300","exchange_limit":"0",)"
         R"("exchange_count":"0","close_date":"2027-01-31 23:59:59","view_order":"2"},)"
         R"({"exchange_id":"3","item_type":"1","item_id":"0","value":"10000","price":"10",)"
         R"("exchange_limit":"0","exchange_count":"0","close_date":"2027-01-31 23:59:59","view_order":"3"},)"
         R"({"exchange_id":"4","item_type":"5","item_id":"12","value":"3","price":"5","exchange_limit":"0",)"
         R"("exchange_count":"0","close_date":"2027-01-31 23:59:59","view_order":"4"},)"
         R"({"exchange_id":"5","item_type":"2","item_id":"1","value":"1","price":"50","exchange_limit":"3",)"
         R"("exchange_count":"1","close_date":"2027-01-31 23:59:59","view_order":"5"}]})"},
        // The helpers offered for a quest: two friends and three other players.
        {"quest/get_helperlist",
         R"({"friend_list":[{"user_id":"301","name":"アキ","level":"9","point":"10","leader_unit_id":"1","cost":"5",)"
         R"("leader_unit_level":"5","profile_comment":"いつもありがとう","favorite_flg":"1","unit_skill_level":"1",)"
         R"("friendship":"0","accessory_id":"0","ability_1":"0","ability_2":"0","ability_3":"0",)"
         R"("up_datetime":"2026-12-31 10:00:00"},{"user_id":"302","name":"ユウ","level":"100","point":"10",)"
         R"("leader_unit_id":"2","cost":"6","leader_unit_level":"20","profile_comment":"よろしく","favorite_flg":"0",)"
         R"("unit_skill_level":"3","friendship":"0","accessory_id":"0","ability_1":"0","ability_2":"0",)"
         R"("ability_3":"0","up_datetime":"2026-12-31 09:30:00"}],"user_list":[{"user_id":"3001","name":"カイ",)"
         R"("level":"45","point":"5","leader_unit_id":"2","cost":"6","leader_unit_level":"30","profile_comment":"がんばろう",)"
         R"("unit_skill_level":"5","friendship":"0","accessory_id":"0","ability_1":"0","ability_2":"0",)"
         R"("ability_3":"0","up_datetime":"2026-12-31 12:00:00"},{"user_id":"3002","name":"リン","level":"12",)"
         R"("point":"5","leader_unit_id":"1","cost":"5","leader_unit_level":"8","profile_comment":"はじめました",)"
         R"("unit_skill_level":"1","friendship":"0","accessory_id":"0","ability_1":"0","ability_2":"0",)"
         R"("ability_3":"0","up_datetime":"2026-12-30 00:00:00"},{"user_id":"3003","name":"トワ","level":"30",)"
         R"("point":"5","leader_unit_id":"3","cost":"9","leader_unit_level":"15","profile_comment":"",)"
         R"("unit_skill_level":"2","friendship":"0","accessory_id":"0","ability_1":"0","ability_2":"0",)"
         R"("ability_3":"0","up_datetime":"2026-12-31 11:59:59"}]})"},
        // The player's own invitation code and how many have entered it.
        {"invite", R"({"invite_count":"2","invite_code":"VSK4821"})"},
        // The player the friend search finds by the id 4021.
        {"friend/search",
         R"({"user":{"user_id":"4021","name":"サクラ","level":"28","profile_comment":"フレンド募集中です",)"
         R"("colosseum_point":"300","accessory_id":"0","ability_1":"0","ability_2":"0","ability_3":"0",)"
         R"("last_login":"2026-12-31 11:00:00"},"leader_unit":{"unit_id":"2","level":"12","unit_skill_level":"2",)"
         R"("friendship":"0","unit_nickname":""},"friend_num":"5","friend_max":"50","is_friend":"0"})"},
        // The arena's overall ranking: the top eight and the player's place.
        {"colosseum/ranking",
         R"({"my_rank":"12","ranking":[)"
         R"({"rank":"1","user_id":"3001","name":"カイ","level":"60","colosseum_point":"2400","colosseum_)"
         R"(win":"40","colosseum_lose":"5","leader_unit_id":"1","leader_unit_level":"30"},{"rank":"2",)"
         R"("user_id":"3002","name":"リン","level":"55","colosseum_point":"2250","colosseum_win":"37","c)"
         R"(olosseum_lose":"6","leader_unit_id":"2","leader_unit_level":"29"},{"rank":"3","user_id":"3)"
         R"(003","name":"ソウ","level":"50","colosseum_point":"2100","colosseum_win":"34","colosseum_los)"
         R"(e":"7","leader_unit_id":"1","leader_unit_level":"28"},{"rank":"4","user_id":"3004","name":)"
         R"("ミナ","level":"45","colosseum_point":"1950","colosseum_win":"31","colosseum_lose":"8","lead)"
         R"(er_unit_id":"2","leader_unit_level":"27"},{"rank":"5","user_id":"3005","name":"ジン","level")"
         R"(:"40","colosseum_point":"1800","colosseum_win":"28","colosseum_lose":"9","leader_unit_id":)"
         R"("1","leader_unit_level":"26"},{"rank":"6","user_id":"3006","name":"レイ","level":"35","colos)"
         R"(seum_point":"1650","colosseum_win":"25","colosseum_lose":"10","leader_unit_id":"2","leader)"
         R"(_unit_level":"25"},{"rank":"7","user_id":"3007","name":"トワ","level":"30","colosseum_point")"
         R"(:"1500","colosseum_win":"22","colosseum_lose":"11","leader_unit_id":"1","leader_unit_level)"
         R"(":"24"},{"rank":"8","user_id":"3008","name":"サクラ","level":"25","colosseum_point":"1350","c)"
         R"(olosseum_win":"19","colosseum_lose":"12","leader_unit_id":"2","leader_unit_level":"23"})"
         R"(]})"},
        // What the start loads after its login, each by its controller's request.
        {"partstutorial", kGuidesSeen},
        {"accessory/index", kAccessoryAnswer},
        {"village", villageAnswer()},
        // The kinds met so far (the slime and the goblin; the king slime not yet), each with the
        // highest level it was had at.
        {"collection",
         R"({"unit_num":"100","collection_count":"2","collection":[{"unit_id":"1","max_level":"50","ability_1":"0",)"
         R"("ability_2":"0","ability_3":"0","loved_flg":"0"},{"unit_id":"2","max_level":"6","ability_1":"0",)"
         R"("ability_2":"0","ability_3":"0","loved_flg":"0"}]})"},
        {"unit", unitAnswer()},
        {"deck/get", deckAnswer()},
        {"quest", questsOpened()},
        // The events the player may enter (the gold cave's cleared), asked for by the event buttons.
        {"quest/event",
         R"({"event":[{"event_id":"1","event_clear":"0"},{"event_id":"2","event_clear":"0"},)"
         R"({"event_id":"3","event_clear":"0"},{"event_id":"4","event_clear":"1"},{"event_id":"5","event_clear":"0"}]})"},
        // The home's login: its bonus on the third day in a row and the twelfth in all, its
        // helpers' log.
        {"login",
         R"({"bonus":{"campaign":[{"type":"20","campaign_id":"1","days":"3"},{"type":"21","campaign_id":"2",)"
         R"("days":"12"}],"items":{"1":[{"item_type":"1","item_id":"0","num":"3000"}],"2":[{"item_type":"2",)"
         R"("item_id":"1","num":"1"}]},"next":{"2":{"day":"15","items":[{"item_type":"2","item_id":"1"}]}}},)"
         R"("helpers":{"friends":"3","persons":"4","friend_point":"240"}})"},
        // The home's badges and its missions: one achieved, three under way.
        {"badges",
         R"({"badges":{"present":"6","friend_approval":"5","friend_new":"1"},"missions":{"cleared":"3","missions":[)"
         R"({"mission_id":"1","order_id":"11","order_value":"10","user_value":"10","cleared":"1",)"
         R"("subject":"クエストを10回クリア","description":"どのクエストでもよい",)"
         R"("rewards":[{"item_type":"2","item_id":"1","value":"1"}]},)"
         R"({"mission_id":"2","order_id":"21","order_value":"5","user_value":"3","cleared":"0",)"
         R"("subject":"モンスターを5回合成","description":"強化合成をする",)"
         R"("rewards":[{"item_type":"1","item_id":"0","value":"5000"}]},)"
         R"({"mission_id":"3","order_id":"31","order_value":"3","user_value":"1","cleared":"0",)"
         R"("subject":"闘技場で3回勝利","description":"闘技場のバトルに勝つ",)"
         R"("rewards":[{"item_type":"2","item_id":"1","value":"2"}]},)"
         R"({"mission_id":"4","order_id":"41","order_value":"20","user_value":"4","cleared":"0",)"
         R"("subject":"フレンドを20人にする","description":"フレンドを増やす",)"
         R"("rewards":[{"item_type":"2","item_id":"1","value":"3"}]}]}})"},
        {"shaking/entry", R"({"count":"1"})"},
        {"shaking/nearby", nearby},
        {"shaking/matching", R"({"status":"waiting"})"},
        {"presentbox/list",
         R"([{"present_uid":"11","item_type":"1","item_id":"0","num":"12000",)"
         R"("comment":"メンテナンスのお詫び",)"
         R"("reg_datetime":"2014-05-01 12:34:56"},{"present_uid":"12","item_type":"3","item_id":"1","num":"1",)"
         R"("comment":"c2","reg_datetime":"2014-05-02 08:00:00"},{"present_uid":"13","item_type":"2","item_id":"0",)"
         R"("num":"5","comment":"ログインボーナス","reg_datetime":"2014-05-03 08:00:00"},{"present_uid":"14",)"
         R"("item_type":"1","item_id":"0","num":"500","comment":"c4","reg_datetime":"2014-05-04 08:00:00"},)"
         R"({"present_uid":"15","item_type":"3","item_id":"2","num":"1","comment":"c5",)"
         R"("reg_datetime":"2014-05-05 08:00:00"},{"present_uid":"16","item_type":"1","item_id":"0","num":"100",)"
         R"("comment":"c6","reg_datetime":"2014-05-06 08:00:00"}])"},
    };
}

}  // namespace shownscreens
