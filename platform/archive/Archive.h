#pragma once
// One archive of the binder: a zip file or a directory, opened once with its table of contents
// (entry name -> size). Names are relative ("ccbRes/a.png"); a leading "/" is ignored on lookup.
// Reads go back to the source each time.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

typedef struct zip zip_t;

namespace archive {

class Archive {
public:
    // Null when the path is neither a readable zip file nor a directory (the reason in *error).
    static Archive* open(const std::string& path, std::string* error = nullptr);
    ~Archive();
    Archive(const Archive&) = delete;
    Archive& operator=(const Archive&) = delete;

    const std::string& path() const { return m_path; }
    bool isDirectory() const { return m_zip == nullptr; }
    bool contains(const std::string& name) const;
    // Bytes of the entry; -1 when there is none.
    int64_t fileSize(const std::string& name) const;
    // `size` bytes from `offset` into buffer; false when the entry is absent, the range is
    // outside it or the source cannot be read (a damaged entry included).
    bool read(const std::string& name, int64_t offset, int64_t size, unsigned char* buffer) const;
    size_t entryCount() const { return m_entries.size(); }

private:
    struct Entry {
        int64_t size;
        int64_t index;  // zip entry index; unused for directories
    };

    Archive() = default;
    const Entry* find(const std::string& name) const;

    std::string m_path;
    zip_t* m_zip = nullptr;
    std::map<std::string, Entry> m_entries;
};

}  // namespace archive
