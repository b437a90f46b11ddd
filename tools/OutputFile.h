#pragma once
// Where a tool writes: the folders a file is to go in are made when missing (as mkdir -p would), so a
// build script need not make them first; what stands in the way is named with the system's reason.
// A run that fails takes back what it made: the folders, else the files it wrote.
#include <ftw.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

class OutputFile {
public:
    // Makes dir and each missing folder above it, then checks that files can be made in it. Empty
    // when they can; else what is in the way: "P is not a folder", "cannot make the folder P: ..."
    // or "cannot write into the folder P: ..." with the system's reason. The first folder it made
    // (the one the others it made are in) goes into madeTop when given, "" when every one was there.
    static std::string makeFolder(const std::string& dir, std::string* madeTop = nullptr) {
        const std::string folder = dir.empty() ? "." : dir;
        if (madeTop) madeTop->clear();
        for (size_t end = folder.find('/', 1);; end = folder.find('/', end + 1)) {
            const std::string prefix = folder.substr(0, end);
            if (prefix.back() != '/') {
                bool madeNow = false;
                const std::string problem = made(prefix, madeNow);
                if (madeNow && madeTop && madeTop->empty()) *madeTop = prefix;
                if (!problem.empty()) {
                    takeBack(madeTop ? *madeTop : "", {});
                    if (madeTop) madeTop->clear();
                    return problem;
                }
            }
            if (end == std::string::npos) break;
        }
        if (access(folder.c_str(), W_OK | X_OK) != 0) {
            const std::string problem = "cannot write into the folder " + folder + ": " + std::strerror(errno);
            takeBack(madeTop ? *madeTop : "", {});
            if (madeTop) madeTop->clear();
            return problem;
        }
        return "";
    }

    // The same for the folder the file at path goes in.
    static std::string makeFolderOf(const std::string& path, std::string* madeTop = nullptr) {
        return makeFolder(folderOf(path), madeTop);
    }

    // The folder the file at path goes in ("." for a bare name).
    static std::string folderOf(const std::string& path) {
        const size_t slash = path.find_last_of('/');
        return slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
    }

    // What a failed run made: the folder madeTop with all in it when the run made it, else each of
    // the files it wrote (a folder the user had keeps everything else).
    static void takeBack(const std::string& madeTop, const std::vector<std::string>& files) {
        if (!madeTop.empty()) {
            // Depth first, links themselves and not what they point at, never across a mount.
            const auto removeOne = [](const char* path, const struct stat*, int, struct FTW*) {
                std::remove(path);
                return 0;
            };
            nftw(madeTop.c_str(), removeOne, 16, FTW_DEPTH | FTW_PHYS | FTW_MOUNT);
            return;
        }
        for (const std::string& file : files) std::remove(file.c_str());
    }

private:
    static std::string made(const std::string& folder, bool& madeNow) {
        struct stat st {};
        if (stat(folder.c_str(), &st) == 0) return S_ISDIR(st.st_mode) ? "" : folder + " is not a folder";
        if (errno != ENOENT) return "cannot make the folder " + folder + ": " + std::strerror(errno);
        if (mkdir(folder.c_str(), 0777) == 0) {
            madeNow = true;
            return "";
        }
        const int error = errno;
        // Another process may have made it meanwhile: then it is there all the same.
        if (error == EEXIST && stat(folder.c_str(), &st) == 0)
            return S_ISDIR(st.st_mode) ? "" : folder + " is not a folder";
        return "cannot make the folder " + folder + ": " + std::strerror(error);
    }
};
