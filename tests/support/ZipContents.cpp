#include "support/ZipContents.h"

#include <zip.h>

#include <cstdio>
#include <filesystem>

#include "archive/ArchiveStamp.h"

namespace testsupport {

namespace {

// The archive over the bytes, which the caller keeps while it is open; null with the reason.
zip_t* open(const std::string& zip, std::string& error) {
    zip_error_t why;
    zip_error_init(&why);
    zip_source_t* source = zip_source_buffer_create(zip.data(), zip.size(), 0, &why);
    zip_t* archive = source ? zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &why) : nullptr;
    if (!archive) {
        error = zip_error_strerror(&why);
        if (source) zip_source_free(source);
    }
    zip_error_fini(&why);
    return archive;
}

}  // namespace

bool ZipContents::unpack(const std::string& zip, const std::string& password, Entries& out, std::string& error) {
    out.clear();
    zip_t* archive = open(zip, error);
    if (!archive) return false;
    const zip_int64_t count = zip_get_num_entries(archive, 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        const zip_uint64_t index = static_cast<zip_uint64_t>(i);
        zip_stat_t st;
        zip_stat_init(&st);
        const char* key = password.empty() ? nullptr : password.c_str();
        zip_file_t* file = zip_stat_index(archive, index, ZIP_FL_ENC_RAW, &st) == 0
                               ? zip_fopen_index_encrypted(archive, index, 0, key)
                               : nullptr;
        std::string bytes(file ? static_cast<size_t>(st.size) : 0, '\0');
        const zip_int64_t n = file && !bytes.empty() ? zip_fread(file, &bytes[0], bytes.size()) : 0;
        if (!file || n != static_cast<zip_int64_t>(bytes.size())) {
            error = std::string(st.name ? st.name : "entry " + std::to_string(i)) + ": " +
                    (file ? zip_file_strerror(file) : zip_strerror(archive));
            if (file) zip_fclose(file);
            zip_discard(archive);
            return false;
        }
        zip_fclose(file);
        out.emplace_back(st.name, std::move(bytes));
    }
    zip_discard(archive);
    return true;
}

std::string ZipContents::unstamped(const std::string& zip) {
    std::string error;
    zip_t* archive = open(zip, error);
    if (!archive) return "not a zip: " + error;
    std::string found;
    const zip_int64_t count = zip_get_num_entries(archive, 0);
    for (zip_int64_t i = 0; i < count && found.empty(); ++i) {
        const zip_uint64_t index = static_cast<zip_uint64_t>(i);
        zip_stat_t st;
        zip_uint8_t system = 0;
        zip_uint32_t attributes = 0;
        if (zip_stat_index(archive, index, ZIP_FL_ENC_RAW, &st) != 0 ||
            zip_file_get_external_attributes(archive, index, 0, &system, &attributes) != 0) {
            found = "entry " + std::to_string(i) + ": " + zip_strerror(archive);
            break;
        }
        const std::string name = st.name;
        const bool folder = !name.empty() && name.back() == '/';
        const unsigned mode = folder ? ArchiveStamp::kFolderMode : ArchiveStamp::kFileMode;
        const int extras = zip_file_extra_fields_count(archive, index, ZIP_FL_LOCAL | ZIP_FL_CENTRAL);
        char what[160];
        if (st.mtime != ArchiveStamp::moment())
            std::snprintf(what, sizeof what, "its time is %lld, not the stamp's %lld", static_cast<long long>(st.mtime),
                          static_cast<long long>(ArchiveStamp::moment()));
        else if (system != ZIP_OPSYS_UNIX || attributes != mode << 16)
            std::snprintf(what, sizeof what, "its system and attributes are %u, %o, not %u, %o", system,
                          static_cast<unsigned>(attributes >> 16), ZIP_OPSYS_UNIX, mode);
        else if (extras != 0)
            std::snprintf(what, sizeof what, "it has %d extra fields", extras);
        else
            continue;
        found = name + ": " + what;
    }
    zip_discard(archive);
    return found;
}

bool ZipContents::copyWithEntry(const std::string& from, const std::string& to, const std::string& name,
                                const std::string& bytes, std::string& error) {
    std::error_code ec;
    std::filesystem::copy_file(from, to, std::filesystem::copy_options::overwrite_existing, ec);
    if (ec) {
        error = ec.message();
        return false;
    }
    int code = 0;
    zip_t* archive = zip_open(to.c_str(), 0, &code);
    if (!archive) {
        error = "cannot open " + to + " (libzip error " + std::to_string(code) + ")";
        return false;
    }
    const zip_int64_t entry = zip_name_locate(archive, name.c_str(), 0);
    if (entry < 0) {
        error = "no entry " + name;
        zip_discard(archive);
        return false;
    }
    zip_source_t* source = zip_source_buffer(archive, bytes.data(), bytes.size(), 0);
    if (!source || zip_file_replace(archive, static_cast<zip_uint64_t>(entry), source, 0) != 0) {
        error = zip_strerror(archive);
        if (source) zip_source_free(source);
        zip_discard(archive);
        return false;
    }
    if (zip_close(archive) != 0) {
        error = zip_strerror(archive);
        zip_discard(archive);
        return false;
    }
    return true;
}

}  // namespace testsupport
