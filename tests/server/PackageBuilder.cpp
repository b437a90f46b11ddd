/*
 * Writes zip archives in memory with libzip and can alter their entry names afterwards. build adds
 * the entries one by one, closes the archive into a memory buffer and reads that buffer back as a
 * string; write puts the same bytes into a file. patchNames works on finished bytes without
 * libzip, so it runs on build's result. No state is kept between calls.
 */
#include "server/PackageBuilder.h"

#include <zip.h>

#include <cstring>

#include "archive/ArchiveStamp.h"

namespace standin {

std::string PackageBuilder::build(const Entries& entries, const std::string& password, bool compress,
                                  std::string* error) {
    auto fail = [error](const std::string& why) {
        if (error) *error = why;
        return std::string();
    };
    zip_error_t ze;
    zip_error_init(&ze);
    zip_source_t* target = zip_source_buffer_create(nullptr, 0, 0, &ze);
    if (!target) return fail("buffer");
    // zip_close and zip_discard release the archive's own hold on the source. This extra reference
    // keeps the buffer alive for the read-back at the end, and the exits after a successful open
    // drop it with zip_source_free.
    zip_source_keep(target);
    zip_t* archive = zip_open_from_source(target, ZIP_TRUNCATE, &ze);
    if (!archive) {
        zip_source_free(target);
        return fail("open");
    }
    for (const auto& e : entries) {
        const std::string& name = e.first;
        zip_int64_t index;
        if (!name.empty() && name.back() == '/') {
            index = ArchiveStamp::addFolder(archive, name, ZIP_FL_ENC_RAW);
            if (index < 0) {
                std::string why = "dir " + name + ": " + zip_strerror(archive);
                zip_discard(archive);
                zip_source_free(target);
                return fail(why);
            }
            continue;
        }
        index = ArchiveStamp::addFile(archive, name, e.second.data(), e.second.size(),
                                      ZIP_FL_ENC_RAW | ZIP_FL_OVERWRITE);
        if (index < 0) {
            std::string why = "add " + name + ": " + zip_strerror(archive);
            zip_discard(archive);
            zip_source_free(target);
            return fail(why);
        }
        zip_set_file_compression(archive, static_cast<zip_uint64_t>(index), compress ? ZIP_CM_DEFLATE : ZIP_CM_STORE, 0);
        if (!password.empty() &&
            zip_file_set_encryption(archive, static_cast<zip_uint64_t>(index), ZIP_EM_TRAD_PKWARE, password.c_str()) != 0) {
            std::string why = "encrypt " + name + ": " + zip_strerror(archive);
            zip_discard(archive);
            zip_source_free(target);
            return fail(why);
        }
    }
    if (zip_close(archive) != 0) {
        std::string why = std::string("close: ") + zip_strerror(archive);
        zip_discard(archive);
        zip_source_free(target);
        return fail(why);
    }

    std::string out;
    zip_stat_t st;
    if (zip_source_stat(target, &st) == 0 && zip_source_open(target) == 0) {
        out.resize(static_cast<size_t>(st.size));
        zip_int64_t n = out.empty() ? 0 : zip_source_read(target, &out[0], out.size());
        zip_source_close(target);
        if (n != static_cast<zip_int64_t>(out.size())) out.clear();
    }
    zip_source_free(target);
    return out.empty() ? fail("read back") : out;
}

bool PackageBuilder::write(const std::string& path, const Entries& entries, const std::string& password,
                           bool compress) {
    std::string bytes = build(entries, password, compress);
    if (bytes.empty()) return false;
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    // fclose stands first so that the file is closed even after a short write; its result counts
    // because buffered bytes may be written only then.
    return std::fclose(f) == 0 && ok;
}

std::string PackageBuilder::patchNames(const std::string& archive, const std::string& marker,
                                       const std::string& replacement) {
    std::string out = archive;
    // A different length would shift the later bytes and break the name lengths and offsets stored
    // in the headers, so such a call returns the archive unchanged.
    if (marker.empty() || marker.size() != replacement.size()) return out;
    auto u16 = [&out](size_t at) {
        return static_cast<size_t>(static_cast<unsigned char>(out[at]) | (static_cast<unsigned char>(out[at + 1]) << 8));
    };
    auto patch = [&](size_t nameAt, size_t nameLen) {
        // A match has to lie wholly inside the name: with nameAt 30, nameLen 5 and a 3-byte marker
        // it may start at 30 to 32. The search resumes after each replacement, so replaced bytes
        // are not matched again.
        for (size_t p = out.find(marker, nameAt); p != std::string::npos && p + marker.size() <= nameAt + nameLen;
             p = out.find(marker, p + marker.size()))
            out.replace(p, marker.size(), replacement);
    };
    // A local header is 30 bytes long with the name length at 26, a central one 46 bytes with it
    // at 28; the name follows directly. The size tests keep the length reads inside the archive.
    for (size_t i = 0; i + 4 <= out.size(); ++i) {
        if (out.compare(i, 4, "PK\x03\x04", 4) == 0 && i + 30 <= out.size()) patch(i + 30, u16(i + 26));
        else if (out.compare(i, 4, "PK\x01\x02", 4) == 0 && i + 46 <= out.size()) patch(i + 46, u16(i + 28));
    }
    return out;
}

}  // namespace standin
