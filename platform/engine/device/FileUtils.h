#pragma once
// File access of the engine: the writable directory, search paths, whole-file reads and
// property-list files for dictionaries and arrays. Lookup, existence, whole-file and property-list
// reads are virtual: an app may install its own file utilities (archives) with setInstance().
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

class Array;
class Data;
class Dictionary;

class FileUtils {
public:
    static FileUtils* getInstance();
    // Drops the shared object and any it replaced (tests); the next getInstance() starts afresh.
    static void destroyInstance();
    // Makes `utils` the shared object (owned from now on): it takes over the writable directory
    // and the search paths. The previous object stays alive (a caller may hold it) until
    // destroyInstance(). Null is destroyInstance() (tests).
    static void setInstance(FileUtils* utils);
    virtual ~FileUtils() = default;

    // The writable directory, always ending in "/". Created with mode 0700 on first use.
    // Default: $VOSK_WRITABLE_DIR, else $HOME/.local/share/vosk/. A relative path is taken from the
    // current directory, so it never goes through the search paths.
    std::string getWritablePath();
    // An empty path goes back to the default.
    void setWritablePath(const std::string& path);

    // Search paths for packaged files; each gets a trailing "/" and the empty root is searched last.
    void setSearchPaths(const std::vector<std::string>& paths);
    void addSearchPath(const std::string& path);
    const std::vector<std::string>& getSearchPaths() const { return m_searchPaths; }

    bool isAbsolutePath(const std::string& path) const;
    // Absolute paths come back unchanged; otherwise the first search path holding the file;
    // the name itself when none does.
    virtual std::string fullPathForFilename(const std::string& filename);
    void purgeCachedEntries();

    virtual bool isFileExist(const std::string& path);
    // Whole file as bytes; false (and an empty buffer) when it cannot be read.
    virtual bool getFileData(const std::string& path, std::vector<unsigned char>& out);
    // Autoreleased; null when the file cannot be read.
    Data* getDataFromFile(const std::string& path);
    // Atomic: written beside the target, synced, then renamed over it.
    bool writeFile(const std::string& path, const std::vector<unsigned char>& bytes, int mode = 0600);

    // Property lists (XML written; XML and binary read). Values become engine texts, integers,
    // doubles, booleans, arrays and dictionaries. Autoreleased; null when the file is absent,
    // unreadable or not a property list of that kind.
    // Reading: an integer outside int becomes a Double (exact up to 2^53), beyond that its
    // decimal text; data becomes a text of its bytes; a date becomes its UTC text
    // "YYYY-MM-DDTHH:MM:SSZ". Dictionary keys keep the file's order.
    // Writing: texts that are not valid XML text (bad UTF-8, control bytes, zeros) and engine
    // Data are written as data, so they read back as the same bytes; other object kinds and
    // entries whose key is not valid XML text are skipped.
    virtual Dictionary* createDictionaryWithContentsOfFile(const std::string& path);
    virtual Array* createArrayWithContentsOfFile(const std::string& path);
    // Written atomically (temporary file and rename) with mode 0600.
    bool writeToFile(Dictionary* dictionary, const std::string& path);
    bool writeToFile(Array* array, const std::string& path);

    // Creates a directory and its parents with the given mode (umask honoured); an existing
    // directory counts as success. Touches no shared state, so any thread may call it.
    static bool createDirectory(const std::string& path, int mode = 0700);
    // False when nothing was removed (a missing file included).
    bool removeFile(const std::string& path);

protected:
    FileUtils() = default;
    // The plain lookup and read of the file system, for overrides that keep them for some paths.
    std::string fullPathOnDisk(const std::string& filename);
    bool readFileOnDisk(const std::string& fullPath, std::vector<unsigned char>& out);
    // The cache of resolved names that purgeCachedEntries() empties.
    std::unordered_map<std::string, std::string>& fullPathCache() { return m_fullPathCache; }

private:
    bool ensureWritablePath();

    std::string m_writablePath;
    bool m_writableReady = false;
    std::vector<std::string> m_searchPaths{""};
    std::unordered_map<std::string, std::string> m_fullPathCache;
};

}  // namespace engine
