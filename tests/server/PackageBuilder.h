#pragma once
// Builds asset packages the way the asset host serves them: zip files whose entries are
// encrypted with the zip format's classic (PKWARE) password scheme. Names are written exactly as
// given, hostile ones included ("../x", "/abs", "a\\b"), so the client's checks can be tried.
// The entries carry no clock (ArchiveStamp): the same entries build the same bytes, but for the
// random header of each encrypted entry.
#include <string>
#include <utility>
#include <vector>

namespace standin {

class PackageBuilder {
public:
    // name -> bytes, in archive order. A name ending in "/" is a directory entry.
    typedef std::vector<std::pair<std::string, std::string>> Entries;

    // The archive's bytes; an empty password leaves the entries unencrypted. Empty on failure
    // (the reason in *error when given).
    static std::string build(const Entries& entries, const std::string& password, bool compress = true,
                             std::string* error = nullptr);
    // Writes build()'s bytes to path.
    static bool write(const std::string& path, const Entries& entries, const std::string& password,
                      bool compress = true);

    // Every occurrence of marker in the archive's name fields (local and central headers)
    // replaced by the same number of bytes of replacement: for names no zip writer would make,
    // such as one holding a zero byte.
    static std::string patchNames(const std::string& archive, const std::string& marker,
                                  const std::string& replacement);
};

}  // namespace standin
