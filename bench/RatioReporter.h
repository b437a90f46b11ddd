#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <vector>

// Keeps each finished run's seconds per iteration and counters (one entry per repetition, in
// order) so that main can print ratios after the run. Runs are keyed by function name and
// arguments, so that --benchmark_repetitions and per-benchmark options do not change the keys.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& r : runs) {
            if (r.error_occurred || r.run_type != Run::RT_Iteration || r.iterations <= 0) continue;
            std::string key = r.run_name.function_name + (r.run_name.args.empty() ? "" : "/" + r.run_name.args);
            times[key].push_back(r.real_accumulated_time / static_cast<double>(r.iterations));
            for (const auto& c : r.counters) counters[key + ":" + c.first].push_back(c.second.value);
        }
        ConsoleReporter::ReportRuns(runs);
    }

    // The body of a benchmark main: runs what the command line picks, then hands the times to report.
    static int runMain(int argc, char** argv, const std::function<void(RatioReporter&)>& report) {
        benchmark::Initialize(&argc, argv);
        RatioReporter reporter;
        benchmark::RunSpecifiedBenchmarks(&reporter);
        std::printf("\n");
        report(reporter);
        benchmark::Shutdown();
        return 0;
    }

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
