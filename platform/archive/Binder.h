#pragma once
// The archive binder: archives bound into one name space, answered in bind order (the archive
// bound first wins a name held by several). Binding reads the table of contents at once and
// answers complete or error; there is no background work. Each bind runs in work memory the
// caller gives it and keeps until the unbind. Relative archive paths and names are opened from
// the packaged-asset directory once one is set. Errors go to the file system's error callback
// (FileSystem.h). Main thread only.
#include <cstdint>
#include <string>
#include <vector>

namespace archive {

class Archive;

class Binder {
public:
    enum Status { kStatusComplete = 2, kStatusError = 6 };

    struct LogEntry {
        std::string action;  // "bind" or "unbind"
        int id;
        std::string path;
        Status status;  // of a bind
    };

    Binder() = default;
    ~Binder();
    Binder(const Binder&) = delete;
    Binder& operator=(const Binder&) = delete;

    // The packaged assets ("" for none): where relative paths are opened from.
    void setAssetDirectory(const std::string& dir);
    const std::string& assetDirectory() const { return m_assetDir; }

    // Bytes of work memory that binding the archive at path needs.
    static uint32_t workSizeForBind(const std::string& path);
    // Binds the archive at path in work (workSize bytes, the caller's until the unbind); returns
    // its bind id (from 1). A bind that fails (no archive, a damaged one, too little work memory)
    // keeps its id with the error status until it is unbound, and holds no names.
    int bind(const std::string& path, void* work, uint32_t workSize);
    // Error for an id that is not bound.
    Status status(int id) const;
    // False for an id that is not bound.
    bool unbind(int id);
    size_t boundCount() const { return m_binds.size(); }

    // Whether a completed bind holds the name ("/a/b" and "a/b" alike).
    bool holds(const std::string& name) const;
    // Bytes of the name in the archive that wins; -1 when none holds it.
    int64_t fileSize(const std::string& name) const;
    // `size` bytes from `offset` of the name from the archive that wins; false when none holds it
    // or the read fails.
    bool load(const std::string& name, int64_t offset, int64_t size, unsigned char* buffer) const;

    // A relative path found in the packaged-asset directory (file or directory).
    bool isPackagedAsset(const std::string& path) const;
    // Every bind and unbind in order.
    const std::vector<LogEntry>& log() const { return m_log; }
    void clearLog() { m_log.clear(); }

private:
    struct Bind {
        int id;
        const char* path;  // in the bind's work memory
        Archive* archive;  // null after an error
    };

    const Archive* winner(const std::string& name) const;
    std::string resolve(const std::string& path) const;

    std::string m_assetDir;
    std::vector<Bind> m_binds;
    std::vector<LogEntry> m_log;
    int m_nextId = 1;
};

}  // namespace archive
