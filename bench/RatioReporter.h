#pragma once

#include <benchmark/benchmark.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

// Keeps each finished run's time per iteration so that main can print ratios after the run.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& r : runs)
            if (!r.error_occurred) times[r.benchmark_name()] = r.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }

    // The body of a benchmark main: runs what the command line picks, then hands the times to report.
    static int runMain(int argc, char** argv, const std::function<void(RatioReporter&)>& report) {
        benchmark::Initialize(&argc, argv);
        RatioReporter reporter;
        benchmark::RunSpecifiedBenchmarks(&reporter);
        report(reporter);
        benchmark::Shutdown();
        return 0;
    }

    std::map<std::string, double> times;
};
