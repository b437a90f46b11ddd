// The binder over real zip files and directories: bind order and precedence, reads, archives
// that are damaged or missing and the errors they report, and the work memory of a bind.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "archive/Binder.h"
#include "archive/FileSystem.h"
#include "engine/device/FileUtils.h"
#include "server/PackageBuilder.h"
#include "support/TestSupport.h"

using archive::Binder;
using archive::FileSystem;
using standin::PackageBuilder;

namespace {

// The errors the binder reported while it was installed, as "id p1 p2".
std::vector<std::string> g_errors;

// The callback is a plain function without a user argument, so the errors have to go to a variable
// outside the fixture.
void recordError(const char* errid, uint32_t p1, uint32_t p2, uint32_t*) {
    g_errors.push_back(std::string(errid) + " " + std::to_string(p1) + " " + std::to_string(p2));
}

// Both archives hold ccbi/x.ccbi, with texts of 6 and 14 bytes, so either the size or the content
// tells which one answered.
class BinderTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The error callback is shared by the whole process. The previous one is kept before it is
        // replaced, and TearDown puts it back.
        previousCallback = FileSystem::errorCallback();
        FileSystem::setErrorCallback(&recordError);
        g_errors.clear();
        a = dir.path() + "a.cpk";
        b = dir.path() + "b.cpk";
        ASSERT_TRUE(PackageBuilder::write(a, {{"ccbi/", ""}, {"ccbi/x.ccbi", "from a"}, {"a_only.png", "A"}}, ""));
        ASSERT_TRUE(PackageBuilder::write(b, {{"ccbi/x.ccbi", "from b, longer"}, {"b_only.png", "B"}}, ""));
    }

    void TearDown() override { FileSystem::setErrorCallback(previousCallback); }

    // Binds path in work memory of its own, kept until the test ends.
    int bind(Binder& binder, const std::string& path) {
        // The size is asked for the very path that is bound, since the need is worked out per
        // path.
        const uint32_t size = Binder::workSizeForBind(path);
        // Each buffer is a heap block of its own. When the vector grows only the pointers move, so
        // memory the binder is still using stays where it is.
        works.emplace_back(new char[size]);
        return binder.bind(path, works.back().get(), size);
    }

    std::string read(const Binder& binder, const std::string& name) {
        int64_t size = binder.fileSize(name);
        // A negative size means that no bound archive has the name. Testing it first keeps it from
        // becoming a huge string length, and keeps a missing entry distinct from one whose load
        // fails.
        if (size < 0) return "<none>";
        std::string out(static_cast<size_t>(size), '\0');
        if (!binder.load(name, 0, size, reinterpret_cast<unsigned char*>(&out[0]))) return "<failed>";
        return out;
    }

    testsupport::TempDir dir;
    std::string a, b;
    std::vector<std::unique_ptr<char[]>> works;
    FileSystem::ErrorCallback previousCallback = nullptr;
};

TEST_F(BinderTest, TheArchiveBoundFirstWinsANameBothHold) {
    Binder binder;
    int ia = bind(binder, a);
    int ib = bind(binder, b);
    EXPECT_EQ(Binder::kStatusComplete, binder.status(ia));
    EXPECT_EQ(Binder::kStatusComplete, binder.status(ib));

    // Leading slashes do not matter; directory entries are no files.
    EXPECT_EQ("from a", read(binder, "/ccbi/x.ccbi"));
    EXPECT_EQ(6, binder.fileSize("ccbi/x.ccbi"));
    EXPECT_EQ("A", read(binder, "a_only.png"));
    EXPECT_EQ("B", read(binder, "/b_only.png"));
    EXPECT_FALSE(binder.holds("ccbi/"));
    // Names are matched by their full path, so the file name alone finds nothing.
    EXPECT_FALSE(binder.holds("x.ccbi"));
    EXPECT_EQ(-1, binder.fileSize("missing.png"));

    // With the first one gone the other answers.
    ASSERT_TRUE(binder.unbind(ia));
    // An id can be unbound once; the second attempt reports false and adds no line to the log
    // checked below.
    EXPECT_FALSE(binder.unbind(ia));
    EXPECT_EQ("from b, longer", read(binder, "ccbi/x.ccbi"));
    EXPECT_FALSE(binder.holds("a_only.png"));

    // Ids count up from 1 in bind order, and the log keeps them after an unbind.
    std::vector<std::string> log;
    for (const auto& e : binder.log()) log.push_back(e.action + " " + std::to_string(e.id) + " " + e.path);
    EXPECT_EQ((std::vector<std::string>{"bind 1 " + a, "bind 2 " + b, "unbind 1 " + a}), log);
}

TEST_F(BinderTest, ReadsPartsOfAnEntryAndRefusesRangesOutsideIt) {
    Binder binder;
    bind(binder, b);
    unsigned char buf[16] = {};
    // In the text "from b, longer" offset 6 is the comma, so three bytes from there are a comma, a
    // space and the l.
    ASSERT_TRUE(binder.load("ccbi/x.ccbi", 6, 3, buf));
    EXPECT_EQ(", l", std::string(reinterpret_cast<char*>(buf), 3));
    // 10 + 5 = 15 is one byte past the 14 of the entry. The read is refused as a whole and not
    // shortened.
    EXPECT_FALSE(binder.load("ccbi/x.ccbi", 10, 5, buf));
    EXPECT_FALSE(binder.load("ccbi/x.ccbi", -1, 2, buf));
    // Even a read of no bytes fails when the name is unknown.
    EXPECT_FALSE(binder.load("nothing", 0, 0, buf));
}

TEST_F(BinderTest, ADirectoryIsAnArchiveOfItsFiles) {
    ASSERT_TRUE(engine::FileUtils::createDirectory(dir.path() + "tree/ccbRes/font"));
    testsupport::writeFile(dir.path() + "tree/ccbRes/font/f.fnt", "font");
    testsupport::writeFile(dir.path() + "tree/top.txt", "top");
    Binder binder;
    // Files are named relative to the bound directory, with their subdirectories as part of the
    // name. A subdirectory itself is not an entry.
    EXPECT_EQ(Binder::kStatusComplete, binder.status(bind(binder, dir.path() + "tree")));
    EXPECT_EQ("font", read(binder, "/ccbRes/font/f.fnt"));
    EXPECT_EQ("top", read(binder, "top.txt"));
    EXPECT_FALSE(binder.holds("ccbRes/font"));
}

TEST_F(BinderTest, RelativePathsOpenFromThePackagedAssets) {
    ASSERT_TRUE(engine::FileUtils::createDirectory(dir.path() + "assets"));
    testsupport::writeFile(dir.path() + "assets/apps.cpk", testsupport::readFile(a));
    Binder binder;
    EXPECT_FALSE(binder.isPackagedAsset("apps.cpk"));
    // Without an asset directory the relative path leads nowhere and the bind fails. That failed
    // record does not stop the same name from binding after the directory is set.
    EXPECT_EQ(Binder::kStatusError, binder.status(bind(binder, "apps.cpk")));
    binder.setAssetDirectory(dir.path() + "assets");
    EXPECT_TRUE(binder.isPackagedAsset("apps.cpk"));
    EXPECT_FALSE(binder.isPackagedAsset("other.cpk"));
    EXPECT_EQ(Binder::kStatusComplete, binder.status(bind(binder, "apps.cpk")));
    EXPECT_EQ("A", read(binder, "a_only.png"));
}

TEST_F(BinderTest, DamagedOrMissingArchivesFailTheirBindAndHoldNothing) {
    std::string whole = testsupport::readFile(a);
    // An entry whose stored bytes were changed: the table reads, the entry's check fails.
    std::string stored = dir.path() + "flipped.cpk";
    // The text has to stand unpacked in the archive bytes, because the search below looks for it
    // literally to find the byte to change.
    std::string flipped = PackageBuilder::build({{"ccbi/x.ccbi", "from b, longer"}}, "", false);
    size_t at = flipped.find("from b, longer");
    ASSERT_NE(std::string::npos, at);
    // One content byte changes while the length and the table stay the same, so the bind still
    // succeeds and the damage appears only on reading.
    flipped[at] = 'X';
    testsupport::writeFile(stored, flipped);
    // A zip keeps the record that locates its table in at least the last 22 bytes, so cutting off
    // 30 takes that record away.
    const std::vector<std::pair<std::string, std::string>> bad = {
        {"garbage.cpk", "this is not a zip file at all"},
        {"truncated.cpk", whole.substr(0, whole.size() - 30)},
        {"empty.cpk", ""},
    };
    Binder binder;
    for (const auto& f : bad) {
        testsupport::writeFile(dir.path() + f.first, f.second);
        int id = bind(binder, dir.path() + f.first);
        EXPECT_EQ(Binder::kStatusError, binder.status(id)) << f.first;
    }
    // A path with nothing behind it and an empty path both report E1001, while files that exist
    // but cannot be read as archives report E1002.
    EXPECT_EQ(Binder::kStatusError, binder.status(bind(binder, dir.path() + "absent.cpk")));
    EXPECT_EQ(Binder::kStatusError, binder.status(bind(binder, "")));
    EXPECT_EQ(Binder::kStatusError, binder.status(99));
    // Each failed bind reported its error with its bind id; asking about an unknown id is none.
    EXPECT_EQ((std::vector<std::string>{"E1002 1 0", "E1002 2 0", "E1002 3 0", "E1001 4 0", "E1001 5 0"}), g_errors);
    g_errors.clear();

    // This bind gets id 6, since the five failed ones used up 1 to 5.
    int good = bind(binder, stored);
    ASSERT_EQ(Binder::kStatusComplete, binder.status(good));
    EXPECT_TRUE(binder.holds("ccbi/x.ccbi"));
    EXPECT_EQ("<failed>", read(binder, "ccbi/x.ccbi"));
    // The first figure is the number of bytes asked for, here the whole entry of 14, and not a
    // bind id as in the bind errors.
    EXPECT_EQ((std::vector<std::string>{"E1004 14 0"}), g_errors);
    // Failed binds keep their ids until unbound, as bind records do.
    EXPECT_EQ(6u, binder.boundCount());
}

TEST_F(BinderTest, ABindRunsInTheWorkMemoryItIsGivenAndFailsWithoutEnough) {
    Binder binder;
    const uint32_t need = Binder::workSizeForBind(a);
    // The size is right but the pointer is null, and that alone must fail the bind.
    EXPECT_EQ(Binder::kStatusError, binder.status(binder.bind(a, nullptr, need)));
    // Filled with x so that the path found in the buffer later can only have been written by the
    // bind.
    std::vector<char> work(need, 'x');
    // One byte short is already too little. The error's second figure repeats the size passed in,
    // which is need for the first failure and need - 1 for this one.
    EXPECT_EQ(Binder::kStatusError, binder.status(binder.bind(a, work.data(), need - 1)));
    EXPECT_EQ((std::vector<std::string>{"E1003 1 " + std::to_string(need), "E1003 2 " + std::to_string(need - 1)}),
              g_errors);
    EXPECT_FALSE(binder.holds("a_only.png"));

    // The same buffer is used again, so a failed bind must not keep it from serving a later one.
    const int id = binder.bind(a, work.data(), need);
    ASSERT_EQ(Binder::kStatusComplete, binder.status(id));
    EXPECT_EQ(a, std::string(work.data()));  // the bind keeps its state there until the unbind
    EXPECT_EQ("A", read(binder, "a_only.png"));
    // Still the two errors from before: neither the successful bind nor the read added one.
    EXPECT_EQ(2u, g_errors.size());
}

TEST_F(BinderTest, ErrorsBecomeMessagesWithTheirFigures) {
    const std::vector<std::pair<const char*, std::string>> cases = {
        {FileSystem::kErrorNoArchive, "E1001: bind 3: no archive at that path"},
        {FileSystem::kErrorDamagedArchive, "E1002: bind 3: the archive cannot be read"},
        {FileSystem::kErrorBindWork, "E1003: bind 3: work memory missing or too small (7 bytes)"},
        {FileSystem::kErrorRead, "E1004: a read of 3 bytes failed"},
        {"E9", "E9: unknown error (3, 7)"},
        {nullptr, "unknown error (3, 7)"},
    };
    // The figures are always 3 and 7, but a message shows only those that mean something for its
    // error. An unknown id shows both, and a null id leaves out the prefix.
    for (const auto& c : cases) EXPECT_EQ(c.second, FileSystem::errorMessage(c.first, 3, 7, nullptr));
}

TEST_F(BinderTest, WorkMemoryComesFromTheInstalledFunctionsAndGoesBackThroughThem) {
    // The functions below are lambdas without captures, as plain function pointers require. They
    // can reach the list and the block only because both are static.
    static std::vector<std::string> calls;
    // A static list outlives the test, so entries from an earlier run in the same process have to
    // go.
    calls.clear();
    const FileSystem::AllocFunc previousAlloc = FileSystem::allocFunction();
    const FileSystem::FreeFunc previousFree = FileSystem::freeFunction();
    static char block[16];
    int object = 0;
    FileSystem::setMemoryFunctions(
        [](void* obj, uint32_t size) -> void* {
            calls.push_back("alloc " + std::to_string(size) + (obj ? " obj" : ""));
            return block;
        },
        [](void* obj, void* mem) { calls.push_back(std::string("free") + (mem == block ? " block" : "") + (obj ? " obj" : "")); },
        &object);
    EXPECT_EQ(block, FileSystem::allocate(16));
    FileSystem::release(block);
    // Releasing null does not reach the installed function, which is why only one free is expected
    // in the list.
    FileSystem::release(nullptr);
    // With no functions installed, allocate gives null and release does nothing, so no further
    // calls are recorded.
    FileSystem::setMemoryFunctions(nullptr, nullptr, nullptr);
    EXPECT_EQ(nullptr, FileSystem::allocate(16));
    FileSystem::release(block);
    // The functions are shared by the process, so the previous pair goes back before the
    // comparison, whatever its outcome.
    FileSystem::setMemoryFunctions(previousAlloc, previousFree, nullptr);
    EXPECT_EQ((std::vector<std::string>{"alloc 16 obj", "free block obj"}), calls);
}

}  // namespace
