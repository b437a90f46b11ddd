/*
 * Puts bytes at a path by way of a hidden temporary file in the same folder: the bytes are written
 * and flushed to disk there, then the file is renamed onto the path. A failure after the temporary
 * is made unlinks it and reports errno's text.
 */
#include "picture/ReplacingFile.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace picture {

bool ReplacingFile::write(const std::string& path, const std::string& bytes, const std::string& what,
                          std::string* error) {
    const auto fail = [&](int e) {
        if (error) *error = "cannot write " + what + path + ": " + std::strerror(e);
        return false;
    };
    const size_t slash = path.find_last_of('/');
    const std::string folder = slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    // Same folder, same file system, as rename needs: "out/a.png" gives "out/.a.png.XXXXXX".
    std::string temp = folder + "." + name + ".XXXXXX";
    std::vector<char> buffer(temp.begin(), temp.end());
    buffer.push_back('\0');
    const int fd = mkstemp(buffer.data());
    if (fd < 0) return fail(errno);
    temp = buffer.data();
    // mkstemp makes it private.
    const mode_t mask = umask(0);
    // The mask can only be read by setting it, so it is put back at once; a mask of 022 gives mode
    // 0644.
    umask(mask);
    fchmod(fd, 0666 & ~mask);
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        done += static_cast<size_t>(n);
    }
    const bool written = done == bytes.size() && fsync(fd) == 0;
    // Kept before close, which may set errno anew.
    const int e = errno;
    const bool closed = close(fd) == 0;
    if (!written || !closed) {
        const int why = written ? errno : e;
        unlink(temp.c_str());
        return fail(why);
    }
    if (std::rename(temp.c_str(), path.c_str()) != 0) {
        const int re = errno;
        unlink(temp.c_str());
        return fail(re);
    }
    return true;
}

}  // namespace picture
