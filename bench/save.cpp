// Saving and loading the progress record. A save happens on every coin picked up, so the goal
// is under 0.2 ms for SaveData() and LoadData() each on a local disk. Figures are wall-clock
// medians: the flush to disk is waiting, not CPU time. The folder is a fresh one under
// $GRIM_BENCH_DIR (default: the system's temporary folder; make sure it is a disk, not tmpfs,
// when the flush is what you measure).
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/core/engine.hpp"
#include "platform/system/log.hpp"
#include "platform/system/system.hpp"
#include "progress/data_controller.hpp"
#include "progress/save_codec.hpp"
#include "progress/save_system.hpp"
#include "goal_reporter.hpp"
#include "peak_memory.hpp"

namespace {

namespace fs = std::filesystem;

// A headless engine with the progress holder, saving into a fresh folder.
class Rig {
public:
    Rig() {
        const char* base = std::getenv("GRIM_BENCH_DIR");
        std::string pattern =
            ((base && *base) ? fs::path(base) : fs::temp_directory_path()) / "grim-bench-XXXXXX";
        if (!mkdtemp(pattern.data())) std::abort();
        dir_ = pattern;
        grim::DataFolder::SetOverride(dir_);
        grim::Log::SetEcho(false);
        grim::DataController::AddToScene(engine_.scene());
        dc = grim::DataController::instance.get();
        dc->LoadData();
        dc->coins = 1234;
        dc->gunxp[3] = 5000;
        dc->SaveData();
    }
    ~Rig() {
        grim::SaveSystem::SetFlushToDisk(true);
        grim::DataFolder::Reset();
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }
    grim::DataController* dc = nullptr;

private:
    fs::path dir_;
    grim::Engine engine_;
};

void BM_SaveData(benchmark::State& state) {
    Rig rig;
    grim::SaveSystem::SetFlushToDisk(state.range(0) != 0);
    for (auto _ : state) {
        ++rig.dc->coins;  // a coin picked up
        rig.dc->SaveData();
    }
    state.SetLabel(state.range(0) ? "flushed to disk" : "no flush");
}
BENCHMARK(BM_SaveData)
    ->Arg(1)
    ->Arg(0)
    ->UseRealTime()
    ->Repetitions(7)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond);

void BM_LoadData(benchmark::State& state) {
    Rig rig;
    for (auto _ : state) {
        rig.dc->LoadData();
        benchmark::DoNotOptimize(rig.dc->coins);
    }
}
BENCHMARK(BM_LoadData)
    ->UseRealTime()
    ->Repetitions(7)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond);

// The codec alone, without the file system.
void BM_Encode(benchmark::State& state) {
    grim::GameData d;
    for (auto _ : state) benchmark::DoNotOptimize(grim::SaveCodec::Encode(d));
}
BENCHMARK(BM_Encode)->Repetitions(7)->ReportAggregatesOnly(true)->Unit(benchmark::kMicrosecond);

void BM_Decode(benchmark::State& state) {
    const auto bytes = grim::SaveCodec::Encode(grim::GameData{});
    for (auto _ : state) benchmark::DoNotOptimize(grim::SaveCodec::Decode(bytes));
}
BENCHMARK(BM_Decode)->Repetitions(7)->ReportAggregatesOnly(true)->Unit(benchmark::kMicrosecond);

// The costliest file LoadData can meet: as large as a save may be and packed with the
// smallest objects the format has (empty strings in one object array, six bytes each). The
// goal is a few ms and a few MB at most; the peak resident size is reported.
void BM_DecodeHostileAtTheSizeLimit(benchmark::State& state) {
    std::vector<uint8_t> b = {0x00, 1, 0, 0, 0, 0xff, 0xff, 0xff, 0xff, 1, 0, 0, 0, 0, 0, 0, 0};
    const uint32_t count =
        static_cast<uint32_t>((grim::SaveSystem::kMaxFileBytes - b.size() - 10) / 6);
    auto i32 = [&](uint32_t v) {
        for (int i = 0; i < 4; ++i) b.push_back(static_cast<uint8_t>(v >> (8 * i)));
    };
    b.push_back(0x10);  // ArraySingleObject
    i32(1);
    i32(count);
    for (uint32_t i = 0; i < count; ++i) {
        b.push_back(0x06);  // BinaryObjectString
        i32(i + 2);
        b.push_back(0);
    }
    b.push_back(0x0b);
    for (auto _ : state) benchmark::DoNotOptimize(grim::SaveCodec::Decode(b));
    state.counters["objects"] = count;
    state.counters["peak_MiB"] = grim::bench::PeakMemoryMiB();
}
BENCHMARK(BM_DecodeHostileAtTheSizeLimit)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    grim::bench::GoalReporter report;
    if (!report.RunAll(argc, argv)) return 1;
    report.Line("BM_SaveData/1", "SaveData() of a fresh record, flushed to disk, median of 7", 200, "us");
    report.Line("BM_SaveData/0", "SaveData() of a fresh record, no flush, median of 7", 200, "us");
    report.Line("BM_LoadData", "LoadData() of that record, median of 7", 200, "us");
    return 0;
}
