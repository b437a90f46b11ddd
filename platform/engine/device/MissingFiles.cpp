/*
 * Collects the names of missing files, frames and animations in three process-wide records behind
 * one mutex. The note functions add to a record, the getters return copies, and report() turns all
 * three into text.
 */
#include "engine/device/MissingFiles.h"

#include <mutex>
#include <unordered_set>
#include <utility>

namespace engine {

namespace {

// The set decides whether a name is new and the vector keeps the order: noting a, b, a leaves a,
// b. Empty names are ignored.
struct Record {
    std::vector<std::string> order;
    std::unordered_set<std::string> seen;

    void note(const std::string& name) {
        if (!name.empty() && seen.insert(name).second) order.push_back(name);
    }
};

// The package worker asks the file layer too.
std::mutex& recordLock() {
    // Allocated once and never deleted, so it stays usable while other static objects are being
    // destroyed. The records below do the same.
    static auto* m = new std::mutex();
    return *m;
}

Record& fileRecord() {
    static auto* r = new Record();
    return *r;
}

Record& frameRecord() {
    static auto* r = new Record();
    return *r;
}

Record& animationRecord() {
    static auto* r = new Record();
    return *r;
}

}  // namespace

void MissingFiles::noteFile(const std::string& name) {
    std::lock_guard<std::mutex> hold(recordLock());
    fileRecord().note(name);
}

void MissingFiles::noteFrame(const std::string& name) {
    std::lock_guard<std::mutex> hold(recordLock());
    frameRecord().note(name);
}

void MissingFiles::noteAnimation(const std::string& name) {
    std::lock_guard<std::mutex> hold(recordLock());
    animationRecord().note(name);
}

std::vector<std::string> MissingFiles::files() {
    std::lock_guard<std::mutex> hold(recordLock());
    return fileRecord().order;
}

std::vector<std::string> MissingFiles::frames() {
    std::lock_guard<std::mutex> hold(recordLock());
    return frameRecord().order;
}

std::vector<std::string> MissingFiles::animations() {
    std::lock_guard<std::mutex> hold(recordLock());
    return animationRecord().order;
}

// Holds one lock for all three kinds and so reads the records directly; calling files() here would
// lock the mutex twice. Files come first whatever the order of noting, and empty records give an
// empty string.
std::string MissingFiles::report(const std::string& program) {
    std::lock_guard<std::mutex> hold(recordLock());
    std::string out;
    const std::pair<const char*, const Record*> kinds[] = {
        {"file", &fileRecord()}, {"frame", &frameRecord()}, {"animation", &animationRecord()}};
    for (const auto& kind : kinds)
        for (const std::string& name : kind.second->order) out += program + ": no " + kind.first + " " + name + "\n";
    return out;
}

// Forgets the seen names too, so they can be recorded again.
void MissingFiles::clear() {
    std::lock_guard<std::mutex> hold(recordLock());
    fileRecord() = Record();
    frameRecord() = Record();
    animationRecord() = Record();
}

}  // namespace engine
