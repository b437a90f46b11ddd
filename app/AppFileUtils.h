#pragma once
// The shared file utilities of the app: the engine's file utilities with the archive layer.
// Game resources are looked up and read in the bound archives ("apps.cpk" in the packaged assets,
// the downloaded "tmpdir/NAME.cpk" packages); files under the writable directory and packaged
// assets ("assets/..." or under the packaged-asset directory) are read from disk as they are.
//
// Lookup: an absolute path and "cc_fps_images" stay as they are; otherwise the first search path
// P for which the archives hold "/" + P + name (or, for a P in the writable or packaged-asset
// directory, the file P + name is on disk), cached by name until the next rebuild or change of
// search paths; else the name itself, uncached.
// Existence: a writable or packaged-asset path when the file opens; any other name when an
// archive holds it, or, as a bare name, the packaged assets do ("apps.cpk"). Nothing else exists.
// Reads: a name no archive holds, or a read that fails, gives no data (and size 0).
// Main thread only.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/device/FileUtils.h"

namespace archive {
class Binder;
}

class AppFileUtils : public engine::FileUtils {
public:
    // The shared file utilities as the app's: installed in place of the plain ones on first use
    // (writable directory and search paths carried over) and initialised.
    static AppFileUtils* getInstance();

    ~AppFileUtils() override;

    // Starts the archive layer: installs the error callback and the memory functions below, then
    // creates the binder, with packaged-asset access through the Java context (its asset
    // directory). A second call does nothing. False when the context is missing.
    bool app_fsloader_initialize();
    // Unbinds everything and drops the binder.
    void app_fsloader_finalize();
    bool isInitialized() const { return m_binder != nullptr; }
    // Binds one archive in work memory from the archive layer's memory functions; true when the
    // bind completed. The record (and its work memory) stays until unbind either way.
    bool app_fsbinder_bind(const char* path);
    // Unbinds every archive bound so far, in bind order, and gives back their work memory.
    void app_fsbinder_unbind();

    // The archive layer's memory functions: malloc and free.
    static void* user_alloc_func(void* obj, uint32_t size);
    static void user_free_func(void* obj, void* mem);
    // The archive layer's error callback: the error becomes its message text, which nobody is
    // shown; the failed bind or read answers for itself.
    static void user_error_callback_func(const char* errid, uint32_t p1, uint32_t p2, uint32_t* parray);
    // The whole file from the archives, as a new buffer (delete[]) of *size bytes; null, with *size
    // untouched, when no archive holds the path, it is empty or its read fails. The mode is not used.
    unsigned char* getFileDataFromCPK(const char* path, const char* mode, unsigned long* size);

    std::string fullPathForFilename(const std::string& filename) override;
    bool isFileExist(const std::string& path) override;
    bool getFileData(const std::string& path, std::vector<unsigned char>& out) override;

    // The packaged-asset directory as the Java context gave it ("" before initialisation).
    std::string packagedAssetDirectory() const;
    archive::Binder* binder() const { return m_binder; }
    size_t bindRecordCount() const { return m_binds.size(); }
    // Names resolved to an archive path and cached (tests).
    size_t cachedPathCount() { return fullPathCache().size(); }

private:
    AppFileUtils() = default;

    // Where a disk path stands: the file itself, or "" when the path is a game resource.
    std::string diskPath(const std::string& path);

    struct BindRecord {
        int id;
        uint32_t workSize;
        void* work;  // owned; given back at the unbind
    };

    archive::Binder* m_binder = nullptr;
    std::vector<BindRecord> m_binds;
};
