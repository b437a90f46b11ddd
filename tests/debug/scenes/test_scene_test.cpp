// The cache test scene: three touch ends free the caches, drop unused textures, then restore the
// caches and open the home screen; later touches change nothing.
#include <string>

#include "UI/BaseScene.h"
#include "debug/TestScene.h"
#include "debug_fixture.h"
#include "engine/device/GLView.h"
#include "engine/draw/SpriteFrameCache.h"
#include "engine/draw/TextureCache.h"
#include "support/DatabaseFixture.h"

using namespace engine;

namespace {

// The sheet holds one 8 by 8 frame at the origin, which covers the whole picture. Its
// textureFileName has to match the PNG that SetUp writes.
const char* const kSheet =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n<key>frames</key>\n<dict>\n"
    "<key>common_a.png</key>\n<dict><key>x</key><integer>0</integer><key>y</key><integer>0</integer>"
    "<key>width</key><integer>8</integer><key>height</key><integer>8</integer>"
    "<key>offsetX</key><real>0</real><key>offsetY</key><real>0</real>"
    "<key>originalWidth</key><integer>8</integer><key>originalHeight</key><integer>8</integer></dict>\n"
    "</dict>\n<key>metadata</key>\n<dict><key>format</key><integer>0</integer>"
    "<key>textureFileName</key><string>common_sheet.png</string></dict>\n</dict>\n</plist>\n";

// The sheet is cached before the scene opens, so the first touch has something to free. Its files
// stay in the folder, where they can be read again for the restore.
class TestSceneTest : public DebugSceneTest {
protected:
    void SetUp() override {
        DebugSceneTest::SetUp();
        testsupport::DatabaseFixture::openClean();
        testsupport::writeFile(dir.path() + "00_common_atls.plist", kSheet);
        testsupport::writeBlankPng(dir.path() + "common_sheet.png", 8, 8);
        testsupport::writeBlankPng(dir.path() + "loose.png", 8, 8);
        SpriteFrameCache::getInstance()->addSpriteFramesWithFile("00_common_atls.plist");
    }
    // A full touch through the view, with one frame after it so that deferred work is done before
    // the checks.
    void touch() {
        director()->getOpenGLView()->touchBegin(1, Point(100, 100));
        director()->getOpenGLView()->touchEnd(1, Point(100, 100));
        frames(1);
    }
    bool commonFrame() { return SpriteFrameCache::getInstance()->spriteFrameByName("common_a.png") != nullptr; }
};

TEST_F(TestSceneTest, ThreeTouchEndsFreeDropRestoreAndGoHome) {
    show(TestScene::scene());
    TestScene* t = top<TestScene>();
    ASSERT_NE(nullptr, t);
    ASSERT_TRUE(commonFrame());

    touch();
    EXPECT_EQ(1, t->touchCount());
    EXPECT_FALSE(commonFrame());

    // Loaded only after the first touch has emptied the caches, so the second touch surely finds
    // an unused texture to drop.
    TextureCache::getInstance()->addImage("loose.png");  // used by nothing
    const size_t before = TextureCache::getInstance()->count();
    touch();
    EXPECT_EQ(2, t->touchCount());
    // Only a drop in the count is asked for, since other textures may be in the cache as well.
    EXPECT_LT(TextureCache::getInstance()->count(), before);
    EXPECT_FALSE(commonFrame());

    // The third touch starts a scene change that may let go of this scene. The extra reference
    // keeps t valid for the reads below, until release().
    t->retain();
    touch();
    EXPECT_EQ(3, t->touchCount());
    EXPECT_TRUE(commonFrame());
    // A fourth before the host scene took over changes nothing.
    t->ccTouchesEnded(nullptr, nullptr);
    // The count still rises, though the touch has no other effect.
    EXPECT_EQ(4, t->touchCount());
    EXPECT_TRUE(commonFrame());
    t->release();
    // The home screen may be the running scene itself or the top node within it, so both are
    // tried, for at most 120 frames.
    for (int i = 0; i < 120 && !top<N_UI::BaseScene>() && !dynamic_cast<N_UI::BaseScene*>(director()->getRunningScene()); ++i)
        frames(1);
    EXPECT_TRUE(top<N_UI::BaseScene>() || dynamic_cast<N_UI::BaseScene*>(director()->getRunningScene()));
}

}  // namespace
