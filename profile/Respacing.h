// Equal-chord re-spacing of the inner points of a generated contour curve.
#pragma once

#include "core/GearPairState.h"
#include "profile/ContourCurves.h"

namespace gerolan {

// How a chord point is searched.
// FromPreviousPoint: the program's search; it starts at the parameter of the previous point,
//   brackets the crossing of the chord circle in the curve's direction, narrows the bracket and
//   ends with the bisection and tolerances of the scan. Where it cannot bracket the point, it
//   falls back to the scan.
// FullScan: the scan from the bottom of the parameter range for every point, with the restarts at
//   a halved step; the slow reference the program's search is held against.
// Unspaced: no re-spacing at all; the points stay as generated, equally spaced in the curve's
//   parameter (the CAD exports, which choose the number of points a curve needs).
enum class ChordSearch { FromPreviousPoint, FullScan, Unspaced };

// The scan of one curve kind in the current state.
struct ChordSearchSettings {
    double start = 0;
    double limit = 0;
    // The scan restarts when its upper trial parameter reaches (true) or passes (false) the limit.
    bool limitInclusive = false;
    double step = 0;
    // The answer is the second sign change above the start (a Fellows fillet whose parameter rises).
    bool secondRoot = false;
    // Convergence compares |a| with |b| rather than a with b (the rounded-tip Fellows fillet).
    bool magnitudeTest = false;
};

// Restarts of the scan at a halved step before the generated point is kept.
inline constexpr int kMaxScanRestarts = 8;
// Halvings of one bracket before the generated point is kept (a bracket can stop shrinking
// only where the curve jumps).
inline constexpr int kMaxBisections = 200;
// The evaluations of the point formula that the program's search may spend on one curve. A
// curve of sound geometry needs some thousands at most. A search that finds nothing scans the
// whole parameter range at every halved step, some millions of evaluations, and a curve that
// lies outside the range (the involute of a gear whose undercut reaches above its tip) fails at
// every point. When the budget is spent, the points not yet re-spaced keep their generated
// places, which lie on the curve as well. The full scan, the slow reference, is bounded by its
// restarts alone.
inline constexpr long kMaxCurveEvaluations = 20000;
// A curve of more points than the program's 200 (a wide contour for the CAD exports) gets this
// many evaluations per point, the same share as 20000 gives 200 points.
inline constexpr long kCurveEvaluationsPerPoint = 100;

struct ChordPoint {
    ContourPoint point;
    double parameter = 0;
    bool found = false;
};

ChordSearchSettings chordSearchSettings(const GearPairState& s, CurveKind kind);

// Mean distance between consecutive side 2 points of the curve.
double meanChord(const ContourCurve& curve);

// The point of the curve `chord` away from side 2 point i - 1 (0-based). The program's search
// starts from the parameter `previousParameter` of that point and expects the answer about
// `expectedStep` further on. Not found (also when the budget of a curve is spent on this one
// point): the caller keeps its point.
ChordPoint findChordPoint(GearPairState& s, const ContourCurve& curve, const ChordSearchSettings& settings, int i,
                          double chord, double previousParameter, double expectedStep, ChordSearch search);

// Moves side 2 points 2..count-1 along the curve so that consecutive points are one mean chord
// apart (the last chord takes the rest) and mirrors them to side 1. Points 1 and count stay, and
// so do the points left when the curve's budget of evaluations is spent. Returns the evaluations of
// the point formula spent (the last search may run a few hundred past the budget).
long respaceEqualChords(GearPairState& s, const ContourCurve& curve,
                        ChordSearch search = ChordSearch::FromPreviousPoint);

} // namespace gerolan
