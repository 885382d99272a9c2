// Benchmark of the data file's throughput: formatting and writing a large space task into memory and to disk.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "core/GearPairState.h"
#include "core/GeometryRecompute.h"
#include "datafile/CoordinateText.h"
#include "datafile/DataFileSave.h"
#include "datafile/DataFileWriter.h"
#include "view/ViewState.h"

namespace gerolan {
namespace {

// Counts the bytes and forgets them: the formatting alone.
class CountingSink final : public ByteSink {
public:
    std::size_t bytes = 0;
    bool write(const char*, std::size_t size) override {
        bytes += size;
        return true;
    }
};

// A helical 60/90 pair, 40 teeth of each drawn, 100 points per curve, 50 plates (about 120 MB).
void setLargePair(GearPairState& s, View& view) {
    s.view = &view;
    s.z1 = 60;
    s.z2 = 90;
    s.mn = 3;
    s.betaDeg = 15;
    s.beta = 15 * kPi / 180;
    s.n = s.np = 100;
    s.drawnTeeth1 = s.drawnTeeth2 = 40;
    s.nLam = 50;
    s.facewidth = 60;
    s.aUsed = 1;
    recomputeGeometry(s);
    s.aUsed = s.a;
    s.alfawtUsed = s.alfawt;
    resetView(s);
}

void DataFileFormatting(benchmark::State& state) {
    SilentView view;
    GearPairState s;
    setLargePair(s, view);
    std::size_t bytes = 0;
    for (auto _ : state) {
        CountingSink sink;
        writeContourData(s, "bench.dat", sink, {}, static_cast<int>(state.range(0)));
        bytes += sink.bytes;
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(bytes));
}

void DataFileSave(benchmark::State& state) {
    SilentView view;
    GearPairState s;
    setLargePair(s, view);
    const std::string path = "gerolan-bench.dat";
    std::size_t bytes = 0;
    for (auto _ : state) {
        saveDataFile(s, path, path);
        if (FILE* f = std::fopen(path.c_str(), "rb")) {
            std::fseek(f, 0, SEEK_END);
            bytes += static_cast<std::size_t>(std::ftell(f));
            std::fclose(f);
        }
    }
    std::remove(path.c_str());
    state.SetBytesProcessed(static_cast<std::int64_t>(bytes));
}

// The text of one coordinate, the values of both signs and up to 1.2 m as in a large pair's file.
void CoordinateTextOfOneValue(benchmark::State& state) {
    std::mt19937_64 random(7);
    std::uniform_real_distribution<double> coordinate(-1200, 1200);
    std::vector<double> values(std::size_t{1} << 16);
    for (double& value : values) value = coordinate(random);
    std::vector<char> text(values.size() * kCoordTextMax + kCoordTextRoom);
    for (auto _ : state) {
        char* out = text.data();
        for (const double value : values) out = putCoordText(out, value);
        benchmark::DoNotOptimize(out);
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * values.size()));
}

BENCHMARK(CoordinateTextOfOneValue);
BENCHMARK(DataFileFormatting)->Arg(0)->Arg(kAutomaticWorkers)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(DataFileSave)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
} // namespace gerolan
