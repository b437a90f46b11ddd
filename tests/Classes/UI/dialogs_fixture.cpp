#include "dialogs_fixture.h"

#include "UI/BaseScene.h"
#include "UI/Dialog.h"
#include "UI/EditModalDlg.h"
#include "UI/MyPage/MyPage.h"
#include "engine/device/FileUtils.h"
#include "engine/draw/SpriteFrame.h"
#include "engine/draw/SpriteFrameCache.h"

using namespace engine;

namespace dialogstest {

void DialogsTest::SetUp() {
    WidgetsTest::SetUp();
    for (const char* picture : {"00_btn_pop_01.png", "close.png", N_UI::EditModalDlg::kFieldPicture, "frames.png"})
        testsupport::writeBlankPng(dir.path() + picture, 24, 24);
    FileUtils::getInstance()->addSearchPath(testsupport::builtPath("resources/apps/"));
    for (const char* frame : {N_UI::Dialog::kFrameDark, N_UI::Dialog::kFrameBright, N_UI::Dialog::kGrayButton})
        SpriteFrameCache::getInstance()->addSpriteFrame(SpriteFrame::create("frames.png", Rect(0, 0, 24, 24)), frame);
    listener = new Listener();
    // The host opens on the home screen with its bars, on its first visit (a later one logs in at
    // once, and with no server here its failure dialogs would take the taps), whatever an earlier
    // test left.
    N_UI::MyPage::reset();
    N_UI::BaseScene::sInitScene = 0;
    N_UI::BaseScene::sInitLayer = 0;
    N_UI::BaseScene::sIsShowH = true;
    N_UI::BaseScene::sIsShowF = true;
    runScene(true);
}

void DialogsTest::TearDown() {
    WidgetsTest::TearDown();
    listener->release();
}

void DialogsTest::runScene(bool withHost) {
    scene = withHost ? N_UI::BaseScene::scene() : Scene::create();
    host = withHost ? N_UI::BaseScene::get() : nullptr;
    director()->replaceScene(scene);
    loop.stepFrames(1);
    // The host opens on the home screen, whose first visit shows the news window (the home
    // screen's login waits for it): these tests start without it.
    if (host && host->getModalDlg()) host->removeModalDlg();
}

void DialogsTest::tapOn(Node* node) {
    ASSERT_NE(nullptr, node);
    loop.tap(node->convertToWorldSpace(node->getAnchorPointInPoints()));
}

}  // namespace dialogstest
