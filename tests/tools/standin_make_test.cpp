// The stand-in content maker: a list read into sheets whose frames carry their names and sizes,
// frame animations, particle files, fonts, unit animations and plain files; a list it cannot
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
#include "engine/text/BMFontConfiguration.h"
#include "support/ProgramRun.h"
#include "support/TestSupport.h"

using testsupport::ProgramRun;

namespace {

std::string tool() { return testsupport::builtPath("tools/standin/standin_make"); }

ProgramRun make(const testsupport::TempDir& dir, const std::string& list) {
    testsupport::writeFile(dir.path() + "list.txt", list);
    return ProgramRun::shell(tool() + " " + dir.path() + "list.txt " + dir.path() + "out");
}

void resetEngine() {
    engine::SpriteFrameCache::purgeSharedSpriteFrameCache();
    engine::AnimationCache::purgeSharedAnimationCache();
    engine::TextureCache::purgeSharedTextureCache();
    engine::BMFontConfiguration::purgeCache();
    engine::FileUtils::destroyInstance();
    engine::AutoreleasePool::current()->drain();
}

}  // namespace

TEST(StandinMake, EachKindReadsBackThroughTheEngine) {
    testsupport::TempDir dir;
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
                                "font f/label 16\n"
                                "unit sss/unit_0001_01_02_stay.ssba 30\n"
                                "blob sound/bank.acb\n");
    ASSERT_EQ(0, run.exitCode) << run.err;
    const std::string out = dir.path() + "out/";
    resetEngine();
    engine::FileUtils::getInstance()->setSearchPaths({out + "a/", out + "p/", out + "f/", out});
    engine::SpriteFrameCache* frames = engine::SpriteFrameCache::getInstance();
    frames->addSpriteFramesWithFile("sheet.plist");
    ASSERT_TRUE(frames->hasSpriteFrame("wide"));
    EXPECT_EQ(engine::Size(300, 20), frames->spriteFrameByName("wide")->getOriginalSize());
    EXPECT_EQ(engine::Size(32, 32), frames->spriteFrameByName("coin_01")->getRect().size);
    EXPECT_EQ(engine::Size(10, 2100), frames->spriteFrameByName("tall")->getOriginalSize());
    // No two frames share pixels.
    const engine::Rect wide = frames->spriteFrameByName("wide")->getRect(), coinRect = frames->spriteFrameByName("coin_01")->getRect();
    EXPECT_TRUE(coinRect.getMinX() >= wide.getMaxX() || coinRect.getMinY() >= wide.getMaxY());
    engine::AnimationCache::getInstance()->addAnimationsWithFile("anims.plist");
    engine::Animation* coin = engine::AnimationCache::getInstance()->animationByName("coin");
    ASSERT_NE(nullptr, coin);
    EXPECT_EQ(2u, coin->getFrames()->count());
    engine::ParticleSystemQuad* flame = engine::ParticleSystemQuad::create("flame.plist");
    ASSERT_NE(nullptr, flame);
    EXPECT_NE(nullptr, flame->getTexture());
    EXPECT_EQ(12u, flame->getTotalParticles());
    engine::Texture2D* pic = engine::TextureCache::getInstance()->addImage("pic.png");
    ASSERT_NE(nullptr, pic);
    EXPECT_EQ(engine::Size(7, 5), pic->getContentSizeInPixels());
    engine::BMFontConfiguration* font = engine::BMFontConfiguration::create("label.fnt");
    ASSERT_NE(nullptr, font);
    EXPECT_NE(nullptr, font->charFor('A'));
    EXPECT_GT(std::filesystem::file_size(out + "sss/unit_0001_01_02_stay.ssba"), 0u);
    EXPECT_TRUE(std::filesystem::exists(out + "sound/bank.acb"));
    resetEngine();
}

TEST(StandinMake, AListItCannotReadIsNamedByItsLine) {
    struct Case {
        const char* list;
        const char* message;
    };
    const Case cases[] = {
        {"picture x.png 4 4\n", "list.txt:1: cannot read 'picture x.png 4 4'"},
        {"frame a 4 4\n", "list.txt:1: 'frame NAME W H' belongs under a sheet"},
        {"sheet s\n  frame a 0 4\n", "list.txt:2: bad size '0'"},
        {"sheet s\n  frame a 4 5000\n", "list.txt:2: bad size '5000'"},
        {"sheet s\n  frame a 4 4\n  frame a 8 8\n", "list.txt:3: frame a twice"},
        {"sheet s\nimage x.png 4 4\n", "sheet s has no frames"},
        {"image ../x.png 4 4\n", "list.txt:1: bad path '../x.png'"},
        {"image /tmp/x.png 4 4\n", "list.txt:1: bad path '/tmp/x.png'"},
        {"particle p.plist colour=red\n", "list.txt:1: unknown particle setting 'colour=red'"},
        {"animations a.plist\n  animation coin 0 coin_01\n", "list.txt:2: bad delay '0'"},
        {"unit u.ssba many\n", "list.txt:1: bad size 'many'"},
        // A list that names nothing is no content list: a mistaken or emptied file would pass.
        {"", "list.txt names nothing to write"},
        {"# comments only\n\n", "list.txt names nothing to write"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.list);
        testsupport::TempDir dir;
        const ProgramRun run = make(dir, c.list);
        EXPECT_EQ(1, run.exitCode);
        const std::string err = run.err;
        EXPECT_NE(std::string::npos, err.find(c.message)) << err;
        EXPECT_EQ(0u, err.rfind("standin_make: ", 0)) << err;
    }
    testsupport::TempDir dir;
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
    EXPECT_NE(std::string::npos, run.err.find("list.txt:10: 'frame NAME W H' belongs under a sheet")) << run.err;
    std::vector<std::string> held;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(dir.path() + "out"))
        held.push_back(entry.path().lexically_relative(dir.path() + "out").string());
    EXPECT_EQ(std::vector<std::string>{"kept.txt"}, held);
    EXPECT_EQ("kept", testsupport::readFile(dir.path() + "out/kept.txt"));
}
