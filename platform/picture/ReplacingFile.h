#pragma once
// A file written beside its path and renamed over it, so that a failed or refused write leaves the
// path as it was and no half-written file at it; readable by others as any file made there would be.
#include <string>

namespace picture {

class ReplacingFile {
public:
    // False, with "cannot write <what> <path>: <reason>" in error (when given), when it cannot be.
    static bool write(const std::string& path, const std::string& bytes, const std::string& what, std::string* error);
};

}  // namespace picture
