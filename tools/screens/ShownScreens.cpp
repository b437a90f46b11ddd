#include "ShownScreens.h"

#include <set>
#include <string>

#include "UI/Arena/ColosseumAchieveReward.h"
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

namespace shownscreens {

namespace {

// These raise the layer area above the bars (changeZorder(5, 10, 15)) as they open.
bool drawsOverBars(const char* name) {
    static const std::set<std::string> kOver = {"TutoReinforceScene", "TutoTeamLayer", "TutoUnitScene"};
    return kOver.count(name) > 0;
}

template <class T>
Screen layer(const char* name) {
    return {name, T::kLoaderInfo.header, T::kLoaderInfo.footer, drawsOverBars(name),
            [] { return N_UI::loadCCB2(T::kLoaderInfo); }};
}

template <class T>
Screen trans(const char* name) {
    return {name, T::kTransInfo.header, T::kTransInfo.footer, drawsOverBars(name),
            [] { return N_UI::loadCCB(T::kTransInfo); }};
}

}  // namespace

std::vector<Screen> screens() {
    using namespace N_UI;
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
        layer<HelpCategryLayer>("HelpCategryLayer"),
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
        layer<TeamOrg2>("TeamOrg2"),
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

}  // namespace shownscreens
