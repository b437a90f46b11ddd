// The help: categories in numeric order, titles in id order, the page panel locking its list,
// the back key while a page is open, and the stack depth across the two list levels.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/UI/Other/OtherFixture.h"
#include "UI/ItemScrollView.h"
#include "UI/Other/Help/HelpCategryItem.h"
#include "UI/Other/Help/HelpCategryLayer.h"
#include "UI/Other/Help/HelpDitaileLayer.h"
#include "UI/Other/Help/HelpDitaileView.h"
#include "UI/Other/Help/HelpLayer.h"
#include "engine/base/Array.h"
#include "engine/scene/Layer.h"
#include "UI/ControlButton.h"
#include "engine/widgets/Control.h"
#include "engine/widgets/ControlButton.h"
#include "engine/widgets/ScrollView.h"

using N_UI::HelpCategryLayer;
using N_UI::HelpDitaileLayer;
using N_UI::HelpLayer;

namespace othertest {
namespace {

class HelpScreensTest : public OtherFixture {
protected:
    void SetUp() override {
        OtherFixture::SetUp();
        sql("INSERT INTO m_help_title (category_id, title) VALUES (10, '十'), (9, '九'), (1, '一');"
            "INSERT INTO m_help (id, category_id, title, text) VALUES "
            "(3, 9, 'C', 'text C'), (2, 9, 'B', 'text B'), (7, 1, 'X', 'text X');");
        setUser({{"user_id", "1"}});
        enterHost();
    }
    HelpLayer* openHelp() {
        auto* s = dynamic_cast<HelpLayer*>(N_UI::loadCCB2(HelpLayer::kLoaderInfo));
        EXPECT_NE(nullptr, s);
        if (s) push(s);
        return s;
    }
    static std::vector<std::string> titles(N_UI::ItemScrollView* list) {
        std::vector<std::string> out;
        for (int i = 0; list && i < list->numItem(); ++i) {
            auto* cell = dynamic_cast<N_UI::HelpCategryItem*>(list->getItem(i));
            auto* button = cell ? dynamic_cast<engine::ControlButton*>(cell->getCategoryBtn()) : nullptr;
            out.push_back(button ? button->getTitleForState(engine::kControlStateNormal) : "<none>");
        }
        return out;
    }
    // A tap on row i's button where it is drawn, the list scrolled to show it.
    void tapRow(N_UI::ItemScrollView* list, int i) {
        auto* cell = list ? dynamic_cast<N_UI::HelpCategryItem*>(list->getItem(i)) : nullptr;
        ASSERT_NE(nullptr, cell) << "row " << i;
        ASSERT_TRUE(scrollIntoView(cell->getCategoryBtn())) << "row " << i;
        tap(cell->getCategoryBtn());
    }
};

TEST_F(HelpScreensTest, CategoriesInNumericOrderAndBackAndForthKeepsTheDepth) {
    HelpLayer* help = openHelp();
    ASSERT_NE(nullptr, help);
    EXPECT_EQ(HelpLayer::kNodeTag, help->getTag());
    EXPECT_EQ((std::vector<std::string>{"一", "九", "十"}), titles(help->getScrollView()));
    const int depth = N_UI::BaseScene::get()->layerCount();
    tapRow(help->getScrollView(), 1);
    settleHost();
    auto* titlesScreen = dynamic_cast<HelpCategryLayer*>(top());
    ASSERT_NE(nullptr, titlesScreen);
    EXPECT_EQ(9, titlesScreen->getCategoryId());
    EXPECT_EQ((std::vector<std::string>{"B", "C"}), titles(titlesScreen->getScrollView()));
    EXPECT_EQ("九", labelText(titlesScreen->getGenreName()));
    EXPECT_EQ(depth, N_UI::BaseScene::get()->layerCount());
    tapTitled(titlesScreen, "戻る");
    settleHost();
    ASSERT_NE(nullptr, dynamic_cast<HelpLayer*>(top()));
    EXPECT_EQ(depth, N_UI::BaseScene::get()->layerCount());
    // A fixed button with tag 0 opens category 1; presses outside the list do nothing.
    auto* again = dynamic_cast<HelpLayer*>(top());
    // No row to tap carries these indexes, nor does the layout draw a fixed button: direct calls.
    again->itemPressed(3);
    again->itemPressed(-1);
    settleHost();
    EXPECT_EQ(again, top());
    engine::Node fixed;
    fixed.setTag(0);
    again->btnPressed(&fixed, 0);
    settleHost();
    ASSERT_NE(nullptr, dynamic_cast<HelpCategryLayer*>(top()));
    EXPECT_EQ(1, dynamic_cast<HelpCategryLayer*>(top())->getCategoryId());
}

TEST_F(HelpScreensTest, AnEmptyTableGivesAnEmptyListThatStillGoesBack) {
    sql("DELETE FROM m_help_title;");
    HelpLayer* help = openHelp();
    ASSERT_NE(nullptr, help);
    EXPECT_EQ(0, help->getScrollView()->numItem());
    const int depth = N_UI::BaseScene::get()->layerCount();
    tapTitled(help, "戻る");
    settleHost();
    EXPECT_EQ(depth - 1, N_UI::BaseScene::get()->layerCount());
}

TEST_F(HelpScreensTest, AnOpenPageLocksTheListUntilItCloses) {
    auto* screen = dynamic_cast<HelpCategryLayer*>(N_UI::loadCCB2(HelpCategryLayer::kLoaderInfo));
    ASSERT_NE(nullptr, screen);
    screen->initialize(9);
    push(screen);
    N_UI::BaseScene* host = N_UI::BaseScene::get();
    EXPECT_FALSE(screen->getShield()->isVisible());
    tapRow(screen->getScrollView(), 1);
    frames(2);
    HelpDitaileLayer* page = screen->getOpenPage();
    ASSERT_NE(nullptr, page);
    EXPECT_EQ(screen, page->getParent());
    EXPECT_EQ(3, page->getHelpId());
    EXPECT_EQ("C", labelText(page->getItemName()));
    auto* view = dynamic_cast<N_UI::HelpDitaileView*>(page->getScrollView()->getContainer());
    ASSERT_NE(nullptr, view);
    EXPECT_EQ("text C", labelText(view->getWord()));
    // The text scrolls under the finger, above the list's shield.
    engine::ScrollView* text = page->getScrollView();
    const float before = text->getContentOffset().y;
    const engine::Point mid =
        text->convertToWorldSpace(engine::Point(text->getViewSize().width / 2, text->getViewSize().height / 2));
    press(mid);
    for (int i = 1; i <= 3; ++i) move(engine::Point(mid.x, mid.y + 10 * i));
    EXPECT_NE(before, text->getContentOffset().y) << "the drag moved the text";
    release(engine::Point(mid.x, mid.y + 30));
    seconds(0.5f);
    EXPECT_TRUE(screen->getShield()->isVisible());
    EXPECT_FALSE(screen->isTouchEnabled());
    EXPECT_FALSE(screen->getScrollView()->isTouchEnabled());
    EXPECT_FALSE(dynamic_cast<engine::Layer*>(screen->getReturnBtn())->isTouchEnabled());
    EXPECT_TRUE(host->member("fooderShield")->isVisible());
    EXPECT_FALSE(dynamic_cast<engine::Layer*>(host->button(0))->isTouchEnabled());
    // A second title, or back, does nothing while the page is open.
    tap(dynamic_cast<N_UI::HelpCategryItem*>(screen->getScrollView()->getItem(0))->getCategoryBtn());
    tapTitled(screen, "戻る");
    settleHost();
    EXPECT_EQ(screen, top());
    EXPECT_EQ(page, screen->getOpenPage());
    // The back key closes the page and nothing else.
    screen->keyBackClickedView();
    frames(1);
    EXPECT_EQ(nullptr, screen->getOpenPage());
    EXPECT_EQ(screen, top());
    EXPECT_FALSE(screen->getShield()->isVisible());
    EXPECT_TRUE(screen->isTouchEnabled());
    EXPECT_TRUE(screen->getScrollView()->isTouchEnabled());
    EXPECT_FALSE(host->member("fooderShield")->isVisible());
    EXPECT_TRUE(dynamic_cast<engine::Layer*>(host->button(0))->isTouchEnabled());
    // Another page and its own close button.
    tapRow(screen->getScrollView(), 0);
    ASSERT_NE(nullptr, screen->getOpenPage());
    EXPECT_EQ(2, screen->getOpenPage()->getHelpId());
    HelpDitaileLayer* second = screen->getOpenPage();
    second->retain();  // the tap's frames free it once removed
    tapTitled(second, "閉じる");
    EXPECT_EQ(nullptr, second->getParent());
    second->release();
    frames(1);
    EXPECT_EQ(nullptr, screen->getOpenPage());
    EXPECT_FALSE(screen->getShield()->isVisible());
}

TEST_F(HelpScreensTest, AMissingEntryKeepsTheLayoutTextsAndTheCallbackRunsBeforeRemoval) {
    // Where its list shows it: the titles screen's child, placed as that screen places it.
    auto* screen = dynamic_cast<HelpCategryLayer*>(N_UI::loadCCB2(HelpCategryLayer::kLoaderInfo));
    ASSERT_NE(nullptr, screen);
    screen->initialize(9);
    push(screen);
    auto* page = dynamic_cast<HelpDitaileLayer*>(N_UI::loadCCB2(HelpDitaileLayer::kLoaderInfo));
    ASSERT_NE(nullptr, page);
    page->initialize(99);
    screen->addChild(page);
    const engine::Size size = screen->getContentSize();
    page->setPosition(engine::Point(size.width * 0.5f, (size.height - 44) * 0.6f));
    frames(1);
    EXPECT_EQ("", labelText(page->getItemName()));
    struct Watcher : engine::Object {
        HelpDitaileLayer* page = nullptr;
        bool hadParent = false;
        void closed() { hadParent = page->getParent() != nullptr; }
    } watcher;
    watcher.page = page;
    page->SetCallback(static_cast<engine::SEL_CallFunc>(&Watcher::closed), &watcher);
    page->retain();  // the frames of the tap would free the removed page
    tapTitled(page, "閉じる");
    EXPECT_TRUE(watcher.hadParent);
    EXPECT_EQ(nullptr, page->getParent());
    page->release();
}

}  // namespace
}  // namespace othertest
