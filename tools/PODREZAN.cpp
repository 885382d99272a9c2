// Undercut check of the rack-cut gears: the smallest shift without undercut and the form diameters.
#include "tools/PODREZAN.h"

#include <cmath>
#include <cstdint>
#include <cstring>

#include "core/CountingView.h"
#include "core/Global.h"
#include "core/WeakeningShare.h"
#include "profile/ContourCurves.h"

namespace gerolan {

namespace {

// The members of one rack-cut gear that the undercut check reads and writes.
struct UndercutGear {
    double z, x, d, db, df, haoStar, rofStar;
    double& hFlankStar;
    double& hFlank;
    double& xmin;
    std::uint8_t& undercut;
    double& dFfFlank;
    double& dFf;
    double& alfaFf;
};

UndercutGear undercutGear(GearPairState& s, int gear) {
    if (gear == 1)
        return {s.z1, s.x1, s.d1, s.db1, s.df1, s.hao1Star, s.rof1Star,
                s.hFlank1Star, s.hFlank1, s.xmin1, s.undercut1, s.dFfFlank1, s.dFf1, s.alfaFf1};
    return {s.z2, s.x2, s.d2, s.db2, s.df2, s.hao2Star, s.rof2Star,
            s.hFlank2Star, s.hFlank2, s.xmin2, s.undercut2, s.dFfFlank2, s.dFf2, s.alfaFf2};
}

// Search of the crossing over the normal angle: the scan starts at 0.15 rad and, when it passes
// the limit without a sign change, starts again 0.01 rad lower, down to 0.
constexpr double kFirstStart = 0.15;
constexpr double kStartDrop = 0.01;
constexpr double kScanStep = 0.001;
constexpr double kScanLimit = 1.5;
constexpr double kResidualTolerance = 1e-10;
// The bisection halves the bracket on every pass; beyond this many passes the bracket is far
// below the resolution of a double and the last point is as good as the crossing gets.
constexpr int kMaxBisections = 200;
// The form diameter taken when the crossing lies inside the base circle.
constexpr double kInsideBaseMargin = 0.001;

// The crest trochoid of the gear's rack tool against its working involute, at the normal angle theta.
// Its points depend on its constants alone; the state lends only the view of the guarded tangent.
class CrestTrochoid {
public:
    CrestTrochoid(GearPairState& s, const UndercutGear& g, int gear)
        : s_(s), rofStar_(g.rofStar), d_(g.d), db_(g.db), mn_(s.mn), beta_(s.beta), alfat_(s.alfat) {
        const double tanAlfan = guardedTan(s, s.alfan);
        xCStar_ = tanAlfan * (g.haoStar - g.rofStar) + kPi / 4 + g.rofStar / std::cos(s.alfan);
        yCStar_ = -(g.haoStar - g.x - g.rofStar);
        double sn = (kPi / 2 + 2 * g.x * tanAlfan) * s.mn;
        // A widened cutter thins the fillet with the involute, so only regrinding moves the crossing.
        if (s.technology == BacklashTechnology::RegrindInvolute)
            sn -= s.jn / std::cos(s.alfan) * weakeningShare(s, gear);
        st_ = sn / std::cos(s.beta);
    }

    // Evaluates the residual X - P at theta; false when the trochoid point lies inside the base circle.
    bool evaluate(double theta) {
        const ContourPoint trochoid = rackFilletPoint(s_, {xCStar_, yCStar_, rofStar_, d_, mn_, beta_}, theta);
        const double X = trochoid.x;
        radius_ = std::hypot(trochoid.x, trochoid.y);
        if (radius_ < db_ / 2) return false;
        const double psi = guardedTan(s_, alfat_) + st_ / d_ - std::sqrt(std::pow(2 * radius_ / db_, 2) - 1);
        const double W = std::cos(alfat_) * (st_ - d_ * psi) / 2;
        const double P = (d_ / 2) * std::sin(psi) + W * std::cos(psi - alfat_);
        residual_ = X - P;
        return true;
    }
    double residual() const { return residual_; }
    double diameter() const { return 2 * radius_; }
    double baseDiameter() const { return db_; }
    TrochoidConstants constants() const { return {xCStar_, yCStar_, st_, rofStar_, d_, db_, mn_, beta_, alfat_}; }

private:
    GearPairState& s_;
    double rofStar_, d_, db_, mn_, beta_, alfat_;
    double xCStar_ = 0, yCStar_ = 0, st_ = 0;
    double radius_ = 0, residual_ = 0;
};

int signOf(double value) { return value < 0 ? -1 : 1; }

enum class SearchEnd { Crossing, InsideBase, PastLimit };

// One scan from `start` up to the limit, then bisection of the first sign change.
SearchEnd searchFrom(CrestTrochoid& trochoid, double start) {
    double t = start, q = t + kScanStep, h = kScanStep;
    bool bracketed = false;
    int bisections = 0;
    // Without a bracket q advances by h, and h shrinks only while |R(q)| < h, which cannot go
    // on below the tolerance without stopping; so the scan reaches the limit.
    if (!trochoid.evaluate(t)) return SearchEnd::InsideBase;
    // t only ever moves to a q already evaluated, so the sign at t is known from then on.
    int signT = signOf(trochoid.residual());
    for (;;) {
        if (!trochoid.evaluate(q)) return SearchEnd::InsideBase;
        const double rq = trochoid.residual();
        if (std::fabs(rq) < kResidualTolerance) return SearchEnd::Crossing;
        if (std::fabs(rq) < h) h /= 5;
        if (signT != signOf(rq)) {
            q = (t + q) / 2;
            bracketed = true;
        } else if (bracketed) {
            const double previous = t;
            t = q;
            q = q + (q - previous) / 2;
        } else {
            t = q;
            q = q + h;
            if (q > kScanLimit) return SearchEnd::PastLimit;
            continue;
        }
        if (++bisections > kMaxBisections) return SearchEnd::Crossing;
    }
}

// The scans from every start down to 0, until one ends at a crossing or inside the base circle.
double crossingDiameter(CrestTrochoid& trochoid) {
    const double insideBase = trochoid.baseDiameter() + kInsideBaseMargin;
    for (double start = kFirstStart; start >= 0; start -= kStartDrop) {
        switch (searchFrom(trochoid, start)) {
        case SearchEnd::Crossing: return trochoid.diameter();
        case SearchEnd::InsideBase: return insideBase;
        case SearchEnd::PastLimit: break;
        }
    }
    // No crossing from any start: taken as a crossing inside the base circle.
    return insideBase;
}

bool sameBits(const TrochoidConstants& a, const TrochoidConstants& b) {
    return std::memcmp(a.data(), b.data(), sizeof a) == 0;
}

// The crossing diameter of the gear's trochoid; the memo's when it holds the very same constants,
// since the search on them shows no message and finds the same diameter again.
double rememberedCrossingDiameter(GearPairState& s, const UndercutGear& g, int gear) {
    CrestTrochoid trochoid(s, g, gear);
    UndercutSearchMemo& memo = gear == 1 ? s.undercutSearch1 : s.undercutSearch2;
    const TrochoidConstants constants = trochoid.constants();
    if (memo.held && sameBits(memo.constants, constants)) return memo.diameter;
    View* const shown = s.view;
    CountingView counting(shown);
    s.view = &counting;
    const double diameter = crossingDiameter(trochoid);
    s.view = shown;
    memo = {counting.messages() == 0, constants, diameter};
    return diameter;
}

void formDiameterWithoutUndercut(GearPairState& s, const UndercutGear& g) {
    const double J = (g.db / 2) * guardedTan(s, s.alfat) - (g.hFlankStar - g.x) * s.mn / std::sin(s.alfat);
    g.dFfFlank = 2 * std::sqrt((g.db / 2) * (g.db / 2) + J * J);
    g.dFf = g.dFfFlank;
}

void formDiameterWithUndercut(GearPairState& s, const UndercutGear& g, int gear) {
    g.dFf = rememberedCrossingDiameter(s, g, gear);
    if (g.dFf < g.db) g.dFf = g.db + 1e-11;
    if (g.df + 1e-5 > g.dFf) g.dFf = g.df + 0.1 * s.mn;
}

// The smallest shift without undercut; for a rack-cut gear also the undercut and the form diameter.
void checkGear(GearPairState& s, int gear, bool rackCut) {
    const UndercutGear g = undercutGear(s, gear);
    const double sinAlfat = std::sin(s.alfat);
    g.hFlankStar = g.haoStar - (1 - std::sin(s.alfan)) * g.rofStar;
    g.hFlank = g.hFlankStar * s.mn;
    g.xmin = g.hFlankStar - sinAlfat * sinAlfat * g.z / (2 * std::cos(s.beta));
    g.undercut = rackCut && g.xmin > g.x;
    if (!rackCut) return;
    if (g.undercut)
        formDiameterWithUndercut(s, g, gear);
    else
        formDiameterWithoutUndercut(s, g);
    g.alfaFf = guardedArccos(s, g.db / g.dFf);
}

} // namespace

void checkUndercut(GearPairState& s) {
    checkGear(s, 1, true);
    // The internal wheel is cut by the Fellows cutter; its form diameter comes from the recompute.
    checkGear(s, 2, s.pairKind == 1);
}

double undercutDiameter(GearPairState& s, int gear) {
    CrestTrochoid trochoid(s, undercutGear(s, gear), gear);
    return crossingDiameter(trochoid);
}

} // namespace gerolan
