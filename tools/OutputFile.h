#pragma once
// Where a tool writes: the folders a file is to go in are made when missing (as mkdir -p would), so a
// build script need not make them first; what stands in the way is named with the system's reason.
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

class OutputFile {
public:
    // Makes dir and each missing folder above it, then checks that files can be made in it. Empty
    // when they can; else what is in the way: "P is not a folder", "cannot make the folder P: ..."
    // or "cannot write into the folder P: ..." with the system's reason.
    static std::string makeFolder(const std::string& dir) {
        const std::string folder = dir.empty() ? "." : dir;
        for (size_t end = folder.find('/', 1);; end = folder.find('/', end + 1)) {
            const std::string prefix = folder.substr(0, end);
            if (prefix.back() != '/') {
                const std::string problem = made(prefix);
                if (!problem.empty()) return problem;
            }
            if (end == std::string::npos) break;
        }
        if (access(folder.c_str(), W_OK | X_OK) != 0)
            return "cannot write into the folder " + folder + ": " + std::strerror(errno);
        return "";
    }

    // The same for the folder the file at path goes in.
    static std::string makeFolderOf(const std::string& path) {
        const size_t slash = path.find_last_of('/');
        return makeFolder(slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash));
    }

private:
    static std::string made(const std::string& folder) {
        struct stat st {};
        if (stat(folder.c_str(), &st) == 0) return S_ISDIR(st.st_mode) ? "" : folder + " is not a folder";
        if (errno != ENOENT) return "cannot make the folder " + folder + ": " + std::strerror(errno);
        if (mkdir(folder.c_str(), 0777) == 0) return "";
        const int error = errno;
        // Another process may have made it meanwhile: then it is there all the same.
        if (error == EEXIST && stat(folder.c_str(), &st) == 0)
            return S_ISDIR(st.st_mode) ? "" : folder + " is not a folder";
        return "cannot make the folder " + folder + ": " + std::strerror(error);
    }
};
