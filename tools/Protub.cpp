// The protuberance involute of each gear: its start, whether the tooth shows it, and the refined form diameter.
#include "tools/Protub.h"

#include <cmath>
#include <cstdint>
#include <optional>

#include "core/Global.h"
#include "core/NEWTON.h"
#include "core/Vypocet_srazeni.h"
#include "core/WeakeningShare.h"
#include "profile/ContourCurves.h"
#include "tools/CrossingNarrowing.h"
#include "tools/PODREZAN.h"

namespace gerolan {

namespace {

// The members of one gear (1 pinion, 2 wheel) that the protuberance checks read and write.
struct ProtuberanceGear {
    bool on;
    double z, x, d, db, df;
    double alphapr, xpr, haprStar, rhoStar;
    std::uint8_t undercut;
    double dFfFlank;
    double& alfaprt;
    double& dbPr;
    double& hFlankPrStar;
    double& hFlankPr;
    double& xminPr;
    std::uint8_t& undercutPr;
    double& dPrStart;
    double& dXPr;
    double& dTPr;
    std::uint8_t& present;
    double& dFf;
    double& alfaFf;
};

ProtuberanceGear protuberanceGear(GearPairState& s, int gear) {
    if (gear == 1)
        return {s.protub1On != 0, s.z1, s.x1, s.d1, s.db1, s.df1,
                s.alphaprP01, s.xprP01, s.haprP01Star, s.rhoaP01Star, s.undercut1, s.dFfFlank1,
                s.alfaprt1, s.dbPr1, s.hFlankPr1Star, s.hFlankPr1, s.xminPr1, s.undercutPr1,
                s.dPrStart1, s.dXPr1, s.dTPr1, s.protub1Present, s.dFf1, s.alfaFf1};
    // The internal wheel is cut by the Fellows cutter and has no protuberance involute.
    return {s.protub2On != 0 && s.pairKind == 1, s.z2, s.x2, s.d2, s.db2, s.df2,
            s.alphaprP02, s.xprP02, s.haprP02Star, s.rhoaP02Star, s.undercut2, s.dFfFlank2,
            s.alfaprt2, s.dbPr2, s.hFlankPr2Star, s.hFlankPr2, s.xminPr2, s.undercutPr2,
            s.dPrStart2, s.dXPr2, s.dTPr2, s.protub2Present, s.dFf2, s.alfaFf2};
}

// Start vectors of Newton's method by the depth of the undercut of the protuberance involute.
void newtonStart(GearPairState& s, double depth) {
    struct Row { double above, u1, u2, u3; };
    static constexpr Row rows[] = {
        {0.71, 1.05, 0.6, 0.08},          {0.31, 1.02, 0.2, 0.0001},
        {0.12, 1.0007, 0.07, 2e-5},       {0.008, 1.00007, 0.02, 7e-7},
        {0.001, 1.0000007, 0.002, 4e-10},
    };
    Row chosen = {0, 1.000000007, 0.0002, 4e-14};
    for (const Row& row : rows) {
        if (depth > row.above) {
            chosen = row;
            break;
        }
    }
    s.newtonU[0] = chosen.u1;
    s.newtonU[1] = chosen.u2;
    s.newtonU[2] = chosen.u3;
}

// Start of an undercut protuberance involute: where the trochoid of the tangency point cuts it.
// When Newton's method does not converge the involute is taken to start at its base circle.
void undercutProtuberanceStart(GearPairState& s, const ProtuberanceGear& g, int gear) {
    const double depth = g.xminPr - (g.xpr + g.x);
    newtonStart(s, gear == 1 ? depth : std::fabs(depth));
    if (solveNewton(s, 3, gear, evaluateSystem))
        g.dPrStart = s.newtonU[0] * g.dbPr;
    else
        g.dPrStart = g.dbPr;
}

void protuberanceInvolute(GearPairState& s, int gear) {
    const ProtuberanceGear g = protuberanceGear(s, gear);
    const double sinPr = std::sin(g.alphapr);
    g.alfaprt = std::atan(guardedTan(s, g.alphapr) / std::cos(s.beta));
    g.dbPr = std::cos(g.alfaprt) * g.d;
    g.hFlankPrStar = g.haprStar - (1 - sinPr) * g.rhoStar;
    g.hFlankPr = g.hFlankPrStar * s.mn;
    const double sinPrt = std::sin(g.alfaprt);
    g.xminPr = g.hFlankPrStar - sinPrt * sinPrt * g.z / (2 * std::cos(s.beta));
    g.undercutPr = g.on && g.xpr + g.x < g.xminPr;
    if (!g.on) return;
    if (g.undercutPr) {
        undercutProtuberanceStart(s, g, gear);
        return;
    }
    const double h = (g.hFlankPrStar - g.xpr - g.x) * s.mn;
    const double N = h / guardedTan(s, g.alfaprt);
    const double U = g.d / 2 - h;
    g.dPrStart = 2 * std::sqrt(N * N + U * U);
}

// The trochoid of the protuberance tool's crest against the working involute, at the normal angle theta.
class ProtuberanceTrochoid {
public:
    ProtuberanceTrochoid(GearPairState& s, const ProtuberanceGear& g, int gear) : s_(s), g_(g) {
        const double tanAlfan = guardedTan(s, s.alfan);
        sn_ = (kPi / 2 + 2 * g.x * tanAlfan) * s.mn;
        xPStar_ = guardedTan(s, g.alphapr) * (g.haprStar - g.rhoStar) + kPi / 4 + g.rhoStar / std::cos(g.alphapr);
        yPStar_ = g.xpr + g.x + g.rhoStar - g.haprStar;
        const double share = weakeningShare(s, gear);
        if (share != 0) {
            sn_ -= s.jn / std::cos(s.alfan) * share;
            if (s.technology == BacklashTechnology::WidenCutter)
                xPStar_ -= s.jn / (2 * std::cos(s.alfan) * s.mn) * share;
        }
        limit_ = g.undercut ? g.db : g.dFfFlank;
    }

    // Involute arc minus trochoid arc at the diameter of the trochoid point.
    double residual(double theta) {
        const ContourPoint trochoid =
            rackFilletPoint(s_, {xPStar_, yPStar_, g_.rhoStar, g_.d, s_.mn, s_.beta}, theta);
        diameter_ = 2 * std::hypot(trochoid.x, trochoid.y);
        const double T = std::atan(trochoid.x / trochoid.y) * diameter_;
        double I = 1e6;
        if (diameter_ > limit_) {
            const double alphaY = guardedArccos(s_, g_.db / diameter_);
            I = (sn_ / std::cos(s_.beta) / g_.d + s_.invAlfat - inv(s_, alphaY)) * diameter_;
        }
        return I - T;
    }
    double diameter() const { return diameter_; }

private:
    GearPairState& s_;
    const ProtuberanceGear& g_;
    double sn_ = 0, xPStar_ = 0, yPStar_ = 0, limit_ = 0;
    double diameter_ = 0;
};

bool negative(double q) { return q < 0; }

// Involute against involute, then against the crest trochoid; the form diameter that follows.
void crossingAnalysis(GearPairState& s, int gear) {
    const ProtuberanceGear g = protuberanceGear(s, gear);
    g.present = 0;
    g.dTPr = 0;
    g.dXPr = 0;
    const double tanPr = guardedTan(s, g.alphapr);
    double A = g.dbPr * ((kPi / 2 + 2 * (g.x + g.xpr) * tanPr) / g.z + inv(s, g.alfaprt));
    const double l = guardedArccos(s, g.db / g.dbPr);
    double B = g.dbPr * ((kPi / 2 + 2 * g.x * guardedTan(s, s.alfan)) / g.z + s.invAlfat - inv(s, l));
    const double share = weakeningShare(s, gear);
    if (share != 0) {
        const double D = s.jn / (std::cos(s.alfan) * (g.d / 2) * std::cos(s.beta));
        const double thinning = g.dbPr * D / 2 * share;
        B -= thinning;
        if (s.technology == BacklashTechnology::WidenCutter) A -= thinning;
    }
    bool crossingAboveStart = false;
    if (B > A) {
        const double dX = involuteIntersection(s, g.db, g.dbPr, inv(s, l) + (B - A) / g.dbPr,
                                                 IntersectionSearch::ExtrapolatedWhereSlow);
        // No meeting point found: treated as no crossing.
        if (std::isfinite(dX)) g.dXPr = dX;
        crossingAboveStart = std::isfinite(dX) && dX > g.dPrStart;
    }
    if (crossingAboveStart) {
        g.dFf = g.dXPr;
        g.present = 1;
    } else {
        g.dTPr = trochoidCrossing(s, gear);
        if (g.dTPr != 0) {
            g.dFf = g.dTPr;
        } else {
            g.dFf = g.db;
            if (g.df + 1e-5 > g.db) g.dFf = g.df + 0.1 * s.mn;
        }
    }
    if (!g.undercut && g.dFf < g.dFfFlank) g.dFf = g.dFfFlank;
    g.alfaFf = guardedArccos(s, g.db / g.dFf);
}

} // namespace

void protuberanceInvolutes(GearPairState& s) {
    protuberanceInvolute(s, 1);
    protuberanceInvolute(s, 2);
}

void checkProtuberance(GearPairState& s) {
    protuberanceInvolutes(s);
    checkUndercut(s);
    for (int gear = 1; gear <= 2; ++gear)
        if (protuberanceGear(s, gear).on) crossingAnalysis(s, gear);
}

void evaluateSystem(GearPairState& s, int system) {
    const ProtuberanceGear g = protuberanceGear(s, system);
    const double c = g.alfaprt;
    const double e = (g.xpr + g.x) * s.mn;
    double* u = s.newtonU;
    if (u[0] < 1) u[0] = 1;
    const double sinC = std::sin(c + u[1] + u[2]), cosC = std::cos(c + u[1] + u[2]);
    const double sinW = std::sin(u[1] + u[2]), cosW = std::cos(u[1] + u[2]);
    s.newtonJ[0][0] = -cosC;
    s.newtonJ[0][1] = u[0] * sinC;
    s.newtonJ[0][2] = u[0] * sinC;
    s.newtonJ[1][0] = 1;
    s.newtonJ[1][1] = u[1] * cosW / (sinW * sinW) - 1 / sinW;
    s.newtonJ[1][2] = u[1] * cosW / (sinW * sinW);
    s.newtonJ[2][0] = std::sqrt(u[0] * u[0] - 1) / u[0];
    s.newtonJ[2][1] = 0;
    s.newtonJ[2][2] = -1;
    const double rollAngle = guardedArccos(s, 1 / u[0]);
    s.newtonF[0] = g.d / g.dbPr - 2 * (g.hFlankPr - e) / g.dbPr - u[0] * cosC;
    s.newtonF[1] = u[0] - u[1] / sinW;
    s.newtonF[2] = guardedTan(s, rollAngle) - rollAngle - u[2];
}

double trochoidCrossing(GearPairState& s, int gear) {
    const ProtuberanceGear g = protuberanceGear(s, gear);
    ProtuberanceTrochoid trochoid(s, g, gear);
    const auto Q = [&trochoid](double theta) { return trochoid.residual(theta); };
    const double h = (kPi / 2 - s.alfat) / 20;
    double u = kPi / 2, v = u - h;
    // The bracket steps down from pi/2; below 0.01 rad there is no crossing.
    while (negative(Q(u)) == negative(Q(v))) {
        u = v;
        v = v - h;
        if (v < 0.01) return 0;
    }
    // Only a bracket with the negative residual at its lower end can be narrowed.
    if (!negative(Q(v))) return 0;
    const std::optional<double> crossing = narrowCrossing(Q, u, v);
    if (!crossing || !(*crossing > 0.01)) return 0;
    trochoid.residual(*crossing);  // places the trochoid point at the crossing
    return trochoid.diameter();
}

} // namespace gerolan
