/*
 * Adds entries to a zip archive whose time, permissions and extra fields do not depend on the
 * clock or on the files' own. For a file, addFile wraps the caller's bytes in a StampedBytes and
 * gives it to libzip as a function source; libzip then calls serve with one command at a time and
 * fetches the bytes when the archive is closed. Both addFile and addFolder pass the new entry's
 * index to stamp, which sets what the entry's records hold. The source and the records take their
 * time from the same two DOS constants, so they agree.
 */
#include "archive/ArchiveStamp.h"

#include <cstring>

namespace {

// libzip's own buffer source reports the wall clock as its time, and classic encryption seals the
// entry's check byte with that time, not with one set on the entry later: the bytes are served by a
// source that reports the stamp's moment instead.
struct StampedBytes {
    // Borrowed from addFile's caller: freeing the source deletes this struct but not the bytes.
    const char* data = nullptr;
    zip_uint64_t size = 0;
    zip_uint64_t at = 0;
    zip_error_t error;
};

zip_int64_t serve(void* state, void* data, zip_uint64_t length, zip_source_cmd_t command) {
    StampedBytes* bytes = static_cast<StampedBytes*>(state);
    switch (command) {
    case ZIP_SOURCE_OPEN:
        bytes->at = 0;
        return 0;
    case ZIP_SOURCE_READ: {
        // Never reads past the end: with size 10 and at 8, a request for 4096 gives 2 bytes, and
        // the next gives 0, which libzip takes as the end.
        const zip_uint64_t n = length < bytes->size - bytes->at ? length : bytes->size - bytes->at;
        if (n > 0) std::memcpy(data, bytes->data + bytes->at, static_cast<size_t>(n));
        bytes->at += n;
        return static_cast<zip_int64_t>(n);
    }
    case ZIP_SOURCE_CLOSE:
        return 0;
    case ZIP_SOURCE_STAT: {
        zip_stat_t* st = ZIP_SOURCE_GET_ARGS(zip_stat_t, data, length, &bytes->error);
        if (!st) return -1;
        zip_stat_init(st);
        st->size = bytes->size;
        st->comp_size = bytes->size;
        // Declared as stored and not encrypted because these are the raw bytes; libzip does any
        // compressing and encrypting itself.
        st->comp_method = ZIP_CM_STORE;
        st->encryption_method = ZIP_EM_NONE;
        st->mtime = ArchiveStamp::moment();
        st->valid = ZIP_STAT_SIZE | ZIP_STAT_COMP_SIZE | ZIP_STAT_COMP_METHOD | ZIP_STAT_ENCRYPTION_METHOD |
                    ZIP_STAT_MTIME;
        return sizeof(zip_stat_t);
    }
    case ZIP_SOURCE_SEEK: {
        const zip_int64_t to = zip_source_seek_compute_offset(bytes->at, bytes->size, data, length, &bytes->error);
        if (to < 0) return -1;
        bytes->at = static_cast<zip_uint64_t>(to);
        return 0;
    }
    case ZIP_SOURCE_TELL:
        return static_cast<zip_int64_t>(bytes->at);
    case ZIP_SOURCE_ERROR:
        return zip_error_to_data(&bytes->error, data, length);
    case ZIP_SOURCE_FREE:
        zip_error_fini(&bytes->error);
        delete bytes;
        return 0;
    case ZIP_SOURCE_SUPPORTS:
        return zip_source_make_command_bitmap(ZIP_SOURCE_OPEN, ZIP_SOURCE_READ, ZIP_SOURCE_CLOSE, ZIP_SOURCE_STAT,
                                              ZIP_SOURCE_SEEK, ZIP_SOURCE_TELL, ZIP_SOURCE_ERROR, ZIP_SOURCE_FREE,
                                              ZIP_SOURCE_SUPPORTS, -1);
    default:
        zip_error_set(&bytes->error, ZIP_ER_OPNOTSUPP, 0);
        return -1;
    }
}

// The time, the permissions and no extra field (a field such as the extended timestamp would carry
// a clock of its own) on the entry just added.
bool stamp(zip_t* archive, zip_uint64_t index, unsigned mode) {
    // The Unix mode belongs in the upper 16 bits of the attributes: 0100644 becomes 0x81A40000.
    return zip_file_set_dostime(archive, index, ArchiveStamp::kDosTime, ArchiveStamp::kDosDate, 0) == 0 &&
           zip_file_set_external_attributes(archive, index, 0, ZIP_OPSYS_UNIX, static_cast<zip_uint32_t>(mode) << 16) ==
               0 &&
           zip_file_extra_field_delete(archive, index, ZIP_EXTRA_FIELD_ALL, ZIP_FL_LOCAL | ZIP_FL_CENTRAL) == 0;
}

}  // namespace

time_t ArchiveStamp::moment() {
    struct tm local {};
    // Unpacks the DOS fields: kDosDate is 33, so the year is 1980 + 0, the month 1 (0 in tm) and
    // the day 1. DOS seconds count in twos.
    local.tm_year = 1980 - 1900 + (kDosDate >> 9);
    local.tm_mon = ((kDosDate >> 5) & 15) - 1;
    local.tm_mday = kDosDate & 31;
    local.tm_hour = kDosTime >> 11;
    local.tm_min = (kDosTime >> 5) & 63;
    local.tm_sec = (kDosTime & 31) * 2;
    local.tm_isdst = -1;
    return mktime(&local);
}

zip_int64_t ArchiveStamp::addFile(zip_t* archive, const std::string& name, const void* data, size_t size,
                                  zip_flags_t flags) {
    StampedBytes* bytes = new StampedBytes();
    bytes->data = static_cast<const char*>(data);
    bytes->size = size;
    zip_error_init(&bytes->error);
    zip_source_t* source = zip_source_function(archive, serve, bytes);
    if (!source) {
        // No source took the state over, so ZIP_SOURCE_FREE will not come and it is freed here.
        zip_error_fini(&bytes->error);
        delete bytes;
        return -1;
    }
    const zip_int64_t index = zip_file_add(archive, name.c_str(), source, flags);
    if (index < 0) {
        // The archive owns the source only once the add succeeds. Until then freeing it is up to
        // this function, and that deletes bytes through serve.
        zip_source_free(source);
        return -1;
    }
    return stamp(archive, static_cast<zip_uint64_t>(index), kFileMode) ? index : -1;
}

zip_int64_t ArchiveStamp::addFolder(zip_t* archive, const std::string& name, zip_flags_t flags) {
    const zip_int64_t index = zip_dir_add(archive, name.c_str(), flags);
    if (index < 0) return -1;
    return stamp(archive, static_cast<zip_uint64_t>(index), kFolderMode) ? index : -1;
}
