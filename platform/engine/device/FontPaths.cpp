#include "engine/device/FontPaths.h"

#include "engine/device/FileUtils.h"

namespace engine {

namespace {
std::string& folder() {
    static std::string s_folder;
    return s_folder;
}
}  // namespace

void FontPaths::setFontFolder(const std::string& f) {
    folder() = f.empty() || f.back() == '/' ? f : f + "/";
}

const std::string& FontPaths::getFontFolder() { return folder(); }

std::string FontPaths::resolve(const std::string& name) {
    if (name.empty()) return std::string();
    FileUtils* fu = FileUtils::getInstance();
    const std::string full = fu->fullPathForFilename(name);
    if (fu->isFileExist(full)) return full;
    if (folder().empty()) return std::string();
    const size_t slash = name.find_last_of('/');
    const std::string base = slash == std::string::npos ? name : name.substr(slash + 1);
    // Only a plain file name is taken from the given path: no parent steps out of the folder.
    if (base.empty() || base == "." || base == "..") return std::string();
    const std::string candidate = folder() + base;
    return fu->isFileExist(candidate) ? candidate : std::string();
}

}  // namespace engine
