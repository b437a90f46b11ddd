// The app's file layer: which archives a rebuild binds and in what order, and how lookups,
// existence and reads answer for names in two archives, in none, and in the writable directory.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/AppFileUtils.h"
#include "app/AppFixture.h"
#include "app/GameApp.h"
#include "archive/Binder.h"
#include "archive/FileSystem.h"
#include "engine/base/Log.h"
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
    EXPECT_EQ(99ul, size) << "a file no archive holds leaves the size as it was";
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
    EXPECT_EQ(99ul, size);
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

namespace {

// What went through the archive layer's hooks while the counting ones below stood in for the
// app's (and passed every call on to them).
struct HookCalls {
    std::vector<std::pair<void*, uint32_t>> taken;
    std::vector<void*> given;
    std::vector<std::string> errors;
};
HookCalls g_hooks;

void* countingAlloc(void* obj, uint32_t size) {
    void* mem = AppFileUtils::user_alloc_func(obj, size);
    g_hooks.taken.emplace_back(mem, size);
    return mem;
}

void countingFree(void* obj, void* mem) {
    g_hooks.given.push_back(mem);
    AppFileUtils::user_free_func(obj, mem);
}

void countingError(const char* errid, uint32_t p1, uint32_t p2, uint32_t* parray) {
    g_hooks.errors.push_back(archive::FileSystem::errorMessage(errid, p1, p2, parray));
    AppFileUtils::user_error_callback_func(errid, p1, p2, parray);
}

class FileLayerHooksTest : public FileLayerTest {
protected:
    void SetUp() override {
        FileLayerTest::SetUp();
        previousAlloc = archive::FileSystem::allocFunction();
        previousFree = archive::FileSystem::freeFunction();
        previousError = archive::FileSystem::errorCallback();
        // None installed: the layer's initialisation has to install its own.
        archive::FileSystem::setMemoryFunctions(nullptr, nullptr, nullptr);
        archive::FileSystem::setErrorCallback(nullptr);
        g_hooks = HookCalls();
    }
    void TearDown() override {
        archive::FileSystem::setMemoryFunctions(previousAlloc, previousFree, nullptr);
        archive::FileSystem::setErrorCallback(previousError);
        engine::Log::setSink({});
        FileLayerTest::TearDown();
    }
    // The layer initialised, with the app's hooks installed; then the counting ones in their place.
    AppFileUtils* initialiseAndCount() {
        AppFileUtils* files = AppFileUtils::getInstance();
        EXPECT_EQ(&AppFileUtils::user_alloc_func, archive::FileSystem::allocFunction());
        EXPECT_EQ(&AppFileUtils::user_free_func, archive::FileSystem::freeFunction());
        EXPECT_EQ(&AppFileUtils::user_error_callback_func, archive::FileSystem::errorCallback());
        archive::FileSystem::setMemoryFunctions(&countingAlloc, &countingFree, nullptr);
        archive::FileSystem::setErrorCallback(&countingError);
        return files;
    }
    static std::vector<void*> memoryOf(size_t from, size_t to) {
        std::vector<void*> out;
        for (size_t i = from; i < to; ++i) out.push_back(g_hooks.taken[i].first);
        return out;
    }

    archive::FileSystem::AllocFunc previousAlloc = nullptr;
    archive::FileSystem::FreeFunc previousFree = nullptr;
    archive::FileSystem::ErrorCallback previousError = nullptr;
};

}  // namespace

TEST_F(FileLayerHooksTest, EachBindTakesItsWorkMemoryThroughTheAllocHookAndTheUnbindGivesItBack) {
    AppFileUtils* files = initialiseAndCount();
    loginOnly();
    const std::string c = writePackageArchive("resources-C.cpk", "c.png", "C");
    const std::string a = writePackageArchive("resources-A.cpk", "a.png", "A");
    ASSERT_EQ(3, GameApp::bind());
    ASSERT_EQ(3u, g_hooks.taken.size());
    const std::vector<uint32_t> sizes = {archive::Binder::workSizeForBind(c), archive::Binder::workSizeForBind(a),
                                         archive::Binder::workSizeForBind("apps.cpk")};
    for (size_t i = 0; i < sizes.size(); ++i) {
        EXPECT_NE(nullptr, g_hooks.taken[i].first) << i;
        EXPECT_EQ(sizes[i], g_hooks.taken[i].second) << i;
    }
    EXPECT_TRUE(g_hooks.given.empty()) << "work memory given back while its archive is bound";
    EXPECT_EQ("C", read("c.png"));

    // A rebuild gives back each bind's memory, in bind order, before it binds again.
    ASSERT_EQ(3, GameApp::bind());
    ASSERT_EQ(6u, g_hooks.taken.size());
    EXPECT_EQ(memoryOf(0, 3), g_hooks.given);
    EXPECT_EQ("A", read("a.png"));

    // The layer's end gives back the rest.
    files->app_fsloader_finalize();
    std::vector<void*> all = memoryOf(0, 6);
    EXPECT_EQ(all, g_hooks.given);
    EXPECT_TRUE(g_hooks.errors.empty());
}

TEST_F(FileLayerHooksTest, TheLayersErrorsReachTheErrorCallbackWhichLogsNothing) {
    AppFileUtils* files = initialiseAndCount();
    std::vector<std::string> logs;
    engine::Log::setSink([&logs](const std::string& line) { logs.push_back(line); });
    const std::string damaged = writePackageArchive("resources-A.cpk", "a.png", "A");
    testsupport::writeFile(damaged, "PK\x03\x04 not really a zip");
    std::string stored = standin::PackageBuilder::build({{"ccbi/bad.ccbi", "good bytes"}}, "", false);
    stored[stored.find("good bytes")] = 'X';
    testsupport::writeFile(writable() + "tmpdir/resources-C.cpk", stored);

    EXPECT_FALSE(files->app_fsbinder_bind(damaged.c_str()));
    EXPECT_FALSE(files->app_fsbinder_bind((writable() + "tmpdir/resources-B.cpk").c_str()));
    EXPECT_TRUE(files->app_fsbinder_bind((writable() + "tmpdir/resources-C.cpk").c_str()));
    unsigned long size = 0;
    EXPECT_EQ(nullptr, files->getFileDataFromCPK("/ccbi/bad.ccbi", "rb", &size));
    EXPECT_EQ((std::vector<std::string>{"E1002: bind 1: the archive cannot be read", "E1001: bind 2: no archive at that path",
                                        "E1004: a read of 10 bytes failed"}),
              g_hooks.errors);
    EXPECT_TRUE(logs.empty()) << logs.front();

    // The failed binds' work memory stays with their records until the unbind.
    EXPECT_EQ(3u, g_hooks.taken.size());
    EXPECT_TRUE(g_hooks.given.empty());
    files->app_fsbinder_unbind();
    EXPECT_EQ(memoryOf(0, 3), g_hooks.given);
}
