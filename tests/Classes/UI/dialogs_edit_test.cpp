/*
 * Exercises the text-input dialog: how its field is set up, when the field appears, what the
 * callback receives and how it copes without the field's picture. Two tests open the dialog with
 * show() in the fixture's host scene and fetch it back as the topmost dialog, while the last
 * builds one directly. The listener keeps adding to its lists, so after a second dialog the
 * expected tags and texts include those of the first.
 */
#include <gtest/gtest.h>

#include "UI/BaseScene.h"
#include "UI/ControlButton.h"
#include "UI/EditModalDlg.h"
#include "UI/LabelEx.h"
#include "dialogs_fixture.h"
#include "engine/device/FileUtils.h"
#include "engine/text/LabelTTF.h"
#include "engine/widgets/EditBox.h"

using dialogstest::DialogsTest;
using dialogstest::Listener;
using N_UI::EditModalDlg;

namespace {
// Null when no dialog is open or when the newest one is of another kind.
EditModalDlg* topEdit() { return dynamic_cast<EditModalDlg*>(N_UI::BaseScene::get()->getTopModalDlg()); }
}  // namespace

TEST_F(DialogsTest, EditDialogBuildsItsFieldAndShowsItAfterTheIntro) {
    EditModalDlg::show("名前を入力してください", editresult_selector(Listener::edited), listener, "決定", "やめる", 6,
                       "ゆうしゃ");
    EditModalDlg* dlg = topEdit();
    ASSERT_NE(nullptr, dlg);
    engine::EditBox* box = dlg->getEditBox();
    ASSERT_NE(nullptr, box);
    EXPECT_STREQ("名前を入力してください", dlg->getComment()->getString());
    // The field is 280 * 0.82 = 229.6 wide and is centred at x = 140, half of 280. Its height on
    // the dialog is 200 * 0.54 = 108.
    EXPECT_EQ(engine::Size(280 * 0.82f, 30), box->getPreferredSize());
    EXPECT_EQ(engine::Point(140, 200 * 0.54f), box->getPosition());
    EXPECT_EQ(engine::Color3B::BLACK, box->getFontColor());
    EXPECT_EQ(N_UI::LabelEx::kFontName, box->getFontName());
    EXPECT_EQ(14, box->getFontSize());
    EXPECT_EQ(engine::kKeyboardReturnTypeDone, box->getReturnType());
    EXPECT_EQ(-134, box->getTouchPriority());
    EXPECT_EQ(dlg, box->getDelegate());
    EXPECT_STREQ("ゆうしゃ", box->getText());
    EXPECT_EQ(6, dlg->getInputLimit());
    EXPECT_EQ(0, box->getMaxLength()) << "the limit is the caller's: the field takes any length";

    // Two frames in, the intro is still playing and the field has to stay hidden along with the
    // rest.
    loop.stepFrames(2);
    EXPECT_FALSE(box->isVisible());
    finishIntro();
    EXPECT_TRUE(box->isVisible());
    EXPECT_TRUE(dlg->getBtnOK()->isVisible());
}

TEST_F(DialogsTest, EditDialogAnswersTheTagWithAllTheTypedTextAndTheBackKeyWithNothing) {
    EditModalDlg::show("名前", editresult_selector(Listener::edited), listener, "決定", "やめる", 4, nullptr);
    EditModalDlg* dlg = topEdit();
    finishIntro();
    // A null default text gives an empty field.
    EXPECT_STREQ("", dlg->getEditBox()->getText());
    tapOn(dlg->getEditBox());
    ASSERT_TRUE(dlg->getEditBox()->isEditing());
    dlg->getEditBox()->typeText("あいうえおか");  // more than the limit: the caller checks it
    dlg->getEditBox()->pressReturn();
    tapOn(dlg->getBtnOK());
    EXPECT_EQ(std::vector<int>{1}, listener->tags);
    EXPECT_EQ(std::vector<std::string>{"あいうえおか"}, listener->texts);
    EXPECT_FALSE(N_UI::BaseScene::get()->isShowDialog());

    // The field starts with a default text here, yet the back key must report tag 0 with an empty
    // string and not that default.
    EditModalDlg::show("名前", editresult_selector(Listener::edited), listener, "決定", "やめる", 8, "既定");
    topEdit()->keyBackClickedDlg();
    EXPECT_EQ((std::vector<int>{1, 0}), listener->tags);
    EXPECT_EQ((std::vector<std::string>{"あいうえおか", ""}), listener->texts);
    EXPECT_FALSE(N_UI::BaseScene::get()->isShowDialog());
}

TEST_F(DialogsTest, EditDialogWithoutItsFieldPictureStillTakesText) {
    // Replaces the whole search path, so the temporary folder with the blank field picture drops
    // out and the packaged layouts remain.
    engine::FileUtils::getInstance()->setSearchPaths({testsupport::builtPath("resources/apps/")});
    EditModalDlg* dlg = EditModalDlg::build();
    ASSERT_NE(nullptr, dlg);
    dlg->initialize("名前", "OK", nullptr);
    ASSERT_NE(nullptr, dlg->getEditBox());
    EXPECT_TRUE(logged(EditModalDlg::kFieldPicture));
    dlg->setInputLimit(3);
    EXPECT_EQ(3, dlg->getInputLimit());
    // The dialog was built but never put into a scene, so the keyboard is opened by a direct call
    // and not by a tap.
    dlg->getEditBox()->openKeyboard();
    dlg->getEditBox()->typeText("abcdef");
    EXPECT_STREQ("abcdef", dlg->getEditBox()->getText());
}
