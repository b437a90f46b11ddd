// Every packaged layout read with the screens' own loaders: it reads, its members bind to nodes of
// the kinds the screens ask for, and every node of a part (a thumbnail, an item, an icon, a panel
// with a layout of its own) is that part's layout embedded, not a bare node of the part's class.
// Read with the stand-in pictures, each draws what it holds: the sprites the code gives a texture
// or a rectangle have a frame, no sprite is a plain quad, every nine-slice has its picture, no label
// box cuts its font's line, and every dialog lies on a panel with button faces.
#include <dirent.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <iterator>
#include <set>
#include <string>
#include <typeinfo>
#include <vector>

#include "StartScene.h"
#include "UI/BaseScene.h"
#include "UI/LoaderInfo.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/device/FileUtils.h"
#include "engine/draw/Scale9Sprite.h"
#include "engine/draw/Sprite.h"
#include "engine/layout/LayoutNodeLoader.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/text/LabelTTF.h"
#include "engine/text/TextMetrics.h"
#include "engine/widgets/ControlButton.h"
#ifdef VOSK_DEBUG_SCENES
#include "debug/TestScene.h"
#endif
#include "support/ControllerWorld.h"
#include "support/TestSupport.h"
#include "UI/Arena/ColosseumAchieveItem.h"
#include "UI/Arena/ColosseumAchieveReward.h"
#include "UI/Arena/ColosseumRank.h"
#include "UI/Arena/ColosseumRankItem.h"
#include "UI/Arena/ColosseumResult.h"
#include "UI/Arena/ColosseumTeam.h"
#include "UI/Arena/ColosseumTeamItem.h"
#include "UI/Arena/ColosseumTop.h"
#include "UI/Arena/OpponentItem.h"
#include "UI/Arena/OpponentSelect.h"
#include "UI/CloseModalDlg.h"
#include "UI/DlInfo.h"
#include "UI/DlScene.h"
#include "UI/EditModalDlg.h"
#include "UI/FirstDescriptionDlg.h"
#include "UI/Gacha/CoinTradeItem.h"
#include "UI/Gacha/CoinTradeLayer.h"
#include "UI/Gacha/CoinTradeUnitItem.h"
#include "UI/Gacha/EffectGacha.h"
#include "UI/Gacha/GachaCharInfo.h"
#include "UI/Gacha/GachaFriendLayer.h"
#include "UI/Gacha/GachaGetResult.h"
#include "UI/Gacha/GachaGetUnit.h"
#include "UI/Gacha/GachaLayer.h"
#include "UI/Gacha/GachaListScene.h"
#include "UI/Gacha/GachaProbabilityDlg.h"
#include "UI/Maintenance.h"
#include "UI/Mission/MissionDetaileLayer.h"
#include "UI/Mission/MissionInfoItem.h"
#include "UI/Mission/MissionInfoLayer.h"
#include "UI/ModalDlg.h"
#include "UI/MyPage/LoginDlg.h"
#include "UI/MyPage/MyPage.h"
#include "UI/MyPage/PresentBoxItem.h"
#include "UI/MyPage/PresentBoxLayer.h"
#include "UI/MyPage/PresentBoxMessage.h"
#include "UI/NetworkModalDlg.h"
#include "UI/OrderDlg.h"
#include "UI/Other/BannerList/BannerListItem.h"
#include "UI/Other/BannerList/BannerListLayer.h"
#include "UI/Other/DataInstallLayer.h"
#include "UI/Other/FliFliLayer.h"
#include "UI/Other/FliFliRewardLayer.h"
#include "UI/Other/Friend/FriendApplyPendingLayer.h"
#include "UI/Other/Friend/FriendDetaileLayer.h"
#include "UI/Other/Friend/FriendIdInputLayer.h"
#include "UI/Other/Friend/FriendInviteLayer.h"
#include "UI/Other/Friend/FriendInviteToolLayer.h"
#include "UI/Other/Friend/FriendListItem.h"
#include "UI/Other/Friend/FriendListLayer.h"
#include "UI/Other/Friend/FriendScene.h"
#include "UI/Other/Friend/FriendSceneItem.h"
#include "UI/Other/Friend/FriendSearchLayer.h"
#include "UI/Other/Friend/FriendSearchResultLayer.h"
#include "UI/Other/Friend/PlayerDetaileLayer.h"
#include "UI/Other/Help/HelpCategryItem.h"
#include "UI/Other/Help/HelpCategryLayer.h"
#include "UI/Other/Help/HelpDitaileLayer.h"
#include "UI/Other/Help/HelpLayer.h"
#include "UI/Other/Option.h"
#include "UI/Other/OtherScene.h"
#include "UI/Other/RecLayer.h"
#include "UI/Other/StaminaGetStoneDlg.h"
#include "UI/Other/StaminaRecoverLayer.h"
#include "UI/Other/StaminaWarnDlg.h"
#include "UI/Other/SupportLayer.h"
#include "UI/Other/Transfer/DataTransferIssue.h"
#include "UI/Other/Transfer/DataTransferLayer.h"
#include "UI/Other/Transfer/DataTransferSetLayer.h"
#include "UI/Parts/PartsNavi.h"
#include "UI/Parts/PartsTouchPointer.h"
#include "UI/Parts/Picker.h"
#include "UI/Parts/PickerList.h"
#include "UI/Pointer.h"
#include "UI/Quest/ClearRewardLayer.h"
#include "UI/Quest/Continue.h"
#include "UI/Quest/EffectGetAvility.h"
#include "UI/Quest/FirstClearLayer.h"
#include "UI/Quest/FriendAppli.h"
#include "UI/Quest/HelperItem.h"
#include "UI/Quest/HelperLayer.h"
#include "UI/Quest/PlayerExp.h"
#include "UI/Quest/QuestArea.h"
#include "UI/Quest/QuestAreaItem.h"
#include "UI/Quest/QuestEventKarasu.h"
#include "UI/Quest/QuestGiveUP.h"
#include "UI/Quest/QuestHelp.h"
#include "UI/Quest/QuestMap.h"
#include "UI/Quest/QuestMapItem.h"
#include "UI/Quest/QuestMapWorldItem.h"
#include "UI/Quest/QuestMenu.h"
#include "UI/Quest/QuestOption.h"
#include "UI/Quest/QuestSpecial.h"
#include "UI/Quest/QuestSpecialArea.h"
#include "UI/Quest/QuestSpecialItem.h"
#include "UI/Quest/QuestStageDetailDlg.h"
#include "UI/Quest/QuestTutorialParts.h"
#include "UI/Quest/StartConf.h"
#include "UI/Quest/StartConfItem.h"
#include "UI/Quest/SubQuestDlg.h"
#include "UI/Quest/UnitExp.h"
#include "UI/Shop/AgeVerificationDlg.h"
#include "UI/Shop/Shop.h"
#include "UI/Shop/ShopBuyItem.h"
#include "UI/Shop/ShopLimitedItem.h"
#include "UI/Shop/ShopLimitedLayer.h"
#include "UI/Shop/ShopStoneItem.h"
#include "UI/Shop/StoneDetailDlg.h"
#include "UI/Start/FirstDlScene.h"
#include "UI/Start/MainDlScene.h"
#include "UI/Start/PolicyLayer.h"
#include "UI/Tutorial/TutoBaseSelectLayer.h"
#include "UI/Tutorial/TutoClearRewardLayer.h"
#include "UI/Tutorial/TutoDragonInfo.h"
#include "UI/Tutorial/TutoFirstClearLayer.h"
#include "UI/Tutorial/TutoGachaLayer.h"
#include "UI/Tutorial/TutoGachaListScene.h"
#include "UI/Tutorial/TutoGetDragonLayer.h"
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
#include "UI/Tutorial/TutorialBase.h"
#include "UI/Tutorial/TutorialStory.h"
#include "UI/Unit/Accessory/AccessoryItem.h"
#include "UI/Unit/Accessory/AccessoryLayer.h"
#include "UI/Unit/Accessory/AccessoryListItem.h"
#include "UI/Unit/Accessory/AccessorySaleDlg.h"
#include "UI/Unit/BaseSelect.h"
#include "UI/Unit/Evolution/EffectEvolution.h"
#include "UI/Unit/Evolution/EvolutionScene.h"
#include "UI/Unit/Reinforce/MaterialSelect.h"
#include "UI/Unit/Reinforce/ReinforceScene.h"
#include "UI/Unit/Team/Team.h"
#include "UI/Unit/Team/TeamInfo.h"
#include "UI/Unit/Team/TeamOrg2.h"
#include "UI/Unit/UnitBook/UnitBookLayer.h"
#include "UI/Unit/UnitBox/UnitBox.h"
#include "UI/Unit/UnitCaching/UnitCaching.h"
#include "UI/Unit/UnitCaching/UnitCachingDlg.h"
#include "UI/Unit/UnitDetail.h"
#include "UI/Unit/UnitDetailItem02.h"
#include "UI/Unit/UnitDetailItem03.h"
#include "UI/Unit/UnitInfo.h"
#include "UI/Unit/UnitItem.h"
#include "UI/Unit/UnitLayer.h"
#include "UI/Unit/UnitWarnDlg.h"
#include "UI/Village/FountainIcon.h"
#include "UI/Village/MaterialBox/MaterialDetaileLayer.h"
#include "UI/Village/MaterialBox/MaterialItem.h"
#include "UI/Village/MaterialBox/MaterialLayer.h"
#include "UI/Village/PartsTutorial/RecipeTutorialParts.h"
#include "UI/Village/PartsTutorial/VillageTutorialParts.h"
#include "UI/Village/Recipe/EffectRecipe.h"
#include "UI/Village/Recipe/RecipeCreateLayer.h"
#include "UI/Village/Recipe/RecipeLayer.h"
#include "UI/Village/VillageGetDlg.h"
#include "UI/Village/VillageIcon.h"
#include "UI/Village/VillageLvUpCompleteDlg.h"
#include "UI/Village/VillageLvUpConfirmDlg.h"
#include "UI/Village/VillageLvUpDlgTopParts.h"
#include "UI/Village/VillageLvUpDlgUnderParts.h"
#include "UI/Village/VillageScene.h"
#include "UI/Village/VillageUnlockDlg.h"
#include "UI/Village/VillageView.h"
#include "UI/WebWin.h"

namespace {

// A common shape for the loader tables of the classes, so that one loop can go over them.
// `className` and `loadFunc` are borrowed parallel arrays of `count` entries: index i in both
// stands for the same class. Nothing here frees them, so the arrays must outlive the Descriptor.
struct Descriptor {
    // The first class name of the table. The tests take it as the name of the layout file the
    // descriptor reads, so the order of the names in a table matters here.
    std::string name;
    int count;
    const char* const* className;
    const N_UI::LoadFunc* loadFunc;
};

// A template, because it needs no common type: whatever has `count`, `className` and `loadFunc`
// fits, be it a `kLoaderInfo` or a `kTransInfo`.
template <typename Info>
Descriptor entry(const Info& info) {
    // An empty table or a null first name gives the name "". That matches no layout, since
    // `packagedLayouts` returns names of at least one character. `count` is asked first, so an
    // empty table's array is not read.
    return {info.count > 0 && info.className[0] ? info.className[0] : "", info.count, info.className, info.loadFunc};
}

// Every screen, cell, dialog and panel descriptor of the app.
const std::vector<Descriptor>& descriptors() {
    // Built on the first call, which comes from a running test, and kept until the program ends.
    // The tests hold pointers to its elements while they read a layout, so the list must stay
    // unchanged after it is built. A descriptor missing here leaves its layout to the fallbacks,
    // or unread.
    static const std::vector<Descriptor> all = {
    entry(N_UI::AccessoryItem::kLoaderInfo),
    entry(N_UI::AccessoryLayer::kLoaderInfo),
    entry(N_UI::AccessoryListItem::kLoaderInfo),
    entry(N_UI::AccessorySaleDlg::kLoaderInfo),
    entry(N_UI::AgeVerificationDlg::kLoaderInfo),
    entry(N_UI::BannerListItem::kLoaderInfo),
    entry(N_UI::BannerListLayer::kLoaderInfo),
    entry(N_UI::BaseSelect::kLoaderInfo),
    entry(N_UI::ClearRewardLayer::kLoaderInfo),
    entry(N_UI::CloseModalDlg::kLoaderInfo),
    entry(N_UI::CoinTradeItem::kLoaderInfo),
    entry(N_UI::CoinTradeLayer::kTransInfo),
    entry(N_UI::CoinTradeUnitItem::kLoaderInfo),
    entry(N_UI::ColosseumAchieveItem::kLoaderInfo),
    entry(N_UI::ColosseumAchieveReward::kLoaderInfo),
    entry(N_UI::ColosseumRank::kLoaderInfo),
    entry(N_UI::ColosseumRankItem::kLoaderInfo),
    entry(N_UI::ColosseumResult::kLoaderInfo),
    entry(N_UI::ColosseumTeam::kLoaderInfo),
    entry(N_UI::ColosseumTeamItem::kLoaderInfo),
    entry(N_UI::ColosseumTop::kLoaderInfo),
    entry(N_UI::Continue::kLoaderInfo),
    entry(N_UI::DataInstallLayer::kLoaderInfo),
    entry(N_UI::DataTransferIssue::kLoaderInfo),
    entry(N_UI::DataTransferLayer::kLoaderInfo),
    entry(N_UI::DataTransferSetLayer::kLoaderInfo),
    entry(N_UI::DlInfo::kLoaderInfo),
    entry(N_UI::DlScene::kLoaderInfo),
    entry(N_UI::EditModalDlg::kLoaderInfo),
    entry(N_UI::EffectEvolution::kLoaderInfo),
    entry(N_UI::EffectGacha::kLoaderInfo),
    entry(N_UI::EffectGetAvility::kLoaderInfo),
    entry(N_UI::EffectRecipe::kLoaderInfo),
    entry(N_UI::EvolutionScene::kLoaderInfo),
    entry(N_UI::FirstClearLayer::kLoaderInfo),
    entry(N_UI::FirstDescriptionDlg::kLoaderInfo),
    entry(N_UI::FirstDlScene::kLoaderInfo),
    entry(N_UI::FliFliLayer::kLoaderInfo),
    entry(N_UI::FliFliRewardLayer::kLoaderInfo),
    entry(N_UI::FountainIcon::kLoaderInfo),
    entry(N_UI::FriendAppli::kLoaderInfo),
    entry(N_UI::FriendApplyPendingLayer::kLoaderInfo),
    entry(N_UI::FriendDetaileLayer::kLoaderInfo),
    entry(N_UI::FriendIdInputLayer::kLoaderInfo),
    entry(N_UI::FriendInviteLayer::kLoaderInfo),
    entry(N_UI::FriendInviteToolLayer::kLoaderInfo),
    entry(N_UI::FriendListItem::kLoaderInfo),
    entry(N_UI::FriendListLayer::kLoaderInfo),
    entry(N_UI::FriendScene::kLoaderInfo),
    entry(N_UI::FriendSceneItem::kLoaderInfo),
    entry(N_UI::FriendSearchLayer::kLoaderInfo),
    entry(N_UI::FriendSearchResultLayer::kLoaderInfo),
    entry(N_UI::GachaCharInfo::kLoaderInfo),
    entry(N_UI::GachaFriendLayer::kLoaderInfo),
    entry(N_UI::GachaGetResult::kLoaderInfo),
    entry(N_UI::GachaGetUnit::kLoaderInfo),
    entry(N_UI::GachaLayer::kLoaderInfo),
    entry(N_UI::GachaListScene::kLoaderInfo),
    entry(N_UI::GachaProbabilityDlg::kLoaderInfo),
    entry(N_UI::HelpCategryItem::kLoaderInfo),
    entry(N_UI::HelpCategryLayer::kLoaderInfo),
    entry(N_UI::HelpDitaileLayer::kLoaderInfo),
    entry(N_UI::HelpLayer::kLoaderInfo),
    entry(N_UI::HelperItem::kLoaderInfo),
    entry(N_UI::HelperLayer::kTransInfo),
    entry(N_UI::LoginDlg::kLoaderInfo),
    entry(N_UI::MainDlScene::kLoaderInfo),
    entry(N_UI::Maintenance::kLoaderInfo),
    entry(N_UI::MaterialDetaileLayer::kLoaderInfo),
    entry(N_UI::MaterialItem::kLoaderInfo),
    entry(N_UI::MaterialLayer::kLoaderInfo),
    entry(N_UI::MaterialSelect::kLoaderInfo),
    entry(N_UI::MissionDetaileLayer::kLoaderInfo),
    entry(N_UI::MissionInfoItem::kLoaderInfo),
    entry(N_UI::MissionInfoLayer::kLoaderInfo),
    entry(N_UI::ModalDlg::kLoaderInfo),
    entry(N_UI::MyPage::kLoaderInfo),
    entry(N_UI::NetworkModalDlg::kLoaderInfo),
    entry(N_UI::OpponentItem::kLoaderInfo),
    entry(N_UI::OpponentSelect::kLoaderInfo),
    entry(N_UI::Option::kLoaderInfo),
    entry(N_UI::OrderDlg::kLoaderInfo),
    entry(N_UI::OtherScene::kLoaderInfo),
    entry(N_UI::PartsNavi::kLoaderInfo),
    entry(N_UI::PartsTouchPointer::kLoaderInfo),
    entry(N_UI::Picker::kLoaderInfo),
    entry(N_UI::PickerList::kLoaderInfo),
    entry(N_UI::PlayerDetaileLayer::kLoaderInfo),
    entry(N_UI::PlayerExp::kLoaderInfo),
    entry(N_UI::Pointer::kLoaderInfo),
    entry(N_UI::PolicyLayer::kLoaderInfo),
    entry(N_UI::PresentBoxItem::kLoaderInfo),
    entry(N_UI::PresentBoxLayer::kLoaderInfo),
    entry(N_UI::PresentBoxMessage::kLoaderInfo),
    entry(N_UI::QuestArea::kTransInfo),
    entry(N_UI::QuestAreaItem::kLoaderInfo),
    entry(N_UI::QuestEventKarasu::kLoaderInfo),
    entry(N_UI::QuestGiveUP::kLoaderInfo),
    entry(N_UI::QuestHelp::kLoaderInfo),
    entry(N_UI::QuestMap::kLoaderInfo),
    entry(N_UI::QuestMapItem::kLoaderInfo),
    entry(N_UI::QuestMapWorldItem::kLoaderInfo),
    entry(N_UI::QuestMenu::kLoaderInfo),
    entry(N_UI::QuestOption::kLoaderInfo),
    entry(N_UI::QuestSpecial::kLoaderInfo),
    entry(N_UI::QuestSpecialArea::kTransInfo),
    entry(N_UI::QuestSpecialItem::kLoaderInfo),
    entry(N_UI::QuestStageDetailDlg::kLoaderInfo),
    entry(N_UI::QuestTutorialParts::kLoaderInfo),
    entry(N_UI::RecLayer::kLoaderInfo),
    entry(N_UI::RecipeCreateLayer::kLoaderInfo),
    entry(N_UI::RecipeLayer::kLoaderInfo),
    entry(N_UI::RecipeTutorialParts::kLoaderInfo),
    entry(N_UI::ReinforceScene::kLoaderInfo),
    entry(N_UI::Shop::kLoaderInfo),
    entry(N_UI::ShopBuyItem::kLoaderInfo),
    entry(N_UI::ShopLimitedItem::kLoaderInfo),
    entry(N_UI::ShopLimitedLayer::kLoaderInfo),
    entry(N_UI::ShopStoneItem::kLoaderInfo),
    entry(N_UI::StaminaGetStoneDlg::kLoaderInfo),
    entry(N_UI::StaminaRecoverLayer::kLoaderInfo),
    entry(N_UI::StaminaWarnDlg::kLoaderInfo),
    entry(N_UI::StartConf::kLoaderInfo),
    entry(N_UI::StartConfItem::kLoaderInfo),
    entry(N_UI::StoneDetailDlg::kLoaderInfo),
    entry(N_UI::SubQuestDlg::kLoaderInfo),
    entry(N_UI::SupportLayer::kLoaderInfo),
    entry(N_UI::Team::kLoaderInfo),
    entry(N_UI::TeamInfo::kLoaderInfo),
    entry(N_UI::TeamOrg2::kLoaderInfo),
    entry(N_UI::TutoBaseSelectLayer::kLoaderInfo),
    entry(N_UI::TutoClearRewardLayer::kLoaderInfo),
    entry(N_UI::TutoDragonInfo::kLoaderInfo),
    entry(N_UI::TutoFirstClearLayer::kLoaderInfo),
    entry(N_UI::TutoGachaLayer::kLoaderInfo),
    entry(N_UI::TutoGachaListScene::kLoaderInfo),
    entry(N_UI::TutoGetDragonLayer::kLoaderInfo),
    entry(N_UI::TutoGetUnit::kLoaderInfo),
    entry(N_UI::TutoHelperLayer::kLoaderInfo),
    entry(N_UI::TutoMaterialSelectLayer::kLoaderInfo),
    entry(N_UI::TutoPlayerExpLayer::kLoaderInfo),
    entry(N_UI::TutoQuestAreaLayer::kLoaderInfo),
    entry(N_UI::TutoReinforceScene::kLoaderInfo),
    entry(N_UI::TutoStartConfLayer::kLoaderInfo),
    entry(N_UI::TutoTeamLayer::kLoaderInfo),
    entry(N_UI::TutoTeamOrgLayer::kLoaderInfo),
    entry(N_UI::TutoUnitExpLayer::kLoaderInfo),
    entry(N_UI::TutoUnitInfo::kLoaderInfo),
    entry(N_UI::TutoUnitScene::kLoaderInfo),
    entry(N_UI::TutorialBase::kLoaderInfo),
    entry(N_UI::TutorialStory::kLoaderInfo),
    entry(N_UI::UnitBookLayer::kLoaderInfo),
    entry(N_UI::UnitBox::kLoaderInfo),
    entry(N_UI::UnitCaching::kLoaderInfo),
    entry(N_UI::UnitCachingDlg::kLoaderInfo),
    entry(N_UI::UnitDetail::kLoaderInfo),
    entry(N_UI::UnitDetailItem02::kLoaderInfo),
    entry(N_UI::UnitDetailItem03::kLoaderInfo),
    entry(N_UI::UnitExp::kLoaderInfo),
    entry(N_UI::UnitInfo::kLoaderInfo),
    entry(N_UI::UnitItem::kLoaderInfo),
    entry(N_UI::UnitLayer::kLoaderInfo),
    entry(N_UI::UnitWarnDlg::kLoaderInfo),
    entry(N_UI::VillageGetDlg::kLoaderInfo),
    entry(N_UI::VillageIcon::kLoaderInfo),
    entry(N_UI::VillageLvUpCompleteDlg::kLoaderInfo),
    entry(N_UI::VillageLvUpConfirmDlg::kLoaderInfo),
    entry(N_UI::VillageLvUpDlgTopParts::kLoaderInfo),
    entry(N_UI::VillageLvUpDlgUnderParts::kLoaderInfo),
    entry(N_UI::VillageScene::kLoaderInfo),
    entry(N_UI::VillageTutorialParts::kLoaderInfo),
    entry(N_UI::VillageUnlockDlg::kLoaderInfo),
    entry(N_UI::VillageView::kLoaderInfo),
    entry(N_UI::WebWin::kLoaderInfo),
    };
    return all;
}

// Ends with a slash, so callers append the file name directly.
std::string packagedFolder() { return testsupport::binaryDir() + "/resources/apps/"; }

// The names without their extension, sorted. An unreadable folder gives an empty list instead of
// an error; the callers' check on the number of layouts turns that into a failure.
std::vector<std::string> packagedLayouts() {
    std::vector<std::string> names;
    if (DIR* dir = opendir(packagedFolder().c_str())) {
        while (dirent* e = readdir(dir)) {
            const std::string file = e->d_name;
            // The size must be above 5 so that the subtraction cannot wrap and a file called just
            // ".ccbi" is left out. "Shop.ccbi" has 9 characters: the last 5 match and the first 4,
            // "Shop", are kept.
            if (file.size() > 5 && file.compare(file.size() - 5, 5, ".ccbi") == 0) names.push_back(file.substr(0, file.size() - 5));
        }
        closedir(dir);
    }
    // `readdir` promises no order. The binary search for a part's name needs a sorted list, and
    // sorting also keeps the order of reading and of the reports the same from run to run.
    std::sort(names.begin(), names.end());
    return names;
}

// The member names bound below node (not its own).
void membersBelow(engine::Node* node, std::set<std::string>& out) {
    // A null node or one without a child list adds nothing, so callers need not check a failed
    // cast or a leaf first.
    if (!node || !node->getChildren()) return;
    for (engine::Object* o : node->getChildren()->objects()) {
        auto* child = dynamic_cast<engine::Node*>(o);
        if (!child) continue;
        // A node without a member name adds nothing itself, but its children are still searched.
        // The names go into a set: two nodes bound under one name count once.
        if (!child->getLayoutMemberName().empty()) out.insert(child->getLayoutMemberName());
        membersBelow(child, out);
    }
}

// Goes from the node up to the topmost parent, putting each name in front of what is there. A node
// "ok" in "panel" under an unnamed root gives "ok", then "panel/ok", then "?/panel/ok". The climb
// does not stop at the layout's root, so a layout read through its scene shows the scene in front
// too.
std::string path(engine::Node* node) {
    std::string out;
    for (engine::Node* n = node; n; n = n->getParent())
        out = (n->getLayoutMemberName().empty() ? std::string("?") : n->getLayoutMemberName()) + (out.empty() ? "" : "/") + out;
    return out;
}

// Visits a parent before its children, and siblings in list order. The first hit of a search is
// therefore the first in that order. The visitor must not add or remove nodes, as the child lists
// are being iterated.
void walk(engine::Node* node, const std::function<void(engine::Node*)>& visit) {
    if (!node) return;
    visit(node);
    if (!node->getChildren()) return;
    // A child that is no Node becomes null in the cast and ends at the check at the top.
    for (engine::Object* o : node->getChildren()->objects()) walk(dynamic_cast<engine::Node*>(o), visit);
}

// The layouts that another layout embeds by name (their reading is that layout's).
std::set<std::string> embeddedLayouts(const std::vector<std::string>& layouts) {
    // The bytes of the layouts are joined into one string, so each name is searched for once
    // instead of once per file. Nothing is parsed: a reference counts as found when the name
    // followed by ".ccb" stands as text in those bytes.
    std::string all;
    for (const std::string& layout : layouts) {
        std::vector<unsigned char> bytes;
        engine::FileUtils::getInstance()->getFileData(packagedFolder() + layout + ".ccbi", bytes);
        all.append(bytes.begin(), bytes.end());
    }
    std::set<std::string> out;
    for (const std::string& layout : layouts)
        if (all.find(layout + ".ccb") != std::string::npos) out.insert(layout);
    return out;
}

// The class a descriptor's first loader makes.
const std::type_info& firstClass(const Descriptor& d) {
    // A descriptor without entries, or with a null first function, leaves the loader null and the
    // node null after it.
    engine::LayoutNodeLoader* loader = d.count > 0 && d.loadFunc[0] ? d.loadFunc[0]() : nullptr;
    // The node is made only to learn its class, so it gets neither a parent nor a reader.
    engine::Node* node = loader ? loader->createCCNode(nullptr, nullptr) : nullptr;
    // `typeid` of the dereferenced node gives its real class, not Node. `typeid(void)` equals no
    // node's class, so a descriptor that makes nothing never matches a layout. The reference stays
    // valid after the node is gone, because type_info objects live as long as the program.
    return node ? typeid(*node) : typeid(void);
}

// Shared ground of the tests: it catches what the engine logs during a read and holds one merged
// table of the loaders. `load` and `loadScene` both clear and refill `logs`, so a caller must use
// the lines handed back to it, not the member.
class PackagedLayoutsTest : public testsupport::ControllerWorld {
protected:
    void SetUp() override {
        ControllerWorld::SetUp();
        // The sink holds `this`, so it must be taken out again before the fixture is destroyed;
        // `TearDown` does that.
        engine::Log::setSink([this](const std::string& line) { logs.push_back(line); });
        // Every class of every descriptor, the first loader of a name kept: only to learn what
        // a part that is never read on its own binds.
        std::set<std::string> seen;
        // `insert().second` is true only the first time a name turns up. If two descriptors list
        // the same class name with different loaders, the loader of the earlier descriptor stays
        // in the merged table.
        for (const Descriptor& d : descriptors())
            for (int i = 0; i < d.count; ++i)
                if (seen.insert(d.className[i]).second) {
                    // Name and function are pushed together, which keeps both vectors the same
                    // length and their indices in step.
                    allNames.push_back(d.className[i]);
                    allFuncs.push_back(d.loadFunc[i]);
                }
        // The pointers are taken only after the last push_back, since a growing vector may move
        // its storage and leave them dangling. The name is empty, so this table is never taken for
        // the descriptor of a layout.
        all = {"", static_cast<int>(allNames.size()), allNames.data(), allFuncs.data()};
    }
    void TearDown() override {
        // First the sink, then the base: nothing logged while the base tears down can reach this
        // fixture any more.
        engine::Log::setSink({});
        ControllerWorld::TearDown();
    }
    // The layout file read as a screen of that descriptor reads it; the lines logged meanwhile.
    engine::Node* load(const std::string& file, const Descriptor& d, std::vector<std::string>& read) {
        // Without this the caller would also get the lines of earlier reads and could blame this
        // layout for them.
        logs.clear();
        // Only a view on the descriptor's arrays, and it lives no longer than this call.
        const N_UI::LoaderInfo2 info = {d.count, d.className, d.loadFunc};
        engine::Node* root = N_UI::loadCCB(file.c_str(), info);
        // Copied out because the next read clears `logs`. The caller's vector is overwritten, not
        // extended. The copy is made for a failed read too, so that its last line can explain the
        // failure.
        read = logs;
        return root;
    }
    // The scenes that read their layouts with loaders of their own.
    engine::Node* loadScene(const std::string& file, std::vector<std::string>& read) {
        logs.clear();
        // The scene is chosen by the layout's file name. Any other name gives null, which tells
        // the caller to look for another reader. "TestScene" is known only in builds with the
        // debug scenes; elsewhere its layout would fall through to null like the rest.
        engine::Scene* scene = file == "BaseScene" ? N_UI::BaseScene::scene()
                               : file == "Start"   ? N_UI::StartScene::scene()
#ifdef VOSK_DEBUG_SCENES
                               : file == "TestScene" ? TestScene::scene()
#endif
                                                   : nullptr;
        read = logs;
        // A missing or empty scene counts as "not read by a scene", the same answer as for an
        // unknown name.
        if (!scene || !scene->getChildren() || scene->getChildren()->count() == 0) return nullptr;
        // The layout's root is taken to be the scene's first child. The scene stays its parent, so
        // climbing from a node in it goes beyond the root.
        return dynamic_cast<engine::Node*>(scene->getChildren()->objectAtIndex(0));
    }

    // Calls `look` once for each layout that is read on its own and could be loaded, with the
    // layout's name and root. The autorelease pool is drained right after, so `look` must copy
    // what it needs and keep no node pointers.
    void eachRead(const std::function<void(const std::string&, engine::Node*)>& look);

    // Filled by the log sink between the start of one read and the next.
    std::vector<std::string> logs;
    // Borrowed pointers to the names in the descriptors' own tables.
    std::vector<const char*> allNames;
    std::vector<N_UI::LoadFunc> allFuncs;
    // The merged table, pointing into `allNames` and `allFuncs`. Those two must not change after
    // `SetUp`.
    Descriptor all;
};

// Works in two passes. The first reads the parts alone and notes which member names each binds;
// the second reads the layouts with their readers and compares every node of a part's class with
// that list. A node created by class alone has the right type but lacks the names.
TEST_F(PackagedLayoutsTest, EveryPartIsItsOwnLayoutEmbedded) {
    const std::vector<std::string> layouts = packagedLayouts();
    // Guards against a run that passes because it had nothing to look at: with a missing or nearly
    // empty folder the loops below would find no fault.
    ASSERT_GT(layouts.size(), 100u) << "the packaged layouts are built into " << packagedFolder();
    const std::set<std::string> embedded = embeddedLayouts(layouts);

    // The parts: classes whose own layout is packaged under their name. What that layout binds
    // below its root is what an embedded copy must hold too.
    struct Part {
        std::string name;
        // A pointer to the type_info, not to a node: it remains valid after the node it was taken
        // from has been released.
        const std::type_info* type;
        std::set<std::string> members;
    };
    std::vector<Part> parts;
    for (const Descriptor& d : descriptors()) {
        // Skips descriptors with no layout of their own name, and later descriptors with a name
        // already taken. The binary search relies on the sorted list.
        if (!std::binary_search(layouts.begin(), layouts.end(), d.name) ||
            std::any_of(parts.begin(), parts.end(), [&](const Part& p) { return p.name == d.name; }))
            continue;
        std::vector<std::string> read;
        engine::Node* root = load(d.name, d, read);
        // The second try, with the merged table, serves parts whose own table is not enough to
        // build them alone.
        if (!root) root = load(d.name, all, read);
        if (!root) continue;  // reported below
        // The type is read from the root that was really built, so the later comparison uses the
        // class the loaders make and not the name in the table.
        Part part{d.name, &typeid(*root), {}};
        membersBelow(root, part.members);
        // A layout that binds nothing below its root leaves no trace by which an embedded copy
        // could be told from a bare node, so it cannot be checked and is dropped.
        if (!part.members.empty()) parts.push_back(part);
        // Lets go of the nodes of this read. It must come after the names have been copied into
        // `part`.
        engine::AutoreleasePool::current()->drain();
    }
    // Without parts the second pass would compare nothing and pass.
    ASSERT_FALSE(parts.empty());

    // A layout is read by every descriptor that names it, else by the scene that reads it, else
    // by the descriptors of its root's class (a second layout of a screen). A layout that only
    // another layout embeds is read with that one.
    std::set<std::string> bare, unread;
    // For each layout the readers are gathered first and then run one by one. An entry has either
    // a descriptor, whose read is still to come, or a root already made by a scene.
    for (const std::string& layout : layouts) {
        SCOPED_TRACE(layout);
        const bool inside = embedded.count(layout) > 0;
        std::vector<std::string> read;
        std::vector<std::pair<const Descriptor*, engine::Node*>> readers;
        for (const Descriptor& d : descriptors())
            if (d.name == layout) readers.emplace_back(&d, nullptr);
        if (readers.empty()) {
            // This root is already live and is kept in the list, so the pool must not be drained
            // until it has been walked.
            if (engine::Node* root = loadScene(layout, read)) readers.emplace_back(nullptr, root);
        }
        if (readers.empty() && !inside) {
            // The last resort: each descriptor reads the layout, and those whose first class is
            // the class of the root count as its readers. UnitWarnDlg2, for example, is the name
            // of no descriptor and can only be matched this way.
            for (const Descriptor& d : descriptors()) {
                engine::Node* root = load(layout, d, read);
                if (root && typeid(*root) == firstClass(d)) readers.emplace_back(&d, nullptr);
                // No root is lost here. This branch runs only with no scene root in the list, and
                // the descriptors found are noted without their roots and read again below.
                engine::AutoreleasePool::current()->drain();
            }
        }
        // An embedded layout without a reader is not reported, because its nodes are met in the
        // layout that holds it.
        if (readers.empty() && !inside) unread.insert(layout);
        for (auto& reader : readers) {
            SCOPED_TRACE(reader.first ? "read by " + reader.first->name : std::string("read by its scene"));
            // Each descriptor makes a fresh tree with its own loaders, so the same layout can pass
            // for one reader and fail for another. The trace line above tells which one it was.
            engine::Node* root = reader.second ? reader.second : load(layout, *reader.first, read);
            // An embedded layout may be unreadable alone without being wrong. For any other layout
            // a null root is a failure.
            if (!root && inside) continue;  // never read on its own
            // EXPECT and not ASSERT, so the remaining readers and layouts are still looked at. The
            // last logged line is added as the likely reason.
            EXPECT_NE(root, nullptr) << (read.empty() ? "" : read.back());
            if (!root) continue;
            // A member a screen binds to a node of another kind is logged with its source path.
            for (const std::string& line : read) EXPECT_EQ(line.find(" function:"), std::string::npos) << line;
            walk(root, [&](engine::Node* node) {
                // The root is the layout itself, not something embedded in it.
                if (node == root) return;
                for (const Part& part : parts) {
                    // Compares the exact class: a node of a class derived from a part's class is
                    // not held to that part's layout.
                    if (typeid(*node) != *part.type) continue;
                    std::set<std::string> held;
                    membersBelow(node, held);
                    std::vector<std::string> missing;
                    // Both inputs are sets and thus sorted, as set_difference requires. With part
                    // members {a, b, c} and held {a, c, x} the result is {b}: extra names in the
                    // embedded copy are no fault, only absent ones are.
                    std::set_difference(part.members.begin(), part.members.end(), held.begin(), held.end(),
                                        std::back_inserter(missing));
                    if (!missing.empty()) {
                        // A set, so a node found bare by two readers is counted once in the sum at
                        // the end, although each reader reports its own failure.
                        bare.insert(layout + ": " + path(node));
                        ADD_FAILURE() << path(node) << " is a bare " << part.name << " (no \"" << missing.front() << "\")";
                    }
                }
            });
            // Only after the walk, when the tree is no longer needed. A scene's root is safe from
            // an earlier turn of this loop, since it is the only entry in its list.
            engine::AutoreleasePool::current()->drain();
        }
    }
    EXPECT_TRUE(bare.empty()) << bare.size() << " bare parts";
    EXPECT_TRUE(unread.empty()) << "no screen reads " << (unread.empty() ? "" : *unread.begin());
}

// The layouts read on their own (a layout only another one embeds is read inside it), each as the
// first descriptor naming it, else its scene, else a descriptor of its root's class reads it.
void PackagedLayoutsTest::eachRead(const std::function<void(const std::string&, engine::Node*)>& look) {
    const std::vector<std::string> layouts = packagedLayouts();
    // ASSERT leaves only this method, not the test that called it. The test goes on with no layout
    // looked at, but is already marked as failed.
    ASSERT_GT(layouts.size(), 100u) << "the packaged layouts are built into " << packagedFolder();
    const std::set<std::string> embedded = embeddedLayouts(layouts);
    for (const std::string& layout : layouts) {
        // Looking at an embedded layout alone as well would report its faults twice: here and
        // within its host.
        if (embedded.count(layout)) continue;
        std::vector<std::string> read;
        engine::Node* root = nullptr;
        // Unlike the test above, one reader is enough. Once a root is there no other descriptor
        // loads; if the first one with the name fails, the next with that name gets its turn.
        for (const Descriptor& d : descriptors())
            if (!root && d.name == layout) root = load(layout, d, read);
        if (!root) root = loadScene(layout, read);
        for (const Descriptor& d : descriptors()) {
            if (root) break;
            // Kept apart from `root` until its class is confirmed, so a tree built by an unrelated
            // descriptor is not handed to `look`.
            engine::Node* r = load(layout, d, read);
            if (r && typeid(*r) == firstClass(d)) root = r;
        }
        // A layout nobody could read is passed over in silence here;
        // `EveryPartIsItsOwnLayoutEmbedded` is the test that reports it.
        if (root) look(layout, root);
        engine::AutoreleasePool::current()->drain();
    }
}

// The node's bounding box in the space of `root`.
engine::Rect boxIn(engine::Node* root, engine::Node* node) {
    // Takes all four corners through world space, so scale and rotation of the node and of its
    // parents are counted. A node of 100 x 50 turned by 90 degrees gives a box of 50 x 100; two
    // opposite corners would not do for other angles.
    const engine::Size s = node->getContentSize();
    // The start values lie far outside any layout, so the first corner replaces them all.
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    for (const engine::Point& corner : {engine::Point(0, 0), engine::Point(s.width, 0), engine::Point(0, s.height),
                                        engine::Point(s.width, s.height)}) {
        const engine::Point p = root->convertToNodeSpace(node->convertToWorldSpace(corner));
        x0 = std::min(x0, p.x);
        y0 = std::min(y0, p.y);
        x1 = std::max(x1, p.x);
        y1 = std::max(y1, p.y);
    }
    return engine::Rect(x0, y0, x1 - x0, y1 - y0);
}

// The box at the node's own scale of 1 (a panel that pops in stands at its full size once open).
engine::Rect restingBoxIn(engine::Node* root, engine::Node* node) {
    // Works out the node's corners in its parent's space from position, anchor and size, leaving
    // out the node's own scale and rotation. The parents' transforms still count. The node must
    // have a parent, which the caller ensures by skipping the root.
    const engine::Size s = node->getContentSize();
    const engine::Point a = node->getAnchorPoint(), p = node->getPosition();
    const bool ignore = node->isIgnoreAnchorPointForPosition();
    // The anchor is a fraction of the size. With size 200 x 100, anchor (0.5, 0.5) and position
    // (300, 200) the lower left corner is (200, 150) and the opposite one (400, 250). If the node
    // ignores its anchor for positioning, the position is that corner already.
    const engine::Point origin = ignore ? p : engine::Point(p.x - a.x * s.width, p.y - a.y * s.height);
    engine::Node* parent = node->getParent();
    const engine::Point lo = root->convertToNodeSpace(parent->convertToWorldSpace(origin));
    const engine::Point hi =
        root->convertToNodeSpace(parent->convertToWorldSpace(engine::Point(origin.x + s.width, origin.y + s.height)));
    // The smaller coordinate and the absolute difference keep the size positive even if a mirrored
    // parent swaps the two corners.
    return engine::Rect(std::min(lo.x, hi.x), std::min(lo.y, hi.y), std::fabs(hi.x - lo.x), std::fabs(hi.y - lo.y));
}

// A node counts as shown only if it and its parents up to and including `root` are visible. What
// lies above the root, such as a scene, is not asked.
bool shown(engine::Node* node, engine::Node* root) {
    for (engine::Node* n = node; n; n = n->getParent()) {
        if (!n->isVisible()) return false;
        if (n == root) break;
    }
    return true;
}

std::string describe(const engine::Rect& r) {
    char text[96];
    // %g drops trailing zeros, so a box reads like "(10, 20.5) 300 x 40". snprintf is given the
    // buffer's size and cuts instead of writing past it.
    std::snprintf(text, sizeof text, "(%g, %g) %g x %g", r.origin.x, r.origin.y, r.size.width, r.size.height);
    return text;
}

// Two checks share one list of faults. First the named sprites that the code fills must come with
// a usable frame from their layout; then the sprites and nine-slices of the layouts read must not
// be drawn without a picture.
TEST_F(PackagedLayoutsTest, EachSpriteDrawsThePictureItHolds) {
    // Must come before the first read, as the pictures are looked up while a layout is loaded.
    engine::FileUtils::getInstance()->addSearchPath(testsupport::builtPath("resources/standin/"));
    // The sprites the code fills with a texture, or with a rectangle of the texture they hold,
    // and leaves the rectangle to the layout.
    const std::set<std::pair<std::string, std::string>> filled = {
        {"BaseScene", "bgPict"},
        {"QuestMapWorldItem", "worldPictSea"},
        {"QuestMapWorldItem", "worldPictWave"},
        {"QuestMapWorldItem", "worldPictLand"},
        {"QuestMapItem", "areaPict"},
        {"MyPage", "unitPict"},
        {"MyPage", "shadowPict"},
        {"DlInfo", "unitPict"},
        {"QuestSpecialItem", "questPict"},
        {"MaterialItem", "pict"},
        {"EffectRecipe", "accessoryImgPict"},
        {"EffectRecipe", "materialImgPict0"},
        {"BannerView", "pict0"},
        {"BannerView", "pict1"},
        {"BannerView", "pict2"},
        // These take only a frame's rectangle: the texture is the one their layout's frame gives.
        {"ColosseumRankItem", "rankPict"},
        {"ColosseumTeam", "mark0"},
        {"ColosseumTeamItem", "teamNo"},
        {"StartConf", "mark0"},
        {"StartConfItem", "teamNo"},
        {"EffectEvolution", "unit_frm_0"},
        {"FriendAppli", "propertyPict"},
        {"PlayerExp", "bonusPict"},
        {"PlayerExp", "timeStar0"},
        {"QuestAreaItem", "stageIcon"},
        {"QuestAreaItem", "timeStar0"},
        {"QuestStageDetailDlg", "stageIcon"},
        {"QuestArea", "badgePict"},
        {"GachaListView", "gachaBadge"},
        {"BaseScene", "gachaBadge"},
        {"UnitDetail", "propertyIcon"},
        {"ClearRewardLayer", "soulPict0"},
        {"ClearRewardLayer", "treasurePict0"},
        {"EffectGacha", "gate_01"},
    };
    // Faults are collected and reported at the end, so that one run names them all, followed by
    // their number.
    std::vector<std::string> faults;
    for (const auto& f : filled) {
        std::vector<std::string> read;
        // BaseScene is read through its scene. The others use the merged table, because names such
        // as BannerView and GachaListView belong to no descriptor.
        engine::Node* root = f.first == "BaseScene" ? loadScene(f.first, read) : load(f.first, all, read);
        engine::Node* found = nullptr;
        walk(root, [&](engine::Node* node) {
            // Keeps the first node of that name in walking order. If the layout could not be read,
            // the walk does nothing and `found` stays null.
            if (!found && node->getLayoutMemberName() == f.second) found = node;
        });
        // A cast of null gives null, so an unread layout, a missing name and a node of another
        // kind all end in the same failure below.
        auto* sprite = dynamic_cast<engine::Sprite*>(found);
        EXPECT_NE(sprite, nullptr) << f.first << ": no sprite \"" << f.second << "\"";
        // A texture alone is not enough: where the code swaps only the texture, the rectangle from
        // the layout remains, and one with no width or height would show nothing.
        if (sprite && (!sprite->getTexture() || sprite->getTextureRect().size.width <= 0 ||
                       sprite->getTextureRect().size.height <= 0))
            faults.push_back(f.first + ": " + f.second + " is given its texture by the code but has no frame");
        engine::AutoreleasePool::current()->drain();
    }
    eachRead([&](const std::string& layout, engine::Node* root) {
        walk(root, [&](engine::Node* node) {
            const std::string where = layout + ": " + path(node);
            // Asked before the sprite cast, so that a label which is also a sprite is not judged
            // as a picture.
            if (dynamic_cast<engine::LabelTTF*>(node)) return;  // a text, not a picture
            if (auto* sprite = dynamic_cast<engine::Sprite*>(node)) {
                const engine::Size size = sprite->getTextureRect().size;
                // A sprite with an empty rectangle covers no area and is let through without a
                // texture. One of 40 x 40 without a texture would be drawn as a block of plain
                // colour, and is a fault.
                if (size.width > 0 && size.height > 0 && !sprite->getTexture())
                    faults.push_back(where + " draws a plain quad: no picture");
            } else if (auto* nine = dynamic_cast<engine::Scale9Sprite*>(node)) {
                // A button's face is its own matter (the dialogs' buttons are looked at below).
                if (!nine->getTexture() && !dynamic_cast<engine::ControlButton*>(node->getParent()))
                    faults.push_back(where + " is a nine-slice without a picture");
            }
        });
    });
    for (const std::string& fault : faults) ADD_FAILURE() << fault;
    EXPECT_TRUE(faults.empty()) << faults.size() << " sprites draw no picture or a plain quad";
}

// Only the height is compared, and only with a single line of the label's font size. Text that
// wraps to more lines, or is too wide, is not this test's concern.
TEST_F(PackagedLayoutsTest, EachLabelBoxHoldsItsFontsLine) {
    std::vector<std::string> faults;
    eachRead([&](const std::string& layout, engine::Node* root) {
        walk(root, [&](engine::Node* node) {
            auto* label = dynamic_cast<engine::LabelTTF*>(node);
            // A height of zero or less means the label has no fixed box, so there is nothing that
            // could cut the line.
            if (!label || label->getDimensions().height <= 0) return;
            const float line = engine::TextMetrics::lineHeight(label->getFontSize());
            // The 0.01 absorbs rounding. A box 24 high passes for a line of 24.005 but fails for
            // one of 24.02.
            if (label->getDimensions().height + 0.01f < line)
                faults.push_back(layout + ": " + path(node) + " box " + std::to_string(label->getDimensions().height) +
                                 " high for a line of " + std::to_string(line));
        });
    });
    for (const std::string& fault : faults) ADD_FAILURE() << fault;
    EXPECT_TRUE(faults.empty()) << faults.size() << " labels cut their glyphs";
}

// For each listed dialog, the largest nine-slice with a picture is taken as its panel. Visible
// buttons and texts must lie inside it, and titled buttons need a face with a picture.
TEST_F(PackagedLayoutsTest, EachDialogLiesOnAPanelWithButtonFaces) {
    engine::FileUtils::getInstance()->addSearchPath(testsupport::builtPath("resources/standin/"));
    // Layout names, not class names. Dialogs missing from this list are not checked, so a new one
    // has to be added here.
    const std::set<std::string> dialogs = {
        "AccessorySaleDlg", "AgeVerificationDlg", "CloseModalDlg", "EditModalDlg", "GachaProbabilityDlg",
        "LoginDlg", "ModalDlg", "OrderDlg", "Picker", "QuestStageDetailDlg", "StaminaGetStoneDlg", "StaminaWarnDlg",
        "StoneDetailDlg", "SubQuestDlg", "UnitCachingDlg", "UnitWarnDlg", "UnitWarnDlg2", "VillageGetDlg",
        "VillageLvUpCompleteDlg", "VillageLvUpConfirmDlg",
    };
    // Records which dialogs were really reached, for the check at the end.
    std::set<std::string> looked;
    eachRead([&](const std::string& layout, engine::Node* root) {
        if (!dialogs.count(layout)) return;
        looked.insert(layout);
        SCOPED_TRACE(layout);
        // The panels: the pictures drawn first, the largest of them holding what the dialog shows.
        std::vector<engine::Rect> panels;
        std::vector<std::pair<std::string, engine::Rect>> shownNodes;
        walk(root, [&](engine::Node* node) {
            // Hidden nodes are left out on both sides: they are neither a panel nor something that
            // has to fit on one.
            if (node == root || !shown(node, root)) return;
            auto* nine = dynamic_cast<engine::Scale9Sprite*>(node);
            // True for anything directly inside a button, its title label as well as its
            // background.
            const bool isButtonFace = dynamic_cast<engine::ControlButton*>(node->getParent()) != nullptr;
            // Measured without its own scale, because a panel caught at the start of its opening
            // would seem too small and everything would appear to lie off it. The faces of buttons
            // are no candidates.
            if (nine && nine->getTexture() && !isButtonFace) panels.push_back(restingBoxIn(root, node));
            if (auto* button = dynamic_cast<engine::ControlButton*>(node)) {
                // A button with a title shows a face; one without is a touch area over a picture.
                engine::Scale9Sprite* face = button->getBackgroundSprite();
                // The title of the normal state decides whether a face is required.
                if (!button->getTitleForState(engine::kControlStateNormal).empty()) {
                    EXPECT_TRUE(face && face->getTexture()) << path(node) << " is a button without a face";
                }
                // The button's area is noted with or without a title, since a touch area must lie
                // on the panel as well.
                shownNodes.emplace_back(path(node), boxIn(root, node));
            } else if (auto* label = dynamic_cast<engine::LabelTTF*>(node)) {
                // Empty labels take no part, as they show nothing. A label inside a button is
                // covered by the button's own box.
                if (!isButtonFace && label->getString()[0] && !dynamic_cast<engine::ControlButton*>(node->getParent()))
                    shownNodes.emplace_back(path(node), boxIn(root, node));
            }
        });
        // `panels.front()` needs at least one entry. ASSERT returns from this lambda only, so the
        // other dialogs are still looked at.
        ASSERT_FALSE(panels.empty()) << "no panel";
        engine::Rect panel = panels.front();
        // Chosen by area: 600 x 400 makes 240000 and wins over a title bar of 560 x 80 with 44800.
        // Of equal areas the first in walking order stays.
        for (const engine::Rect& r : panels)
            if (r.size.width * r.size.height > panel.size.width * panel.size.height) panel = r;
        for (const auto& n : shownNodes) {
            const engine::Rect& r = n.second;
            // Each side may stick out by half a unit, to allow for rounding in the conversions.
            // With the panel's right edge at 620, a node ending at 620.4 passes and one ending at
            // 621 fails.
            EXPECT_TRUE(r.origin.x >= panel.origin.x - 0.5f && r.origin.y >= panel.origin.y - 0.5f &&
                        r.origin.x + r.size.width <= panel.origin.x + panel.size.width + 0.5f &&
                        r.origin.y + r.size.height <= panel.origin.y + panel.size.height + 0.5f)
                << n.first << " " << describe(r) << " lies off the panel " << describe(panel);
        }
    });
    // Catches a listed dialog that never reached the checks above, because it is not packaged
    // under this name, is embedded in another layout or could not be read.
    for (const std::string& d : dialogs) EXPECT_TRUE(looked.count(d)) << d << " was not read";
}

}  // namespace
