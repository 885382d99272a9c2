// The starting position against its geometry: the points A, C and E on the line of action (or on
// the vertical path of the coaxial pair), their angles and diameters, the five positions of the
// mesh, and the tooth thicknesses they use, worked out here from the pair's inputs alone.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ostream>
#include <string>

#include "support/ChosenPair.h"
#include "support/RecordingView.h"
#include "view/StartingPosition.h"

namespace gerolan {
namespace {

constexpr double kLengthTolerance = 1e-10;  // mm
constexpr double kAngleTolerance = 1e-12;   // rad, and pitches

struct Point {
    double x, y;
};

// Angle of a point of the mesh frame from the vertical axis, positive to the right.
double angleFromVertical(Point p) { return std::atan2(p.x, p.y); }
double diameterThrough(Point p) { return 2 * std::hypot(p.x, p.y); }
// Half the chord that the circle of diameter d cuts from a tangent of the base circle db. There is
// no involute inside the base circle: a tip there ends its flank on the base circle, at the
// tangent point.
double halfChord(double d, double db) { return std::sqrt(std::max(d * d - db * db, 0.0)) / 2; }

double involute(double alfa) { return std::tan(alfa) - alfa; }

// Arc tooth thickness of the pinion on the diameter d.
double pinionArcThickness(const GearPairState& s, double d) {
    return d * ((kPi + 4 * s.x1 * std::tan(s.alfan)) / (2 * s.z1) + involute(s.alfat) - involute(std::acos(s.db1 / d)));
}

// Arc tooth thickness of the wheel on the diameter d; an internal wheel's shift counts the other way.
double wheelArcThickness(const GearPairState& s, double d) {
    const double shift = s.z2 < 0 ? -s.x2 : s.x2;
    return std::fabs(d) *
           ((kPi + 4 * shift * std::tan(s.alfan)) / (2 * std::fabs(s.z2)) + involute(s.alfat) - involute(std::acos(s.db2 / d)));
}

// How a case gets to its points, so that each case is seen to test what it is named for.
struct Route {
    bool startAtPinionForm = false;  // A moved up to where the pinion's involute begins
    bool endAtWheelForm = false;     // E moved down to where the wheel's involute begins
    bool startBeyondAxis = false;    // alfaA beyond alfawt: the start lies behind T1
    bool negateA = false, negateE = false;
};

struct ExpectedStart {
    Route route;
    double AC = 0, CE = 0, pathLength = 0;
    double alfaA = 0, alfaE = 0;  // as computed, before the display signs
    double dA1 = 0, dE1 = 0;
    double shownAlfaA = 0, shownAlfaE = 0;
    double positionAngle[5] = {}, meshPosition[5] = {}, shownGammaAxis[5] = {};
};

// The line of action of a pair with a finite working pitch circle: from T1 on the pinion's base
// circle, in the mesh frame, parametrised by the distance t from T1.
struct LineOfAction {
    double rb1, w;
    Point at(double t) const {
        return {-std::sin(w) * rb1 + t * std::cos(w), std::cos(w) * rb1 + t * std::sin(w)};
    }
};

void endPointsOnLineOfAction(const GearPairState& s, ExpectedStart& e) {
    const bool internal = s.z2 < 0;
    const LineOfAction line{s.db1 / 2, s.alfawtUsed};
    // The wheel centre (0, aUsed) projects onto the line at tT2; a wheel circle meets the line
    // on T1's side of it (external) or beyond it (internal wheel, aUsed < 0).
    const double tT2 = s.aUsed * std::sin(s.alfawtUsed);
    const auto onWheelCircle = [&](double d) { return internal ? tT2 + halfChord(d, s.db2) : tT2 - halfChord(d, s.db2); };
    const double tC = halfChord(s.dw1, s.db1);
    const double tWheelTip = onWheelCircle(s.dTipEnd2);
    const double tWheelForm = onWheelCircle(s.dFf2);
    const double tPinionTip = halfChord(s.dTipEnd1, s.db1);
    const double tPinionForm = halfChord(s.dFf1, s.db1);
    e.AC = tC - tWheelTip;
    e.CE = tPinionTip - tC;

    double tA = tWheelTip;
    if (tWheelTip < tPinionForm && tPinionForm > 0) {
        tA = tPinionForm;
        e.route.startAtPinionForm = true;
    }
    e.alfaA = -angleFromVertical(line.at(tA));
    e.dA1 = tA > 0 ? diameterThrough(line.at(tA)) : s.db1;

    const bool tipBeyondWheelForm = tPinionTip > tWheelForm;
    e.route.endAtWheelForm = tipBeyondWheelForm && (internal || tT2 > tWheelForm);
    const double tE = e.route.endAtWheelForm ? tWheelForm : tPinionTip;
    // The internal pair keeps the angle of the pinion tip even where the diameter is the wheel form's.
    e.alfaE = angleFromVertical(line.at(internal ? tPinionTip : tE));
    e.dE1 = diameterThrough(line.at(tE));

    e.route.startBeyondAxis = e.alfaA > s.alfawtUsed;
    e.route.negateA = std::max(tPinionForm, tWheelTip) < tC || e.alfaA < 0;
    e.route.negateE = std::min(tWheelForm, tPinionTip) < tC && !(e.alfaE < 0);
    e.shownAlfaA = e.route.negateA ? -e.alfaA : e.alfaA;
    e.shownAlfaE = e.route.negateE ? -e.alfaE : e.alfaE;
}

// The coaxial pair: the path of contact is the vertical x = rb1, common tangent of the two equal
// base circles; heights y on it are measured from the pinion centre.
void endPointsOnVerticalPath(const GearPairState& s, ExpectedStart& e) {
    const double rb1 = s.db1 / 2;
    const double yWheelTip = s.aUsed + halfChord(s.dTipEnd2, s.db2);
    const double yWheelForm = s.aUsed + halfChord(s.dFf2, s.db2);
    const double yPinionTip = halfChord(s.dTipEnd1, s.db1);
    const double yPinionForm = halfChord(s.dFf1, s.db1);
    e.route.startAtPinionForm = yPinionForm > yWheelTip;
    e.route.endAtWheelForm = yPinionTip > yWheelForm;
    const Point a{rb1, e.route.startAtPinionForm ? yPinionForm : yWheelTip};
    const Point end{rb1, e.route.endAtWheelForm ? yWheelForm : yPinionTip};
    e.alfaA = angleFromVertical(a);
    e.alfaE = angleFromVertical(end);
    e.dA1 = diameterThrough(a);
    e.dE1 = diameterThrough(end);
    e.pathLength = end.y - a.y;
    e.shownAlfaA = -std::fabs(e.alfaA);
    e.shownAlfaE = -std::fabs(e.alfaE);
}

// halfThick, positionAngle, meshPosition and gammaAxis of the five positions.
void positions(const GearPairState& s, ExpectedStart& e) {
    const bool coaxial = s.z1 == -s.z2;
    const double p = 2 * kPi / s.z1;
    // The coaxial pair's pitch circle is at infinity: the thickness on it keeps its last value.
    const double pitchHalf = (coaxial ? s.sw1 : pinionArcThickness(s, s.dw1)) / s.dw1;
    const double startHalf = pinionArcThickness(s, e.dA1) / e.dA1;
    const double endHalf = pinionArcThickness(s, e.dE1) / e.dE1;
    const double startAngle = (e.alfaA > s.alfawtUsed ? 2 * s.alfawtUsed - e.alfaA : e.alfaA) + startHalf;
    const double endAngle = coaxial ? e.alfaE + endHalf : endHalf - e.alfaE;
    const double gamma[5] = {p, 1.5 * p, e.alfaA + startHalf, p + pitchHalf, 2 * p + endHalf - e.alfaE};
    // The basic positions fix the mesh by a whole pitch angle (1) or by half of one (2).
    const double angle[5] = {p, p / 2, startAngle, pitchHalf, endAngle};
    const double mesh[5] = {1.5, 2.0, startAngle / p + 0.5, pitchHalf / p + 1.5, endAngle / p + 2.5};
    for (int i = 0; i < 5; ++i) {
        e.positionAngle[i] = angle[i];
        e.meshPosition[i] = mesh[i];
        e.shownGammaAxis[i] = coaxial ? -std::fabs(gamma[i]) : -gamma[i];
    }
}

ExpectedStart expectedStart(const GearPairState& s) {
    ExpectedStart e;
    if (s.z1 == -s.z2) endPointsOnVerticalPath(s, e);
    else endPointsOnLineOfAction(s, e);
    positions(s, e);
    return e;
}

std::string degreesText(double radians) {
    char text[32];
    std::snprintf(text, sizeof text, "%7.4f", radians * 180 / kPi);
    return std::string(text) + "°";
}

// Member changes after the recompute for the cases no typed pair reaches.
void wheelFormInsideWorkingPitchCircle(GearPairState& s) {
    s.dFf2 = -271;  // |dTipEnd2| 269.05 < 271 < |dw2| 272.04
    s.alfaFf2 = std::acos(s.db2 / s.dFf2);
}
void pinionInvoluteFromBaseCircle(GearPairState& s) {
    s.dFf1 = s.db1;
    s.alfaFf1 = 0;
}
void pinionTipInsideItsBaseCircle(GearPairState& s) { s.dTipEnd1 = 0.99 * s.db1; }
void pinionTipBeyondT2(GearPairState& s) {
    s.dFf2 = s.db2;  // the wheel's involute from its base circle: its form point is T2
    s.alfaFf2 = 0;
    s.dTipEnd1 = 2 * std::hypot(s.db1 / 2, s.aUsed * std::sin(s.alfawtUsed) + 2);
}

struct StartCase {
    const char* name;
    PairChoice pair;
    void (*change)(GearPairState&);
    Route route;
};

const StartCase kStartCases[] = {
    {"spur start pair", {}, nullptr, {false, false, false, true, false}},
    {"helical shifted pair", {17, 80, 0.4, -0.1, 12}, nullptr, {false, false, false, true, false}},
    {"spur shifted pair", {20, 35, 0.5, 0.3}, nullptr, {false, false, false, true, false}},
    {"internal pair: the cutter leaves the pinion's form circle above the wheel tip's reach", {30, -70, 0.2, 0.3},
     nullptr, {true, false, false, true, false}},
    {"internal pair, shallow wheel tip", {30, -70, 0.2, 0.3, 0, 0, -271}, nullptr, {false, false, false, true, false}},
    {"internal pair, pinion tip beyond the wheel's form circle", {30, -70, 0.2, 0.3, 0, 136}, nullptr,
     {true, true, false, true, false}},
    {"internal pair, wheel's form circle inside the working pitch circle", {30, -70, 0.2, 0.3},
     wheelFormInsideWorkingPitchCircle, {true, true, false, true, true}},
    {"pinion tip below the working pitch circle", {25, 47, 0, 0, 0, 99}, nullptr, {false, false, false, true, false}},
    {"wheel tip below its working pitch circle", {25, 47, 0, 0, 0, 0, 187}, nullptr, {false, false, false, true, false}},
    {"start at the pinion's form circle", {25, 47, 0, 0, 0, 0, 200}, nullptr, {true, false, false, true, false}},
    {"wheel tip reaching behind T1", {10, 80}, nullptr, {true, false, false, true, false}},
    {"wheel tip behind T1, pinion involute from its base circle", {10, 80}, pinionInvoluteFromBaseCircle,
     {false, false, true, true, false}},
    {"end at the wheel's form circle", {25, 47, 0, 0, 0, 111}, nullptr, {false, true, false, true, false}},
    {"pinion tip beyond T2", {}, pinionTipBeyondT2, {false, false, false, true, false}},
    {"pinion tip inside its base circle: E at T1", {}, pinionTipInsideItsBaseCircle, {false, false, false, true, false}},
    {"internal wheel's tip inside its base circle: A beyond T2, moved to the pinion's form circle",
     {12, -30, 0, 0, 0, 0, 0, 12}, nullptr, {true, false, false, true, false}},
    {"coaxial pair, both ends at the form circles", {25, -25, 0.8, 0.8, 0, 108, -96, 12}, nullptr,
     {true, true, false, false, false}},
    {"coaxial pair, ends at the tips", {25, -25, 0.8, 0.8, 0, 100, -100, 12}, nullptr, {false, false, false, false, false}},
    {"coaxial pair, start at the pinion's form circle", {25, -25, 0.8, 0.8, 0, 100, -96, 12}, nullptr,
     {true, false, false, false, false}},
};

void PrintTo(const StartCase& c, std::ostream* out) { *out << c.name; }

class StartingPositionGeometry : public ::testing::TestWithParam<StartCase> {
protected:
    void SetUp() override {
        putPair(s, view, GetParam().pair);
        if (GetParam().change) GetParam().change(s);
        expected = expectedStart(s);
    }
    GearPairState s;
    RecordingView view;
    ExpectedStart expected;
};

TEST_P(StartingPositionGeometry, CaseTakesItsNamedRoute) {
    const Route& r = GetParam().route;
    EXPECT_EQ(expected.route.startAtPinionForm, r.startAtPinionForm);
    EXPECT_EQ(expected.route.endAtWheelForm, r.endAtWheelForm);
    EXPECT_EQ(expected.route.startBeyondAxis, r.startBeyondAxis);
    EXPECT_EQ(expected.route.negateA, r.negateA);
    EXPECT_EQ(expected.route.negateE, r.negateE);
    EXPECT_TRUE(view.messages.empty());
}

TEST_P(StartingPositionGeometry, PointsAAndEAndThePathOfContact) {
    computeStartingPosition(s);
    if (s.z1 == -s.z2) {
        EXPECT_NEAR(s.pathLengthDegenerate, expected.pathLength, kLengthTolerance);
    } else {
        EXPECT_NEAR(s.AC, expected.AC, kLengthTolerance);
        EXPECT_NEAR(s.CE, expected.CE, kLengthTolerance);
    }
    EXPECT_NEAR(s.dA1, expected.dA1, kLengthTolerance);
    EXPECT_NEAR(s.dE1, expected.dE1, kLengthTolerance);
    EXPECT_NEAR(s.alfaA, expected.shownAlfaA, kAngleTolerance);
    EXPECT_NEAR(s.alfaE, expected.shownAlfaE, kAngleTolerance);
    EXPECT_EQ(view.text(Window::StartPosition, "Label14"), degreesText(s.alfaA));
    EXPECT_EQ(view.text(Window::StartPosition, "Label15"), degreesText(s.alfaE));
}

TEST_P(StartingPositionGeometry, EachPositionSetsTheMeshAndTheFirstToothAxis) {
    const GearPairState recomputed = s;
    for (std::uint16_t position = BasicPosition1; position <= EndPoint; ++position) {
        SCOPED_TRACE(position);
        GearPairState t = recomputed;
        t.teethPosition = position;
        computeStartingPosition(t);
        EXPECT_NEAR(t.positionAngle, expected.positionAngle[position], kAngleTolerance);
        EXPECT_NEAR(t.meshPosition, expected.meshPosition[position], kAngleTolerance);
        EXPECT_NEAR(t.gammaAxis, expected.shownGammaAxis[position], kAngleTolerance);
        EXPECT_EQ(view.text(Window::StartPosition, "Label13"), degreesText(t.gammaAxis));
    }
}

INSTANTIATE_TEST_SUITE_P(Pairs, StartingPositionGeometry, ::testing::ValuesIn(kStartCases),
                         [](const testing::TestParamInfo<StartCase>& info) { return "case" + std::to_string(info.index); });

// ---- Tooth thicknesses ----

TEST(ToothThickness, ArcThicknessOnAnyDiameter) {
    const PairChoice pairs[] = {{}, {17, 80, 0.4, -0.1, 12}, {30, -70, 0.2, 0.3}, {20, 35, 0.5, 0.3}};
    for (const PairChoice& p : pairs) {
        SCOPED_TRACE(testing::Message() << p.z1 << "/" << p.z2);
        GearPairState s;
        RecordingView view;
        putPair(s, view, p);
        for (const double d : {s.db1, s.d1, s.dw1, s.da1}) EXPECT_NEAR(pinionThickness(s, d), pinionArcThickness(s, d), 1e-12);
        for (const double d : {s.db2, s.d2, s.dw2, s.da2}) EXPECT_NEAR(wheelThickness(s, d), wheelArcThickness(s, d), 1e-12);
        // On the reference circles: half the transverse pitch and the shift's share.
        const double mt = s.mn / std::cos(s.beta);
        EXPECT_NEAR(pinionThickness(s, s.d1), mt * (kPi / 2 + 2 * s.x1 * std::tan(s.alfan)), 1e-12);
        EXPECT_NEAR(wheelThickness(s, s.d2), mt * (kPi / 2 + 2 * (p.z2 < 0 ? -s.x2 : s.x2) * std::tan(s.alfan)), 1e-12);
    }
}

TEST(ToothThickness, ThicknessesOnTheWorkingPitchCircles) {
    const PairChoice pairs[] = {{20, 35, 0.5, 0.3}, {17, 80, 0.4, -0.1, 12}, {30, -70, 0.2, 0.3}, {25, -47, 0.1, 0.2}};
    for (const PairChoice& p : pairs) {
        SCOPED_TRACE(testing::Message() << p.z1 << "/" << p.z2);
        GearPairState s;
        RecordingView view;
        putPair(s, view, p);
        updatePitchThicknesses(s);
        const double workingPitch = kPi * s.dw1 / s.z1;
        EXPECT_NEAR(s.sw1, pinionArcThickness(s, s.dw1), 1e-12);
        if (p.z2 < 0) {
            // The internal wheel's value is its space width: the working pitch less its thickness.
            EXPECT_NEAR(s.sw2, workingPitch - wheelArcThickness(s, s.dw2), 1e-12);
        } else {
            EXPECT_NEAR(s.sw2, wheelArcThickness(s, s.dw2), 1e-12);
            EXPECT_NEAR(s.sw1 + s.sw2, workingPitch, 1e-9);
        }
    }
}

TEST(ToothThickness, PitchThicknessesOnlyFromCirclesOnTheInvolutes) {
    struct Case { const char* name; PairChoice pair; double dw1Factor, dw2Factor; bool coaxial; bool sw1Set, sw2Set; };
    const Case cases[] = {
        {"pitch circles on the base circles", {20, 35, 0.5, 0.3}, 1, 1, false, true, true},
        {"pitch circles inside the base circles", {20, 35, 0.5, 0.3}, 0.999, 0.999, false, false, false},
        {"internal wheel's pitch circle on its base circle", {30, -70, 0.2, 0.3}, 1.0, 1, false, true, true},
        {"internal wheel's pitch circle inside its base circle", {30, -70, 0.2, 0.3}, 1.0, 0.999, false, true, false},
        {"coaxial pair: no pinion thickness", {25, -25, 0.8, 0.8, 0, 108, -96, 12}, 0, 0, true, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GearPairState s;
        RecordingView view;
        putPair(s, view, c.pair);
        ASSERT_EQ(s.z1 == -s.z2, c.coaxial);
        if (!c.coaxial) {
            s.dw1 = c.dw1Factor == 1 ? s.db1 : s.db1 * c.dw1Factor;
            s.dw2 = c.dw2Factor == 1 ? s.db2 : s.db2 * c.dw2Factor;
        }
        s.sw1 = s.sw2 = 1234;
        updatePitchThicknesses(s);
        if (c.sw1Set) EXPECT_NEAR(s.sw1, pinionArcThickness(s, s.dw1), 1e-9);
        else EXPECT_EQ(s.sw1, 1234);
        EXPECT_EQ(s.sw2 != 1234, c.sw2Set);
    }
}

} // namespace
} // namespace gerolan
