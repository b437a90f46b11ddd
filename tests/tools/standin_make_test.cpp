// The stand-in content maker: a list read into sheets whose frames carry their names, sizes and
// captions, frame animations, particle files, fonts, unit animations and plain files; a list it cannot
// read is named by its line and nothing is taken for done.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/base/AutoreleasePool.h"
#include "engine/device/FileUtils.h"
#include "engine/draw/Animation.h"
#include "engine/draw/AnimationCache.h"
#include "engine/draw/ParticleSystemQuad.h"
#include "engine/draw/SpriteFrame.h"
#include "engine/draw/SpriteFrameCache.h"
#include "engine/draw/Texture2D.h"
#include "engine/draw/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/text/BMFontConfiguration.h"
#include "engine/text/LabelBMFont.h"
#include "support/ProgramRun.h"
#include "support/TestSupport.h"

using testsupport::ProgramRun;

namespace {

std::string tool() { return testsupport::builtPath("tools/standin/standin_make"); }

// The list text is written as it stands, so a caller that leaves out the last newline hands the
// tool a list ending mid-line. A second call with the same folder replaces list.txt and writes
// into the same out/, which is not emptied first. The exit code is left for the caller to check,
// since some tests want a failure. The paths go into the shell command unquoted, so they must hold
// no spaces.
ProgramRun make(const testsupport::TempDir& dir, const std::string& list) {
    testsupport::writeFile(dir.path() + "list.txt", list);
    return ProgramRun::shell(tool() + " " + dir.path() + "list.txt " + dir.path() + "out");
}

// The engine's caches are shared by the whole process and look things up by name, so a sheet or
// texture left by one test could answer for another's file of the same name. Tests that load
// through the engine call this before setting their search paths, as it drops the FileUtils that
// holds them, and again at their end.
void resetEngine() {
    engine::Director::getInstance()->reset();
    engine::SpriteFrameCache::purgeSharedSpriteFrameCache();
    engine::AnimationCache::purgeSharedAnimationCache();
    engine::TextureCache::purgeSharedTextureCache();
    engine::BMFontConfiguration::purgeCache();
    engine::FileUtils::destroyInstance();
    // The pool is drained last, after the caches have let go of what they held. Pointers a test
    // got from the engine are to be taken as dead from here on.
    engine::AutoreleasePool::current()->drain();
}

}  // namespace

TEST(StandinMake, EachKindReadsBackThroughTheEngine) {
    testsupport::TempDir dir;
    // The list has both whole-line and trailing comments, indented lines that belong to the sheet
    // or animation file above them, a colour of eight digits, and units with and without a picture
    // of their own. The animation's two frames, coin_01 and wide, come from the sheet listed
    // before it.
    const ProgramRun run = make(dir,
                                "# a comment\n"
                                "sheet a/sheet\n"
                                "  frame wide 300 20   # frames keep their sizes\n"
                                "  frame coin_01 32 32\n"
                                "  frame tall 10 2100\n"
                                "animations a/anims.plist\n"
                                "  animation coin 0.08 coin_01 wide\n"
                                "particle p/flame.plist count=12 duration=0.5 life=0.2\n"
                                "image pic.png 7 5\n"
                                "image tint.png 6 4 4878D8C0   # a colour of its own\n"
                                "font f/label 16\n"
                                "unit sss/unit_0001_01_02_stay.ssba 30\n"
                                "unit sss/unit_0001_01_01_attack.ssba 12 body_player.png 48 64\n"
                                "blob sound/bank.acb\n");
    ASSERT_EQ(0, run.exitCode) << run.err;
    const std::string out = dir.path() + "out/";
    resetEngine();
    // The files are asked for below by bare name, so the folders a/, p/ and f/ are search paths of
    // their own; out/ itself serves pic.png and tint.png.
    engine::FileUtils::getInstance()->setSearchPaths({out + "a/", out + "p/", out + "f/", out});
    engine::SpriteFrameCache* frames = engine::SpriteFrameCache::getInstance();
    // The sheet is loaded before the animation file, because the animations only name their frames
    // and those names have to be found in the frame cache.
    frames->addSpriteFramesWithFile("sheet.plist");
    ASSERT_TRUE(frames->hasSpriteFrame("wide"));
    EXPECT_EQ(engine::Size(300, 20), frames->spriteFrameByName("wide")->getOriginalSize());
    EXPECT_EQ(engine::Size(32, 32), frames->spriteFrameByName("coin_01")->getRect().size);
    EXPECT_EQ(engine::Size(10, 2100), frames->spriteFrameByName("tall")->getOriginalSize());
    // No two frames share pixels.
    const engine::Rect wide = frames->spriteFrameByName("wide")->getRect(), coinRect = frames->spriteFrameByName("coin_01")->getRect();
    // This expects wide to be placed first: coin_01 must start at or beyond its right or its
    // bottom edge. With wide at 0,0 and 300 by 20, a coin at x 300 or at y 20 passes, while one at
    // 299,19 shares a pixel and fails. A packer that put the coin to the left of wide or above it
    // would need this check widened.
    EXPECT_TRUE(coinRect.getMinX() >= wide.getMaxX() || coinRect.getMinY() >= wide.getMaxY());
    engine::AnimationCache::getInstance()->addAnimationsWithFile("anims.plist");
    engine::Animation* coin = engine::AnimationCache::getInstance()->animationByName("coin");
    ASSERT_NE(nullptr, coin);
    EXPECT_EQ(2u, coin->getFrames()->count());
    engine::ParticleSystemQuad* flame = engine::ParticleSystemQuad::create("flame.plist");
    ASSERT_NE(nullptr, flame);
    EXPECT_NE(nullptr, flame->getTexture());
    // The number comes from count=12 in the list, so the settings on the particle line do reach
    // the file.
    EXPECT_EQ(12u, flame->getTotalParticles());
    engine::Texture2D* pic = engine::TextureCache::getInstance()->addImage("pic.png");
    ASSERT_NE(nullptr, pic);
    // No density line comes before the pictures, so a listed 7 by 5 is also 7 by 5 in pixels.
    EXPECT_EQ(engine::Size(7, 5), pic->getContentSizeInPixels());
    engine::Texture2D* tint = engine::TextureCache::getInstance()->addImage("tint.png");
    ASSERT_NE(nullptr, tint);
    EXPECT_EQ(engine::Size(6, 4), tint->getContentSizeInPixels());
    engine::BMFontConfiguration* font = engine::BMFontConfiguration::create("label.fnt");
    ASSERT_NE(nullptr, font);
    EXPECT_NE(nullptr, font->charFor('A'));
    // The unit animations are not loaded through the engine here: the first only has to hold
    // something, and the second is searched as raw bytes for the name of its picture.
    EXPECT_GT(std::filesystem::file_size(out + "sss/unit_0001_01_02_stay.ssba"), 0u);
    EXPECT_NE(std::string::npos, testsupport::readFile(out + "sss/unit_0001_01_01_attack.ssba").find("body_player.png"))
        << "the attack is drawn over the picture it names";
    EXPECT_TRUE(std::filesystem::exists(out + "sound/bank.acb"));
    resetEngine();
}

// Nothing is decoded here; the output files are compared byte by byte. The lists of a pair differ
// in the one thing under test, so a difference in the picture comes from that word alone.
TEST(StandinMake, ACaptionIsWrittenAcrossItsFrameOrPictureAndAUnitTakesItsBody) {
    testsupport::TempDir plain, captioned;
    // The picture is written to sss/, the unit's own folder, and the unit names it without a
    // folder. A picture name with a folder in it is refused, as the cases of the next test show.
    const char* units = "image sss/body_unit.png 48 64\nunit sss/unit_0001_01_02_stay.ssba 30 body_unit.png 48 64\n";
    ASSERT_EQ(0, make(plain, std::string("sheet s\n  frame home 64 50\n") + units).exitCode);
    const ProgramRun run = make(captioned, std::string("sheet s\n  frame home 64 50 ホーム\n") + units);
    ASSERT_EQ(0, run.exitCode) << run.err;
    // The same box, with the caption's pixels over it; the sheet's frames stay as they were.
    EXPECT_NE(testsupport::readFile(plain.path() + "out/s.png"), testsupport::readFile(captioned.path() + "out/s.png"));
    EXPECT_EQ(testsupport::readFile(plain.path() + "out/s.plist"), testsupport::readFile(captioned.path() + "out/s.plist"));
    // This runs in the folder of the plain list and overwrites its s.png, so from here on plain
    // holds the captioned sheet. The list also lacks the picture and the unit, which shows that
    // the sheet's bytes do not depend on what else is listed.
    const ProgramRun again = make(plain, "sheet s\n  frame home 64 50 ホーム\n");
    ASSERT_EQ(0, again.exitCode);
    EXPECT_EQ(testsupport::readFile(plain.path() + "out/s.png"), testsupport::readFile(captioned.path() + "out/s.png"))
        << "a caption is drawn the same every time";
    // A colour and a caption together: the colour's box with the caption over it.
    testsupport::TempDir red, redCaptioned;
    ASSERT_EQ(0, make(red, "sheet s\n  frame home 64 50 FF0000\n").exitCode);
    ASSERT_EQ(0, make(redCaptioned, "sheet s\n  frame home 64 50 FF0000 ホーム\n").exitCode);
    EXPECT_NE(testsupport::readFile(red.path() + "out/s.png"), testsupport::readFile(redCaptioned.path() + "out/s.png"));
    // By now plain holds the captioned box in the default colour, so this compares two captioned
    // boxes and shows that the colour still counts when a caption follows it.
    EXPECT_NE(testsupport::readFile(plain.path() + "out/s.png"), testsupport::readFile(redCaptioned.path() + "out/s.png"));
    // A picture takes a caption after its colour.
    testsupport::TempDir skip, skipCaptioned;
    ASSERT_EQ(0, make(skip, "image b.png 60 20 8C7A4A\n").exitCode);
    ASSERT_EQ(0, make(skipCaptioned, "image b.png 60 20 8C7A4A SKIP\n").exitCode);
    EXPECT_NE(testsupport::readFile(skip.path() + "out/b.png"), testsupport::readFile(skipCaptioned.path() + "out/b.png"));
    // The animation draws the body it names.
    const std::string unit = testsupport::readFile(captioned.path() + "out/sss/unit_0001_01_02_stay.ssba");
    EXPECT_NE(std::string::npos, unit.find("body_unit.png"));
}

TEST(StandinMake, AListItCannotReadIsNamedByItsLine) {
    struct Case {
        const char* list;
        const char* message;
    };
    const Case cases[] = {
        {"picture x.png 4 4\n", "list.txt:1: cannot read 'picture x.png 4 4'"},
        {"frame a 4 4\n", "list.txt:1: 'frame NAME W H [COLOUR] [CAPTION]' belongs under a sheet"},
        {"image x.png 4 4 blue\n", "list.txt:1: bad colour 'blue'"},
        {"sheet s\n  frame a 4 4 12345 caption\n", "list.txt:2: bad colour '12345'"},
        {"sheet s\n  frame a 4 4 FFFFFF caption extra\n", "list.txt:2: 'frame NAME W H [COLOUR] [CAPTION]' belongs under a sheet"},
        {"unit u.ssba 2 ../b.png 4 4\n", "list.txt:1: bad picture '../b.png'"},
        {"sheet s\n  frame a 0 4\n", "list.txt:2: bad size '0'"},
        {"sheet s\n  frame a 4 5000\n", "list.txt:2: bad size '5000'"},
        {"sheet s\n  frame a 4 4\n  frame a 8 8\n", "list.txt:3: frame a twice"},
        {"sheet s\nimage x.png 4 4\n", "sheet s has no frames"},
        {"image ../x.png 4 4\n", "list.txt:1: bad path '../x.png'"},
        {"image /tmp/x.png 4 4\n", "list.txt:1: bad path '/tmp/x.png'"},
        {"particle p.plist colour=red\n", "list.txt:1: unknown particle setting 'colour=red'"},
        {"animations a.plist\n  animation coin 0 coin_01\n", "list.txt:2: bad delay '0'"},
        {"unit u.ssba many\n", "list.txt:1: bad size 'many'"},
        {"unit u.ssba 30 sub/body.png 4 4\n", "list.txt:1: bad picture 'sub/body.png'"},
        {"unit u.ssba 30 body.png 4\n", "list.txt:1: cannot read 'unit u.ssba 30 body.png 4'"},
        // A list that names nothing is no content list: a mistaken or emptied file would pass.
        {"", "list.txt names nothing to write"},
        {"# comments only\n\n", "list.txt names nothing to write"},
        {"density 0\n", "list.txt:1: bad density '0', 'density N' takes N from 1 to 4"},
        {"density 5\n", "list.txt:1: bad density '5'"},
        {"density two\n", "list.txt:1: bad density 'two'"},
        {"density\n", "list.txt:1: bad density ''"},
        {"density 2 3\n", "list.txt:1: bad density '2 3'"},
        {"sheet s\n  frame a 4 4\ndensity 2\n  frame b 4 4\n", "list.txt:4: 'frame NAME W H [COLOUR] [CAPTION]' belongs under a sheet"},
        {"density 2\nimage x.png 2049 4\n", "list.txt:2: size '2049' at density 2 is more than 4096 pixels"},
        {"density 2\nfont f 4000\n", "list.txt:2: size '4000' at density 2 is more than 4096 pixels"},
        {"density 2\nunit u.ssba 30\n", "list.txt:2: a unit animation is drawn at 1 pixel a point, here the density is 2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.list);
        // A fresh folder for every case keeps the files of one list from being seen by the next.
        testsupport::TempDir dir;
        const ProgramRun run = make(dir, c.list);
        EXPECT_EQ(1, run.exitCode);
        const std::string err = run.err;
        // The message is searched for within the output because the tool puts the folder's path
        // before list.txt, and that path changes from run to run. The prefix is checked apart:
        // rfind from position 0 gives 0 only when the text starts with it.
        EXPECT_NE(std::string::npos, err.find(c.message)) << err;
        EXPECT_EQ(0u, err.rfind("standin_make: ", 0)) << err;
    }
    testsupport::TempDir dir;
    // The command is spelled out because make() would write the very list that has to be absent
    // here.
    const ProgramRun missing = ProgramRun::shell(tool() + " " + dir.path() + "none.txt " + dir.path() + "out");
    EXPECT_EQ(1, missing.exitCode);
    EXPECT_EQ("standin_make: cannot read the content list " + dir.path() + "none.txt: No such file or directory\n",
              missing.err);
    EXPECT_FALSE(std::filesystem::exists(dir.path() + "out"));
}

// A list cut off mid-line is refused before anything is written: the output folder keeps what it
// held, and gains nothing of the lines before the cut.
TEST(StandinMake, AListCutMidLineLeavesTheOutputFolderAsItWas) {
    testsupport::TempDir dir;
    std::filesystem::create_directories(dir.path() + "out");
    testsupport::writeFile(dir.path() + "out/kept.txt", "kept");
    // The tenth line lacks its height and its newline. The nine before it are well formed and
    // cover all the kinds of entry, so a tool that wrote while it read would leave files behind.
    // The animation's frame x is listed only later, in the sheet, so the order of the two is free.
    const ProgramRun run = make(dir,
                                "image a.png 4 4\n"
                                "blob sound/b.acb\n"
                                "font f/label 8\n"
                                "unit u.ssba 2\n"
                                "particle p.plist\n"
                                "animations anims.plist\n"
                                "  animation coin 0.1 x\n"
                                "sheet s\n"
                                "  frame x 4 4\n"
                                "  frame y 4");
    EXPECT_EQ(1, run.exitCode);
    EXPECT_NE(std::string::npos, run.err.find("list.txt:10: 'frame NAME W H [COLOUR] [CAPTION]' belongs under a sheet")) << run.err;
    std::vector<std::string> held;
    // The walk also yields folders, so even an empty sound/ made for the blob would show up in the
    // list.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(dir.path() + "out"))
        held.push_back(entry.path().lexically_relative(dir.path() + "out").string());
    EXPECT_EQ(std::vector<std::string>{"kept.txt"}, held);
    EXPECT_EQ("kept", testsupport::readFile(dir.path() + "out/kept.txt"));
}

// Pictures, sheets and fonts after "density 2" have two pixels a point: at content scale factor 2
// each measures its listed points, as those before it (and after "density 1") do at factor 1.
TEST(StandinMake, ADensityLineSetsThePixelsAPointOfWhatFollowsIt) {
    testsupport::TempDir dir;
    // The unit comes after "density 1" because a unit animation is refused at density 2. Names
    // differ between the two densities, so nothing cached at one factor answers for the other.
    const ProgramRun run = make(dir,
                                "image one.png 30 20\n"
                                "density 2\n"
                                "sheet two\n"
                                "  frame wide 300 20\n"
                                "  frame home 44 68 ホーム\n"
                                "image two.png 30 20\n"
                                "font label2 14\n"
                                "particle p.plist\n"
                                "density 1\n"
                                "sheet again\n"
                                "  frame coin 32 32\n"
                                "font label1 14\n"
                                "unit u.ssba 2\n");
    ASSERT_EQ(0, run.exitCode) << run.err;
    const std::string out = dir.path() + "out/";
    resetEngine();
    engine::FileUtils::getInstance()->setSearchPaths({out});
    engine::Director* director = engine::Director::getInstance();
    engine::TextureCache* textures = engine::TextureCache::getInstance();
    engine::SpriteFrameCache* frames = engine::SpriteFrameCache::getInstance();

    // The factor is set before the sheet is loaded, so that its pixels are read as points at 2:
    // wide is listed as 300 by 20 and lies in the sheet as 600 by 40.
    director->setContentScaleFactor(2);
    frames->addSpriteFramesWithFile("two.plist");
    for (const auto& [name, size] : {std::pair<const char*, engine::Size>{"wide", {300, 20}}, {"home", {44, 68}}}) {
        SCOPED_TRACE(name);
        engine::SpriteFrame* f = frames->spriteFrameByName(name);
        ASSERT_NE(nullptr, f);
        EXPECT_EQ(size, f->getRect().size);
        EXPECT_EQ(size, f->getOriginalSize());
        EXPECT_EQ(size * 2, f->getRectInPixels().size);
    }
    // The listed 30 by 20 points become 60 by 40 pixels, and the next line gets the 30 by 20 back
    // by way of the factor.
    EXPECT_EQ(engine::Size(60, 40), textures->addImage("two.png")->getContentSizeInPixels());
    EXPECT_EQ(engine::Size(30, 20), textures->addImage("two.png")->getContentSize());
    engine::LabelBMFont* two = engine::LabelBMFont::create("OK", "label2.fnt");
    ASSERT_NE(nullptr, two);
    // A 14-point line as pango sets it: 1.448 times its size, to a pixel.
    EXPECT_FLOAT_EQ(20.5f, two->getContentSize().height);
    ASSERT_NE(nullptr, two->getConfiguration());
    // 14 points at density 2 are 28 pixels, and 28 times 1.448 is 40.5, rounded to 41; halved by
    // the factor, that is the 20.5 points above.
    EXPECT_EQ(41, two->getConfiguration()->getLineHeight());
    EXPECT_EQ(engine::Size(16, 16), textures->addImage("p.plist.png")->getContentSizeInPixels());

    // The label made at factor 2 stays in use after this switch: its width is compared further
    // down, which relies on a label keeping the size in points it got when it was made.
    director->setContentScaleFactor(1);
    EXPECT_EQ(engine::Size(30, 20), textures->addImage("one.png")->getContentSize());
    frames->addSpriteFramesWithFile("again.plist");
    ASSERT_TRUE(frames->hasSpriteFrame("coin"));
    EXPECT_EQ(engine::Size(32, 32), frames->spriteFrameByName("coin")->getRectInPixels().size);
    engine::LabelBMFont* one = engine::LabelBMFont::create("OK", "label1.fnt");
    ASSERT_NE(nullptr, one);
    // At density 1 the line is 14 times 1.448, or 20.3, rounded to 20 pixels and so 20 points. The
    // half point between the two labels is rounding alone.
    EXPECT_FLOAT_EQ(20, one->getContentSize().height);
    // The same text is as wide in points at either density, within each advance's rounding to a
    // pixel (half a point a character at 1).
    EXPECT_NEAR(one->getContentSize().width, two->getContentSize().width, 1.0);
    // Without this, two labels that drew nothing would both be 0 wide and pass the comparison
    // above.
    EXPECT_GT(one->getContentSize().width, 15);
    resetEngine();
}

// The font carries the characters the game's texts use, each as wide as pango sets it in the
// picture layer's font (a CJK character one size wide, a Latin letter narrower), and the same bytes
// every run.
TEST(StandinMake, AFontCarriesTheTextsCharactersAtTheirDrawnAdvances) {
    testsupport::TempDir dir, again;
    // 14 points at density 2 make the 28 pixels that the advances below are counted in; a change
    // to either number changes the whole table.
    const char* list = "density 2\nfont label 14\n";
    const ProgramRun run = make(dir, list);
    ASSERT_EQ(0, run.exitCode) << run.err;
    ASSERT_EQ(0, make(again, list).exitCode);
    for (const char* file : {"label.fnt", "label.png"})
        EXPECT_EQ(testsupport::readFile(dir.path() + "out/" + file), testsupport::readFile(again.path() + "out/" + file))
            << file;
    resetEngine();
    engine::FileUtils::getInstance()->setSearchPaths({dir.path() + "out/"});
    engine::BMFontConfiguration* font = engine::BMFontConfiguration::create("label.fnt");
    ASSERT_NE(nullptr, font);
    // Full-width characters advance by the whole 28 pixels, the half-width kana by 14, and Latin
    // letters, digits and spaces by widths of their own. The no-break space has to match the plain
    // space at 6.
    const struct {
        unsigned int cp;
        int advance;  // pixels at 28 pixels a line
    } cases[] = {{0x623B, 28} /* 戻 */, {0x308B, 28} /* る */, {0x30A2, 28} /* ア */, {0x3001, 28} /* 、 */,
                 {0x00D7, 28} /* × */,  {0x2026, 28} /* … */, {0x2192, 28} /* → */, {0x2605, 28} /* ★ */,
                 {0xFF21, 28} /* Ａ */, {0xFF71, 14} /* ｱ */, {'2', 16},            {'/', 11},
                 {' ', 6},              {'A', 17},            {0x00A0, 6}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cp);
        const engine::BMFontChar* ch = font->charFor(c.cp);
        ASSERT_NE(nullptr, ch);
        EXPECT_EQ(c.advance, ch->xAdvance);
        // A character's box in the picture is as wide as its advance and as high as the line, 41
        // pixels, so neighbouring boxes in a text meet without gap or overlap. This holds for the
        // space too, which has a box 6 wide.
        EXPECT_EQ(c.advance, ch->rect.size.width);
        EXPECT_EQ(41, ch->rect.size.height);
    }
    // Characters without an advance are left out of the font altogether, so looking them up gives
    // null and not an entry of width 0.
    EXPECT_EQ(nullptr, font->charFor(0x200B)) << "a zero-width space has no advance of its own";
    EXPECT_EQ(nullptr, font->charFor(0x3099)) << "nor a combining mark";
    // The base is the distance from the top of the line to the baseline: 32 of the 41 pixels,
    // which leaves 9 below it for descenders.
    EXPECT_EQ(32, font->getBase());
    resetEngine();
}
