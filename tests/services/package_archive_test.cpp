// Unpacking packages whose entries use methods the unpacker cannot undo, and large packages
// whose files are decrypted side by side.
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>

#include "server/PackageBuilder.h"
#include "services/PackageArchive.h"
#include "support/TestSupport.h"

namespace {

// Applies patch to the general-purpose flags and method fields of every local and central header.
std::string patchHeaders(std::string zip, uint16_t setFlags, int method) {
    for (size_t at = 0; (at = zip.find("PK", at)) != std::string::npos; ++at) {
        size_t flags = 0;
        if (zip.compare(at, 4, std::string("PK\x03\x04", 4)) == 0) flags = at + 6;
        else if (zip.compare(at, 4, std::string("PK\x01\x02", 4)) == 0) flags = at + 8;
        else continue;
        zip[flags] = static_cast<char>(static_cast<uint8_t>(zip[flags]) | (setFlags & 0xff));
        zip[flags + 1] = static_cast<char>(static_cast<uint8_t>(zip[flags + 1]) | (setFlags >> 8));
        if (method >= 0) {
            zip[flags + 2] = static_cast<char>(method & 0xff);
            zip[flags + 3] = static_cast<char>(method >> 8);
        }
    }
    return zip;
}

}  // namespace

TEST(PackageArchive, EntriesOfUnsupportedMethodsFailTheUnpackingAndLeaveNothing) {
    const std::string zip = standin::PackageBuilder::build({{"a.txt", "hello"}}, "pw");
    ASSERT_FALSE(zip.empty());
    struct Case {
        const char* what;
        std::string bytes;
        bool ok;
    } cases[] = {
        {"classic password", zip, true},
        {"strong encryption", patchHeaders(zip, 0x40, -1), false},
        {"unknown compression", patchHeaders(zip, 0, 0xffff), false},
    };
    const std::atomic<bool> stop{false};
    for (const Case& c : cases) {
        testsupport::TempDir dir;
        testsupport::writeFile(dir.path() + "p.zip", c.bytes);
        EXPECT_EQ(PackageArchive::unpack(dir.path() + "p.zip", dir.path(), "pw", stop), c.ok) << c.what;
        EXPECT_EQ(testsupport::readFile(dir.path() + "a.txt"), c.ok ? "hello" : "") << c.what;
    }
}

namespace {

// Bytes that do not repeat within a file, different per seed.
std::string noise(size_t n, uint32_t seed) {
    std::string s(n, '\0');
    for (size_t i = 0; i < n; ++i) {
        seed = seed * 1664525u + 1013904223u;
        s[i] = static_cast<char>(seed >> 24);
    }
    return s;
}

// Files left in dir whose name ends in suffix.
int filesEndingIn(const std::string& dir, const std::string& suffix) {
    int n = 0;
    for (const auto& e : std::filesystem::recursive_directory_iterator(dir)) {
        const std::string name = e.path().filename().string();
        if (name.size() >= suffix.size() && name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0) ++n;
    }
    return n;
}

}  // namespace

TEST(PackageArchive, LargePackagesComeOutWholeInArchiveOrderRules) {
    // Over the size at which files are unpacked side by side; a file listed before its folder is
    // left out, one listed after it is written.
    standin::PackageBuilder::Entries entries = {{"early/x.bin", "x"}, {"big0.bin", noise(3u << 20, 1)},
                                                {"early/", ""},       {"sub/", ""},
                                                {"sub/big1.bin", noise(2u << 20, 2)}, {"small.txt", "hello"}};
    for (int i = 0; i < 4; ++i) entries.push_back({"sub/f" + std::to_string(i), noise(300000 + i, 10u + i)});
    const std::atomic<bool> stop{false};
    for (bool compress : {false, true}) {
        SCOPED_TRACE(compress ? "deflated" : "stored");
        testsupport::TempDir dir, out;
        ASSERT_TRUE(standin::PackageBuilder::write(dir.path() + "p.zip", entries, "pw", compress));
        ASSERT_TRUE(PackageArchive::unpack(dir.path() + "p.zip", out.path(), "pw", stop));
        for (const auto& e : entries) {
            if (e.first.back() == '/') continue;
            // Compared as a flag: a difference in megabytes of noise prints nothing useful.
            EXPECT_TRUE((e.first == "early/x.bin" ? "" : e.second) == testsupport::readFile(out.path() + e.first))
                << e.first;
        }
        EXPECT_EQ(0, filesEndingIn(out.path(), ".unpacking"));
    }
}

TEST(PackageArchive, ALargePackageThatFailsLeavesEarlierFilesAndNoParts) {
    standin::PackageBuilder::Entries entries;
    for (int i = 0; i < 6; ++i) entries.push_back({"f" + std::to_string(i) + ".bin", noise(1u << 20, 20u + i)});
    testsupport::TempDir dir;
    ASSERT_TRUE(standin::PackageBuilder::write(dir.path() + "p.zip", entries, "pw", false));
    // A damaged byte in one file's data: its check fails when the file is closed.
    std::string zip = testsupport::readFile(dir.path() + "p.zip");
    zip[zip.size() / 2] = static_cast<char>(zip[zip.size() / 2] ^ 0x55);
    testsupport::writeFile(dir.path() + "damaged.zip", zip);
    const std::atomic<bool> stop{false}, stopped{true};
    struct Case {
        const char* what;
        const char* zip;
        const char* password;
        const std::atomic<bool>& stop;
    } cases[] = {
        {"wrong password", "p.zip", "other", stop},
        {"damaged data", "damaged.zip", "pw", stop},
        {"stopped", "p.zip", "pw", stopped},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testsupport::TempDir out;
        testsupport::writeFile(out.path() + "f0.bin", "earlier");
        EXPECT_FALSE(PackageArchive::unpack(dir.path() + c.zip, out.path(), c.password, c.stop));
        const std::string f0 = testsupport::readFile(out.path() + "f0.bin");
        EXPECT_TRUE(f0 == "earlier" || f0 == entries[0].second);
        EXPECT_EQ(0, filesEndingIn(out.path(), ".unpacking"));
    }
}

TEST(PackageArchive, LargePackagesWithRepeatedOrNestedNamesKeepTheOneByOneOutcome) {
    const std::string big = noise(5u << 20, 3);
    struct Case {
        const char* what;
        standin::PackageBuilder::Entries entries;
        bool ok;
        const char* name;  // a file to look at afterwards
        std::string bytes;
    } cases[] = {
        // Written as "z.bin" and renamed in the archive's bytes: libzip will not write a name twice.
        {"the last of a repeated name wins", {{"a.bin", big}, {"b.bin", big}, {"z.bin", "last"}}, true, "a.bin", "last"},
        {"a file under a file fails", {{"a.bin", big}, {"a.bin/c", big}}, false, "a.bin", big},
        {"a folder over a file fails", {{"a.bin", big}, {"b.bin", big}, {"a.bin/", ""}}, false, "b.bin", big},
    };
    const std::atomic<bool> stop{false};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testsupport::TempDir dir, out;
        const std::string zip = standin::PackageBuilder::build(c.entries, "pw", false);
        ASSERT_FALSE(zip.empty());
        testsupport::writeFile(dir.path() + "p.zip", standin::PackageBuilder::patchNames(zip, "z.bin", "a.bin"));
        EXPECT_EQ(c.ok, PackageArchive::unpack(dir.path() + "p.zip", out.path(), "pw", stop));
        EXPECT_TRUE(c.bytes == testsupport::readFile(out.path() + c.name));
    }
}
