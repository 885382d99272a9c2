// The results of a pair as cut, two ways: the standard's formulas written out here, and measurements
// of the contour that the program generates (anvils, balls, chords on the identified flanks).
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <utility>

#include "analysis/PairResults.h"
#include "tests/analysis/MeasuredContour.h"
#include "tests/analysis/StandardGear.h"

namespace gerolan {
namespace {

using measure::GearContour;
using measure::Settings;
using measure::TypedPair;

using standard::kAgreement;

struct PairCase {
    const char* name;
    Settings settings;
};

void PrintTo(const PairCase& c, std::ostream* os) { *os << c.name; }

Settings dense(Settings settings) {
    settings.insert(settings.begin(), {{"n", "200"}, {"np", "200"}});
    return settings;
}

const PairCase kPairs[] = {
    {"start pair", dense({})},
    {"odd pinion, shifted", dense({{"z1", "17"}, {"z2", "52"}, {"x1", "0.4"}, {"x2", "-0.2"}})},
    {"helical, odd teeth", dense({{"betaDeg", "15"}, {"x1", "0.3"}, {"x2", "-0.2"}})},
    {"helical, even teeth", dense({{"z1", "24"}, {"z2", "60"}, {"betaDeg", "20"}, {"x1", "0.2"}, {"x2", "0.1"}})},
    {"backlash on both", dense({{"jn", "0.3"}})},
    {"backlash on the pinion, reground, helical",
     dense({{"betaDeg", "12"}, {"Weakening", "PinionOnly"}, {"BacklashTechnology", "RegrindInvolute"}, {"jn", "0.2"}})},
    {"backlash on the wheel, odd", dense({{"z1", "19"}, {"Weakening", "WheelOnly"}, {"jn", "0.25"}})},
    {"backlash by extra shifts", dense({{"BacklashMethod", "ExtraAmc"}, {"jn", "0.1"}})},
    {"tip chamfer on the pinion", dense({{"chamfer1On", "1"}, {"jn", "0.2"}})},
    {"internal, even", dense({{"z1", "20"}, {"z2", "-60"}})},
    {"internal, odd, shifted, backlash", dense({{"z2", "-47"}, {"x2", "0.2"}, {"jn", "0.2"}})},
    {"internal, helical", dense({{"z1", "20"}, {"z2", "-61"}, {"betaDeg", "12"}, {"jn", "0.15"}})},
};

class PairInspection : public ::testing::TestWithParam<PairCase> {
protected:
    void SetUp() override {
        pair_ = std::make_unique<TypedPair>(GetParam().settings);
        ASSERT_TRUE(pair_->accepted) << pair_->err.str();
    }
    const GearPairState& s() const { return pair_->state(); }
    std::unique_ptr<TypedPair> pair_;
};

TEST_P(PairInspection, ThicknessesAsTheStandardGivesThem) {
    for (int gear = 1; gear <= 2; ++gear) {
        SCOPED_TRACE(gear);
        const standard::Gear g = standard::gearOf(s(), gear);
        const GearResults r = gearResults(s(), gear);
        EXPECT_NEAR(r.sn, g.sn, kAgreement);

        // Chordal values on the virtual spur gear of the normal section.
        const double zn = g.z / (std::pow(std::cos(g.betab), 2) * std::cos(g.beta));
        const double psi = g.sn / (zn * g.mn);
        const double sagitta = zn * g.mn / 2 * (1 - std::cos(psi));
        EXPECT_NEAR(r.chordal.sc, zn * g.mn * std::sin(psi), kAgreement);
        EXPECT_NEAR(r.chordal.hc, g.internal ? (g.d - g.da) / 2 - sagitta : (g.da - g.d) / 2 + sagitta, kAgreement);

        // On the tip cylinder (on the working involute, the tooth here has no chamfer at the tip).
        if (!toothSegments(s(), gear).chamfer) {
            const double alfaAt = std::acos(g.db / g.da);
            const double half = g.sn / (g.mn * g.z) + (g.internal ? standard::inv(alfaAt) - standard::inv(g.alfat) : standard::inv(g.alfat) - standard::inv(alfaAt));
            const double betaA = std::atan(std::tan(g.beta) * g.da / g.d);
            EXPECT_NEAR(r.tip.san, g.da * half * std::cos(betaA), kAgreement);
        }
    }
}

TEST_P(PairInspection, SpanAsTheStandardGivesIt) {
    for (int gear = 1; gear <= 2; ++gear) {
        SCOPED_TRACE(gear);
        const standard::Gear g = standard::gearOf(s(), gear);
        const SpanMeasurement span = spanMeasurement(s(), gear);
        ASSERT_EQ(span.available, !g.internal);
        if (g.internal) continue;
        EXPECT_TRUE(span.kAutomatic);
        EXPECT_EQ(span.k, standard::spanTeeth(g));
        EXPECT_NEAR(span.Wk, standard::span(g, span.k), kAgreement);
        // The anvils' points on a helical gear: Wk in the normal section is Wk cos(betab) across the axis.
        EXPECT_NEAR(span.dMeasuring, std::hypot(g.db, standard::span(g, span.k) * std::cos(g.betab)), kAgreement);
        EXPECT_FALSE(span.belowForm || span.aboveTipEnd) << "the automatic k measures on the active flank";

        // Set by the user, the span is taken over the teeth set.
        GearPairState set = s();
        (gear == 1 ? set.k1 : set.k2) = span.k + 1;
        const SpanMeasurement wider = spanMeasurement(set, gear);
        EXPECT_FALSE(wider.kAutomatic);
        EXPECT_NEAR(wider.Wk, standard::span(g, span.k + 1), kAgreement);
    }
}

TEST_P(PairInspection, BallsAsTheStandardGivesThem) {
    for (int gear = 1; gear <= 2; ++gear) {
        SCOPED_TRACE(gear);
        const standard::Gear g = standard::gearOf(s(), gear);
        const BallMeasurement balls = ballMeasurement(s(), gear);
        EXPECT_TRUE(balls.DMAutomatic);
        EXPECT_NEAR(balls.MdK, standard::overBalls(g, balls.DM), kAgreement);
        EXPECT_FALSE(balls.warning()) << "the automatic ball touches on the active flank";
        // The automatic ball: its transverse width DM / cos(betab) touches at |d + 2 x mn|.
        const double centreRoll = std::tan(standard::ballCentreAngle(g, balls.DM));
        const double widthRoll = balls.DM / std::cos(g.betab) / g.db;
        const double contactRoll = g.internal ? centreRoll + widthRoll : centreRoll - widthRoll;
        EXPECT_NEAR(g.db * std::hypot(1, contactRoll), std::fabs((gear == 1 ? s().d1 : s().d2) + 2 * g.x * g.mn), kAgreement);

        GearPairState set = s();
        (gear == 1 ? set.DM1 : set.DM2) = 7.5;
        const BallMeasurement chosen = ballMeasurement(set, gear);
        EXPECT_FALSE(chosen.DMAutomatic);
        EXPECT_EQ(chosen.DM, 7.5);
        EXPECT_NEAR(chosen.MdK, standard::overBalls(g, 7.5), kAgreement);
    }
}

// The ends of the balls that may be set touch the ends of the active flank: its start, the larger
// of the base and the form circle, and its end, the tip or the start of the chamfer; on the
// internal wheel the root lies outwards. Beyond them by a hair the balls are warned of.
TEST_P(PairInspection, BallRangeEndsAtTheEndsOfTheActiveFlank) {
    for (int gear = 1; gear <= 2; ++gear) {
        SCOPED_TRACE(gear);
        const standard::Gear g = standard::gearOf(s(), gear);
        const double form = std::fabs(gear == 1 ? s().dFf1 : s().dFf2);
        const double tipEnd = std::fabs(gear == 1 ? s().dTipEnd1 : s().dTipEnd2);
        const double flankStart = g.internal ? form : std::fmax(g.db, form);
        const double flankEnd = g.internal ? std::fmax(g.db, tipEnd) : tipEnd;
        const BallDiameterRange range = ballDiameterRange(s(), gear);
        ASSERT_FALSE(range.empty());
        const BallMeasurement least = ballMeasurementWith(s(), gear, range.least);
        const BallMeasurement greatest = ballMeasurementWith(s(), gear, range.greatest);
        EXPECT_FALSE(least.warning());
        EXPECT_FALSE(greatest.warning());
        EXPECT_NEAR(least.dContact, flankStart, kAgreement);
        EXPECT_NEAR(greatest.dContact, flankEnd, kAgreement);
        EXPECT_NEAR(least.MdK, standard::overBalls(g, range.least), kAgreement);
        EXPECT_NEAR(greatest.MdK, standard::overBalls(g, range.greatest), kAgreement);
        EXPECT_TRUE(ballMeasurementWith(s(), gear, range.least * (1 - 1e-9)).belowForm);
        EXPECT_TRUE(ballMeasurementWith(s(), gear, range.greatest * (1 + 1e-9)).aboveTipEnd);
        if (s().beta != 0) continue;
        // The pins laid into the generated contour touch its flanks there too.
        const GearContour contour(s(), gear);
        for (const auto& [DM, end] : {std::pair{range.least, flankStart}, std::pair{range.greatest, flankEnd}})
            EXPECT_NEAR(2 * measure::measureBall(contour, 0, DM / 2, g.internal).rContact, end, kAgreement) << DM;
    }
}

// ---- Measured on the generated contour ----

TEST_P(PairInspection, ContourHasTheThicknesses) {
    for (int gear = 1; gear <= 2; ++gear) {
        SCOPED_TRACE(gear);
        const GearContour contour(s(), gear);
        const CutTooth tooth = cutTooth(s(), gear);
        const GearResults r = gearResults(s(), gear);
        const double da = std::fabs(gear == 1 ? s().da1 : s().da2);
        for (std::size_t i = 0; i < contour.size(); ++i) {
            const measure::MeasuredTooth& t = contour.tooth(i);
            EXPECT_NEAR(t.clockwise.rb, tooth.db / 2, 1e-9);
            // The arc between the flanks on the reference circle, into the normal section.
            const double st = 2 * measure::halfAngleAt(contour, t, tooth.d / 2) * tooth.d / 2;
            EXPECT_NEAR(st * std::cos(s().beta), r.sn, kAgreement) << "tooth " << i;
        }
        // The tip land: between the top generated points of both sides, which lie on the tip circle.
        const measure::MeasuredTooth& t = contour.tooth(0);
        double angles[2] = {0, 0};
        int found = 0;
        for (const measure::Vec& p : t.tipCandidates) {
            const measure::Vec q = p - contour.centre();
            if (std::fabs(measure::norm(q) - da / 2) < 1e-9 && found < 2) {
                const double angle = std::atan2(q.y, q.x);
                if (found == 0 || std::fabs(measure::wrapAngle(angle - angles[0])) > 1e-12) angles[found++] = angle;
            }
        }
        ASSERT_EQ(found, 2) << "the tip points lie on the tip circle";
        const double betaA = std::atan(std::tan(s().beta) * da / tooth.d);
        const double san = std::fabs(measure::wrapAngle(angles[1] - angles[0])) * da / 2 * std::cos(betaA);
        EXPECT_NEAR(san, r.tip.san, kAgreement);
    }
}

TEST_P(PairInspection, AnvilsOnTheContourSpanWk) {
    for (int gear = 1; gear <= 2; ++gear) {
        SCOPED_TRACE(gear);
        const SpanMeasurement span = spanMeasurement(s(), gear);
        if (!span.available) continue;
        const GearContour contour(s(), gear);
        for (std::size_t first : {std::size_t{0}, contour.size() / 2}) {
            const measure::MeasuredSpan m = measure::measureSpan(contour, first, static_cast<int>(span.k));
            EXPECT_NEAR(m.Wt * std::cos(s().betab), span.Wk, kAgreement);
            EXPECT_TRUE(m.onGeneratedFlanks) << "the anvils touch where the flanks are generated";
            EXPECT_LT(m.worstIntrusion, 1e-9) << "no generated flank point of the k teeth lies beyond an anvil";
            if (s().beta == 0) {
                EXPECT_NEAR(2 * m.rContact, span.dMeasuring, kAgreement);
            }
        }
    }
}

// The ball of a helical gear is measured in the transverse section through its centre, where it
// sits as the circle of its transverse width DM / cos(betab) against the transverse flanks.
TEST_P(PairInspection, BallsInTheContourGiveMdK) {
    for (int gear = 1; gear <= 2; ++gear) {
        SCOPED_TRACE(gear);
        const BallMeasurement balls = ballMeasurement(s(), gear);
        const CutTooth tooth = cutTooth(s(), gear);
        const GearContour contour(s(), gear);
        const double R = balls.DM / std::cos(s().betab) / 2;
        const std::size_t z = contour.size();
        const std::size_t opposite = z % 2 == 0 ? z / 2 : (z - 1) / 2;
        const measure::MeasuredBall one = measure::measureBall(contour, 0, R, tooth.internal);
        const measure::MeasuredBall other = measure::measureBall(contour, opposite, R, tooth.internal);
        const double across = measure::norm(one.centre - other.centre);
        EXPECT_NEAR(tooth.internal ? across - balls.DM : across + balls.DM, balls.MdK, kAgreement);
        EXPECT_NEAR(2 * measure::norm(one.centre - contour.centre()), balls.dM, kAgreement);
        if (s().beta == 0) {
            EXPECT_NEAR(2 * one.rContact, balls.dContact, kAgreement);
            EXPECT_GT(one.nearestPoint, R - 1e-9) << "the pin cuts no generated point of the space";
            EXPECT_GT(other.nearestPoint, R - 1e-9);
        }
    }
}

// The chord between the flank points on the reference circle, and the tip circle's height over
// it; a helical gear's chord lies in the normal section, so its tooth thickness is measured
// there (the arc of the transverse section) and laid on the virtual spur gear.
TEST_P(PairInspection, ChordOnTheContour) {
    for (int gear = 1; gear <= 2; ++gear) {
        SCOPED_TRACE(gear);
        const ChordalThickness chordal = chordalThickness(s(), gear);
        const CutTooth tooth = cutTooth(s(), gear);
        const GearContour contour(s(), gear);
        const measure::MeasuredTooth& t = contour.tooth(1);
        const double r = tooth.d / 2;
        const double da = std::fabs(gear == 1 ? s().da1 : s().da2);
        if (s().beta == 0) {
            const measure::Vec a = t.clockwise.atRadius(r), b = t.counterClockwise.atRadius(r);
            const double mid = measure::norm(0.5 * (a + b) - contour.centre());
            EXPECT_NEAR(measure::norm(b - a), chordal.sc, kAgreement);
            EXPECT_NEAR(tooth.internal ? mid - da / 2 : da / 2 - mid, chordal.hc, kAgreement);
        } else {
            const double sn = 2 * measure::halfAngleAt(contour, t, r) * r * std::cos(s().beta);
            const double dn = tooth.d / std::pow(std::cos(s().betab), 2);
            EXPECT_NEAR(dn * std::sin(sn / dn), chordal.sc, kAgreement);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Pairs, PairInspection, ::testing::ValuesIn(kPairs));

} // namespace
} // namespace gerolan
