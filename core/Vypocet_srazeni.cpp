// Start of the tip chamfer: the chamfer involute of each gear and where the working involute meets it.
#include "core/Vypocet_srazeni.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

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
    const double d = involuteIntersection(s, g.dbK, g.db, c, IntersectionSearch::Plain);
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

namespace {

// The inverse involute's angle made exact to the last bits by Newton's method (inv' = tan²), from
// an angle near it: the inverse involute settles only to 1e-11, and a slowly contracting
// iteration would magnify that. None where Newton's method does not settle from there.
std::optional<double> exactInverseInvolute(double near, double target) {
    constexpr int kMostSteps = 8;
    long double a = near;
    for (int step = 0; step < kMostSteps; ++step) {
        const long double t = std::tan(a);
        if (!(t > 0)) return std::nullopt;
        const long double correction = (t - a - static_cast<long double>(target)) / (t * t);
        a -= correction;
        if (std::fabs(correction) < 1e-18L) return static_cast<double>(a);
    }
    return std::nullopt;
}

// One step of the fixed-point iteration: the radius at which the involute of base dbK reaches the
// angle that the involute of base db, turned by c, has at the radius r. False where the inverse
// involute finds no angle.
bool intersectionStep(GearPairState& s, double dbK, double db, double c, double r, double& next) {
    double alpha = 0;
    const double beta = guardedArccos(s, (db / 2) / r);
    if (!invInv(s, c + guardedTan(s, beta) - beta, alpha)) return false;
    next = (dbK / 2) / std::cos(alpha);
    return true;
}

// The same step with the angle exact, for the extrapolated search: Newton's method from the angle
// of the step before (`alpha`, updated), else from the inverse involute's.
bool exactIntersectionStep(GearPairState& s, double dbK, double db, double c, double r, double& alpha, double& next) {
    const double beta = guardedArccos(s, (db / 2) / r);
    const double target = c + guardedTan(s, beta) - beta;
    std::optional<double> exact = alpha > 0 ? exactInverseInvolute(alpha, target) : std::nullopt;
    if (!exact) {
        if (!invInv(s, target, alpha)) return false;
        exact = exactInverseInvolute(alpha, target);
    }
    if (exact) alpha = *exact;
    next = (dbK / 2) / std::cos(alpha);
    return true;
}

// A contraction of the plain iteration beyond which it is extrapolated: ordinary tools contract
// faster, and their meeting points are found exactly as the plain iteration finds them.
constexpr double kSlowContraction = 0.7;
// Accelerated steps at most; each one costs two plain steps.
constexpr int kMaxAcceleratedSteps = 100;

double acceleratedIntersection(GearPairState& s, double dbK, double db, double c, double r, int taken);

// The plain iteration from r on, after `taken` steps, as far as the step bound; `slowTaken`:
// where it contracts slowly, it goes on extrapolated.
double plainIntersection(GearPairState& s, double dbK, double db, double c, double r, int taken, bool slowTaken) {
    double previousStep = 0;
    for (int step = taken; step < kMaxIntersectionSteps; ++step) {
        double next = 0;
        if (!intersectionStep(s, dbK, db, c, r, next)) return kNoMeeting;
        const double stepSize = std::fabs(r - next);
        if (stepSize < kIntersectionTolerance) return 2 * next;
        if (slowTaken && previousStep > 0 && stepSize > kSlowContraction * previousStep)
            return acceleratedIntersection(s, dbK, db, c, next, step + 1);
        previousStep = stepSize;
        r = next;
    }
    return kNoMeeting;
}

// Where the differences of the iterates are down to their rounding, the iteration has settled.
double roundingFloor(double r) { return std::max(1e-12, 64 * (std::nextafter(r, kNoMeeting) - r)); }

// Aitken's extrapolation of a slowly contracting iteration (Steffensen's method): from r, F(r) and
// F(F(r)) the fixed point of a map that contracts by a factor k. It settles on the point that the
// plain iteration tends to. The plain iteration, though, shrinks its step from its size at the
// start of the extrapolation by k per step, k growing from its value there to its value at the
// point (the mean of 1 / ln k of the two is taken): where it would need more steps than its bound
// to come as far (an edge nearly along the flank), the outcome is the plain iteration's: no
// meeting point.
double acceleratedIntersection(GearPairState& s, double dbK, double db, double c, double r, int taken) {
    double firstStep = 0, firstContraction = 0, contraction = 0, alpha = 0;
    // The steps the plain iteration would have taken for its step to shrink to `step`.
    const auto plainStepsTo = [&](double step) {
        if (contraction == 0) return static_cast<double>(taken);
        const double meanSteps = (1 / std::log(std::fabs(firstContraction)) + 1 / std::log(std::fabs(contraction))) / 2;
        return taken + std::log(step / firstStep) * meanSteps;
    };
    const auto settledAt = [&](double point) {
        return plainStepsTo(kIntersectionTolerance) > kMaxIntersectionSteps ? kNoMeeting : 2 * point;
    };
    // The plain iteration goes on from `point`, where its step is `step`, with the steps it has left.
    const auto plainFrom = [&](double point, double step) {
        const double stepsTaken = plainStepsTo(step);
        if (stepsTaken > kMaxIntersectionSteps) return kNoMeeting;
        return plainIntersection(s, dbK, db, c, point, static_cast<int>(stepsTaken), false);
    };
    for (int step = 0; step < kMaxAcceleratedSteps; ++step) {
        double once = 0, twice = 0;
        if (!exactIntersectionStep(s, dbK, db, c, r, alpha, once)) return kNoMeeting;
        if (firstStep == 0) firstStep = std::fabs(once - r);
        if (std::fabs(r - once) < kIntersectionTolerance) return settledAt(once);
        if (!exactIntersectionStep(s, dbK, db, c, once, alpha, twice)) return kNoMeeting;
        const double k = (twice - once) / (once - r);
        if (!(std::fabs(k) < 1)) {
            if (std::fabs(once - r) < roundingFloor(r)) return settledAt(twice);
            return plainFrom(twice, std::fabs(once - r));
        }
        if (firstContraction == 0) firstContraction = k;
        contraction = k;
        const double extrapolated = twice + (twice - once) * k / (1 - k);
        if (!std::isfinite(extrapolated) || extrapolated <= std::max(dbK, db) / 2) return plainFrom(twice, std::fabs(twice - once));
        r = extrapolated;
    }
    return plainFrom(r, kIntersectionTolerance);
}

} // namespace

// Returns infinity (no meeting point, so no chamfer below the tip) when the inverse involute
// finds no angle or the iteration does not settle within its bound.
double involuteIntersection(GearPairState& s, double dbK, double db, double c, IntersectionSearch search) {
    double alpha = 0;
    if (!invInv(s, c, alpha)) return kNoMeeting;
    return plainIntersection(s, dbK, db, c, (dbK / 2) / std::cos(alpha), 0,
                             search == IntersectionSearch::ExtrapolatedWhereSlow);
}

} // namespace gerolan
