// Unpacking packages whose entries use methods the unpacker cannot undo.
#include <gtest/gtest.h>

#include <atomic>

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
