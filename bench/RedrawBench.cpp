// Benchmarks of one redraw: the geometry recompute and the composition without a picture.
#include <benchmark/benchmark.h>

#include "AllocationCounter.h"
#include "BenchPair.h"
#include "core/GearPairState.h"
#include "core/GeometryRecompute.h"
#include "profile/MeshComposition.h"
#include "support/TypedPair.h"
#include "view/ViewState.h"

namespace gerolan {
namespace {

// The allocations per redraw are reported as a counter; a redraw must make none. The window has
// drawn the pair once before (its first redraw makes the table of kept fillet tangents).
// `change` runs before each redraw.
template <class Change>
void measureRedraws(benchmark::State& state, GearPairState& s, Change change) {
    PlacedTooth tooth{};
    recomputeGeometry(s);
    composeMesh(s, tooth);
    const std::size_t allocationsBefore = allocationCount();
    for (auto _ : state) {
        change(s);
        recomputeGeometry(s);
        composeMesh(s, tooth);
        benchmark::DoNotOptimize(tooth.pix.inv.x[1][0]);
    }
    state.counters["allocations_per_redraw"] =
        static_cast<double>(allocationCount() - allocationsBefore) / static_cast<double>(state.iterations());
}

// The same pair redrawn, as while the view is moved or the mesh turned.
void unchanged(GearPairState&) {}

void redraw(benchmark::State& state, double z1, double z2, std::uint16_t n, std::uint16_t np, std::int32_t drawn) {
    SilentView view;
    GearPairState s;
    setBenchPair(s, view, z1, z2, n, np, drawn);
    measureRedraws(state, s, unchanged);
}

void RedrawAtStartValues(benchmark::State& state) { redraw(state, 25, 47, 10, 4, 3); }
void RedrawAtLargestCounts(benchmark::State& state) { redraw(state, 200, 200, 200, 200, 200); }

// Each redraw of another pair, as after an entry: x1 grows by a little each time, so that no
// fillet angle comes again.
void RedrawOfAChangedPairAtLargestCounts(benchmark::State& state) {
    SilentView view;
    GearPairState s;
    setBenchPair(s, view, 200, 200, 200, 200, 200);
    measureRedraws(state, s, [](GearPairState& pair) { pair.x1 += 1e-7; });
}

// An internal wheel of 200 teeth cut by a Fellows cutter with a rounded tip, all teeth drawn at
// the most points.
void RedrawInternalAtLargestCounts(benchmark::State& state) {
    const TypedPair pair({{"z1", "24"}, {"z2", "-200"}, {"mn", "2"}, {"n", "200"}, {"np", "200"}, {"drawnTeeth1", "24"},
                          {"drawnTeeth2", "200"}, {"z0", "60"}, {"rhoa0*", "0.3"}});
    if (!pair.accepted) {
        state.SkipWithError(pair.err.str().c_str());
        return;
    }
    GearPairState s = pair.state();
    s.filletTangents.enable();  // as the program's own state, which a copy is not
    resetView(s);
    measureRedraws(state, s, unchanged);
}

BENCHMARK(RedrawAtStartValues)->Unit(benchmark::kMicrosecond);
BENCHMARK(RedrawAtLargestCounts)->Unit(benchmark::kMillisecond);
BENCHMARK(RedrawOfAChangedPairAtLargestCounts)->Unit(benchmark::kMillisecond);
BENCHMARK(RedrawInternalAtLargestCounts)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace gerolan
