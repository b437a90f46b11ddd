#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "services/cache/CacheFixture.h"

using standin::PackageBuilder;

namespace cachetest {
namespace {

int modeOf(const std::string& path) {
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 ? static_cast<int>(st.st_mode & 07777) : -1;
}

}  // namespace

TEST_F(CacheTest, EntryNamesLeavingTheFolderFailTheUnpacking) {
    std::string outside = m_dir.path();  // the storage folder's parent
    struct Case {
        const char* label;
        std::string name;
        std::string marker;  // patched to a zero byte after building
        std::vector<std::string> mustNotExist;
    } cases[] = {
        {"parent", "../x.txt", "", {outside + "x.txt"}},
        {"parent inside a path", "sub/../../y.txt", "", {outside + "y.txt"}},
        {"absolute", outside + "abs.txt", "", {outside + "abs.txt"}},
        {"backslash", "..\\z.txt", "", {outside + "z.txt", storage() + "..\\z.txt"}},
        {"zero byte", "a#/../../w.txt", "#", {outside + "w.txt"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        m_delegate.calls.clear();
        std::string package = PackageBuilder::build({{"good.txt", "kept"}, {c.name, "evil"}}, key());
        ASSERT_FALSE(package.empty());
        if (!c.marker.empty()) package = PackageBuilder::patchNames(package, c.marker, std::string(1, '\0'));
        m_server->assets().putPackage("bad.zip", package);

        ASSERT_TRUE(download("bad.zip", "h"));
        ASSERT_EQ(m_delegate.errors(), 1);
        EXPECT_EQ(m_delegate.calls.back().value, CacheManager::kErrorUncompress);
        for (const std::string& path : c.mustNotExist) EXPECT_FALSE(exists(path)) << path;
        EXPECT_EQ(recordedHash("bad.zip"), "<none>");
        // What came before the bad entry stays, and so does the package itself.
        EXPECT_EQ(testsupport::readFile(storage() + "good.txt"), "kept");
        EXPECT_TRUE(exists(storage() + "temp-package-bad.zip"));
    }
}

TEST_F(CacheTest, AWrongPasswordFailsAndLeavesNoHalfFile) {
    std::string package = PackageBuilder::build({{"master.db", std::string(50000, 'm')}}, "not-the-protocol-key-0123456789a");
    m_server->assets().putPackage("database-master.zip", package);
    ASSERT_TRUE(download("database-master.zip", "h"));
    ASSERT_EQ(m_delegate.errors(), 1);
    EXPECT_EQ(m_delegate.calls.back().value, CacheManager::kErrorUncompress);
    EXPECT_FALSE(exists(storage() + "master.db"));
    EXPECT_EQ(recordedHash("database-master.zip"), "<none>");

    // The right package afterwards goes through.
    m_delegate.calls.clear();
    host("database-master.zip", {{"master.db", "db"}});
    ASSERT_TRUE(download("database-master.zip", "h"));
    EXPECT_EQ(m_delegate.successes(), 1);
    EXPECT_EQ(testsupport::readFile(storage() + "master.db"), "db");
}

TEST_F(CacheTest, UnpackedFilesKeepTheArchivesNamesAndPrivateModes) {
    std::string a(200, 'a'), b(200, 'b'), f(200, 'f');
    std::string longName = a + "/" + b + "/" + f + ".txt";  // longer than 511 characters
    ::symlink((m_dir.path() + "outside.txt").c_str(), (storage() + "link.txt").c_str());
    mode_t old = ::umask(0);
    host("p.zip", {{a + "/", ""},
                   {a + "/" + b + "/", ""},
                   {longName, "deep"},
                   {"nodir/skipped.txt", "no folder for me"},
                   {"link.txt", "through a link"},
                   {"top.txt", "top"}});
    bool done = download("p.zip", "h");
    ::umask(old);
    ASSERT_TRUE(done);
    ASSERT_EQ(m_delegate.successes(), 1);
    EXPECT_EQ(testsupport::readFile(storage() + longName), "deep");
    EXPECT_EQ(modeOf(storage() + a), 0700);
    EXPECT_EQ(modeOf(storage() + "top.txt"), 0600);
    // A file whose folder the archive does not make is left out; the unpacking still succeeds.
    EXPECT_FALSE(exists(storage() + "nodir"));
    // Nothing is written through a link.
    EXPECT_FALSE(exists(m_dir.path() + "outside.txt"));
    EXPECT_EQ(recordedHash("p.zip"), "h");
}

TEST_F(CacheTest, PackagesLeftInTheFolderAreUnpackedAfterTheNextOne) {
    ASSERT_TRUE(PackageBuilder::write(storage() + "old.zip", {{"old.txt", "old"}}, key()));
    testsupport::writeFile(storage() + "broken.zip", "not a zip");
    testsupport::writeFile(storage() + "temp-package-other.zip", "another download");
    std::string inner = PackageBuilder::build({{"inner.txt", "inner"}}, key());
    host("p.zip", {{"p.txt", "p"}, {"inner.zip", inner}});

    ASSERT_TRUE(download("p.zip", "h"));
    ASSERT_EQ(m_delegate.successes(), 1);
    EXPECT_EQ(testsupport::readFile(storage() + "p.txt"), "p");
    EXPECT_EQ(testsupport::readFile(storage() + "old.txt"), "old");
    EXPECT_EQ(testsupport::readFile(storage() + "inner.txt"), "inner");
    EXPECT_FALSE(exists(storage() + "old.zip"));
    EXPECT_FALSE(exists(storage() + "inner.zip"));
    EXPECT_TRUE(exists(storage() + "broken.zip"));
    EXPECT_TRUE(exists(storage() + "temp-package-other.zip"));
    EXPECT_EQ(recordedHash("p.zip"), "h");
}

}  // namespace cachetest
