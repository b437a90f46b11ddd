#pragma once
// Reads the whole of a tool's input file. A folder or a failed read is refused with the system's
// reason, never taken for an empty file.
#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

class InputFile {
public:
    // False with the reason ("Is a directory", "No such file or directory", ...) in why.
    static bool read(const std::string& path, std::string& out, std::string& why) {
        out.clear();
        struct stat st {};
        if (stat(path.c_str(), &st) != 0) return fail(errno, out, why);
        if (S_ISDIR(st.st_mode)) return fail(EISDIR, out, why);
        FILE* f = std::fopen(path.c_str(), "rb");
        if (!f) return fail(errno, out, why);
        char buffer[65536];
        size_t n;
        while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0) out.append(buffer, n);
        const int error = std::ferror(f) ? (errno ? errno : EIO) : 0;
        std::fclose(f);
        return error ? fail(error, out, why) : true;
    }

private:
    static bool fail(int error, std::string& out, std::string& why) {
        out.clear();
        why = std::strerror(error);
        return false;
    }
};
