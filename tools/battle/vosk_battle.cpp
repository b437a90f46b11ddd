// The headless battle: plays a battle from a hand-off file and a seed with the rules only, and
// prints a state checksum per battle second and the result record.
//   vosk_battle HANDOFF.json [--seed N] [--bot] [--continue 0|1] [--seconds S] [--fps 30|60] [--no-effects]
#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "BattleRunner.h"

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s HANDOFF.json [--seed N] [--bot] [--continue 0|1] [--seconds S] [--fps 30|60] [--no-effects]\n", argv[0]);
        return 2;
    }
    battlerun::Options o;
    for (int i = 2; i < argc; ++i) {
        const std::string a = argv[i];
        const bool more = i + 1 < argc;
        if (a == "--seed" && more) o.seed = std::strtoull(argv[++i], nullptr, 10);
        else if (a == "--bot") o.bot = true;
        else if (a == "--continue" && more) o.continueAnswer = std::atoi(argv[++i]) != 0 ? 1 : 0;
        else if (a == "--seconds" && more) o.maxSeconds = static_cast<float>(std::atof(argv[++i]));
        else if (a == "--fps" && more) o.fps = std::atoi(argv[++i]) >= 60 ? 60 : 30;
        else if (a == "--no-effects") o.effects = false;
        else {
            std::fprintf(stderr, "unknown argument: %s\n", a.c_str());
            return 2;
        }
    }
    std::map<std::string, std::string> handOff;
    std::string why;
    if (!battlerun::BattleRunner::readHandOff(argv[1], handOff, &why)) {
        std::fprintf(stderr, "%s\n", why.c_str());
        return 1;
    }
    battlerun::Outcome out;
    {
        battlerun::BattleRunner runner;
        if (!runner.run(handOff, o, out, &why)) {
            std::fprintf(stderr, "%s\n", why.c_str());
            return 1;
        }
    }
    for (size_t i = 0; i < out.checksums.size(); ++i) std::printf("second %zu %016" PRIx64 "\n", i + 1, out.checksums[i]);
    std::printf("%s", out.result.c_str());
    return 0;
}
