// Image lists and the loader's cache of animation files under "battle/sss/".
#include <gtest/gtest.h>

#include <cstdio>

#include "AnimationTestFiles.h"
#include "engine/base/Dictionary.h"
#include "engine/draw/Texture2D.h"
#include "lib/SSBaLoader.h"
#include "lib/SSDataHandle.h"
#include "lib/SSImageList.h"
#include "lib/SSPlayer.h"
#include "lib/SSPlayerHelper.h"

using namespace animtest;

namespace {

// Joins the directory as given, with no separator: "a.png" in "x/" becomes "x/img_a.png".
std::string upperGenerator(const std::string& name, const std::string& directory) {
    return directory + "img_" + name;
}

}  // namespace

class SSImageListTest : public AnimationTest {};

// A backslash at the end counts as a separator too, and an empty directory adds nothing, so the
// name stays relative.
TEST_F(SSImageListTest, DefaultPathGeneratorAddsASlashOnlyWhenMissing) {
    const struct {
        const char *name, *dir, *path;
    } cases[] = {
        {"a.png", "battle/sss/", "battle/sss/a.png"},
        {"a.png", "dir", "dir/a.png"},
        {"a.png", "", "a.png"},
        {"a.png", "dir\\", "dir\\a.png"},
    };
    for (const auto& c : cases) EXPECT_EQ(SSImageList::defaultImagePathGenerator(c.name, c.dir), c.path);
}

// Parts refer to images by index, so a missing picture must leave an empty place: c.png stays at 2
// and does not slide to 1. Indexes outside the list, here 3 and -1, give null as well.
TEST_F(SSImageListTest, ImageThatFailsKeepsItsPlace) {
    png("imgs/a.png", 32, 16);
    png("imgs/c.png", 8, 8);
    ssba::Animation a = animation({"a.png", "missing.png", "c.png"}, 1, {});
    std::unique_ptr<SSData> d = data(a);
    SSImageList* list = SSImageList::create(d.get(), "imgs");
    ASSERT_EQ(list->count(), 3u);
    ASSERT_NE(list->getTexture(0), nullptr);
    EXPECT_EQ(list->getTexture(0)->getPixelsWide(), 32u);
    EXPECT_EQ(list->getTexture(1), nullptr);
    ASSERT_NE(list->getTexture(2), nullptr);
    EXPECT_EQ(list->getTexture(2)->getPixelsWide(), 8u);
    EXPECT_EQ(list->getTexture(3), nullptr);
    EXPECT_EQ(list->getTexture(-1), nullptr);
    EXPECT_TRUE(logged("function:addTexture line:"));

    // Re-initialising empties first; a null-terminated name list works the same way.
    const char* names[] = {"c.png", nullptr};
    // Slot 0 held the 32 pixel wide a.png; a width of 8 shows that it now holds c.png and that
    // nothing was appended.
    list->init(names, "imgs/");
    EXPECT_EQ(list->count(), 1u);
    EXPECT_EQ(list->getTexture(0)->getPixelsWide(), 8u);
}

TEST_F(SSImageListTest, ReplacedGeneratorBuildsThePaths) {
    png("x/img_a.png");
    // The generator is shared by all lists, not set on one of them, so the test has to put it
    // back.
    SSImageList::setImagePathGenerator(&upperGenerator);
    SSImageList* list = SSImageList::create();
    list->addTexture("a.png", "x/");
    // Null brings the default generator back: "img_a.png" in "x" then becomes "x/img_a.png", the
    // very file loaded before, hence the same texture at both places.
    SSImageList::setImagePathGenerator(nullptr);
    EXPECT_NE(list->getTexture(0), nullptr);
    list->addTexture("img_a.png", "x");
    EXPECT_EQ(list->getTexture(1), list->getTexture(0));
}

TEST_F(SSImageListTest, EmptyingTakesItsTexturesOutOfTheCache) {
    png("a.png");
    SSImageList* list = SSImageList::create();
    list->retain();
    list->addTexture("a.png", "");
    engine::Texture2D* t = list->getTexture(0);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(engine::TextureCache::getInstance()->textureForKey("a.png"), t);
    // From here on t may point to a destroyed texture, so the checks below ask the cache by name
    // and leave t alone.
    list->removeAll();
    EXPECT_EQ(list->count(), 0u);
    EXPECT_EQ(engine::TextureCache::getInstance()->textureForKey("a.png"), nullptr);
    list->release();
}

TEST_F(SSImageListTest, SharedTextureLeavesTheCacheWithItsLastUser) {
    // Turns on the counting of textures shared between lists; the fixture's reset disposes of it
    // again.
    QZTextureAtlasMgr::setup();
    png("shared.png");
    // The counts are kept under the full path, while the texture cache is asked with the relative
    // name.
    const std::string key = engine::FileUtils::getInstance()->fullPathForFilename("shared.png");
    SSImageList* first = SSImageList::create();
    SSImageList* second = SSImageList::create();
    first->retain();
    second->retain();
    first->addTexture("shared.png", "");
    second->addTexture("shared.png", "");
    engine::Texture2D* t = first->getTexture(0);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(second->getTexture(0), t);
    EXPECT_EQ(QZTextureAtlasMgr::get()->getCount(key), 2);

    first->release();
    engine::AutoreleasePool::current()->drain();  // first destroyed: its count goes, the texture stays
    EXPECT_EQ(QZTextureAtlasMgr::get()->getCount(key), 1);
    EXPECT_EQ(engine::TextureCache::getInstance()->textureForKey("shared.png"), t);
    // Emptying a list gives up its use just as destroying it does: the count goes from 1 to 0, and
    // only then does the texture leave the cache.
    second->removeAll();
    EXPECT_EQ(QZTextureAtlasMgr::get()->getCount(key), 0);
    EXPECT_EQ(engine::TextureCache::getInstance()->textureForKey("shared.png"), nullptr);
    second->release();

    // A picture that failed to load is not counted.
    SSImageList* missing = SSImageList::create();
    missing->addTexture("none.png", "");
    EXPECT_TRUE(QZTextureAtlasMgr::get()->getCounts().empty());
}

// Adds one good animation of three frames, with its picture, where the loader looks. The base
// set-up has to run first, since it clears the caches and sets the search path.
class SSBaLoaderTest : public AnimationTest {
protected:
    void SetUp() override {
        AnimationTest::SetUp();
        png("battle/sss/unit.png");
        writeAnimation("battle/sss/unit_0001_01_02_stay.ssba",
                       animation({"unit.png"}, 3, {entry(1, 5, 6)}));
    }
};

TEST_F(SSBaLoaderTest, CachedFileIsReadOnceAndOutlivesItsFile) {
    SSBaLoader* loader = SSBaLoader::getInstance();
    const std::string name = "unit_0001_01_02_stay";
    EXPECT_TRUE(loader->isSSBaExist(name));
    const SSData* d1 = nullptr;
    SSImageList* l1 = nullptr;
    ASSERT_TRUE(loader->getWithSSBaName(name, &d1, &l1));
    ASSERT_NE(d1, nullptr);
    ASSERT_NE(l1, nullptr);
    EXPECT_NE(l1->getTexture(0), nullptr);
    // Drops whatever only the pool kept alive, so the list found again below is one that the cache
    // itself holds.
    engine::AutoreleasePool::current()->drain();

    // With the file gone, the second request can be answered from the cache alone.
    std::remove((dir.path() + "battle/sss/" + name + ".ssba").c_str());
    const SSData* d2 = nullptr;
    SSImageList* l2 = nullptr;
    ASSERT_TRUE(loader->getWithSSBaName(name, &d2, &l2));
    EXPECT_EQ(d2, d1);
    EXPECT_EQ(l2, l1);
    // A cached animation counts as existing even though its file is gone.
    EXPECT_TRUE(loader->isSSBaExist(name));
    EXPECT_EQ(loader->getData()->count(), 1u);
    EXPECT_EQ(loader->getSSImageListInstance(name), l1);

    SSPlayer* player = loader->getSSPlayerInstance(name);
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->getAnimation(), d1);
    EXPECT_EQ(player->getLoop(), 0);

    // Dropping the cache frees the file and its textures; the next instance starts empty.
    player->clearAnimation();
    // The player has let go of the animation first, because the loader owns that data and frees it
    // here.
    SSBaLoader::releaseInstance();
    EXPECT_EQ(engine::TextureCache::getInstance()->textureForKey("battle/sss/unit.png"), nullptr);
    EXPECT_EQ(SSBaLoader::getInstance()->getData()->count(), 0u);
    // Neither the cache nor the disk has the name any more.
    EXPECT_FALSE(SSBaLoader::getInstance()->isSSBaExist(name));
}

TEST_F(SSBaLoaderTest, MissingOrDamagedFilesGiveNothingAndAreNotCached) {
    testsupport::writeFile(dir.path() + "battle/sss/broken.ssba", "not an animation at all, only text");
    SSBaLoader* loader = SSBaLoader::getInstance();
    for (const char* name : {"unit_9999_01_01_attack", "broken"}) {
        // The pointers start out as non-null markers that are never followed, so the null checks
        // below prove that a failed call overwrites both outputs.
        const SSData* d = reinterpret_cast<const SSData*>(1);
        SSImageList* l = reinterpret_cast<SSImageList*>(1);
        EXPECT_FALSE(loader->getWithSSBaName(name, &d, &l)) << name;
        EXPECT_EQ(d, nullptr);
        EXPECT_EQ(l, nullptr);
        EXPECT_EQ(loader->getSSPlayerInstance(name), nullptr);
    }
    EXPECT_EQ(loader->getData()->count(), 0u);
    EXPECT_FALSE(loader->isSSBaExist("unit_9999_01_01_attack"));
    // A true answer promises a file, not a readable one, so callers still have to check the result
    // of getWithSSBaName.
    EXPECT_TRUE(loader->isSSBaExist("broken"));  // the file is there, whatever it holds
    EXPECT_TRUE(logged("broken.ssba refused: "));

    // A file that arrives later (its package downloaded) is found without releasing the loader.
    png("battle/sss/late.png");
    writeAnimation("battle/sss/unit_9999_01_01_attack.ssba", animation({"late.png"}, 3, {entry(1, 5, 6)}));
    // The earlier miss for this name was not remembered; the disk is asked again.
    EXPECT_TRUE(loader->isSSBaExist("unit_9999_01_01_attack"));
}

// Existence is not remembered for a file that has not been loaded. Had it been loaded before the
// removal, the cache would still answer for it.
TEST_F(SSBaLoaderTest, AFileRemovedBeforeItIsLoadedReadsAsMissing) {
    SSBaLoader* loader = SSBaLoader::getInstance();
    const std::string name = "unit_0001_01_02_stay";
    ASSERT_TRUE(loader->isSSBaExist(name));
    // A resource clean-up takes the file away: the caller must fall back to the stand-in unit.
    std::remove((dir.path() + "battle/sss/" + name + ".ssba").c_str());
    EXPECT_FALSE(loader->isSSBaExist(name));
    // Both outputs may be null when the caller wants only the answer.
    EXPECT_FALSE(loader->getWithSSBaName(name, nullptr, nullptr));
    EXPECT_EQ(loader->getData()->count(), 0u);
}

TEST_F(SSBaLoaderTest, HelperLoadsByDirectoryAndFileNameAsGiven) {
    // Directory and name are simply joined, which here gives
    // "battle/sssunit_0001_01_02_stay.ssba", a path with no file.
    EXPECT_EQ(SSPlayerHelper::loadFile("unit_0001_01_02_stay.ssba", "battle/sss"), nullptr);  // no separator added
    std::unique_ptr<SSData> bytes = SSPlayerHelper::loadFile("unit_0001_01_02_stay.ssba", "battle/sss/");
    ASSERT_TRUE(bytes);
    EXPECT_EQ(SSDataHandle(bytes.get()).getNumFrames(), 3);

    // The caller owns the data through the unique_ptr, while the player and the image list come
    // back as plain pointers. The player plays straight from that data, so the data has to outlive
    // its use.
    std::unique_ptr<SSData> data;
    SSPlayer* player = nullptr;
    SSImageList* images = nullptr;
    EXPECT_EQ(SSPlayerHelper::createFromFile(data, player, images, "unit_0001_01_02_stay.ssba", "battle/sss/"), player);
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->getAnimation(), data.get());
    EXPECT_EQ(player->getImageList(), images);
    ASSERT_NE(images->getTexture(0), nullptr);
    // A failed call also clears what the earlier one had filled in, so no old data or images are
    // left to be taken for the new result.
    EXPECT_EQ(SSPlayerHelper::createFromFile(data, player, images, "nothing.ssba", "battle/sss/"), nullptr);
    EXPECT_FALSE(data);
    EXPECT_EQ(images, nullptr);
}
