// Benchmark of the STEP export of a helical gear: the solid built and the file saved, by the
// number of teeth (mn 1, beta 15°, facewidth 20, 50 points on each fillet and involute): a
// synthetic gear of straight fillet lines, and the pinion of a pair typed through the entry
// rules, whose generated contour the solid follows.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <numbers>
#include <string>

#include "cad/GearOutline.h"
#include "cad/GearSolid.h"
#include "cad/StepExport.h"
#include "tests/cad/DxfReadBack.h"
#include "tests/cad/SyntheticSection.h"

namespace gerolan {
namespace {

constexpr double kFacewidth = 20;

GearSection helicalSection(int teeth) { return synthetic::toothedSection({teeth, 1, 50, 50, {0, 0}}); }

// The right-handed pinion's turn: 2·sin(15°)/(z·mn).
HelixTurn helicalTurn(int teeth) { return {-2 * std::sin(15 * std::numbers::pi / 180) / teeth}; }

// The pinion of the pair of two equal gears of `teeth` teeth, right-handed.
struct TypedGear {
    GearSection section;
    HelixTurn turn;
};

TypedGear typedHelicalPinion(int teeth) {
    const std::string z = std::to_string(teeth);
    const dxftest::TypedPair pair({{"z1", z}, {"z2", z}, {"mn", "1"}, {"betaDeg", "15"}, {"facewidth", "20"}, {"n", "50"}, {"np", "50"}});
    if (!pair.accepted) return {};
    return {gearSection(pair.state(), 1, 0), helixTurn(pair.state(), 1)};
}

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

void TypedHelicalGearStepSave(benchmark::State& state) {
    const int teeth = static_cast<int>(state.range(0));
    const TypedGear gear = typedHelicalPinion(teeth);
    if (gear.section.pieces.empty()) {
        state.SkipWithError("the pair is refused");
        return;
    }
    const std::string path = (std::filesystem::temp_directory_path() / ("gerolan-bench-typed-" + std::to_string(::getpid()) + ".step")).string();
    for (auto _ : state) {
        const StepOutcome outcome = saveStep({{"Pinion", gearSolid(gear.section, kFacewidth, gear.turn)}}, path);
        if (!outcome.written) state.SkipWithError(outcome.reason.c_str());
    }
    state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(path));
    std::filesystem::remove(path);
    state.SetComplexityN(teeth);
}

BENCHMARK(HelicalGearSolid)->Arg(50)->Arg(100)->Arg(200)->Complexity(benchmark::oN)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(HelicalGearStepSave)->Arg(50)->Arg(100)->Arg(200)->Complexity(benchmark::oN)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(TypedHelicalGearStepSave)->Arg(50)->Arg(100)->Arg(200)->Complexity(benchmark::oN)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
} // namespace gerolan
