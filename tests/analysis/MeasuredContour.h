// Test support: a pair typed through the entry rules, and the program's generated contour of a gear
// measured as an inspector measures the gear: anvils on the flanks, balls in the spaces, a chord.
//
// "Measuring the contour" here: every flank's placed involute points (all |z| teeth in the mesh
// frame, as the composition places them) identify that flank's involute: its base radius is
// solved from its first and last point alone, its origin angle from all of them, and every point
// must lie on it to 1e-9 mm. The measuring elements are then put against these identified flanks
// (solved on them, not read off between samples), and the test checks that they touch where the
// generated points are and cut no generated point.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "support/TypedPair.h"
#include "core/View.h"
#include "profile/MeshComposition.h"

namespace gerolan::measure {

using gerolan::Settings;
using gerolan::TypedPair;


struct Vec {
    double x = 0, y = 0;
};
inline Vec operator-(Vec a, Vec b) { return {a.x - b.x, a.y - b.y}; }
inline Vec operator+(Vec a, Vec b) { return {a.x + b.x, a.y + b.y}; }
inline Vec operator*(double k, Vec a) { return {k * a.x, k * a.y}; }
inline double dot(Vec a, Vec b) { return a.x * b.x + a.y * b.y; }
inline double norm(Vec a) { return std::hypot(a.x, a.y); }
inline Vec polar(double r, double angle) { return {r * std::cos(angle), r * std::sin(angle)}; }
inline double wrapAngle(double a) { return std::remainder(a, 2 * kPi); }
inline double inv(double alpha) { return std::tan(alpha) - alpha; }
inline Vec rotated(Vec a, double angle) {
    const double c = std::cos(angle), s = std::sin(angle);
    return {c * a.x - s * a.y, s * a.x + c * a.y};
}

// One flank's involute about the gear centre: a point at roll u lies at radius rb*sqrt(1 + u^2)
// and polar angle origin + unwinding * (u - atan u).
struct Flank {
    Vec centre;
    double rb = 0, origin = 0;
    int unwinding = 1;
    double rMin = 0, rMax = 0;  // radii of the generated points
    std::vector<Vec> points;

    double rollAt(double r) const { return std::sqrt(std::max(0.0, (r / rb) * (r / rb) - 1)); }
    Vec atRoll(double u) const { return centre + polar(rb * std::sqrt(1 + u * u), origin + unwinding * (u - std::atan(u))); }
    Vec atRadius(double r) const { return atRoll(rollAt(r)); }
    // The point on the normal of the flank (the base tangent) at distance offset beyond the flank
    // point of roll u, away from the base tangent point.
    Vec offsetAt(double u, double offset) const {
        const double phi = origin + unwinding * u;
        const double along = rb * u + offset;
        return centre + polar(rb, phi) + unwinding * along * Vec{std::sin(phi), -std::cos(phi)};
    }
};

// The radius from the first and last point: the involute between two radii turns by the
// difference of their involute functions.
inline double baseRadiusThrough(double ra, double rb, double turn) {
    auto turnFor = [&](double base) { return std::fabs(inv(std::acos(base / rb)) - inv(std::acos(base / ra))); };
    double lo = 0, hi = std::min(ra, rb);
    for (int i = 0; i < 200 && hi - lo > 1e-15 * hi; ++i) {
        const double mid = (lo + hi) / 2;
        (turnFor(mid) > turn ? lo : hi) = mid;
    }
    return (lo + hi) / 2;
}

// Identifies the involute through the points; fails the test when a point leaves it by 1e-9 mm.
inline Flank identifyFlank(Vec centre, const std::vector<Vec>& points) {
    Flank f;
    f.centre = centre;
    f.points = points;
    const Vec a = points.front() - centre, b = points.back() - centre;
    const double ra = norm(a), rbPoint = norm(b);
    const double turn = wrapAngle(std::atan2(b.y, b.x) - std::atan2(a.y, a.x));
    f.rb = baseRadiusThrough(ra, rbPoint, std::fabs(turn));
    const double invDelta = inv(std::acos(f.rb / rbPoint)) - inv(std::acos(f.rb / ra));
    f.unwinding = turn * invDelta > 0 ? 1 : -1;
    const double reference = std::atan2(a.y, a.x);
    double sum = 0;
    for (const Vec& p : points) {
        const Vec q = p - centre;
        sum += wrapAngle(std::atan2(q.y, q.x) - reference - f.unwinding * inv(std::acos(std::min(1.0, f.rb / norm(q)))));
    }
    f.origin = reference + sum / static_cast<double>(points.size());
    f.rMin = std::min(ra, rbPoint);
    f.rMax = std::max(ra, rbPoint);
    for (const Vec& p : points) {
        const double r = norm(p - centre);
        EXPECT_NEAR(norm(f.atRadius(r) - p), 0, 1e-9) << "a generated point off its involute";
        f.rMin = std::min(f.rMin, r);
        f.rMax = std::max(f.rMax, r);
    }
    return f;
}

// One placed tooth: its two flanks ordered clockwise then counter-clockwise about the gear
// centre, the direction of its axis and all of its generated points.
struct MeasuredTooth {
    Flank clockwise, counterClockwise;
    double axis = 0;
    std::vector<Vec> points;
    std::vector<Vec> abovePoints;    // the flanks above the fillets: involute and chamfer
    std::vector<Vec> tipCandidates;  // the top segment's points (chamfer, else involute)
};

// Every tooth of gear 1 or 2 placed by the composition on a copy of the state, counter-clockwise.
class GearContour final : public PlacedToothSink {
public:
    // With `thickening` (rad) every flank is turned about the gear's centre away from its tooth's
    // axis, as the backlash thinning turns it towards the axis: the tooth made thicker (thinner
    // below 0) by that angle on each side.
    GearContour(GearPairState s, int gear, double thickening = 0) : gear_(gear), thickening_(thickening) {
        SilentView silent;
        s.view = &silent;
        centre_ = gear == 1 ? Vec{0, 0} : Vec{0, s.aUsed};
        segments_ = toothSegments(s, gear);
        (gear == 1 ? s.drawnTeeth1 : s.drawnTeeth2) = static_cast<std::int32_t>(std::fabs(gear == 1 ? s.z1 : s.z2));
        const BacklashShares shares = backlashShares(s);
        auto placed = std::make_unique<PlacedTooth>();
        composeGear(s, gear, shares, *placed, nullptr, this);
        std::sort(teeth_.begin(), teeth_.end(), [](const MeasuredTooth& a, const MeasuredTooth& b) { return a.axis < b.axis; });
    }

    void toothPlaced(const GearPairState& s, int, int, const ToothPoints& p) override {
        MeasuredTooth tooth;
        Flank flanks[2];
        Vec sum{};
        // The side's turn away from the axis: the axis lies between the two sides' involutes.
        const Vec first = Vec{p.inv.x[0][0], p.inv.y[0][0]} - centre_, second = Vec{p.inv.x[1][0], p.inv.y[1][0]} - centre_;
        const double firstTurn = wrapAngle(std::atan2(first.y, first.x) - std::atan2(second.y, second.x)) > 0 ? thickening_ : -thickening_;
        for (int side = 0; side < 2; ++side) {
            const double turn = side == 0 ? firstTurn : -firstTurn;
            const auto turned = [&](double x, double y) { return centre_ + rotated(Vec{x, y} - centre_, turn); };
            std::vector<Vec> involute;
            for (int i = 0; i < s.n; ++i) involute.push_back(turned(p.inv.x[side][i], p.inv.y[side][i]));
            flanks[side] = identifyFlank(centre_, involute);
            auto add = [&](const auto& seg, int count, bool top, bool above = true) {
                for (int i = 0; i < count; ++i) {
                    const Vec v = turned(seg.x[side][i], seg.y[side][i]);
                    tooth.points.push_back(v);
                    if (above) tooth.abovePoints.push_back(v);
                    if (top) tooth.tipCandidates.push_back(v);
                    sum = sum + (v - centre_);
                }
            };
            add(p.inv, s.n, !segments_.chamfer);
            add(p.fil, s.np, false, false);
            if (segments_.chamfer) add(p.cham, s.nCham, true);
            if (segments_.protuberance) add(p.prot, s.nProt, false, false);
        }
        tooth.axis = std::atan2(sum.y, sum.x);
        const bool firstIsClockwise = wrapAngle(flanks[0].origin - tooth.axis) < 0;
        tooth.clockwise = flanks[firstIsClockwise ? 0 : 1];
        tooth.counterClockwise = flanks[firstIsClockwise ? 1 : 0];
        teeth_.push_back(std::move(tooth));
    }

    Vec centre() const { return centre_; }
    std::size_t size() const { return teeth_.size(); }
    const MeasuredTooth& tooth(std::size_t i) const { return teeth_[i % teeth_.size()]; }

private:
    int gear_;
    double thickening_;
    Vec centre_;
    ToothSegments segments_;
    std::vector<MeasuredTooth> teeth_;
};

// ---- The measurements ----

// Half the angle between the two flanks of a tooth at radius r, seen from the gear centre.
inline double halfAngleAt(const GearContour& g, const MeasuredTooth& t, double r) {
    const Vec a = t.clockwise.atRadius(r) - g.centre(), b = t.counterClockwise.atRadius(r) - g.centre();
    return std::fabs(wrapAngle(std::atan2(b.y, b.x) - std::atan2(a.y, a.x))) / 2;
}

struct MeasuredSpan {
    double Wt = 0;             // transverse distance between the anvils (mm)
    double rContact = 0;       // radius of the anvils' touching points
    bool onGeneratedFlanks = false;
    // How far a generated flank point of the k teeth above the fillets lies beyond an anvil (mm);
    // the fillets run out into the spaces below the anvils.
    double worstIntrusion = 0;
};

// Two parallel anvils on the outer flanks of teeth first..first+k-1, perpendicular to the base
// tangent midway between the flanks' involute origins (the common normal of both flanks).
inline MeasuredSpan measureSpan(const GearContour& g, std::size_t first, int k) {
    const Flank& a = g.tooth(first).clockwise;
    const Flank& b = g.tooth(first + static_cast<std::size_t>(k) - 1).counterClockwise;
    const double phi = a.origin + wrapAngle(b.origin - a.origin) / 2;
    const Vec pa = a.atRoll(a.unwinding * wrapAngle(phi - a.origin));
    const Vec pb = b.atRoll(b.unwinding * wrapAngle(phi - b.origin));
    MeasuredSpan m;
    m.Wt = norm(pb - pa);
    m.rContact = norm(pa - g.centre());
    auto within = [](const Flank& f, Vec p) {
        const double r = norm(p - f.centre);
        return r >= f.rMin - 1e-9 && r <= f.rMax + 1e-9;
    };
    m.onGeneratedFlanks = within(a, pa) && within(b, pb);
    const Vec direction = (1 / m.Wt) * (pb - pa);
    for (int i = 0; i < k; ++i)
        for (const Vec& p : g.tooth(first + static_cast<std::size_t>(i)).abovePoints) {
            const double t = dot(p - pa, direction);
            m.worstIntrusion = std::max({m.worstIntrusion, -t, t - m.Wt});
        }
    return m;
}

struct MeasuredBall {
    Vec centre;
    double rContact = 0;       // radius of the touching point on the first flank (transverse)
    double nearestPoint = 0;   // nearest generated point of the two teeth from the centre (mm)
};

// A circle of radius R against the two facing flanks of the space after tooth i: its centre on
// both flanks' normals, R beyond the flank of an external gear, R before it (towards the base
// tangent point) on the internal wheel.
inline MeasuredBall measureBall(const GearContour& g, std::size_t i, double R, bool internal) {
    const Flank& a = g.tooth(i).counterClockwise;
    const Flank& b = g.tooth(i + 1).clockwise;
    const double offset = internal ? -R : R;
    auto centreAt = [&](const Flank& f, double rho) {
        const double along = std::sqrt(rho * rho - f.rb * f.rb);
        return f.offsetAt((along - offset) / f.rb, offset);
    };
    auto gap = [&](double rho) {
        const Vec ca = centreAt(a, rho) - g.centre(), cb = centreAt(b, rho) - g.centre();
        return wrapAngle(std::atan2(cb.y, cb.x) - std::atan2(ca.y, ca.x));
    };
    // Scan outwards from the base circle for the radius where both centres coincide, then bisect.
    // The centres lie at least R beyond the base tangent point on an external gear.
    const double rb = a.rb;
    double lo = internal ? rb * (1 + 1e-9) : std::hypot(rb, R) * (1 + 1e-12), hi = lo;
    const double step = rb / 200;
    for (int n = 0; n < 4000 && gap(hi) * gap(lo) > 0; ++n) {
        lo = hi;
        hi += step;
    }
    for (int n = 0; n < 200 && hi - lo > 1e-14 * hi; ++n) {
        const double mid = (lo + hi) / 2;
        (gap(mid) * gap(lo) > 0 ? lo : hi) = mid;
    }
    const double rho = (lo + hi) / 2;
    MeasuredBall m;
    m.centre = centreAt(a, rho);
    const double along = std::sqrt(rho * rho - rb * rb);
    m.rContact = norm(a.atRoll((along - offset) / rb) - g.centre());
    m.nearestPoint = 1e300;
    for (const MeasuredTooth* t : {&g.tooth(i), &g.tooth(i + 1)})
        for (const Vec& p : t->points) m.nearestPoint = std::min(m.nearestPoint, norm(p - m.centre));
    return m;
}

} // namespace gerolan::measure
