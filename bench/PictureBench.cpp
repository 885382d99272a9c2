// Benchmarks of painting the picture of the main window in either style, and of writing it as PNG and SVG.
#include <benchmark/benchmark.h>

#include <QImage>
#include <cmath>

#include "AllocationCounter.h"
#include "BenchPair.h"
#include "core/GearPairState.h"
#include "view/ViewState.h"
#include "view/ui/MeshPicture.h"
#include "view/ui/OutlineMeshPainter.h"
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

// The outline picture as the window paints it, its generated teeth kept between paints: at the
// largest counts of the start pair and of a pair of 200 teeth, with `zoom` times the home scale.
void keptOutline(benchmark::State& state, double z, double zoom) {
    const OffscreenApplication application;
    SilentView view;
    GearPairState s = pair(view, z, 200, 200);
    s.pixPerMm *= zoom;
    s.pixOriginY = static_cast<std::int32_t>(kPaintBoxHeight / 2 + std::nearbyint(s.dw1 / 2 * s.pixPerMm));
    QImage image(kPaintBoxWidth, kPaintBoxHeight, QImage::Format_RGB32);
    OutlineMemo memo;
    paintMeshPicture(s, image, ViewStyle::Outline, &memo);
    const std::size_t allocationsBefore = allocationCount();
    for (auto _ : state) {
        paintMeshPicture(s, image, ViewStyle::Outline, &memo);
        benchmark::DoNotOptimize(image.constBits());
    }
    state.counters["allocations_per_paint"] =
        static_cast<double>(allocationCount() - allocationsBefore) / static_cast<double>(state.iterations());
}

// The paint after a zoom step that halves the tolerance: the teeth generated again.
void regeneratedOutline(benchmark::State& state, double z) {
    const OffscreenApplication application;
    SilentView view;
    GearPairState s = pair(view, z, 200, 200);
    QImage image(kPaintBoxWidth, kPaintBoxHeight, QImage::Format_RGB32);
    OutlineMemo memo;
    const double home = s.pixPerMm;
    bool twice = false;
    for (auto _ : state) {
        s.pixPerMm = twice ? 2 * home : home;
        twice = !twice;
        paintMeshPicture(s, image, ViewStyle::Outline, &memo);
        benchmark::DoNotOptimize(image.constBits());
    }
}

void OutlineFrameOfTheStartPairAtLargestCounts(benchmark::State& state) { keptOutline(state, 25, 1); }
void OutlineFrameOfTheStartPairZoomedIn(benchmark::State& state) { keptOutline(state, 25, 1000); }
void OutlineFrameOfALargePairAtLargestCounts(benchmark::State& state) { keptOutline(state, 200, 1); }
void OutlineFrameAfterAZoomStepOfTheStartPair(benchmark::State& state) { regeneratedOutline(state, 25); }
void OutlineFrameAfterAZoomStepOfALargePair(benchmark::State& state) { regeneratedOutline(state, 200); }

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
BENCHMARK(OutlineFrameOfTheStartPairAtLargestCounts)->Unit(benchmark::kMillisecond);
BENCHMARK(OutlineFrameOfTheStartPairZoomedIn)->Unit(benchmark::kMillisecond);
BENCHMARK(OutlineFrameOfALargePairAtLargestCounts)->Unit(benchmark::kMillisecond);
BENCHMARK(OutlineFrameAfterAZoomStepOfTheStartPair)->Unit(benchmark::kMillisecond);
BENCHMARK(OutlineFrameAfterAZoomStepOfALargePair)->Unit(benchmark::kMillisecond);
BENCHMARK(PngOfTheOutlinePicture)->Unit(benchmark::kMillisecond);
BENCHMARK(SvgOfTheOutlinePicture)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace gerolan
