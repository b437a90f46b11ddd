#pragma once
// The record of files the app could not go on without that it could not use: a picture that is there
// but is no whole PNG, a layout that built nothing the app can run on. Each name once, with its
// reason, in the order first met, so that a program names them and fails rather than go on drawing
// without them. Any thread may note.
#include <string>
#include <utility>
#include <vector>

namespace engine {

class UnusableFiles {
public:
    static void note(const std::string& name, const std::string& why);
    // Name and reason, in the order first noted.
    static std::vector<std::pair<std::string, std::string>> files();
    static size_t count();
    // One line per file, "PROGRAM: cannot use NAME: WHY".
    static std::string report(const std::string& program);
    static void clear();
};

}  // namespace engine
