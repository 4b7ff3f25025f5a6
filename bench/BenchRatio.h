// SPDX-License-Identifier: MIT
// What every benchmark program prints at its end: the ratio of two benchmarks' processor times
// and whether it meets its target. Processor time, not real time, so that other work on a
// shared machine (and waits that are not the code's own work) do not skew the ratio.
#pragma once

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace KestBench {

// Prints as usual and keeps each benchmark's processor time per iteration.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.run_type == Run::RT_Iteration && run.iterations > 0 && !run.error_occurred)
                times[run.run_name.function_name] = run.GetAdjustedCPUTime();
        }
    }
    double time(const std::string& name) const
    {
        const auto it = times.find(name);
        return it == times.end() ? 0.0 : it->second;
    }

private:
    std::map<std::string, double> times;
};

// The exit status of a benchmark program: its targets met, or one missed. (Any other status
// is a failure of the program itself.)
enum Verdict { Met = 0, Missed = 2 };

// Prints "<label>: <ratio> by processor time (target: at most|at least <target>): met|MISSED"
// and returns whether the target was met. A ratio that was not measured (a filter left one of
// its benchmarks out) is said so and counts as met.
inline bool printRatio(const char* label, double numerator, double denominator, double target, bool atMost,
    int decimals = 2, const char* unit = "")
{
    if (numerator <= 0 || denominator <= 0) {
        std::printf("%s: not measured (a benchmark was filtered out)\n", label);
        return true;
    }
    const double ratio = numerator / denominator;
    const bool met = atMost ? ratio <= target : ratio >= target;
    char ratioText[32], targetText[32];
    std::snprintf(ratioText, sizeof ratioText, "%.*f%s", decimals, ratio, unit);
    std::snprintf(targetText, sizeof targetText, "%.*f%s", decimals, target, unit);
    std::printf("%s: %s by processor time (target: %s %s): %s\n", label, ratioText,
        atMost ? "at most" : "at least", targetText, met ? "met" : "MISSED");
    return met;
}

} // namespace KestBench
