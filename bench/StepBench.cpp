// Benchmark of the STEP export, by the number of teeth, so that its growth is seen: the helical
// pair of a 20-tooth pinion and a wheel of z teeth (mn 1, beta 15°, facewidth 20) at the start
// export tolerance, built and written as the command line's --step does; and the solid of a
// synthetic gear of straight fillet lines, built and saved on its own.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <numbers>
#include <string>

#include "cad/GearSolid.h"
#include "cad/RimDiameter.h"
#include "cad/StepExport.h"
#include "cad/StepPairExport.h"
#include "support/TypedPair.h"
#include "tests/cad/SyntheticSection.h"

namespace gerolan {
namespace {

constexpr double kFacewidth = 20;

std::string benchPath(const char* what) {
    return (std::filesystem::temp_directory_path() / ("gerolan-bench-" + std::string(what) + "-" + std::to_string(::getpid()) + ".step")).string();
}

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
    const std::string path = benchPath("synthetic");
    for (auto _ : state) {
        const StepOutcome outcome = saveStep({{"Pinion", gearSolid(section, kFacewidth, helicalTurn(teeth))}}, path);
        if (!outcome.written) state.SkipWithError(outcome.reason.c_str());
    }
    state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(path));
    std::filesystem::remove(path);
    state.SetComplexityN(teeth);
}

// The pair's sections, checks, solids and file, as the export command makes them.
void HelicalPairStepExport(benchmark::State& state) {
    const int teeth = static_cast<int>(state.range(0));
    const TypedPair pair({{"z1", "20"}, {"z2", std::to_string(teeth)}, {"mn", "1"}, {"betaDeg", "15"}, {"facewidth", "20"}});
    if (!pair.accepted) {
        state.SkipWithError("the pair is refused");
        return;
    }
    const std::string path = benchPath("pair");
    for (auto _ : state) {
        const StepOutcome outcome = exportStep(pair.state(), path, rimDiameterInForce(pair.state()));
        if (!outcome.written) state.SkipWithError(outcome.reason.c_str());
    }
    state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(path));
    std::filesystem::remove(path);
    state.SetComplexityN(teeth);
}

BENCHMARK(HelicalGearSolid)->Arg(50)->Arg(100)->Arg(200)->Arg(400)->Complexity(benchmark::oN)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(HelicalGearStepSave)->Arg(50)->Arg(100)->Arg(200)->Arg(400)->Complexity(benchmark::oN)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(HelicalPairStepExport)->Arg(50)->Arg(100)->Arg(200)->Arg(400)->Complexity(benchmark::oN)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
} // namespace gerolan
