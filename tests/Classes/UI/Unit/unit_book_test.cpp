// The unit book: every master unit in unit id order, collected ones shown and opened in book mode,
// the others as a question mark that opens nothing, the collection asked for once, back once.
#include "support/ShownPicture.h"
#include "Classes/UI/Unit/ListFixture.h"
#include "UI/ItemTableView.h"
#include "UI/Unit/UnitBook/UnitBookLayer.h"
#include "UI/Unit/UnitDetail.h"
#include "UI/Unit/UnitItem.h"
#include "UI/Unit/UnitLayer.h"
#include "controller/CollectionController.h"
#include "engine/base/Dictionary.h"
#include "engine/text/LabelBMFont.h"
#include "engine/widgets/ControlButton.h"
#include "support/NodeSearch.h"

namespace unittest {
namespace {

class UnitBookTest : public ListFixture {
protected:
    void SetUp() override {
        ListFixture::SetUp();
        for (int id = 1; id <= 30; ++id) kind(id, "Unit" + std::to_string(id));
        unit(1, 3);
        decks(1, {{1}});
        picture("unit_thumb_0003_01.png");
        picture("unit_thumb_0007_01.png");
    }
    N_UI::UnitBookLayer* openBook() {
        host = enter(2, 0);
        auto* menu = dynamic_cast<N_UI::UnitLayer*>(top());
        if (!menu) return nullptr;
        tap(centre(findTag(menu, 5)));
        auto* book = waitTop<N_UI::UnitBookLayer>();
        if (book) waitFor([book] { return book->grid()->getRowCount() > 0; });
        return book;
    }
    // The cell showing master row `index`, or null.
    N_UI::UnitItem* cell(N_UI::UnitBookLayer* book, int index) {
        for (int i = 0; i < book->grid()->poolSize(); ++i) {
            N_UI::Item* item = book->grid()->getItem(i);
            if (item->getParent() && item->getTag() == index) return dynamic_cast<N_UI::UnitItem*>(item);
        }
        return nullptr;
    }
};

TEST_F(UnitBookTest, CollectedAndUncollectedEntries) {
    m_server->script("collection", standin::ScriptedAnswer::ok(
        R"({"collection":[{"unit_id":"3","max_level":"12","ability_1":"1","ability_2":"0","ability_3":"0","loved_flg":"0"},
                          {"unit_id":"7","max_level":"1","ability_1":"0","ability_2":"0","ability_3":"0","loved_flg":"0"}]})"));
    N_UI::UnitBookLayer* book = openBook();
    ASSERT_NE(book, nullptr);
    EXPECT_EQ(book->getTag(), N_UI::UnitBookLayer::kNodeTag);
    EXPECT_EQ(host->layerCount(), 1);  // in place of the menu
    ASSERT_EQ(requestsTo("collection").size(), 1u);
    EXPECT_EQ(book->grid()->getRowCount(), 30);
    struct Case {
        int index;
        bool collected;
    };
    for (const Case& c : std::vector<Case>{{0, false}, {2, true}, {6, true}, {7, false}}) {
        SCOPED_TRACE(c.index);
        N_UI::UnitItem* item = cell(book, c.index);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(labelText(item->levelLabel()), "No." + std::to_string(c.index + 1));
        EXPECT_EQ(testsupport::shownPict(item) == "unit_thumb_question.png", !c.collected);
    }

    // An uncollected unit opens nothing; a collected one its book entry, also by a long tap.
    tapRow(book->grid(), 0);
    book->itemPressed(99);  // no cell shows a row past the list: only a call reaches it
    settleHost();
    EXPECT_EQ(top(), book);
    book->grid()->setContentOffset(engine::Point(0, book->grid()->minContainerOffset().y + 40), false);
    ASSERT_NE(cellAt(book->grid(), 6), nullptr);
    const float offset = book->grid()->getContentOffset().y;
    for (int longTap = 0; longTap < 2; ++longTap) {
        SCOPED_TRACE(longTap);
        if (longTap) longPressRow(book->grid(), 6);
        else tapRow(book->grid(), 6);
        auto* detail = waitTop<N_UI::UnitDetail>();
        ASSERT_NE(detail, nullptr);
        EXPECT_EQ(detail->mode(), N_UI::UnitDetail::kCollection);
        EXPECT_EQ(detail->entry(), 1);
        EXPECT_EQ(text(book->selectedEntry(), "unit_id"), "7");
        EXPECT_EQ(text(book->selectedEntry(), "is_new"), "0");
        EXPECT_EQ(book->controller()->getSelectedItem(), book->selectedEntry());
        EXPECT_FALSE(host->member("footer")->isVisible());
        tapBack(detail);
        ASSERT_EQ(waitTop<N_UI::UnitBookLayer>(), book);
        EXPECT_FLOAT_EQ(book->grid()->getContentOffset().y, offset);
    }
    EXPECT_EQ(requestsTo("collection").size(), 1u);

    book->retain();  // the second press reaches the screen on its way out
    const engine::Point backAt = centre(testsupport::NodeSearch::buttonTitled(book, "戻る"));
    press(backAt);
    release(backAt);
    book->prevPressed(nullptr, 0);  // a press on a screen already leaving: only a call reaches it
    ASSERT_NE(waitTop<N_UI::UnitLayer>(), nullptr);
    EXPECT_EQ(host->layerCount(), 1);
    book->release();
}

TEST_F(UnitBookTest, AnEmptyCollectionOpensNothing) {
    m_server->script("collection", standin::ScriptedAnswer::ok(R"({"collection":[]})"));
    N_UI::UnitBookLayer* book = openBook();
    ASSERT_NE(book, nullptr);
    for (int index : {0, 2, 29}) {
        N_UI::UnitItem* item = cell(book, index);
        if (item) {
            EXPECT_EQ(testsupport::shownPict(item), "unit_thumb_question.png");
        }
        if (item) tapRow(book->grid(), index);
        else book->itemPressed(index);  // a row without a cell: only a call reaches it
    }
    settleHost();
    EXPECT_EQ(top(), book);
    EXPECT_EQ(book->selectedEntry(), nullptr);
}

}  // namespace
}  // namespace unittest
