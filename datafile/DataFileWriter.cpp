// Writing the tooth-contour data file as the teeth are placed, formatted on several cores.
#include "datafile/DataFileWriter.h"

#include <algorithm>
#include <memory>

#include "core/UsableCores.h"
#include "datafile/DataFileFormat.h"
#include "datafile/ToothTextPipeline.h"
#include "profile/Lamellas.h"
#include "profile/MeshComposition.h"

namespace gerolan {

namespace {

// More threads than this do not help: the disk is the slower part by then.
constexpr int kMostWorkers = 4;

// A worker for every core: the composition takes little of the calling thread, which mostly
// waits for the teeth to be written.
int workerCount(int requested) {
    if (requested >= 0) return std::min(requested, kMostWorkers);
    return std::min(usableCores(), kMostWorkers);
}

// Hands each placed tooth of the gear being written to the pipeline.
class PipelineFeed final : public PlacedToothSink {
public:
    PipelineFeed(ToothTextPipeline& pipeline, const GearFormat& format) : pipeline_(pipeline), format_(format) {}
    void toothPlaced(const GearPairState&, int, int tooth, const ToothPoints& points) override {
        pipeline_.queueTooth(tooth, points, format_);
    }

private:
    ToothTextPipeline& pipeline_;
    const GearFormat& format_;
};

int drawnTeeth(const GearPairState& s, int gear) {
    return std::max(0, gear == 1 ? s.drawnTeeth1 : s.drawnTeeth2);
}

} // namespace

WriteOutcome writeContourData(GearPairState& s, const std::string& nameLine, ByteSink& sink,
                              const ProgressCallback& progress, int workers) {
    updateLamellaThickness(s);
    bool finite = true;
    const std::string head = fileHead(s, nameLine, finite);
    if (!finite) return WriteOutcome::NotFinite;
    if (!sink.write(head.data(), head.size())) return WriteOutcome::WriteFailed;
    if (drawnTeeth(s, 1) == 0 && drawnTeeth(s, 2) == 0) return WriteOutcome::Written;

    const BacklashShares shares = backlashShares(s);
    auto tooth = std::make_unique<PlacedTooth>();
    const GearFormat formats[2] = {{toothBlockLayout(s, 1), lamellaTurn(s, 1)},
                                   {toothBlockLayout(s, 2), lamellaTurn(s, 2)}};
    ToothTextPipeline pipeline(sink, workerCount(workers), progress, drawnTeeth(s, 1) + drawnTeeth(s, 2));
    for (int gear = 1; gear <= 2 && !pipeline.failed(); ++gear) {
        if (gear == 2) pipeline.writeText(kCrLf);
        if (drawnTeeth(s, gear) > 0) pipeline.writeText(gearSectionHead(gear));
        PipelineFeed feed(pipeline, formats[gear - 1]);
        composeGear(s, gear, shares, *tooth, nullptr, &feed);
    }
    return pipeline.finish();
}

} // namespace gerolan
