// What each screen of the host's table shows, placed as the host places it (320 x 480 design
// points, the footer at (0,0)-(320,81), the header at (0,414)-(320,480), a screen without a header
// lifted by 66): what it draws lies inside the window and clear of its bars, a list's content
// inside its list, no button lies over a text or picture not its own nor over another button, and
// each scroll view shows inside the window between the bars. Each rule is one test over the whole
// table; each fault is one line naming the screen, the node and its box.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ShownScreens.h"
#include "ShownTree.h"
#include "UI/BaseScene.h"
#include "UI/DataLayer.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/scene/Director.h"
#include "engine/widgets/ControlButton.h"
#include "engine/widgets/ScrollView.h"

namespace {

using shownscreens::Screen;
using shownscreens::screens;
using showntree::Drawn;
using showntree::Faults;
using showntree::Kind;

class WhatAPlayerSeesTest : public shownscreens::ScreenTableFixture {
protected:
    void SetUp() override {
        shownscreens::ScreenTableFixture::SetUp();
        setUser({{"user_id", "1"}});
        host = enterHost();
        ASSERT_NE(host, nullptr);
        engine::Node* header = host->member("header");
        engine::Node* footer = host->member("footer");
        ASSERT_TRUE(host->getLayerArea() && header && footer);
        const auto same = [](engine::Point p) { return p; };
        const engine::Size win = director()->getWinSize();
        bars = {engine::Rect(0, 0, win.width, win.height), showntree::worldBox(header, same),
                showntree::worldBox(footer, same)};
        ASSERT_GT(bars.header.origin.y, bars.footer.getMaxY()) << "the header above the footer";
    }

    // Every screen of the table read as the host reads it and placed in the host's layer area
    // (lifted by the header's height when it has none) without being entered; its shown nodes go
    // to rule.
    void eachScreen(const std::function<void(const Screen&, const std::vector<Drawn>&)>& rule) {
        int read = 0;
        for (const Screen& s : screens()) {
            N_UI::DataLayer* screen = s.build();
            EXPECT_NE(screen, nullptr) << s.name << ": the screen reads";
            if (!screen) continue;
            ++read;
            screen->retain();
            if (!s.header) screen->setPositionY(N_UI::BaseScene::kHeaderHeight);
            engine::Node* area = host->getLayerArea();
            rule(s, showntree::survey(screen, [area](engine::Point p) { return area->convertToWorldSpace(p); }));
            screen->release();
            engine::AutoreleasePool::current()->drain();
        }
        EXPECT_GT(read, 80);
    }

    void place(Faults& faults, const Screen& s, const Drawn& d) const {
        showntree::place(faults, s.name, d, bars, s.header && !s.overBars, s.footer && !s.overBars);
    }

    N_UI::BaseScene* host = nullptr;
    showntree::Bars bars;
};

// Nodes of one list, or both of the screen itself: what scrolls passes over what does not.
bool together(const Drawn& a, const Drawn& b) { return a.list == b.list; }

TEST_F(WhatAPlayerSeesTest, EveryDrawnNodeLiesInsideTheWindowAndClearOfItsBars) {
    Faults faults("drawn off the window or under a bar");
    int checked = 0, buttons = 0;
    eachScreen([&](const Screen& s, const std::vector<Drawn>& nodes) {
        for (const Drawn& d : nodes) {
            if (d.kind == Kind::ScrollView || d.list) continue;
            // A colour layer the size of the window is the screen's backdrop.
            if (d.kind == Kind::ColourLayer && showntree::contains(d.box, bars.window)) continue;
            ++checked;
            if (d.kind == Kind::Button) ++buttons;
            place(faults, s, d);
        }
    });
    EXPECT_GT(checked, 1000);
    EXPECT_GT(buttons, 50);
    EXPECT_TRUE(faults.empty()) << faults.report();
}

TEST_F(WhatAPlayerSeesTest, EveryListShowsItsContentInsideItsScrollingArea) {
    Faults faults("drawn outside its list");
    eachScreen([&](const Screen& s, const std::vector<Drawn>& nodes) {
        for (const Drawn& d : nodes) {
            if (!d.list || d.node == d.list) continue;
            // The list scrolls its content across its view: the content lies where it scrolls.
            auto* view = static_cast<engine::ScrollView*>(d.list);
            engine::Node* area = host->getLayerArea();
            const auto toWorld = [area](engine::Point p) { return area->convertToWorldSpace(p); };
            engine::Rect reach = showntree::boxOf(view, view->getViewSize(), toWorld);
            const engine::Rect content = showntree::worldBox(view->getContainer(), toWorld);
            if (view->getDirection() != engine::kScrollViewDirectionHorizontal) {
                reach.origin.y = std::min(reach.origin.y, content.origin.y);
                reach.size.height = std::max(reach.getMaxY(), content.getMaxY()) - reach.origin.y;
            }
            if (view->getDirection() != engine::kScrollViewDirectionVertical) {
                reach.origin.x = std::min(reach.origin.x, content.origin.x);
                reach.size.width = std::max(reach.getMaxX(), content.getMaxX()) - reach.origin.x;
            }
            if (!showntree::contains(reach, d.box)) faults.add(s.name, d, "outside " + showntree::boxText(reach));
        }
    });
    EXPECT_TRUE(faults.empty()) << faults.report();
}

TEST_F(WhatAPlayerSeesTest, NoButtonLiesOverATextOrPictureNotItsOwn) {
    Faults faults("button over a text or picture not its own");
    eachScreen([&](const Screen& s, const std::vector<Drawn>& nodes) {
        for (const Drawn& b : nodes) {
            if (b.kind != Kind::Button) continue;
            auto* button = static_cast<engine::ControlButton*>(b.node);
            for (const Drawn& o : nodes) {
                if (o.kind != Kind::Label && o.kind != Kind::Picture) continue;
                if (!together(b, o) || showntree::isAncestor(b.node, o.node) || !showntree::overlaps(b.box, o.box))
                    continue;
                // Its title set beside it, or the panel it sits on.
                if (o.kind == Kind::Label && testsupport::labelText(o.node) == button->getCurrentTitle()) continue;
                if (o.kind == Kind::Picture && showntree::contains(o.box, b.box)) continue;
                faults.add(s.name, b, "over " + showntree::describe(o));
            }
        }
    });
    EXPECT_TRUE(faults.empty()) << faults.report();
}

TEST_F(WhatAPlayerSeesTest, NoTwoShownButtonsOverlap) {
    Faults faults("buttons overlapping");
    eachScreen([&](const Screen& s, const std::vector<Drawn>& nodes) {
        for (size_t i = 0; i < nodes.size(); ++i) {
            if (nodes[i].kind != Kind::Button) continue;
            for (size_t j = i + 1; j < nodes.size(); ++j)
                if (nodes[j].kind == Kind::Button && together(nodes[i], nodes[j]) &&
                    showntree::overlaps(nodes[i].box, nodes[j].box))
                    faults.add(s.name, nodes[i], "overlaps " + showntree::describe(nodes[j]));
        }
    });
    EXPECT_TRUE(faults.empty()) << faults.report();
}

TEST_F(WhatAPlayerSeesTest, EveryScrollViewShowsInsideTheWindowAndClearOfItsBars) {
    Faults faults("scroll view off the window or under a bar");
    int views = 0;
    eachScreen([&](const Screen& s, const std::vector<Drawn>& nodes) {
        for (const Drawn& d : nodes) {
            if (d.kind != Kind::ScrollView) continue;
            ++views;
            place(faults, s, d);
        }
    });
    EXPECT_GT(views, 30);
    EXPECT_TRUE(faults.empty()) << faults.report();
}

}  // namespace
