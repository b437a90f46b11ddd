#pragma once
// The archive file system's process-wide hooks: the memory functions that give and take back the
// work memory of binds, and the callback that every error of the binder goes to. The app
// installs them before it creates its binder. Main thread only.
#include <cstdint>
#include <string>

namespace archive {

class FileSystem {
public:
    using AllocFunc = void* (*)(void* obj, uint32_t size);
    using FreeFunc = void (*)(void* obj, void* mem);
    // errid is one of the ids below; p1 and p2 its figures (see errorMessage); parray is unused.
    using ErrorCallback = void (*)(const char* errid, uint32_t p1, uint32_t p2, uint32_t* parray);

    // p1 the bind id.
    static const char* const kErrorNoArchive;
    // p1 the bind id.
    static const char* const kErrorDamagedArchive;
    // p1 the bind id, p2 the work size given.
    static const char* const kErrorBindWork;
    // p1 the bytes asked for (low 32 bits).
    static const char* const kErrorRead;

    static void setErrorCallback(ErrorCallback callback);
    static ErrorCallback errorCallback();
    // obj is handed to both functions as it is.
    static void setMemoryFunctions(AllocFunc alloc, FreeFunc free, void* obj);
    static AllocFunc allocFunction();
    static FreeFunc freeFunction();

    // size bytes from the installed alloc function; null when none is installed or it fails.
    static void* allocate(uint32_t size);
    // Back through the installed free function; null is ignored.
    static void release(void* mem);

    // Hands the error to the callback, if one is installed.
    static void reportError(const char* errid, uint32_t p1, uint32_t p2);
    // The error as text: "E1001: bind 3: no archive at that path".
    static std::string errorMessage(const char* errid, uint32_t p1, uint32_t p2, const uint32_t* parray);
};

}  // namespace archive
