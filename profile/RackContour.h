// Involute and trochoidal fillet of a tooth cut by a rack tool, and the backlash thinning of its segments.
#pragma once

#include <limits>

#include "core/GearPairState.h"
#include "profile/ContourCurves.h"
#include "profile/Respacing.h"

namespace gerolan {

// Gear 1 (pinion) or 2 (external wheel): genInv, re-spaced, thinned under RegrindInvolute.
void generateRackInvolute(GearPairState& s, int gear, ChordSearch search = ChordSearch::FromPreviousPoint);
// The fillet of a tool without protuberance, joined to the involute, re-spaced, thinned under WidenCutter.
void generateRackFillet(GearPairState& s, int gear, ChordSearch search = ChordSearch::FromPreviousPoint);
// Turns one segment of the current gear (placingWheel tells which) by its share of the backlash.
void thinForBacklash(GearPairState& s, Segment segment);

// ---- Shared by the generators of all contour segments ----

// Fills the involute `curve` at points equally spaced in the tangent of the pressure angle, from
// alfaStart to alfaEnd: the roll starts at tan(alfa) + thicknessAngle - tan(alfaStart) and falls
// by a constant step (repeated subtraction). Returns the step.
double fillInvolute(GearPairState& s, ContourCurve& curve, double alfa, double thicknessAngle, long double alfaStart,
                    long double alfaEnd);
// The point at height y0 on the chord from `previous` to `p` (the joint of a fillet that rises
// across the level y0 of the involute's end).
ContourPoint jointAtLevel(ContourPoint p, ContourPoint previous, double y0);
// Where a fillet point is stored once the fillet runs past the level y0 of the involute's end
// (above it for a rack-cut tooth, below it for the internal wheel): the clip onto that end, or,
// under a regrind, the joint on its level, found at the first crossing; a joint that forces
// later points keeps every point after the crossing on it.
// The crossing index of a fillet that has not crossed the involute's level yet.
inline constexpr int kNoCrossing = std::numeric_limits<int>::max();

class FilletJoint {
public:
    FilletJoint(ContourPoint involuteEnd, int count, bool regrind, bool forcesLaterPoints, bool pastWhenBelow);
    // The point to store for fillet point `number` (1-based) computed at p; `previous` is the
    // point stored before it (none for the first).
    ContourPoint stored(ContourPoint p, int number, const ContourPoint* previous);

private:
    ContourPoint end_;
    ContourPoint joint_;
    int crossing_;
    int count_;
    bool regrind_;
    bool forcesLaterPoints_;
    bool pastWhenBelow_;
};

// Under WidenCutter with backlash, the whole tooth is thinned once its fillet is cut: the involute,
// the protuberance involute and the chamfer when the tooth has them, and the fillet.
void thinWholeToothForWidenedCutter(GearPairState& s, bool withChamfer, bool withProtuberance);
// True when the backlash is made by regrinding the involute of directly weakened teeth.
bool regrindsInvolute(const GearPairState& s);

} // namespace gerolan
