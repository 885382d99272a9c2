// Benchmarks of the design map: one node, the whole map of 201 x 201 nodes with its boundaries on 1, 2 and all cores, and its file.
#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdint>

#include "analysis/DesignMap.h"
#include "cli/lib/DesignMapFile.h"
#include "core/UsableCores.h"
#include "support/TypedPair.h"

namespace gerolan {
namespace {

// One node of the start pair's map on the column of x1: 0.2 (no undercut) or -0.8 (the pinion's
// undercut, whose form diameter each recompute searches on the crest trochoid).
void mapNode(benchmark::State& state, double x1) {
    const TypedPair pair(Settings{});
    const ShiftTyped column(pair.state(), kPinionShiftField, x1);
    double x2 = -0.3;
    for (auto _ : state) {
        benchmark::DoNotOptimize(column.node(x2).epsAlpha);
        x2 += 1e-6;
    }
}

void MapNodeOfTheStartPair(benchmark::State& state) { mapNode(state, 0.2); }
void MapNodeWithUndercutPinion(benchmark::State& state) { mapNode(state, -0.8); }

// The start pair's map at the automatic 201 x 201 nodes, x1 and x2 each +- 1 around the pair.
void WholeMap(benchmark::State& state) {
    const TypedPair pair(Settings{});
    MapRun run;
    run.threads = static_cast<unsigned>(state.range(0));
    std::size_t points = 0;
    for (auto _ : state) {
        const DesignMap map = computeDesignMap(pair.state(), run);
        points = 0;
        for (const MapBoundary& boundary : map.boundaries)
            for (const auto& line : boundary.lines) points += line.size();
    }
    state.counters["boundary_points"] = static_cast<double>(points);
}

// Takes the bytes and keeps only their count, so that the file's formatting is what is measured.
class CountingSink final : public ByteSink {
public:
    bool write(const char*, std::size_t size) override {
        bytes += size;
        return true;
    }
    std::size_t bytes = 0;
};

// The file of the start pair's whole map (8 MB of text), written as it is formatted.
void MapFileOfTheWholeMap(benchmark::State& state) {
    const TypedPair pair(Settings{});
    const DesignMap map = computeDesignMap(pair.state(), MapRun{});
    std::size_t bytes = 0;
    for (auto _ : state) {
        CountingSink sink;
        writeDesignMapFile(pair.state(), map, sink);
        bytes = sink.bytes;
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(bytes * state.iterations()));
}

BENCHMARK(MapNodeOfTheStartPair)->Unit(benchmark::kMicrosecond);
BENCHMARK(MapNodeWithUndercutPinion)->Unit(benchmark::kMicrosecond);
BENCHMARK(WholeMap)->Arg(1)->Arg(2)->Arg(usableCores())->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(MapFileOfTheWholeMap)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace gerolan
