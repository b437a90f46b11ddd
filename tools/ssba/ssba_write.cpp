// Writes an animation file from its text form (see SsbaText.h): ssba_write IN.txt OUT.ssba
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "SsbaText.h"
#include "SsbaWriter.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s IN.txt OUT.ssba\n", argv[0]);
        return 2;
    }
    std::ifstream in(argv[1]);
    if (!in) {
        std::fprintf(stderr, "%s: cannot read\n", argv[1]);
        return 1;
    }
    std::stringstream text;
    text << in.rdbuf();
    ssba::Animation animation;
    std::string error;
    if (!ssba::parseText(text.str(), animation, &error)) {
        std::fprintf(stderr, "%s: %s\n", argv[1], error.c_str());
        return 1;
    }
    if (!ssba::writeFile(animation, argv[2])) {
        std::fprintf(stderr, "%s: cannot write\n", argv[2]);
        return 1;
    }
    return 0;
}
