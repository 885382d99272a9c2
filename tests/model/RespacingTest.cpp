// Equal-chord re-spacing: chords, kept end points, the program's search against the full scan, and the bounds of the search.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/GearPairState.h"
#include "profile/ContourCurves.h"
#include "profile/RackContour.h"
#include "profile/Respacing.h"
#include "support/PairGeometryFixture.h"
#include "support/RecordingView.h"

namespace gerolan {
namespace {

using fixture::PairInput;

// Re-spaces the points of involutes and root fillets to equal chords and checks the result in two
// ways. Whole gears are generated twice from equal states, once with each ChordSearch, and their
// arrays compared. Single curves come from sampledCurve, which writes points at equal parameter
// steps into arrays of the state; the tests note those points and their mean chord first, because
// respaceEqualChords overwrites them in place. The last tests give it curves on which no chord
// point can be found or needed, and expect the points to stay.
class RespacingTest : public ::testing::Test {
protected:
    RecordingView view;
    GearPairState s;

    // The new state removes what the case before left, the view pointer included, so the view is
    // attached again before the pair is set up. The view itself is not renewed: its messages add
    // up over the cases, and one check at the end of a test covers them.
    void setUp(const PairInput& input) {
        s = GearPairState{};
        s.view = &view;
        fixture::setUpPair(s, input);
    }
};

// ---- The program's search against the full scan ----

struct AgreementCase {
    const char* name;
    PairInput input;
    bool chamferAndProtuberance;
    // The gears compared (the full scan of a pinion fillet in an internal pair steps by a
    // hundredth of the usual step and is compared at small counts only).
    std::vector<int> gears;
};

// Values left out at the end of a row keep PairInput's defaults, so an empty {} is the start pair.
// The table is a local static: it is built on the first call, and the reference stays valid
// afterwards.
const std::vector<AgreementCase>& agreementCases() {
    // z1, z2, mn, x1, x2, betaDeg, n, np, rof1*, rof2*, z0, x0, rhoa0*
    static const std::vector<AgreementCase> cases = {
        {"start pair", {}, false, {2, 1}},
        {"helical shifted", {19, 73, 4, 0.4, -0.2, 15, 31, 12}, false, {2, 1}},
        {"largest counts", {200, 200, 4, 0, 0, 0, 200, 200}, false, {2, 1}},
        {"three points", {30, 60, 3, 0.2, 0.1, 8, 3, 3}, false, {2, 1}},
        {"coarse steps", {17, 29, 5, 0.3, 0.2, 0, 9, 9}, false, {2, 1}},
        {"many wheel teeth", {23, 130, 2, 0, 0.5, 20, 61, 61}, false, {2, 1}},
        {"chamfer and protuberance", {30, 60, 4, 0, 0, 0, 40, 24}, true, {2, 1}},
        {"chamfer and protuberance, helical", {27, 41, 3, 0.3, 0.1, 10, 120, 100}, true, {2, 1}},
        {"internal, sharp cutter", {20, -60, 4, 0, 0, 0, 10, 8}, false, {2, 1}},
        {"internal shifted, sharp cutter", {20, -60, 4, 0.1, 0.3, 0, 60, 60, 0.38, 0.38, 30, 0.1}, false, {2}},
        {"internal, rounded cutter", {20, -60, 4, 0, 0, 0, 10, 8, 0.38, 0.38, 35, 0, 0.25}, false, {2, 1}},
        {"internal, rounded cutter, largest counts",
         {24, -200, 2, 0, 0, 0, 200, 200, 0.38, 0.38, 60, 0, 0.3}, false, {2}},
        {"internal helical shifted, rounded cutter",
         {22, -70, 3, 0.1, 0.3, 12, 40, 20, 0.38, 0.38, 30, 0.1, 0.25}, false, {2}},
    };
    return cases;
}

// N is deduced, so arrays of different lengths can share this function, while the two arguments of
// one call must match. Only the first count points of both sides are compared; a count of 0 gives
// 0, so a gear without protuberance points passes that comparison.
template <std::size_t N>
double largestDifference(const double (&a)[2][N], const double (&b)[2][N], int count) {
    double largest = 0;
    for (int side = 0; side < 2; ++side)
        for (int i = 0; i < count; ++i) largest = std::max(largest, std::fabs(a[side][i] - b[side][i]));
    return largest;
}

TEST_F(RespacingTest, ProgramsSearchFindsEveryPointOfTheFullScanToWithinANanometre) {
    for (const AgreementCase& c : agreementCases()) {
        for (int fullyRounded : {0, 1}) {
            if (fullyRounded && c.input.rhoa0Star == 0) continue;
            for (int gear : c.gears) {
                GearPairState scanned;
                scanned.view = &view;
                setUp(c.input);
                if (c.chamferAndProtuberance) {
                    fixture::addChamfer(s, gear);
                    fixture::addProtuberance(s, gear, 17.1608, 0.13399, 1.38399, 0.38);
                }
                s.fullyRounded0 = static_cast<std::uint8_t>(fullyRounded);
                // The copy is taken after chamfer, protuberance and rounding are set, so both runs
                // start from the same values and differ only in the search. Both write to the same
                // view.
                scanned = s;
                fixture::generateGear(s, gear, ChordSearch::FromPreviousPoint);
                fixture::generateGear(scanned, gear, ChordSearch::FullScan);
                const std::string what = std::string(c.name) + (fullyRounded ? ", fully rounded" : "") + ", gear " +
                                         std::to_string(gear);
                EXPECT_LT(largestDifference(s.genInvX, scanned.genInvX, s.n), 1e-9) << what;
                EXPECT_LT(largestDifference(s.genInvY, scanned.genInvY, s.n), 1e-9) << what;
                EXPECT_LT(largestDifference(s.genFilX, scanned.genFilX, s.np), 1e-9) << what;
                EXPECT_LT(largestDifference(s.genFilY, scanned.genFilY, s.np), 1e-9) << what;
                EXPECT_LT(largestDifference(s.genProtX, scanned.genProtX, s.nProt), 1e-9) << what;
                EXPECT_LT(largestDifference(s.genProtY, scanned.genProtY, s.nProt), 1e-9) << what;
            }
        }
    }
    EXPECT_TRUE(view.messages.empty());
}

// ---- Chords and kept points, for every curve kind ----

struct CurveCase {
    const char* name;
    CurveKind kind;
    PairInput input;
};

// RoundedCutterFillet has no row: its points are mapped after the re-spacing, so it is tested
// through generateGear further down.
const CurveCase kCurves[] = {
    {"pinion involute", CurveKind::RackInvolute, {19, 73, 4, 0.4, -0.2, 15}},
    {"internal wheel involute", CurveKind::InternalInvolute, {20, -60, 4, 0.1, 0.3, 0, 10, 8, 0.38, 0.38, 30, 0.1}},
    {"pinion fillet", CurveKind::RackFillet, {19, 73, 4, 0.4, -0.2, 15}},
    {"internal wheel fillet, sharp cutter", CurveKind::SharpCutterFillet,
     {20, -60, 4, 0.1, 0.3, 0, 10, 8, 0.38, 0.38, 30, 0.1}},
};

// The curve of the case at `count` points equally spaced in its parameter, as generated.
ContourCurve sampledCurve(GearPairState& s, CurveKind kind, int count) {
    ContourCurve curve;
    double first = 0;
    double step = 0;
    // The involutes are filled by fillInvolute and return at once. The fillets only set the first
    // parameter and the step and leave their points to the loop after the switch.
    switch (kind) {
    case CurveKind::RackInvolute:
        curve = involuteArrays(s, kind, count);
        curve.rackInvolute = {s.d1, s.st1, s.alfat};
        fillInvolute(s, curve, s.alfat, s.sn1Star / s.z1, s.alfaFf1, s.alfaTipEnd1);
        return curve;
    case CurveKind::InternalInvolute:
        curve = involuteArrays(s, kind, count);
        curve.internalInvolute = {s.d2, s.st2, s.alfat, s.z2};
        // z2 is negative here, so the minus sign makes the quotient positive for a positive
        // sn2Star. The end angles run from tip to form circle, the reverse of the pinion's order.
        fillInvolute(s, curve, s.alfat, -s.sn2Star / s.z2, s.alfaTipEnd2, s.alfaFf2);
        return curve;
    case CurveKind::RackFillet:
        curve = filletArrays(s, kind, count);
        curve.rackFillet = {s.xC1Star, s.yC1Star, s.rof1Star, s.d1, s.mn, s.beta};
        first = kPi / 2;
        // There are count - 1 gaps, so the last point falls on alfat: with alfat = 20° and 8
        // points the step is -10°, from 90° down to 20°. The count must be at least 2, or this
        // divides by zero.
        step = -(kPi / 2 - s.alfat) / (count - 1);
        break;
    case CurveKind::SharpCutterFillet:
        curve = filletArrays(s, kind, count);
        curve.sharpCutter = {s.a0, s.da0, s.u02, s.etaTip0};
        first = s.etaTip0 / s.u02;
        step = ((s.alfaa0 - s.alfaw0) / s.u02) / (count - 1);
        s.rollStep2 = step;
        break;
    case CurveKind::RoundedCutterFillet: break;
    }
    curve.firstParameter = first;
    curve.parameterStep = step;
    for (int i = 0; i < count; ++i) storeMirrored(curve, i, curvePoint(s, curve, first + i * step));
    return curve;
}

// Copies the coordinates, because the curve's arrays change under a later re-spacing even where
// the curve itself is const.
std::vector<ContourPoint> side2Points(const ContourCurve& curve) {
    std::vector<ContourPoint> points;
    for (int i = 0; i < curve.count; ++i) points.push_back(side2Point(curve, i));
    return points;
}

double chordLength(ContourPoint a, ContourPoint b) {
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    return std::sqrt(dx * dx + dy * dy);
}

// The mean chord is taken from the generated points, before they move. Each inner point is set one
// mean chord from the point before it while both ends stay, so the last chord takes up what is
// left and is not checked: with 4 points, chords 1 and 2 are compared and chord 3 is not.
TEST_F(RespacingTest, InnerChordsEqualTheMeanChordAndTheEndPointsStayBitForBit) {
    for (const CurveCase& c : kCurves) {
        for (int count : {4, 10, 60, 200}) {
            for (ChordSearch search : {ChordSearch::FromPreviousPoint, ChordSearch::FullScan}) {
                setUp(c.input);
                const ContourCurve curve = sampledCurve(s, c.kind, count);
                const std::vector<ContourPoint> generated = side2Points(curve);
                const double mean = meanChord(curve);
                respaceEqualChords(s, curve, search);
                const std::string what = std::string(c.name) + ", " + std::to_string(count) + " points" +
                                         (search == ChordSearch::FullScan ? ", full scan" : "");
                for (int i = 0; i + 2 < count; ++i)
                    EXPECT_LT(std::fabs(chordLength(side2Point(curve, i), side2Point(curve, i + 1)) - mean), 1e-11)
                        << what << ", chord " << i + 1;
                EXPECT_EQ(side2Point(curve, 0).x, generated.front().x) << what;
                EXPECT_EQ(side2Point(curve, 0).y, generated.front().y) << what;
                EXPECT_EQ(side2Point(curve, count - 1).x, generated.back().x) << what;
                EXPECT_EQ(side2Point(curve, count - 1).y, generated.back().y) << what;
                // Index 0 holds the mirror image of index 1, with the same y and opposite x. A
                // point moved on one side only would show here.
                for (int i = 0; i < count; ++i) {
                    EXPECT_EQ(curve.x[0][i], -curve.x[1][i]) << what << ", point " << i + 1;
                    EXPECT_EQ(curve.y[0][i], curve.y[1][i]) << what << ", point " << i + 1;
                }
            }
        }
    }
}

// The search of each point starts at the point found before; the value there is the chord, not
// computed again. Searched one by one, each computing its start point anew, the points are the
// same to the last bit.
TEST_F(RespacingTest, PointsSearchedOneByOneAreTheSameToTheLastBit) {
    for (const CurveCase& c : kCurves) {
        for (int count : {10, 200}) {
            setUp(c.input);
            const ContourCurve curve = sampledCurve(s, c.kind, count);
            // A state of its own gives the second curve its own arrays; otherwise the two runs
            // would overwrite each other's points.
            GearPairState alone = s;
            ContourCurve searchedAlone = sampledCurve(alone, c.kind, count);
            const long spent = respaceEqualChords(s, curve);
            // Fixed before the loop, since storing a point changes the chords that meanChord would
            // average.
            const double chord = meanChord(searchedAlone);
            const ChordSearchSettings settings = chordSearchSettings(alone, c.kind);
            double previous = searchedAlone.firstParameter, expectedStep = searchedAlone.parameterStep;
            for (int i = 1; i + 1 < count; ++i) {
                const ChordPoint found = findChordPoint(alone, searchedAlone, settings, i, chord, previous, expectedStep,
                                                        ChordSearch::FromPreviousPoint);
                ASSERT_TRUE(found.found) << c.name << ", point " << i + 1;
                storeMirrored(searchedAlone, i, found.point);
                // The next search expects the parameter to advance as far as it just did. The
                // difference must be formed before previous takes the new value.
                expectedStep = found.parameter - previous;
                previous = found.parameter;
            }
            const std::string what = std::string(c.name) + ", " + std::to_string(count) + " points";
            for (int i = 0; i < count; ++i) {
                EXPECT_EQ(side2Point(curve, i).x, side2Point(searchedAlone, i).x) << what << ", point " << i + 1;
                EXPECT_EQ(side2Point(curve, i).y, side2Point(searchedAlone, i).y) << what << ", point " << i + 1;
            }
            EXPECT_GT(spent, 0) << what;
        }
    }
    EXPECT_TRUE(view.messages.empty());
}

// Two points are both end points, so nothing is free to move. With three, the middle one moves to
// one mean chord from the first, and the second chord takes the rest.
TEST_F(RespacingTest, TwoPointsStayAndOfThreeOnlyTheMiddleOneMoves) {
    for (const CurveCase& c : kCurves) {
        for (int count : {2, 3}) {
            setUp(c.input);
            const ContourCurve curve = sampledCurve(s, c.kind, count);
            const std::vector<ContourPoint> generated = side2Points(curve);
            const double mean = meanChord(curve);
            respaceEqualChords(s, curve);
            const std::string what = std::string(c.name) + ", " + std::to_string(count) + " points";
            for (int i = 0; i < count; ++i) {
                const bool moves = count == 3 && i == 1;
                const ContourPoint p = side2Point(curve, i);
                // Both sides are booleans: a kept point must match in x and y, a moved one must
                // differ in at least one of them.
                EXPECT_EQ(p.x == generated[i].x && p.y == generated[i].y, !moves) << what << ", point " << i + 1;
            }
            if (count == 3) {
                EXPECT_LT(std::fabs(chordLength(side2Point(curve, 0), side2Point(curve, 1)) - mean), 1e-11) << what;
            }
        }
    }
}

TEST_F(RespacingTest, RoundedCutterFilletIsEquallySpacedBeforeItsMappingToTheTransverseSection) {
    // A spur pair: the mapping keeps every point, so the chords of the finished fillet are the
    // re-spaced ones.
    setUp({20, -60, 4, 0, 0, 0, 10, 60, 0.38, 0.38, 35, 0, 0.25});
    s.placingWheel = 1;
    fixture::generateGear(s, 2);
    // The mean chord of the generated points is not at hand after generateGear, so the first chord
    // serves as the measure. If each chord may be off the mean by 1e-11, two may differ by 2e-11,
    // hence the tolerance.
    const double first = std::hypot(s.genFilX[1][1] - s.genFilX[1][0], s.genFilY[1][1] - s.genFilY[1][0]);
    for (int i = 1; i + 2 < s.np; ++i)
        EXPECT_NEAR(std::hypot(s.genFilX[1][i + 1] - s.genFilX[1][i], s.genFilY[1][i + 1] - s.genFilY[1][i]), first,
                    2e-11)
            << "chord " << i + 1;
}

// ---- Bounds of the search ----

TEST_F(RespacingTest, ScanWithoutACrossingRestartsBoundedlyAndKeepsTheGeneratedPoint) {
    // Points far from the curve: no parameter of the curve lies one chord from the first one.
    setUp({});
    s.n = 3;
    ContourCurve curve = involuteArrays(s, CurveKind::RackInvolute, 3);
    curve.rackInvolute = {s.d1, s.st1, s.alfat};
    // The points lie about 1414 from the origin and 0.5 apart, which is also the chord searched
    // for in the loop below.
    const ContourPoint far[] = {{1000, 1000}, {1000, 1000.5}, {1000, 1001}};
    for (int i = 0; i < 3; ++i) storeMirrored(curve, i, far[i]);
    curve.firstParameter = 0.3;
    curve.parameterStep = -0.01;
    const ChordSearchSettings settings = chordSearchSettings(s, curve.kind);
    for (ChordSearch search : {ChordSearch::FromPreviousPoint, ChordSearch::FullScan}) {
        // Called alone, the search must report that it found nothing. The re-spacing must then
        // leave the middle point on both sides, which also lets the second search start from the
        // same points.
        EXPECT_FALSE(findChordPoint(s, curve, settings, 1, 0.5, 0.3, -0.01, search).found);
        respaceEqualChords(s, curve, search);
        EXPECT_EQ(curve.x[1][1], 1000);
        EXPECT_EQ(curve.y[1][1], 1000.5);
        EXPECT_EQ(curve.x[0][1], -1000);
    }
}

TEST_F(RespacingTest, BisectionThatCannotReachTheToleranceStopsAndKeepsTheGeneratedPoint) {
    // A gear ten kilometres across: one step of the parameter's last digit moves its involute
    // point by far more than the chord tolerance.
    setUp({});
    s.n = 3;
    ContourCurve curve = involuteArrays(s, CurveKind::RackInvolute, 3);
    // Doubles near 5e6, the radius here, lie about 9.3e-10 apart, so coordinates of this size are
    // too coarse for the 1e-11 that the chord tests above ask for.
    curve.rackInvolute = {1e7, 0, s.alfat};
    for (int i = 0; i < 3; ++i) storeMirrored(curve, i, rackInvolutePoint(curve.rackInvolute, 0.5 - i * 1e-3));
    curve.firstParameter = 0.5;
    curve.parameterStep = -1e-3;
    const std::vector<ContourPoint> generated = side2Points(curve);
    const ChordSearchSettings settings = chordSearchSettings(s, curve.kind);
    for (ChordSearch search : {ChordSearch::FromPreviousPoint, ChordSearch::FullScan}) {
        EXPECT_FALSE(findChordPoint(s, curve, settings, 1, meanChord(curve), 0.5, -1e-3, search).found);
        respaceEqualChords(s, curve, search);
        EXPECT_EQ(side2Point(curve, 1).x, generated[1].x);
        EXPECT_EQ(side2Point(curve, 1).y, generated[1].y);
    }
}

// Five equal points have a mean chord of 0, and the exact comparison at the end asks that none of
// them is replaced by a point computed from the fillet data.
TEST_F(RespacingTest, CoincidingPointsHaveNothingToRespace) {
    setUp({});
    ContourCurve curve = filletArrays(s, CurveKind::RackFillet, 5);
    curve.rackFillet = {s.xC1Star, s.yC1Star, s.rof1Star, s.d1, s.mn, s.beta};
    curve.firstParameter = kPi / 2;
    for (int i = 0; i < 5; ++i) storeMirrored(curve, i, {2, 45});
    respaceEqualChords(s, curve);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(curve.x[1][i], 2);
        EXPECT_EQ(curve.y[1][i], 45);
    }
}

} // namespace
} // namespace gerolan
