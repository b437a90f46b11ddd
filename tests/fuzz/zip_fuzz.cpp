// Package unpacking into a folder of its own: whatever the archive holds, nothing may appear
// outside that folder.
#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "FuzzSupport.h"
#include "services/PackageArchive.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string& base = fuzzsupport::tempDir();
    const std::string zip = fuzzsupport::writeInput("package.zip", data, size);
    const std::string folder = base + "out/";
    std::filesystem::create_directory(folder);
    static const std::atomic<bool> stop{false};
    PackageArchive::unpack(zip, folder, "fuzz-password", stop);
    for (const auto& e : std::filesystem::directory_iterator(base)) {
        const std::string name = e.path().filename().string();
        if (name != "package.zip" && name != "out") std::abort();  // written outside the folder
    }
    fuzzsupport::removeTree(folder);
    return 0;
}
