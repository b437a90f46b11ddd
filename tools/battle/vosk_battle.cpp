// The headless battle: plays a battle from a hand-off file and a seed with the rules only, and
// prints a state checksum per battle second and the result record.
//   vosk_battle HANDOFF.json [--seed N] [--bot] [--continue 0|1] [--seconds S] [--fps 30|60] [--no-effects] [--presented]
#include <cerrno>
#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "BattleRunner.h"
#include "engine/device/UnusableFiles.h"
#include "tools/CommandLineValue.h"
#include "tools/InputFile.h"

namespace {

// Goes to stdout for --help and to stderr after a wrong command line. The limits in the text are
// repeated by hand: 3600 in secondsOf, 600 in Options::maxSeconds, so a change to either belongs
// here too.
const char* const kUsage =
    "usage: vosk_battle HANDOFF.json [--seed N] [--bot] [--continue 0|1] [--seconds S] [--fps 30|60] [--no-effects] [--presented]\n"
    "Plays the battle of a hand-off file with the rules only and prints a state checksum per battle\n"
    "second and the result record; --presented plays it with the presentation's pictures, sheets\n"
    "and fonts on the search path (the same checksums are expected). N is a whole number from 0, S a\n"
    "decimal number of battle seconds such as 5 or 0.5, above 0 and at most 3600 (600 when not given).\n";

// Returns the exit status, so that main can end with "return wrong(...)". 2 marks a bad command
// line, apart from the 1 of a hand-off or battle that failed.
int wrong(const std::string& why) {
    std::fprintf(stderr, "vosk_battle: %s\n%s", why.c_str(), kUsage);
    return 2;
}

// Digits only: strtoull alone would take "abc" for 0, "-1" for the largest seed and "5x" for 5.
bool seedOf(const std::string& v, uint64_t& seed) {
    // The empty text needs its own test: find_first_not_of finds nothing in it, and strtoull would
    // then give 0.
    if (v.empty() || v.find_first_not_of("0123456789") != std::string::npos) return false;
    // strtoull sets errno on overflow but never clears it, so an older error would refuse a good
    // seed. 18446744073709551616, one past the largest, sets ERANGE and is refused.
    errno = 0;
    seed = std::strtoull(v.c_str(), nullptr, 10);
    return errno == 0;
}

bool secondsOf(const std::string& v, float& seconds) {
    // Parsed into a local first, so a refused value leaves the caller's seconds as they were.
    double s = 0;
    if (!CommandLineValue::seconds(v, 3600, s)) return false;
    seconds = static_cast<float>(s);
    return true;
}

}  // namespace

// Exits with 0 after a played battle or --help, 1 when the hand-off, the battle or a picture
// fails, 2 for a wrong command line. Results are printed only after all checks have passed, so a
// failed run leaves stdout empty.
int main(int argc, char** argv) {
    // A pass of its own, so --help wins wherever it stands, even after a wrong option or in the
    // place of a value.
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
            // Steps past the value, so the loop does not take it for an option or the file.
            // "--seed --bot" therefore complains about the seed "--bot". An option given twice
            // keeps its last value.
            const std::string v = argv[++i];
            if (a == "--seed") {
                if (!seedOf(v, o.seed)) return wrong("--seed needs a whole number from 0 to 18446744073709551615, not " + InputFile::quoted(v));
            } else if (a == "--continue") {
                if (v != "0" && v != "1") return wrong("--continue needs 0 or 1, not " + InputFile::quoted(v));
                o.continueAnswer = v[0] - '0';
            } else if (a == "--seconds") {
                if (!secondsOf(v, o.maxSeconds))
                    return wrong("--seconds needs a number of battle seconds above 0 and at most 3600, not " + InputFile::quoted(v));
            } else {
                if (v != "30" && v != "60") return wrong("--fps needs 30 or 60, not " + InputFile::quoted(v));
                o.fps = v == "60" ? 60 : 30;
            }
        } else if (a == "--bot") {
            o.bot = true;
        } else if (a == "--no-effects") {
            o.effects = false;
        } else if (a == "--presented") {
            o.presented = true;
        } else if (a.size() > 1 && a[0] == '-') {
            // A lone "-" is too short to count as an option and is taken as the file name.
            return wrong("unknown option " + InputFile::quoted(a));
        } else if (!file) {
            file = argv[i];
        } else {
            return wrong("unexpected argument " + InputFile::quoted(a) + " (one hand-off file only)");
        }
    }
    if (!file) return wrong("no hand-off file given");
    std::map<std::string, std::string> handOff;
    std::string why;
    if (!battlerun::BattleRunner::readHandOff(file, handOff, &why)) {
        std::fprintf(stderr, "vosk_battle: %s\n", why.c_str());
        return 1;
    }
    // Declared outside the block because the results are printed after the runner is gone.
    battlerun::Outcome out;
    {
        battlerun::BattleRunner runner;
        if (!runner.run(handOff, o, out, &why)) {
            std::fprintf(stderr, "vosk_battle: %s\n", why.c_str());
            return 1;
        }
    }
    // Information only: missing names do not change the exit status.
    if (o.presented) std::fputs(battlerun::BattleRunner::missingReport().c_str(), stderr);
    // A picture that is there but does not read whole fails the run: the battle would be shown
    // without it.
    if (engine::UnusableFiles::count() > 0) {
        std::fputs(engine::UnusableFiles::report("vosk_battle").c_str(), stderr);
        return 1;
    }
    // Index 0 is printed as second 1. The fixed 16 hex digits keep leading zeros, so 0xab becomes
    // 00000000000000ab.
    for (size_t i = 0; i < out.checksums.size(); ++i) std::printf("second %zu %016" PRIx64 "\n", i + 1, out.checksums[i]);
    // Printed through "%s" so that a percent sign in the record is not read as a format.
    std::printf("%s", out.result.c_str());
    // The battle went on without them, finishing each of their steps at once.
    for (const std::string& layout : out.unusableLayouts)
        std::fprintf(stderr, "vosk_battle: could not use the layout battle/ccb/ccbi/%s; its step finished at once\n",
                     layout.c_str());
    // Warnings go to stderr, which keeps stdout to checksums and record, and the run still exits
    // with 0.
    for (const std::string& layout : out.layoutsWentWithout)
        std::fprintf(stderr, "vosk_battle: could not use the layout battle/ccb/ccbi/%s; the battle went on without it\n",
                     layout.c_str());
    return 0;
}
