#include "dialogs_fixture.h"

#include "UI/BaseScene.h"
#include "UI/ControlButton.h"
#include "UI/Dialog.h"
#include "UI/EditModalDlg.h"
#include "UI/SoundManager.h"
#include "audio/Audio.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/device/FileUtils.h"
#include "engine/device/GLView.h"
#include "engine/device/UserDefault.h"
#include "engine/draw/SpriteFrame.h"
#include "engine/draw/SpriteFrameCache.h"
#include "engine/draw/TextureCache.h"
#include "engine/scene/Scene.h"
#include "engine/text/BMFontConfiguration.h"

using namespace engine;

namespace dialogstest {

namespace {

void resetAll() {
    SoundManager::releaseInstance();
    UserDefault::purgeSharedUserDefault();
    Director::getInstance()->reset();
    SpriteFrameCache::purgeSharedSpriteFrameCache();
    TextureCache::purgeSharedTextureCache();
    BMFontConfiguration::purgeCache();
    AutoreleasePool::current()->drain();
    FileUtils::destroyInstance();
}

// Every printable ASCII character 10 wide, lines 20 high (pixels).
std::string titleFont() {
    std::string fnt = "common lineHeight=20 base=16\n";
    for (int c = 32; c < 127; ++c)
        fnt += "char id=" + std::to_string(c) + " x=0 y=0 width=10 height=16 xoffset=0 yoffset=0 xadvance=10\n";
    return fnt;
}

}  // namespace

void DialogsTest::SetUp() {
    resetAll();
    director()->setFrameSize(640, 960);
    director()->getOpenGLView()->setDesignResolutionSize(320, 480, kResolutionShowAll);
    testsupport::writeFile(dir.path() + N_UI::ControlButton::kTitleBMFont, titleFont());
    for (const char* picture : {"00_btn_pop_01.png", "close.png", N_UI::EditModalDlg::kFieldPicture})
        testsupport::writeBlankPng(dir.path() + picture, 24, 24);
    FileUtils::getInstance()->setSearchPaths({testsupport::binaryDir() + "/resources/apps/",
                                              testsupport::binaryDir() + "/layouts/Classes/UI/", dir.path()});
    testsupport::writeBlankPng(dir.path() + "frames.png", 24, 24);
    for (const char* frame : {N_UI::Dialog::kFrameDark, N_UI::Dialog::kFrameBright, N_UI::Dialog::kGrayButton})
        SpriteFrameCache::getInstance()->addSpriteFrame(SpriteFrame::create("frames.png", Rect(0, 0, 24, 24)), frame);
    Log::setSink([this](const std::string& line) { logs.push_back(line); });
    // Presses play effects.
    m_clock = std::make_unique<testsupport::ScopedClock>(1400000000);
    FileUtils::getInstance()->setWritablePath(m_writable.path());
    for (const char* name : {"vosk.acf", "vosk_bgm.acb", "vosk_se.acb"})
        testsupport::writeFile(dir.path() + name, std::string("image of ") + name);
    audio::startSoundOutput();
    SoundManager::getInstance();
    listener = new Listener();
    runScene(true);
}

void DialogsTest::TearDown() {
    resetAll();
    listener->release();
    Log::setSink({});
    m_clock.reset();
}

void DialogsTest::runScene(bool withHost) {
    host = nullptr;
    if (withHost) {
        scene = N_UI::BaseScene::scene();
        host = N_UI::BaseScene::get();
    } else {
        scene = Scene::create();
    }
    if (director()->getRunningScene()) director()->replaceScene(scene);
    else director()->runWithScene(scene);
    loop.stepFrames(1);
}

void DialogsTest::tapOn(Node* node) {
    ASSERT_NE(nullptr, node);
    loop.tap(node->convertToWorldSpace(node->getAnchorPointInPoints()));
}

bool DialogsTest::logged(const std::string& part) const {
    for (const auto& l : logs)
        if (l.find(part) != std::string::npos) return true;
    return false;
}

}  // namespace dialogstest
