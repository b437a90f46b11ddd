/*
 * Holds the process-wide memory functions and error callback and passes requests on to them.
 * Nothing is installed at first: allocate then returns null, and release and reportError do
 * nothing. The two memory functions share one object pointer and are replaced together.
 */
#include "archive/FileSystem.h"

namespace archive {

namespace {

FileSystem::AllocFunc s_alloc = nullptr;
FileSystem::FreeFunc s_free = nullptr;
void* s_memoryObject = nullptr;
FileSystem::ErrorCallback s_errorCallback = nullptr;

}  // namespace

const char* const FileSystem::kErrorNoArchive = "E1001";
const char* const FileSystem::kErrorDamagedArchive = "E1002";
const char* const FileSystem::kErrorBindWork = "E1003";
const char* const FileSystem::kErrorRead = "E1004";

void FileSystem::setErrorCallback(ErrorCallback callback) { s_errorCallback = callback; }

FileSystem::ErrorCallback FileSystem::errorCallback() { return s_errorCallback; }

// Memory taken through the old pair should be released before the exchange, since release uses
// whichever free function is installed at that moment.
void FileSystem::setMemoryFunctions(AllocFunc alloc, FreeFunc free, void* obj) {
    s_alloc = alloc;
    s_free = free;
    s_memoryObject = obj;
}

FileSystem::AllocFunc FileSystem::allocFunction() { return s_alloc; }

FileSystem::FreeFunc FileSystem::freeFunction() { return s_free; }

void* FileSystem::allocate(uint32_t size) { return s_alloc ? s_alloc(s_memoryObject, size) : nullptr; }

void FileSystem::release(void* mem) {
    if (mem && s_free) s_free(s_memoryObject, mem);
}

void FileSystem::reportError(const char* errid, uint32_t p1, uint32_t p2) {
    // The fourth argument is null in every report made here, so a callback must not read through
    // it.
    if (s_errorCallback) s_errorCallback(errid, p1, p2, nullptr);
}

std::string FileSystem::errorMessage(const char* errid, uint32_t p1, uint32_t p2, const uint32_t* /*parray*/) {
    // Ids are compared as text and not by pointer, so a copy of "E1001" matches as well; null
    // becomes an empty id and ends at the unknown-error text.
    const std::string id = errid ? errid : "";
    const std::string one = std::to_string(p1), two = std::to_string(p2);
    if (id == kErrorNoArchive) return id + ": bind " + one + ": no archive at that path";
    if (id == kErrorDamagedArchive) return id + ": bind " + one + ": the archive cannot be read";
    if (id == kErrorBindWork) return id + ": bind " + one + ": work memory missing or too small (" + two + " bytes)";
    if (id == kErrorRead) return id + ": a read of " + one + " bytes failed";
    return (id.empty() ? "unknown error" : id + ": unknown error") + " (" + one + ", " + two + ")";
}

}  // namespace archive
