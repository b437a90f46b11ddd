/*
 * Checks the sizes, colours and insets of colour layers, gradient layers and nine-slice sprites,
 * all without stepping a frame. The nine-slice test works at scale factor 2, where the fixture's
 * 48-pixel image measures 24 points, and its expected numbers are in points.
 */
#include "SceneFixture.h"
#include "support/TestSupport.h"
#include "engine/device/FileUtils.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/LayerGradient.h"
#include "engine/draw/Scale9Sprite.h"
#include "engine/draw/SpriteFrame.h"
#include "engine/draw/TextureCache.h"

using namespace engine;

class LayersNineSliceTest : public SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        writeTestPng(dir.path() + "s9wnd_01.png", 48, 48);
        FileUtils::getInstance()->setSearchPaths({dir.path()});
    }
    void TearDown() override {
        SceneFixture::TearDown();
        FileUtils::getInstance()->setSearchPaths({});
    }
    testsupport::TempDir dir;
};

TEST_F(LayersNineSliceTest, ColourAndGradientLayers) {
    LayerColor* shield = LayerColor::create(Color4B(0, 0, 0, 130));
    // Without a size of its own the layer covers the whole window.
    EXPECT_EQ(shield->getContentSize(), director()->getWinSize());
    // The fourth component of the colour becomes the layer's opacity; the other three are its
    // colour.
    EXPECT_EQ(shield->getOpacity(), 130);
    EXPECT_EQ(shield->getColor(), Color3B(0, 0, 0));
    LayerColor* cover = LayerColor::create(Color4B(0, 0, 0, 175), 80, -5);
    // A negative height is held at 0 while the width is kept.
    EXPECT_EQ(cover->getContentSize(), Size(80, 0));
    cover->changeWidthAndHeight(10, 20);
    EXPECT_EQ(cover->getContentSize(), Size(10, 20));
    cover->setColor(Color3B(30, 30, 45));
    EXPECT_EQ(cover->getDisplayedColor(), Color3B(30, 30, 45));
    LayerGradient* g = LayerGradient::create(Color4B(255, 0, 0, 255), Color4B(0, 0, 255, 128));
    EXPECT_EQ(g->getStartColor(), Color3B(255, 0, 0));
    EXPECT_EQ(g->getEndColor(), Color3B(0, 0, 255));
    EXPECT_EQ(g->getEndOpacity(), 128);
    // The default direction points straight down, from the start colour at the top to the end
    // colour.
    EXPECT_EQ(g->getVector(), Point(0, -1));
}

TEST_F(LayersNineSliceTest, NineSliceInsetsAndPreferredSizes) {
    // A window frame cut 8 points in from each edge of a 24-point image (scale factor 2).
    director()->setContentScaleFactor(2);
    const float s = director()->getContentScaleFactor();
    // The expression comes to 24 points, the full image. The inner rectangle starts at 8 and is 8
    // wide, which leaves 24 - 8 - 8 = 8 on the right.
    Scale9Sprite* frame = Scale9Sprite::create("s9wnd_01.png", Rect(0, 0, 24 / s * 2, 24 / s * 2), Rect(8, 8, 8, 8));
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->getOriginalSize(), Size(24, 24));
    EXPECT_FLOAT_EQ(frame->getInsetLeft(), 8);
    EXPECT_FLOAT_EQ(frame->getInsetRight(), 8);
    frame->setPreferredSize(Size(200, 120));
    EXPECT_EQ(frame->getContentSize(), Size(200, 120));
    // A new frame keeps the preferred size.
    SpriteFrame* other = SpriteFrame::createWithTexture(TextureCache::getInstance()->addImage("s9wnd_01.png"), Rect(0, 0, 12, 12));
    EXPECT_TRUE(frame->setSpriteFrame(other));
    EXPECT_EQ(frame->getContentSize(), Size(200, 120));
    // A null frame is refused and reported with false.
    EXPECT_FALSE(frame->setSpriteFrame(nullptr));
    // Zero insets mean thirds; the whole image when no rect is given.
    Scale9Sprite* whole = Scale9Sprite::create("s9wnd_01.png");
    EXPECT_EQ(whole->getContentSize(), Size(24, 24));
    // A third of 24.
    EXPECT_FLOAT_EQ(whole->getInsetTop(), 8);
    whole->setPreferredSize(Size(-3, 10));
    // Each axis is clamped by itself: -3 becomes 0 and the 10 stays.
    EXPECT_EQ(whole->getPreferredSize(), Size(0, 10));
    EXPECT_EQ(Scale9Sprite::create("missing.png"), nullptr);
    EXPECT_EQ(Scale9Sprite::createWithSpriteFrameName("missing"), nullptr);
    // The director is shared with the tests that follow, so the factor is put back.
    director()->setContentScaleFactor(1);
}
