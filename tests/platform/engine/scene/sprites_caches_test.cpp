/*
 * Checks that textures, sheet frames, sprites, batches, animations and shader programs load, share
 * and let go of their data. The fixture writes small images and property lists into a temporary
 * directory and makes it the search path, so the tests name files without a directory. Data goes
 * from file to texture to frame to sprite, and the tests read the result back through sizes, quads
 * and cache counts. The caches, the scale factor, the record of unusable files and the link switch
 * are shared state, so tests that change them put them back or rely on the fixture around them.
 */
#include "SceneFixture.h"
#include "support/TestSupport.h"
#include "engine/draw/Animation.h"
#include "engine/draw/AnimationCache.h"
#include "engine/device/FileUtils.h"
#include "engine/device/UnusableFiles.h"
#include "engine/draw/GLProgram.h"
#include "engine/draw/ShaderCache.h"
#include "engine/draw/Sprite.h"
#include "engine/draw/SpriteBatchNode.h"
#include "engine/draw/SpriteFrame.h"
#include "engine/draw/SpriteFrameCache.h"
#include "engine/draw/Texture2D.h"
#include "engine/draw/TextureCache.h"
#include "engine/actions/Animate.h"

using namespace engine;

namespace {

// Each frame covers a different case: coin_01 fills its 32 by 32 box, coin_02 is trimmed to 30 by
// 28 and carries an offset, and bar is stored rotated, so its 16 by 64 rectangle stands for a 64
// by 16 picture. The rectangles have to fit the 128 by 128 sheet.png written in SetUp, because
// texture coordinates below are worked out over 128.
const char* kSheet = R"(<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" "http://www.apple.com/DTDs/PropertyList-1.0.dtd">
<plist version="1.0"><dict>
<key>frames</key><dict>
  <key>coin_01</key><dict><key>frame</key><string>{{0,0},{32,32}}</string><key>offset</key><string>{0,0}</string>
    <key>rotated</key><false/><key>sourceSize</key><string>{32,32}</string></dict>
  <key>coin_02</key><dict><key>frame</key><string>{{32,0},{30,28}}</string><key>offset</key><string>{1,-2}</string>
    <key>rotated</key><false/><key>sourceSize</key><string>{32,32}</string></dict>
  <key>bar</key><dict><key>frame</key><string>{{0,32},{16,64}}</string><key>offset</key><string>{0,0}</string>
    <key>rotated</key><true/><key>sourceSize</key><string>{64,16}</string></dict>
</dict>
<key>metadata</key><dict><key>format</key><integer>2</integer><key>textureFileName</key><string>sheet.png</string></dict>
</dict></plist>)";

// Frames are given by name, so the sheet has to be in the frame cache before this list is added.
// The ghost entry names a frame that the sheet does not have.
const char* kAnimations = R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict>
<key>animations</key><dict>
  <key>coin</key><dict><key>frames</key><array><string>coin_01</string><string>coin_02</string></array>
    <key>delay</key><real>0.1</real></dict>
  <key>ghost</key><dict><key>frames</key><array><string>no_such_frame</string></array><key>delay</key><real>0.1</real></dict>
</dict></dict></plist>)";

}  // namespace

class SpritesCachesTest : public SceneFixture {
protected:
    // The base fixture comes up first. The broken list stops in the middle of its frames, and
    // fake.png has an image's name with plain text inside, so both exist on disk but fail when
    // parsed.
    void SetUp() override {
        SceneFixture::SetUp();
        writeTestPng(dir.path() + "sheet.png", 128, 128);
        writeTestPng(dir.path() + "unit.png", 100, 60);
        testsupport::writeFile(dir.path() + "sheet.plist", kSheet);
        testsupport::writeFile(dir.path() + "anims.plist", kAnimations);
        testsupport::writeFile(dir.path() + "broken.plist", "<plist><dict><key>frames</key>");
        testsupport::writeFile(dir.path() + "fake.png", "not an image at all");
        FileUtils::getInstance()->setSearchPaths({dir.path()});
    }
    // FileUtils is one shared instance, so a search path left set would carry this test's
    // directory into whatever test runs next.
    void TearDown() override {
        SceneFixture::TearDown();
        FileUtils::getInstance()->setSearchPaths({});
    }
    // Built before SetUp and destroyed after TearDown, so it is there for the whole test. File
    // names are appended to path() directly, with no separator added.
    testsupport::TempDir dir;
};

TEST_F(SpritesCachesTest, TexturesReadTheirSizeAndFollowTheScaleFactor) {
    TextureCache* tc = TextureCache::getInstance();
    Texture2D* t = tc->addImage("unit.png");
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->getPixelsWide(), 100u);
    EXPECT_EQ(t->getContentSize(), Size(100, 60));
    // Premultiplied alpha matters to sprites as well: opacity then has to scale the colour
    // channels too, which the sprite test checks.
    EXPECT_TRUE(t->hasPremultipliedAlpha());
    EXPECT_EQ(tc->addImage("unit.png"), t);  // cached
    EXPECT_EQ(tc->textureForKey("unit.png"), t);
    // Asked at another factor, the same texture gives its points at that factor, whatever the
    // factor of its first load.
    director()->setContentScaleFactor(2);
    EXPECT_EQ(tc->addImage("unit.png"), t);
    // The 100 by 60 pixels do not change; the points are pixels over the factor, so 100 / 2 by 60
    // / 2 gives 50 by 30.
    EXPECT_EQ(t->getContentSize(), Size(50, 30));
    director()->setContentScaleFactor(1);
    EXPECT_EQ(t->getContentSize(), Size(100, 60));
    // Dropping the cached texture makes the next addImage a real load, this time with factor 2
    // already in force. The old pointer is not used after this.
    tc->removeTexture(t);
    director()->setContentScaleFactor(2);
    Texture2D* hd = tc->addImage("unit.png");
    ASSERT_NE(hd, nullptr);
    EXPECT_EQ(hd->getContentSize(), Size(50, 30));
    // A sprite of the whole image is its points at the factor it is built at, and shows all of it.
    director()->setContentScaleFactor(1);
    Sprite* whole = Sprite::createWithTexture(hd);
    ASSERT_NE(whole, nullptr);
    EXPECT_EQ(whole->getContentSize(), Size(100, 60));
    // The v coordinate grows downwards here, so the right edge has u = 1 and the bottom edge has v
    // = 1. Both at 1 mean that the quad reaches the far edges of the image at either factor.
    EXPECT_FLOAT_EQ(whole->getQuad().tr.texCoords.u, 1);
    EXPECT_FLOAT_EQ(whole->getQuad().bl.texCoords.v, 1);
    director()->setContentScaleFactor(2);
    whole = Sprite::createWithTexture(hd);
    EXPECT_EQ(whole->getContentSize(), Size(50, 30));
    EXPECT_FLOAT_EQ(whole->getQuad().tr.texCoords.u, 1);
    // Clean failures.
    EXPECT_EQ(tc->addImage("missing.png"), nullptr);
    EXPECT_EQ(tc->addImage("fake.png"), nullptr);
    EXPECT_EQ(tc->addImage(""), nullptr);
    EXPECT_EQ(Sprite::create("missing.png"), nullptr);
    EXPECT_EQ(Texture2D::create(0, 10), nullptr);
}

// A picture is read whole where it is loaded: one cut short past its header (whose size alone would
// read), empty or of no PNG is refused and goes on the record of files the app could not use, with
// its reason; a missing one is the file layer's record only.
TEST_F(SpritesCachesTest, APictureThatDoesNotReadWholeIsRefusedAndRecorded) {
    // The record is shared by the whole process and compared as a whole below, so entries from
    // earlier tests have to go first.
    UnusableFiles::clear();
    const std::string whole = testsupport::readFile(dir.path() + "unit.png");
    // A PNG signature takes 8 bytes and the header chunk 25, so 40 bytes keep the full size
    // information and 7 bytes of the next chunk.
    testsupport::writeFile(dir.path() + "cut.png", whole.substr(0, 40));
    // The closing IEND chunk of a PNG is 12 bytes long, so this copy lacks just the end marker,
    // the smallest cut that still has to be noticed.
    testsupport::writeFile(dir.path() + "short.png", whole.substr(0, whole.size() - 12));
    testsupport::writeFile(dir.path() + "empty.png", "");
    TextureCache* tc = TextureCache::getInstance();
    for (const char* name : {"cut.png", "short.png", "empty.png", "fake.png", "missing.png"})
        EXPECT_EQ(nullptr, tc->addImage(name)) << name;
    const std::vector<std::pair<std::string, std::string>> expected = {
        {dir.path() + "cut.png", "not a whole PNG image (the file ends before the image does)"},
        {dir.path() + "short.png", "not a whole PNG image (the file ends before the image does)"},
        {dir.path() + "empty.png", "not a whole PNG image (an empty file)"},
        {dir.path() + "fake.png", "not a whole PNG image (no PNG signature)"},
    };
    // Comparing the whole vector checks the order and the number of entries too: one per refused
    // file in load order, and none for missing.png.
    EXPECT_EQ(expected, UnusableFiles::files());
    UnusableFiles::clear();
}

TEST_F(SpritesCachesTest, RemoveUnusedTexturesKeepsTheOnesInUse) {
    TextureCache* tc = TextureCache::getInstance();
    Sprite* s = Sprite::create("unit.png");
    ASSERT_NE(s, nullptr);
    s->retain();
    tc->addImage("sheet.png");
    EXPECT_EQ(tc->count(), 2u);
    // The cache is the sole holder of sheet.png, so that one goes. The sprite holds unit.png,
    // which keeps it in the cache.
    tc->removeUnusedTextures();
    EXPECT_EQ(tc->count(), 1u);
    EXPECT_EQ(tc->textureForKey("unit.png"), s->getTexture());
    // This gives back the test's own reference, but the pool still has the one from create. The
    // sprite dies at the drain, and its hold on the texture ends there, so the clean-up has to
    // come after both steps.
    s->release();
    AutoreleasePool::current()->drain();  // the end of the frame
    tc->removeUnusedTextures();
    EXPECT_EQ(tc->count(), 0u);
}

// Follows a sheet through its life: parsed into named frames that share one texture, added twice
// without duplicates, then removed by the name of its file.
TEST_F(SpritesCachesTest, SheetFramesAddLookUpAndRemoveBySheet) {
    SpriteFrameCache* fc = SpriteFrameCache::getInstance();
    fc->addSpriteFramesWithFile("sheet.plist");
    EXPECT_EQ(fc->count(), 3u);
    SpriteFrame* f = fc->spriteFrameByName("coin_02");
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->getRect(), Rect(32, 0, 30, 28));
    EXPECT_EQ(f->getOffset(), Point(1, -2));
    EXPECT_EQ(f->getOriginalSize(), Size(32, 32));
    // Loading the sheet put its image into the texture cache under the file name given in the
    // metadata, and the frames point at that same object.
    EXPECT_EQ(f->getTexture(), TextureCache::getInstance()->textureForKey("sheet.png"));
    EXPECT_TRUE(fc->spriteFrameByName("bar")->isRotated());
    EXPECT_EQ(fc->spriteFrameByName("nothing"), nullptr);
    fc->addSpriteFramesWithFile("sheet.plist");  // a second add reads nothing
    EXPECT_EQ(fc->count(), 3u);
    fc->removeSpriteFramesFromFile("sheet.plist");
    EXPECT_EQ(fc->count(), 0u);
    // Missing or malformed sheets add nothing.
    fc->addSpriteFramesWithFile("none.plist");
    fc->addSpriteFramesWithFile("broken.plist");
    fc->addSpriteFramesWithFile("");
    EXPECT_EQ(fc->count(), 0u);
    // A format number beyond every format (and beyond int) is an unknown format.
    for (const char* format : {"<integer>4</integer>", "<real>1e30</real>", "<real>-1e30</real>"}) {
        // A fresh copy is taken for each format, so the text to replace is there every time. The
        // 20 is the length of the replaced element, tags included.
        std::string sheet = kSheet;
        sheet.replace(sheet.find("<integer>2</integer>"), 20, format);
        testsupport::writeFile(dir.path() + "odd.plist", sheet);
        fc->addSpriteFramesWithFile("odd.plist");
        EXPECT_EQ(fc->count(), 0u) << format;
    }
    // Frames hold their texture: once the frames are gone the texture is unused.
    AutoreleasePool::current()->drain();
    TextureCache::getInstance()->removeUnusedTextures();
    EXPECT_EQ(TextureCache::getInstance()->count(), 0u);
}

TEST_F(SpritesCachesTest, SpritesFromFrameFileAndTextureAndTheirRects) {
    SpriteFrameCache::getInstance()->addSpriteFramesWithFile("sheet.plist");
    Sprite* s = Sprite::createWithSpriteFrameName("coin_02");
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->getContentSize(), Size(32, 32));  // the untrimmed size
    EXPECT_EQ(s->getTextureRect(), Rect(32, 0, 30, 28));
    // The trimmed picture sits at the offset inside the untrimmed box.
    EXPECT_NEAR(s->getQuad().bl.vertices.x, 2, 1e-4);
    // The left edge is the offset plus half the trimmed width, 1 + (32 - 30) / 2 = 2. The bottom
    // edge is -2 + (32 - 28) / 2 = 0.
    EXPECT_NEAR(s->getQuad().bl.vertices.y, 0, 1e-4);
    EXPECT_NEAR(s->getQuad().tl.texCoords.u, 32.f / 128, 1e-6);
    s->setFlipX(true);
    // Flipping swaps the texture coordinates and leaves the rectangle alone: the left corner now
    // samples the frame's right edge, 32 + 30 = 62 pixels into 128.
    EXPECT_NEAR(s->getQuad().tl.texCoords.u, 62.f / 128, 1e-6);
    // Display another frame's rectangle while keeping the texture.
    s->setDisplayFrame(SpriteFrameCache::getInstance()->spriteFrameByName("coin_01"));
    EXPECT_TRUE(s->isFrameDisplayed(SpriteFrameCache::getInstance()->spriteFrameByName("coin_01")));
    s->setTextureRect(Rect(0, 0, 0, 0));
    EXPECT_EQ(s->getContentSize(), Size(0, 0));
    // A frame read at 1 and shown while 2 is in force keeps its own pixels and points.
    director()->setContentScaleFactor(2);
    Sprite* later = Sprite::createWithSpriteFrameName("coin_02");
    ASSERT_NE(later, nullptr);
    // Dividing by the factor now in force would give 16 by 16. The frame's own size is used
    // instead, and its right edge stays at pixel 62 of the texture.
    EXPECT_EQ(later->getContentSize(), Size(32, 32));
    EXPECT_NEAR(later->getQuad().tr.texCoords.u, 62.f / 128, 1e-6);
    // The factor goes back to 1 before the file sprite below, whose 20 by 20 rectangle is expected
    // at that factor.
    director()->setContentScaleFactor(1);
    EXPECT_EQ(Sprite::createWithSpriteFrameName("missing"), nullptr);
    Sprite* empty = Sprite::create();
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->getTexture(), nullptr);
    // No expectation follows: a null frame on a sprite without a texture passes by returning
    // normally.
    empty->setDisplayFrame(nullptr);
    Sprite* file = Sprite::create("unit.png", Rect(10, 10, 20, 20));
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(file->getContentSize(), Size(20, 20));
    EXPECT_EQ(file->getShaderProgram(), ShaderCache::getInstance()->programForKey(GLProgram::kShader_PositionTextureColor));
    file->setOpacity(128);
    // White at 255 scaled by 128 / 255 gives 128. Without premultiplied alpha the red channel
    // would stay at 255 and alpha alone would change.
    EXPECT_EQ(file->getQuad().tl.colors.r, 128);  // premultiplied
    EXPECT_EQ(file->getQuad().tl.colors.a, 128);
}

TEST_F(SpritesCachesTest, BatchNodesTakeSpritesOfTheirTextureAndGrow) {
    // The capacity of 2 is deliberately smaller than the five sprites added next, so the batch has
    // to grow while it is being filled.
    SpriteBatchNode* batch = SpriteBatchNode::create("unit.png", 2);
    ASSERT_NE(batch, nullptr);
    for (int i = 0; i < 5; ++i) batch->addChild(Sprite::createWithTexture(batch->getTexture()));
    EXPECT_EQ(batch->getTotalQuads(), 5u);
    EXPECT_GE(batch->getCapacity(), 5u);
    batch->addChild(Node::create());                     // not a sprite
    batch->addChild(Sprite::create("sheet.png"));        // another texture
    // Both of the last two children were refused without an error: a batch draws with one texture,
    // so a child has to be a sprite that uses it.
    EXPECT_EQ(batch->getChildrenCount(), 5u);
    EXPECT_EQ(SpriteBatchNode::create("missing.png"), nullptr);
    Texture2D* other = TextureCache::getInstance()->addImage("sheet.png");
    // A new texture has to reach the sprites already in the batch too, or they would no longer
    // match the batch they are drawn with.
    batch->setTexture(other);
    EXPECT_EQ(static_cast<Sprite*>(batch->getChildren()->objectAtIndex(0))->getTexture(), other);
}

TEST_F(SpritesCachesTest, AnimationsFromPlistAndAnimate) {
    SpriteFrameCache::getInstance()->addSpriteFramesWithFile("sheet.plist");
    AnimationCache* ac = AnimationCache::getInstance();
    // Frames are looked up by name, so the sheet was added first. The missing and broken lists
    // that follow must not disturb the animations already read.
    ac->addAnimationsWithFile("anims.plist");
    ac->addAnimationsWithFile("missing.plist");
    ac->addAnimationsWithFile("broken.plist");
    Animation* coin = ac->animationByName("coin");
    ASSERT_NE(coin, nullptr);
    EXPECT_EQ(ac->animationByName("ghost"), nullptr);  // none of its frames exists
    // Two frames at 0.1 seconds each.
    EXPECT_NEAR(coin->getDuration(), 0.2f, 1e-6);
    Scene* scene = runScene();
    Sprite* s = Sprite::createWithSpriteFrameName("bar");
    scene->addChild(s);
    SpriteFrame* original = SpriteFrameCache::getInstance()->spriteFrameByName("bar");
    // Without this setting the sprite would keep the last picture; with it, the frame shown before
    // the action comes back.
    coin->setRestoreOriginalFrame(true);
    s->runAction(Animate::create(coin));
    // The steps of 0.05, 0.1 and 0.1 seconds add up to 0.25, past the 0.2 second length. The
    // checks between them see coin_01, then coin_02, then bar's own rectangle again.
    frames(1, 0.05f);
    EXPECT_TRUE(s->isFrameDisplayed(SpriteFrameCache::getInstance()->spriteFrameByName("coin_01")));
    frames(1, 0.1f);
    EXPECT_TRUE(s->isFrameDisplayed(SpriteFrameCache::getInstance()->spriteFrameByName("coin_02")));
    frames(1, 0.1f);
    EXPECT_EQ(s->getTextureRect(), original->getRect());  // restored at the end
    ac->removeAnimationsWithFile("anims.plist");
    EXPECT_EQ(ac->animationByName("coin"), nullptr);
    EXPECT_EQ(Animate::create(nullptr), nullptr);
    // Loose files with a delay, as the loading animation builds them.
    Animation* loose = Animation::create();
    loose->addSpriteFrameWithFileName("unit.png");
    loose->addSpriteFrameWithFileName("missing.png");
    loose->setDelayPerUnit(0.12f);
    // The missing file adds no frame, not even an empty one, so the animation holds the one
    // picture that exists.
    EXPECT_EQ(loose->getFrames()->count(), 1u);
}

TEST_F(SpritesCachesTest, ShaderProgramsRecordUniforms) {
    GLProgram* p = GLProgram::create();
    EXPECT_FALSE(p->initWithVertexShaderFilename("glsl/none.vsh", "glsl/none.fsh"));
    // The failed load from files above leaves the program usable, so it can still be initialised
    // from source text.
    ASSERT_TRUE(p->initWithVertexShaderByteArray("void main(){}", "void main(){}"));
    p->addAttribute(GLProgram::kAttributeNamePosition, GLProgram::kVertexAttrib_Position);
    p->addAttribute(GLProgram::kAttributeNameTexCoord, GLProgram::kVertexAttrib_TexCoords);
    EXPECT_EQ(p->getUniformLocationForName("u_alpha"), -1);  // not linked yet
    ASSERT_TRUE(p->link());
    p->updateUniforms();
    const int sel = p->getUniformLocationForName("u_selector");
    const int alpha = p->getUniformLocationForName("u_alpha");
    // The sources declare no uniforms, yet after linking each name asked for gets a location of
    // its own, and the same name gives the same one again.
    EXPECT_NE(sel, alpha);
    EXPECT_EQ(p->getUniformLocationForName("u_selector"), sel);
    p->setUniformLocationWith1i(sel, 3);
    p->setUniformLocationWith1f(alpha, 0.5f);
    // Values are written by location and read back by name, which ties the two lookups together.
    EXPECT_EQ(p->uniformInt("u_selector"), 3);
    EXPECT_FLOAT_EQ(p->uniformFloat("u_alpha"), 0.5f);
    EXPECT_EQ(p->attributeIndex("a_texCoord"), 2);
    ShaderCache::getInstance()->addProgram(p, "shdgrayscale");
    EXPECT_EQ(ShaderCache::getInstance()->programForKey("shdgrayscale"), p);
    EXPECT_EQ(ShaderCache::getInstance()->programForKey("nothing"), nullptr);
    // This switch is static and affects programs linked from here on. The check on link below is
    // an EXPECT, not an ASSERT, so the test carries on after a failure and still turns the switch
    // off.
    GLProgram::setLinkShouldFail(true);
    GLProgram* q = GLProgram::create();
    q->initWithVertexShaderByteArray("a", "b");
    EXPECT_FALSE(q->link());
    GLProgram::setLinkShouldFail(false);
}
