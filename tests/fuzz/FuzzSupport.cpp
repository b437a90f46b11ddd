/*
 * Turns raw fuzz bytes into files under a scratch folder, for loaders that take a path. The folder
 * is made on first use and removed by a static destructor at normal exit, while set-up and write
 * failures abort the process.
 */
#include "FuzzSupport.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"

namespace fuzzsupport {

const std::string& tempDir() {
    static const std::string dir = [] {
        engine::Log::setSink([](const std::string&) {});
        char pattern[] = "/tmp/vosk-fuzz-XXXXXX";
        const char* made = mkdtemp(pattern);
        if (!made) std::abort();
        std::string path = std::string(made) + "/";
        // The folder goes with the process (a finding leaves it for the report's reproduction).
        static struct Cleanup {
            std::string path;
            ~Cleanup() {
                // The error code overload reports failure without throwing for it, which matters
                // in a destructor run at exit.
                std::error_code ec;
                std::filesystem::remove_all(path, ec);
            }
        } cleanup{path};
        return path;
    }();
    return dir;
}

std::string writeInput(const std::string& name, const uint8_t* data, size_t size) {
    const std::string path = tempDir() + name;
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) std::abort();
    // An empty input skips the write, as its data pointer may be null, and leaves an empty file.
    if (size && std::fwrite(data, 1, size, f) != size) std::abort();
    std::fclose(f);
    return path;
}

void removeTree(const std::string& path) {
    std::error_code ec;
    std::filesystem::remove_all(path, ec);
}

void endFrame() { engine::AutoreleasePool::current()->drain(); }

}  // namespace fuzzsupport
