// Writes an animation file from its text form (see SsbaText.h): ssba_write IN.txt OUT.ssba
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "InputFile.h"
#include "OutputFile.h"
#include "SsbaText.h"
#include "SsbaWriter.h"

namespace {

// Turns a text description into a binary animation file in a fixed order: read, parse, check
// references, make the output's folder, write. The first step to fail ends the run, so a refused
// input creates neither folder nor file. The exit status is 0 when done or after help, 1 when a
// step fails, 2 for a wrong command line.
void usage(FILE* out) {
    std::fprintf(out,
                 "usage: ssba_write IN.txt OUT.ssba   writes an animation file from its text form\n"
                 "       ssba_write --help            prints this text\n"
                 "The folders OUT.ssba goes in are made when missing.\n");
}

// A wrong command line: what was wrong, then the usage, on standard error.
int badUsage(const std::string& what) {
    std::fprintf(stderr, "ssba_write: %s\n", what.c_str());
    usage(stderr);
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<const char*> files;
    // The first deciding argument wins: "a b c --help" prints the help, "-x --help" is refused.
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            usage(stdout);
            return 0;
        } else if (arg.size() > 1 && arg[0] == '-') {
            // A lone "-" has size 1, so it counts as a file name.
            return badUsage("unknown option " + InputFile::quoted(arg));
        } else {
            // Keeps argv's own pointer, since arg is gone after this turn.
            files.push_back(argv[i]);
        }
    }
    if (files.size() != 2) return badUsage("needs two files, IN.txt and OUT.ssba");
    std::string text, error;
    if (!InputFile::read(files[0], text, error)) {
        std::fprintf(stderr, "%s: cannot read: %s\n", files[0], error.c_str());
        return 1;
    }
    ssba::Animation animation;
    if (!ssba::parseText(text, animation, &error) || !ssba::checkReferences(animation, &error)) {
        std::fprintf(stderr, "%s: %s\n", files[0], InputFile::printable(error, std::string::npos).c_str());
        return 1;
    }
    if (const std::string problem = OutputFile::makeFolderOf(files[1]); !problem.empty()) {
        std::fprintf(stderr, "%s: %s\n", files[1], problem.c_str());
        return 1;
    }
    // Successful calls need not reset errno, so a stale value could be reported as the reason.
    errno = 0;
    if (!ssba::writeFile(animation, files[1])) {
        std::fprintf(stderr, "%s: cannot write: %s\n", files[1], errno ? std::strerror(errno) : "short write");
        return 1;
    }
    return 0;
}
