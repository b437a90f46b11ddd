#pragma once
// Unpacking a downloaded package: a zip with the classic zip password, entry by entry into the
// storage folder. Entry names stay inside the folder: an absolute name, a ".." component or a
// backslash fails the unpacking. Directories are made with mode 0700 and files with 0600; a file
// whose folder the package does not make is left out. Each file is written beside its place and
// renamed over it once whole: a failed unpacking leaves the earlier file of that name as it was.
// A large package's files are decrypted side by side on a few threads; a failure in one stops
// the others between blocks.
#include <atomic>
#include <string>

class PackageArchive {
public:
    // True when every entry came out whole. folder ends in "/" (or is empty: the working
    // folder); stop is read between blocks and fails the unpacking when set.
    static bool unpack(const std::string& zipPath, const std::string& folder, const std::string& password,
                       const std::atomic<bool>& stop);
    // An entry name that stays inside the folder it is unpacked into.
    static bool isConfinedName(const char* name);
};
