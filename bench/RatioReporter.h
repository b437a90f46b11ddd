#pragma once

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <cstdlib>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "tools/InputFile.h"

// Keeps each finished run's seconds per iteration and counters (one entry per repetition, in
// order) so that main can print ratios after the run. Runs are keyed by function name and
// arguments, so that --benchmark_repetitions and per-benchmark options do not change the keys.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    explicit RatioReporter(OutputOptions options) : ConsoleReporter(options) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& r : runs) {
            if (r.error_occurred) ++erred;
            if (r.error_occurred || r.run_type != Run::RT_Iteration || r.iterations <= 0) continue;
            std::string key = r.run_name.function_name + (r.run_name.args.empty() ? "" : "/" + r.run_name.args);
            times[key].push_back(r.real_accumulated_time / static_cast<double>(r.iterations));
            for (const auto& c : r.counters) counters[key + ":" + c.first].push_back(c.second.value);
        }
        ConsoleReporter::ReportRuns(runs);
    }

    // The body of a benchmark main: runs what the command line picks, then hands the times to report.
    // about says what the benchmark measures and what it compares: --help prints it before the
    // library's own options. An unknown option ends it with 2 before anything runs; a case that
    // erred, a filter that picked none, or a before that says no, with 1. before, when given, runs
    // once the command line is taken.
    static int runMain(int argc, char** argv, const char* about, const std::function<void(RatioReporter&)>& report,
                       const std::function<bool()>& before = nullptr) {
        const OutputOptions options = outputOptions(argc, argv);
        helpText() = about;
        // The library takes its flags out of argv as it reads them; printHelp needs them all.
        commandLine().assign(argv, argv + argc);
        benchmark::Initialize(&argc, argv, &printHelp);
        // What the library left is not its own: named as every program names an argument.
        if (argc > 1) {
            std::fprintf(stderr, "%s: unknown option %s\n", argv[0], InputFile::quoted(argv[1]).c_str());
            return 2;
        }
        if (!outputFileWritable(argv[0])) return 1;
        if (before && !before()) return 1;
        std::fflush(stdout);
        RatioReporter reporter(options);
        const size_t ran = benchmark::RunSpecifiedBenchmarks(&reporter);
        std::printf("\n");
        report(reporter);
        benchmark::Shutdown();
        std::fflush(stdout);
        if (reporter.erred > 0) {
            std::fprintf(stderr, "%s: %zu run%s erred\n", argv[0], reporter.erred, reporter.erred == 1 ? "" : "s");
            return 1;
        }
        return ran > 0 ? 0 : 1;
    }

    // The library calls it, then ends the program with 0, for --help, and also for a format it does
    // not know: that one is refused here.
    static void printHelp() {
        const std::vector<std::string>& args = commandLine();
        for (size_t i = 1; i < args.size(); ++i)
            if (args[i] == "--help" || args[i].rfind("--help=", 0) == 0) {
                std::printf("%s\nThe benchmark library's own options:\n", helpText());
                benchmark::PrintDefaultHelp();
                return;
            }
        const char* name = args.empty() ? "benchmark" : args[0].c_str();
        for (size_t i = 1; i < args.size(); ++i)
            for (const std::string flag : {"--benchmark_format=", "--benchmark_out_format="}) {
                if (args[i].rfind(flag, 0) != 0) continue;
                const std::string value = args[i].substr(flag.size());
                if (value != "console" && value != "json" && value != "csv") {
                    std::fprintf(stderr, "%s: unknown value in %s (console, json or csv)\n", name,
                                 InputFile::quoted(args[i]).c_str());
                    std::exit(2);
                }
            }
        std::fprintf(stderr, "%s: the benchmark library refused the command line\n", name);
        std::exit(2);
    }
    // The file --benchmark_out names can be written, else it is named with the system's reason (the
    // library itself would say only "invalid file name" once the cases had been set up). A file the
    // check made goes again: the library makes its own.
    static bool outputFileWritable(const char* name) {
        const std::string flag = "--benchmark_out=";
        std::string path;
        for (const std::string& arg : commandLine())
            if (arg.rfind(flag, 0) == 0) path = arg.substr(flag.size());
        if (path.empty()) return true;
        const bool there = access(path.c_str(), F_OK) == 0;
        FILE* file = std::fopen(path.c_str(), "a");
        if (!file) {
            std::fprintf(stderr, "%s: cannot write the output file %s: %s\n", name, InputFile::quoted(path).c_str(),
                         std::strerror(errno));
            return false;
        }
        std::fclose(file);
        if (!there) std::remove(path.c_str());
        return true;
    }
    static const char*& helpText() {
        static const char* text = "";
        return text;
    }
    static std::vector<std::string>& commandLine() {
        static std::vector<std::string> args;
        return args;
    }

    // Colour only on a terminal, unless --benchmark_color says otherwise (the library's own choice
    // applies to its own reporter only).
    static OutputOptions outputOptions(int argc, char** argv) {
        std::string color = "auto";
        const std::string flag = "--benchmark_color=";
        for (int i = 1; i < argc; ++i)
            if (std::string(argv[i]).rfind(flag, 0) == 0) color = argv[i] + flag.size();
        bool on = isatty(fileno(stdout)) != 0;
        if (color != "auto") {
            for (char& c : color) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            on = color == "1" || color == "t" || color == "true" || color == "y" || color == "yes" || color == "on";
        }
        return on ? OO_ColorTabular : OO_Tabular;
    }

    size_t erred = 0;

    struct Spread {
        double min = 0, median = 0, max = 0;
        size_t n = 0;
    };

    static Spread spread(std::vector<double> v) {
        Spread s;
        if (v.empty()) return s;
        std::sort(v.begin(), v.end());
        s.n = v.size();
        s.min = v.front();
        s.max = v.back();
        s.median = v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
        return s;
    }

    // Ratios of the i-th repetition of one run to the i-th of the other.
    std::vector<double> ratios(const std::string& numerator, const std::string& denominator) const {
        std::vector<double> out;
        auto a = times.find(numerator), b = times.find(denominator);
        if (a == times.end() || b == times.end()) return out;
        for (size_t i = 0; i < a->second.size() && i < b->second.size(); ++i)
            if (b->second[i] > 0) out.push_back(a->second[i] / b->second[i]);
        return out;
    }

    // One line: what, min / median / max over the repetitions, and the goal when there is one.
    static void print(const std::string& what, const std::vector<double>& values, const std::string& goal = "") {
        if (values.empty()) return;
        Spread s = spread(values);
        std::printf("%s: min %.2f  median %.2f  max %.2f  (%zu run%s)%s%s\n", what.c_str(), s.min, s.median, s.max, s.n,
                    s.n == 1 ? "" : "s", goal.empty() ? "" : "  goal: ", goal.c_str());
    }

    void printRatio(const std::string& what, const std::string& numerator, const std::string& denominator,
                    const std::string& goal = "") const {
        print(what, ratios(numerator, denominator), goal);
    }

    // A counter the benchmark itself computed per repetition (e.g. a ratio measured inside one run).
    void printCounter(const std::string& what, const std::string& run, const std::string& counter,
                      const std::string& goal = "") const {
        auto it = counters.find(run + ":" + counter);
        if (it != counters.end()) print(what, it->second, goal);
    }

    std::map<std::string, std::vector<double>> times;
    std::map<std::string, std::vector<double>> counters;
};
