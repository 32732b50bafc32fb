#pragma once

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace Bench {

// One printed line: the figure of `measured` as a multiple of the figure of `baseline` (benchmark run names).
struct Ratio {
    std::string label;
    std::string measured;
    std::string baseline;
};

// The console report followed by the ratios, since these machines are too noisy for raw figures alone.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    explicit RatioReporter(std::vector<Ratio> ratios) : _ratios(std::move(ratios)) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const auto& run : runs) _seconds[run.benchmark_name()] = run.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        for (const Ratio& ratio : _ratios) {
            const auto measured = _seconds.find(ratio.measured);
            const auto baseline = _seconds.find(ratio.baseline);
            if (measured != _seconds.end() && baseline != _seconds.end() && baseline->second > 0)
                std::printf("%s: %.1fx\n", ratio.label.c_str(), measured->second / baseline->second);
        }
    }

private:
    std::vector<Ratio> _ratios;
    std::map<std::string, double> _seconds;
};

// The whole main() of a bench program that prints ratios.
inline int RunWithRatios(int argc, char** argv, std::vector<Ratio> ratios) {
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter(std::move(ratios));
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}

}  // namespace Bench
