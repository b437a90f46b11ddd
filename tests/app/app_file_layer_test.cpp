// The app's file layer: which archives a rebuild binds and in what order, and how lookups,
// existence and reads answer for names in two archives, in none, and in the writable directory.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/AppFileUtils.h"
#include "app/AppFixture.h"
#include "app/GameApp.h"
#include "archive/Binder.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/device/MissingFiles.h"
#include "engine/draw/Texture2D.h"
#include "engine/draw/TextureCache.h"
#include "server/PackageBuilder.h"
#include "support/TestSupport.h"

using apptest::AppTest;

namespace {

class FileLayerTest : public AppTest {
protected:
    std::vector<std::string> bindLog() {
        std::vector<std::string> out;
        for (const auto& e : AppFileUtils::getInstance()->binder()->log())
            out.push_back(e.action + " " + shortName(e.path) + (e.status == archive::Binder::kStatusError ? " error" : ""));
        return out;
    }
    std::string shortName(const std::string& path) {
        return path.compare(0, writable().size(), writable()) == 0 ? path.substr(writable().size()) : path;
    }
    std::string read(const std::string& name) {
        std::vector<unsigned char> bytes;
        if (!AppFileUtils::getInstance()->getFileData(name, bytes)) return "<none>";
        return std::string(bytes.begin(), bytes.end());
    }
};

TEST_F(FileLayerTest, DownloadsBindFromTheLastListedToTheFirstThenThePackagedArchive) {
    loginOnly();
    writePackageArchive("resources-A.cpk", "a.png", "A");
    writePackageArchive("resources-C.cpk", "c.png", "C");
    EXPECT_EQ(3, GameApp::bind());
    EXPECT_EQ((std::vector<std::string>{"bind tmpdir/resources-C.cpk", "bind tmpdir/resources-A.cpk", "bind apps.cpk"}),
              bindLog());
    EXPECT_EQ((std::vector<std::string>{writable() + "tmpdir/resources-C.cpk", writable() + "tmpdir/resources-A.cpk",
                                        "apps.cpk"}),
              GameApp::boundArchives());

    // B arrives: everything is unbound first, then all is bound again.
    writePackageArchive("resources-B.cpk", "b.png", "B");
    AppFileUtils::getInstance()->binder()->clearLog();
    EXPECT_EQ(4, GameApp::bind());
    EXPECT_EQ((std::vector<std::string>{"unbind tmpdir/resources-C.cpk", "unbind tmpdir/resources-A.cpk",
                                        "unbind apps.cpk", "bind tmpdir/resources-C.cpk", "bind tmpdir/resources-B.cpk",
                                        "bind tmpdir/resources-A.cpk", "bind apps.cpk"}),
              bindLog());
    EXPECT_EQ(4u, AppFileUtils::getInstance()->bindRecordCount());
}

TEST_F(FileLayerTest, LookupExistenceAndReadsForNamesInTwoArchivesInNoneAndOnDisk) {
    loginOnly();
    // A overrides the packaged splash layout; C, bound before A, wins the name both hold.
    std::string c = writePackageArchive("resources-C.cpk", "ccbi/two.ccbi", "from C");
    ASSERT_TRUE(standin::PackageBuilder::write(
        writable() + "tmpdir/resources-A.cpk",
        {{"ccbi/Splash.ccbi", "from A"}, {"ccbi/two.ccbi", "from A"},
         {"etc/list.plist", R"(<?xml version="1.0"?><plist version="1.0"><dict><key>k</key><string>v</string></dict></plist>)"}},
        ""));
    ASSERT_EQ(3, GameApp::bind());
    AppFileUtils* files = AppFileUtils::getInstance();
    files->setSearchPaths(GameApp::searchPathsFor(1280));

    EXPECT_EQ("/ccbi/two.ccbi", files->fullPathForFilename("two.ccbi"));
    EXPECT_TRUE(files->isFileExist("two.ccbi"));
    EXPECT_EQ("from C", read("two.ccbi"));
    EXPECT_EQ("from A", read("Splash.ccbi"));
    engine::Dictionary* plist = files->createDictionaryWithContentsOfFile("list.plist");
    ASSERT_NE(nullptr, plist);
    EXPECT_EQ("v", static_cast<engine::String*>(plist->objectForKey("k"))->str());
    // The packaged assets themselves still hold their own copy.
    EXPECT_NE("<none>", read("assets/ccbi/Splash.ccbi"));
    EXPECT_NE("from A", read("assets/ccbi/Splash.ccbi"));

    // In no archive: the name comes back as it is, uncached, and nothing exists or reads.
    size_t cached = files->cachedPathCount();
    EXPECT_EQ("none.png", files->fullPathForFilename("none.png"));
    EXPECT_EQ(cached, files->cachedPathCount());
    EXPECT_FALSE(files->isFileExist("none.png"));
    EXPECT_FALSE(files->isFileExist(""));
    EXPECT_EQ("<none>", read("none.png"));
    unsigned long size = 99;
    EXPECT_EQ(nullptr, files->getFileDataFromCPK("/none.png", "rb", &size));
    EXPECT_EQ(0ul, size);
    // A later download that brings it is found at once.
    ASSERT_TRUE(standin::PackageBuilder::write(c, {{"ccbi/two.ccbi", "from C"}, {"none.png", "now"}}, ""));
    GameApp::bind();
    EXPECT_EQ("now", read("none.png"));

    // The writable directory is read from disk and tested by opening.
    testsupport::writeFile(writable() + "saved.dat", "on disk");
    EXPECT_TRUE(files->isFileExist(writable() + "saved.dat"));
    EXPECT_EQ("on disk", read(writable() + "saved.dat"));
    EXPECT_FALSE(files->isFileExist(writable() + "absent.dat"));
    EXPECT_FALSE(files->isFileExist("saved.dat"));
    // Outside the writable and packaged-asset directories an absolute path is an archive name.
    EXPECT_FALSE(files->isFileExist("/etc/hostname"));
    // Every tmpdir archive does not count as present: only those on disk do.
    EXPECT_FALSE(files->isFileExist(writable() + "tmpdir/resources-B.cpk"));
}

TEST_F(FileLayerTest, ADamagedArchiveOrEntryGivesNoDataAndTheRestStillAnswers) {
    loginOnly();
    testsupport::writeFile(writePackageArchive("resources-A.cpk", "x", "x"), "PK\x03\x04 not really a zip");
    std::string stored = standin::PackageBuilder::build({{"ccbi/bad.ccbi", "good bytes"}, {"ccbi/ok.ccbi", "ok"}}, "", false);
    stored[stored.find("good bytes")] = 'X';
    testsupport::writeFile(writable() + "tmpdir/resources-C.cpk", stored);

    EXPECT_EQ(2, GameApp::bind());
    EXPECT_EQ((std::vector<std::string>{"bind tmpdir/resources-C.cpk", "bind tmpdir/resources-A.cpk error",
                                        "bind apps.cpk"}),
              bindLog());
    EXPECT_EQ((std::vector<std::string>{writable() + "tmpdir/resources-C.cpk", "apps.cpk"}), GameApp::boundArchives());
    // The failed bind keeps its record until the next unbind.
    EXPECT_EQ(3u, AppFileUtils::getInstance()->bindRecordCount());

    AppFileUtils* files = AppFileUtils::getInstance();
    files->setSearchPaths({"ccbi"});
    EXPECT_TRUE(files->isFileExist("bad.ccbi"));
    EXPECT_EQ("<none>", read("bad.ccbi"));
    unsigned long size = 99;
    EXPECT_EQ(nullptr, files->getFileDataFromCPK("/ccbi/bad.ccbi", "rb", &size));
    EXPECT_EQ(0ul, size);
    EXPECT_EQ("ok", read("ok.ccbi"));
    EXPECT_NE("<none>", read("Splash.ccbi"));
}

TEST_F(FileLayerTest, PicturesLoadFromTheArchives) {
    loginOnly();
    testsupport::writeBlankPng(writable() + "pic.png", 6, 4);
    writePackageArchive("resources-A.cpk", "ccbResHD/pic.png", testsupport::readFile(writable() + "pic.png"));
    GameApp::bind();
    AppFileUtils::getInstance()->setSearchPaths(GameApp::searchPathsFor(1280));
    engine::Texture2D* t = engine::TextureCache::getInstance()->addImage("pic.png");
    ASSERT_NE(nullptr, t);
    EXPECT_EQ(6u, t->getPixelsWide());
    EXPECT_EQ(nullptr, engine::TextureCache::getInstance()->addImage("other.png"));
    engine::TextureCache::getInstance()->removeAllTextures();
}

}  // namespace

// The engine's record of what was asked for and not found holds the game resources no archive
// holds, once each; the writable directory's files and the packaged archive itself are not on it.
TEST_F(FileLayerTest, TheMissingRecordHoldsTheResourcesNoArchiveHolds) {
    loginOnly();
    writePackageArchive("resources-C.cpk", "ccbi/two.ccbi", "from C");
    ASSERT_EQ(2, GameApp::bind());
    AppFileUtils* files = AppFileUtils::getInstance();
    files->setSearchPaths(GameApp::searchPathsFor(1280));
    engine::MissingFiles::clear();
    EXPECT_EQ("from C", read("two.ccbi"));
    EXPECT_TRUE(files->isFileExist("two.ccbi"));
    EXPECT_TRUE(files->isFileExist("apps.cpk"));
    EXPECT_FALSE(files->isFileExist(writable() + "absent.dat"));
    EXPECT_EQ("<none>", read(writable() + "absent.dat"));
    EXPECT_FALSE(files->isFileExist(files->fullPathForFilename("none.png")));
    EXPECT_EQ("<none>", read("none.png"));
    EXPECT_EQ(nullptr, files->createDictionaryWithContentsOfFile(files->fullPathForFilename("sheet.plist")));
    EXPECT_EQ((std::vector<std::string>{"none.png", "sheet.plist"}), engine::MissingFiles::files());
    engine::MissingFiles::clear();
}
