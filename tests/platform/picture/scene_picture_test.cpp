/*
 * Draws small engine scenes through ScenePicture and checks the result by its pixels, its files
 * and its error messages. The fixture clears the engine's shared state around each test; a test
 * then builds a scene, draws it into memory and reads single pixels at design points, or writes
 * PNG files into a temporary folder and compares their bytes and the folder's entries. The last
 * test stands apart from the fixture: it lays text out with Pango directly and compares the sizes
 * with those the engine measures.
 */
#include <cairo.h>
#include <dirent.h>
#include <fontconfig/fontconfig.h>
#include <pango/pangocairo.h>
#include <pango/pangofc-fontmap.h>
#include <sys/stat.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/AutoreleasePool.h"
#include "engine/draw/SpriteFrameCache.h"
#include "engine/draw/ClippingNode.h"
#include "engine/draw/DrawNode.h"
#include "engine/draw/ProgressTimer.h"
#include "engine/draw/Scale9Sprite.h"
#include "engine/draw/Sprite.h"
#include "engine/draw/SpriteFrame.h"
#include "engine/draw/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/LayerGradient.h"
#include "engine/scene/Scene.h"
#include "engine/text/LabelTTF.h"
#include "engine/text/TextMetrics.h"
#include "engine/widgets/ScrollView.h"
#include "picture/ScenePicture.h"
#include "support/TestSupport.h"

using engine::Point;
using engine::Size;
using picture::ScenePicture;

namespace {

// In the form that at() returns, 0xRRGGBB. Black is also what the picture holds where nothing was
// drawn, so a test for kBlack mostly means "no node shows here".
const uint32_t kRed = 0xff0000, kBlue = 0x0000ff, kGreen = 0x00ff00, kBlack = 0;

// A PNG of w x h pixels: the left half `left`, the right half `right` (0xRRGGBB, opaque).
void writeHalvesPng(const std::string& path, int w, int h, uint32_t left, uint32_t right) {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    cairo_t* cr = cairo_create(s);
    // Splits the colour into channels from 0 to 1: for 0x0000ff, red and green are 0 and blue is
    // 255 / 255.0 = 1. The rectangle runs the full height.
    auto fill = [&](uint32_t c, double x, double width) {
        cairo_set_source_rgb(cr, ((c >> 16) & 0xff) / 255.0, ((c >> 8) & 0xff) / 255.0, (c & 0xff) / 255.0);
        cairo_rectangle(cr, x, 0, width, h);
        cairo_fill(cr);
    };
    // For a width of 8 the halves are 0 to 4 and 4 to 8. The width should be even: with an odd one
    // the edge falls inside a pixel column, which cairo would blend.
    fill(left, 0, w / 2.0);
    fill(right, w / 2.0, w / 2.0);
    cairo_destroy(cr);
    ASSERT_EQ(cairo_surface_write_to_png(s, path.c_str()), CAIRO_STATUS_SUCCESS);
    cairo_surface_destroy(s);
}

// The mask can be read only by setting it, so it is set to 0 and put back at once. It belongs to
// the whole process, and files made in between would get the wrong mode.
mode_t currentUmask() {
    const mode_t m = umask(0);
    umask(m);
    return m;
}

// Gives bare names, folders included, in whatever order the system lists them, so callers compare
// only counts or emptiness. A folder that cannot be opened gives an empty list too, which is why
// the tests first make sure that the folder exists.
std::vector<std::string> entries(const std::string& dir) {
    std::vector<std::string> names;
    if (DIR* d = opendir(dir.c_str())) {
        while (dirent* e = readdir(d)) {
            const std::string n = e->d_name;
            if (n != "." && n != "..") names.push_back(n);
        }
        closedir(d);
    }
    return names;
}

class ScenePictureTest : public ::testing::Test {
protected:
    void SetUp() override { reset(); }
    void TearDown() override { reset(); }
    // Also called between the cases of a single test, so that no case draws with a texture cached
    // by the one before.
    static void reset() {
        engine::Director::getInstance()->reset();
        engine::SpriteFrameCache::purgeSharedSpriteFrameCache();
        engine::TextureCache::purgeSharedTextureCache();
        engine::AutoreleasePool::current()->drain();
    }

    // Device pixel of a design point (y up; the picture's row 0 is design y 480).
    static uint32_t at(const ScenePicture::Pixels& p, float x, float y) {
        // Two device pixels to a design point: (60, 50) is pixel (120, 860) of the 640 by 960
        // picture. Fractions are cut off. Keep y above 0, since y = 0 would give row 960, one past
        // the last.
        return p.at(static_cast<int>(x * 2), static_cast<int>((480 - y) * 2));
    }

    // A failed draw is reported by EXPECT and the pixels are returned as they stand, so the checks
    // after it in the test still run.
    ScenePicture::Pixels draw(engine::Node* root) {
        ScenePicture::Pixels p;
        std::string error;
        EXPECT_TRUE(ScenePicture::draw(root, ScenePicture::Options(), &p, &error)) << error;
        return p;
    }

    // A scene with a sprite of a red|blue texture where the test can find it.
    engine::Scene* spriteScene(const std::string& texture, engine::Sprite** sprite = nullptr) {
        engine::Scene* scene = engine::Scene::create();
        engine::Sprite* s = engine::Sprite::create(texture);
        // ASSERT cannot be used in a function that returns a value, so the failure is reported and
        // the scene comes back without a sprite. The caller's pointer is then left as it was, so
        // it must start as null.
        EXPECT_NE(s, nullptr);
        if (!s) return scene;
        s->setPosition(Point(200, 300));
        // The 8 pixels become 32 points, from 184 to 216 across and 284 to 316 up, which leaves
        // room to sample well inside each half.
        s->setScale(4);
        scene->addChild(s);
        if (sprite) *sprite = s;
        return scene;
    }

    testsupport::TempDir tmp;
};

// One scene is drawn four times, with only the sprite changed in between, so the other nodes need
// checking only once.
TEST_F(ScenePictureTest, DrawsEachNodeWhereTheEngineShowsIt) {
    writeHalvesPng(tmp.path() + "halves.png", 8, 8, kRed, kBlue);
    engine::Sprite* sprite = nullptr;
    engine::Scene* scene = spriteScene(tmp.path() + "halves.png", &sprite);
    ASSERT_NE(sprite, nullptr);
    engine::LayerColor* layer = engine::LayerColor::create(engine::Color4B(0, 255, 0, 255), 100, 60);
    layer->setPosition(Point(10, 20));
    scene->addChild(layer);
    // Under the layer (negative z of a child of the layer): hidden by it where both are.
    engine::LayerColor* under = engine::LayerColor::create(engine::Color4B(255, 0, 0, 255), 200, 10);
    layer->addChild(under, -1);
    engine::LabelTTF* label = engine::LabelTTF::create("テスト", "Helvetica", 20);
    label->setPosition(Point(160, 420));
    scene->addChild(label);
    engine::LayerColor* hidden = engine::LayerColor::create(engine::Color4B(0, 0, 255, 255), 320, 480);
    hidden->setVisible(false);
    scene->addChild(hidden);

    // Taken once, before the sprite is changed, and used for all the pictures: a flip, a quarter
    // turn of a square about its centre and a tint leave the box where it is.
    const engine::Rect box = sprite->boundingBox();
    const float midY = box.origin.y + box.size.height / 2;
    {
        const ScenePicture::Pixels p = draw(scene);
        ASSERT_EQ(p.width, 640);
        ASSERT_EQ(p.height, 960);
        // A quarter and three quarters of the way across are x = 192 and 208, each in the middle
        // of its half, away from the blended edge between them at 200.
        EXPECT_EQ(at(p, box.origin.x + box.size.width * 0.25f, midY), kRed);
        EXPECT_EQ(at(p, box.origin.x + box.size.width * 0.75f, midY), kBlue);
        EXPECT_EQ(at(p, box.origin.x - 2, midY), kBlack);
        EXPECT_EQ(at(p, 60, 50), kGreen);
        EXPECT_EQ(at(p, 15, 25), kGreen);   // the red child lies under the layer
        EXPECT_EQ(at(p, 150, 25), kRed);    // and shows past it
        EXPECT_EQ(at(p, 60, 85), kBlack);   // above the layer
        const engine::Rect text = label->boundingBox();
        ASSERT_GT(text.size.width, 0);
        // Glyph shapes depend on the font, so the pixels that are not black are counted instead of
        // checked one by one. Half a point is one device pixel, so each pixel of the box is looked
        // at once.
        int lit = 0;
        for (float x = text.origin.x; x < text.origin.x + text.size.width; x += 0.5f)
            for (float y = text.origin.y; y < text.origin.y + text.size.height; y += 0.5f) lit += at(p, x, y) != kBlack;
        EXPECT_GT(lit, 20) << "the label's text is drawn in its box";
    }
    // Flipped, rotated and tinted, the same sprite shows its halves mirrored and turned.
    sprite->setFlipX(true);
    {
        const ScenePicture::Pixels p = draw(scene);
        EXPECT_EQ(at(p, box.origin.x + box.size.width * 0.25f, midY), kBlue);
        EXPECT_EQ(at(p, box.origin.x + box.size.width * 0.75f, midY), kRed);
    }
    sprite->setFlipX(false);
    sprite->setRotation(90);  // clockwise: the left half goes up
    {
        const ScenePicture::Pixels p = draw(scene);
        const float cx = box.origin.x + box.size.width / 2;
        // Design y points up, so the red half, turned to the top, is at midY + 8 and the blue one
        // at midY - 8.
        EXPECT_EQ(at(p, cx, midY + box.size.height * 0.25f), kRed);
        EXPECT_EQ(at(p, cx, midY - box.size.height * 0.25f), kBlue);
    }
    sprite->setRotation(0);
    sprite->setColor(engine::Color3B(0, 255, 255));
    {
        const ScenePicture::Pixels p = draw(scene);
        // The tint multiplies channel by channel: (255, 0, 0) by (0, 255, 255) leaves nothing.
        // Black alone would look the same as no sprite at all; the blue half on the next line,
        // which cyan leaves unchanged, shows that it was drawn.
        EXPECT_EQ(at(p, box.origin.x + box.size.width * 0.25f, midY), kBlack);  // red times cyan
        EXPECT_EQ(at(p, box.origin.x + box.size.width * 0.75f, midY), kBlue);
    }
}

TEST_F(ScenePictureTest, ScrollViewShowsItsContentOnlyInsideItsView) {
    engine::Scene* scene = engine::Scene::create();
    engine::ScrollView* scroll = engine::ScrollView::create(Size(50, 50));
    scroll->setPosition(Point(100, 100));
    engine::LayerColor* content = engine::LayerColor::create(engine::Color4B(0, 0, 255, 255), 200, 200);
    // The content covers 80 to 280 both ways and the view 100 to 150, so the points sampled
    // outside the view still lie on the content: black there can only come from clipping.
    content->setPosition(Point(-20, -20));
    scroll->getContainer()->addChild(content);
    scene->addChild(scroll);
    const ScenePicture::Pixels p = draw(scene);
    EXPECT_EQ(at(p, 125, 125), kBlue);
    EXPECT_EQ(at(p, 95, 125), kBlack);
    EXPECT_EQ(at(p, 160, 125), kBlack);
    EXPECT_EQ(at(p, 125, 155), kBlack);
    scroll->setClippingToBounds(false);
    // x = 160 lies past the view but within the content. It was black above and turns blue once
    // clipping is off.
    EXPECT_EQ(at(draw(scene), 160, 125), kBlue);
}

TEST_F(ScenePictureTest, ClippingNodeShowsItsChildrenOnlyWhereItsStencilDraws) {
    // Each pass builds its own scene, so the inverted stencil never acts on the tree of the first
    // pass.
    for (bool inverted : {false, true}) {
        SCOPED_TRACE(inverted ? "inverted" : "plain");
        engine::Scene* scene = engine::Scene::create();
        engine::DrawNode* stencil = engine::DrawNode::create();
        const Point square[4] = {Point(0, 0), Point(40, 0), Point(40, 40), Point(0, 40)};
        stencil->drawPolygon(square, 4, engine::Color4F(1, 1, 1, 1), 0, engine::Color4F());
        engine::ClippingNode* clip = engine::ClippingNode::create(stencil);
        clip->setInverted(inverted);
        clip->setPosition(Point(100, 100));
        clip->addChild(engine::LayerColor::create(engine::Color4B(0, 0, 255, 255), 100, 100));
        scene->addChild(clip);
        const ScenePicture::Pixels p = draw(scene);
        // The stencil covers 100 to 140 and the child 100 to 200. The first point is inside both,
        // the second only inside the child, so inverting must swap their colours.
        EXPECT_EQ(at(p, 120, 120), inverted ? kBlack : kBlue);
        EXPECT_EQ(at(p, 170, 170), inverted ? kBlue : kBlack);
    }
}

// Four unrelated nodes share one picture, placed far enough apart that none covers the points
// sampled for another.
TEST_F(ScenePictureTest, GradientTimerAndLabelColours) {
    engine::Scene* scene = engine::Scene::create();
    // Start colour at the top (the vector points down), end colour at the bottom.
    engine::LayerGradient* gradient =
        engine::LayerGradient::create(engine::Color4B(255, 0, 0, 255), engine::Color4B(0, 0, 255, 255), Point(0, -1));
    gradient->setContentSize(Size(100, 100));
    scene->addChild(gradient);
    writeHalvesPng(tmp.path() + "red.png", 8, 8, kRed, kRed);
    engine::ProgressTimer* bar = engine::ProgressTimer::create(engine::Sprite::create(tmp.path() + "red.png"));
    ASSERT_NE(bar, nullptr);
    bar->setType(engine::kProgressTimerTypeBar);
    // The bar grows from its midpoint, here the left edge, and the change rate lets only its width
    // vary. At 50 per cent the left half is filled.
    bar->setMidpoint(Point(0, 0.5f));
    bar->setBarChangeRate(Point(1, 0));
    bar->setPercentage(50);
    bar->setScale(10);
    bar->setPosition(Point(200, 300));
    scene->addChild(bar);
    // A quarter sweep from twelve o'clock, clockwise: the top right quarter.
    engine::ProgressTimer* dial = engine::ProgressTimer::create(engine::Sprite::create(tmp.path() + "red.png"));
    ASSERT_NE(dial, nullptr);
    dial->setType(engine::kProgressTimerTypeRadial);
    // 25 per cent is a quarter turn. The points checked below lie 10 points from the centre (200,
    // 150), one in each quarter, and only (210, 160), right and up, may be red.
    dial->setPercentage(25);
    dial->setScale(10);
    dial->setPosition(Point(200, 150));
    scene->addChild(dial);
    engine::LabelTTF* label = engine::LabelTTF::create("緑", "Helvetica", 40);
    label->setColor(engine::Color3B(0, 255, 0));
    label->setPosition(Point(160, 420));
    scene->addChild(label);

    const ScenePicture::Pixels p = draw(scene);
    // Sampled one point inside each end, where the colour is about 99 per cent pure, roughly 252
    // of 255. The checks are therefore limits and not equalities.
    const uint32_t top = at(p, 50, 99), bottom = at(p, 50, 1), middle = at(p, 50, 50);
    // The pixel has nothing above its red byte, so shifting by 16 leaves red alone; masking with
    // 0xff leaves blue.
    EXPECT_GT(top >> 16, 0xf0u);
    EXPECT_LT(top & 0xff, 0x10u);
    EXPECT_GT(bottom & 0xff, 0xf0u);
    EXPECT_LT(bottom >> 16, 0x10u);
    EXPECT_NEAR(static_cast<double>(middle >> 16), 128, 8);
    const engine::Rect box = bar->boundingBox();
    const float y = box.origin.y + box.size.height / 2;
    // The bounding box is that of the full bar, not of the part filled so far, so its
    // three-quarter point falls on the empty half.
    EXPECT_EQ(at(p, box.origin.x + box.size.width * 0.25f, y), kRed);
    EXPECT_EQ(at(p, box.origin.x + box.size.width * 0.75f, y), kBlack);
    EXPECT_EQ(at(p, 210, 160), kRed);
    EXPECT_EQ(at(p, 190, 160), kBlack);
    EXPECT_EQ(at(p, 210, 140), kBlack);
    EXPECT_EQ(at(p, 190, 140), kBlack);
    const engine::Rect text = label->boundingBox();
    int green = 0, other = 0;
    for (float x = text.origin.x; x < text.origin.x + text.size.width; x += 0.5f) {
        for (float yy = text.origin.y; yy < text.origin.y + text.size.height; yy += 0.5f) {
            // Smoothed glyph edges over black are darker greens, with red and blue still 0, so
            // they count as green. A pixel with any red or blue counts as other, which would mean
            // that the label's colour was not applied to the whole glyph.
            const uint32_t c = at(p, x, yy);
            if (c == kBlack) continue;
            ((c & 0xff00ffu) == 0 ? green : other)++;
        }
    }
    EXPECT_GT(green, 20);
    EXPECT_EQ(other, 0);
}

TEST_F(ScenePictureTest, NineSliceKeepsItsCornersAndStretchesItsMiddle) {
    // 9 x 9: red corners of 3, blue elsewhere.
    const std::string file = tmp.path() + "nine.png";
    {
        cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 9, 9);
        cairo_t* cr = cairo_create(s);
        cairo_set_source_rgb(cr, 0, 0, 1);
        cairo_paint(cr);
        cairo_set_source_rgb(cr, 1, 0, 0);
        // Four squares of 3 by 3 at the offsets 0 and 6, filled together by one call after the
        // loops.
        for (int x : {0, 6})
            for (int y : {0, 6}) cairo_rectangle(cr, x, y, 3, 3);
        cairo_fill(cr);
        cairo_destroy(cr);
        ASSERT_EQ(cairo_surface_write_to_png(s, file.c_str()), CAIRO_STATUS_SUCCESS);
        cairo_surface_destroy(s);
    }
    engine::Scale9Sprite* nine = engine::Scale9Sprite::create(file);
    ASSERT_NE(nine, nullptr);
    // The inset is read from the sprite and not set, so the sample points follow whatever insets
    // the engine picks for this file by default.
    const float c = nine->getInsetLeft();
    nine->setPreferredSize(Size(100, 60));
    nine->setAnchorPoint(Point(0, 0));
    nine->setPosition(Point(50, 50));
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(nine);
    const ScenePicture::Pixels p = draw(scene);
    // Half an inset from each outer corner must be red. For an inset of 3, that is (51.5, 51.5) at
    // the lower left and (148.5, 108.5) at the upper right of a sprite covering 50 to 150 and 50
    // to 110.
    EXPECT_EQ(at(p, 50 + c / 2, 50 + c / 2), kRed);
    EXPECT_EQ(at(p, 150 - c / 2, 110 - c / 2), kRed);
    // Tells slicing from plain scaling. If the 9 pixels were simply stretched to 100 points, the
    // red corner would be 33 points wide and still cover a point two insets in.
    EXPECT_EQ(at(p, 50 + c * 2, 50 + c / 2), kBlue);
    EXPECT_EQ(at(p, 100, 80), kBlue);
    EXPECT_EQ(at(p, 152, 80), kBlack);
}

// A texture the engine took, then damaged on disk, is named and nothing is written.
TEST_F(ScenePictureTest, DamagedTextureOrMissingFontIsNamedAndNothingWritten) {
    // The damage function gets the case's folder and returns the path that the error has to name.
    // For a font case, that path is also handed over as the font file. The lambdas capture
    // nothing, so they fit a plain function pointer.
    struct Case {
        const char* name;
        bool font;
        std::string (*damage)(const std::string& dir);
    };
    const Case cases[] = {
        {"texture replaced by text", false,
         [](const std::string& dir) {
             testsupport::writeFile(dir + "t.png", "not a picture");
             return dir + "t.png";
         }},
        {"texture cut after its header", false,
         [](const std::string& dir) {
             const std::string bytes = testsupport::readFile(dir + "t.png");
             // A PNG's signature and header chunk take 8 + 25 = 33 bytes. With 40 kept, the size
             // can still be read but no pixel data is left, so a check of the header alone would
             // let this file through.
             testsupport::writeFile(dir + "t.png", bytes.substr(0, 40));
             return dir + "t.png";
         }},
        {"texture removed", false,
         [](const std::string& dir) {
             std::remove((dir + "t.png").c_str());
             return dir + "t.png";
         }},
        {"font missing", true, [](const std::string& dir) { return dir + "absent.ttc"; }},
        {"font not a font", true,
         [](const std::string& dir) {
             testsupport::writeFile(dir + "bad.ttc", "not a font");
             return dir + "bad.ttc";
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        reset();
        testsupport::TempDir dir;
        // The picture goes into a folder of its own, apart from the texture and the bad font, so
        // that "nothing written" can be checked as an empty folder.
        const std::string out = dir.path() + "out/";
        ASSERT_EQ(system(("mkdir -p " + out).c_str()), 0);
        writeHalvesPng(dir.path() + "t.png", 8, 8, kRed, kBlue);
        // The scene is built while the texture is still whole, so the sprite exists with its
        // proper size; the damage has to come after this line.
        engine::Scene* scene = spriteScene(dir.path() + "t.png");
        const std::string named = c.damage(dir.path());
        ScenePicture::Options o;
        // The scene holds no label, so these cases also show that a bad font is refused when no
        // text would use it.
        if (c.font) o.fontFile = named;
        std::string error;
        EXPECT_FALSE(ScenePicture::write(scene, out + "s.png", o, &error));
        EXPECT_NE(error.find(named), std::string::npos) << error;
        // Covers leftovers as well as the picture: a partly written or temporary file beside it
        // would be listed too.
        EXPECT_TRUE(entries(out).empty());
        ScenePicture::Pixels p;
        // Drawing into memory has to fail as well, so the refusal comes from the drawing and not
        // from the file output.
        EXPECT_FALSE(ScenePicture::draw(scene, o, &p, &error));
    }
}

TEST_F(ScenePictureTest, PathThatCannotBeWrittenIsNamedAndLeftAlone) {
    writeHalvesPng(tmp.path() + "t.png", 8, 8, kRed, kBlue);
    engine::Scene* scene = spriteScene(tmp.path() + "t.png");
    ASSERT_EQ(system(("mkdir -p " + tmp.path() + "dir.png").c_str()), 0);
    // Three ways to fail: the folder does not exist, the path is itself a folder, and the path is
    // empty. The empty one gives no name to look for, so for it only a message of some kind is
    // required.
    for (const std::string& path : {tmp.path() + "missing/s.png", tmp.path() + "dir.png", std::string()}) {
        SCOPED_TRACE(path);
        const std::vector<std::string> before = entries(tmp.path());
        std::string error;
        EXPECT_FALSE(ScenePicture::write(scene, path, &error));
        if (!path.empty()) {
            EXPECT_NE(error.find(path), std::string::npos) << error;
        }
        EXPECT_FALSE(error.empty());
        // The folder made for the second path was there before the loop, so the counts match only
        // if no attempt leaves a file behind.
        EXPECT_EQ(entries(tmp.path()).size(), before.size());
    }
    // The count above does not look inside the folder that stood in for a file, so that one is
    // checked separately.
    EXPECT_TRUE(entries(tmp.path() + "dir.png").empty());
    std::string error;
    // A null root is an ordinary failure with a message, not a crash.
    EXPECT_FALSE(ScenePicture::write(nullptr, tmp.path() + "s.png", &error));
    EXPECT_FALSE(error.empty());
}

TEST_F(ScenePictureTest, TwoPicturesOfOneTreeAreTheSameBytes) {
    writeHalvesPng(tmp.path() + "t.png", 8, 8, kRed, kBlue);
    engine::Scene* scene = spriteScene(tmp.path() + "t.png");
    engine::LabelTTF* label = engine::LabelTTF::create("ひらがなとABC 123", "Helvetica", 14, Size(100, 0),
                                                       engine::kTextAlignmentLeft);
    label->setPosition(Point(80, 200));
    label->setRotation(10);
    scene->addChild(label);
    std::string error;
    ASSERT_TRUE(ScenePicture::write(scene, tmp.path() + "a.png", &error)) << error;
    ASSERT_TRUE(ScenePicture::write(scene, tmp.path() + "b.png", &error)) << error;
    const std::string a = testsupport::readFile(tmp.path() + "a.png");
    // The eight bytes that begin each PNG file. Without this check, two equal files of some other
    // content would pass the comparison.
    EXPECT_EQ(a.substr(0, 8), "\x89PNG\r\n\x1a\n");
    EXPECT_EQ(a, testsupport::readFile(tmp.path() + "b.png"));
    struct stat st {};
    ASSERT_EQ(stat((tmp.path() + "a.png").c_str(), &st), 0);
    // Only the read bits are compared, less those the user's mask takes away: 0444 under a mask of
    // 022, 0400 under 077. A picture left with mode 0600, as private temporary files have, would
    // fail under 022.
    EXPECT_EQ(st.st_mode & 0444, 0444u & ~static_cast<unsigned>(currentUmask())) << "readable as any new file";
    // Written again over itself: replaced whole, nothing left beside it.
    ASSERT_TRUE(ScenePicture::write(scene, tmp.path() + "a.png", &error)) << error;
    EXPECT_EQ(testsupport::readFile(tmp.path() + "a.png"), a);
    // The texture t.png and the pictures a.png and b.png; a temporary file left by any of the
    // three writes would be a fourth.
    EXPECT_EQ(entries(tmp.path()).size(), 3u);
}

}  // namespace

// The engine sizes a TrueType label's lines as the picture layer's font lays them out, so that a
// label's box holds its glyphs: one line is the font's ascent plus its descent, and as wide as the
// font's advances (kerning may only narrow what the font draws, by a few hundredths).
TEST(ScenePictureFont, ALineIsAsHighAndAsWideAsTheEngineMeasuresIt) {
    // A configuration of its own, holding just the picture's default font file, so the fonts
    // installed on the machine cannot change the measurements.
    FcConfig* config = FcConfigCreate();
    ASSERT_TRUE(FcConfigAppFontAddFile(config, reinterpret_cast<const FcChar8*>(ScenePicture::kDefaultFontFile)))
        << ScenePicture::kDefaultFontFile;
    FcFontSet* set = FcConfigGetFonts(config, FcSetApplication);
    FcChar8* family = nullptr;
    // Takes the first family name found among the file's faces. The string belongs to the
    // configuration, so it must not be freed here and is valid only until the configuration is
    // destroyed at the end.
    for (int i = 0; set && i < set->nfont && !family; ++i) FcPatternGetString(set->fonts[i], FC_FAMILY, 0, &family);
    ASSERT_NE(nullptr, family);
    // Asks for the FreeType kind of map, because only a fontconfig-based map can be given the
    // configuration on the next line.
    PangoFontMap* map = pango_cairo_font_map_new_for_font_type(CAIRO_FONT_TYPE_FT);
    pango_fc_font_map_set_config(PANGO_FC_FONT_MAP(map), config);
    PangoContext* context = pango_font_map_create_context(map);
    cairo_font_options_t* options = cairo_font_options_create();
    // Unhinted metrics here and unrounded glyph positions below keep advances fractional.
    // Otherwise widths would snap to whole units and miss the tolerance of 0.01.
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    pango_cairo_context_set_font_options(context, options);
    cairo_font_options_destroy(options);
    pango_context_set_round_glyph_positions(context, FALSE);
    const auto extents = [&](const std::string& text, double size) {
        PangoLayout* layout = pango_layout_new(context);
        PangoFontDescription* desc = pango_font_description_new();
        pango_font_description_set_family(desc, reinterpret_cast<const char*>(family));
        // An absolute size is not scaled by the screen's resolution. Pango counts in units of 1 /
        // PANGO_SCALE, so the size is multiplied here, and callers divide the extents by the same
        // factor.
        pango_font_description_set_absolute_size(desc, size * PANGO_SCALE);
        pango_layout_set_font_description(layout, desc);
        pango_font_description_free(desc);
        pango_layout_set_text(layout, text.c_str(), -1);
        PangoRectangle logical;
        // Asks for the logical rectangle and not the ink: advances across and full line height up,
        // which is what the engine's measure is compared with.
        pango_layout_get_extents(layout, nullptr, &logical);
        g_object_unref(layout);
        return logical;
    };
    // Numbers, signs and Latin letters of the game's texts, between its Japanese.
    struct Width {
        const char* text;
        // True where the font may draw pairs of letters closer together than their advances add up
        // to; such a text is held only to the looser limits below.
        bool kerned;
    } widths[] = {
        {"1060", false},       {"8,800", false},      {"所持メダル：120枚", false}, {"× 12,000", false},
        {"40勝5敗", false},    {"2400pt", true},      {"No.13", true},              {"あと1940", false},
        {"HP 200/201", false}, {"ｱｲｳ", false},        {"Ünïcode ©", true},          {"“—”‘’•€™−", false},
        {"SBLv.MAX", true},    {"QUEST CLEAR", true}, {"VSK4821", true},            {"Loading...!?", true},
        {"abcdefghijklmnopqrstuvwxyz", true},               {"ABCDEFGHIJKLMNOPQRSTUVWXYZ", true},
        {" \"#$%&'()*+-/;<=>@[\\]^_`{|}~", true},
    };
    for (const Width& w : widths) {
        for (const double size : {10.0, 12.0, 18.0}) {
            SCOPED_TRACE(std::to_string(size) + " " + w.text);
            const double drawn = static_cast<double>(extents(w.text, size).width) / PANGO_SCALE;
            const double measured = engine::TextMetrics::measure(w.text, static_cast<float>(size)).width;
            // Without kerning the two widths must agree both ways. With it the engine may measure
            // up to 4 per cent more but not less: a text drawn 100 wide may measure from 99.99 to
            // 104, so its box still holds the glyphs.
            if (!w.kerned) {
                EXPECT_NEAR(measured, drawn, 0.01);
            }
            EXPECT_GE(measured, drawn - 0.01);
            EXPECT_LE(measured, drawn * 1.04);
        }
    }
    for (const double size : {8.0, 10.0, 12.0, 14.0, 16.5, 20.0, 28.0}) {
        // A lone kana, letters with descenders and a text of two lines: the height must come from
        // the font's line and the number of lines, not from the shapes of the glyphs.
        for (const char* text : {"あ", "gjy", "クエスト\n村"}) {
            SCOPED_TRACE(std::to_string(size) + " " + text);
            EXPECT_NEAR(static_cast<double>(extents(text, size).height) / PANGO_SCALE,
                        engine::TextMetrics::measure(text, static_cast<float>(size)).height, 0.01);
        }
    }
    // Released from the user down to what it uses: the context, then the map with its cached
    // fonts, and last the configuration they were loaded from.
    g_object_unref(context);
    pango_fc_font_map_shutdown(PANGO_FC_FONT_MAP(map));
    g_object_unref(map);
    FcConfigDestroy(config);
}
