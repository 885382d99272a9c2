// Benchmarks of one whole frame of the main window: a view key's tick or a turn of the mesh, the
// recompute, the composition and the painting of the picture into the off-screen image through the Qt canvas.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <memory>

#include "AllocationCounter.h"
#include "BenchPair.h"
#include "core/GearPairState.h"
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

// The picture of the main window's paint box and the pair it shows, at the given counts, in the
// home view.
struct Frame {
    QImage image{kPaintBoxWidth, kPaintBoxHeight, QImage::Format_RGB32};
    GearPairState s;
    PaintingView view{s, image};
    ViewInput input;

    Frame(double z1, double z2, std::uint16_t n, std::uint16_t np, std::int32_t drawn) {
        ensureGuiApplication();
        image.fill(Qt::black);
        setBenchPair(s, view, z1, z2, n, np, drawn);
    }
    // The view and the state refer to the members of this frame.
    Frame(const Frame&) = delete;
    Frame& operator=(const Frame&) = delete;
};

// Runs one frame per iteration; the allocations per frame are reported as a counter.
template <class NextFrame>
void measureFrames(benchmark::State& state, Frame& frame, NextFrame next) {
    const std::size_t allocationsBefore = allocationCount();
    for (auto _ : state) {
        next();
        benchmark::DoNotOptimize(frame.image.constBits());
    }
    state.counters["allocations_per_frame"] =
        static_cast<double>(allocationCount() - allocationsBefore) / static_cast<double>(state.iterations());
}

// The right arrow and the left arrow are held on alternate ticks of the timer, so the picture
// moves by 40 pixels and back.
void movedFrames(benchmark::State& state, Frame& frame) {
    constexpr int kRight = 0, kLeft = 1;
    std::uint8_t* held = frame.input.keysHeld;
    measureFrames(state, frame, [&] {
        held[kRight] = held[kRight] ? 0 : 1;
        held[kLeft] = held[kRight] ? 0 : 1;
        viewTimerTick(frame.s, frame.input, false, kPaintBoxWidth, kPaintBoxHeight);
    });
}

// L and R typed by turns: the mesh turns by one step and back.
void turnedFrames(benchmark::State& state, Frame& frame) {
    bool left = true;
    measureFrames(state, frame, [&] {
        viewKeyPress(frame.s, left ? 'L' : 'R', false);
        left = !left;
    });
}

void FrameAtStartValues(benchmark::State& state) {
    Frame frame(25, 47, 10, 4, 3);
    movedFrames(state, frame);
}

void FrameAtLargestCounts(benchmark::State& state) {
    Frame frame(200, 200, 200, 200, 200);
    movedFrames(state, frame);
}

void TurningFrameAtLargestCounts(benchmark::State& state) {
    Frame frame(200, 200, 200, 200, 200);
    turnedFrames(state, frame);
}

BENCHMARK(FrameAtStartValues)->Unit(benchmark::kMicrosecond);
BENCHMARK(FrameAtLargestCounts)->Unit(benchmark::kMillisecond);
BENCHMARK(TurningFrameAtLargestCounts)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace gerolan
