#pragma once
// What every archive the project generates carries in place of the clock and of the builder's
// account: one fixed time, no extra fields, fixed permissions. Two builds of the same content are
// then the same bytes (classic encryption's random header aside), on any machine and at any hour.
#include <zip.h>

#include <cstddef>
#include <ctime>
#include <string>

class ArchiveStamp {
public:
    // 1 January 1980, 00:00:00, the earliest moment the format holds, as its DOS time and date.
    static constexpr zip_uint16_t kDosTime = 0;
    static constexpr zip_uint16_t kDosDate = (0 << 9) | (1 << 5) | 1;
    // The Unix permissions of a file entry and of a folder entry.
    static constexpr unsigned kFileMode = 0100644;
    static constexpr unsigned kFolderMode = 040755;

    // Adds name as a file of size bytes at data, which the caller keeps until the archive is
    // closed or discarded. Its index, or -1 with the archive's error set.
    static zip_int64_t addFile(zip_t* archive, const std::string& name, const void* data, size_t size,
                               zip_flags_t flags = 0);
    // Adds name (ending in "/") as a folder entry. Its index, or -1 with the archive's error set.
    static zip_int64_t addFolder(zip_t* archive, const std::string& name, zip_flags_t flags = 0);

    // The stamp's moment as the library reads a stat's time: the DOS time and date in local time.
    static time_t moment();
};
