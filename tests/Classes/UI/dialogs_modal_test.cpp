/*
 * Tests the message dialog from opening to answer: its intro, its two buttons and the back key,
 * several dialogs at once, its looks and its behaviour without a host scene. The dialogs are
 * mostly opened through the static show functions and fetched back with topModal. The intro has to
 * finish before a button reacts, hence finishIntro ahead of the taps. OK reports 1, cancel and the
 * back key report 0, and the listener gathers these tags in order. While any dialog is open the
 * host's bars are off.
 */
#include <gtest/gtest.h>

#include "UI/BaseScene.h"
#include "UI/ControlButton.h"
#include "UI/DataLayer.h"
#include "UI/LoaderInfo.h"
#include "UI/ModalDlg.h"
#include "dialogs_fixture.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/draw/Scale9Sprite.h"
#include "engine/draw/SpriteFrameCache.h"
#include "engine/scene/Scene.h"
#include "engine/text/LabelTTF.h"
#include "engine/widgets/Control.h"

using dialogstest::DialogsTest;
using dialogstest::Listener;
using N_UI::ModalDlg;

namespace {

// The host scene's newest dialog as a ModalDlg.
ModalDlg* topModal() {
    // Gives null without a host scene as well as for a dialog of another kind, so a test can
    // assert on the result.
    N_UI::BaseScene* host = N_UI::BaseScene::get();
    return host ? dynamic_cast<ModalDlg*>(host->getTopModalDlg()) : nullptr;
}

// A screen of the host scene that counts its back-button presses.
class Screen : public N_UI::DataLayer {
public:
    // Does not pass the press on to the base class, so the screen stays in place and the count is
    // the sole effect.
    void prevPressed(engine::Object*, unsigned int) override { ++backs; }
    int backs = 0;
};

}  // namespace

TEST_F(DialogsTest, ShowOpensCentredInTheHostAndTheIntroRevealsTextsAndButtons) {
    ModalDlg::show("タイトル", "本文", callfuncI_selector(Listener::pressed), listener, "はい", "いいえ");
    ModalDlg* dlg = topModal();
    ASSERT_NE(nullptr, dlg);
    EXPECT_EQ(host->getDialogHolder(), dlg->getParent());
    EXPECT_EQ(11, host->getDialogHolder()->getZOrder());
    EXPECT_EQ(engine::Point(160, 240), dlg->getPosition());
    EXPECT_FALSE(host->areBarsEnabled());
    EXPECT_STREQ("タイトル", dlg->getTitle()->getString());
    EXPECT_STREQ("本文", dlg->getComment()->getString());
    EXPECT_EQ("はい", dlg->getBtnOK()->getTitleForState(engine::kControlStateNormal));
    EXPECT_EQ("いいえ", dlg->getBtnCancel()->getTitleForState(engine::kControlStateNormal));
    EXPECT_EQ(-132, dlg->getBtnOK()->getTouchPriority());
    EXPECT_EQ(-132, dlg->getBtnCancel()->getTouchPriority());

    // While "Intro" plays nothing shows and a tap on the OK button does nothing.
    loop.stepFrames(2);
    for (engine::Node* n : std::initializer_list<engine::Node*>{dlg->getTitle(), dlg->getComment(), dlg->getBtnOK(),
                                                                 dlg->getBtnCancel()})
        EXPECT_FALSE(n->isVisible());
    // Sent while the button is still hidden. An answer here would close the dialog before the
    // player had seen it.
    tapOn(dlg->getBtnOK());
    EXPECT_TRUE(listener->tags.empty());

    finishIntro();
    for (engine::Node* n : std::initializer_list<engine::Node*>{dlg->getTitle(), dlg->getComment(), dlg->getBtnOK(),
                                                                 dlg->getBtnCancel()})
        EXPECT_TRUE(n->isVisible());
}

TEST_F(DialogsTest, AButtonTapCallsBackWithItsTagAndClosesTheDialog) {
    struct Case {
        bool ok;
        int tag;
    };
    // Each button gets a dialog of its own, because the first tap closes the dialog for good.
    for (Case c : {Case{true, 1}, Case{false, 0}}) {
        // Emptied per case, so that the comparison below also shows the callback ran exactly once.
        listener->tags.clear();
        ModalDlg::show("本文", callfuncI_selector(Listener::pressed), listener, "はい", "いいえ");
        ModalDlg* dlg = topModal();
        ASSERT_NE(nullptr, dlg);
        dlg->retain();  // to look at it once the holder let it go
        finishIntro();
        tapOn(c.ok ? dlg->getBtnOK() : dlg->getBtnCancel());
        EXPECT_EQ(std::vector<int>{c.tag}, listener->tags);
        EXPECT_FALSE(host->isShowDialog());
        EXPECT_EQ(nullptr, dlg->getParent());
        EXPECT_TRUE(host->areBarsEnabled());
        dlg->release();
    }
}

TEST_F(DialogsTest, OneButtonDialogCentresOKAndTheBackKeyStillAnswersZero) {
    // A null cancel text asks for a single button. OK then moves to x = 140, the middle of the
    // 280-wide frame, and the back key still gives cancel's answer although no cancel button is
    // shown.
    ModalDlg::show("本文", callfuncI_selector(Listener::pressed), listener, "OK", nullptr);
    ModalDlg* dlg = topModal();
    ASSERT_NE(nullptr, dlg);
    finishIntro();
    EXPECT_FALSE(dlg->getBtnCancel()->isVisible());
    EXPECT_FALSE(dlg->isCancelShown());
    EXPECT_FLOAT_EQ(140, dlg->getBtnOK()->getPositionX());
    EXPECT_TRUE(dlg->getBtnOK()->isVisible());
    dlg->keyBackClickedDlg();
    EXPECT_EQ(std::vector<int>{0}, listener->tags);
    EXPECT_FALSE(host->isShowDialog());
}

// Stacks dialogs over a screen that counts its own back presses. One back key press must reach
// exactly one receiver: the newest dialog while any is open, and the screen after the last has
// closed.
TEST_F(DialogsTest, TwoDialogsOpenTheNewerClosesAloneAndTakesTheBackKey) {
    auto* screen = new Screen();
    screen->init();
    screen->autorelease();
    ASSERT_TRUE(host->replaceLayer(screen, true, true));
    // Gives the change of screen time to finish; the next line makes sure the new screen is really
    // the current one.
    loop.stepSeconds(1);
    ASSERT_EQ(screen, host->getCurrentLayer());

    // The older dialog reports to a listener of its own, so an answer from the wrong dialog ends
    // up in the wrong list. The test owns this listener and releases it after the last dialog that
    // refers to it is gone.
    auto* other = new Listener();
    ModalDlg::show("古い方", callfuncI_selector(Listener::pressed), other, "OK", nullptr);
    ModalDlg* older = topModal();
    ModalDlg::show("新しい方", callfuncI_selector(Listener::pressed), listener, "はい", "いいえ");
    ModalDlg* newer = topModal();
    ASSERT_NE(older, newer);
    EXPECT_EQ(2u, host->modalDlgCount());
    finishIntro();

    // The screen below routes the back key to the topmost dialog, not to its own back button;
    // the older dialog stays with the bars still off.
    EXPECT_TRUE(loop.backKey());
    EXPECT_EQ(0, screen->backs);
    EXPECT_EQ(std::vector<int>{0}, listener->tags);
    EXPECT_TRUE(other->tags.empty());
    EXPECT_EQ(older, host->getTopModalDlg());
    EXPECT_EQ(host->getDialogHolder(), older->getParent());
    EXPECT_FALSE(host->areBarsEnabled());

    // Closed through its button, a newer one also goes alone.
    ModalDlg::show("三つ目", callfuncI_selector(Listener::pressed), listener, "はい", "いいえ");
    ModalDlg* third = topModal();
    finishIntro();
    // Fires the button's event directly, without a touch. The listener then holds 0 from the back
    // key on the second dialog and 1 from this one.
    third->getBtnOK()->sendActionsForControlEvents(engine::kControlEventTouchUpInside);
    EXPECT_EQ((std::vector<int>{0, 1}), listener->tags);
    EXPECT_EQ(older, host->getTopModalDlg());
    EXPECT_EQ(1u, host->modalDlgCount());

    // With the newer dialogs gone the older one takes taps again. The bars come back with this
    // close and not with the earlier ones.
    tapOn(older->getBtnOK());
    EXPECT_EQ(std::vector<int>{1}, other->tags);
    EXPECT_FALSE(host->isShowDialog());
    EXPECT_TRUE(host->areBarsEnabled());
    loop.backKey();  // no dialog left: the screen's own
    EXPECT_EQ(1, screen->backs);
    other->release();
}

// The second dialog is opened from inside the first one's callback, while that one is being
// closed. Closing must remove the first dialog and leave the new one open.
TEST_F(DialogsTest, ACallbackMayOpenTheNextDialog) {
    class Chain : public engine::Object {
    public:
        void first(int) { ModalDlg::show("次", callfuncI_selector(Chain::second), this, "OK", nullptr); }
        void second(int tag) { last = tag; }
        // Starts at a value that neither button reports, so the final 1 proves that second() ran
        // and was given OK's tag.
        int last = -1;
    };
    auto* chain = new Chain();
    ModalDlg::show("最初", callfuncI_selector(Chain::first), chain, "OK", nullptr);
    finishIntro();
    tapOn(topModal()->getBtnOK());
    // Exactly one dialog is left, and its text shows that it is the new one.
    ASSERT_EQ(1u, host->modalDlgCount());
    EXPECT_STREQ("次", topModal()->getComment()->getString());
    finishIntro();
    tapOn(topModal()->getBtnOK());
    EXPECT_EQ(1, chain->last);
    EXPECT_FALSE(host->isShowDialog());
    chain->release();
}

TEST_F(DialogsTest, WithoutATargetAPressOnlyCloses) {
    // A selector without a target: there is nobody to call, so the press must skip the callback
    // and still close the dialog.
    ModalDlg::show("本文", callfuncI_selector(Listener::pressed), nullptr, "OK", nullptr);
    finishIntro();
    tapOn(topModal()->getBtnOK());
    EXPECT_FALSE(host->isShowDialog());
    EXPECT_TRUE(listener->tags.empty());
}

TEST_F(DialogsTest, DialogTypesChooseFrameAndTextColours) {
    engine::SpriteFrameCache* frames = engine::SpriteFrameCache::getInstance();
    ModalDlg::show("タイトル", "本文", nullptr, nullptr, "OK", nullptr);
    ModalDlg* dark = topModal();
    // Compares frame objects, not pictures. The fixture caches a separate frame object under each
    // name, all cut from the same blank image, so the pointer tells dark from bright.
    EXPECT_EQ(frames->spriteFrameByName(N_UI::Dialog::kFrameDark), dark->getFrame()->getSpriteFrame());
    EXPECT_EQ(engine::Size(280, 200), dark->getFrame()->getPreferredSize());
    EXPECT_EQ(engine::Color3B::WHITE, dark->getTitle()->getColor());
    EXPECT_EQ(engine::Color3B::WHITE, dark->getComment()->getColor());

    // Opened on top of the dark dialog, which is still there; topModal now gives the newer one.
    ModalDlg::showBright("タイトル", "本文", nullptr, nullptr, "OK", "やめる");
    ModalDlg* bright = topModal();
    EXPECT_EQ(1, bright->getDlgType());
    EXPECT_EQ(frames->spriteFrameByName(N_UI::Dialog::kFrameBright), bright->getFrame()->getSpriteFrame());
    EXPECT_EQ(engine::Color3B::BLACK, bright->getTitle()->getColor());
    EXPECT_EQ(engine::Color3B(44, 1, 0), bright->getComment()->getColor());
}

TEST_F(DialogsTest, WithoutATitleTheCommentTakesTheTitlesRoom) {
    // Two dialogs from the same layout that differ in the title alone, so any difference in the
    // comment comes from the missing title. For a title 20 high, the untitled comment sits 10
    // higher and is 10 taller.
    ModalDlg* plain = ModalDlg::build();
    ModalDlg* untitled = ModalDlg::build();
    ASSERT_TRUE(plain && untitled);
    plain->initialize("本文", "OK", nullptr, "タイトル");
    untitled->initialize("本文", "OK", nullptr, nullptr);
    const float half = untitled->getTitle()->getContentSize().height / 2;
    // With a title height of 0 both comparisons below would hold without any shift, so a real
    // height is demanded first.
    ASSERT_GT(half, 0);
    EXPECT_FLOAT_EQ(plain->getComment()->getPositionY() + half, untitled->getComment()->getPositionY());
    EXPECT_FLOAT_EQ(plain->getComment()->getDimensions().height + half, untitled->getComment()->getDimensions().height);
}

TEST_F(DialogsTest, LoadReadsTheTextsFromADictionary) {
    ModalDlg* dlg = ModalDlg::build();
    engine::Dictionary* dict = engine::Dictionary::create();
    dict->setObject(engine::String::create("お知らせ"), "title");
    dict->setObject(engine::String::create("本文"), "comment");
    dict->setObject(engine::String::create("とじる"), "btn_ok");
    // The texts come from the keys "title", "comment", "btn_ok" and "btn_cancel"; leaving out the
    // last has the same effect as a null cancel text.
    dlg->load(dict);
    EXPECT_STREQ("お知らせ", dlg->getTitle()->getString());
    EXPECT_STREQ("本文", dlg->getComment()->getString());
    EXPECT_EQ("とじる", dlg->getBtnOK()->getTitleForState(engine::kControlStateNormal));
    EXPECT_FALSE(dlg->isCancelShown());  // no "btn_cancel": one button
    EXPECT_FALSE(dlg->getBtnCancel()->isVisible());
}

TEST_F(DialogsTest, GreyButtonAndBattleDialog) {
    ModalDlg::showBtnGray("本文", callfuncI_selector(Listener::pressed), listener, "OK");
    ModalDlg* grey = topModal();
    auto* bg = dynamic_cast<engine::Scale9Sprite*>(grey->getBtnOK()->getBackgroundSpriteForState(engine::kControlStateNormal));
    ASSERT_NE(nullptr, bg);
    EXPECT_EQ(engine::SpriteFrameCache::getInstance()->spriteFrameByName(N_UI::Dialog::kGrayButton), bg->getSpriteFrame());
    EXPECT_FALSE(grey->isCancelShown());
    // Closes the grey dialog before the scene is replaced and leaves a 0 in the listener, the
    // first entry of the list compared after the battle dialog.
    grey->keyBackClickedDlg();

    // In battle: on the given layer at half its size, the host scene not involved.
    runScene(false);
    engine::Layer* battle = engine::Layer::create();
    battle->setContentSize(engine::Size(300, 400));
    scene->addChild(battle);
    ModalDlg::showBattle(battle, "中断しますか？", callfuncI_selector(Listener::pressed), listener, "はい", "いいえ");
    ASSERT_EQ(1u, battle->getChildrenCount());
    // No host holds this dialog, so it is found as the one child of the layer it was given. Its
    // position is half of 300 × 400.
    auto* dlg = dynamic_cast<ModalDlg*>(battle->getChildren()->objectAtIndex(0));
    ASSERT_NE(nullptr, dlg);
    EXPECT_EQ(engine::Point(150, 200), dlg->getPosition());
    finishIntro();
    tapOn(dlg->getBtnOK());
    EXPECT_EQ((std::vector<int>{0, 1}), listener->tags);
    EXPECT_EQ(battle, dlg->getParent());  // its caller removes it

    // Outside the host scene the other dialogs have nowhere to open.
    ModalDlg::show("本文", callfuncI_selector(Listener::pressed), listener, "OK", nullptr);
    EXPECT_TRUE(logged("no host scene"));
}

TEST_F(DialogsTest, MembersOfTheWrongKindAreLoggedAndTheDialogStillWorks) {
    // In this layout the title and both buttons are bound to nodes of the wrong kind. Those
    // members stay null while the comment is bound, and each call below has to work without the
    // missing parts.
    auto* dlg = dynamic_cast<ModalDlg*>(N_UI::loadCCB("dialogs_wrong_kinds", ModalDlg::kLoaderInfo));
    ASSERT_NE(nullptr, dlg);
    EXPECT_TRUE(logged("Classes/UI/Dialog function:onAssignCCBMemberVariable line:"));
    EXPECT_EQ(nullptr, dlg->getTitle());
    EXPECT_EQ(nullptr, dlg->getBtnOK());
    EXPECT_EQ(nullptr, dlg->getBtnCancel());
    ASSERT_NE(nullptr, dlg->getComment());

    // show() is not used here, so the callback is set by hand and the dialog is put into the host
    // later with Dialog::open.
    dlg->setCallback(callfuncI_selector(Listener::pressed), listener);
    dlg->initialize("本文", "OK", nullptr, nullptr);
    dlg->setBtnOKVisible(true);
    dlg->sizeToFit();
    EXPECT_FLOAT_EQ(200, dlg->getBackRect(engine::Size(200, 0)).size.width);
    N_UI::Dialog::open(dlg);
    finishIntro();
    EXPECT_TRUE(dlg->getComment()->isVisible());
    // Without buttons the back key is the way left to answer. It still reports 0 and closes the
    // dialog.
    dlg->keyBackClickedDlg();
    EXPECT_EQ(std::vector<int>{0}, listener->tags);
    EXPECT_FALSE(host->isShowDialog());
}
