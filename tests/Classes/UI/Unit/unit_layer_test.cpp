// The unit menu: each button's screen and how it opens, and the campaign icons.
#include <typeinfo>

#include "Classes/UI/Unit/UnitFixture.h"
#include "UI/NetworkDialog.h"
#include "engine/scene/Scene.h"
#include "UI/Unit/Accessory/AccessoryLayer.h"
#include "UI/Unit/BaseSelect.h"
#include "UI/Unit/Team/Team.h"
#include "UI/Unit/UnitBook/UnitBookLayer.h"
#include "UI/Unit/UnitBox/UnitBox.h"
#include "UI/Unit/UnitCaching/UnitCaching.h"
#include "UI/Unit/UnitLayer.h"
#include "engine/draw/Sprite.h"

using N_UI::UnitLayer;

namespace unittest {
namespace {

class UnitLayerTest : public UnitFixture {
protected:
    UnitLayer* menu(N_UI::BaseScene* host) { return host ? dynamic_cast<UnitLayer*>(host->_topLayer()) : nullptr; }
    void campaign(int id, int type, const char* start = "2023-01-01 00:00:00", const char* end = "2030-01-01 00:00:00") {
        sql("INSERT INTO m_campaign (campaign_id, campaign_type_id, device, start_datetime, end_datetime) VALUES (" +
            std::to_string(id) + ", " + std::to_string(type) + ", 0, '" + start + "', '" + end + "');");
    }
};

TEST_F(UnitLayerTest, EachButtonOpensItsScreen) {
    // Four of the screens ask the server for their lists as they open: answered here, and each case
    // waits for its answers, so no late error dialog from one case covers the next one's menu.
    startServer();
    kind(10, "Ten");
    unit(1, 10);
    decks(1, {{1}});
    struct Case {
        int tag;
        const std::type_info& screen;
        int layers;  // 2 pushed, 1 in place of the menu
        int type;    // the picker's kind, -1 when not a picker
    };
    const std::vector<Case> cases = {
        {0, typeid(N_UI::Team), 2, -1},        {1, typeid(N_UI::UnitBox), 2, -1},
        {2, typeid(N_UI::BaseSelect), 2, 2},   {3, typeid(N_UI::BaseSelect), 2, 1},
        {4, typeid(N_UI::UnitCaching), 1, -1}, {5, typeid(N_UI::UnitBookLayer), 1, -1},
        {6, typeid(N_UI::AccessoryLayer), 2, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tag);
        N_UI::BaseScene* host = enter(2, 0);
        UnitLayer* screen = menu(host);
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(screen->getTag(), UnitLayer::kNodeTag);
        engine::Node* button = findTag(screen, c.tag);
        ASSERT_NE(button, nullptr);
        tap(centre(button));
        settleHost();
        N_UI::DataLayer* opened = host->_topLayer();
        ASSERT_NE(opened, nullptr);
        EXPECT_EQ(typeid(*opened), c.screen);
        EXPECT_EQ(host->layerCount(), c.layers);
        EXPECT_TRUE(host->member("header")->isVisible());
        EXPECT_TRUE(host->member("footer")->isVisible());
        if (c.type >= 0) {
            EXPECT_EQ(static_cast<N_UI::BaseSelect*>(opened)->getType(), c.type);
        }
        settle();
        EXPECT_TRUE(N_UI::NetworkDialog::openIn(director()->getRunningScene()).empty());
    }
    for (int i = 0; i < UnitLayer::kButtonCount; ++i) EXPECT_NE(UnitLayer::kLoaderInfoL[i].className, nullptr);
    EXPECT_STREQ(UnitLayer::kLoaderInfoL[0].className[0], "Team");
    EXPECT_STREQ(UnitLayer::kLoaderInfoL[6].className[0], "AccessoryLayer");
}

TEST_F(UnitLayerTest, CampaignIcons) {
    struct Case {
        const char* name;
        std::vector<std::pair<int, int>> campaigns;  // id, type
        bool node, great, skill;
    };
    const std::vector<Case> cases = {
        {"none", {}, false, false, false},
        {"great success first", {{1, 1}, {2, 2}}, true, true, false},
        {"skill level first", {{1, 2}, {2, 1}}, true, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sql("DELETE FROM m_campaign;");
        for (auto& p : c.campaigns) campaign(p.first, p.second);
        UnitLayer* screen = menu(enter(2, 0));
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(screen->campaignNode()->isVisible(), c.node);
        if (c.node) {
            EXPECT_EQ(screen->iconGreatSuccess()->isVisible(), c.great);
            EXPECT_EQ(screen->iconSkillLevelUp()->isVisible(), c.skill);
        }
    }
    // A campaign over, or of a quest kind, shows nothing.
    sql("DELETE FROM m_campaign;");
    campaign(1, 1, "2020-01-01 00:00:00", "2021-01-01 00:00:00");
    campaign(2, 3);
    EXPECT_FALSE(menu(enter(2, 0))->campaignNode()->isVisible());
}

}  // namespace
}  // namespace unittest
