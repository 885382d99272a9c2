// Benchmark of the DXF export, by the number of teeth, so that its growth is seen: a pair of
// two equal spur gears of z teeth (mn 2) at the start export tolerance, whatever n and np.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "cad/DxfExport.h"
#include "cad/DxfWriter.h"
#include "cad/GearOutline.h"
#include "cad/RimDiameter.h"
#include "cad/SectionCheck.h"
#include "core/GearPairState.h"
#include "core/GeometryRecompute.h"

namespace gerolan {
namespace {

void setPair(GearPairState& s, View& view, int teeth) {
    s.view = &view;
    s.z1 = s.z2 = teeth;
    s.mn = 2;
    recomputeGeometry(s);
    s.aUsed = s.a;
    s.alfawtUsed = s.alfawt;
}

// The sections of both gears and their checks.
void DxfSections(benchmark::State& state) {
    SilentView view;
    GearPairState s;
    setPair(s, view, static_cast<int>(state.range(0)));
    for (auto _ : state) {
        for (int gear = 1; gear <= 2; ++gear) {
            const GearSection section = gearSection(s, gear, rimDiameterInForce(s));
            benchmark::DoNotOptimize(checkSection(section));
        }
    }
    state.SetComplexityN(state.range(0));
}

// The whole export to a file.
void DxfExport(benchmark::State& state) {
    SilentView view;
    GearPairState s;
    setPair(s, view, static_cast<int>(state.range(0)));
    const std::string path = "gerolan-bench.dxf";
    for (auto _ : state) {
        const DxfOutcome outcome = exportDxf(s, path, rimDiameterInForce(s));
        if (outcome.result != DxfResult::Written) state.SkipWithError(outcome.message.c_str());
    }
    std::remove(path.c_str());
    state.SetComplexityN(state.range(0));
}

BENCHMARK(DxfSections)->Arg(50)->Arg(100)->Arg(200)->Arg(400)->Complexity(benchmark::oN)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(DxfExport)->Arg(50)->Arg(100)->Arg(200)->Arg(400)->Complexity(benchmark::oN)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
} // namespace gerolan
