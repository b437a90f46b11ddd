#pragma once
// The record of what was asked for and not found: files (a relative name no search path holds)
// sprite frames (a name no loaded sheet holds) and animations (a name no loaded animation file
// holds), whether fetched or only checked for. Each name is kept once, in the order first
// asked for, so that a program or a test can report what its content lacks. Any thread may note.
#include <string>
#include <vector>

namespace engine {

class MissingFiles {
public:
    static void noteFile(const std::string& name);
    static void noteFrame(const std::string& name);
    static void noteAnimation(const std::string& name);
    // A name found later (a download arrived) stays on the record: it was missing when asked for.
    static std::vector<std::string> files();
    static std::vector<std::string> frames();
    static std::vector<std::string> animations();
    // One line per name, "PROGRAM: no file NAME", "... no frame NAME", "... no animation NAME".
    static std::string report(const std::string& program);
    static void clear();
};

}  // namespace engine
