/*
 * Checks which banners, help pages and campaigns the models return at a pinned moment. The tests
 * write master rows, take a model through Held and compare ids or counts, so the choice of rows is
 * checked and, for the id lists, their order too. Time windows are given relative to the pinned
 * now, and the carousel test moves the clock across two bounds. Rows of device type 0 or 2 are
 * expected back, rows of type 1 are not.
 */
#include "WorldFixture.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "model/Banner.h"
#include "model/Campaign.h"
#include "model/HelpMaster.h"
#include "model/HelpTitleMaster.h"
#include "model/InformationBanner.h"

using engine::Array;

namespace {

class BannerTest : public WorldTest {
protected:
    // from and to are seconds from the clock's now, so 0 means this very second. The table is an
    // argument because both banner tables take the same columns.
    void banner(const char* table, int id, int sort, const char* device, int from, int to) {
        put(table, {{{"banner_id", std::to_string(id)}, {"device_type", device}, {"sort", std::to_string(sort)},
                     {"start_datetime", at(from)}, {"end_datetime", at(to)}}});
    }
    // The default window runs from a minute ago to a minute ahead, so a campaign is running unless
    // the caller passes other bounds.
    void campaign(const char* id, const char* kind, const char* device, int from = -60, int to = 60) {
        put("m_campaign", {{{"campaign_id", id}, {"campaign_type_id", kind}, {"device", device},
                            {"start_datetime", at(from)}, {"end_datetime", at(to)}}});
    }
};

TEST_F(BannerTest, AtMostSevenCarouselBannersValidNowForThisDevice) {
    // sort falls as the id rises, from 9 for banner 1 to 2 for banner 8. Ascending sort therefore
    // starts with 8, and the limit of seven drops banner 1.
    for (int i = 1; i <= 8; ++i) banner("m_banner", i, 10 - i, i % 2 ? "0" : "2", -60, 60);
    // Banners 20 and 21 have the lowest sort and would lead the list; the device rules out the
    // first, a start one second ahead the second.
    banner("m_banner", 20, 0, "1", -60, 60);
    banner("m_banner", 21, 0, "0", 1, 60);
    Held<Banner> banners;
    EXPECT_EQ(column(banners->getBannerInfo(), "banner_id"),
              (std::vector<std::string>{"8", "7", "6", "5", "4", "3", "2"}));

    exec("DELETE FROM m_banner WHERE banner_id < 8");
    banner("m_banner", 30, 5, "2", -60, 0);
    EXPECT_EQ(column(banners->getBannerInfo(), "banner_id"), (std::vector<std::string>{"8", "30"}))
        << "ending this second still shows";
    // Banner 30 is now over and banner 21 has begun; its sort 0 puts it ahead of banner 8 with
    // sort 2.
    clock.advance(1);
    EXPECT_EQ(column(banners->getBannerInfo(), "banner_id"), (std::vector<std::string>{"21", "8"}));
}

TEST_F(BannerTest, InformationBannersHaveNoLimit) {
    for (int i = 1; i <= 9; ++i) banner("m_information_banner", i, i, "0", -60, 60);
    banner("m_information_banner", 10, 0, "1", -60, 60);
    Held<InformationBanner> banners;
    EXPECT_EQ(banners->getBannerList()->count(), 9u);
}

TEST_F(BannerTest, HelpPagesAndCategories) {
    put("m_help_title", {{{"category_id", "1"}, {"title", "基本"}}, {{"category_id", "2"}, {"title", "バトル"}}});
    // Page 12 is written before page 3 and would also come first as text, so the expected 3, 12
    // shows a numeric order.
    put("m_help", {{{"id", "12"}, {"category_id", "1"}, {"title", "b"}},
                   {{"id", "3"}, {"category_id", "1"}, {"title", "a"}},
                   {{"id", "4"}, {"category_id", "2"}, {"title", "c"}}});
    Held<HelpMaster> help;
    Held<HelpTitleMaster> titles;
    Array* pages = help->getHelpListWithCateId(1);
    EXPECT_EQ(column(pages, "id"), (std::vector<std::string>{"3", "12"}));
    // The category lists belong to the caller, the empty one included, and each needs its own
    // release. The results of getList are used without one.
    EXPECT_FALSE(pages->isAutoreleased());
    pages->release();
    Array* none = help->getHelpListWithCateId(9);
    EXPECT_EQ(none->count(), 0u);
    none->release();
    EXPECT_EQ(text(help->getDataWithHelpId(4), "title"), "c");
    EXPECT_EQ(help->getDataWithHelpId(5), nullptr);
    Array* category = titles->getListWithCateId(2);
    EXPECT_EQ(column(category, "title"), (std::vector<std::string>{"バトル"}));
    category->release();
    EXPECT_EQ(titles->getList()->count(), 2u);
    EXPECT_EQ(help->getList()->count(), 3u);
}

TEST_F(BannerTest, RunningCampaigns) {
    campaign("1", "1", "0");
    campaign("2", "2", "2");
    campaign("3", "1", "1");        // another device
    campaign("4", "2", "0", 1, 60);  // not yet
    campaign("5", "9", "0");        // mana
    campaign("6", "3", "2");        // gold
    campaign("7", "5", "0", -60, -1);
    put("m_quest_area", {{{"area_id", "31"}, {"world_id", "3"}}, {{"area_id", "32"}, {"world_id", "3"}},
                         {{"area_id", "41"}, {"world_id", "4"}}});
    // Campaign 5 names both an area and an event, so it can be expected in the area query and
    // missing from the event query. Campaign 7 names area 31 as well, but its window closed a
    // second ago.
    put("m_campaign_quest", {{{"campaign_id", "5"}, {"effect_rate", "2"}, {"area_id", "31"}},
                             {{"campaign_id", "5"}, {"effect_rate", "2"}, {"event_id", "900"}},
                             {{"campaign_id", "6"}, {"effect_rate", "1.5"}, {"area_id", "31"}},
                             {{"campaign_id", "6"}, {"effect_rate", "1.5"}, {"area_id", "32"}},
                             {{"campaign_id", "6"}, {"effect_rate", "1.5"}, {"event_id", "900"},
                              {"activate_weekday", "3"}},
                             {{"campaign_id", "7"}, {"effect_rate", "2"}, {"area_id", "31"}}});
    Held<Campaign> campaigns;
    // Campaigns 5 and 6 are running too, but their types 9 and 3 do not belong to this list.
    EXPECT_EQ(column(campaigns->getCampaignInfoMix(), "campaign_id"), (std::vector<std::string>{"1", "2"}));
    Array* world = campaigns->getCampaignListWorld("3");
    EXPECT_EQ(column(world, "campaign_id"), (std::vector<std::string>{"5", "6", "6"})) << "once per area";
    EXPECT_EQ(column(world, "area_id"), (std::vector<std::string>{"31", "31", "32"}));
    // World 4 does have area 41, but no campaign row names it.
    EXPECT_EQ(campaigns->getCampaignListWorld("4")->count(), 0u);
    Array* area = campaigns->getCampaignAreaId("31");
    EXPECT_EQ(column(area, "campaign_id"), (std::vector<std::string>{"5", "6"})) << "mana included for areas";
    EXPECT_EQ(column(area, "effect_rate"), (std::vector<std::string>{"2", "1.5"}));
    Array* event = campaigns->getCampaignEventId("900");
    EXPECT_EQ(column(event, "campaign_id"), (std::vector<std::string>{"6"})) << "never a mana campaign for events";
    EXPECT_EQ(column(event, "activate_weekday"), (std::vector<std::string>{"3"}));
    // The campaign row was written without an area_id, and the gap comes back as a missing value,
    // not as an empty text.
    EXPECT_EQ(text(event->objectAtIndex(0), "area_id"), "<absent>");
    EXPECT_EQ(text(event->objectAtIndex(0), "event_id"), "900");
}

}  // namespace
