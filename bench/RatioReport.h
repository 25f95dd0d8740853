// Runs a benchmark file's cases and prints how one case's time per frame compares with
// another's from the same run, which is the figure our benchmarks exist for.
#pragma once

#include <benchmark/benchmark.h>

#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace bench {

/// Keeps each case's time per iteration.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    std::map<std::string, double> perFrame;
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& r : runs) perFrame[r.benchmark_name()] = r.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }
};

/// Runs every case, then calls `print(ours, baseline)` with the two cases' times when both ran.
inline int RunWithRatio(int argc, char** argv, const std::string& oursName, const std::string& baselineName,
                        const std::function<void(double ours, double baseline)>& print) {
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const double ours = reporter.perFrame[oursName];
    const double baseline = reporter.perFrame[baselineName];
    if (ours > 0 && baseline > 0) print(ours, baseline);
    benchmark::Shutdown();
    return 0;
}

}  // namespace bench
