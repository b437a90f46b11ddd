/*
 * Drives network dialogs on a running scene and checks where they sit, who gets the touches, and
 * how they answer and close. A press reaches a callback selector on a target object, and the tests
 * read the recorded tags there: 1 for the OK button, 0 for the cancel button or the back key.
 * After opening a dialog the tests step one frame before sending it input. An ordinary dialog
 * closes with its answer, while one shown as no-close keeps answering.
 */
#include <gtest/gtest.h>

#include "UI/BaseScene.h"
#include "UI/ControlButton.h"
#include "UI/ModalLayer.h"
#include "UI/NetworkLayer.h"
#include "UI/NetworkModalDlg.h"
#include "dialogs_fixture.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/scene/Layer.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Scene.h"
#include "engine/text/LabelTTF.h"

using dialogstest::DialogsTest;
using dialogstest::Listener;
using N_UI::NetworkModalDlg;

namespace {

// A full-screen layer that claims every touch at a priority and counts them.
class Catcher : public engine::Layer {
public:
    // Touch mode and priority are set before touch is switched on, so the layer starts listening
    // with both in place. The result is autoreleased: add it to a parent or retain it, or it goes
    // with the pool.
    static Catcher* create(int priority) {
        auto* c = new Catcher();
        c->init();
        c->setTouchMode(engine::kTouchesOneByOne);
        c->setTouchPriority(priority);
        c->setTouchEnabled(true);
        c->autorelease();
        return c;
    }
    // Returning true claims the touch, so the count tells how many touches got past everything in
    // front of this layer.
    bool ccTouchBegan(engine::Touch*, engine::Event*) override {
        ++touches;
        return true;
    }
    int touches = 0;
};

}  // namespace

TEST_F(DialogsTest, NetworkDialogOpensOnItsOwnLayerOfAnyRunningSceneAboveTheLoadingLayer) {
    for (bool withHost : {true, false}) {
        runScene(withHost);
        // The listener serves both rounds, so the tags of the first must not leak into the second.
        listener->tags.clear();
        // A screen below, busy with its loading animation.
        Catcher* below = Catcher::create(0);
        scene->addChild(below);
        auto* screen = new N_UI::NetworkLayer();
        screen->init();
        screen->autorelease();
        scene->addChild(screen);
        screen->startLoadingAnime(false);
        ModalLayer* loading = screen->getLoadingLayer();
        ASSERT_NE(nullptr, loading);
        // This is the same priority the dialog window has further down, so the number alone does
        // not put the dialog in front of the loading layer.
        ASSERT_EQ(-138, loading->getTouchPriority());
        loop.stepFrames(1);

        NetworkModalDlg* dlg = NetworkModalDlg::show("通信エラー", "再試行しますか？", callfuncI_selector(Listener::pressed),
                                                     listener, "はい", "いいえ", false);
        ASSERT_NE(nullptr, dlg);
        ModalLayer* window = dlg->getHost();
        window->retain();  // to look at it once the scene let it go
        EXPECT_EQ(scene, window->getParent());
        EXPECT_EQ(2480, window->getZOrder());
        EXPECT_EQ(-138, window->getTouchPriority());
        // Lower numbers are asked first: the buttons at -139 get a touch before their own window
        // at -138 claims it.
        EXPECT_EQ(-139, dlg->getBtnOK()->getTouchPriority());
        EXPECT_EQ(-139, dlg->getBtnCancel()->getTouchPriority());
        EXPECT_EQ(engine::Point(160, 240), dlg->getPosition());
        engine::LayerColor* back = window->getBackScreen();
        ASSERT_NE(nullptr, back);
        EXPECT_EQ(engine::Color3B::BLACK, back->getColor());
        EXPECT_EQ(127, back->getOpacity());
        if (withHost) {
            EXPECT_FALSE(host->isShowDialog());  // not the host scene's holder
        }
        EXPECT_STREQ("通信エラー", dlg->getTitle()->getString());
        EXPECT_STREQ("再試行しますか？", dlg->getComment()->getString());
        EXPECT_TRUE(dlg->getBtnCancel()->isVisible());

        // The texts show without waiting for the layout's timeline; the window takes every
        // other touch.
        loop.stepFrames(1);
        // This point lies away from the buttons. The exact tag list below also shows that this tap
        // gave no answer.
        loop.tap(engine::Point(5, 5));
        EXPECT_EQ(0, below->touches);
        tapOn(dlg->getBtnCancel());
        EXPECT_EQ(std::vector<int>{0}, listener->tags) << withHost;
        // Answering the dialog does not end the loading state of the screen beneath it.
        EXPECT_TRUE(screen->getLoading());
        EXPECT_EQ(nullptr, window->getParent());
        EXPECT_TRUE(NetworkModalDlg::openIn(scene).empty());
        window->release();
    }
}

TEST_F(DialogsTest, NetworkDialogWithNoCloseAnswersEveryPressAndStays) {
    NetworkModalDlg* dlg = NetworkModalDlg::show("アプリを更新してください", callfuncI_selector(Listener::pressed),
                                                 listener, "更新", nullptr, true);
    ASSERT_NE(nullptr, dlg);
    EXPECT_TRUE(dlg->isNoClose());
    loop.stepFrames(1);
    tapOn(dlg->getBtnOK());
    tapOn(dlg->getBtnOK());
    loop.backKey();
    // Two taps on OK give 1 and 1, and the back key adds 0. The second tap can only answer because
    // the first left the dialog open.
    EXPECT_EQ((std::vector<int>{1, 1, 0}), listener->tags);
    EXPECT_TRUE(dlg->isOpen());
}

TEST_F(DialogsTest, OneButtonNetworkDialogCentresItAndTheBackKeyAnswersZero) {
    // Without an OK label the button keeps the title from the layout, and without a cancel label
    // the cancel button is hidden and OK moves to the centre.
    NetworkModalDlg* dlg = NetworkModalDlg::show("本文", callfuncI_selector(Listener::pressed), listener, nullptr,
                                                 nullptr, false);
    ASSERT_NE(nullptr, dlg);
    EXPECT_FALSE(dlg->getBtnCancel()->isVisible());
    EXPECT_FLOAT_EQ(140, dlg->getBtnOK()->getPositionX());
    EXPECT_EQ("OK", dlg->getBtnOK()->getTitleForState(engine::kControlStateNormal));  // the layout's
    loop.stepFrames(1);
    EXPECT_TRUE(loop.backKey());
    EXPECT_EQ(std::vector<int>{0}, listener->tags);
    EXPECT_FALSE(dlg->isOpen());
    // The dialog counts as closed at once, and the scene's list is read a frame later.
    loop.stepFrames(1);
    EXPECT_TRUE(NetworkModalDlg::openIn(scene).empty());
}

TEST_F(DialogsTest, TwoNetworkDialogsTheBackKeyReachesTheTopmostOnly) {
    // A separate target for each dialog shows which of the two answered. The test owns this one
    // and releases it at the end.
    auto* other = new Listener();
    NetworkModalDlg* older = NetworkModalDlg::show("一つ目", callfuncI_selector(Listener::pressed), other, "OK",
                                                   nullptr, false);
    NetworkModalDlg* newer = NetworkModalDlg::show("二つ目", callfuncI_selector(Listener::pressed), listener, "OK",
                                                   nullptr, false);
    loop.stepFrames(1);
    // The list runs from the oldest dialog to the newest, and the back key works from its end.
    EXPECT_EQ((std::vector<N_UI::NetworkDialog*>{older, newer}), NetworkModalDlg::openIn(scene));
    loop.backKey();
    EXPECT_EQ(std::vector<int>{0}, listener->tags);
    EXPECT_TRUE(other->tags.empty());
    EXPECT_TRUE(older->isOpen());
    EXPECT_FALSE(newer->isOpen());
    loop.backKey();
    EXPECT_EQ(std::vector<int>{0}, other->tags);
    EXPECT_FALSE(older->isOpen());
    other->release();
}

TEST_F(DialogsTest, NetworkDialogWithoutTargetClosesAndWithoutSceneIsNotShown) {
    NetworkModalDlg* dlg = NetworkModalDlg::show("本文", callfuncI_selector(Listener::pressed), nullptr, "OK", nullptr,
                                                 false);
    ASSERT_NE(nullptr, dlg);
    // Closing lets go of the dialog, so the test keeps a reference to be able to ask it
    // afterwards.
    dlg->retain();
    loop.stepFrames(1);
    tapOn(dlg->getBtnOK());
    EXPECT_FALSE(dlg->isOpen());
    dlg->release();

    // After the reset no scene is running, so show() logs the reason and returns null instead of a
    // dialog.
    director()->reset();
    EXPECT_EQ(nullptr, NetworkModalDlg::show("本文", callfuncI_selector(Listener::pressed), listener, "OK", nullptr,
                                             false));
    EXPECT_TRUE(logged("no running scene"));
    engine::AutoreleasePool::current()->drain();  // the dropped dialog lets its target go
    EXPECT_EQ(1u, listener->retainCount());
}
