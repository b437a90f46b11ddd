#include "services/PackageArchive.h"

#include <errno.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zip.h>

#include <algorithm>
#include <cstring>
#include <set>
#include <thread>
#include <vector>

#include "engine/base/FaultInjection.h"
#include "engine/device/FileUtils.h"

namespace {

const size_t kUnzipBlock = 8192;
const char* const kPartSuffix = ".unpacking";
// The classic cipher is one sequential stream per entry: the files of a large package are
// decrypted side by side, each worker on its own archive handle (libzip's are not shared).
const zip_uint64_t kParallelBytes = 4u << 20;
const unsigned kMostWorkers = 4;
const size_t kParallelBlock = 256u << 10;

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

// An entry whose compression or encryption libzip cannot undo is refused before it is opened:
// libzip 1.7.3 leaks a little memory of its own when it refuses one on opening.
bool statSupported(zip_t* archive, zip_uint64_t index, zip_stat_t& st) {
    zip_stat_init(&st);
    return zip_stat_index(archive, index, 0, &st) == 0 &&
           !((st.valid & ZIP_STAT_COMP_METHOD) && !zip_compression_method_supported(st.comp_method, 0)) &&
           !((st.valid & ZIP_STAT_ENCRYPTION_METHOD) && !zip_encryption_method_supported(st.encryption_method, 0));
}

enum class Copied { kWhole, kLeftOut, kFailed };

// Copies an opened entry to target and closes it. Written beside its place and renamed over it
// once whole, so that a failure leaves the earlier file of that name as it was. Stops between
// blocks when stop or *failed is set.
Copied copyEntry(zip_file_t* entry, const std::string& target, std::vector<char>& block,
                 const std::atomic<bool>& stop, const std::atomic<bool>* failed) {
    const std::string part = target + kPartSuffix;
    int fd = engine::FaultInjection::shouldFail("file open")
                 ? (errno = EACCES, -1)
                 : ::open(part.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) {
        const bool noFolder = errno == ENOENT;
        zip_fclose(entry);
        // A file whose folder the package does not make is left out; any other failure fails.
        return noFolder ? Copied::kLeftOut : Copied::kFailed;
    }
    bool ok = true;
    zip_int64_t n;
    while ((n = engine::FaultInjection::shouldFail("zip read") ? -1 : zip_fread(entry, block.data(), block.size())) > 0) {
        if (!writeAll(fd, block.data(), static_cast<size_t>(n)) || stop || (failed && *failed)) {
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
    return ok ? Copied::kWhole : Copied::kFailed;
}

struct FileJob {
    zip_uint64_t index;
    zip_uint64_t size;
    std::string target;
};

// The files of a package worth unpacking side by side, in archive order; empty when the package
// is small, or when one of its entries would be refused, share a name, or lie under another's
// file: those keep the one-by-one order and its outcome.
std::vector<FileJob> parallelPlan(zip_t* archive, zip_int64_t count, const std::string& folder) {
    std::vector<FileJob> jobs;
    if (std::thread::hardware_concurrency() < 2) return jobs;
    std::set<std::string> files, dirs;
    zip_uint64_t total = 0;
    for (zip_int64_t i = 0; i < count; ++i) {
        const char* name = zip_get_name(archive, static_cast<zip_uint64_t>(i), ZIP_FL_ENC_RAW);
        if (!PackageArchive::isConfinedName(name)) return {};
        std::string path = name;
        const bool isDir = path.back() == '/';
        if (isDir) path.pop_back();
        for (size_t slash = path.find('/'); slash != std::string::npos; slash = path.find('/', slash + 1))
            if (files.count(path.substr(0, slash))) return {};
        if (isDir) {
            if (files.count(path)) return {};
            dirs.insert(path);
            continue;
        }
        zip_stat_t st;
        if (!statSupported(archive, static_cast<zip_uint64_t>(i), st) || !(st.valid & ZIP_STAT_SIZE) ||
            dirs.count(path) || !files.insert(path).second)
            return {};
        total += st.size;
        jobs.push_back({static_cast<zip_uint64_t>(i), st.size, folder + name});
    }
    if (jobs.size() < 2 || total < kParallelBytes) return {};
    return jobs;
}

bool unpackInParallel(const std::string& zipPath, zip_t* archive, zip_int64_t count, const std::string& folder,
                      const std::string& password, std::vector<FileJob> jobs, const std::atomic<bool>& stop) {
    // Folders first, in archive order; a file whose folder does not exist by its turn is left
    // out, as one by one.
    std::vector<FileJob> planned;
    size_t next = 0;
    for (zip_int64_t i = 0; i < count; ++i) {
        if (stop) return false;
        if (next < jobs.size() && jobs[next].index == static_cast<zip_uint64_t>(i)) {
            FileJob& job = jobs[next++];
            const std::string parent = job.target.substr(0, job.target.rfind('/') + 1);
            struct stat st;
            if (!parent.empty() && ::stat(parent.c_str(), &st) != 0 && errno == ENOENT) continue;
            planned.push_back(std::move(job));
            continue;
        }
        std::string target = folder + zip_get_name(archive, static_cast<zip_uint64_t>(i), ZIP_FL_ENC_RAW);
        target.pop_back();
        if (!engine::FileUtils::createDirectory(target, 0700)) return false;
    }
    // Largest first, so that no worker is left with a big file at the end.
    std::stable_sort(planned.begin(), planned.end(),
                     [](const FileJob& a, const FileJob& b) { return a.size > b.size; });
    std::atomic<size_t> taken{0};
    std::atomic<bool> failed{false};
    auto work = [&] {
        int error = 0;
        zip_t* own = engine::FaultInjection::shouldFail("zip read") ? nullptr : zip_open(zipPath.c_str(), ZIP_RDONLY, &error);
        if (!own) {
            failed = true;
            return;
        }
        std::vector<char> block(kParallelBlock);
        for (size_t j; !failed && !stop && (j = taken++) < planned.size();) {
            zip_file_t* entry = engine::FaultInjection::shouldFail("zip read")
                                    ? nullptr
                                    : zip_fopen_index_encrypted(own, planned[j].index, 0, password.c_str());
            if (!entry || copyEntry(entry, planned[j].target, block, stop, &failed) == Copied::kFailed) failed = true;
        }
        zip_discard(own);
    };
    const unsigned workers =
        static_cast<unsigned>(std::min<size_t>({planned.size(), kMostWorkers, std::thread::hardware_concurrency()}));
    std::vector<std::thread> threads;
    for (unsigned w = 1; w < workers; ++w) threads.emplace_back(work);
    work();
    for (std::thread& t : threads) t.join();
    return !failed && !stop;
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

    std::vector<FileJob> jobs = parallelPlan(archive, count, folder);
    if (!jobs.empty()) {
        const bool ok = unpackInParallel(zipPath, archive, count, folder, password, std::move(jobs), stop);
        zip_discard(archive);
        return ok;
    }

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
        zip_stat_t st;
        if (!statSupported(archive, static_cast<zip_uint64_t>(i), st)) {
            ok = false;
            break;
        }
        zip_file_t* entry = engine::FaultInjection::shouldFail("zip read")
                                ? nullptr
                                : zip_fopen_index_encrypted(archive, static_cast<zip_uint64_t>(i), 0, password.c_str());
        if (!entry || copyEntry(entry, target, block, stop, nullptr) == Copied::kFailed) ok = false;
    }
    zip_discard(archive);
    return ok;
}
