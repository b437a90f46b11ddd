// The material box: every held material in id order (spent ones at 0 too), the empty box, the
// list read again on each entry, the detail popup without a count, and the way back.
#include <algorithm>
#include <cmath>

#include "UI/BaseScene.h"
#include "UI/ControlButton.h"
#include "UI/ItemScrollView.h"
#include "UI/Village/MaterialBox/MaterialDetaileLayer.h"
#include "UI/Village/MaterialBox/MaterialItem.h"
#include "UI/Village/MaterialBox/MaterialLayer.h"
#include "UI/Village/VillageScene.h"
#include "WorkshopFixture.h"
#include "engine/base/Array.h"
#include "engine/draw/Sprite.h"
#include "engine/text/LabelBMFont.h"
#include "engine/text/LabelTTF.h"
#include "support/NodeSearch.h"

using namespace villagetest;

namespace {

// Adds the box's opener and readers to the workshop stage. cell and cells use the top layer
// unchecked, so they may be called only while the box is on top and no transition runs; openBox
// waits for that.
class MaterialBoxTest : public WorkshopTest {
protected:
    // The village is entered on the first call only. A later call in the same test presses the
    // button of the village it has come back to, which is how a second entry is tested.
    N_UI::MaterialLayer* openBox() {
        if (!village()) enterVillage();
        village()->pressedVillageButton(N_UI::VillageView::kMaterial);
        EXPECT_TRUE(waitTop<N_UI::MaterialLayer>());
        step(2);
        return top<N_UI::MaterialLayer>();
    }
    N_UI::MaterialItem* cell(int i) {
        return dynamic_cast<N_UI::MaterialItem*>(top<N_UI::MaterialLayer>()->getScrollView()->getItem(i));
    }
    // Joins the cells into one line such as "鉄 × 10 | 銀 × 5", so a single comparison covers order,
    // names and counts. The "× " is part of the count label's own text.
    std::string cells() {
        std::string out;
        N_UI::ItemScrollView* grid = top<N_UI::MaterialLayer>()->getScrollView();
        for (int i = 0; i < grid->numItem(); ++i)
            out += std::string(i ? " | " : "") + cell(i)->getNameLabel()->getString() + " " +
                   cell(i)->getCountLabel()->getString();
        return out;
    }
    // A node's box in world points.
    static engine::Rect worldBox(engine::Node* node) {
        // Two opposite corners are converted and then sorted, so the size stays positive even if a
        // flipped parent swaps them.
        const engine::Size& size = node->getContentSize();
        const engine::Point a = node->convertToWorldSpace(engine::Point(0, 0));
        const engine::Point b = node->convertToWorldSpace(engine::Point(size.width, size.height));
        return engine::Rect(std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y));
    }
    N_UI::MaterialDetaileLayer* detail() {
        return dynamic_cast<N_UI::MaterialDetaileLayer*>(N_UI::BaseScene::get()->getTopModalDlg());
    }
};

TEST_F(MaterialBoxTest, EveryHeldMaterialInIdOrderWithItsCount) {
    // The stage holds materials 11 and 12; this adds a spent one, which must still get a cell.
    setMaterial(13, 0);
    N_UI::MaterialLayer* box = openBox();
    ASSERT_NE(nullptr, box);
    EXPECT_EQ(N_UI::MaterialLayer::kTag, box->getTag());
    EXPECT_FALSE(box->getNoItem()->isVisible());
    EXPECT_EQ("鉄 × 10 | 銀 × 5 | 金 × 0", cells());
    // The frame is told by its x in the test sheet, where frame i starts at 8 i.
    EXPECT_FLOAT_EQ(frameX("03_frm_recipe_thumb_silva.png"), cell(1)->getFramePict()->getTextureRect().origin.x);

    // Read again on the next entry.
    tapOn(testsupport::NodeSearch::buttonTitled(box, "戻る"));
    ASSERT_TRUE(waitTop<N_UI::VillageScene>());
    // The row is added while the box is closed, so a list kept from the first entry would fail the
    // next check.
    setMaterial(14, 2);
    openBox();
    EXPECT_EQ("鉄 × 10 | 銀 × 5 | 金 × 0 | 銅 × 2", cells());
}

TEST_F(MaterialBoxTest, AnEmptyBoxShowsOnlyItsCaption) {
    // The rows are deleted because materials with a count of 0 would still fill cells.
    sql("DELETE FROM u_recipe_material;");
    N_UI::MaterialLayer* box = openBox();
    ASSERT_NE(nullptr, box);
    EXPECT_TRUE(box->getNoItem()->isVisible());
    EXPECT_EQ(0, box->getScrollView()->numItem());
}

TEST_F(MaterialBoxTest, ACellOpensItsDetailWithoutACount) {
    sql("UPDATE m_recipe_material SET description = '硬い金属' WHERE recipe_material_id = 12;");
    N_UI::MaterialLayer* box = openBox();
    ASSERT_NE(nullptr, box);
    tapOn(cell(1));
    step(2);
    N_UI::MaterialDetaileLayer* d = detail();
    ASSERT_NE(nullptr, d);
    EXPECT_EQ("銀", std::string(d->getMaterialName()->getString()));
    EXPECT_EQ("硬い金属", std::string(d->getText()->getString()));
    // The popup reuses the cell type but leaves its count and name blank; the name stands in the
    // popup's own label.
    EXPECT_EQ("", std::string(d->getMaterialItem()->getCountLabel()->getString()));
    EXPECT_EQ("", std::string(d->getMaterialItem()->getNameLabel()->getString()));
    EXPECT_FLOAT_EQ(frameX("03_frm_recipe_thumb_silva.png"),
                    d->getMaterialItem()->getFramePict()->getTextureRect().origin.x);
    // Its close button takes a tap above the dialog holder.
    tapOn(testsupport::NodeSearch::buttonTitled(d, "閉じる"));
    EXPECT_FALSE(N_UI::BaseScene::get()->hasModalDlg());

    // Without a close callback the button still closes it.
    auto* bare = dynamic_cast<N_UI::MaterialDetaileLayer*>(N_UI::loadCCB2(N_UI::MaterialDetaileLayer::kLoaderInfo));
    ASSERT_NE(nullptr, bare);
    N_UI::BaseScene::get()->addModalDlg(bare, 11);
    // A long name and description wrap within the frame.
    bare->getMaterialName()->setString("とても長い名前のついた伝説の素材");
    bare->getText()->setString("とても長い説明の文章が入っても枠の中で折り返して表示されること");
    const engine::Rect frame = worldBox(bare);
    // The casts give both labels the one type a braced list needs. Only the left and right edges
    // are compared, so the height of the wrapped text is not checked.
    for (engine::Node* label : {static_cast<engine::Node*>(bare->getMaterialName()), static_cast<engine::Node*>(bare->getText())}) {
        const engine::Rect r = worldBox(label);
        EXPECT_TRUE(r.getMinX() >= frame.getMinX() && r.getMaxX() <= frame.getMaxX())
            << r.getMinX() << "-" << r.getMaxX() << " outside " << frame.getMinX() << "-" << frame.getMaxX();
    }
    tapOn(testsupport::NodeSearch::buttonTitled(bare, "閉じる"));
    EXPECT_FALSE(N_UI::BaseScene::get()->hasModalDlg());
    // The same layer object is still on top, so closing the popups did not rebuild the box.
    EXPECT_EQ(box, top<N_UI::MaterialLayer>());
}

}  // namespace
