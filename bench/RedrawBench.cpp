// Benchmarks of one redraw: the geometry recompute and the composition without a picture.
#include <benchmark/benchmark.h>

#include "core/GearPairState.h"
#include "core/GeometryRecompute.h"
#include "profile/MeshComposition.h"
#include "view/ViewState.h"

namespace gerolan {
namespace {

// The start pair of the main window with the given counts.
void setPair(GearPairState& s, View& view, double z1, double z2, std::uint16_t points, std::int32_t drawn1,
             std::int32_t drawn2) {
    s.view = &view;
    s.z1 = z1;
    s.z2 = z2;
    s.mn = 4;
    s.aUsed = (z1 + z2) * 2;
    s.d1 = s.dw1 = 4 * z1;
    s.d2 = s.dw2 = 4 * z2;
    s.alfawtUsed = s.alfan;
    s.n = points;
    s.np = points;
    s.drawnTeeth1 = drawn1;
    s.drawnTeeth2 = drawn2;
    recomputeGeometry(s);
    s.aUsed = s.a;
    s.alfawtUsed = s.alfawt;
    resetView(s);
}

void redraw(benchmark::State& state, double z1, double z2, std::uint16_t points, std::int32_t drawn) {
    SilentView view;
    GearPairState s;
    setPair(s, view, z1, z2, points, drawn, drawn);
    PlacedTooth tooth{};
    for (auto _ : state) {
        recomputeGeometry(s);
        composeMesh(s, tooth);
        benchmark::DoNotOptimize(tooth.pix.inv.x[1][0]);
    }
}

void RedrawAtStartValues(benchmark::State& state) { redraw(state, 25, 47, 10, 3); }
void RedrawAtLargestCounts(benchmark::State& state) { redraw(state, 200, 200, 200, 200); }

BENCHMARK(RedrawAtStartValues)->Unit(benchmark::kMicrosecond);
BENCHMARK(RedrawAtLargestCounts)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace gerolan
