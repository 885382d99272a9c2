// The limits that the allowances give, two ways: the standard's formulas written out here, and the
// program's generated contour thickened or thinned by the allowances and measured (anvils, balls,
// and the wheel turned between the pinion's flanks at the limit centre distance).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "analysis/BallMeasurement.h"
#include "analysis/SpanMeasurement.h"
#include "analysis/Tolerances.h"
#include "tests/analysis/MeasuredContour.h"
#include "tests/analysis/StandardGear.h"

namespace gerolan {
namespace {

using measure::GearContour;
using measure::Settings;
using measure::TypedPair;
using measure::Vec;

using standard::kAgreement;

struct ToleranceCase {
    const char* name;
    Settings settings;
};

void PrintTo(const ToleranceCase& c, std::ostream* os) { *os << c.name; }

// Dense contours, the pair, then its allowances as typed (each lower one first where it is below 0).
Settings tolerated(Settings pair, Settings allowances) {
    pair.insert(pair.begin(), {{"n", "200"}, {"np", "200"}});
    pair.insert(pair.end(), allowances.begin(), allowances.end());
    return pair;
}

const Settings kBoth = {{"Asni1", "-0.12"}, {"Asne1", "-0.04"}, {"Asni2", "-0.15"}, {"Asne2", "-0.05"},
                        {"Aai", "-0.02"}, {"Aae", "0.03"}};

const ToleranceCase kCases[] = {
    {"spur", tolerated({}, kBoth)},
    {"helical, shifted", tolerated({{"betaDeg", "15"}, {"x1", "0.3"}, {"x2", "-0.2"}}, kBoth)},
    {"thinned directly", tolerated({{"jn", "0.2"}}, kBoth)},
    {"thinned on the pinion, reground, helical",
     tolerated({{"betaDeg", "12"}, {"Weakening", "PinionOnly"}, {"BacklashTechnology", "RegrindInvolute"}, {"jn", "0.15"}},
               kBoth)},
    {"thinned on the wheel", tolerated({{"z1", "19"}, {"Weakening", "WheelOnly"}, {"jn", "0.25"}}, kBoth)},
    {"extra shifts", tolerated({{"BacklashMethod", "ExtraAmc"}, {"jn", "0.1"}}, kBoth)},
    {"wheel shift, helical", tolerated({{"betaDeg", "10"}, {"BacklashMethod", "WheelShift"}, {"jn", "0.12"}}, kBoth)},
    {"on the pinion only", tolerated({{"jn", "0.1"}}, {{"Asni1", "-0.08"}, {"Asne1", "-0.02"}})},
    {"on the wheel only, thickened", tolerated({{"jn", "0.3"}}, {{"Asne2", "0.06"}, {"Asni2", "0.01"}})},
    {"centre distance alone", tolerated({{"jn", "0.1"}}, {{"Aai", "-0.05"}, {"Aae", "0.08"}})},
    {"internal", tolerated({{"z1", "20"}, {"z2", "-60"}}, kBoth)},
    {"internal, helical, shifted, thinned",
     tolerated({{"z1", "20"}, {"z2", "-61"}, {"betaDeg", "12"}, {"x2", "0.2"}, {"jn", "0.15"}}, kBoth)},
    {"internal, wheel shift", tolerated({{"z1", "20"}, {"z2", "-60"}, {"BacklashMethod", "WheelShift"}, {"jn", "0.1"}}, kBoth)},
    {"jams", tolerated({}, {{"Asne1", "0.1"}, {"Asni1", "0.02"}, {"Aai", "-0.1"}})},
};

// ---- The standard's backlash, from the gears of tests/analysis/StandardGear.h ----

// On the working circle of diameter dy: s_y = dy (s/d + inv alfat - inv alfa_y); the internal
// wheel's tooth, which grows outwards, s_y = dy (s/d - inv alfat + inv alfa_y).
double thicknessAt(const standard::Gear& g, double dy) {
    const double alfaY = std::acos(g.db / dy);
    const double st = g.sn / std::cos(g.beta);
    return dy * (st / g.d + (g.internal ? -1 : 1) * (standard::inv(g.alfat) - standard::inv(alfaY)));
}

struct StandardBacklash {
    double jt, jn;
};

// jt = pw - sw1 - sw2 at the centre distance a (magnitude), its own working pressure angle from
// cos(alfawt) = (db2 +- db1) / 2a; jn = jt cos(alfawt) cos(betab).
StandardBacklash standardBacklash(const standard::Gear& pinion, const standard::Gear& wheel, double a) {
    const double alfawt = std::acos((wheel.db + (wheel.internal ? -1 : 1) * pinion.db) / (2 * a));
    const double dw1 = pinion.db / std::cos(alfawt), dw2 = wheel.db / std::cos(alfawt);
    const double jt = kPi * dw1 / pinion.z - thicknessAt(pinion, dw1) - thicknessAt(wheel, dw2);
    return {jt, jt * std::cos(alfawt) * std::cos(pinion.betab)};
}

struct Combination {
    double allowance1, allowance2, aChange;
};

std::vector<Combination> combinationsOf(const GearPairState& s) {
    std::vector<Combination> all;
    for (double a1 : {s.Asne1, s.Asni1})
        for (double a2 : {s.Asne2, s.Asni2})
            for (double aa : {s.Aae, s.Aai}) all.push_back({a1, a2, aa});
    return all;
}

class Tolerances : public ::testing::TestWithParam<ToleranceCase> {
protected:
    void SetUp() override {
        pair_ = std::make_unique<TypedPair>(GetParam().settings);
        ASSERT_TRUE(pair_->accepted) << pair_->err.str();
    }
    const GearPairState& s() const { return pair_->state(); }
    std::unique_ptr<TypedPair> pair_;
};

TEST_P(Tolerances, GearLimitsAsTheStandardGivesThem) {
    const ToleranceResults r = toleranceResults(s());
    for (int gear = 1; gear <= 2; ++gear) {
        SCOPED_TRACE(gear);
        const GearLimits& limits = gear == 1 ? r.pinion : r.wheel;
        const double upper = gear == 1 ? s().Asne1 : s().Asne2, lower = gear == 1 ? s().Asni1 : s().Asni2;
        const standard::Gear max = standard::gearOf(s(), gear, upper), min = standard::gearOf(s(), gear, lower);
        EXPECT_NEAR(limits.snMax, max.sn, kAgreement);
        EXPECT_NEAR(limits.snMin, min.sn, kAgreement);
        EXPECT_NEAR(limits.scMax, standard::chordalThickness(max), kAgreement);
        EXPECT_NEAR(limits.scMin, standard::chordalThickness(min), kAgreement);
        const SpanMeasurement span = spanMeasurement(s(), gear);
        ASSERT_EQ(limits.spanAvailable, !max.internal);
        if (limits.spanAvailable) {
            EXPECT_NEAR(limits.WkMax, standard::span(max, span.k), kAgreement);
            EXPECT_NEAR(limits.WkMin, standard::span(min, span.k), kAgreement);
            // The textbook's change of Wk: the allowance times cos(alfan).
            EXPECT_NEAR(limits.WkMax - span.Wk, upper * std::cos(max.alfan), kAgreement);
        }
        const double DM = ballMeasurement(s(), gear).DM;
        EXPECT_TRUE(limits.ballsPlaced);
        EXPECT_NEAR(limits.MdKMax, standard::overBalls(max, DM), kAgreement);
        EXPECT_NEAR(limits.MdKMin, standard::overBalls(min, DM), kAgreement);
    }
}

TEST_P(Tolerances, BacklashAsTheStandardGivesIt) {
    const BacklashRange range = toleranceResults(s()).backlash;
    double jtMin = 1e300, jtMax = -1e300, jnMin = 1e300, jnMax = -1e300;
    for (const Combination& c : combinationsOf(s())) {
        const StandardBacklash b =
            standardBacklash(standard::gearOf(s(), 1, c.allowance1), standard::gearOf(s(), 2, c.allowance2), std::fabs(s().aUsed) + c.aChange);
        EXPECT_NEAR(circumferentialBacklash(s(), c.allowance1, c.allowance2, c.aChange), b.jt, kAgreement);
        jtMin = std::min(jtMin, b.jt), jtMax = std::max(jtMax, b.jt);
        jnMin = std::min(jnMin, b.jn), jnMax = std::max(jnMax, b.jn);
    }
    EXPECT_NEAR(range.jtMin, jtMin, kAgreement);
    EXPECT_NEAR(range.jtMax, jtMax, kAgreement);
    EXPECT_NEAR(range.jnMin, jnMin, kAgreement);
    EXPECT_NEAR(range.jnMax, jnMax, kAgreement);
    EXPECT_EQ(range.jams, jtMin <= 0);
    EXPECT_EQ(jamWarning(s()).empty(), !range.jams);
}

// ---- Measured on the generated contour ----

// The flank of one tooth as it crosses a line of action, and which way out of its tooth it faces
// along the line.
struct Crossing {
    double along = 0;  // position along the line (mm)
    int outwards = 0;  // +1 or -1 along the line
};

// Where the flanks of the gear's teeth cross the tangent of their base circle at angle `tangent`,
// within the generated flank; the contour's flanks are about `centre`.
std::vector<Crossing> crossings(const GearContour& g, Vec centre, double tangent, Vec origin, Vec along) {
    std::vector<Crossing> found;
    for (std::size_t i = 0; i < g.size(); ++i) {
        const measure::MeasuredTooth& t = g.tooth(i);
        for (measure::Flank f : {t.clockwise, t.counterClockwise}) {
            f.centre = centre;
            const double u = f.unwinding * measure::wrapAngle(tangent - f.origin);
            if (u < f.rollAt(f.rMin) - 1e-9 || u > f.rollAt(f.rMax) + 1e-9) continue;
            const Vec p = f.atRoll(u), q = p - centre;
            const int side = measure::wrapAngle(std::atan2(q.y, q.x) - t.axis) > 0 ? 1 : -1;
            const Vec awayFromAxis = side * Vec{-q.y, q.x};
            found.push_back({measure::dot(p - origin, along), measure::dot(awayFromAxis, along) > 0 ? 1 : -1});
        }
    }
    return found;
}

// The wheel about `wheelCentre` is turned until its flanks touch the pinion's on either side;
// the arc of that free turn on the wheel's working circle. On each line of action (tangent to
// both base circles) the flanks that touch cross it: the gap from the pinion flank nearest the
// pitch point to the wheel flank facing it closes as the wheel turns by gap / rb2.
double turnedWheelBacklash(const GearContour& pinion, const GearContour& wheel, Vec wheelCentre, bool internal) {
    const double rb1 = pinion.tooth(0).clockwise.rb, rb2 = wheel.tooth(0).clockwise.rb;
    const Vec o1 = pinion.centre(), centres = wheelCentre - o1;
    const double a = measure::norm(centres);
    const Vec u = (1 / a) * centres, across{-u.y, u.x};
    const double c = (rb1 + (internal ? -rb2 : rb2)) / a;
    double turn = 0, rw2 = 0;
    for (int line = -1; line <= 1; line += 2) {
        const Vec n = c * u + line * std::sqrt(1 - c * c) * across;
        const Vec along{-n.y, n.x}, t1 = o1 + rb1 * n;
        const double tangent1 = std::atan2(n.y, n.x);
        const double tangent2 = internal ? tangent1 : std::atan2(-n.y, -n.x);
        // The pitch point: the line of action crosses the line of centres.
        const double pitchAlong = -measure::dot(t1 - o1, across) / measure::dot(along, across);
        const Vec pitch = t1 + pitchAlong * along;
        rw2 = measure::norm(pitch - wheelCentre);
        const std::vector<Crossing> p = crossings(pinion, o1, tangent1, t1, along);
        const std::vector<Crossing> w = crossings(wheel, wheelCentre, tangent2, t1, along);
        EXPECT_FALSE(p.empty() || w.empty()) << "flanks on the line of action";
        if (p.empty() || w.empty()) return NAN;
        const Crossing nearest = *std::min_element(p.begin(), p.end(), [&](const Crossing& x, const Crossing& y) {
            return std::fabs(x.along - pitchAlong) < std::fabs(y.along - pitchAlong);
        });
        double gap = 1e300;
        for (const Crossing& facing : w)
            if (facing.outwards == -nearest.outwards) {
                const double g = (facing.along - nearest.along) * nearest.outwards;
                if (std::fabs(g) < std::fabs(gap)) gap = g;
            }
        turn += gap / rb2;
    }
    return turn * rw2;
}

// The thickening of each flank (rad) that an allowance of the normal thickness gives.
double thickeningOf(const GearPairState& s, int gear, double allowance) {
    return allowance / (std::fabs(gear == 1 ? s.d1 : s.d2) * std::cos(s.beta));
}

TEST_P(Tolerances, TheWheelTurnsBetweenTheThickenedPinionsFlanksByTheBacklash) {
    const bool internal = s().z2 < 0;
    const double sign = s().aUsed < 0 ? -1 : 1;
    for (const Combination& c : combinationsOf(s())) {
        SCOPED_TRACE(::testing::Message() << c.allowance1 << " " << c.allowance2 << " " << c.aChange);
        const GearContour pinion(s(), 1, thickeningOf(s(), 1, c.allowance1));
        const GearContour wheel(s(), 2, thickeningOf(s(), 2, c.allowance2));
        const Vec centre{0, sign * (std::fabs(s().aUsed) + c.aChange)};
        EXPECT_NEAR(turnedWheelBacklash(pinion, wheel, centre, internal),
                    circumferentialBacklash(s(), c.allowance1, c.allowance2, c.aChange), kAgreement);
    }
}

TEST_P(Tolerances, AnvilsAndBallsOnTheThickenedContourGiveTheLimits) {
    const ToleranceResults r = toleranceResults(s());
    for (int gear = 1; gear <= 2; ++gear) {
        SCOPED_TRACE(gear);
        const GearLimits& limits = gear == 1 ? r.pinion : r.wheel;
        const double upper = gear == 1 ? s().Asne1 : s().Asne2, lower = gear == 1 ? s().Asni1 : s().Asni2;
        const BallMeasurement balls = ballMeasurement(s(), gear);
        const SpanMeasurement span = spanMeasurement(s(), gear);
        const bool internal = gear == 2 && s().z2 < 0;
        for (const auto& [allowance, Wk, MdK] : {std::tuple{upper, limits.WkMax, limits.MdKMax},
                                                 std::tuple{lower, limits.WkMin, limits.MdKMin}}) {
            SCOPED_TRACE(allowance);
            const GearContour contour(s(), gear, thickeningOf(s(), gear, allowance));
            if (span.available) {
                const measure::MeasuredSpan m = measure::measureSpan(contour, 0, static_cast<int>(span.k));
                EXPECT_NEAR(m.Wt * std::cos(s().betab), Wk, kAgreement);
                EXPECT_TRUE(m.onGeneratedFlanks);
            }
            const double R = balls.DM / std::cos(s().betab) / 2;
            const std::size_t z = contour.size();
            const std::size_t opposite = z % 2 == 0 ? z / 2 : (z - 1) / 2;
            const double across = measure::norm(measure::measureBall(contour, 0, R, internal).centre -
                                                measure::measureBall(contour, opposite, R, internal).centre);
            EXPECT_NEAR(internal ? across - balls.DM : across + balls.DM, MdK, kAgreement);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Pairs, Tolerances, ::testing::ValuesIn(kCases));

// Without allowances, at the pair's own centre distance, the range is the pair's backlash itself:
// the jn that the backlash window made, by whichever method, and 0 for a pair without backlash.
TEST(ToleranceBacklash, WithoutAllowancesTheRangeIsThePairsOwnBacklash) {
    const ToleranceCase cases[] = {
        {"none", {}},
        {"none, internal, helical", {{"z2", "-47"}, {"betaDeg", "14"}}},
        {"direct, both", {{"jn", "0.2"}}},
        {"direct, pinion, helical", {{"betaDeg", "18"}, {"Weakening", "PinionOnly"}, {"jn", "0.3"}}},
        {"direct, wheel, internal", {{"z2", "-60"}, {"Weakening", "WheelOnly"}, {"jn", "0.15"}}},
        {"extra shifts", {{"BacklashMethod", "ExtraAmc"}, {"jn", "0.1"}}},
        {"wheel shift, internal", {{"z2", "-60"}, {"BacklashMethod", "WheelShift"}, {"jn", "0.1"}}},
    };
    for (const ToleranceCase& c : cases) {
        SCOPED_TRACE(c.name);
        const TypedPair pair(c.settings);
        ASSERT_TRUE(pair.accepted) << pair.err.str();
        const BacklashRange range = toleranceResults(pair.state()).backlash;
        EXPECT_NEAR(range.jnMin, pair.state().jn, kAgreement);
        EXPECT_NEAR(range.jnMax, pair.state().jn, kAgreement);
        EXPECT_NEAR(range.jtMin, range.jtMax, 1e-12);
        EXPECT_FALSE(range.jams) << "a pair without allowances is the pair as designed";
        EXPECT_EQ(jamWarning(pair.state()), "");
    }
}

TEST(ToleranceBacklash, JammingIsWarnedOfWithTheSmallestBacklash) {
    const TypedPair pair(Settings{{"jn", "0.1"}, {"Asne1", "0.2"}, {"Asne2", "0.1"}});
    ASSERT_TRUE(pair.accepted) << pair.err.str();
    const BacklashRange range = toleranceResults(pair.state()).backlash;
    ASSERT_TRUE(range.jams);
    const std::string prefix = "the teeth can jam: the smallest backlash is ";
    const std::string warning = jamWarning(pair.state());
    ASSERT_EQ(warning.rfind(prefix, 0), 0u) << warning;
    ASSERT_EQ(warning.substr(warning.size() - 3), " mm");
    const std::string value = warning.substr(prefix.size(), warning.size() - prefix.size() - 3);
    EXPECT_EQ(value.size() - value.find('.'), 5u) << "4 decimals: " << value;
    EXPECT_NEAR(std::stod(value), range.jtMin, 5e-5);
    // Thinner teeth at their lower allowance leave backlash: no warning.
    const TypedPair loose(Settings{{"jn", "0.1"}, {"Asni1", "-0.2"}});
    ASSERT_TRUE(loose.accepted);
    EXPECT_FALSE(toleranceResults(loose.state()).backlash.jams);
    // An upper allowance of 0 on a pair without backlash: the smallest backlash is 0, which jams.
    const TypedPair tight(Settings{{"Asni1", "-0.1"}});
    EXPECT_EQ(jamWarning(tight.state()), "the teeth can jam: the smallest backlash is 0.0000 mm");
}

} // namespace
} // namespace gerolan
