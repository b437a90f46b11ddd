/*
 * Checks the layout arithmetic of the message dialog and the close dialog, then the close dialog's
 * answers and its ability variant. pinSizes gives comment, title and buttons fixed sizes, so the
 * expected positions are plain sums and do not depend on font metrics. getBackRect computes the
 * rectangle around the parts, and sizeToFit places the parts; in the close dialog sizeToFit also
 * hands that rectangle to the background. Sizes have to be pinned before either is called.
 */
#include <gtest/gtest.h>

#include "UI/BaseScene.h"
#include "UI/CloseModalDlg.h"
#include "UI/ControlButton.h"
#include "UI/LabelEx.h"
#include "UI/ModalDlg.h"
#include "dialogs_fixture.h"
#include "engine/draw/Scale9Sprite.h"
#include "engine/text/LabelTTF.h"
#include "engine/widgets/ControlButton.h"

using dialogstest::DialogsTest;
using dialogstest::Listener;

namespace {

// Comment 250 × 70.6 at (140, 110) as the packaged layout places it, title 20.5 high, buttons 40 high.
void pinSizes(N_UI::Dialog* dlg, const char* title) {
    dlg->getComment()->setDimensions(engine::Size(250, 70.6f));
    dlg->getTitle()->setString(title);
    dlg->getTitle()->setDimensions(engine::Size(200, 20.5f));
    // The comment's height on the dialog is the base of every position expected below, so a
    // changed layout is reported here first.
    ASSERT_FLOAT_EQ(110, dlg->getComment()->getPositionY());
    for (engine::Node* b : {static_cast<engine::Node*>(dlg->getBtnOK()), static_cast<engine::Node*>(dlg->getBtnCancel())})
        b->setContentSize(engine::Size(110, 40));
}

}  // namespace

TEST_F(DialogsTest, BackRectEnclosesCommentTitleAndOKWithWholeHeights) {
    struct Case {
        const char* title;
        bool ok;
        float y, height;
    };
    // whole(70.6 + 30) = 100; a title adds whole(100 + 20.5) + 15 and moves up 7.5 + 10.25; the
    // OK button adds whole(h + 40) + 15 and moves down 7.5 + 20.
    const Case cases[] = {
        {"", false, 110, 100},
        {"タイトル", false, 127.75f, 135},
        {"", true, 82.5f, 155},
        {"タイトル", true, 100.25f, 190},
    };
    // The last case, step by step: the comment gives 100, the title makes it whole(120.5) + 15 =
    // 135 and lifts the centre to 110 + 17.75 = 127.75. OK then makes it 135 + 40 + 15 = 190 and
    // lowers the centre by 27.5 to 100.25.
    for (const Case& c : cases) {
        N_UI::ModalDlg* dlg = N_UI::ModalDlg::build();
        ASSERT_NE(nullptr, dlg);
        pinSizes(dlg, c.title);
        dlg->setBtnOKVisible(c.ok);
        // The width passed in comes back unchanged, while the height of 999 must have no influence
        // on the result.
        engine::Rect r = dlg->getBackRect(engine::Size(260, 999));
        EXPECT_FLOAT_EQ(140, r.origin.x) << c.title << c.ok;
        EXPECT_FLOAT_EQ(c.y, r.origin.y) << c.title << c.ok;
        EXPECT_FLOAT_EQ(260, r.size.width);
        EXPECT_FLOAT_EQ(c.height, r.size.height) << c.title << c.ok;
    }
}

TEST_F(DialogsTest, SizeToFitStacksTitleAboveAndButtonsBelowTheComment) {
    N_UI::ModalDlg* dlg = N_UI::ModalDlg::build();
    pinSizes(dlg, "タイトル");
    // Gaps of 15 separate the parts. The title's centre goes to 110 + 35.3 + 10.25 + 15 = 170.55,
    // and both buttons share one row at 110 - 35.3 - 20 - 15 = 39.7.
    dlg->sizeToFit();
    EXPECT_FLOAT_EQ(110 + 35.3f + 10.25f + 15, dlg->getTitle()->getPositionY());
    EXPECT_FLOAT_EQ(110 - 35.3f - 20 - 15, dlg->getBtnOK()->getPositionY());
    EXPECT_FLOAT_EQ(110 - 35.3f - 20 - 15, dlg->getBtnCancel()->getPositionY());
}

TEST_F(DialogsTest, CloseDialogFitsItsBackgroundAndPlacesTheCloseButton) {
    N_UI::CloseModalDlg* dlg = N_UI::CloseModalDlg::build();
    ASSERT_NE(nullptr, dlg);
    ASSERT_NE(nullptr, dlg->getBg());
    ASSERT_NE(nullptr, dlg->getBtnClose());
    dlg->initialize("本文", "OK", nullptr, "タイトル");
    // Pinned after initialize, which lays out the comment itself depending on the title and could
    // undo sizes set earlier.
    pinSizes(dlg, "タイトル");
    dlg->sizeToFit();
    // The background keeps its own width (260) and takes the enclosing rectangle.
    const engine::Rect r(140, 100.25f, 260, 190);
    EXPECT_FLOAT_EQ(r.origin.x, dlg->getBg()->getPositionX());
    EXPECT_FLOAT_EQ(r.origin.y, dlg->getBg()->getPositionY());
    EXPECT_EQ(r.size, dlg->getBg()->getContentSize());
    // The close button sits near the top right corner: x is about 263.8, just inside the right
    // edge at 270, and y is 195.25, exactly the top edge.
    EXPECT_FLOAT_EQ(140 + 260 / 2.1f, dlg->getBtnClose()->getPositionX());
    EXPECT_FLOAT_EQ(100.25f + 95, dlg->getBtnClose()->getPositionY());
}

TEST_F(DialogsTest, CloseDialogShowsInTheHostAndItsCloseButtonAnswersZero) {
    N_UI::CloseModalDlg::show("タイトル", "本文", callfuncI_selector(Listener::pressed), listener, "OK", nullptr, false);
    auto* dlg = dynamic_cast<N_UI::CloseModalDlg*>(host->getTopModalDlg());
    ASSERT_NE(nullptr, dlg);
    finishIntro();
    EXPECT_FALSE(dlg->getBtnOK()->isVisible());  // okShown false survives the reveal
    EXPECT_TRUE(dlg->getComment()->isVisible());
    tapOn(dlg->getBtnClose());
    EXPECT_EQ(std::vector<int>{0}, listener->tags);
    EXPECT_FALSE(host->isShowDialog());

    // Same dialog with OK shown. OK answers 1, which is added after the 0 from the close button.
    N_UI::CloseModalDlg::show("タイトル", "本文", callfuncI_selector(Listener::pressed), listener, "OK", nullptr, true);
    dlg = dynamic_cast<N_UI::CloseModalDlg*>(host->getTopModalDlg());
    finishIntro();
    tapOn(dlg->getBtnOK());
    EXPECT_EQ((std::vector<int>{0, 1}), listener->tags);
    EXPECT_FALSE(host->isShowDialog());
}

TEST_F(DialogsTest, AbilityCommentIsALongLeftAlignedLabel) {
    N_UI::CloseModalDlg::showAbility("能力", "とても長い説明文", callfuncI_selector(Listener::pressed), listener, "OK",
                                     nullptr, true);
    auto* dlg = dynamic_cast<N_UI::CloseModalDlg*>(host->getTopModalDlg());
    ASSERT_NE(nullptr, dlg);
    // Read without stepping a frame: font, box and alignment are already set when showAbility
    // returns, before the intro reveals the text.
    engine::LabelTTF* comment = dlg->getComment();
    EXPECT_STREQ("とても長い説明文", comment->getString());
    EXPECT_STREQ(N_UI::LabelEx::kFontName, comment->getFontName());
    EXPECT_FLOAT_EQ(12, comment->getFontSize());
    EXPECT_FLOAT_EQ(280, comment->getDimensions().width);
    EXPECT_FLOAT_EQ(0, comment->getDimensions().height);
    EXPECT_EQ(engine::kTextAlignmentLeft, comment->getHorizontalAlignment());
    EXPECT_EQ(engine::kVerticalTextAlignmentBottom, comment->getVerticalAlignment());
}
