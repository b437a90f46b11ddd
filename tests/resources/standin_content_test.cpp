// Our stand-in content as packaged: every file the content list names is built and packed into
// "apps.cpk", and the battle's effects, the tips panel and the buttons' font read from it with
// the names and sizes their callers expect.
#include <gtest/gtest.h>
#include <pango/pangocairo.h>
#include <zip.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include "UI/Quest/QuestTipsNode.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/device/FileUtils.h"
#include "engine/device/GLView.h"
#include "engine/device/MissingFiles.h"
#include "engine/draw/Animation.h"
#include "engine/draw/AnimationCache.h"
#include "engine/draw/ParticleSystemQuad.h"
#include "engine/draw/Sprite.h"
#include "engine/draw/SpriteFrame.h"
#include "engine/draw/SpriteFrameCache.h"
#include "engine/draw/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/text/BMFontConfiguration.h"
#include "engine/text/LabelBMFont.h"
#include "picture/DrawnNodes.h"
#include "picture/ScenePicture.h"
#include "support/TestSupport.h"

namespace {

// The loose files lie under standin() and the archive under apps(). Both end in a slash, so a path
// from the content list is simply appended.
std::string apps() { return testsupport::builtPath("resources/apps/"); }
std::string standin() { return testsupport::builtPath("resources/standin/"); }

// The files each line of the content list stands for (paths below apps/).
std::vector<std::string> listedFiles() {
    // A list that cannot be opened gives no lines and so an empty result, which the caller's check
    // on the count turns into a failure.
    std::ifstream in(testsupport::sourceDir() + "/tools/standin/content.txt");
    std::vector<std::string> out;
    // Group 1 is the kind and group 2 the path up to the next space; the closing ".*" lets
    // regex_match, which must match the whole line, accept whatever options follow. Lines that
    // start with no listed kind are passed over.
    const std::regex line("^(sheet|font|particle|image|animations|unit|blob) +([^ ]+).*");
    std::smatch m;
    for (std::string s; std::getline(in, s);) {
        if (!std::regex_match(s, m, line)) continue;
        const std::string kind = m[1], path = m[2];
        // One line may stand for two files. A sheet or font is listed without an extension, while
        // a particle keeps its own: "a/b.plist" gives "a/b.plist" and "a/b.plist.png".
        if (kind == "sheet") out.insert(out.end(), {path + ".plist", path + ".png"});
        else if (kind == "font") out.insert(out.end(), {path + ".fnt", path + ".png"});
        else if (kind == "particle") out.insert(out.end(), {path, path + ".png"});
        else out.push_back(path);
    }
    return out;
}

// The engine keeps its director, caches and file search in shared instances, so each test starts
// from and leaves behind a cleared set. Otherwise a sheet loaded by one test could hide that
// another cannot find it.
class StandinContentTest : public ::testing::Test {
protected:
    void SetUp() override {
        reset();
        const std::string a = standin();
        // Must follow reset(), which destroys the FileUtils instance that holds the paths. The two
        // subfolders let the tests ask for files by bare name, and the root serves names that
        // carry their folder, such as "battle/sss/body_player.png".
        engine::FileUtils::getInstance()->setSearchPaths({a + "battle/lh/sh/", a + "etc/particle/", a});
        engine::MissingFiles::clear();
    }
    void TearDown() override { reset(); }
    static void reset() {
        engine::Director::getInstance()->reset();
        engine::SpriteFrameCache::purgeSharedSpriteFrameCache();
        engine::AnimationCache::purgeSharedAnimationCache();
        engine::TextureCache::purgeSharedTextureCache();
        engine::BMFontConfiguration::purgeCache();
        engine::FileUtils::destroyInstance();
        engine::MissingFiles::clear();
        // Drained last, so that objects the steps above left to the pool are let go before the
        // next test.
        engine::AutoreleasePool::current()->drain();
    }
    // A frame that is not in the cache gives a default Size, so a wrong name shows up as a failed
    // size comparison instead of a null dereference.
    static engine::Size frameSize(const char* name) {
        engine::SpriteFrameCache* c = engine::SpriteFrameCache::getInstance();
        return c->hasSpriteFrame(name) ? c->spriteFrameByName(name)->getOriginalSize() : engine::Size();
    }
};

}  // namespace

TEST_F(StandinContentTest, EveryListedFileIsBuiltAndPacked) {
    const std::vector<std::string> files = listedFiles();
    // Without this floor an unread or badly parsed list would leave the loop below with nothing to
    // check, and the test would pass.
    ASSERT_GT(files.size(), 100u);
    int error = 0;
    zip_t* archive = zip_open((apps() + "apps.cpk").c_str(), ZIP_RDONLY, &error);
    ASSERT_NE(nullptr, archive) << "apps.cpk does not open";
    for (const std::string& f : files) {
        EXPECT_GT(std::filesystem::file_size(standin() + f), 0u) << f;
        // zip_name_locate gives the entry's index, which may be 0, or -1 when there is none. With
        // no flags the full path must match, case included.
        EXPECT_GE(zip_name_locate(archive, f.c_str(), 0), 0) << f << " is not in apps.cpk";
    }
    zip_close(archive);
}

TEST_F(StandinContentTest, TheBattlesCoinsDropsAndEffectsReadFromThePackagedFiles) {
    // The sheet goes in before the animations, so that the frames they name are already in the
    // cache.
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("gamelayer_obj_etc.plist");
    engine::AnimationCache::getInstance()->addAnimationsWithFile("gamelayer_obj_animations.plist");
    EXPECT_EQ(engine::Size(32, 32), frameSize("coin_01"));
    for (const char* drop : {"drop_unit_symbol_01", "drop_unit_symbol_02", "drop_unit_symbol_03", "drop_unit_symbol_04",
                             "treasurebox_01", "treasurebox_02", "treasurebox_03"})
        EXPECT_EQ(engine::Size(48, 48), frameSize(drop)) << drop;
    engine::Animation* coin = engine::AnimationCache::getInstance()->animationByName("coin");
    ASSERT_NE(nullptr, coin);
    EXPECT_EQ(4u, coin->getFrames()->count());

    for (const char* file : {"eff_flame_03.plist", "spell_effect.plist", "vosk_04_getfinish.plist",
                             "vosk_06_towerheal_01.plist", "vosk_06_towerheal_02.plist"}) {
        engine::ParticleSystemQuad* p = engine::ParticleSystemQuad::create(file);
        ASSERT_NE(nullptr, p) << file;
        // A particle's definition and its picture are separate files, so a system that was created
        // does not yet prove that its picture was found.
        EXPECT_NE(nullptr, p->getTexture()) << file;
    }
    // SetUp cleared both records, so they cover every load this test made, including lookups that
    // failed without returning null.
    EXPECT_TRUE(engine::MissingFiles::files().empty());
    EXPECT_TRUE(engine::MissingFiles::frames().empty());
}

TEST_F(StandinContentTest, TheTipsPanelTakesTheSizeOfItsPackagedBackground) {
    engine::Director* d = engine::Director::getInstance();
    d->setFrameSize(640, 960);
    // Both axes scale by the same 2 (640 / 320 and 960 / 480), so showing all of the design area
    // leaves no border.
    d->getOpenGLView()->setDesignResolutionSize(320, 480, engine::kResolutionShowAll);
    // The splash loads the common sheet that holds both pictures.
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("00_common_atls.plist");
    engine::Node* panel = N_UI::QuestTipsNode::create("森の戦い", "回復スキルを使おう");
    ASSERT_NE(nullptr, panel);
    auto* bg = dynamic_cast<engine::Sprite*>(panel->getChildByTag(N_UI::QuestTipsNode::kBackgroundTag));
    ASSERT_NE(nullptr, bg);
    // Checked before the equality, since two empty sizes would be equal too.
    EXPECT_GT(panel->getContentSize().width, 0);
    EXPECT_EQ(bg->getContentSize(), panel->getContentSize());
    // The prompt is looked up only after this call, which is what puts it on the panel.
    N_UI::QuestTipsNode::showTouch(panel);
    auto* touch = dynamic_cast<engine::Sprite*>(panel->getChildByTag(N_UI::QuestTipsNode::kTouchPromptTag));
    ASSERT_NE(nullptr, touch);
    EXPECT_GT(touch->getContentSize().width, 0);
    EXPECT_TRUE(engine::MissingFiles::frames().empty());
}

TEST_F(StandinContentTest, TheButtonsFontCarriesTheLatinLetters) {
    engine::BMFontConfiguration* font = engine::BMFontConfiguration::create("font_ui_rdy_label.fnt");
    ASSERT_NE(nullptr, font);
    // A sample of both cases, digits and the space. The cast keeps a char from reaching charFor as
    // a negative code where char is signed.
    for (char c : std::string("OK 0123 Az"))
        EXPECT_NE(nullptr, font->charFor(static_cast<unsigned char>(c))) << c;
}

namespace {

// The width pango sets a text at in the picture layer's font, unhinted and unrounded as the
// picture layer sets it, in pixels of the given size.
double pangoWidth(const std::string& text, double pixels) {
    // A font map of its own, not pango's shared default, so no setting made elsewhere reaches the
    // measurement. This function owns it and releases it at the end.
    PangoFontMap* map = pango_cairo_font_map_new();
    PangoContext* context = pango_font_map_create_context(map);
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    pango_cairo_context_set_font_options(context, options);
    cairo_font_options_destroy(options);
    // Pango rounds glyph positions to whole pixels by default, which would hide the very fractions
    // the callers' tolerances measure.
    pango_context_set_round_glyph_positions(context, FALSE);
    PangoLayout* layout = pango_layout_new(context);
    PangoFontDescription* desc = pango_font_description_from_string("Noto Sans CJK JP");
    // An absolute size is in device units, not points, so the resolution plays no part. Pango
    // counts in 1/1024ths: 28 pixels become 28672.
    pango_font_description_set_absolute_size(desc, pixels * PANGO_SCALE);
    pango_layout_set_font_description(layout, desc);
    pango_font_description_free(desc);
    pango_layout_set_text(layout, text.c_str(), -1);
    PangoRectangle logical{};
    // The logical rectangle adds up the advances, as a label's width does; the ink rectangle, not
    // asked for here, would leave out the space around the glyphs.
    pango_layout_get_extents(layout, nullptr, &logical);
    g_object_unref(layout);
    g_object_unref(context);
    g_object_unref(map);
    return static_cast<double>(logical.width) / PANGO_SCALE;
}

}  // namespace

// A bitmap label measures its text as the picture draws it: as wide as pango sets it, within the
// rounding of each advance to a pixel (a quarter point at factor 2; a CJK character's is exact),
// and its drawn glyphs lie in the label's box.
TEST_F(StandinContentTest, TheButtonsFontMeasuresATextAsThePictureDrawsIt) {
    engine::Director::getInstance()->setContentScaleFactor(2);
    const struct {
        const char* text;
        double within;  // points
    } cases[] = {{"戻る", 0.01}, {"売却", 0.01}, {"スタミナ…★☆→", 0.01}, {"24/24", 1.25}, {"× 2", 0.5}, {"OK", 0.5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        engine::Scene* scene = engine::Scene::create();
        engine::LabelBMFont* label = engine::LabelBMFont::create(c.text, "font_ui_rdy_label.fnt");
        ASSERT_NE(nullptr, label);
        label->setPosition(engine::Point(160, 240));
        scene->addChild(label);
        const engine::Size size = label->getContentSize();
        // 28 pixels are the font's 14 points at factor 2, and halving brings the width back to
        // points. "売却" is two full-width characters: 56 pixels, 28 points.
        EXPECT_NEAR(pangoWidth(c.text, 28) / 2, size.width, c.within);
        picture::DrawnNodes drawn;
        std::string error;
        ASSERT_TRUE(picture::ScenePicture::draw(scene, picture::ScenePicture::Options(), nullptr, &drawn, &error)) << error;
        const picture::DrawnNodes::Node* text = nullptr;
        // The scene is new for each case and holds just this label, so the text node found is the
        // label's; if none was recorded, the pointer stays null and the assertion below stops the
        // test.
        for (const picture::DrawnNodes::Node& n : drawn.nodes)
            if (n.kind == "text") text = &n;
        ASSERT_NE(nullptr, text);
        EXPECT_FALSE(text->clipped);
        // The label is centred on (160, 240), so its box reaches half its size to each side: a
        // width of 28 spans 146 to 174. The glyphs may fill less than that, hence inequalities.
        EXPECT_GE(text->box.x0, 160 - size.width / 2);
        EXPECT_LE(text->box.x1, 160 + size.width / 2);
        EXPECT_GE(text->box.y0, 240 - size.height / 2);
        EXPECT_LE(text->box.y1, 240 + size.height / 2);
    }
}

// The screens run at content scale factor 2 (the device's 640 x 960 pixels), the battle at 1: the
// screens' pictures, sheets and font measure their listed points at 2, the battle's at 1.
TEST_F(StandinContentTest, TheScreensContentMeasuresItsPointsAtFactorTwoAndTheBattlesAtOne) {
    engine::Director* d = engine::Director::getInstance();
    // Set before anything loads, because sizes in points are pixels divided by this factor: 320 x
    // 568 points stand for 640 x 1136 pixels.
    d->setContentScaleFactor(2);
    engine::Sprite* bg = engine::Sprite::create("00_bg_01.png");
    ASSERT_NE(nullptr, bg);
    EXPECT_EQ(engine::Size(320, 568), bg->getContentSize());
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("00_common_atls.plist");
    EXPECT_EQ(engine::Size(160, 40), frameSize("00_btn_touch.png"));
    EXPECT_EQ(engine::Size(320, 66), frameSize("00_img_header.png"));
    EXPECT_EQ(engine::Size(320, 81), frameSize("00_img_footer.png"));
    engine::LabelBMFont* ok = engine::LabelBMFont::create("OK", "font_ui_rdy_label.fnt");
    ASSERT_NE(nullptr, ok);
    EXPECT_FLOAT_EQ(20.5f, ok->getContentSize().height) << "a 14-point line as the picture layer sets it";

    // Changed before the battle's content is loaded, and none of the earlier objects is measured
    // again. From here a point is a pixel.
    d->setContentScaleFactor(1);
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("gamelayer_obj_etc.plist");
    EXPECT_EQ(engine::Size(32, 32), frameSize("coin_01"));
    engine::Sprite* coin = engine::Sprite::createWithSpriteFrameName("coin_01");
    ASSERT_NE(nullptr, coin);
    EXPECT_EQ(engine::Size(32, 32), coin->getContentSize());
    engine::Sprite* laser = engine::Sprite::create("laser.png");
    ASSERT_NE(nullptr, laser);
    EXPECT_EQ(engine::Size(32, 8), laser->getContentSize());
    engine::Sprite* body = engine::Sprite::create("battle/sss/body_player.png");
    ASSERT_NE(nullptr, body);
    EXPECT_EQ(engine::Size(48, 64), body->getContentSize());
    EXPECT_TRUE(engine::MissingFiles::files().empty());
    EXPECT_TRUE(engine::MissingFiles::frames().empty());
}
