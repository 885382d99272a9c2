// The point formulas of the contour curves against their forms as first written, the rack fillet with
// its tangents kept between searches.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/GearPairState.h"
#include "core/Global.h"
#include "profile/ContourCurves.h"
#include "support/PairGeometryFixture.h"
#include "support/RecordingView.h"

namespace gerolan {
namespace {

using fixture::PairInput;

// The rack fillet with the tangent of the crest normal taken in the widest floating type.
ContourPoint rackFilletPointWithWideTangent(GearPairState& s, const RackFilletCurve& c, double theta) {
    const double thetaN = std::atan(static_cast<double>(guardedTan(s, theta)) * std::cos(c.beta));
    const double u = (c.xCStar - c.rhoStar * std::cos(thetaN)) * c.mn / std::cos(c.beta);
    const double v = (c.yCStar - c.rhoStar * std::sin(thetaN)) * c.mn;
    const double normal = v / std::sin(theta);
    const double phi = (u - normal * std::cos(theta)) * 2 / c.d;
    return {(c.d / 2) * std::sin(phi) + normal * std::cos(theta - phi),
            (c.d / 2) * std::cos(phi) + normal * std::sin(theta - phi)};
}

// Every angle taken twice, the second time from the kept tangents; more angles than the memo has
// places, so that kept tangents give way to others too.
TEST(ContourCurves, RackFilletIsItsFormWithTheWideTangentToTheLastBitWhetherItsTangentIsKeptOrNot) {
    struct Case {
        const char* name;
        PairInput input;
    };
    // z1, z2, mn, x1, x2, betaDeg
    const Case cases[] = {
        {"start pair", {}},
        {"helical shifted", {19, 73, 4, 0.4, -0.2, 15}},
        {"largest counts", {200, 200, 4, 0, 0, 0, 200, 200}},
        {"steep helix, undercut", {8, 40, 10, -0.3, 0.2, 40}},
    };
    RecordingView view;
    for (const Case& c : cases) {
        GearPairState s;
        s.view = &view;
        fixture::setUpPair(s, c.input);
        s.filletTangents.enable();
        for (int gear : {1, 2}) {
            const bool wheel = gear == 2;
            const RackFilletCurve curve{wheel ? s.xC2Star : s.xC1Star, wheel ? s.yC2Star : s.yC1Star,
                                        wheel ? s.rof2Star : s.rof1Star, wheel ? s.d2 : s.d1, s.mn, s.beta};
            // The parameter runs from pi/2 (the root) down to the transverse pressure angle and a
            // little below it, as far as the search may probe.
            constexpr int kSteps = 20000;
            for (int k = 0; k <= kSteps; ++k) {
                const double theta = kPi / 2 - k * (kPi / 2 - 0.04) / kSteps;
                const ContourPoint q = rackFilletPointWithWideTangent(s, curve, theta);
                for (int pass = 0; pass < 2; ++pass) {
                    const ContourPoint p = rackFilletPoint(s, curve, theta);
                    ASSERT_EQ(p.x, q.x) << c.name << ", gear " << gear << ", theta " << theta << ", pass " << pass;
                    ASSERT_EQ(p.y, q.y) << c.name << ", gear " << gear << ", theta " << theta << ", pass " << pass;
                }
            }
        }
    }
    EXPECT_TRUE(view.messages.empty());
}

// What is kept is a cache of the state, not a part of the pair: a copy starts without it and
// keeps none (the design map's copies are recomputed once each); only an enabled memo keeps.
TEST(ContourCurves, ACopyOfTheStateKeepsNoTangents) {
    GearPairState s;
    s.filletTangents.keep(0.5, 0.25);
    EXPECT_FALSE(s.filletTangents.find(0.5).has_value());
    s.filletTangents.enable();
    s.filletTangents.keep(0.5, 0.25);
    ASSERT_EQ(s.filletTangents.find(0.5), 0.25);
    GearPairState copy = s;
    EXPECT_FALSE(copy.filletTangents.find(0.5).has_value());
    copy.filletTangents.keep(0.5, 0.25);
    EXPECT_FALSE(copy.filletTangents.find(0.5).has_value());
    GearPairState assigned;
    assigned = s;
    EXPECT_FALSE(assigned.filletTangents.find(0.5).has_value());
    EXPECT_EQ(s.filletTangents.find(0.5), 0.25);
}

} // namespace
} // namespace gerolan
