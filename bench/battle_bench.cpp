// Battle-seconds simulated per wall-second by the headless battle program's runner, at 60 fps with
// effects off: 10 against 10 and a full field of 50 against 50 (both sides kept full), against an
// empty-field run of the same program in the same run. Each run plays 60 battle seconds after the
// stage is set up; the set-up is outside the timing (manual time: the frame loop alone).
#include <benchmark/benchmark.h>

#include <cstdio>

#include "BattleRunner.h"
#include "RatioReporter.h"

namespace {

// Builds the battle's input as JSON texts under their names, with numbers written as quoted
// strings. The six deck units differ in ids, speed, range and attack type, the three enemies in
// ids and speed.
std::map<std::string, std::string> handOff() {
    std::string deck = "[", enemies = "[", times = "[";
    for (int i = 0; i < 6; ++i) {
        const std::string n = std::to_string(i);
        // The comma goes before each entry but the first, which keeps the array valid JSON. For i
        // = 2 the entry has uid 3, chara_id 12, move_spd 20, atk_range 40 and atk_type 0.
        deck += std::string(i ? "," : "") + "{\"uid\":\"" + std::to_string(i + 1) + "\",\"chara_id\":\"" + std::to_string(10 + i) +
                "\",\"hp\":\"800\",\"atk\":\"50\",\"def\":\"5\",\"cost\":\"5\",\"move_spd\":\"" + std::to_string(18 + i) +
                "\",\"atk_spd\":\"0.5\",\"atk_delay\":\"1\",\"atk_range\":\"" + std::to_string(20 + 10 * i) +
                "\",\"knockback_hp\":\"0.3\",\"respawn_delay\":\"0.5\",\"atk_type\":\"" + std::to_string(i % 2) + "\"}";
    }
    for (int i = 0; i < 3; ++i)
        enemies += std::string(i ? "," : "") + "{\"enemy_unit_id\":\"" + std::to_string(100 + i) + "\",\"chara_id\":\"" +
                   std::to_string(20 + i) + "\",\"hp\":\"800\",\"atk\":\"50\",\"def\":\"5\",\"move_spd\":\"" + std::to_string(20 + i) +
                   "\",\"atk_spd\":\"0.6\",\"atk_delay\":\"1.1\",\"atk_range\":\"30\",\"knockback_hp\":\"0.4\",\"cost\":\"5\"}";
    // The deck arrays opened above get their closing bracket here. The towers' 2,000,000,000 hp
    // still fits a signed 32-bit integer and dwarfs the units' atk of 50. The appear_time entry
    // names enemy 100, the first of the enemy deck, with a spawn_time far above the 60 of
    // maxSeconds.
    return {
        {"user_data", "{\"user_id\":\"1\",\"tower_hp\":\"2000000000\"}"},
        {"cost_lv", "[{\"level\":\"0\",\"cost\":\"0\",\"recovery_per_sec\":\"100\",\"capacity\":\"1000\"}]"},
        {"player_deck", deck + "]"},
        {"stage_data", "{\"battle_uid\":\"bench\",\"stage_id\":\"9\",\"bg_no\":\"3\"}"},
        {"battle_data", "[{\"battle_seq\":\"1\",\"enemy_tower_hp\":\"2000000000\"}]"},
        {"enemy_deck", enemies + "]"},
        {"appear_time", "[{\"battle_seq\":\"1\",\"seq\":\"1\",\"spawn_time\":\"9999\",\"enemy_unit_id\":\"100\"}]"},
    };
}

// Shared body of the cases, which differ in the units kept on a side, the empty field and the
// presentation. Seed, frame rate and input are the same for all, so their times can be compared.
void play(benchmark::State& state, int keep, bool empty, bool presented = false) {
    battlerun::Options o;
    o.seed = 9;
    o.fps = 60;
    o.effects = false;
    o.maxSeconds = 60;
    o.keepFull = keep;
    o.emptyField = empty;
    o.presented = presented;
    const auto input = handOff();
    double seconds = 0;
    for (auto _ : state) {
        // A new runner each iteration, so no battle carries on from the one before. Its set-up
        // costs wall time but stays out of the result, which takes the loop's own time.
        battlerun::BattleRunner runner;
        battlerun::Outcome out;
        std::string why;
        // A failed run ends the case with the runner's reason instead of a time for a battle that
        // was not played through.
        if (!runner.run(input, o, out, &why)) {
            state.SkipWithError(why.c_str());
            return;
        }
        // Sums the battle time the runner reports, not a fixed 60, so the rate stays right if a
        // battle is shorter.
        seconds += out.seconds;
        state.SetIterationTime(out.loopWallSeconds);
    }
    // kIsRate divides the sum by the measured time, here the manual one: three runs of 60 battle
    // seconds with loops of 5 ms each give 180 / 0.015 = 12,000.
    state.counters["battle_s_per_s"] = benchmark::Counter(seconds, benchmark::Counter::kIsRate);
}

void BM_EmptyField(benchmark::State& s) { play(s, 0, true); }
void BM_TenAgainstTen(benchmark::State& s) { play(s, 10, false); }
void BM_FiftyAgainstFifty(benchmark::State& s) { play(s, 50, false); }
BENCHMARK(BM_EmptyField)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK(BM_TenAgainstTen)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK(BM_FiftyAgainstFifty)->Unit(benchmark::kMillisecond)->UseManualTime();
// The same battle with the presentation's sheets and pictures loaded, beside the rules-only one.
void BM_TenAgainstTenPresented(benchmark::State& s) { play(s, 10, false, true); }
BENCHMARK(BM_TenAgainstTenPresented)->Unit(benchmark::kMillisecond)->UseManualTime();

// What --help says before the library's own options.
const char kAbout[] =
    "battle_bench measures battle-seconds simulated per wall-second by the headless battle program's\n"
    "runner at 60 fps with effects off, 60 battle seconds a run (the stage's set-up is not timed):\n"
    "10 against 10 (BM_TenAgainstTen), a full field of 50 against 50 (BM_FiftyAgainstFifty), both\n"
    "sides kept full, and 10 against 10 with the presentation loaded (BM_TenAgainstTenPresented).\n"
    "It compares them with an empty field played by the same program in the same run (BM_EmptyField);\n"
    "the end of the run prints the rates, the goals and the ratios. It needs the built HUD and\n"
    "manifest (the runtime_files target).\n";

}  // namespace

int main(int argc, char** argv) {
    // Without the built HUD or manifest every case would time another battle.
    const auto builtFiles = [] {
        std::string why;
        if (battlerun::BattleRunner::builtFilesPresent(true, &why)) return true;
        std::fprintf(stderr, "battle_bench: %s\n", why.c_str());
        return false;
    };
    return RatioReporter::runMain(argc, argv, kAbout, [](RatioReporter& reporter) {
        reporter.printCounter("empty field, battle-seconds per wall-second", "BM_EmptyField", "battle_s_per_s");
        // The goal of 10,000 leaves 6 ms of wall time for 60 battle seconds, about 1.7
        // microseconds a frame; the 1,000 below leaves ten times that.
        reporter.printCounter("10 against 10, battle-seconds per wall-second", "BM_TenAgainstTen", "battle_s_per_s", ">= 10000");
        reporter.printCounter("50 against 50, battle-seconds per wall-second", "BM_FiftyAgainstFifty", "battle_s_per_s", ">= 1000");
        reporter.printCounter("10 against 10 presented, battle-seconds per wall-second", "BM_TenAgainstTenPresented",
                              "battle_s_per_s");
        reporter.printRatio("10 against 10 / empty field (time)", "BM_TenAgainstTen", "BM_EmptyField");
        reporter.printRatio("50 against 50 / empty field (time)", "BM_FiftyAgainstFifty", "BM_EmptyField");
    }, builtFiles);
}
