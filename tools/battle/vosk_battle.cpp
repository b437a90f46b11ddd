// The headless battle: plays a battle from a hand-off file and a seed with the rules only, and
// prints a state checksum per battle second and the result record.
//   vosk_battle HANDOFF.json [--seed N] [--bot] [--continue 0|1] [--seconds S] [--fps 30|60] [--no-effects] [--presented]
#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "BattleRunner.h"

namespace {

const char* const kUsage =
    "usage: vosk_battle HANDOFF.json [--seed N] [--bot] [--continue 0|1] [--seconds S] [--fps 30|60] [--no-effects] [--presented]\n"
    "Plays the battle of a hand-off file with the rules only and prints a state checksum per battle\n"
    "second and the result record; --presented plays it with the presentation's pictures, sheets\n"
    "and fonts on the search path (the same checksums are expected).\n";

int wrong(const std::string& why) {
    std::fprintf(stderr, "vosk_battle: %s\n%s", why.c_str(), kUsage);
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--help") == 0) {
            std::fputs(kUsage, stdout);
            return 0;
        }
    battlerun::Options o;
    const char* file = nullptr;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        const bool more = i + 1 < argc;
        if (a == "--seed" || a == "--continue" || a == "--seconds" || a == "--fps") {
            if (!more) return wrong(a + " needs a value");
            const char* v = argv[++i];
            if (a == "--seed") o.seed = std::strtoull(v, nullptr, 10);
            else if (a == "--continue") o.continueAnswer = std::atoi(v) != 0 ? 1 : 0;
            else if (a == "--seconds") o.maxSeconds = static_cast<float>(std::atof(v));
            else o.fps = std::atoi(v) >= 60 ? 60 : 30;
        } else if (a == "--bot") {
            o.bot = true;
        } else if (a == "--no-effects") {
            o.effects = false;
        } else if (a == "--presented") {
            o.presented = true;
        } else if (a.size() > 1 && a[0] == '-') {
            return wrong("unknown option '" + a + "'");
        } else if (!file) {
            file = argv[i];
        } else {
            return wrong("unexpected argument '" + a + "' (one hand-off file only)");
        }
    }
    if (!file) return wrong("no hand-off file given");
    std::map<std::string, std::string> handOff;
    std::string why;
    if (!battlerun::BattleRunner::readHandOff(file, handOff, &why)) {
        std::fprintf(stderr, "%s\n", why.c_str());
        return 1;
    }
    battlerun::Outcome out;
    {
        battlerun::BattleRunner runner;
        if (!runner.run(handOff, o, out, &why)) {
            std::fprintf(stderr, "vosk_battle: %s\n", why.c_str());
            return 1;
        }
    }
    if (o.presented) std::fputs(battlerun::BattleRunner::missingReport().c_str(), stderr);
    for (size_t i = 0; i < out.checksums.size(); ++i) std::printf("second %zu %016" PRIx64 "\n", i + 1, out.checksums[i]);
    std::printf("%s", out.result.c_str());
    return 0;
}
