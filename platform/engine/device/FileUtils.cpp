/*
 * Finds, reads and writes files, and turns property lists into engine objects and back. A name is
 * resolved through the search paths and a cache, read whole into bytes and, for a property list,
 * checked, parsed by libplist and rebuilt as engine objects. Writing runs the other way and ends
 * in writeFile(), which replaces the target in one step. Both conversions share an ok flag down
 * the recursion, so nesting that is too deep drops the whole result. Paths and cache belong to one
 * shared object, which setInstance() can swap while carrying the settings over.
 */
#include "engine/device/FileUtils.h"

#include <fcntl.h>
#include <plist/plist.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

#include "engine/base/Array.h"
#include "engine/base/Data.h"
#include "engine/base/Dictionary.h"
#include "engine/base/FaultInjection.h"
#include "engine/base/TestPoint.h"
#include "engine/base/Log.h"
#include "engine/base/String.h"
#include "engine/base/Value.h"
#include "engine/device/MissingFiles.h"

namespace engine {

namespace {

FileUtils* s_instance = nullptr;
// Objects replaced by setInstance(): a caller may still hold one, so they live until destroyInstance()
// (the list itself is never destroyed, so that they stay reachable to the end).
std::vector<FileUtils*>& retired() {
    static auto* list = new std::vector<FileUtils*>();
    return *list;
}

// Deeper nesting than this is not something we write; it also stops a container that holds
// itself from recursing without end.
constexpr int kMaxPlistDepth = 512;

// An empty path stays empty: in the search list it stands for the root, and a slash would turn it
// into "/".
std::string withSlash(std::string path) {
    if (!path.empty() && path.back() != '/') path += '/';
    return path;
}

// stat() follows symbolic links, so a link to a regular file counts, while a directory does not.
bool isRegularFile(const std::string& path) {
    struct stat st {};
    return !path.empty() && stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

std::string homeDirectory() {
    const char* home = getenv("HOME");
    if (home && *home) return home;
    if (const passwd* pw = getpwuid(getuid()))
        if (pw->pw_dir && *pw->pw_dir) return pw->pw_dir;
    return ".";
}

// Fixes a relative path to the current directory now, so a later chdir() does not move it: "data"
// under "/app" becomes "/app/data".
std::string absolute(const std::string& path) {
    if (path.empty() || path[0] == '/') return path;
    char cwd[PATH_MAX];
    if (!getcwd(cwd, sizeof cwd)) return path;
    return std::string(cwd) + "/" + path;
}

// True when the bytes can stand as XML character data: valid UTF-8 without control
// characters other than tab, line feed and carriage return.
bool isXmlText(const std::string& s) {
    const auto* p = reinterpret_cast<const unsigned char*>(s.data());
    size_t n = s.size(), i = 0;
    while (i < n) {
        unsigned char c = p[i];
        if (c < 0x80) {
            if (c < 0x20 && c != '\t' && c != '\n' && c != '\r') return false;
            ++i;
            continue;
        }
        int extra;
        unsigned int cp;
        // The lead byte gives the number of continuation bytes and the top bits of the code point.
        // For C3 A9, extra is 1 and cp starts at 3; the loop then makes (3 << 6) | 0x29 = 0xE9. C0
        // and C1 are left out because they could only start overlong forms.
        if (c >= 0xc2 && c <= 0xdf) { extra = 1; cp = c & 0x1f; }
        else if (c >= 0xe0 && c <= 0xef) { extra = 2; cp = c & 0x0f; }
        else if (c >= 0xf0 && c <= 0xf4) { extra = 3; cp = c & 0x07; }
        else return false;
        for (int k = 1; k <= extra; ++k) {
            if (i + k >= n || (p[i + k] & 0xc0) != 0x80) return false;
            cp = (cp << 6) | (p[i + k] & 0x3f);
        }
        // Refuses overlong forms, such as E0 80 80, and values past the last code point.
        if ((extra == 2 && cp < 0x800) || (extra == 3 && (cp < 0x10000 || cp > 0x10ffff))) return false;
        // Surrogates and the two noncharacters are well-formed bit patterns but not allowed in
        // XML.
        if ((cp >= 0xd800 && cp <= 0xdfff) || cp == 0xfffe || cp == 0xffff) return false;
        i += extra + 1;
    }
    return true;
}

// --- property list → engine objects (each result carries one reference) ---

Object* objectFromNode(plist_t node, int depth, bool& ok) {
    if (depth > kMaxPlistDepth) {
        ok = false;
        return nullptr;
    }
    switch (plist_get_node_type(node)) {
    case PLIST_STRING: {
        uint64_t len = 0;
        const char* p = plist_get_string_ptr(node, &len);
        return new String(p ? std::string(p, static_cast<size_t>(len)) : std::string());
    }
    case PLIST_UINT: {
        uint64_t u = 0;
        plist_get_uint_val(node, &u);
        // A negative number arrives as its 64-bit two's complement, so the cast restores it: 2^64
        // - 1 becomes -1. nodeFromObject() widens through int64_t for the same reason.
        auto v = static_cast<int64_t>(u);
        if (v >= INT_MIN && v <= INT_MAX) return new Integer(static_cast<int>(v));
        // Up to 2^53 a double holds each integer exactly. So 3000000000, too big for int, becomes
        // a Double, while 9007199254740993 becomes text rather than lose its last digit.
        constexpr int64_t kExactInDouble = int64_t(1) << 53;
        if (v >= -kExactInDouble && v <= kExactInDouble) return new Double(static_cast<double>(v));
        return new String(std::to_string(v));
    }
    case PLIST_REAL: {
        double d = 0;
        plist_get_real_val(node, &d);
        return new Double(d);
    }
    case PLIST_BOOLEAN: {
        uint8_t b = 0;
        plist_get_bool_val(node, &b);
        return new Bool(b != 0);
    }
    // nodeFromObject() stores text that XML cannot carry as data, so data is read back as a String
    // with its bytes intact.
    case PLIST_DATA: {
        uint64_t len = 0;
        const char* p = plist_get_data_ptr(node, &len);
        return new String(p ? std::string(p, static_cast<size_t>(len)) : std::string());
    }
    case PLIST_DATE: {
        int32_t sec = 0, usec = 0;
        plist_get_date_val(node, &sec, &usec);
        // Property-list dates count from 2001-01-01 00:00:00 UTC.
        time_t t = static_cast<time_t>(sec) + 978307200;
        struct tm tm {};
        gmtime_r(&t, &tm);
        char buf[32];
        strftime(buf, sizeof buf, "%Y-%m-%dT%H:%M:%SZ", &tm);
        return new String(buf);
    }
    case PLIST_ARRAY: {
        auto* array = new Array();
        uint32_t n = plist_array_get_size(node);
        for (uint32_t i = 0; i < n && ok; ++i) {
            // A null result with ok still true is an item of a kind that has no engine object. It
            // is left out, and the items after it move up one index.
            Object* o = objectFromNode(plist_array_get_item(node, i), depth + 1, ok);
            if (o) {
                array->addObject(o);
                // Drops the reference that came with the result, leaving the object to the
                // container.
                o->release();
            }
        }
        // The half-built container is dropped, and since ok stays false each level above does the
        // same.
        if (!ok) {
            array->release();
            return nullptr;
        }
        return array;
    }
    case PLIST_DICT: {
        auto* dict = new Dictionary();
        plist_dict_iter it = nullptr;
        plist_dict_new_iter(node, &it);
        while (it && ok) {
            char* key = nullptr;
            plist_t value = nullptr;
            plist_dict_next_item(node, it, &key, &value);
            // No value means the iteration has ended. The key is a heap copy made for the caller,
            // so it is freed on this path as well as after use.
            if (!value) {
                free(key);
                break;
            }
            Object* o = objectFromNode(value, depth + 1, ok);
            if (o) {
                dict->setObject(o, key ? key : "");
                o->release();
            }
            free(key);
        }
        free(it);
        if (!ok) {
            dict->release();
            return nullptr;
        }
        return dict;
    }
    default:
        return nullptr;  // keys, UIDs: nothing an engine object stands for
    }
}

// --- engine objects → property list (null: skipped) ---

plist_t nodeFromObject(Object* object, int depth, bool& ok) {
    if (depth > kMaxPlistDepth) {
        ok = false;
        return nullptr;
    }
    if (auto* s = dynamic_cast<String*>(object)) {
        // isXmlText() refuses zero bytes, so passing a C string here cannot cut the text short.
        if (isXmlText(s->str())) return plist_new_string(s->getCString());
        return plist_new_data(s->str().data(), s->length());
    }
    if (auto* i = dynamic_cast<Integer*>(object))
        return plist_new_uint(static_cast<uint64_t>(static_cast<int64_t>(i->getValue())));
    if (auto* f = dynamic_cast<Float*>(object)) return plist_new_real(f->getValue());
    if (auto* d = dynamic_cast<Double*>(object)) return plist_new_real(d->getValue());
    if (auto* b = dynamic_cast<Bool*>(object)) return plist_new_bool(b->getValue() ? 1 : 0);
    if (auto* data = dynamic_cast<Data*>(object))
        return plist_new_data(reinterpret_cast<const char*>(data->getBytes()), data->getSize());
    if (auto* array = dynamic_cast<Array*>(object)) {
        plist_t node = plist_new_array();
        for (unsigned int i = 0; i < array->count() && ok; ++i) {
            plist_t item = nodeFromObject(array->objectAtIndex(i), depth + 1, ok);
            // The parent node takes ownership of the item, so freeing the parent on failure frees
            // the items already appended too.
            if (item) plist_array_append_item(node, item);
        }
        if (!ok) {
            plist_free(node);
            return nullptr;
        }
        return node;
    }
    if (auto* dict = dynamic_cast<Dictionary*>(object)) {
        plist_t node = plist_new_dict();
        for (const Dictionary::Entry& e : *dict) {
            if (!ok) break;
            // The key is an XML string with no data form to fall back on, so the entry is skipped
            // and the rest of the dictionary is still written.
            if (!isXmlText(e.first)) {
                log("FileUtils: skipped a dictionary entry whose key is not valid XML text");
                continue;
            }
            plist_t item = nodeFromObject(e.second, depth + 1, ok);
            if (item) plist_dict_set_item(node, e.first.c_str(), item);
        }
        if (!ok) {
            plist_free(node);
            return nullptr;
        }
        return node;
    }
    // Null and classes without a property-list form end here with ok untouched, so a container
    // merely leaves them out.
    return nullptr;
}

// Reads width bytes, most significant first: 01 02 gives 258. Callers keep width at 8 or less,
// which is what the result can hold.
uint64_t bigEndian(const unsigned char* p, size_t width) {
    uint64_t v = 0;
    for (size_t i = 0; i < width; ++i) v = (v << 8) | p[i];
    return v;
}

// libplist 2.2 aborts the process (an assertion in its key reader) on a dictionary key that
// holds a NUL byte, and it offers no way to read a key with its length. We never write such
// keys, so a binary list whose dictionaries hold one, or whose dictionaries and keys do not
// decode plainly, is refused before libplist sees it.
bool binaryPlistKeysAreSafe(const std::vector<unsigned char>& b) {
    if (b.size() < 8 || memcmp(b.data(), "bplist00", 8) != 0) return true;  // not binary
    // A binary list has at least its 8-byte header and the 32-byte trailer; the trailer arithmetic
    // below relies on that.
    if (b.size() < 8 + 32) return false;
    const size_t end = b.size();
    const unsigned char* trailer = b.data() + end - 32;
    // The trailer holds the byte widths of table offsets and object references, the number of
    // objects, and the position of the offset table.
    const size_t offsetSize = trailer[6], refSize = trailer[7];
    const uint64_t count = bigEndian(trailer + 8, 8), table = bigEndian(trailer + 24, 8);
    if (offsetSize == 0 || offsetSize > 8 || refSize == 0 || refSize > 8) return false;
    // Dividing avoids the overflow that count * offsetSize could have. With end 100, table 60 and
    // two-byte offsets, at most 20 objects fit. This bound is what keeps the table reads in
    // objectAt() inside the buffer.
    if (table >= end || count > (end - table) / offsetSize) return false;
    auto objectAt = [&](uint64_t ref, size_t& at) {
        if (ref >= count) return false;
        uint64_t offset = bigEndian(b.data() + table + ref * offsetSize, offsetSize);
        // Offsets below 8 would point into the header.
        if (offset < 8 || offset >= end) return false;
        at = static_cast<size_t>(offset);
        return true;
    };
    // An object's element count: its low nibble, or an integer object that follows.
    auto lengthOf = [&](size_t at, uint64_t& length, size_t& body) {
        body = at + 1;
        if ((b[at] & 0x0f) != 0x0f) {
            length = b[at] & 0x0f;
            return true;
        }
        // A low nibble of 15 means the count did not fit, and an integer object of 1, 2, 4 or 8
        // bytes follows. For DF 10 14, width is 1, length is 20 and body ends up three bytes after
        // at.
        if (body >= end || (b[body] & 0xf0) != 0x10 || (b[body] & 0x0f) > 3) return false;
        const size_t width = size_t(1) << (b[body] & 0x0f);
        if (width > end - body - 1) return false;
        length = bigEndian(&b[body + 1], width);
        body += 1 + width;
        return true;
    };
    // Walks the flat object table instead of following the tree, so lists that refer to themselves
    // cannot make it loop.
    for (uint64_t i = 0; i < count; ++i) {
        size_t at = 0;
        if (!objectAt(i, at) || (b[at] >> 4) != 0xd) continue;
        uint64_t entries = 0;
        size_t refs = 0;
        // A dictionary's key references come before its value references, so the first entries
        // references are the ones to read.
        if (!lengthOf(at, entries, refs) || entries > (end - refs) / refSize) return false;
        for (uint64_t k = 0; k < entries; ++k) {
            size_t key = 0, body = 0;
            uint64_t length = 0;
            if (!objectAt(bigEndian(&b[refs + k * refSize], refSize), key)) return false;
            const unsigned type = b[key] >> 4;
            if (type != 0x5 && type != 0x6) return false;
            // Type 5 is ASCII and type 6 is UTF-16, whose length counts two-byte units.
            const size_t unit = type == 0x6 ? 2 : 1;
            if (!lengthOf(key, length, body) || length > (end - body) / unit) return false;
            for (uint64_t c = 0; c < length; ++c) {
                const unsigned char* ch = &b[body + c * unit];
                // In UTF-16 a single zero byte is normal ("A" is 00 41), so both bytes must be
                // zero to make a NUL.
                if (ch[0] == 0 && (unit == 1 || ch[1] == 0)) return false;
            }
        }
    }
    return true;
}

// Reads a property list whose root is of the wanted kind; null otherwise.
Object* readPlist(FileUtils* fu, const std::string& path, plist_type rootKind) {
    std::vector<unsigned char> bytes;
    // libplist takes a 32-bit length, so a larger file is refused rather than cut by the cast
    // below.
    if (!fu->getFileData(path, bytes) || bytes.empty() || bytes.size() > UINT32_MAX) return nullptr;
    if (!binaryPlistKeysAreSafe(bytes)) {
        log("FileUtils: refused %s (a dictionary key that does not read plainly)", path.c_str());
        return nullptr;
    }
    plist_t root = nullptr;
    plist_from_memory(reinterpret_cast<const char*>(bytes.data()), static_cast<uint32_t>(bytes.size()), &root);
    if (!root) return nullptr;
    Object* result = nullptr;
    // Checking the kind before converting is what lets the callers static_cast the result to
    // Dictionary or Array.
    if (plist_get_node_type(root) == rootKind) {
        bool ok = true;
        result = objectFromNode(root, 0, ok);
        if (result) result->autorelease();
    }
    plist_free(root);
    return result;
}

// The whole XML text is built in memory before the disk is touched, so a failed conversion leaves
// an existing file as it was.
bool writePlist(FileUtils* fu, Object* object, const std::string& path) {
    if (!object || path.empty()) return false;
    bool ok = true;
    plist_t root = nodeFromObject(object, 0, ok);
    if (!root) {
        log("FileUtils: nothing written to %s (nesting too deep or a container holds itself)", path.c_str());
        return false;
    }
    char* xml = nullptr;
    uint32_t length = 0;
    plist_to_xml(root, &xml, &length);
    plist_free(root);
    if (!xml) return false;
    std::vector<unsigned char> bytes(xml, xml + length);
    plist_to_xml_free(xml);
    // Mode 0600 leaves the file readable and writable by its owner alone.
    return fu->writeFile(path, bytes, 0600);
}

}  // namespace

FileUtils* FileUtils::getInstance() {
    if (!s_instance) s_instance = new FileUtils();
    return s_instance;
}

// Also deletes the replaced objects, so no pointer got from getInstance() may be used afterwards.
// The next getInstance() makes a fresh object with default settings.
void FileUtils::destroyInstance() {
    delete s_instance;
    s_instance = nullptr;
    for (FileUtils* old : retired()) delete old;
    retired().clear();
}

// Takes ownership: utils must come from new, and destroyInstance() deletes it. Null acts as
// destroyInstance().
void FileUtils::setInstance(FileUtils* utils) {
    if (utils == s_instance) return;
    if (!utils) return destroyInstance();
    if (utils && s_instance) {
        // The settings stay with the shared object, whichever class serves them.
        utils->m_writablePath = s_instance->m_writablePath;
        // Readiness and cached paths are not carried over: the new object checks the directory
        // itself and may resolve names differently.
        utils->m_writableReady = false;
        utils->m_searchPaths = s_instance->m_searchPaths;
        utils->m_fullPathCache.clear();
    }
    if (s_instance) retired().push_back(s_instance);
    s_instance = utils;
}

// Settles the path on first use and creates the directory. A failure is not remembered, so the
// next call tries again.
bool FileUtils::ensureWritablePath() {
    if (m_writablePath.empty()) {
        const char* env = getenv("VOSK_WRITABLE_DIR");
        // An empty variable counts as unset. With HOME at /home/a the default becomes
        // "/home/a/.local/share/vosk/".
        std::string dir = env && *env ? std::string(env) : homeDirectory() + "/.local/share/vosk/";
        m_writablePath = withSlash(absolute(dir));
        m_writableReady = false;
    }
    if (!m_writableReady) {
        m_writableReady = createDirectory(m_writablePath, 0700);
        if (!m_writableReady) log("FileUtils: cannot create the writable directory %s", m_writablePath.c_str());
    }
    return m_writableReady;
}

// The path is returned even when its directory could not be created.
std::string FileUtils::getWritablePath() {
    ensureWritablePath();
    return m_writablePath;
}

void FileUtils::setWritablePath(const std::string& path) {
    // An empty path goes back to the default.
    m_writablePath = path.empty() ? std::string() : withSlash(absolute(path));
    m_writableReady = false;
}

// Replaces the list, keeping the first of equal entries and ending with the root: {"a", "a/", "b"}
// becomes "a/", "b/", "".
void FileUtils::setSearchPaths(const std::vector<std::string>& paths) {
    m_searchPaths.clear();
    for (const std::string& p : paths) {
        std::string sp = withSlash(p);
        if (sp.empty()) continue;  // the root goes last, below
        bool seen = false;
        for (const std::string& q : m_searchPaths) seen = seen || q == sp;
        if (!seen) m_searchPaths.push_back(sp);
    }
    m_searchPaths.push_back("");
    // Cached results came from the old list and could now point to the wrong file.
    purgeCachedEntries();
}

void FileUtils::addSearchPath(const std::string& path) {
    std::string sp = withSlash(path);
    if (sp.empty()) return;
    for (const std::string& q : m_searchPaths)
        if (q == sp) return;
    // The root stays last.
    auto pos = m_searchPaths.end();
    if (!m_searchPaths.empty() && m_searchPaths.back().empty()) --pos;
    // Adding "b" to "a/", "" gives "a/", "b/", "", so names relative to the working directory are
    // still tried last.
    m_searchPaths.insert(pos, sp);
    purgeCachedEntries();
}

bool FileUtils::isAbsolutePath(const std::string& path) const { return !path.empty() && path[0] == '/'; }

std::string FileUtils::fullPathForFilename(const std::string& filename) { return fullPathOnDisk(filename); }

// Tries the search paths in order, and the first regular file wins. When none holds the name it
// comes back unchanged, so a result does not prove that the file exists.
std::string FileUtils::fullPathOnDisk(const std::string& filename) {
    if (filename.empty() || isAbsolutePath(filename)) return filename;
    auto cached = m_fullPathCache.find(filename);
    // A hit is returned without looking at the disk again, so purgeCachedEntries() is needed when
    // a file appears in an earlier search path.
    if (cached != m_fullPathCache.end()) return cached->second;
    for (const std::string& sp : m_searchPaths) {
        std::string candidate = sp + filename;
        if (isRegularFile(candidate)) {
            m_fullPathCache.emplace(filename, candidate);
            return candidate;
        }
    }
    // Not cached: the file may appear later (downloads).
    return filename;
}

void FileUtils::purgeCachedEntries() { m_fullPathCache.clear(); }

bool FileUtils::isFileExist(const std::string& path) {
    if (isRegularFile(isAbsolutePath(path) ? path : fullPathForFilename(path))) return true;
    // A name no search path holds is content the caller lacks; absolute paths are its own files.
    if (!isAbsolutePath(path)) MissingFiles::noteFile(path);
    return false;
}

// An empty file gives true with empty out, so callers must test the result and not the size to
// detect failure.
bool FileUtils::getFileData(const std::string& path, std::vector<unsigned char>& out) {
    out.clear();
    if (path.empty()) return false;
    if (readFileOnDisk(fullPathForFilename(path), out)) return true;
    if (!isAbsolutePath(path)) MissingFiles::noteFile(path);
    return false;
}

bool FileUtils::readFileOnDisk(const std::string& full, std::vector<unsigned char>& out) {
    out.clear();
    if (full.empty()) return false;
    int fd = open(full.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat st {};
    // Asks about the open descriptor, so the check and the reads concern the same file. Opening a
    // directory for reading succeeds, hence the test.
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        close(fd);
        return false;
    }
    // The size is just a hint: the loop reads until the end, even if the file has grown since.
    out.reserve(static_cast<size_t>(st.st_size));
    unsigned char buf[65536];
    for (;;) {
        ssize_t n = read(fd, buf, sizeof buf);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            close(fd);
            // Bytes read before the error are dropped, so callers never get part of a file.
            out.clear();
            return false;
        }
        if (n == 0) break;
        out.insert(out.end(), buf, buf + n);
    }
    close(fd);
    return true;
}

Data* FileUtils::getDataFromFile(const std::string& path) {
    std::vector<unsigned char> bytes;
    if (!getFileData(path, bytes)) return nullptr;
    return Data::create(std::move(bytes));
}

bool FileUtils::writeFile(const std::string& path, const std::vector<unsigned char>& bytes, int mode) {
    if (path.empty() || path.back() == '/') return false;
    // Write beside the target and rename over it, so readers never see half a file.
    std::string tmp = path + ".tmp-XXXXXX";
    // mkostemp() replaces the X's inside tmp with the name it chose, which the rename and the
    // unlink below rely on.
    int fd = FaultInjection::shouldFail("file open") ? -1 : mkostemp(tmp.data(), O_CLOEXEC);
    if (fd < 0) return false;
    // Sets the exact mode, since mkostemp() creates the file as 0600 and fchmod() ignores the
    // umask.
    bool ok = fchmod(fd, static_cast<mode_t>(mode & 07777)) == 0;
    size_t done = 0;
    // write() may take less than it is given: if 60 of 100 bytes go out, the next round sends the
    // remaining 40 from offset 60.
    while (ok && done < bytes.size()) {
        ssize_t n = FaultInjection::shouldFail("file write") ? (errno = EIO, -1)
                                                            : write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        // Zero counts as failure, as retrying without progress could loop forever.
        if (n <= 0) ok = false;
        else done += static_cast<size_t>(n);
    }
    // The contents must reach the disk before the rename, or a power cut could leave the new name
    // on an incomplete file.
    ok = ok && fsync(fd) == 0;
    // close() stands on the left so that it runs even after a failure; the other order would leak
    // the descriptor.
    ok = close(fd) == 0 && ok;
    ok = ok && !FaultInjection::shouldFail("file rename") && rename(tmp.c_str(), path.c_str()) == 0;
    if (!ok) {
        log("FileUtils: cannot write %s (%s)", path.c_str(), strerror(errno));
        unlink(tmp.c_str());
        return false;
    }
    TestPoint::reach("file renamed", path.c_str());
    // The rename lives in the folder: a power cut before the folder reaches the disk may undo it.
    const size_t slash = path.rfind('/');
    // The folder of "saves/a.plist" is "saves/"; a bare name lies in the current directory.
    const std::string folder = slash == std::string::npos ? std::string(".") : path.substr(0, slash + 1);
    // The file is in place either way, so a failure here is only logged.
    int dirFd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd < 0 || fsync(dirFd) != 0) log("FileUtils: cannot sync the folder of %s (%s)", path.c_str(), strerror(errno));
    if (dirFd >= 0) close(dirFd);
    return true;
}

Dictionary* FileUtils::createDictionaryWithContentsOfFile(const std::string& path) {
    return static_cast<Dictionary*>(readPlist(this, path, PLIST_DICT));
}

Array* FileUtils::createArrayWithContentsOfFile(const std::string& path) {
    return static_cast<Array*>(readPlist(this, path, PLIST_ARRAY));
}

// The path is used as given, without the search paths that apply when reading.
bool FileUtils::writeToFile(Dictionary* dictionary, const std::string& path) {
    return writePlist(this, dictionary, path);
}

bool FileUtils::writeToFile(Array* array, const std::string& path) { return writePlist(this, array, path); }

// Creates each missing level in turn: "/a/b" makes "/a", then "/a/b". The mode applies to new
// directories and leaves existing ones alone.
bool FileUtils::createDirectory(const std::string& path, int mode) {
    if (path.empty()) return false;
    std::string prefix;
    size_t pos = 0;
    while (pos <= path.size()) {
        size_t next = path.find('/', pos);
        if (next == std::string::npos) next = path.size();
        prefix = path.substr(0, next);
        pos = next + 1;
        if (prefix.empty()) continue;  // the leading "/"
        if (mkdir(prefix.c_str(), static_cast<mode_t>(mode)) != 0 && errno != EEXIST) return false;
    }
    struct stat st {};
    // EEXIST is also what mkdir() reports when a plain file has the name, so the final stat
    // decides whether a directory is there.
    return stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// Also false when the file does not exist.
bool FileUtils::removeFile(const std::string& path) { return !path.empty() && unlink(path.c_str()) == 0; }

}  // namespace engine
