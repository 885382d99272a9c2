// One tooth of a gear generated with as many points on each of its curves as a tolerance needs
// (the CAD exports', the outline picture's), whatever the picture's counts are.
#pragma once

#include "core/GearPairState.h"
#include "profile/ContourCurves.h"
#include "profile/MeshComposition.h"

namespace gerolan {

// The points of each generated curve of the tooth.
struct ExportCounts {
    int involute = 0, fillet = 0, chamfer = 0, protuberance = 0;
    friend bool operator==(const ExportCounts&, const ExportCounts&) = default;
};

// A curve of the tooth and its count among the counts.
struct ToothCurve {
    Segment segment;
    int ExportCounts::*count;
};

// The curves of a flank from the root towards the tip.
inline constexpr ToothCurve kFlankCurves[] = {{Segment::Fillet, &ExportCounts::fillet},
                                              {Segment::Protuberance, &ExportCounts::protuberance},
                                              {Segment::Involute, &ExportCounts::involute},
                                              {Segment::Chamfer, &ExportCounts::chamfer}};

// The fillet and the involute are always generated, a protuberance and a chamfer where the
// gear's tool cuts them.
bool hasCurve(const ToothSegments& segments, Segment segment);

// The chords of the exports aim at this share of the tolerance: the estimate of a curve's
// deviation takes its curvature at the points, which the chords between them may exceed.
inline constexpr double kAimedShareOfTolerance = 0.5;

// The most points a curve of the tooth takes for the exports.
inline constexpr int kMostExportPoints = 20001;

struct ToothToTolerance {
    ExportCounts counts;
    // The largest distance of a chord between neighbouring points from its curve (mm), as the
    // curvature of the points estimates it.
    double deviation = 0;
};

// The largest distance (mm) of a chord between neighbouring points (x[i], y[i]) from the curve
// through them, from the curvature of each three neighbours: 2 h / (a b) for chords a, b and the
// middle point h from the line of the outer two; a chord of length a then strays by
// curvature a^2 / 8. A corner, where neighbouring chords turn by more than a curve sampled this
// densely turns, is the generated curve's own beside an end of it and is left out; inside it
// counts with the whole distance h.
double chordDeviation(const double* x, const double* y, int count);

// Generates the tooth of `gear` into the wide contour of `s` (which must have one, of at least
// kMostExportPoints points), raising the points of each curve until its chords stand within
// half the tolerance by the estimate above, or a curve takes kMostExportPoints. The points stay
// where the generators put them, equally spaced in each curve's parameter: the chord search of
// the picture's points has nothing to add where the number of points follows the curve.
ToothToTolerance generateToTolerance(GearPairState& s, int gear, double tolerance);

} // namespace gerolan
