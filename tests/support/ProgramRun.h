#pragma once
// One of the project's programs run from a test: its exit status and its two output streams apart,
// and the command-line manners every program keeps.
#include <string>
#include <vector>

namespace testsupport {

struct ProgramRun {
    int exitCode = -1;  // -1 when it did not exit normally
    std::string out;
    std::string err;

    // Runs command through the shell with standard input from /dev/null.
    static ProgramRun shell(const std::string& command);
};

// The lines of a program's output, without their line ends.
std::vector<std::string> linesOf(const std::string& text);

// `program --help` prints its usage ("usage: NAME ...") on standard output and exits with 0;
// an unknown option is named on standard error ("NAME: unknown option '...'"), followed by the
// usage, with exit status 2. program is the path, name its file name.
void expectHelpAndBadOption(const std::string& program, const std::string& name);

}  // namespace testsupport
