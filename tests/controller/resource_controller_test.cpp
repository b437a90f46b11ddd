/*
 * Checks the clean-up that asks the server which downloaded files to remove and deletes them from
 * the writable folder. SetUp plants files inside and outside the tmpdir folder, cleanUp runs one
 * request through to its result, and the tests then look at the disk to see what is left. The
 * server's list is not taken at its word: an entry must stay inside the folder and carry a known
 * kind. The entries are delivered to the listener whether or not they led to a deletion.
 */
#include <filesystem>
#include <string>

#include "AccountFixture.h"
#include "controller/ResourceController.h"
#include "engine/device/FileUtils.h"

namespace accounttest {
namespace {

class ResourceControllerTest : public AccountTest {
protected:
    void SetUp() override {
        AccountTest::SetUp();
        for (const char* path : {"voskdhd.dat", "model/kept.plist", "tmpdir/resources-old.cpk", "tmpdir/old/a.png",
                                 "tmpdir/old/b.png", "tmpdir/resources-home.cpk", "tmpdir/keep/one.png"})
            make(path);
    }
    // The parent folders are created first, since writing a file does not create them.
    void make(const std::string& path) {
        const std::string full = engine::FileUtils::getInstance()->getWritablePath() + path;
        std::filesystem::create_directories(std::filesystem::path(full).parent_path());
        testsupport::writeFile(full, "x");
    }
    // With an error_code the check returns false on a file system error instead of throwing out of
    // the test.
    static bool exists(const std::string& path) {
        std::error_code ec;
        return std::filesystem::exists(engine::FileUtils::getInstance()->getWritablePath() + path, ec);
    }
    // Runs the clean-up and waits for its one result.
    engine::Dictionary* cleanUp() {
        // The pool takes over the reference from new, while keep holds the controller until the
        // answer has come.
        auto* c = keep(new ResourceController());
        c->autorelease();
        EXPECT_TRUE(c->load(screen, Recorder::selector()));
        EXPECT_EQ("ResourceComplete_0", c->getTag());
        EXPECT_EQ("ResourceNotification", c->getNotificationName());
        // The wait is for exactly one result on the shared screen, so a second call in the same
        // test would time out.
        EXPECT_TRUE(waitFor([&] { return screen->results.size() == 1; }));
        return screen->last();
    }
};

TEST_F(ResourceControllerTest, TheServersListIsDeletedInsideTheResourceFolder) {
    startServer();
    engine::Dictionary* result = cleanUp();
    ASSERT_NE(nullptr, result);
    ASSERT_EQ(1u, requestsFor(ResourceController::kFunc).size());
    // The request carries no parameters; what to delete is decided by the answer alone.
    EXPECT_EQ(nullptr, sent(ResourceController::kFunc)->objectForKey("params"));
    EXPECT_EQ("OK", text(result, "result"));
    EXPECT_EQ("resource-delete", text(result, "request"));
    EXPECT_EQ("array", text(result, "data-type"));
    ASSERT_NE(nullptr, array(result, "data"));
    EXPECT_EQ(2u, array(result, "data")->count());
    EXPECT_FALSE(exists("tmpdir/resources-old.cpk"));
    // A whole folder goes together with its two files, while a sibling folder and a newer archive
    // beside it stay.
    EXPECT_FALSE(exists("tmpdir/old"));
    for (const char* kept : {"tmpdir/resources-home.cpk", "tmpdir/keep/one.png", "voskdhd.dat"})
        EXPECT_TRUE(exists(kept)) << kept;
}

// The first five entries must delete nothing: a name climbing out with \"..\", a path outside
// tmpdir, a missing kind, an unknown kind, and an entry that is plain text instead of a
// dictionary. The sixth is valid and shows that bad entries do not stop the ones after them.
TEST_F(ResourceControllerTest, EntriesOutsideTheFolderOrWithoutAKindDeleteNothing) {
    serveJson(ResourceController::kFunc,
              R"({"result":"OK","data":[)"
              R"({"path":"tmpdir","filename":"../voskdhd.dat","file_type":"1"},)"
              R"({"path":"model","filename":"kept.plist","file_type":"1"},)"
              R"({"path":"tmpdir/keep","filename":"one.png"},)"
              R"({"path":"tmpdir/keep","filename":"one.png","file_type":"folder"},)"
              R"("tmpdir/keep",)"
              R"({"path":"tmpdir","filename":"resources-old.cpk","file_type":1}]})");
    engine::Dictionary* result = cleanUp();
    ASSERT_NE(nullptr, result);
    // Skipped entries are still handed on, so this count says nothing about how many files were
    // deleted.
    EXPECT_EQ(6u, array(result, "data")->count());
    EXPECT_FALSE(exists("tmpdir/resources-old.cpk")) << "a kind given as a number counts";
    for (const char* kept : {"voskdhd.dat", "model/kept.plist", "tmpdir/keep/one.png", "tmpdir/old/a.png"})
        EXPECT_TRUE(exists(kept)) << kept;
    EXPECT_TRUE(logged("clean-up entry without a file type 0 or 1 skipped"));
}

// Here data is a single dictionary rather than a list. Its fields name an existing file, but it is
// not treated as an entry, and the listener gets an empty array instead of null.
TEST_F(ResourceControllerTest, AnAnswerWithoutAListDeletesNothing) {
    serveJson(ResourceController::kFunc, R"({"result":"OK","data":{"path":"tmpdir","filename":"resources-old.cpk"}})");
    engine::Dictionary* result = cleanUp();
    ASSERT_NE(nullptr, result);
    ASSERT_NE(nullptr, array(result, "data"));
    EXPECT_EQ(0u, array(result, "data")->count());
    EXPECT_TRUE(exists("tmpdir/resources-old.cpk"));
}

}  // namespace
}  // namespace accounttest
