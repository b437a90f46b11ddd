/*
 * Reads entries from a zip file or a plain directory through one interface. open builds the table
 * of names and sizes once, and from then on a null m_zip marks a directory. Lookups go through
 * find, which strips leading slashes, and read checks the range against the recorded size before
 * it touches the source. A file added to the directory after open is therefore not found.
 */
#include "archive/Archive.h"

#include <zip.h>

#include <cstdio>
#include <filesystem>
#include <system_error>

namespace archive {

namespace {

// Drops the whole run of leading slashes: "//a/b" becomes "a/b", and a name made of slashes alone
// becomes empty.
std::string normalise(const std::string& name) {
    size_t start = name.find_first_not_of('/');
    return start == std::string::npos ? std::string() : name.substr(start);
}

void setError(std::string* error, const std::string& text) {
    if (error) *error = text;
}

}  // namespace

Archive* Archive::open(const std::string& path, std::string* error) {
    namespace fs = std::filesystem;
    std::error_code ec;
    if (path.empty()) {
        setError(error, "no path");
        return nullptr;
    }
    if (fs::is_directory(path, ec)) {
        auto* a = new Archive();
        a->m_path = path;
        fs::path root(path);
        for (fs::recursive_directory_iterator it(root, fs::directory_options::skip_permission_denied, ec), end;
             !ec && it != end; it.increment(ec)) {
            if (!it->is_regular_file(ec)) continue;
            std::string rel = fs::relative(it->path(), root, ec).generic_string();
            int64_t size = static_cast<int64_t>(it->file_size(ec));
            // A failed relative call gives an empty path and a failed size call sets ec; either
            // way the file is left out of the table.
            if (!ec && !rel.empty()) a->m_entries[rel] = Entry{size, -1};
            ec.clear();
        }
        return a;
    }
    int code = 0;
    zip_t* z = zip_open(path.c_str(), ZIP_RDONLY, &code);
    if (!z) {
        // With no archive to ask, the reason exists only as a code; the zip_error_t turns it into
        // text and has to be finished afterwards.
        zip_error_t ze;
        zip_error_init_with_code(&ze, code);
        setError(error, path + ": " + zip_error_strerror(&ze));
        zip_error_fini(&ze);
        return nullptr;
    }
    auto* a = new Archive();
    a->m_path = path;
    a->m_zip = z;
    zip_int64_t n = zip_get_num_entries(z, 0);
    for (zip_int64_t i = 0; i < n; ++i) {
        zip_stat_t st;
        zip_stat_init(&st);
        if (zip_stat_index(z, static_cast<zip_uint64_t>(i), 0, &st) != 0) continue;
        // An entry without a known size is left out, because read relies on the size for its range
        // check.
        if (!(st.valid & ZIP_STAT_NAME) || !(st.valid & ZIP_STAT_SIZE)) continue;
        std::string name = normalise(st.name);
        if (name.empty() || name.back() == '/') continue;  // directory entries
        // The first entry of a name counts, as a zip reader finds it.
        a->m_entries.emplace(name, Entry{static_cast<int64_t>(st.size), static_cast<int64_t>(i)});
    }
    return a;
}

Archive::~Archive() {
    // Closes the archive without writing anything back, which suits one opened read-only.
    if (m_zip) zip_discard(m_zip);
}

const Archive::Entry* Archive::find(const std::string& name) const {
    auto it = m_entries.find(normalise(name));
    return it == m_entries.end() ? nullptr : &it->second;
}

bool Archive::contains(const std::string& name) const { return find(name) != nullptr; }

int64_t Archive::fileSize(const std::string& name) const {
    const Entry* e = find(name);
    return e ? e->size : -1;
}

bool Archive::read(const std::string& name, int64_t offset, int64_t size, unsigned char* buffer) const {
    const Entry* e = find(name);
    // Comparing size with what remains after offset avoids a sum that could overflow. For a
    // 100-byte entry, offset 90 takes size 10 but not 11, and offset 100 takes only size 0.
    if (!e || offset < 0 || size < 0 || offset > e->size || size > e->size - offset) return false;
    if (size > 0 && !buffer) return false;
    if (!m_zip) {
        std::string full = m_path + (m_path.back() == '/' ? "" : "/") + normalise(name);
        FILE* f = std::fopen(full.c_str(), "rb");
        if (!f) return false;
        bool ok = std::fseek(f, static_cast<long>(offset), SEEK_SET) == 0 &&
                  std::fread(buffer, 1, static_cast<size_t>(size), f) == static_cast<size_t>(size);
        std::fclose(f);
        return ok;
    }
    zip_file_t* zf = zip_fopen_index(m_zip, static_cast<zip_uint64_t>(e->index), 0);
    if (!zf) return false;
    // Compressed entries cannot seek: read up to the offset and drop it.
    bool ok = true;
    unsigned char skip[8192];
    int64_t toSkip = offset;
    while (ok && toSkip > 0) {
        // An offset of 10000 is skipped as at most 8192 bytes and then the rest; a result of 0
        // means the entry ended too early.
        zip_int64_t n = zip_fread(zf, skip, static_cast<zip_uint64_t>(toSkip < 8192 ? toSkip : 8192));
        if (n <= 0) ok = false;
        else toSkip -= n;
    }
    int64_t done = 0;
    while (ok && done < size) {
        zip_int64_t n = zip_fread(zf, buffer + done, static_cast<zip_uint64_t>(size - done));
        if (n <= 0) ok = false;
        else done += n;
    }
    // The checksum is only tested at the entry's end: read one more byte to reach it.
    if (ok && offset + size == e->size) {
        unsigned char extra;
        // 0 is the clean end of the entry; a further byte or a checksum error (-1) fails the read
        // although the buffer is already filled.
        ok = zip_fread(zf, &extra, 1) == 0;
    }
    // zip_fclose stands first so that the handle is closed even when ok is already false.
    ok = zip_fclose(zf) == 0 && ok;
    return ok;
}

}  // namespace archive
