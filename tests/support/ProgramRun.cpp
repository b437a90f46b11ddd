/*
 * Runs a command line as a child shell and hands back its exit status and both streams; the help
 * and bad-option check is built on that.
 */
#include "support/ProgramRun.h"

#include <gtest/gtest.h>

#include <sstream>

#include "support/TestSupport.h"

namespace testsupport {

ProgramRun ProgramRun::shell(const std::string& command) {
    TempDir tmp;
    ProgramRun run;
    // The parentheses make the redirections cover the whole command, even a list such as "a; b".
    // Standard error goes to a file in tmp, so it must be read before tmp goes out of scope.
    run.out = runCommand("(" + command + ") </dev/null 2>" + tmp.path() + "err", &run.exitCode);
    run.err = readFile(tmp.path() + "err");
    return run;
}

std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

void expectHelpAndBadOption(const std::string& program, const std::string& name) {
    ProgramRun help = ProgramRun::shell(program + " --help");
    EXPECT_EQ(0, help.exitCode) << program;
    // rfind with position 0 matches at the very start only, so this is a prefix test.
    EXPECT_EQ(0u, help.out.rfind("usage: " + name + " ", 0)) << help.out;
    EXPECT_EQ("", help.err);

    ProgramRun bad = ProgramRun::shell(program + " --no-such-option");
    EXPECT_EQ(2, bad.exitCode) << program;
    EXPECT_EQ(0u, bad.err.rfind(name + ": unknown option '--no-such-option'\nusage: " + name + " ", 0)) << bad.err;
    EXPECT_EQ("", bad.out);
}

}  // namespace testsupport
