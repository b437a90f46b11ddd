// Every archive the project generates carries no clock and nothing of the account that built it:
// the packer of the packaged archive, the packaged archive itself and the stand-in's package builder.
#include <fcntl.h>
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "server/PackageBuilder.h"
#include "support/ProgramRun.h"
#include "support/TestSupport.h"
#include "support/ZipContents.h"

using testsupport::ProgramRun;
using testsupport::ZipContents;

namespace {

std::string packer() { return testsupport::builtPath("tools/archive/pack_archive"); }

// Bytes that hardly compress, different for each seed.
std::string noise(size_t size, unsigned seed) {
    std::string bytes;
    for (unsigned x = seed; bytes.size() < size;) {
        x = x * 1103515245u + 12345u;
        bytes += static_cast<char>(x >> 24);
    }
    return bytes;
}

// The file's modification (and access) time set to seconds, as a file written then would have.
void setTime(const std::string& path, time_t seconds) {
    const timespec times[2] = {{seconds, 0}, {seconds, 0}};
    ASSERT_EQ(0, utimensat(AT_FDCWD, path.c_str(), times, 0)) << path;
}

std::string sizes(const std::string& a, const std::string& b) {
    return std::to_string(a.size()) + " and " + std::to_string(b.size()) + " bytes";
}

}  // namespace

// The packer reads each file's time and permissions from the file system, as a zip writer would put
// them in the entry: packed twice, two seconds apart by the files' times and under other
// permissions, the same files give the same bytes.
TEST(PackArchive, TheSameFilesPackToTheSameBytesWhateverTheirTimesAndPermissions) {
    testsupport::TempDir dir, out;
    const ZipContents::Entries files = {{"b.ccbi", noise(5000, 1) + std::string(4000, 'x')},
                                        {"sub/a.png", noise(300, 2)},
                                        {"empty", ""}};
    std::filesystem::create_directories(dir.path() + "sub");
    std::string names;
    for (const auto& f : files) {
        testsupport::writeFile(dir.path() + f.first, f.second);
        names += " " + f.first;
    }
    const time_t written = testsupport::localMoment(2024, 5, 1, 12, 0, 0);
    std::string packs[2];
    for (int k = 0; k < 2; ++k) {
        for (const auto& f : files) {
            ASSERT_EQ(0, chmod((dir.path() + f.first).c_str(), k == 0 ? 0664 : 0600));
            setTime(dir.path() + f.first, written + 2 * k);
        }
        const std::string archive = out.path() + "apps" + std::to_string(k) + ".cpk";
        const ProgramRun run = ProgramRun::shell(packer() + " " + archive + " " + dir.path() + names);
        ASSERT_EQ(0, run.exitCode) << run.err;
        EXPECT_EQ("", run.out + run.err);
        packs[k] = testsupport::readFile(archive);
    }
    EXPECT_TRUE(packs[0] == packs[1]) << "two packs of the same files differ: " << sizes(packs[0], packs[1]);
    EXPECT_EQ("", ZipContents::unstamped(packs[0]));
    ZipContents::Entries unpacked;
    std::string error;
    ASSERT_TRUE(ZipContents::unpack(packs[0], "", unpacked, error)) << error;
    EXPECT_EQ(files, unpacked);
}

// The build's "apps.cpk", which the host copies and the app binds, is packed so.
TEST(PackArchive, ThePackagedArchiveCarriesTheStampOnEveryEntry) {
    const std::string archive = testsupport::readFile(testsupport::builtPath("resources/apps/apps.cpk"));
    EXPECT_EQ("", ZipContents::unstamped(archive));
    ZipContents::Entries entries;
    std::string error;
    ASSERT_TRUE(ZipContents::unpack(archive, "", entries, error)) << error;
    EXPECT_GT(entries.size(), 100u);
}

// A wrong command line, a place it cannot read or write, a name that would unpack outside its
// folder: named, and no archive is left.
TEST(PackArchive, WhatItCannotPackIsNamedAndLeavesNoArchive) {
    testsupport::expectHelpAndBadOption(packer(), "pack_archive");
    testsupport::TempDir dir, out;
    testsupport::writeFile(dir.path() + "a", "a");
    std::filesystem::create_directories(dir.path() + "sub");
    std::filesystem::create_directories(out.path() + "taken.cpk");
    testsupport::writeFile(out.path() + "file", "a file");
    const std::string archive = out.path() + "x.cpk", d = dir.path();
    const ProgramRun usage = ProgramRun::shell(packer() + " " + archive + " " + d);
    EXPECT_EQ(2, usage.exitCode);
    EXPECT_EQ(0u, usage.err.rfind("pack_archive: needs OUT, DIR and at least one NAME\nusage: ", 0)) << usage.err;
    const std::string outside = "': an entry's name is a path inside DIR with no empty, . or .. part\n";
    struct Case {
        std::string args;
        std::string message;
    };
    const Case cases[] = {
        {archive + " " + d + "none a", "cannot use the folder " + d + "none: No such file or directory\n"},
        {archive + " " + d + "a a", "cannot use the folder " + d + "a: Not a directory\n"},
        {archive + " " + d + " a none", "cannot read " + d + "none: No such file or directory\n"},
        // Its folders are made only once every input is read.
        {out.path() + "new/deeper/x.cpk " + d + " a none", "cannot read " + d + "none: No such file or directory\n"},
        {archive + " " + d + " sub", "cannot read " + d + "sub: Is a directory\n"},
        {archive + " " + d + " a ../a", "cannot pack '../a" + outside},
        {archive + " " + d + " /etc/hostname", "cannot pack '/etc/hostname" + outside},
        {archive + " " + d + " ./a", "cannot pack './a" + outside},
        {archive + " " + d + " sub//a", "cannot pack 'sub//a" + outside},
        {archive + " " + d + " sub/", "cannot pack 'sub/" + outside},
        {archive + " " + d + " a a", "'a' is named twice\n"},
        {out.path() + "file/x.cpk " + d + " a",
         "cannot write " + out.path() + "file/x.cpk: " + out.path() + "file is not a folder\n"},
        {out.path() + "taken.cpk " + d + " a", "cannot write " + out.path() + "taken.cpk: Is a directory\n"},
    };
    for (const Case& c : cases) {
        const ProgramRun run = ProgramRun::shell(packer() + " " + c.args);
        EXPECT_EQ(1, run.exitCode) << c.args;
        EXPECT_EQ("pack_archive: " + c.message, run.err) << c.args;
    }
    EXPECT_FALSE(std::filesystem::exists(archive));
    EXPECT_EQ(2, std::distance(std::filesystem::directory_iterator(out.path()), std::filesystem::directory_iterator()));
}

// The stand-in's packages, plain or sealed with the password: built twice, the same bytes when
// plain and, sealed (each entry's encryption header is random), the same size and the same entries.
TEST(PackArchive, ThePackageBuilderBuildsTheSameEntriesAlikeAndStampsThem) {
    const standin::PackageBuilder::Entries entries = {
        {"d/", ""}, {"d/a.bin", noise(3000, 3)}, {"b.txt", "テキスト"}, {"empty", ""}};
    const struct {
        const char* kind;
        const char* password;
        bool compress;
    } cases[] = {{"stored", "", false}, {"deflated", "", true}, {"sealed", "pw", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        const std::string first = standin::PackageBuilder::build(entries, c.password, c.compress);
        const std::string second = standin::PackageBuilder::build(entries, c.password, c.compress);
        ASSERT_FALSE(first.empty());
        EXPECT_EQ("", ZipContents::unstamped(first));
        if (*c.password) EXPECT_EQ(first.size(), second.size());
        else EXPECT_TRUE(first == second) << sizes(first, second);
        for (const std::string& archive : {first, second}) {
            ZipContents::Entries unpacked;
            std::string error;
            ASSERT_TRUE(ZipContents::unpack(archive, c.password, unpacked, error)) << error;
            EXPECT_EQ(entries, unpacked);
        }
    }
}
