// The record of files, frames and animations asked for or checked for and not found: what a road lacks, each name once,
// and nothing that was found or that lives outside the search paths.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/AutoreleasePool.h"
#include "engine/device/FileUtils.h"
#include "engine/device/MissingFiles.h"
#include "engine/draw/AnimationCache.h"
#include "engine/draw/SpriteFrameCache.h"
#include "support/TestSupport.h"

using namespace engine;

namespace {

class MissingFilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        FileUtils::destroyInstance();
        testsupport::writeFile(m_dir.path() + "here.txt", "x");
        FileUtils::getInstance()->setSearchPaths({m_dir.path()});
        MissingFiles::clear();
    }
    void TearDown() override {
        MissingFiles::clear();
        SpriteFrameCache::purgeSharedSpriteFrameCache();
        AnimationCache::purgeSharedAnimationCache();
        FileUtils::destroyInstance();
        AutoreleasePool::current()->drain();
    }
    testsupport::TempDir m_dir;
};

}  // namespace

TEST_F(MissingFilesTest, EachNameAskedForAndNotFoundIsKeptOnceInItsOrder) {
    FileUtils* fu = FileUtils::getInstance();
    std::vector<unsigned char> bytes;
    EXPECT_FALSE(fu->isFileExist(fu->fullPathForFilename("sheet.plist")));
    EXPECT_FALSE(fu->getFileData("font.fnt", bytes));
    EXPECT_FALSE(fu->getFileData(fu->fullPathForFilename("sheet.plist"), bytes));
    EXPECT_EQ(nullptr, fu->createDictionaryWithContentsOfFile("effect.plist"));
    // Found, or a path of the program's own (the writable folder's files are absolute): not lacking.
    EXPECT_TRUE(fu->isFileExist("here.txt"));
    EXPECT_TRUE(fu->getFileData("here.txt", bytes));
    EXPECT_FALSE(fu->isFileExist(m_dir.path() + "save.dat"));
    EXPECT_FALSE(fu->getFileData(m_dir.path() + "save.dat", bytes));
    // Looking a name up is not asking for it: a caller may only want its key.
    fu->fullPathForFilename("key_only.png");
    EXPECT_EQ((std::vector<std::string>{"sheet.plist", "font.fnt", "effect.plist"}), MissingFiles::files());
    EXPECT_TRUE(MissingFiles::frames().empty());
}

// A check that finds nothing counts as much as a fetch: the caller then shows nothing in its place.
TEST_F(MissingFilesTest, AFrameOrAnimationNotThereIsKeptApartFromTheFilesWhetherFetchedOrChecked) {
    SpriteFrameCache* frames = SpriteFrameCache::getInstance();
    EXPECT_FALSE(frames->hasSpriteFrame("02_icn_type_01"));
    EXPECT_EQ(nullptr, frames->spriteFrameByName("coin_01"));
    EXPECT_EQ(nullptr, frames->spriteFrameByName("coin_01"));
    EXPECT_FALSE(frames->hasSpriteFrame("coin_01"));
    AnimationCache* animations = AnimationCache::getInstance();
    EXPECT_EQ(nullptr, animations->animationByName("hit"));
    EXPECT_EQ(nullptr, animations->animationByName("hit"));
    EXPECT_EQ((std::vector<std::string>{"02_icn_type_01", "coin_01"}), MissingFiles::frames());
    EXPECT_EQ(std::vector<std::string>{"hit"}, MissingFiles::animations());
    EXPECT_TRUE(MissingFiles::files().empty());
    EXPECT_FALSE(FileUtils::getInstance()->isFileExist(FileUtils::getInstance()->fullPathForFilename("a.plist")));
    EXPECT_EQ("p: no file a.plist\np: no frame 02_icn_type_01\np: no frame coin_01\np: no animation hit\n",
              MissingFiles::report("p"));
    MissingFiles::clear();
    EXPECT_TRUE(MissingFiles::frames().empty());
    EXPECT_TRUE(MissingFiles::animations().empty());
    EXPECT_EQ("", MissingFiles::report("p"));
}

