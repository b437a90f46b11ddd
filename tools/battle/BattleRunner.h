#pragma once
// A battle played headless from a hand-off and a seed, with the rules only: the engine on a
// manual clock, stand-in unit animations, an empty database. Used by the battle program, its
// benchmark and its tests.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class HostLoop;
}
namespace testsupport {
class ScopedClock;
class TempDir;
}  // namespace testsupport
namespace voskbattle {
class BattleMain;
}

namespace battlerun {

struct Options {
    uint64_t seed = 1;
    bool bot = false;           // taps every affordable card, levels up when it can
    int continueAnswer = 0;     // the answer to a continue offer: 1 take, 0 decline
    float maxSeconds = 600;     // battle seconds before the run stops
    int fps = 60;
    bool effects = true;
    int keepFull = 0;           // keep each side topped up to this many units (benchmarks)
    bool emptyField = false;    // no unit ever enters (the benchmark's baseline)
    bool presented = false;     // the presentation's sheets, HUD pictures and fonts on the search path
};

struct Outcome {
    std::vector<uint64_t> checksums;  // one per battle second
    std::string result;               // the result record as text
    float seconds = 0;                // battle seconds simulated
    long frames = 0;
    double loopWallSeconds = 0;       // wall time of the frame loop alone (benchmarks)
    std::vector<std::string> unusableLayouts;  // paced layouts that could not be used, "FILE: why"
    std::vector<std::string> layoutsWentWithout;  // other layouts the battle went on without, "FILE: why"
};

class BattleRunner {
public:
    BattleRunner();
    ~BattleRunner();
    // Reads a hand-off file: a JSON object whose string members stay texts and whose other
    // members become their JSON text. False with a reason when it cannot be read.
    static bool readHandOff(const std::string& path, std::map<std::string, std::string>& out, std::string* why);
    // Plays one battle; false with a reason when the hand-off was refused.
    bool run(const std::map<std::string, std::string>& handOff, const Options& options, Outcome& out,
             std::string* why);
    static uint64_t checksum(voskbattle::BattleMain* battle);
    // Whether the build's packaged resources hold what a battle reads (the HUD layout, the
    // manifest; presented, the presentation's folders): without them it would play another
    // battle. False with the missing path. The folder is VOSK_ASSETS_DIR, else the build's.
    static bool builtFilesPresent(bool presented, std::string* why);
    // The files, sprite frames and animations the last run asked for and did not find, one line
    // each ("vosk_battle: no file NAME" / "no frame NAME" / "no animation NAME"), each once.
    static std::string missingReport();

private:
    void setUp(const Options& options);
    void tearDown();
    std::unique_ptr<testsupport::ScopedClock> m_clock;
    std::unique_ptr<engine::HostLoop> m_loop;
    bool m_logWasEnabled = true;
    std::unique_ptr<testsupport::TempDir> m_assets;
    std::unique_ptr<testsupport::TempDir> m_writable;
};

}  // namespace battlerun
