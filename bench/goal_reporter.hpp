// What the Google Benchmark programs share: the usual table, then one line per figure with
// its goal and the work it stands for. A header because every bench/*.cpp is a program.
#pragma once

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace grim::bench {

class GoalReporter : public benchmark::ConsoleReporter {
public:
    // Colours only on a terminal: a file or a pipe gets plain text.
    GoalReporter() : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_Defaults : OO_Tabular) {}

    // Time per iteration in `unit` ("us", "ms") of each run by its full name (aggregates:
    // the median's name ends in "_median"); the counters of the last run by that name.
    std::map<std::string, double> time;
    std::map<std::string, std::map<std::string, double>> counters;

    // The usual benchmark main up to the goal lines: reads the command line, runs the
    // benchmarks through this reporter. False: an argument it does not know (already told).
    bool RunAll(int& argc, char** argv) {
        benchmark::Initialize(&argc, argv);
        if (benchmark::ReportUnrecognizedArguments(argc, argv)) return false;
        benchmark::RunSpecifiedBenchmarks(this);
        benchmark::Shutdown();
        return true;
    }

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const auto& r : runs) {
            const std::string name = r.benchmark_name();
            time[name] = r.GetAdjustedRealTime();
            for (const auto& [k, c] : r.counters) counters[name][k] = c.value;
        }
        ConsoleReporter::ReportRuns(runs);
    }

    // The run named `run`, or the median of its repetitions ("<run>/repeats:N..._median").
    const std::string* Find(const std::string& run) const {
        for (const auto& [name, t] : time)
            if (name == run || (name.rfind(run + "/repeats:", 0) == 0 && name.size() > 7 &&
                                name.compare(name.size() - 7, 7, "_median") == 0))
                return &name;
        return nullptr;
    }
    double Counter(const std::string& run, const std::string& counter) const {
        const std::string* name = Find(run);
        if (!name) return 0;
        auto c = counters.find(*name);
        if (c == counters.end()) return 0;
        auto v = c->second.find(counter);
        return v == c->second.end() ? 0 : v->second;
    }

    // "<what>: <figure> <unit> (goal <= <goal> <unit>)" plus NOT MET when it is not.
    bool Line(const std::string& run, const std::string& what, double goal, const char* unit) const {
        const std::string* name = Find(run);
        if (!name) return false;
        const double t = time.at(*name);
        std::printf("%s: %.1f %s (goal <= %.1f %s)%s\n", what.c_str(), t, unit, goal, unit, t <= goal ? "" : "  NOT MET");
        return true;
    }
};

}  // namespace grim::bench
