// Number texts, guarded trigonometry, the inverse involute and degrees-minutes-seconds.
#include <gtest/gtest.h>

#include <cmath>

#include "core/Global.h"
#include "support/RecordingView.h"

namespace gerolan {
namespace {

// The width is a minimum: shorter texts are padded on the left and longer ones are not cut. A
// value that rounds to zero loses its minus sign, while -0.0006 at three decimals still rounds to
// -0.001.
TEST(Fixed, RightAlignsWithTheGivenDecimals) {
    EXPECT_EQ(fixed(144.0, 4, 6), "144.0000");
    EXPECT_EQ(fixed(0.1, 4, 6), "0.1000");
    EXPECT_EQ(fixed(1.5, 3, 7), "  1.500");
    EXPECT_EQ(fixed(-0.25, 12, 14), "-0.250000000000");
    EXPECT_EQ(fixed(20.5, 1), "20.5");
    EXPECT_EQ(fixed(-1e-11, 3, 4), "0.000");
    EXPECT_EQ(fixed(-0.0, 4), "0.0000");
    EXPECT_EQ(fixed(-0.0006, 3), "-0.001");
}

// A leading blank or plus is accepted, but anything left after the number, even a blank, refuses
// the text. Underflow as in 1e-400 reads as 0, whereas overflow as in 1e400 is refused like inf
// and nan.
TEST(ReadNumber, AcceptsOnlyWholeFiniteNumbers) {
    struct Case { const char* text; std::optional<double> value; };
    const Case cases[] = {
        {"25", 25.0}, {"25.5", 25.5}, {"-0.5", -0.5}, {" 0.4719", 0.4719}, {"+3", 3.0}, {"1e-3", 1e-3},
        {"2.5E2", 250.0}, {"1e-400", 0.0}, {"", std::nullopt}, {"abc", std::nullopt}, {"12a", std::nullopt},
        {"1,5", std::nullopt}, {"inf", std::nullopt}, {"nan", std::nullopt}, {"1e400", std::nullopt},
        {"-1e400", std::nullopt}, {"25 ", std::nullopt}, {"+-3", std::nullopt}, {"lll", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(readNumber(c.text), c.value) << '"' << c.text << '"';
}

// 65538 must come back unwrapped although it does not fit in 16 bits. A value too large for a
// 32-bit integer is refused, not truncated.
TEST(ReadWholeNumber, RefusesFractionsAndOverflow) {
    EXPECT_EQ(readWholeNumber("65538"), 65538);
    EXPECT_EQ(readWholeNumber("-1"), -1);
    EXPECT_EQ(readWholeNumber("3.5"), std::nullopt);
    EXPECT_EQ(readWholeNumber("99999999999"), std::nullopt);
    EXPECT_EQ(readWholeNumber("x"), std::nullopt);
}

// No recompute runs in these tests, so the tooth numbers, the transverse angle and its involute
// are filled in by hand. The transverse angle equals the normal one, as for a spur pair.
class AngleArithmetic : public ::testing::Test {
protected:
    RecordingView view;
    GearPairState s;
    void SetUp() override {
        s.view = &view;
        s.z1 = 25;
        s.z2 = 47;
        s.alfat = s.alfan;
        s.invAlfat = std::tan(s.alfat) - s.alfat;
    }
};

TEST_F(AngleArithmetic, GuardedFunctionsReportOutOfDomainArguments) {
    // An argument outside the domain gives 0 and one message, and NaN is treated the same way.
    EXPECT_EQ(guardedArccos(s, 1.0000001L), 0);
    EXPECT_EQ(guardedArcsin(s, -2.0L), 0);
    EXPECT_EQ(guardedArccos(s, std::nanl("")), 0);
    // The arccosine of 0 returns the extended-precision pi/2 that guardedTan recognises as having
    // no tangent. The result is passed on directly, because storing it in a double would round it
    // to a different number.
    EXPECT_EQ(guardedTan(s, guardedArccos(s, 0)), 0);
    EXPECT_EQ(view.texts(), (std::vector<std::string>{
        "Invalid argument for arccosinus, impossible gearing parameters",
        "Invalid argument for arcsinus, impossible gearing parameters",
        "Invalid argument for arccosinus, impossible gearing parameters",
        "Invalid argument for tangent, impossible gearing parameters"}));
    // A stored 64-bit pi/2 is not the guarded constant: large but finite.
    EXPECT_GT(guardedTan(s, 1.5707963267948966), 1e15);
    EXPECT_EQ(view.messages.size(), 4u);
    EXPECT_NEAR(static_cast<double>(guardedArccos(s, -1)), kPi, 1e-15);
    EXPECT_NEAR(static_cast<double>(guardedArccos(s, 0.5)), kPi / 3, 1e-15);
}

TEST_F(AngleArithmetic, InverseInvoluteOfTwentyDegrees) {
    double alpha = 0;
    ASSERT_TRUE(invInv(s, 0.014904383867336446, alpha));
    EXPECT_NEAR(alpha, 0.3490658503988659, 1e-11);
    EXPECT_TRUE(view.messages.empty());
}

TEST_F(AngleArithmetic, InverseInvoluteWithoutRootReportsImpossibleParameters) {
    // For angles between 0 and pi/2 the involute is positive, so neither target has a root. The
    // sentinel 7 shows that a failed call leaves the output untouched.
    for (double target : {0.0, -0.01}) {
        double alpha = 7;
        EXPECT_FALSE(invInv(s, target, alpha));
        EXPECT_EQ(alpha, 7);
    }
    EXPECT_EQ(view.texts(), (std::vector<std::string>{"Impossible gearing parameters", "Impossible gearing parameters"}));
}

// The target 0.01 is itself solvable, so the refusal comes from the shift sum of -6. The second
// call fails silently, the valid call in between rearms the warning, and the next excursion
// reports again.
TEST_F(AngleArithmetic, CriticalSumIsReportedOncePerExcursion) {
    s.x1 = -3;
    s.x2 = -3;
    double alpha = 1;
    EXPECT_FALSE(invInv(s, 0.01, alpha));
    EXPECT_FALSE(invInv(s, 0.01, alpha));
    ASSERT_EQ(view.messages.size(), 1u);
    EXPECT_EQ(view.messages[0].first, "  Error !");
    EXPECT_EQ(view.messages[0].second,
              "Sum of Addendum Modification Coefficients x1+x2 is smaller than critical. " + fixed(s.xlim, 5, 7));
    s.x1 = s.x2 = 0;
    EXPECT_TRUE(invInv(s, 0.014904383867336446, alpha));
    s.x1 = s.x2 = -3;
    EXPECT_FALSE(invInv(s, 0.01, alpha));
    EXPECT_EQ(view.messages.size(), 2u);
}

// The shifts cancel in x1 + x2, so the check on the pair's own sum stays quiet and the
// manufacturing sum alone raises the message. A repeated failure adds no message but moves the
// focus.
TEST_F(AngleArithmetic, InternalPairChecksTheManufacturingSum) {
    s.pairKind = 2;
    s.z2 = -47;
    s.z0 = 35;
    s.x2 = 5;  // x0 + x2 far beyond xlim0, x1 + x2 still below xlim
    s.x1 = -5;
    double alpha = 1;
    EXPECT_FALSE(invInv(s, 0.01, alpha));
    EXPECT_FALSE(invInv(s, 0.01, alpha));
    ASSERT_EQ(view.messages.size(), 1u);
    EXPECT_EQ(view.messages[0].second,
              "Sum of Addendum Modification Coefficients (manufacturing) x0+x2 is greater than critical - "
              "negative manufacturing pressure angle. " + fixed(s.xlim0, 5, 7));
    // The second time the focus goes back to x2 of the main window.
    ASSERT_EQ(view.focusChanges.size(), 1u);
    EXPECT_EQ(view.focusChanges[0], "Main.Edit5");
}

TEST_F(AngleArithmetic, DegreesMinutesSecondsDisplay) {
    toDms(s, 20.5);
    EXPECT_EQ(s.dmsDeg, 20);
    EXPECT_EQ(s.dmsMin, 30);
    EXPECT_EQ(s.dmsSecText, "0");
    // Seconds of "0" are still shown, whereas the "0.0" left by a rollover is dropped from the
    // text.
    EXPECT_EQ(dmsFieldText(s), "20°30' 0\"");
    EXPECT_EQ(dmsWorkingAngleText(s), "= 20° 30' ");
    // 20° 30' 59.99" formats its seconds as 60.0 and rolls over into the minutes.
    toDms(s, 20.5 + 59.99 / 3600);
    EXPECT_EQ(s.dmsSecText, "0.0");
    EXPECT_EQ(dmsFieldText(s), "20° 31'");
    // The rollover cascades: 59.99 seconds round up to a minute, and the resulting 60 minutes
    // become the next degree.
    toDms(s, 20 + 59.0 / 60 + 59.99 / 3600);
    EXPECT_EQ(dmsFieldText(s), "21° 0'");
}

TEST_F(AngleArithmetic, DegreesMinutesSecondsEntry) {
    // The decimals are read as digit pairs, minutes and then seconds: 20.3015 means 20° 30' 15",
    // or 20 + 30/60 + 15/3600 = 20.50417.
    readDmsEntry(s, 20.3015);
    EXPECT_EQ(s.dmsError, 0);
    EXPECT_NEAR(s.dmsValue, 20.50416666666667, 1e-12);
    readDmsEntry(s, 120.3015);
    EXPECT_NEAR(s.dmsValue, 120.50416666666667, 1e-12);
    EXPECT_EQ(s.dmsSecText, "15.0");
    readDmsEntry(s, 20.6000);
    EXPECT_EQ(s.dmsError, 1);
    // The flag is cleared by hand so that the refusal of 60 seconds is seen separately from the
    // earlier refusal of 60 minutes.
    s.dmsError = 0;
    readDmsEntry(s, 20.3060);
    EXPECT_EQ(s.dmsError, 1);
    EXPECT_EQ(view.texts(), (std::vector<std::string>{"Select minutes from 0 to 59.", "Select seconds from 0 do 59.99"}));
}

} // namespace
} // namespace gerolan
