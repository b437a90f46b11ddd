#include "engine/device/MissingFiles.h"

#include <unordered_set>

namespace engine {

namespace {

struct Record {
    std::vector<std::string> order;
    std::unordered_set<std::string> seen;

    void note(const std::string& name) {
        if (!name.empty() && seen.insert(name).second) order.push_back(name);
    }
};

Record& fileRecord() {
    static auto* r = new Record();
    return *r;
}

Record& frameRecord() {
    static auto* r = new Record();
    return *r;
}

}  // namespace

void MissingFiles::noteFile(const std::string& name) { fileRecord().note(name); }
void MissingFiles::noteFrame(const std::string& name) { frameRecord().note(name); }
const std::vector<std::string>& MissingFiles::files() { return fileRecord().order; }
const std::vector<std::string>& MissingFiles::frames() { return frameRecord().order; }

void MissingFiles::clear() {
    fileRecord() = Record();
    frameRecord() = Record();
}

}  // namespace engine
