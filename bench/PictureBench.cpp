// Benchmarks of painting the picture of the main window in either style, and of writing it as PNG and SVG.
#include <benchmark/benchmark.h>

#include <QImage>

#include "AllocationCounter.h"
#include "BenchPair.h"
#include "core/GearPairState.h"
#include "view/ViewState.h"
#include "view/ui/MeshPicture.h"
#include "view/ui/OffscreenApplication.h"
#include "view/ui/PictureExport.h"

namespace gerolan {
namespace {

// The start pair of the main window with `drawn` teeth of each gear and `points` points per segment.
GearPairState pair(View& view, double z, std::uint16_t points, std::int32_t drawn) {
    GearPairState s;
    setBenchPair(s, view, z, z, points, points, drawn);
    return s;
}

// One paint of the off-screen image, as the paint box's paint event does; its allocations as a counter.
void paint(benchmark::State& state, ViewStyle style, double z, std::uint16_t points, std::int32_t drawn) {
    const OffscreenApplication application;
    SilentView view;
    GearPairState s = pair(view, z, points, drawn);
    QImage image(kPaintBoxWidth, kPaintBoxHeight, QImage::Format_RGB32);
    paintMeshPicture(s, image, style);
    const std::size_t allocationsBefore = allocationCount();
    for (auto _ : state) {
        paintMeshPicture(s, image, style);
        benchmark::DoNotOptimize(image.constBits());
    }
    state.counters["allocations_per_paint"] =
        static_cast<double>(allocationCount() - allocationsBefore) / static_cast<double>(state.iterations());
}

void ClassicPictureAtStartValues(benchmark::State& state) { paint(state, ViewStyle::Classic, 25, 10, 3); }
void OutlinePictureAtStartValues(benchmark::State& state) { paint(state, ViewStyle::Outline, 25, 10, 3); }
void ClassicPictureAtLargestCounts(benchmark::State& state) { paint(state, ViewStyle::Classic, 200, 200, 200); }
void OutlinePictureAtLargestCounts(benchmark::State& state) { paint(state, ViewStyle::Outline, 200, 200, 200); }

void PictureFile(benchmark::State& state, PictureFormat format) {
    const OffscreenApplication application;
    SilentView view;
    GearPairState s = pair(view, 25, 10, 3);
    s.viewStyle = ViewStyle::Outline;
    for (auto _ : state) benchmark::DoNotOptimize(pictureBytes(s, format, QSize(kPaintBoxWidth, kPaintBoxHeight), 1));
}

void PngOfTheOutlinePicture(benchmark::State& state) { PictureFile(state, PictureFormat::Png); }
void SvgOfTheOutlinePicture(benchmark::State& state) { PictureFile(state, PictureFormat::Svg); }

BENCHMARK(ClassicPictureAtStartValues)->Unit(benchmark::kMicrosecond);
BENCHMARK(OutlinePictureAtStartValues)->Unit(benchmark::kMicrosecond);
BENCHMARK(ClassicPictureAtLargestCounts)->Unit(benchmark::kMillisecond);
BENCHMARK(OutlinePictureAtLargestCounts)->Unit(benchmark::kMillisecond);
BENCHMARK(PngOfTheOutlinePicture)->Unit(benchmark::kMillisecond);
BENCHMARK(SvgOfTheOutlinePicture)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace gerolan
