// Benchmark of the STEP export of a helical gear: the solid built and the file saved, by the
// number of teeth (mn 1, beta 15°, facewidth 20, 50 points on each land, radial fillet line
// and involute of a tooth).
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <numbers>
#include <string>

#include "cad/GearSolid.h"
#include "cad/StepExport.h"
#include "tests/cad/SyntheticSection.h"

namespace gerolan {
namespace {

constexpr double kFacewidth = 20;

GearSection helicalSection(int teeth) { return synthetic::toothedSection({teeth, 1, 50, 50, {0, 0}}); }

// The right-handed pinion's turn: 2·sin(15°)/(z·mn).
HelixTurn helicalTurn(int teeth) { return {-2 * std::sin(15 * std::numbers::pi / 180) / teeth}; }

void HelicalGearSolid(benchmark::State& state) {
    const int teeth = static_cast<int>(state.range(0));
    const GearSection section = helicalSection(teeth);
    for (auto _ : state) benchmark::DoNotOptimize(gearSolid(section, kFacewidth, helicalTurn(teeth)));
    state.SetComplexityN(teeth);
}

void HelicalGearStepSave(benchmark::State& state) {
    const int teeth = static_cast<int>(state.range(0));
    const GearSection section = helicalSection(teeth);
    const std::string path = (std::filesystem::temp_directory_path() / ("gerolan-bench-" + std::to_string(::getpid()) + ".step")).string();
    for (auto _ : state) {
        const StepOutcome outcome = saveStep({{"Pinion", gearSolid(section, kFacewidth, helicalTurn(teeth))}}, path);
        if (!outcome.written) state.SkipWithError(outcome.reason.c_str());
    }
    state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(path));
    std::filesystem::remove(path);
    state.SetComplexityN(teeth);
}

BENCHMARK(HelicalGearSolid)->Arg(50)->Arg(100)->Arg(200)->Complexity(benchmark::oN)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(HelicalGearStepSave)->Arg(50)->Arg(100)->Arg(200)->Complexity(benchmark::oN)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
} // namespace gerolan
