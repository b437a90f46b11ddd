// layout_compile IN.layout OUT.ccbi   compiles the text form to a binary layout file
// layout_compile --print IN.ccbi      prints a binary layout file in the text form
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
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
            return badUsage("unknown option '" + arg + "'");
        } else {
            files.push_back(argv[i]);
        }
    }
    if (print && files.size() != 1) return badUsage("--print needs one file, IN.ccbi");
    if (!print && files.size() != 2) return badUsage("needs two files, IN.layout and OUT.ccbi");
    std::string input, why;
    const char* inPath = files[0];
    if (!InputFile::read(inPath, input, why)) {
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
    if (const std::string problem = OutputFile::makeFolderOf(outPath); !problem.empty()) {
        fprintf(stderr, "%s: %s\n", outPath.c_str(), problem.c_str());
        return 1;
    }
    // Under a temporary name first, so a failed write never leaves a file that looks whole.
    const std::string temp = outPath + ".tmp";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        out.close();
        if (!out) {
            fprintf(stderr, "%s: cannot write: %s\n", outPath.c_str(), strerror(errno));
            std::remove(temp.c_str());
            return 1;
        }
    }
    if (rename(temp.c_str(), outPath.c_str()) != 0) {
        fprintf(stderr, "%s: cannot write: %s\n", outPath.c_str(), strerror(errno));
        std::remove(temp.c_str());
        return 1;
    }
    return 0;
}
