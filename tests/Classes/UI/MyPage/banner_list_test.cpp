// The information banner list: only the banners active now for this device, in their order; the
// web address and the recording kit's play screen as the two actions; empty and unknown rows inert.
#include <gtest/gtest.h>

#include "HomeStage.h"
#include "UI/BaseScene.h"
#include "UI/ItemScrollView.h"
#include "UI/MyPage/MyPage.h"
#include "UI/Other/BannerList/BannerListItem.h"
#include "UI/Other/BannerList/BannerListLayer.h"
#include "engine/base/Array.h"
#include "engine/draw/Sprite.h"
#include "engine/draw/Texture2D.h"
#include "java/JavaVM.h"
#include "recording/RecordingLog.h"

namespace {

using N_UI::BannerListLayer;

class BannerListTest : public hometest::HomeStage {
protected:
    void row(int id, const std::string& image, int type, const std::string& param, int device = 0,
             const std::string& end = "2025-12-31 00:00:00", int sort = 0) {
        sql("INSERT INTO m_information_banner (banner_id, image_name, banner_type, param, device_type, start_datetime, "
            "end_datetime, sort) VALUES (" + std::to_string(id) + ", '" + image + "', " + std::to_string(type) + ", '" +
            param + "', " + std::to_string(device) + ", '2025-01-01 00:00:00', '" + end + "', " + std::to_string(sort) + ");");
    }
    BannerListLayer* openList() {
        laterVisit(10);
        badgeAnswer("{}");
        N_UI::MyPage* home = enterHome();
        EXPECT_NE(nullptr, home);
        idle();
        N_UI::BaseScene::get()->pushLayer(N_UI::loadCCB2(BannerListLayer::kLoaderInfo), true, true);
        idle();
        return topAs<BannerListLayer>();
    }
    std::vector<std::string> opened() {
        std::vector<std::string> out;
        for (const auto& c : java::JavaVM::shared()->callsTo("openURL")) out.push_back(c.args.at(0).text);
        java::JavaVM::shared()->clearCalls();
        return out;
    }
    // A tap on row i where it is drawn, the list scrolled to show it.
    void tapRow(BannerListLayer* list, int i) {
        engine::Node* cell = list->getScrollView()->getItem(i);
        ASSERT_NE(nullptr, cell) << "row " << i;
        ASSERT_TRUE(scrollIntoView(cell)) << "row " << i;
        tap(cell);
    }
    size_t plays() {
        size_t n = 0;
        for (const std::string& line : recording::RecordingLog::lines()) n += line == "presentVideoPlay";
        return n;
    }
};

TEST_F(BannerListTest, ActiveRowsInOrderAndBothActions) {
    testsupport::writeBlankPng(m_dir.path() + "info_1.png", 40, 20);
    row(1, "info_1.png", 0, "https://info.example/a", 0, "2025-12-31 00:00:00", 3);
    row(2, "", 1, "0", 2, "2025-12-31 00:00:00", 1);
    row(3, "info_1.png", 0, "", 0, "2025-12-31 00:00:00", 2);
    row(4, "info_1.png", 1, "2", 0, "2025-12-31 00:00:00", 4);
    row(5, "info_1.png", 7, "x", 0, "2025-12-31 00:00:00", 5);
    row(6, "info_1.png", 0, "intent://settings", 0, "2025-12-31 00:00:00", 6);
    // Not listed: ended, or for the other device.
    row(7, "info_1.png", 0, "https://old.example/", 0, "2025-05-31 23:59:59", 0);
    row(8, "info_1.png", 0, "https://ios.example/", 1, "2025-12-31 00:00:00", 0);
    BannerListLayer* list = openList();
    ASSERT_NE(nullptr, list);
    ASSERT_NE(nullptr, list->getBanners());
    ASSERT_EQ(6u, list->getBanners()->count());
    ASSERT_EQ(6, list->getScrollView()->numItem());
    auto* first = dynamic_cast<N_UI::BannerListItem*>(list->getScrollView()->getItem(0));
    ASSERT_NE(nullptr, first);
    EXPECT_EQ(0u, first->getPos()->getChildrenCount()) << "an empty image name, no picture";
    engine::Node* pos = dynamic_cast<N_UI::BannerListItem*>(list->getScrollView()->getItem(2))->getPos();
    ASSERT_EQ(1u, pos->getChildrenCount());
    // The picture at its file's size, centred on its holder.
    auto* picture = dynamic_cast<engine::Sprite*>(pos->getChildren()->objectAtIndex(0));
    ASSERT_NE(nullptr, picture);
    ASSERT_NE(nullptr, picture->getTexture());
    const engine::Size file = picture->getTexture()->getContentSize();
    EXPECT_GT(file.width, 0);
    EXPECT_FLOAT_EQ(file.width, picture->getContentSize().width);
    EXPECT_FLOAT_EQ(file.height, picture->getContentSize().height);
    EXPECT_FLOAT_EQ(pos->getContentSize().width / 2, picture->getPositionX());
    EXPECT_FLOAT_EQ(list->getScrollView()->getViewSize().height - list->getScrollView()->getContentSize().height,
                    list->getScrollView()->getContentOffset().y);

    opened();
    const size_t before = plays();
    // By sort: 2 (play screen), 3 (empty address), 1 (web), 4 (type 1, param 2), 5 (unknown), 6 (not web).
    tapRow(list, 0);
    EXPECT_EQ(before + 1, plays());
    tapRow(list, 1);
    tapRow(list, 2);
    EXPECT_EQ(std::vector<std::string>{"https://info.example/a"}, opened());
    for (int i : {3, 4, 5}) tapRow(list, i);
    // No row is drawn for these indexes, so no tap can name them: the handler is called directly.
    for (int i : {6, -1, 99}) list->itemPressed(i);
    EXPECT_TRUE(opened().empty());
    EXPECT_EQ(before + 1, plays());
    tapTitled(list, "戻る");
    idle();
    EXPECT_NE(nullptr, topAs<N_UI::MyPage>());
}

TEST_F(BannerListTest, NoActiveBannerLeavesAnInertEmptyList) {
    row(1, "info_1.png", 0, "https://old.example/", 0, "2025-01-02 00:00:00");
    BannerListLayer* list = openList();
    ASSERT_NE(nullptr, list);
    EXPECT_EQ(0, list->getScrollView()->numItem());
    opened();
    // No row is drawn, so no tap can name one: the handler is called directly.
    list->itemPressed(0);
    EXPECT_TRUE(opened().empty());
}

}  // namespace
