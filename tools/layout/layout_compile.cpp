// layout_compile IN.layout OUT.ccbi   compiles the text form to a binary layout file
// layout_compile --print IN.ccbi      prints a binary layout file in the text form
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "InputFile.h"
#include "OutputFile.h"
#include "engine/layout/LayoutFileReader.h"
#include "engine/layout/LayoutText.h"
#include "engine/layout/LayoutFileWriter.h"

namespace {

void usage(FILE* out) {
    fprintf(out,
            "usage: layout_compile IN.layout OUT.ccbi   compiles the text form to a binary layout file\n"
            "       layout_compile --print IN.ccbi      prints a binary layout file in the text form\n"
            "       layout_compile --help               prints this text\n"
            "The folders OUT.ccbi goes in are made when missing.\n");
}

// What a message quotes of the input (a token, a name) may be any bytes.
std::string quoted(const std::string& error) { return InputFile::printable(error, 200); }

// A wrong command line: what was wrong, then the usage, on standard error.
int badUsage(const std::string& what) {
    fprintf(stderr, "layout_compile: %s\n", what.c_str());
    usage(stderr);
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    bool print = false;
    std::vector<const char*> files;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            usage(stdout);
            return 0;
        } else if (arg == "--print") {
            print = true;
        } else if (arg.rfind("-", 0) == 0) {
            return badUsage("unknown option " + InputFile::quoted(arg));
        } else {
            files.push_back(argv[i]);
        }
    }
    if (print && files.size() != 1) return badUsage("--print needs one file, IN.ccbi");
    if (!print && files.size() != 2) return badUsage("needs two files, IN.layout and OUT.ccbi");
    std::string input, why;
    const std::string inText = InputFile::pathText(files[0]);
    const char* inPath = inText.c_str();
    if (!InputFile::read(files[0], input, why)) {
        fprintf(stderr, "%s: cannot read: %s\n", inPath, why.c_str());
        return 1;
    }
    engine::LayoutDocument doc;
    std::string error;
    if (print) {
        std::vector<unsigned char> bytes(input.begin(), input.end());
        if (!engine::LayoutFileReader::read(bytes, doc, error)) {
            fprintf(stderr, "%s: %s\n", inPath, quoted(error).c_str());
            return 1;
        }
        fputs(engine::LayoutText::print(doc).c_str(), stdout);
        return 0;
    }
    if (!engine::LayoutText::parse(input, doc, error)) {
        fprintf(stderr, "%s: %s\n", inPath, quoted(error).c_str());
        return 1;
    }
    std::vector<unsigned char> bytes;
    if (!engine::LayoutFileWriter::write(doc, bytes, error)) {
        fprintf(stderr, "%s: %s\n", inPath, quoted(error).c_str());
        return 1;
    }
    const std::string outPath = files[1];
    const std::string outText = InputFile::pathText(outPath);
    std::string madeTop;
    if (const std::string problem = OutputFile::makeFolderOf(outPath, &madeTop); !problem.empty()) {
        fprintf(stderr, "%s: %s\n", outText.c_str(), InputFile::pathText(problem).c_str());
        return 1;
    }
    // A failed write takes back the folders made for it.
    const auto fail = [&](int error) {
        fprintf(stderr, "%s: cannot write: %s\n", outText.c_str(), strerror(error));
        OutputFile::takeBack(madeTop, {});
        return 1;
    };
    // Under a temporary name beside it first, so a failed write never leaves a file that looks whole;
    // the temporary name is short, so that it fits wherever the file's own name does.
    std::string temp = OutputFile::folderOf(outPath) + "/.layout_compile-XXXXXX";
    const int fd = mkstemp(temp.data());
    if (fd < 0) return fail(errno);
    const unsigned char* at = bytes.data();
    size_t left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, at, left);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            const int error = n < 0 ? errno : EIO;
            ::close(fd);
            std::remove(temp.c_str());
            return fail(error);
        }
        at += n;
        left -= static_cast<size_t>(n);
    }
    // As an ordinary file would be made: readable by all, but what the umask takes away.
    const mode_t mask = umask(0);
    umask(mask);
    int failure = fchmod(fd, 0666 & ~mask) == 0 ? 0 : errno;
    if (::close(fd) != 0 && failure == 0) failure = errno;
    if (failure == 0 && rename(temp.c_str(), outPath.c_str()) != 0) failure = errno;
    if (failure != 0) {
        std::remove(temp.c_str());
        return fail(failure);
    }
    return 0;
}
