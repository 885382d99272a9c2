// Benchmark of one whole frame of the main window: a view key's tick, the recompute, the
// composition and the painting of the picture into the off-screen image through the Qt canvas.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <memory>

#include "AllocationCounter.h"
#include "core/GearPairState.h"
#include "core/GeometryRecompute.h"
#include "core/StartUp.h"
#include "view/CanvasMeshPainter.h"
#include "view/ViewInteraction.h"
#include "view/ViewState.h"
#include "view/ui/QtCanvas.h"

namespace gerolan {
namespace {

// The Qt application of the benchmark, on the offscreen platform unless another is chosen.
void ensureGuiApplication() {
    static int argc = 1;
    static char name[] = "gerolan_bench";
    static char* argv[] = {name, nullptr};
    if (QGuiApplication::instance()) return;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static std::unique_ptr<QGuiApplication> app = std::make_unique<QGuiApplication>(argc, argv);
}

// The main window's paint box: every repaint paints the whole picture into its image at once.
class PaintingView final : public View {
public:
    PaintingView(GearPairState& s, QImage& image) : s_(s), image_(image) {}
    void showMessage(std::string_view, std::string_view) override {}
    void repaintMesh() override {
        QtCanvas canvas(image_);
        paintMesh(s_, canvas);
    }

private:
    GearPairState& s_;
    QImage& image_;
};

// One frame at the given counts: the right arrow and the left arrow are held on alternate ticks,
// so the picture moves by 40 pixels and back. The allocations per frame are reported as a counter.
void frame(benchmark::State& state, double z1, double z2, std::uint16_t n, std::uint16_t np, std::int32_t drawn) {
    ensureGuiApplication();
    QImage image(kPaintBoxWidth, kPaintBoxHeight, QImage::Format_RGB32);
    image.fill(Qt::black);
    GearPairState s;
    PaintingView view(s, image);
    s.view = &view;
    setMainWindowStartValues(s);
    s.z1 = z1;
    s.z2 = z2;
    s.n = n;
    s.np = np;
    s.drawnTeeth1 = drawn;
    s.drawnTeeth2 = drawn;
    recomputeGeometry(s);
    s.aUsed = s.a;
    s.alfawtUsed = s.alfawt;
    resetView(s);
    ViewInput input;
    constexpr int kRight = 0, kLeft = 1;
    const std::size_t allocationsBefore = allocationCount();
    for (auto _ : state) {
        input.keysHeld[kRight] = input.keysHeld[kRight] ? 0 : 1;
        input.keysHeld[kLeft] = input.keysHeld[kRight] ? 0 : 1;
        viewTimerTick(s, input, false, kPaintBoxWidth, kPaintBoxHeight);
        benchmark::DoNotOptimize(image.constBits());
    }
    state.counters["allocations_per_frame"] =
        static_cast<double>(allocationCount() - allocationsBefore) / static_cast<double>(state.iterations());
}

void FrameAtStartValues(benchmark::State& state) { frame(state, 25, 47, 10, 4, 3); }
void FrameAtLargestCounts(benchmark::State& state) { frame(state, 200, 200, 200, 200, 200); }

BENCHMARK(FrameAtStartValues)->Unit(benchmark::kMicrosecond);
BENCHMARK(FrameAtLargestCounts)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace gerolan
