#pragma once

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

// Prints "ratio <name> / <baseline> = r" with the target when there is one (target > 0); returns r. Also for
// figures that are not timings (a heap size against another).
inline double PrintRatio(const std::string& name, const std::string& baseline, double r, double target = 0) {
    if (target > 0)
        std::printf("ratio %s / %s = %.2fx (target at most %gx)%s\n", name.c_str(), baseline.c_str(), r,
                    target, r <= target ? "" : "  ABOVE TARGET");
    else
        std::printf("ratio %s / %s = %.2fx\n", name.c_str(), baseline.c_str(), r);
    return r;
}

// Runs the registered benchmarks and prints the ratio of one to its baseline from the same run, naming each
// by its function. With repetitions, the medians are compared (a single repetition is too noisy on a shared
// machine).
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const auto& run : runs) {
            std::string name = run.run_name.function_name;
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
        return PrintRatio(name, baseline, a->second / b->second, target);
    }

private:
    std::map<std::string, double> _times;
    std::map<std::string, bool> _fromMedian;
};

// Runs the benchmarks (the command line's filters and options apply) and prints the ratio; target 0: none.
// interleaved: the repetitions of every benchmark run in a shuffled order, so a slow spell of the machine
// falls on both sides of a ratio alike (a flag given on the command line still wins).
inline int RunWithRatio(int argc, char** argv, const std::string& name, const std::string& baseline,
                        double target = 0, bool interleaved = false) {
    std::vector<char*> args(argv, argv + argc);
    std::string shuffle = "--benchmark_enable_random_interleaving=true";
    if (interleaved)
        args.insert(args.begin() + 1, shuffle.data());
    int count = static_cast<int>(args.size());
    benchmark::Initialize(&count, args.data());
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.Ratio(name, baseline, target);
    benchmark::Shutdown();
    return 0;
}
