/*
 * Builds tables of the game's screens and dialogs, each entry a name with a function that loads it
 * on demand, and supplies the data they show. Nothing is loaded while a table is built; the work
 * happens when an entry's function is called, and a dialog needs a current BaseScene by then.
 * Screen entries take their bars from the class's own loader constants. The sample rows and
 * answers refer to each other by id, and the two clean-up functions work on the static side of the
 * models and readers.
 */
#include "ShownScreens.h"

#include <set>
#include <string>

#include "UI/Arena/ColosseumAchieveReward.h"
#include "UI/Gacha/GachaProbabilityDlg.h"
#include "UI/MyPage/LoginDlg.h"
#include "UI/Other/StaminaGetStoneDlg.h"
#include "UI/Other/StaminaWarnDlg.h"
#include "UI/Shop/AgeVerificationDlg.h"
#include "UI/Shop/StoneDetailDlg.h"
#include "UI/Village/MaterialBox/MaterialDetaileLayer.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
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
#include "model/QuestStage.h"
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
    // Looked up by the exact name given in screens(), so a renamed entry silently gets false. The
    // set is static and built once, on the first call.
    static const std::set<std::string> kOver = {"TutoReinforceScene", "TutoTeamLayer", "TutoUnitScene"};
    return kOver.count(name) > 0;
}

// The team pagers keep the pages beside the shown one in these.
std::set<std::string> offPages(const char* name) {
    static const std::set<std::string> kPagers = {"ColosseumTeam", "StartConf", "Team"};
    if (kPagers.count(name)) return {"team0", "team2"};
    return {};
}

// Reads header and footer from kLoaderInfo right away but wraps the loading in a function, so
// making the table creates no layer. The name is separate from T and has to be kept equal to the
// class by hand, as drawsOverBars() and offPages() go by the string.
template <class T>
Screen layer(const char* name) {
    return {name, T::kLoaderInfo.header, T::kLoaderInfo.footer, drawsOverBars(name),
            [] { return N_UI::loadCCB2(T::kLoaderInfo); }, offPages(name), {}};
}

// The same entry for classes described by kTransInfo, which load through loadCCB instead of
// loadCCB2. A class that lacks the constant its helper reads does not compile. In screens() these
// are CoinTradeLayer, HelperLayer, QuestArea and QuestSpecialArea.
template <class T>
Screen trans(const char* name) {
    return {name, T::kTransInfo.header, T::kTransInfo.footer, drawsOverBars(name),
            [] { return N_UI::loadCCB(T::kTransInfo); }, offPages(name), {}};
}

// The screen as its opener readies it.
Screen with(Screen s, std::function<void(N_UI::DataLayer*)> prepare) {
    // s is a copy taken by value, so an entry can be made by layer() or trans() and given its
    // prepare step in one expression. The step is only stored here, not run.
    s.prepare = std::move(prepare);
    return s;
}

}  // namespace

// Makes a new table at each call, in byte order of the names, where capitals sort before small
// letters: HelpLayer comes before HelperLayer. A new screen needs its header, a line here and, if
// it draws over the bars or pages through teams, its name in the sets above.
std::vector<Screen> screens() {
    using namespace N_UI;
    // QuestArea and UnitBox are written with N_UI:: because models share those names. For UnitBox
    // the using directive would make the plain name ambiguous with the global ::UnitBox.
    return {
        layer<AccessoryLayer>("AccessoryLayer"),
        layer<BannerListLayer>("BannerListLayer"),
        layer<BaseSelect>("BaseSelect"),
        layer<ClearRewardLayer>("ClearRewardLayer"),
        trans<CoinTradeLayer>("CoinTradeLayer"),
        layer<ColosseumAchieveReward>("ColosseumAchieveReward"),
        layer<ColosseumRank>("ColosseumRank"),
        layer<ColosseumResult>("ColosseumResult"),
        layer<ColosseumTeam>("ColosseumTeam"),
        layer<ColosseumTop>("ColosseumTop"),
        layer<DataInstallLayer>("DataInstallLayer"),
        layer<DataTransferIssue>("DataTransferIssue"),
        layer<DataTransferSetLayer>("DataTransferSetLayer"),
        layer<EvolutionScene>("EvolutionScene"),
        layer<FirstClearLayer>("FirstClearLayer"),
        layer<FliFliLayer>("FliFliLayer"),
        layer<FliFliRewardLayer>("FliFliRewardLayer"),
        layer<FriendAppli>("FriendAppli"),
        layer<FriendApplyPendingLayer>("FriendApplyPendingLayer"),
        layer<FriendDetaileLayer>("FriendDetaileLayer"),
        layer<FriendIdInputLayer>("FriendIdInputLayer"),
        layer<FriendInviteLayer>("FriendInviteLayer"),
        layer<FriendInviteToolLayer>("FriendInviteToolLayer"),
        layer<FriendListLayer>("FriendListLayer"),
        layer<FriendScene>("FriendScene"),
        layer<FriendSearchLayer>("FriendSearchLayer"),
        layer<FriendSearchResultLayer>("FriendSearchResultLayer"),
        layer<GachaFriendLayer>("GachaFriendLayer"),
        layer<GachaGetResult>("GachaGetResult"),
        layer<GachaLayer>("GachaLayer"),
        layer<GachaListScene>("GachaListScene"),
        // The help's first category, as the help list opens it.
        with(layer<HelpCategryLayer>("HelpCategryLayer"), [](DataLayer* s) { s->initialize(1); }),
        layer<HelpLayer>("HelpLayer"),
        trans<HelperLayer>("HelperLayer"),
        layer<MaterialLayer>("MaterialLayer"),
        layer<MaterialSelect>("MaterialSelect"),
        layer<MissionDetaileLayer>("MissionDetaileLayer"),
        layer<MissionInfoLayer>("MissionInfoLayer"),
        layer<MyPage>("MyPage"),
        layer<OpponentSelect>("OpponentSelect"),
        layer<Option>("Option"),
        layer<OtherScene>("OtherScene"),
        layer<PlayerDetaileLayer>("PlayerDetaileLayer"),
        layer<PlayerExp>("PlayerExp"),
        layer<PresentBoxLayer>("PresentBoxLayer"),
        trans<N_UI::QuestArea>("QuestArea"),
        layer<QuestMap>("QuestMap"),
        layer<QuestSpecial>("QuestSpecial"),
        trans<QuestSpecialArea>("QuestSpecialArea"),
        layer<RecLayer>("RecLayer"),
        layer<RecipeCreateLayer>("RecipeCreateLayer"),
        layer<RecipeLayer>("RecipeLayer"),
        layer<ReinforceScene>("ReinforceScene"),
        layer<Shop>("Shop"),
        layer<ShopLimitedLayer>("ShopLimitedLayer"),
        layer<StaminaRecoverLayer>("StaminaRecoverLayer"),
        layer<StartConf>("StartConf"),
        layer<SupportLayer>("SupportLayer"),
        layer<Team>("Team"),
        // The first team, its leader the first slot, as a team page opens it.
        with(layer<TeamOrg2>("TeamOrg2"),
             [](DataLayer* s) {
                 // The team number counts from 1 and leaderIndex from 0, so 1 and "0" both mean
                 // the first. initialize() comes before load(), the same order as in the dialogs
                 // below that call both.
                 s->initialize(1);
                 engine::Dictionary* team = engine::Dictionary::create();
                 team->setObject(engine::String::create("0"), "leaderIndex");
                 s->load(team, nullptr);
             }),
        layer<TutoBaseSelectLayer>("TutoBaseSelectLayer"),
        layer<TutoClearRewardLayer>("TutoClearRewardLayer"),
        layer<TutoFirstClearLayer>("TutoFirstClearLayer"),
        layer<TutoGachaLayer>("TutoGachaLayer"),
        layer<TutoGachaListScene>("TutoGachaListScene"),
        layer<TutoGetUnit>("TutoGetUnit"),
        layer<TutoHelperLayer>("TutoHelperLayer"),
        layer<TutoMaterialSelectLayer>("TutoMaterialSelectLayer"),
        layer<TutoPlayerExpLayer>("TutoPlayerExpLayer"),
        layer<TutoQuestAreaLayer>("TutoQuestAreaLayer"),
        layer<TutoReinforceScene>("TutoReinforceScene"),
        layer<TutoStartConfLayer>("TutoStartConfLayer"),
        layer<TutoTeamLayer>("TutoTeamLayer"),
        layer<TutoTeamOrgLayer>("TutoTeamOrgLayer"),
        layer<TutoUnitExpLayer>("TutoUnitExpLayer"),
        layer<TutoUnitInfo>("TutoUnitInfo"),
        layer<TutoUnitScene>("TutoUnitScene"),
        layer<UnitBookLayer>("UnitBookLayer"),
        layer<N_UI::UnitBox>("UnitBox"),
        layer<UnitCaching>("UnitCaching"),
        layer<UnitDetail>("UnitDetail"),
        layer<UnitExp>("UnitExp"),
        layer<UnitLayer>("UnitLayer"),
        layer<VillageScene>("VillageScene"),
    };
}

namespace {

// The shop and the home screen load their dialogs at twice the content scale.
class ScaleTwo {
public:
    ScaleTwo() { engine::Director::getInstance()->setContentScaleFactor(2.0f); }
    // Goes back to 1, not to the factor found at the start. Use it where the factor is 1 and do
    // not nest it: the end of the inner one would put the rest of the outer scope at 1 as well.
    ~ScaleTwo() { engine::Director::getInstance()->setContentScaleFactor(1.0f); }
};

template <class T>
engine::Node* held(T* dialog) {
    N_UI::BaseScene* host = N_UI::BaseScene::get();
    // A null dialog means that loading gave nothing or another class, as the callers pass the
    // result of a dynamic_cast. Without a current BaseScene there is nothing to hang the dialog
    // on. Both cases end as null, which whoever calls the opener has to check.
    if (!dialog || !host) return nullptr;
    host->addModalDlg(dialog, N_UI::BaseScene::kZDialog);
    return dialog;
}

// Builds a Dictionary in the shape of a data row, with numbers as text: row({{"rarity", "1"}})
// holds the String "1" under the key "rarity". The pairs are key then value, while setObject takes
// the object first.
engine::Dictionary* row(std::initializer_list<std::pair<const char*, const char*>> values) {
    engine::Dictionary* d = engine::Dictionary::create();
    for (const auto& v : values) d->setObject(engine::String::create(v.second), v.first);
    return d;
}

}  // namespace

// Each opener loads its dialog, readies it and hands it to held(), so calling one changes the
// running scene. Whether load() comes before or after held() is part of each entry and differs
// between them.
std::vector<Dialog> dialogs() {
    using namespace N_UI;
    return {
        {"AgeVerificationDlg",
         [] {
             // Named, so it lives to the end of the lambda and covers the loading, initialize()
             // and the adding to the scene; an unnamed temporary would end on this line.
             ScaleTwo scale;
             auto* d = dynamic_cast<AgeVerificationDlg*>(loadCCB2(AgeVerificationDlg::kLoaderInfo));
             if (d) d->initialize(0);
             return held(d);
         }},
        {"GachaProbabilityDlg",
         [] {
             ScaleTwo scale;
             auto* d = dynamic_cast<GachaProbabilityDlg*>(loadCCB(GachaProbabilityDlg::kLoaderInfo));
             // The cast gives this return the same type as the one at the end. A bare nullptr
             // would make the lambda deduce two different return types, which does not compile.
             if (!d) return static_cast<engine::Node*>(nullptr);
             d->initialize(4);
             // Handed to the BaseScene first and loaded after, the other way round from LoginDlg,
             // so shown keeps the result until load() has run.
             engine::Node* shown = held(d);
             d->load(engine::Dictionary::create(), nullptr);
             return shown;
         }},
        {"LoginDlg",
         [] {
             ScaleTwo scale;
             auto* d = dynamic_cast<LoginDlg*>(loadCCB(LoginDlg::kLoaderInfo));
             if (!d) return static_cast<engine::Node*>(nullptr);
             d->initialize(1);
             d->load(engine::Dictionary::create(), nullptr);
             return held(d);
         }},
        {"MaterialDetaileLayer",
         [] {
             auto* d = dynamic_cast<MaterialDetaileLayer*>(loadCCB2(MaterialDetaileLayer::kLoaderInfo));
             if (!d) return static_cast<engine::Node*>(nullptr);
             // The same material as in sampleRows(): id 11, rarity 1, the same name, with 10 held.
             // Only the description differs, as the row there leaves it empty.
             d->load(row({{"recipe_material_id", "11"}, {"rarity", "1"}, {"name", "鉄"}, {"num", "10"},
                          {"description", "村の泉で採れる"}}),
                     nullptr);
             // Centred in the material box's area, as the box opens it.
             const engine::Size win = engine::Director::getInstance()->getWinSize();
             // y counts up from the bottom, so taking the header and 44 off the height before
             // halving moves the centre down by half of what they take. With a window 480 high and
             // a header of 50, y would be (480 - 50 - 44) * 0.5 = 193.
             d->setPosition(engine::Point(win.width * 0.5f, (win.height - BaseScene::kHeaderHeight - 44) * 0.5f));
             return held(d);
         }},
        {"StaminaGetStoneDlg",
         [] { return held(dynamic_cast<StaminaGetStoneDlg*>(loadCCB2(StaminaGetStoneDlg::kLoaderInfo))); }},
        {"StaminaWarnDlg",
         [] {
             auto* d = dynamic_cast<StaminaWarnDlg*>(loadCCB2(StaminaWarnDlg::kLoaderInfo));
             if (d) d->initialize(1);
             return held(d);
         }},
        {"StoneDetailDlg",
         [] {
             ScaleTwo scale;
             return held(dynamic_cast<StoneDetailDlg*>(loadCCB2(StoneDetailDlg::kLoaderInfo)));
         }},
    };
}

// Goes through static functions only, so no screen or model instance is needed. Player has a
// dispose() of its own; the rest take the same exec(3). A model not in this list is not touched,
// so one that a new screen starts to use needs a line here.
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

// Covers the static readers of two UI classes. It is separate from dropModels(), and neither calls
// the other, so a full clean-up takes both.
void releaseReaders() {
    N_UI::UnitItem::deleteReader();
    N_UI::TeamInfo::deleteReader();
}

// One literal, joined from its pieces at compile time, with many SQL statements in it, so it has
// to go to a call that runs more than the first. Plain inserts expect tables without these rows;
// u_user_info is emptied first and the prices use INSERT OR REPLACE, so rows already there do not
// get in the way in those two.
const char* sampleRows() {
    // The rows are tied together by hand. Unit 1 has accessory a1, and a1 names unit 1 back; units
    // 1 and 2 fill the active deck 1 and are the two with is_using '1'. Odd uids have unit_id 1,
    // even ones 2, and the buffed values follow the uid (uid 3 has 103 and 203), so a mix-up
    // shows. Recipe 1 takes 3 of material 11 and 2 of 12, out of 10 and 5 held. The recipes' sort
    // runs against their ids: ordering by it gives 2, then 1.
    return "INSERT INTO m_user_levelup_param (level, exp, stamina, battle_cost_rate) VALUES (1, 0, 20, 1);"
           "INSERT INTO m_unit_leader_skill (leader_skill_id, name, description) VALUES (1, 'LS', 'LS effect');"
           "INSERT INTO m_unit_growth_level_pattern (pattern, level, exp) VALUES (1, 2, 100), (1, 3, 200);"
           "INSERT INTO m_unit (unit_id, unit_type, name, description, rarity, race_id, cost, atk, hp, atk_max, "
           "hp_max, max_level, max_skill_level, growth_pattern_id, growth_type_id, atk_type, atk_spd, atk_delay, "
           "ability_1, ability_2, ability_3, skill_name, skill_description, leader_skill_id, rare_coin) VALUES "
           "(1, 1, 'スライム', 'desc 1', 3, 1, 5, 100, 200, 300, 400, 50, 10, 1, 1, 0, 1.5, 0.5, 0, 0, 0, 'Skill', "
           "'Skill effect', 1, 0), "
           "(2, 1, 'ゴブリン', 'desc 2', 4, 2, 6, 100, 200, 300, 400, 50, 10, 1, 1, 0, 1.5, 0.5, 0, 0, 0, 'Skill', "
           "'Skill effect', 1, 0);"
           "INSERT INTO u_unitbox (unit_uid, unit_id, level, exp, unit_skill_level, atk, hp, buffed_atk, "
           "buffed_atk_spd, buffed_hp, favorite_flg, is_new, is_using, unit_nickname, friendship, accessory_uid) "
           "VALUES ('1', '1', '1', '0', '1', '100', '200', '101', '1.5', '201', '0', '0', '1', '', '0', 'a1'), "
           "('2', '2', '1', '0', '1', '100', '200', '102', '1.5', '202', '0', '0', '1', '', '0', ''), "
           "('3', '1', '2', '0', '1', '100', '200', '103', '1.5', '203', '0', '0', '0', '', '0', ''), "
           "('4', '2', '3', '0', '1', '100', '200', '104', '1.5', '204', '0', '0', '0', '', '0', ''), "
           "('5', '1', '4', '0', '1', '100', '200', '105', '1.5', '205', '0', '0', '0', '', '0', ''), "
           "('6', '2', '5', '0', '1', '100', '200', '106', '1.5', '206', '0', '0', '0', '', '0', ''), "
           "('7', '1', '6', '0', '1', '100', '200', '107', '1.5', '207', '0', '0', '0', '', '0', '');"
           "INSERT INTO u_deck (deck_id, active, leader_pos, unit_uid_1, unit_uid_2, unit_uid_3, unit_uid_4, "
           "unit_uid_5) VALUES ('1', '1', '1', '1', '2', '', '', ''), ('2', '0', '1', '', '', '', '', ''), "
           "('3', '0', '1', '', '', '', '', ''), ('4', '0', '1', '', '', '', '', ''), "
           "('5', '0', '1', '', '', '', '', ''), ('6', '0', '1', '', '', '', '', '');"
           "DELETE FROM u_user_info; INSERT INTO u_user_info (key, unit_num, money) VALUES (1, '100', '1000');"
           "INSERT INTO m_accessory (accessory_id, name, description, rarity, ability_id) VALUES "
           "(4, '炎の指輪', '攻撃力アップ', 1, ''), (5, '風の冠', '素早さアップ', 3, '');"
           "INSERT OR REPLACE INTO m_accessory_price (rarity, price) VALUES (1, 100), (3, 300);"
           "INSERT INTO u_accessory (accessory_uid, accessory_id, unit_uid, unit_id) VALUES "
           "('a1', '4', '1', '1'), ('a2', '5', '', '');"
           "INSERT INTO m_recipe (recipe_id, need_mana, accessory_id, level, restriction_status, start_datetime, "
           "end_datetime, sort) VALUES (1, 100, 4, 1, 0, '', '', 2), (2, 1500, 5, 1, 0, '', '', 1);"
           "INSERT INTO m_recipe_material (recipe_material_id, name, rarity, race_id, description) VALUES "
           "(11, '鉄', 1, 0, ''), (12, '銀', 2, 0, '');"
           "INSERT INTO m_recipe_composition (recipe_id, recipe_material_id, need_num) VALUES "
           "(1, 11, 3), (1, 12, 2), (2, 12, 1);"
           "INSERT INTO u_recipe_material (recipe_material_id, num) VALUES ('11', '10'), ('12', '5');"
           "INSERT INTO m_help_title (category_id, title) VALUES (1, '遊び方'), (2, 'バトル');"
           "INSERT INTO m_help (id, category_id, title, text) VALUES (1, 1, 'はじめに', 'text'), "
           "(2, 1, 'クエスト', 'text'), (3, 2, 'スキル', 'text');";
}

// Pairs of a request path and the JSON body to answer it with. Numbers are strings in the bodies.
// The friend answers wrap their list in an object, while presentbox/list is a bare array, so the
// two shapes are not interchangeable.
std::vector<std::pair<std::string, std::string>> sampleAnswers() {
    // One list shared by the three friend answers. The two friends differ on purpose-built values:
    // level 9 and 100, 30 and 2000 minutes, 0 and 150 points, favorite_flg 0 and 1. Their unit_id
    // 1 and 2 both exist in m_unit in sampleRows().
    const std::string friends =
        R"([{"friend_user_id":"301","new_flg":"0","user_name":"アキ","user_level":"9","profile_comment":"",)"
        R"("colosseum_point":"0","colosseum_win":"0","colosseum_lose":"0","minutes":"30","unit_id":"1",)"
        R"("unit_level":"5","unit_nickname":"","unit_skill_level":"1","friendship":"0","hp":"900","atk":"500",)"
        R"("accessory_id":"","ability_1":"0","ability_2":"0","ability_3":"0","favorite_flg":"0"},)"
        R"({"friend_user_id":"302","new_flg":"0","user_name":"ユウ","user_level":"100","profile_comment":"",)"
        R"("colosseum_point":"150","colosseum_win":"0","colosseum_lose":"0","minutes":"2000","unit_id":"2",)"
        R"("unit_level":"20","unit_nickname":"","unit_skill_level":"1","friendship":"0","hp":"1200","atk":"300",)"
        R"("accessory_id":"","ability_1":"0","ability_2":"0","ability_3":"0","favorite_flg":"1"}])";
    // The counts are written by hand as "2" and have to follow the length of friends. Neighbouring
    // literals join before + is applied, so the whole head of the object comes before the list.
    return {
        {"friend/friend_list", R"({"friend_num":"2","friend_max":"50","list":)" + friends + "}"},
        {"friend/friend_approval_list",
         R"({"approval_count":"2","friend_num":"2","friend_max":"50","list":)" + friends + "}"},
        {"friend/friend_request_list",
         R"({"request_count":"2","friend_num":"2","friend_max":"50","list":)" + friends + "}"},
        {"presentbox/list",
         R"([{"present_uid":"11","item_type":"1","item_id":"0","num":"12000",)"
         R"("comment":"メンテナンスのお詫び",)"
         R"("reg_datetime":"2014-05-01 12:34:56"},{"present_uid":"12","item_type":"3","item_id":"1","num":"1",)"
         R"("comment":"c2","reg_datetime":"2014-05-02 08:00:00"}])"},
    };
}

}  // namespace shownscreens
