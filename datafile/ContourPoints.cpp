// The numbers of the tooth-contour data file before their text, in the order of the file.
#include "datafile/ContourPoints.h"

#include <algorithm>
#include <memory>

#include "datafile/DataFileFormat.h"
#include "datafile/LamellaPoints.h"
#include "profile/Lamellas.h"
#include "profile/MeshComposition.h"

namespace gerolan {

namespace {

// The curve of each point of a lamella, in the order of the file.
std::vector<ContourSegment> lamellaSegments(const ToothBlockLayout& layout) {
    std::vector<ContourSegment> segments;
    forEachLamellaPoint(
        ToothPoints{}, layout, [&](ContourSegment segment, const auto&, int) { segments.push_back(segment); }, [] {});
    return segments;
}

class PointCollector final : public PlacedToothSink {
public:
    PointCollector(GearContourPoints& out, const ToothBlockLayout& layout, const LamellaTurn& turn)
        : out_(out), layout_(layout), turn_(turn) {}

    void toothPlaced(const GearPairState&, int, int tooth, const ToothPoints& points) override {
        out_.teeth.push_back(tooth);
        for (int j = 0; j < turn_.count; ++j)
            forEachLamellaPoint(
                points, layout_, [&](ContourSegment, const auto& segment, int i) { add(segment, i, j); }, [] {});
    }

private:
    template <std::size_t N>
    void add(const SegmentArrays<N, double>& segment, int i, int j) {
        for (int side = 0; side < 2; ++side) {
            double x = 0, y = 0;
            turnPoint(turn_, j, segment.x[side][i], segment.y[side][i], x, y);
            out_.values.push_back(x);
            out_.values.push_back(y);
        }
    }

    GearContourPoints& out_;
    const ToothBlockLayout& layout_;
    const LamellaTurn& turn_;
};

} // namespace

// The same steps as writeContourData: both layouts and turns taken before either gear is composed,
// and both gears composed in the order of the file once either is drawn.
ContourPoints contourPoints(GearPairState& s) {
    updateLamellaThickness(s);
    ContourPoints out;
    if (s.drawnTeeth1 <= 0 && s.drawnTeeth2 <= 0) return out;
    const BacklashShares shares = backlashShares(s);
    auto tooth = std::make_unique<PlacedTooth>();
    const ToothBlockLayout layouts[2] = {toothBlockLayout(s, 1), toothBlockLayout(s, 2)};
    const LamellaTurn turns[2] = {lamellaTurn(s, 1), lamellaTurn(s, 2)};
    for (int gear = 1; gear <= 2; ++gear) {
        const ToothBlockLayout& layout = layouts[gear - 1];
        const LamellaTurn& turn = turns[gear - 1];
        GearContourPoints& points = out.gears[gear - 1];
        points.segments = lamellaSegments(layout);
        for (int j = 0; j < turn.count; ++j) points.z.push_back(j * layout.lamThick);
        PointCollector collector(points, layout, turn);
        composeGear(s, gear, shares, *tooth, nullptr, &collector);
    }
    return out;
}

} // namespace gerolan
