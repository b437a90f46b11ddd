// The binder over real zip files and directories: bind order and precedence, reads, and
// archives that are damaged or missing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "archive/Binder.h"
#include "engine/device/FileUtils.h"
#include "server/PackageBuilder.h"
#include "support/TestSupport.h"

using archive::Binder;
using standin::PackageBuilder;

namespace {

class BinderTest : public ::testing::Test {
protected:
    void SetUp() override {
        a = dir.path() + "a.cpk";
        b = dir.path() + "b.cpk";
        ASSERT_TRUE(PackageBuilder::write(a, {{"ccbi/", ""}, {"ccbi/x.ccbi", "from a"}, {"a_only.png", "A"}}, ""));
        ASSERT_TRUE(PackageBuilder::write(b, {{"ccbi/x.ccbi", "from b, longer"}, {"b_only.png", "B"}}, ""));
    }

    std::string read(const Binder& binder, const std::string& name) {
        int64_t size = binder.fileSize(name);
        if (size < 0) return "<none>";
        std::string out(static_cast<size_t>(size), '\0');
        if (!binder.load(name, 0, size, reinterpret_cast<unsigned char*>(&out[0]))) return "<failed>";
        return out;
    }

    testsupport::TempDir dir;
    std::string a, b;
};

TEST_F(BinderTest, TheArchiveBoundFirstWinsANameBothHold) {
    Binder binder;
    int ia = binder.bind(a);
    int ib = binder.bind(b);
    EXPECT_EQ(Binder::kStatusComplete, binder.status(ia));
    EXPECT_EQ(Binder::kStatusComplete, binder.status(ib));

    // Leading slashes do not matter; directory entries are no files.
    EXPECT_EQ("from a", read(binder, "/ccbi/x.ccbi"));
    EXPECT_EQ(6, binder.fileSize("ccbi/x.ccbi"));
    EXPECT_EQ("A", read(binder, "a_only.png"));
    EXPECT_EQ("B", read(binder, "/b_only.png"));
    EXPECT_FALSE(binder.holds("ccbi/"));
    EXPECT_FALSE(binder.holds("x.ccbi"));
    EXPECT_EQ(-1, binder.fileSize("missing.png"));

    // With the first one gone the other answers.
    ASSERT_TRUE(binder.unbind(ia));
    EXPECT_FALSE(binder.unbind(ia));
    EXPECT_EQ("from b, longer", read(binder, "ccbi/x.ccbi"));
    EXPECT_FALSE(binder.holds("a_only.png"));

    std::vector<std::string> log;
    for (const auto& e : binder.log()) log.push_back(e.action + " " + std::to_string(e.id) + " " + e.path);
    EXPECT_EQ((std::vector<std::string>{"bind 1 " + a, "bind 2 " + b, "unbind 1 " + a}), log);
}

TEST_F(BinderTest, ReadsPartsOfAnEntryAndRefusesRangesOutsideIt) {
    Binder binder;
    binder.bind(b);
    unsigned char buf[16] = {};
    ASSERT_TRUE(binder.load("ccbi/x.ccbi", 6, 3, buf));
    EXPECT_EQ(", l", std::string(reinterpret_cast<char*>(buf), 3));
    EXPECT_FALSE(binder.load("ccbi/x.ccbi", 10, 5, buf));
    EXPECT_FALSE(binder.load("ccbi/x.ccbi", -1, 2, buf));
    EXPECT_FALSE(binder.load("nothing", 0, 0, buf));
}

TEST_F(BinderTest, ADirectoryIsAnArchiveOfItsFiles) {
    ASSERT_TRUE(engine::FileUtils::createDirectory(dir.path() + "tree/ccbRes/font"));
    testsupport::writeFile(dir.path() + "tree/ccbRes/font/f.fnt", "font");
    testsupport::writeFile(dir.path() + "tree/top.txt", "top");
    Binder binder;
    EXPECT_EQ(Binder::kStatusComplete, binder.status(binder.bind(dir.path() + "tree")));
    EXPECT_EQ("font", read(binder, "/ccbRes/font/f.fnt"));
    EXPECT_EQ("top", read(binder, "top.txt"));
    EXPECT_FALSE(binder.holds("ccbRes/font"));
}

TEST_F(BinderTest, RelativePathsOpenFromThePackagedAssets) {
    ASSERT_TRUE(engine::FileUtils::createDirectory(dir.path() + "assets"));
    testsupport::writeFile(dir.path() + "assets/apps.cpk", testsupport::readFile(a));
    Binder binder;
    EXPECT_FALSE(binder.isPackagedAsset("apps.cpk"));
    EXPECT_EQ(Binder::kStatusError, binder.status(binder.bind("apps.cpk")));
    binder.setAssetDirectory(dir.path() + "assets");
    EXPECT_TRUE(binder.isPackagedAsset("apps.cpk"));
    EXPECT_FALSE(binder.isPackagedAsset("other.cpk"));
    EXPECT_EQ(Binder::kStatusComplete, binder.status(binder.bind("apps.cpk")));
    EXPECT_EQ("A", read(binder, "a_only.png"));
}

TEST_F(BinderTest, DamagedOrMissingArchivesFailTheirBindAndHoldNothing) {
    std::string whole = testsupport::readFile(a);
    // An entry whose stored bytes were changed: the table reads, the entry's check fails.
    std::string stored = dir.path() + "flipped.cpk";
    std::string flipped = PackageBuilder::build({{"ccbi/x.ccbi", "from b, longer"}}, "", false);
    size_t at = flipped.find("from b, longer");
    ASSERT_NE(std::string::npos, at);
    flipped[at] = 'X';
    testsupport::writeFile(stored, flipped);
    const std::vector<std::pair<std::string, std::string>> bad = {
        {"garbage.cpk", "this is not a zip file at all"},
        {"truncated.cpk", whole.substr(0, whole.size() - 30)},
        {"empty.cpk", ""},
    };
    Binder binder;
    for (const auto& f : bad) {
        testsupport::writeFile(dir.path() + f.first, f.second);
        int id = binder.bind(dir.path() + f.first);
        EXPECT_EQ(Binder::kStatusError, binder.status(id)) << f.first;
    }
    EXPECT_EQ(Binder::kStatusError, binder.status(binder.bind(dir.path() + "absent.cpk")));
    EXPECT_EQ(Binder::kStatusError, binder.status(binder.bind("")));
    EXPECT_EQ(Binder::kStatusError, binder.status(99));

    int good = binder.bind(stored);
    ASSERT_EQ(Binder::kStatusComplete, binder.status(good));
    EXPECT_TRUE(binder.holds("ccbi/x.ccbi"));
    EXPECT_EQ("<failed>", read(binder, "ccbi/x.ccbi"));
    // Failed binds keep their ids until unbound, as bind records do.
    EXPECT_EQ(6u, binder.boundCount());
}

}  // namespace
