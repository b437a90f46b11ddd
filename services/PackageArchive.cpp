#include "services/PackageArchive.h"

#include <errno.h>
#include <fcntl.h>
#include <unistd.h>
#include <zip.h>

#include <cstring>
#include <vector>

#include "engine/base/FaultInjection.h"
#include "engine/device/FileUtils.h"

namespace {

const size_t kUnzipBlock = 8192;
const char* const kPartSuffix = ".unpacking";

bool writeAll(int fd, const char* data, size_t size) {
    while (size > 0) {
        ssize_t n = engine::FaultInjection::shouldFail("file write") ? (errno = EIO, -1) : ::write(fd, data, size);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        data += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

}  // namespace

bool PackageArchive::isConfinedName(const char* name) {
    if (!name || !*name || name[0] == '/') return false;
    if (std::strchr(name, '\\')) return false;
    const char* p = name;
    while (true) {
        const char* end = std::strchr(p, '/');
        size_t len = end ? static_cast<size_t>(end - p) : std::strlen(p);
        if (len == 2 && p[0] == '.' && p[1] == '.') return false;
        if (!end) break;
        p = end + 1;
    }
    return true;
}

bool PackageArchive::unpack(const std::string& zipPath, const std::string& folder, const std::string& password,
                            const std::atomic<bool>& stop) {
    int error = 0;
    zip_t* archive = engine::FaultInjection::shouldFail("zip read") ? nullptr : zip_open(zipPath.c_str(), ZIP_RDONLY, &error);
    if (!archive) return false;
    zip_int64_t count = zip_get_num_entries(archive, 0);
    if (count < 0) {
        zip_discard(archive);
        return false;
    }
    zip_set_default_password(archive, password.c_str());

    std::vector<char> block(kUnzipBlock);
    bool ok = true;
    for (zip_int64_t i = 0; ok && i < count; ++i) {
        if (stop) {
            ok = false;
            break;
        }
        const char* name = zip_get_name(archive, static_cast<zip_uint64_t>(i), ZIP_FL_ENC_RAW);
        if (!isConfinedName(name)) {
            ok = false;
            break;
        }
        std::string target = folder + name;
        size_t length = std::strlen(name);
        if (name[length - 1] == '/') {
            target.pop_back();
            if (!engine::FileUtils::createDirectory(target, 0700)) ok = false;
            continue;
        }

        // An entry whose compression or encryption libzip cannot undo is refused before it is
        // opened: libzip 1.7.3 leaks a little memory of its own when it refuses one on opening.
        zip_stat_t st;
        zip_stat_init(&st);
        if (zip_stat_index(archive, static_cast<zip_uint64_t>(i), 0, &st) != 0 ||
            ((st.valid & ZIP_STAT_COMP_METHOD) && !zip_compression_method_supported(st.comp_method, 0)) ||
            ((st.valid & ZIP_STAT_ENCRYPTION_METHOD) && !zip_encryption_method_supported(st.encryption_method, 0))) {
            ok = false;
            break;
        }
        zip_file_t* entry = engine::FaultInjection::shouldFail("zip read")
                                ? nullptr
                                : zip_fopen_index_encrypted(archive, static_cast<zip_uint64_t>(i), 0, password.c_str());
        if (!entry) {
            ok = false;
            break;
        }
        // Written beside its place and renamed over it once whole, so that a failure leaves the
        // earlier file of that name as it was.
        const std::string part = target + kPartSuffix;
        int fd = engine::FaultInjection::shouldFail("file open")
                     ? (errno = EACCES, -1)
                     : ::open(part.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0600);
        if (fd < 0) {
            const bool noFolder = errno == ENOENT;
            zip_fclose(entry);
            // A file whose folder the package does not make is left out; any other failure fails.
            if (noFolder) continue;
            ok = false;
            break;
        }
        zip_int64_t n;
        while ((n = engine::FaultInjection::shouldFail("zip read") ? -1 : zip_fread(entry, block.data(), block.size())) > 0) {
            if (!writeAll(fd, block.data(), static_cast<size_t>(n))) {
                ok = false;
                break;
            }
            if (stop) {
                ok = false;
                break;
            }
        }
        if (n < 0) ok = false;
        if (::close(fd) != 0) ok = false;
        // Closing reports a checksum that did not match (a wrong password among others).
        if (zip_fclose(entry) != 0) ok = false;
        if (ok && (engine::FaultInjection::shouldFail("file rename") || ::rename(part.c_str(), target.c_str()) != 0))
            ok = false;
        // A file that did not come out whole is not left to be read as if it had.
        if (!ok) ::unlink(part.c_str());
    }
    zip_discard(archive);
    return ok;
}
