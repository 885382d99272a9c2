// Benchmark of the DXF export: both gears of 200 teeth at 200 points per curve.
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

// A 200/200 pair, n = np = 200: about 160 000 vertices per gear.
void setLargePair(GearPairState& s, View& view) {
    s.view = &view;
    s.z1 = s.z2 = 200;
    s.mn = 2;
    s.n = s.np = 200;
    recomputeGeometry(s);
    s.aUsed = s.a;
    s.alfawtUsed = s.alfawt;
}

// The sections of both gears and their checks.
void DxfSections(benchmark::State& state) {
    SilentView view;
    GearPairState s;
    setLargePair(s, view);
    for (auto _ : state) {
        for (int gear = 1; gear <= 2; ++gear) {
            const GearSection section = gearSection(s, gear, rimDiameterInForce(s));
            benchmark::DoNotOptimize(checkSection(section));
        }
    }
}

// The whole export to a file.
void DxfExport(benchmark::State& state) {
    SilentView view;
    GearPairState s;
    setLargePair(s, view);
    const std::string path = "gerolan-bench.dxf";
    for (auto _ : state) {
        const DxfOutcome outcome = exportDxf(s, path, rimDiameterInForce(s));
        if (outcome.result != DxfResult::Written) state.SkipWithError(outcome.message.c_str());
    }
    std::remove(path.c_str());
}

BENCHMARK(DxfSections)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(DxfExport)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
} // namespace gerolan
