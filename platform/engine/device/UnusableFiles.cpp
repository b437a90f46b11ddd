/*
 * Collects names of unusable files with a reason each, behind one process-wide lock. A set filters
 * repeats while a vector keeps the order, and report() formats a copy of that vector.
 */
#include "engine/device/UnusableFiles.h"

#include <mutex>
#include <set>

namespace engine {

namespace {

struct Record {
    std::vector<std::pair<std::string, std::string>> order;
    std::set<std::string> seen;
};

// Allocated and not destroyed, so notes made during exit still find the lock and the record.
std::mutex& recordLock() {
    static auto* m = new std::mutex();
    return *m;
}

Record& record() {
    static auto* r = new Record();
    return *r;
}

}  // namespace

void UnusableFiles::note(const std::string& name, const std::string& why) {
    std::lock_guard<std::mutex> hold(recordLock());
    // insert().second is false for a repeated name, so the first reason stands.
    if (!name.empty() && record().seen.insert(name).second) record().order.emplace_back(name, why);
}

std::vector<std::pair<std::string, std::string>> UnusableFiles::files() {
    std::lock_guard<std::mutex> hold(recordLock());
    return record().order;
}

size_t UnusableFiles::count() {
    std::lock_guard<std::mutex> hold(recordLock());
    return record().order.size();
}

std::string UnusableFiles::report(const std::string& program) {
    std::string out;
    // files() takes the lock itself; holding it here as well would deadlock, since std::mutex is
    // not recursive.
    for (const auto& file : files()) out += program + ": cannot use " + file.first + ": " + file.second + "\n";
    return out;
}

void UnusableFiles::clear() {
    std::lock_guard<std::mutex> hold(recordLock());
    record() = Record();
}

}  // namespace engine
