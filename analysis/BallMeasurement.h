// The dimension over two balls (pins for a spur gear) of an external gear, and between two balls of the internal wheel, with its warnings.
#pragma once

#include "analysis/ToothThickness.h"
#include "core/GearPairState.h"

namespace gerolan {

struct BallMeasurement {
    double DM = 0;            // ball diameter (mm)
    bool DMAutomatic = true;  // DM chosen by the rule (the entry DM1 / DM2 is 0)
    // Over the balls for an external gear, between them for the internal wheel (mm); two opposite
    // spaces for an even number of teeth, the two nearest opposite for an odd one.
    double MdK = 0;
    double dM = 0;  // diameter of the circle through the ball centres (mm)
    // Diameter at which the balls touch the flanks (mm); in the base tangent plane of a helical
    // flank the contact lies DM/2 * cos(betab) from the centre across the transverse plane.
    double dContact = 0;
    // False where the ball cannot sit on the two involutes of its space: narrower than the space
    // of an external gear at the base circle (it falls past it towards the root), wider than the
    // internal wheel's space there (it rests on the tips), or with its centre beyond the pressure
    // angle kWidestBallCentreAngle. MdK, dM and dContact are then NaN.
    bool placed = true;
    bool belowForm = false;    // the balls touch beyond the form diameter dFf (towards the root)
    bool aboveTipEnd = false;  // ... or beyond the start of the tip chamfer or the tip
    bool warning() const { return !placed || belowForm || aboveTipEnd; }
};

// The largest transverse pressure angle of a ball centre that is measured (rad): the ball is then
// some twelve base diameters wide.
inline constexpr double kWidestBallCentreAngle = 1.5;

// The ball that touches the flanks at the diameter |d + 2*x*mn| (the reference circle when x = 0),
// taken in the transverse section with the ball's transverse width DM / cos(betab).
double automaticBallDiameter(const GearPairState& s, int gear);

// Gear 1 or 2 as cut, with the ball DM1 / DM2, or the automatic one when that is 0.
BallMeasurement ballMeasurement(const GearPairState& s, int gear);

// Gear 1 or 2 as cut, with the ball of diameter DM.
BallMeasurement ballMeasurementWith(const GearPairState& s, int gear, double DM);

// The ball of diameter DM in the spaces of the gear's tooth `tooth` (the tooth as cut, thickened or thinned).
BallMeasurement ballMeasurementOf(const GearPairState& s, int gear, const CutTooth& tooth, double DM);

// The ball diameters (mm) whose balls touch the flanks on the active flank, from its start (the
// larger of the base and the form circle) to its end (the start of the tip chamfer, or the tip).
// The contact moves monotonically along the flank with the ball diameter: outwards on an external
// gear, inwards on the internal wheel. Both ends are measured without a warning.
struct BallDiameterRange {
    double least = 0, greatest = -1;
    bool empty() const { return !(least <= greatest); }
    bool holds(double DM) const { return least <= DM && DM <= greatest; }
};

BallDiameterRange ballDiameterRange(const GearPairState& s, int gear);

} // namespace gerolan
