#pragma once

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

// Runs the registered benchmarks and prints the ratio of one to its baseline from the same run. With
// repetitions, the medians are compared (a single repetition is too noisy on a shared machine).
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const auto& run : runs) {
            std::string name = run.run_name.str();
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median") {
                _times[name] = run.GetAdjustedRealTime();
                _fromMedian[name] = true;
            } else if (run.run_type == Run::RT_Iteration && !_fromMedian[name]) {
                _times[name] = run.GetAdjustedRealTime();
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }
    // Prints "ratio <name> / <baseline> = r" with the target when there is one (target > 0); returns the
    // ratio, or 0 (and says which run is missing) when one of them did not run.
    double Ratio(const std::string& name, const std::string& baseline, double target = 0) const {
        auto a = _times.find(name), b = _times.find(baseline);
        if (a == _times.end() || b == _times.end() || b->second <= 0) {
            std::printf("ratio %s / %s: not measured (%s did not run)\n", name.c_str(), baseline.c_str(),
                        a == _times.end() ? name.c_str() : baseline.c_str());
            return 0;
        }
        double r = a->second / b->second;
        if (target > 0)
            std::printf("ratio %s / %s = %.2fx (target at most %.1fx)%s\n", name.c_str(), baseline.c_str(), r,
                        target, r <= target ? "" : "  ABOVE TARGET");
        else
            std::printf("ratio %s / %s = %.2fx\n", name.c_str(), baseline.c_str(), r);
        return r;
    }

private:
    std::map<std::string, double> _times;
    std::map<std::string, bool> _fromMedian;
};

// Runs the benchmarks (the command line's filters and options apply) and prints the ratio; target 0: none.
inline int RunWithRatio(int argc, char** argv, const std::string& name, const std::string& baseline,
                        double target = 0) {
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.Ratio(name, baseline, target);
    benchmark::Shutdown();
    return 0;
}
