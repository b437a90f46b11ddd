// Every cell layout of the game in a list as the lists lay them out (by the cells' centres): each
// cell lies inside the list's view, where the list put it, and each shown button and each cell of
// a list it holds lies inside the cell, so a cell inside its view has them there too. The present
// list's trailing note lies below its last row, inside the list.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "ShownTree.h"
#include "UI/Arena/ColosseumAchieveItem.h"
#include "UI/Arena/ColosseumRankItem.h"
#include "UI/Arena/ColosseumTeamItem.h"
#include "UI/Arena/OpponentItem.h"
#include "UI/Gacha/CoinTradeItem.h"
#include "UI/Gacha/CoinTradeUnitItem.h"
#include "UI/Item.h"
#include "UI/ItemScrollView.h"
#include "UI/ItemView.h"
#include "UI/LoaderInfo.h"
#include "UI/Mission/MissionInfoItem.h"
#include "UI/MyPage/PresentBoxItem.h"
#include "UI/MyPage/PresentBoxMessage.h"
#include "UI/Other/BannerList/BannerListItem.h"
#include "UI/Other/Friend/FriendListItem.h"
#include "UI/Other/Friend/FriendSceneItem.h"
#include "UI/Other/Help/HelpCategryItem.h"
#include "UI/Quest/HelperItem.h"
#include "UI/Quest/QuestAreaItem.h"
#include "UI/Quest/QuestEventKarasu.h"
#include "UI/Quest/QuestMapItem.h"
#include "UI/Quest/QuestSpecialItem.h"
#include "UI/Quest/StartConfItem.h"
#include "UI/Shop/ShopBuyItem.h"
#include "UI/Shop/ShopLimitedItem.h"
#include "UI/Unit/Accessory/AccessoryListItem.h"
#include "UI/Unit/UnitDetailItem02.h"
#include "UI/Unit/UnitDetailItem03.h"
#include "UI/Unit/UnitItem.h"
#include "UI/Village/MaterialBox/MaterialItem.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/widgets/ControlButton.h"
#include "support/ScreenFixture.h"

namespace {

using engine::Point;
using engine::Rect;

// One cell layout to try. Exactly one of the two infos is set in each row, and it decides both how
// the cell is loaded and which list class lays it out: info2 goes to ItemScrollView, info3 to
// ItemView.
struct Cells {
    const char* name;
    const N_UI::LoaderInfo2* info2;
    const N_UI::LoaderInfo3* info3;
};

// UnitItem stands here twice because it has a layout of each sort, and each must fit the list that
// uses it. A new cell type needs its row here to be covered.
const Cells kCells[] = {
    {"AccessoryListItem", &N_UI::AccessoryListItem::kLoaderInfo, nullptr},
    {"BannerListItem", &N_UI::BannerListItem::kLoaderInfo, nullptr},
    {"CoinTradeItem", &N_UI::CoinTradeItem::kLoaderInfo, nullptr},
    {"CoinTradeUnitItem", &N_UI::CoinTradeUnitItem::kLoaderInfo, nullptr},
    {"ColosseumAchieveItem", &N_UI::ColosseumAchieveItem::kLoaderInfo, nullptr},
    {"ColosseumRankItem", &N_UI::ColosseumRankItem::kLoaderInfo, nullptr},
    {"ColosseumTeamItem", nullptr, &N_UI::ColosseumTeamItem::kLoaderInfo},
    {"FriendListItem", &N_UI::FriendListItem::kLoaderInfo, nullptr},
    {"FriendSceneItem", &N_UI::FriendSceneItem::kLoaderInfo, nullptr},
    {"HelpCategryItem", &N_UI::HelpCategryItem::kLoaderInfo, nullptr},
    {"HelperItem", &N_UI::HelperItem::kLoaderInfo, nullptr},
    {"MaterialItem", &N_UI::MaterialItem::kLoaderInfo, nullptr},
    {"MissionInfoItem", &N_UI::MissionInfoItem::kLoaderInfo, nullptr},
    {"OpponentItem", &N_UI::OpponentItem::kLoaderInfo, nullptr},
    {"PresentBoxItem", &N_UI::PresentBoxItem::kLoaderInfo, nullptr},
    {"QuestAreaItem", &N_UI::QuestAreaItem::kLoaderInfo, nullptr},
    {"QuestEventKarasu", &N_UI::QuestEventKarasu::kLoaderInfo, nullptr},
    {"QuestMapItem", &N_UI::QuestMapItem::kLoaderInfo, nullptr},
    {"QuestSpecialItem", &N_UI::QuestSpecialItem::kLoaderInfo, nullptr},
    {"ShopBuyItem", &N_UI::ShopBuyItem::kLoaderInfo, nullptr},
    {"ShopLimitedItem", &N_UI::ShopLimitedItem::kLoaderInfo, nullptr},
    {"StartConfItem", nullptr, &N_UI::StartConfItem::kLoaderInfo},
    {"UnitDetailItem02", &N_UI::UnitDetailItem02::kLoaderInfo, nullptr},
    {"UnitDetailItem03", &N_UI::UnitDetailItem03::kLoaderInfo, nullptr},
    {"UnitItem", &N_UI::UnitItem::kLoaderInfo, nullptr},
    {"UnitItem (grid)", nullptr, &N_UI::UnitItem::kLoaderInfo3},
};

// The smallest world rectangle holding node's own box.
Rect worldBox(engine::Node* node) {
    // The mapping hands each point back unchanged, so the box stays in world coordinates and boxes
    // of nodes at different depths can be compared.
    return showntree::worldBox(node, [](engine::Point p) { return p; });
}

// Within outer, allowing for rounding.
bool inside(const Rect& inner, const Rect& outer) {
    // The slack holds for each edge. Calling this both ways round, as the placement check does,
    // therefore asks that two boxes agree to 0.01 on all four edges.
    const float e = 0.01f;
    return inner.origin.x >= outer.origin.x - e && inner.origin.y >= outer.origin.y - e &&
           inner.origin.x + inner.size.width <= outer.origin.x + outer.size.width + e &&
           inner.origin.y + inner.size.height <= outer.origin.y + outer.size.height + e;
}

// Walks up from node and stops before root, so root's own visibility does not count. A part is
// hidden as soon as one node between it and the cell is.
bool shown(engine::Node* node, engine::Node* root) {
    for (engine::Node* n = node; n && n != root; n = n->getParent())
        if (!n->isVisible()) return false;
    return true;
}

// The buttons and the cells of inner lists under node.
void eachPart(engine::Node* node, const std::function<void(engine::Node*)>& visit) {
    // Ends the descent at a leaf, and also takes the null that the cast below gives for a child
    // that is not a Node.
    if (!node || !node->getChildren()) return;
    for (engine::Object* o : node->getChildren()->objects()) {
        auto* child = dynamic_cast<engine::Node*>(o);
        // Casting a null child gives null again, so such a child is not visited.
        if (dynamic_cast<engine::ControlButton*>(child) || dynamic_cast<N_UI::Item*>(child)) visit(child);
        // Goes on below a part already visited, so the buttons inside an inner cell are reached
        // too. Node itself is not visited, just what is under it.
        eachPart(child, visit);
    }
}

class ListCellsInsideViewTest : public testsupport::ScreenFixture {
protected:
    // The tests here lay out cells without setting any model, so this step of the fixture is left
    // empty.
    void dropModels() override {}
    // The cached readers the cells were built with.
    void releaseReaders() override {
        // The fixture's own release still has to run; the two calls after it add the cell types
        // that load through LoaderInfo3 alone.
        ScreenFixture::releaseReaders();
        N_UI::ColosseumTeamItem::deleteReader();
        N_UI::StartConfItem::deleteReader();
    }
};

TEST_F(ListCellsInsideViewTest, EveryCellAndItsButtonsLieInsideTheViewWhereTheListPutsThem) {
    // The margins and the gap differ from one another, so a list that mixed up two of them would
    // put a cell off its expected place.
    const float kLeft = 5, kTop = 4, kGap = 6;
    const int kRows = 2;
    // Faults are gathered over all layouts and reported together at the end, while a failed ASSERT
    // below leaves the test at once and the remaining layouts go untried.
    std::vector<std::string> faults;
    for (const Cells& c : kCells) {
        SCOPED_TRACE(c.name);
        // One probe cell gives the size the view is made for: two rows of two, with margins.
        N_UI::Item* probe = c.info2 ? dynamic_cast<N_UI::Item*>(N_UI::loadCCB(*c.info2))
                                    : dynamic_cast<N_UI::Item*>(N_UI::loadCCB(*c.info3));
        ASSERT_NE(nullptr, probe) << "the cell reads";
        const engine::Size cell = probe->getContentSize();
        // A side of zero would shrink the view and the expected boxes to nothing, and the checks
        // below would then say little.
        ASSERT_GT(cell.width * cell.height, 0) << "the cell has a size";
        // For a cell 100 by 50 the view is 211 by 116. The right column ends exactly on the view's
        // right edge (5 + 100 + 6 + 100), and 6 points stay free under the last row. The origin is
        // off zero so that the list's position has to enter each box.
        const Rect view(3, 7, kLeft + 2 * cell.width + kGap, kTop + kRows * (cell.height + kGap));
        std::vector<N_UI::Item*> items;
        // Held as a plain Node because the two list classes are set up in separate branches and
        // share the positioning after them.
        engine::Node* list = nullptr;
        if (c.info2) {
            auto* scroll = N_UI::ItemScrollView::create();
            scroll->setViewSize(view.size);
            scroll->numRow = 2;
            scroll->leftMargin = kLeft;
            scroll->topMargin = kTop;
            scroll->spaceX = scroll->spaceY = kGap;
            scroll->addItem(0, 2 * kRows, c.info2);
            for (int i = 0; i < scroll->numItem(); ++i) items.push_back(scroll->getItem(i));
            list = scroll;
        } else {
            auto* grid = N_UI::ItemView::create();
            // Here the content size takes the part that the view size has in the scrolling list.
            grid->setContentSize(view.size);
            grid->numRow = 2;
            grid->leftMargin = kLeft;
            grid->topMargin = kTop;
            grid->spaceX = grid->spaceY = kGap;
            grid->addItem(0, 2 * kRows, c.info3);
            for (int i = 0; i < grid->numItem(); ++i) items.push_back(grid->getItem(i));
            list = grid;
        }
        list->setPosition(view.origin);
        // The expected places below are worked out for two rows of two, so a list with another
        // count of cells stops here.
        ASSERT_EQ(2u * kRows, items.size());
        for (size_t i = 0; i < items.size(); ++i) {
            // Cells run left to right and then down: i % 2 is the column and i / 2 the row. For
            // the 100 by 50 cell, cell 3 starts at x 3 + 5 + 106 = 114 and ends at 214, the view's
            // right edge.
            const float x = view.origin.x + kLeft + static_cast<float>(i % 2) * (cell.width + kGap);
            // y grows upward, so rows are counted down from the view's top. With the same cell
            // that top is 7 + 116 = 123, row 0 begins at 119 and row 1 at 63, which puts the last
            // cell's bottom at 13.
            const float top = view.getMaxY() - kTop - static_cast<float>(i / 2) * (cell.height + kGap);
            const Rect expected(x, top - cell.height, cell.width, cell.height);
            const Rect box = worldBox(items[i]);
            const std::string what = std::string(c.name) + " cell " + std::to_string(i) + " at " + showntree::boxText(box);
            // This and the next check are separate, so one misplaced cell can give two faults.
            if (!inside(box, view)) faults.push_back(what + ": outside the view " + showntree::boxText(view));
            if (!inside(box, expected) || !inside(expected, box))
                faults.push_back(what + ": not where the list put it, " + showntree::boxText(expected));
            // Parts are measured against the cell's actual box and not the expected one, so a cell
            // in the wrong place does not also bring a fault for each of its buttons. Parts of an
            // inner cell are held to the outer cell as well.
            eachPart(items[i], [&](engine::Node* part) {
                if (!shown(part, items[i])) return;
                const Rect at = worldBox(part);
                if (!inside(at, box))
                    faults.push_back(what + ": its " + (dynamic_cast<N_UI::Item*>(part) ? "inner cell" : "button") +
                                     " at " + showntree::boxText(at) + " leaves the cell");
            });
        }
        // Lets go of this layout's autoreleased nodes before the next one is loaded. The probe,
        // the list and the items must not be used past this point; the faults are strings of their
        // own and stay good.
        engine::AutoreleasePool::current()->drain();
    }
    std::string all;
    for (const std::string& f : faults) all += f + "\n";
    EXPECT_TRUE(faults.empty()) << faults.size() << " faults:\n" << all;
}

TEST_F(ListCellsInsideViewTest, ThePresentListsNoteLiesBelowItsLastRowInsideTheList) {
    auto* list = N_UI::ItemScrollView::create();
    list->setViewSize(engine::Size(310, 200));
    list->leftMargin = 5;
    list->spaceY = 4;
    // The note is given apart from the rows, and the count checked below stays at 2 with it in
    // place.
    list->setUnderInfo(&N_UI::PresentBoxMessage::kLoaderInfo);
    list->addItem(0, 2, &N_UI::PresentBoxItem::kLoaderInfo);
    ASSERT_EQ(2, list->numItem());
    engine::Node* note = list->getUnderNode();
    ASSERT_NE(nullptr, note);
    // The note is held to the container and not to the view 200 high, since the rows and the note
    // may together be taller than what shows at once.
    const Rect content = worldBox(list->getContainer());
    // Counted from zero, so this is the second and last row.
    const Rect last = worldBox(list->getItem(1));
    const Rect box = worldBox(note);
    EXPECT_TRUE(inside(box, content)) << showntree::boxText(box) << " in " << showntree::boxText(content);
    // With y upward, below means that the note's top is no higher than the last row's bottom;
    // touching it is allowed.
    EXPECT_LE(box.getMaxY(), last.getMinY() + 0.01f) << showntree::boxText(box) << " below " << showntree::boxText(last);
    // The left margin of 5 gives this check its force: a note left at the container's edge would
    // not line up with the rows.
    EXPECT_FLOAT_EQ(box.getMinX(), last.getMinX()) << "from the rows' left edge";
}

}  // namespace
