#pragma once
// What a zip holds, read back through libzip for tests: its entries' bytes, and whether each
// carries the fixed stamp every generated archive gives its entries (ArchiveStamp).
#include <string>
#include <utility>
#include <vector>

namespace testsupport {

class ZipContents {
public:
    typedef std::vector<std::pair<std::string, std::string>> Entries;

    // The entries in archive order, name and bytes (decrypted with password when it is not
    // empty); false with the reason in error.
    static bool unpack(const std::string& zip, const std::string& password, Entries& out, std::string& error);

    // A copy of the archive at from, written to to, with the entry name's bytes replaced (a damaged
    // copy of a packaged file); false with the reason in error.
    static bool copyWithEntry(const std::string& from, const std::string& to, const std::string& name,
                              const std::string& bytes, std::string& error);

    // "" when every entry carries the stamp's time and permissions and no extra field; else the
    // first entry that does not, and what it carries.
    static std::string unstamped(const std::string& zip);
};

}  // namespace testsupport
