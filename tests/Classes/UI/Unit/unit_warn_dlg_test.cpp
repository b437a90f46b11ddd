// The rare-unit warning: its layout by count, the thumbnails' places, one fill, the back key's 0.
#include "Classes/UI/Unit/StrengthFixture.h"
#include "UI/Unit/UnitItem.h"
#include "UI/Unit/UnitWarnDlg.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/text/LabelTTF.h"

namespace unittest {
namespace {

// Receives the dialog's callback and keeps the button numbers in the order they come, so a missing
// or a doubled answer shows up in the list.
class Answer : public engine::Object {
public:
    void got(int button) { answers.push_back(button); }
    std::vector<int> answers;
};

class UnitWarnDlgTest : public StrengthFixture {
protected:
    // Builds what the dialog loads: n units with the uids 1 to n, all of kind 10, and the four
    // texts. The test has to create kind 10 itself.
    engine::Dictionary* dict(int n) {
        engine::Array* units = engine::Array::create();
        for (int i = 0; i < n; ++i) {
            engine::Dictionary* row = engine::Dictionary::create();
            row->setObject(engine::String::create(std::to_string(i + 1)), "unit_uid");
            row->setObject(engine::String::create("10"), "unit_id");
            units->addObject(row);
        }
        engine::Dictionary* d = engine::Dictionary::create();
        d->setObject(units, "units");
        d->setObject(engine::String::create("警告"), "title");
        d->setObject(engine::String::create("本文"), "comment");
        d->setObject(engine::String::create("はい"), "btn_ok");
        d->setObject(engine::String::create("いいえ"), "btn_cancel");
        return d;
    }
    // One receiver for the whole test, so the answers of the four dialogs add up in it.
    Answer answer;
};

TEST_F(UnitWarnDlgTest, RowsAndPlaces) {
    kind(10, "Ten");
    host = enter(2, 0);
    // The counts sit at the edges of the layout: a single unit, a full row of five, the first unit
    // of the second row, and one more than two full rows.
    for (int n : {1, 5, 6, 11}) {
        SCOPED_TRACE(n);
        N_UI::UnitWarnDlg* dlg = N_UI::UnitWarnDlg::show(dict(n), static_cast<engine::SEL_CallFuncI>(&Answer::got), &answer);
        ASSERT_NE(dlg, nullptr);
        frames(2);
        const engine::Size size = dlg->getContentSize();
        EXPECT_EQ(size.height, n > 5 ? 330 : 260);  // "UnitWarnDlg2" is the taller layout
        EXPECT_STREQ(dlg->getTitle()->getString(), "警告");
        ASSERT_EQ(dlg->cellCount(), n);
        // The expected places, worked out here apart from the dialog. A row is centred: with five
        // cells the first is two pitches left of the middle, with one it is in the middle. Two
        // rows lie half a pitch above and below 0.47 of the height.
        const float pitch = dlg->cell(0)->getContentSize().width + 2;
        const float x0 = size.width * 0.5f - pitch * 0.5f * static_cast<float>(std::min(n, 5) - 1);
        const float y0 = size.height * 0.47f + (n > 5 ? pitch * 0.5f : 0);
        for (int i = 0; i < n; ++i) {
            const engine::Point p = dlg->cell(i)->getPosition();
            EXPECT_FLOAT_EQ(p.x, x0 + pitch * static_cast<float>(i < 5 ? i : i - 5)) << i;
            EXPECT_FLOAT_EQ(p.y, i < 5 ? y0 : y0 - pitch) << i;
            EXPECT_EQ(dlg->cell(i)->getParent(), dlg);
            // Up to ten thumbnails show whole inside the dialog (the eleventh runs past the fifth column).
            if (i >= 10) continue;
            // Both corners go from the cell through world space into the dialog's space, so any
            // scale on the cell counts too.
            const engine::Size& c = dlg->cell(i)->getContentSize();
            const engine::Point lo = dlg->convertToNodeSpace(dlg->cell(i)->convertToWorldSpace(engine::Point(0, 0)));
            const engine::Point hi = dlg->convertToNodeSpace(dlg->cell(i)->convertToWorldSpace(engine::Point(c.width, c.height)));
            EXPECT_TRUE(lo.x >= 0 && lo.y >= 0 && hi.x <= size.width && hi.y <= size.height)
                << i << " at (" << lo.x << ", " << lo.y << ")-(" << hi.x << ", " << hi.y << ")";
        }
        if (n == 1) {
            EXPECT_FLOAT_EQ(dlg->cell(0)->getPosition().x, size.width * 0.5f);
        }
        // The second load brings three units and must be ignored.
        dlg->load(dict(3));  // filled once
        EXPECT_EQ(dlg->cellCount(), n);
        dlg->keyBackClickedDlg();
        frames(2);
    }
    // One 0 from the back key for each of the four counts.
    EXPECT_EQ(answer.answers, (std::vector<int>{0, 0, 0, 0}));
    EXPECT_FALSE(host->isShowDialog());
}

}  // namespace
}  // namespace unittest
