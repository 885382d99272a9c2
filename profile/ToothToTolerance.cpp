// One tooth of a gear generated with as many points on each curve as a tolerance needs.
#include "profile/ToothToTolerance.h"

#include <algorithm>
#include <cmath>

#include "profile/ContourCurves.h"
#include "profile/MeshComposition.h"
#include "profile/WideContour.h"

namespace gerolan {

namespace {

// The points every curve starts with: enough for neighbouring chords of a sound curve to turn
// by a few degrees only.
constexpr int kFirstPoints = 17;
// A turn between neighbouring chords (rad) beyond which they meet at a corner of the curve.
constexpr double kCornerTurn = 0.5;
// Rounds of raising the points; each aims at the tolerance from the last one's estimate.
constexpr int kRounds = 6;

void useCounts(GearPairState& s, const ExportCounts& counts) {
    s.n = counts.involute;
    s.np = counts.fillet;
    s.nCham = counts.chamfer;
    s.nProt = counts.protuberance;
}

// The points that bring the estimated deviation of a curve of `count` points to the aim: the
// deviation falls with the square of the chords.
int countFor(int count, double deviation, double aim) {
    const double chords = (count - 1) * std::sqrt(deviation / aim);
    if (!(chords < kMostExportPoints)) return kMostExportPoints;
    return std::clamp(static_cast<int>(std::ceil(chords)) + 1, count, kMostExportPoints);
}

} // namespace

double chordDeviation(const double* x, const double* y, int count) {
    double largest = 0;
    for (int i = 1; i + 1 < count; ++i) {
        const double ax = x[i] - x[i - 1], ay = y[i] - y[i - 1];
        const double bx = x[i + 1] - x[i], by = y[i + 1] - y[i];
        const double a = std::hypot(ax, ay), b = std::hypot(bx, by);
        if (!(a > 0 && b > 0)) continue;
        const double turn = std::atan2(std::fabs(ax * by - ay * bx), ax * bx + ay * by);
        // The middle point's distance from the line of the outer two, twice over the chords.
        const double cx = x[i + 1] - x[i - 1], cy = y[i + 1] - y[i - 1];
        const double h = std::fabs(ax * cy - ay * cx) / std::hypot(cx, cy);
        if (turn > kCornerTurn) {
            // The generators put the end points of some curves on a circle of their own (the
            // root circle, the root space's middle): a corner next to an end is the curve's.
            // Inside, the points have not yet found the curve (the chords of a strongly curved
            // piece fold back): the whole distance counts.
            const bool besideAnEnd = i == 1 || i + 2 == count;
            if (!besideAnEnd) largest = std::max(largest, h);
            continue;
        }
        const double curvature = 2 * h / (a * b);
        const double chord = std::max(a, b);
        largest = std::max(largest, curvature * chord * chord / 8);
    }
    return largest;
}

bool hasCurve(const ToothSegments& segments, Segment segment) {
    if (segment == Segment::Protuberance) return segments.protuberance;
    if (segment == Segment::Chamfer) return segments.chamfer;
    return true;
}

ToothToTolerance generateToTolerance(GearPairState& s, int gear, double tolerance) {
    const ToothSegments segments = toothSegments(s, gear);
    ToothToTolerance result;
    result.counts = {kFirstPoints, kFirstPoints, kFirstPoints, kFirstPoints};
    const double aim = kAimedShareOfTolerance * tolerance;
    for (int round = 0; round < kRounds; ++round) {
        useCounts(s, result.counts);
        generateGear(s, gear, ChordSearch::Unspaced);
        ExportCounts next = result.counts;
        result.deviation = 0;
        for (const ToothCurve& curve : kFlankCurves) {
            if (!hasCurve(segments, curve.segment)) continue;
            const auto k = static_cast<std::size_t>(curve.segment);
            const double deviation =
                chordDeviation(s.wideContour->x[k][1].data(), s.wideContour->y[k][1].data(), result.counts.*curve.count);
            result.deviation = std::max(result.deviation, deviation);
            if (deviation > aim) next.*curve.count = countFor(result.counts.*curve.count, deviation, aim);
        }
        if (next == result.counts || round + 1 == kRounds) break;
        result.counts = next;
    }
    return result;
}

} // namespace gerolan
