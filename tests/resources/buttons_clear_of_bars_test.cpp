// Every screen the host shows as a layer, read as the host reads it (its descriptor's size, lifted
// by the header's height when it has no header) and placed in the host's layer area: each button
// the layout shows lies inside the window and clear of the header and footer bars the screen is
// shown with, so a tap on it reaches the button and not a bar.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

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
#include "UI/Unit/UnitBook/UnitBookLayer.h"
#include "UI/Unit/UnitBox/UnitBox.h"
#include "UI/Unit/UnitCaching/UnitCaching.h"
#include "UI/Unit/UnitDetail.h"
#include "UI/Unit/UnitLayer.h"
#include "UI/Village/MaterialBox/MaterialLayer.h"
#include "UI/Village/Recipe/RecipeCreateLayer.h"
#include "UI/Village/Recipe/RecipeLayer.h"
#include "UI/Village/VillageScene.h"
#include "engine/base/Array.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/scene/Director.h"
#include "engine/widgets/ControlButton.h"
#include "engine/widgets/ScrollView.h"
#include "model/Accessory.h"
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
#include "support/ScreenFixture.h"

namespace {

// A screen shown as a layer, with the record the host reads it by.
struct Screen {
    // Kept as a pointer, so it must outlive the table; the string literals passed in screens() do.
    const char* name;
    bool header;
    bool footer;
    // Reads the screen only when called, so building the table loads nothing and the test can hold
    // one screen at a time.
    std::function<N_UI::DataLayer*()> build;
};

// Takes the bar flags and the load from the same record, so the flags tested cannot drift from the
// screen that is built. T is named inside the lambda, which therefore captures nothing.
template <class T>
Screen layer(const char* name) {
    return {name, T::kLoaderInfo.header, T::kLoaderInfo.footer, [] { return N_UI::loadCCB2(T::kLoaderInfo); }};
}

// The counterpart for classes listed by their kTransInfo, which goes through loadCCB instead of
// loadCCB2.
template <class T>
Screen trans(const char* name) {
    return {name, T::kTransInfo.header, T::kTransInfo.footer, [] { return N_UI::loadCCB(T::kTransInfo); }};
}

// The screens the host stacks in its layer area with a bar shown. Left out: dialogs (the host
// holds them above both bars), cells and overlay parts, and the full-screen screens (their area
// shows no bar).
std::vector<Screen> screens() {
    using namespace N_UI;
    // A screen is checked only if it has a row here. UnitBox needs its N_UI prefix because a model
    // of the same name lives in the global namespace, and the using directive above would make the
    // bare name ambiguous.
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

// The smallest rectangle in world points holding node's own box.
engine::Rect worldBox(engine::Node* node, const std::function<engine::Point(engine::Point)>& toWorld) {
    // The node's own size, before scaling; the conversion of the corners below brings in the scale
    // and position of the node and its parents.
    const engine::Size& s = node->getContentSize();
    // The bounds start inside out, so the first corner replaces all four of them.
    float minX = 1e9f, minY = 1e9f, maxX = -1e9f, maxY = -1e9f;
    // Two opposite corners would not do for a rotated node. A mirrored one also swaps its sides: a
    // 100 wide box running left from x 300 has corners at 300 and 200, and the minimum and maximum
    // put it at 200 to 300.
    for (const engine::Point& corner : {engine::Point(0, 0), engine::Point(s.width, 0), engine::Point(0, s.height),
                                        engine::Point(s.width, s.height)}) {
        // convertToWorldSpace climbs to the top of the node's own tree; toWorld covers whatever
        // lies between that top and the window.
        const engine::Point p = toWorld(node->convertToWorldSpace(corner));
        minX = std::min(minX, p.x);
        minY = std::min(minY, p.y);
        maxX = std::max(maxX, p.x);
        maxY = std::max(maxY, p.y);
    }
    return engine::Rect(minX, minY, maxX - minX, maxY - minY);
}

// Sharing more than an edge (a button may sit right on a bar's edge).
bool overlaps(const engine::Rect& a, const engine::Rect& b) {
    // Strict comparisons without any slack: against a header starting at y 900, a button ending at
    // 900 is clear and one ending at 901 overlaps. Both axes must overlap, so a button beside a
    // bar is clear as well.
    return a.origin.x < b.origin.x + b.size.width && b.origin.x < a.origin.x + a.size.width &&
           a.origin.y < b.origin.y + b.size.height && b.origin.y < a.origin.y + a.size.height;
}

// Visible as laid out: the node and each parent up to the screen.
bool shown(engine::Node* node, engine::Node* root) {
    // A node can be visible itself and still not show because a parent is hidden, so the whole
    // chain is asked.
    for (engine::Node* n = node; n; n = n->getParent()) {
        if (!n->isVisible()) return false;
        // Tested after the visibility check, so root's own flag counts but nothing above root
        // does.
        if (n == root) break;
    }
    return true;
}

// The buttons of the layout, not those a scroll view carries (they move with its content).
void eachButton(engine::Node* node, const std::function<void(engine::ControlButton*)>& visit) {
    // Stopping at a scroll view leaves out its whole subtree. The null check also takes children
    // that are not nodes, since the cast in the loop below hands them on as null.
    if (!node || dynamic_cast<engine::ScrollView*>(node)) return;
    // Hidden buttons are visited too; the caller filters them with shown. The walk goes on below a
    // button, so one nested in another is found as well.
    if (auto* b = dynamic_cast<engine::ControlButton*>(node)) visit(b);
    // A node may have no child array at all, so it is tested before the loop reads it.
    if (!node->getChildren()) return;
    for (engine::Object* o : node->getChildren()->objects()) eachButton(dynamic_cast<engine::Node*>(o), visit);
}

std::string describe(const engine::Rect& r) {
    char text[96];
    // %g prints at most six significant digits, so four numbers and the punctuation fit the
    // buffer; snprintf would cut a longer text rather than overrun it.
    std::snprintf(text, sizeof text, "(%g, %g)-(%g, %g)", r.origin.x, r.origin.y, r.origin.x + r.size.width,
                  r.origin.y + r.size.height);
    return text;
}

// Adds to the base fixture only the choice of models to drop; the test body below does not call
// dropModels itself.
class ButtonsClearOfBarsTest : public testsupport::ScreenFixture {
protected:
    // Player goes through dispose, the other models through exec with the same argument. QuestArea
    // and UnitBox are qualified so that the models are meant and not the N_UI screens of the same
    // names.
    void dropModels() override {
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
    }
};

// Measures the bars once from the live host, then builds, places, checks and frees the screens one
// after another. Faults are gathered over all screens and reported together at the end, so one run
// shows the full list instead of the first hit.
TEST_F(ButtonsClearOfBarsTest, EveryShownButtonOfAScreenLiesBetweenItsBars) {
    setUser({{"user_id", "1"}});
    N_UI::BaseScene* host = enterHost();
    // Fatal, because the next lines dereference host.
    ASSERT_NE(host, nullptr);
    engine::Node* area = host->getLayerArea();
    engine::Node* header = host->member("header");
    engine::Node* footer = host->member("footer");
    // Also fatal: the boxes below are measured from these nodes.
    ASSERT_TRUE(area && header && footer);
    // The bars hang in the host's own tree, so their converted points need no further mapping,
    // unlike those of the screens below.
    const auto world = [](engine::Point p) { return p; };
    const engine::Rect headerBox = worldBox(header, world);
    const engine::Rect footerBox = worldBox(footer, world);
    const engine::Size win = director()->getWinSize();
    const engine::Rect window(0, 0, win.width, win.height);
    // Proves that the bars have been laid out before anything is compared with them. Two bars left
    // at the same place would fail here, where their boxes could otherwise make the overlap checks
    // meaningless.
    ASSERT_GT(headerBox.origin.y, footerBox.origin.y + footerBox.size.height) << "the header above the footer";

    std::vector<std::string> faults;
    int checked = 0;
    for (const Screen& s : screens()) {
        // Names the screen in the message of any check that fails during this pass of the loop.
        SCOPED_TRACE(s.name);
        N_UI::DataLayer* screen = s.build();
        EXPECT_NE(screen, nullptr) << "the screen reads";
        // A screen that does not load fails the test through the EXPECT above, but the remaining
        // screens are still checked.
        if (!screen) continue;
        // Holds a reference of the test's own while the buttons are read; the release at the end
        // of the pass matches it. A continue or return added in between would have to release it
        // too.
        screen->retain();
        // Placed as the host places a layer: lifted by the header's height when it has none.
        if (!s.header) screen->setPositionY(N_UI::BaseScene::kHeaderHeight);
        // The screen is never added to the area, so its nodes convert only as far as the space the
        // screen would have inside it. The area's own conversion supplies the rest, which is why a
        // screen's position must be set before its buttons are measured.
        const auto toWorld = [area](engine::Point p) { return area->convertToWorldSpace(p); };
        // The callback runs before eachButton returns, so capturing the loop's locals by reference
        // holds.
        eachButton(screen, [&](engine::ControlButton* b) {
            if (!shown(b, screen)) return;
            // Counted after the visibility filter, so the total covers only buttons that were
            // really compared.
            ++checked;
            const engine::Rect box = worldBox(b, toWorld);
            // Prefers the layout's member name and falls back to the title, so that a button
            // without a member name can still be found from the message.
            const std::string what = std::string(s.name) + " button \"" +
                                     (b->getLayoutMemberName().empty() ? b->getTitleForState(1)
                                                                       : b->getLayoutMemberName()) +
                                     "\" at " + describe(box);
            // Only the centre has to be inside. In a window 640 wide, a button from x 560 to 680
            // has its centre at 620 and passes, while one from 600 to 700 has it at 650 and is
            // reported.
            if (!window.containsPoint(engine::Point(box.getMidX(), box.getMidY()))) faults.push_back(what + ": its centre outside the window");
            // Asked only when the screen is shown with this bar. The three checks are independent,
            // so one button can add more than one line.
            if (s.header && overlaps(box, headerBox)) faults.push_back(what + ": under the header");
            if (s.footer && overlaps(box, footerBox)) faults.push_back(what + ": under the footer");
        });
        screen->release();
        // Drained after the release and once per screen, so objects left to the pool by this
        // screen go before the next one is built instead of piling up over the whole table.
        engine::AutoreleasePool::current()->drain();
    }
    // Without a lower bound, a walk that found no buttons would leave faults empty and the test
    // would pass having compared nothing.
    EXPECT_GT(checked, 50);
    std::string all;
    // Joined into one text so that a single failure message carries every line, each with its
    // screen, button and box.
    for (const std::string& f : faults) all += f + "\n";
    EXPECT_TRUE(faults.empty()) << faults.size() << " buttons a tap cannot reach:\n" << all;
}

}  // namespace
