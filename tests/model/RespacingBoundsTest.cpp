// The bound on the work of the equal-chord re-spacing of one contour curve.
#include <gtest/gtest.h>

#include <cmath>

#include "core/GearPairState.h"
#include "core/Global.h"
#include "profile/ContourCurves.h"
#include "profile/Respacing.h"
#include "support/RecordingView.h"

namespace gerolan {
namespace {

// The pinion involute of a pair whose undercut reaches above the tip (z1 = 4.5, x1 = -0.5338,
// alfan = 25.5406°, module 4): its roll parameters run from -3.88 upwards, below the search's
// range of -1 to 2, so no chord point can be found. Each search then scanned the whole range at
// every halved step, and the 128 points of the curve took some 190 million evaluations.
class RespacingBound : public ::testing::Test {
protected:
    static constexpr int kCount = 128;
    static constexpr double kFirstParameter = -3.87742;
    static constexpr double kParameterStep = 0.0312144;

    void SetUp() override {
        s.view = &view;
        s.n = kCount;
        curve = involuteArrays(s, CurveKind::RackInvolute, kCount);
        curve.rackInvolute = {18.0, 4.24259, std::atan(std::tan(25.5406 * kPi / 180))};
        curve.firstParameter = kFirstParameter;
        curve.parameterStep = kParameterStep;
        for (int i = 0; i < kCount; ++i)
            storeMirrored(curve, i, curvePoint(s, curve, kFirstParameter + i * kParameterStep));
    }

    RecordingView view;
    GearPairState s;
    ContourCurve curve;
};

TEST_F(RespacingBound, CurveOutsideTheSearchRangeSpendsOnlyItsBudgetAndKeepsItsPoints) {
    ContourPoint generated[kCount];
    for (int i = 0; i < kCount; ++i) generated[i] = side2Point(curve, i);

    const long spent = respaceEqualChords(s, curve);

    // The search that is under way when the budget runs out may finish its last bisection.
    EXPECT_GE(spent, kMaxCurveEvaluations);
    EXPECT_LE(spent, kMaxCurveEvaluations + 2 * kMaxBisections);
    for (int i = 0; i < kCount; ++i) {
        EXPECT_EQ(side2Point(curve, i).x, generated[i].x) << "point " << i + 1;
        EXPECT_EQ(side2Point(curve, i).y, generated[i].y) << "point " << i + 1;
        EXPECT_EQ(curve.x[0][i], -generated[i].x) << "point " << i + 1;
    }
}

// A sound involute, the start pair's pinion with the most points, stays far inside the budget,
// so the bound never changes a sound contour.
TEST_F(RespacingBound, SoundInvoluteStaysFarInsideTheBudget) {
    s.n = 200;
    curve = involuteArrays(s, CurveKind::RackInvolute, 200);
    const double alfat = 20 * kPi / 180;
    curve.rackInvolute = {100.0, kPi * 4 / 2, alfat};
    // From the form diameter (pressure angle 3°) to the tip (108 mm), the roll parameter falling.
    const double tanF = std::tan(3 * kPi / 180), tanA = std::tan(std::acos(100 * std::cos(alfat) / 108));
    const double first = std::tan(alfat) + kPi / 50 - tanF, step = -(tanA - tanF) / 199;
    curve.firstParameter = first;
    curve.parameterStep = step;
    for (int i = 0; i < 200; ++i) storeMirrored(curve, i, curvePoint(s, curve, first + i * step));
    const double chord = meanChord(curve);

    const long spent = respaceEqualChords(s, curve);

    EXPECT_GT(spent, 0);
    EXPECT_LT(spent, kMaxCurveEvaluations / 4);
    // Every point was re-spaced: all chords but the last are the mean chord.
    for (int i = 0; i + 2 < 200; ++i) {
        const ContourPoint p = side2Point(curve, i), q = side2Point(curve, i + 1);
        EXPECT_NEAR(std::hypot(q.x - p.x, q.y - p.y), chord, 1e-9) << "chord " << i + 1;
    }
}

} // namespace
} // namespace gerolan
