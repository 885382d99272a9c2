// Start of the tip chamfer: the chamfer involute of each gear and where the working involute meets it.
#include "core/Vypocet_srazeni.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include "core/Global.h"
#include "core/WeakeningShare.h"

namespace gerolan {

namespace {

// The fixed-point iteration contracts by tan(working angle)/tan(chamfer angle) per step:
// ordinary tools settle in a few dozen steps, a chamfer edge 0.1° off the flank angle in some
// six thousand. Beyond the bound the edge is so close to the flank that the two involutes differ
// by nanometres, and the tooth is given no chamfer.
constexpr int kMaxIntersectionSteps = 10000;
constexpr double kIntersectionTolerance = 1e-13;
// What involuteIntersection returns when it finds no meeting point.
constexpr double kNoMeeting = std::numeric_limits<double>::infinity();

// The members of one gear that the chamfer start reads and writes.
struct ChamferGear {
    double z, x, d, db, da, alfaKP, hFfPStar;
    double& xK;
    double& alfaKt;
    double& dbK;
    double& dTipEnd;
    std::uint8_t& chamferVoid;
};

ChamferGear chamferGear(GearPairState& s, int gear) {
    if (gear == 1)
        return {s.z1, s.x1, s.d1, s.db1, s.da1, s.alfaKP01, s.hFfP01Star,
                s.xK1, s.alfaKt1, s.dbK1, s.dTipEnd1, s.chamfer1Void};
    return {s.z2, s.x2, s.d2, s.db2, s.da2, s.alfaKP02, s.hFfP02Star,
            s.xK2, s.alfaKt2, s.dbK2, s.dTipEnd2, s.chamfer2Void};
}

// The straight-sided rack of the chamfering edge: its shift, transverse angle and base diameter.
void chamferRack(GearPairState& s, ChamferGear g) {
    g.xK = (1 - guardedTan(s, s.alfan) / guardedTan(s, g.alfaKP)) * g.hFfPStar + g.x;
    g.alfaKt = std::atan(guardedTan(s, g.alfaKP) / std::cos(s.beta));
    g.dbK = g.d * std::cos(g.alfaKt);
}

// Where the working involute of the gear runs into its chamfer involute.
void chamferStart(GearPairState& s, int gear) {
    ChamferGear g = chamferGear(s, gear);
    double workingBase = g.db * ((kPi + 4 * g.x * guardedTan(s, s.alfan)) / (2 * g.z) + s.invAlfat);
    double chamferBase = chamferThickness(s, gear, g.db);
    const double share = weakeningShare(s, gear);
    if (share != 0) {
        const double phi = s.jn / (std::cos(s.alfan) * (g.d / 2) * std::cos(s.beta));
        const double thinning = (g.db / 2) * phi * share;
        workingBase -= thinning;
        // A widened cutter moves the chamfering edge with the flank; regrinding leaves it.
        if (s.technology == BacklashTechnology::WidenCutter) chamferBase -= thinning;
    }
    const double alphaK = guardedArccos(s, g.dbK / g.db);
    const double c = inv(s, alphaK) + ((chamferBase - workingBase) / 2) / (g.db / 2);
    const double d = involuteIntersection(s, g.dbK, g.db, c);
    if (d >= g.da) {
        g.dTipEnd = g.da;
        g.chamferVoid = 1;
    } else {
        g.dTipEnd = d;
        g.chamferVoid = 0;
    }
}

} // namespace

void chamferData(GearPairState& s) {
    s.dTipEnd1 = s.da1;
    s.dTipEnd2 = s.da2;
    if (s.chamfer1On) chamferRack(s, chamferGear(s, 1));
    if (s.chamfer2On) chamferRack(s, chamferGear(s, 2));
    if (s.chamfer1On) chamferStart(s, 1);
    if (s.chamfer2On && s.pairKind == 1) chamferStart(s, 2);
}

double chamferThickness(GearPairState& s, int gear, double d) {
    const ChamferGear g = chamferGear(s, gear);
    const double alphaY = guardedArccos(s, g.dbK / d);
    return d * ((kPi + 4 * g.xK * guardedTan(s, g.alfaKP)) / (2 * g.z) + guardedTan(s, g.alfaKt) - g.alfaKt -
                (guardedTan(s, alphaY) - alphaY));
}

// Returns infinity (no meeting point, so no chamfer below the tip) when the inverse involute
// finds no angle or the iteration does not settle within its bound.
double involuteIntersection(GearPairState& s, double dbK, double db, double c) {
    double alpha = 0;
    if (!invInv(s, c, alpha)) return kNoMeeting;
    double r = (dbK / 2) / std::cos(alpha);
    for (int step = 0; step < kMaxIntersectionSteps; ++step) {
        const double beta = guardedArccos(s, (db / 2) / r);
        if (!invInv(s, c + guardedTan(s, beta) - beta, alpha)) return kNoMeeting;
        const double next = (dbK / 2) / std::cos(alpha);
        if (std::fabs(r - next) < kIntersectionTolerance) return 2 * next;
        r = next;
    }
    return kNoMeeting;
}

} // namespace gerolan
