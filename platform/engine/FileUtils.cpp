// TEMPORARY file utilities until the storage helper's land; replaced at merge.
#include "engine/FileUtils.h"

#include <plist/plist.h>
#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>

#include "engine/Array.h"
#include "engine/Data.h"
#include "engine/Dictionary.h"
#include "engine/String.h"
#include "engine/Value.h"

namespace engine {

namespace {
FileUtils* s_instance = nullptr;

// Turns a libplist node into engine objects, calling itself for the contents of dictionaries and
// arrays. Types without a case below, such as dates and raw data, give null and are left out by
// the container that holds them.
Object* fromPlist(plist_t node) {
    switch (plist_get_node_type(node)) {
        case PLIST_DICT: {
            Dictionary* d = Dictionary::create();
            plist_dict_iter it = nullptr;
            plist_dict_new_iter(node, &it);
            char* key = nullptr;
            plist_t val = nullptr;
            for (;;) {
                // A null key marks the end. The key is a heap copy to free here; the value still
                // belongs to the tree and must not be freed.
                plist_dict_next_item(node, it, &key, &val);
                if (!key) break;
                if (Object* o = fromPlist(val)) d->setObject(o, key);
                free(key);
                key = nullptr;
            }
            free(it);
            return d;
        }
        case PLIST_ARRAY: {
            Array* a = Array::create();
            // Skipped items close the gap: string, date, string becomes an array of two, so
            // indexes can differ from the file's.
            for (uint32_t i = 0; i < plist_array_get_size(node); ++i)
                if (Object* o = fromPlist(plist_array_get_item(node, i))) a->addObject(o);
            return a;
        }
        case PLIST_STRING: {
            char* s = nullptr;
            plist_get_string_val(node, &s);
            // libplist hands out a heap copy, freed below; a null one becomes an empty string.
            String* r = String::create(s ? s : "");
            free(s);
            return r;
        }
        case PLIST_REAL: {
            double v = 0;
            plist_get_real_val(node, &v);
            return Double::create(v);
        }
        case PLIST_UINT: {
            uint64_t v = 0;
            plist_get_uint_val(node, &v);
            return Integer::create(static_cast<int>(v));
        }
        case PLIST_BOOLEAN: {
            uint8_t v = 0;
            plist_get_bool_val(node, &v);
            return Bool::create(v != 0);
        }
        default:
            return nullptr;
    }
}

// Null for a file that can't be opened, an empty one and one that doesn't parse alike. The tree
// may be freed at the end because fromPlist has built its own objects by then.
Object* readPlist(FileUtils* fu, const std::string& path) {
    std::vector<unsigned char> bytes;
    if (!fu->getFileData(fu->fullPathForFilename(path), bytes) || bytes.empty()) return nullptr;
    plist_t root = nullptr;
    plist_from_memory(reinterpret_cast<const char*>(bytes.data()), static_cast<uint32_t>(bytes.size()), &root);
    if (!root) return nullptr;
    Object* o = fromPlist(root);
    plist_free(root);
    return o;
}
}  // namespace

FileUtils* FileUtils::getInstance() {
    if (!s_instance) s_instance = new FileUtils();
    return s_instance;
}

// The search paths and the writable path go with the instance; the next getInstance() starts with
// none, and pointers fetched earlier are dead.
void FileUtils::destroyInstance() {
    delete s_instance;
    s_instance = nullptr;
}

std::string FileUtils::getWritablePath() { return m_writablePath.empty() ? std::string("/tmp/") : m_writablePath; }
// Kept as given: unlike addSearchPath, no closing slash is added.
void FileUtils::setWritablePath(const std::string& path) { m_writablePath = path; }

void FileUtils::setSearchPaths(const std::vector<std::string>& paths) {
    m_searchPaths.clear();
    for (const std::string& p : paths) addSearchPath(p);
}

void FileUtils::addSearchPath(const std::string& path) {
    // Ends in a slash so that a filename can simply be appended: "data" becomes "data/". An empty
    // path stays empty, since "/" would mean the root directory.
    m_searchPaths.push_back(path.empty() || path.back() == '/' ? path : path + "/");
}

bool FileUtils::isAbsolutePath(const std::string& path) const { return !path.empty() && path[0] == '/'; }

// The first search path holding the file wins, so their order sets the priority. A name found
// nowhere comes back unchanged, and opening it then goes by the working directory.
std::string FileUtils::fullPathForFilename(const std::string& filename) {
    if (filename.empty() || isAbsolutePath(filename)) return filename;
    for (const std::string& dir : m_searchPaths)
        if (isFileExist(dir + filename)) return dir + filename;
    return filename;
}

void FileUtils::purgeCachedEntries() { m_fullPathCache.clear(); }

bool FileUtils::isFileExist(const std::string& path) {
    struct stat st;
    // Regular files only: a directory of that name answers false. The search paths are not tried.
    return !path.empty() && stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// Opens the path as it stands, so resolve it with fullPathForFilename first. `out` is emptied even
// on failure, and an empty file gives true with no bytes, which is why readPlist checks for both.
bool FileUtils::getFileData(const std::string& path, std::vector<unsigned char>& out) {
    out.clear();
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return false;
    unsigned char buf[8192];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) out.insert(out.end(), buf, buf + n);
    std::fclose(f);
    return true;
}

Data* FileUtils::getDataFromFile(const std::string& path) {
    std::vector<unsigned char> bytes;
    if (!getFileData(path, bytes)) return nullptr;
    return Data::create(std::move(bytes));
}

bool FileUtils::writeFile(const std::string& path, const std::vector<unsigned char>& bytes, int) {
    // Existing contents are discarded on opening. A missing parent directory is not created and
    // gives false.
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
    return true;
}

Dictionary* FileUtils::createDictionaryWithContentsOfFile(const std::string& path) {
    // The cast gives null when the root is another type, for example an array.
    return dynamic_cast<Dictionary*>(readPlist(this, path));
}

Array* FileUtils::createArrayWithContentsOfFile(const std::string& path) {
    return dynamic_cast<Array*>(readPlist(this, path));
}

bool FileUtils::writeToFile(Dictionary*, const std::string&) { return false; }
bool FileUtils::writeToFile(Array*, const std::string&) { return false; }
// Makes one level only, and answers false when the directory already exists. The process umask can
// take bits off `mode`.
bool FileUtils::createDirectory(const std::string& path, int mode) { return mkdir(path.c_str(), mode) == 0; }
bool FileUtils::removeFile(const std::string& path) { return std::remove(path.c_str()) == 0; }

}  // namespace engine
