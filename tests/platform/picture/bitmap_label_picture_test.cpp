// A bitmap-font label is drawn at the size it was laid out at, whatever factor is in force when
// the picture is taken.
#include <gtest/gtest.h>

#include <string>

#include "engine/base/AutoreleasePool.h"
#include "engine/device/FileUtils.h"
#include "engine/draw/SpriteFrameCache.h"
#include "engine/draw/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/text/BMFontConfiguration.h"
#include "engine/text/LabelBMFont.h"
#include "picture/ScenePicture.h"
#include "support/TestSupport.h"

using picture::ScenePicture;

namespace {

// A 32-pixel font: 16 points tall at factor 2.
const char* kFnt =
    "info face=\"Numbers\" size=32 bold=0 italic=0 charset=\"\" unicode=1 stretchH=100 smooth=1 aa=1 padding=0,0,0,0 spacing=1,1\n"
    "common lineHeight=36 base=29 scaleW=256 scaleH=256 pages=1 packed=0\n"
    "page id=0 file=\"numbers.png\"\n"
    "chars count=3\n"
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

}  // namespace
