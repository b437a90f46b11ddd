// A bitmap-font label is drawn at the size it was laid out at, whatever factor is in force when
// the picture is taken, each character in the cell the engine laid it out in.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/base/AutoreleasePool.h"
#include "engine/device/FileUtils.h"
#include "engine/draw/SpriteFrameCache.h"
#include "engine/draw/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/text/BMFontConfiguration.h"
#include "engine/text/LabelBMFont.h"
#include "picture/DrawnNodes.h"
#include "picture/ScenePicture.h"
#include "support/TestSupport.h"

using picture::ScenePicture;

namespace {

// A 32-pixel font: 16 points tall at factor 2.
const char* kFnt =
    "info face=\"Numbers\" size=32 bold=0 italic=0 charset=\"\" unicode=1 stretchH=100 smooth=1 aa=1 padding=0,0,0,0 spacing=1,1\n"
    "common lineHeight=36 base=29 scaleW=256 scaleH=256 pages=1 packed=0\n"
    "page id=0 file=\"numbers.png\"\n"
    "chars count=4\n"
    "char id=32 x=0 y=0 width=0 height=0 xoffset=0 yoffset=0 xadvance=22 page=0 chnl=0\n"
    "char id=48 x=0 y=0 width=20 height=30 xoffset=1 yoffset=2 xadvance=22 page=0 chnl=0\n"
    "char id=49 x=20 y=0 width=14 height=30 xoffset=0 yoffset=2 xadvance=16 page=0 chnl=0\n"
    "char id=47 x=34 y=0 width=14 height=30 xoffset=0 yoffset=2 xadvance=16 page=0 chnl=0\n";

class BitmapLabelPictureTest : public ::testing::Test {
protected:
    void SetUp() override {
        reset();
        testsupport::writeFile(dir.path() + "numbers.fnt", kFnt);
        engine::FileUtils::getInstance()->setSearchPaths({dir.path()});
    }
    void TearDown() override {
        reset();
        engine::BMFontConfiguration::purgeCache();
        engine::FileUtils::getInstance()->setSearchPaths({});
    }
    static void reset() {
        engine::Director::getInstance()->reset();
        engine::SpriteFrameCache::purgeSharedSpriteFrameCache();
        engine::TextureCache::purgeSharedTextureCache();
        engine::AutoreleasePool::current()->drain();
    }
    // Device pixels that are not the black background.
    static int lit(const ScenePicture::Pixels& p) {
        int n = 0;
        for (int y = 0; y < p.height; ++y)
            for (int x = 0; x < p.width; ++x) n += p.at(x, y) != 0 ? 1 : 0;
        return n;
    }
    testsupport::TempDir dir;
};

TEST_F(BitmapLabelPictureTest, DrawnAtTheFactorItWasLaidOutAt) {
    engine::Director* director = engine::Director::getInstance();
    director->setContentScaleFactor(2);
    engine::Scene* scene = engine::Scene::create();
    engine::LabelBMFont* label = engine::LabelBMFont::create("10/10", "numbers.fnt");
    ASSERT_NE(label, nullptr);
    EXPECT_FLOAT_EQ(2, label->getLayoutScale());
    label->setPosition(engine::Point(160, 240));
    scene->addChild(label);
    ScenePicture::Pixels atTwo, atOne;
    std::string error;
    ASSERT_TRUE(ScenePicture::draw(scene, ScenePicture::Options(), &atTwo, &error)) << error;
    // A screen that plays unit animations has set 1 since: the label keeps its size.
    director->setContentScaleFactor(1);
    ASSERT_TRUE(ScenePicture::draw(scene, ScenePicture::Options(), &atOne, &error)) << error;
    EXPECT_GT(lit(atTwo), 50);
    EXPECT_EQ(lit(atTwo), lit(atOne));
    // Laid out again at 1, it is twice as large, and so drawn.
    label->setString("01/01");
    label->setString("10/10");
    EXPECT_FLOAT_EQ(1, label->getLayoutScale());
    ScenePicture::Pixels large;
    ASSERT_TRUE(ScenePicture::draw(scene, ScenePicture::Options(), &large, &error)) << error;
    EXPECT_GT(lit(large), lit(atOne) * 2);
}

// A padded number keeps its digits at the right of its box, a character the font lacks is neither
// drawn nor measured, and a shorter line stands where the label's alignment puts it.
TEST_F(BitmapLabelPictureTest, EachCharacterIsDrawnInTheCellTheEngineLaysItOutIn) {
    engine::Scene* scene = engine::Scene::create();
    engine::LabelBMFont* padded = engine::LabelBMFont::create("  1x", "numbers.fnt");
    engine::LabelBMFont* lines = engine::LabelBMFont::create("1\n10", "numbers.fnt", 0, engine::kTextAlignmentRight);
    ASSERT_NE(padded, nullptr);
    ASSERT_NE(lines, nullptr);
    EXPECT_EQ(padded->getContentSize(), engine::Size(60, 36));  // two spaces of 22, "1" of 16, no "x"
    ASSERT_EQ(padded->getPlaces().size(), 3u);
    EXPECT_FLOAT_EQ(padded->getPlaces()[2].x, 44);
    for (engine::LabelBMFont* l : {padded, lines}) {
        l->setAnchorPoint(engine::Point(0, 0));
        scene->addChild(l);
    }
    padded->setPosition(engine::Point(100, 300));
    lines->setPosition(engine::Point(100, 100));
    picture::DrawnNodes drawn;
    std::string error;
    ASSERT_TRUE(ScenePicture::draw(scene, ScenePicture::Options(), nullptr, &drawn, &error)) << error;
    ASSERT_EQ(drawn.nodes.size(), 2u);
    const picture::DrawnNodes::Node& one = drawn.nodes[0];
    EXPECT_EQ(one.text, "  1");
    EXPECT_FALSE(one.clipped);
    EXPECT_GT(one.box.x0, 100 + 44);
    EXPECT_LT(one.box.x1, 100 + 60);
    // "1" over "10", right-aligned: the top line's one stands over the lower line's zero.
    const picture::DrawnNodes::Node& two = drawn.nodes[1];
    EXPECT_EQ(two.text, "1\n10");
    EXPECT_FALSE(two.clipped);
    EXPECT_EQ(lines->getContentSize(), engine::Size(38, 72));
    EXPECT_GT(two.box.x0, 100);
    EXPECT_GT(two.box.y1, 100 + 36);
    // The top line's one lies in the right of the box, in the cell of the lower line's zero.
    ScenePicture::Pixels pixels;
    ASSERT_TRUE(ScenePicture::draw(scene, ScenePicture::Options(), &pixels, &error)) << error;
    int left = pixels.width;
    for (int y = (480 - 172) * 2; y < (480 - 136) * 2; ++y)
        for (int x = 0; x < pixels.width; ++x)
            if (pixels.at(x, y) != 0) left = std::min(left, x);
    EXPECT_GE(left, (100 + 22) * 2);
    EXPECT_LT(left, (100 + 38) * 2);
}

}  // namespace
