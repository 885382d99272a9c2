// The backlash methods, their checks and reset, and the backlash window's events.
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

#include "core/Global.h"
#include "support/RecordingView.h"
#include "tools/Backlash.h"
#include "tools/BacklashWindowRules.h"

namespace gerolan {
namespace {

// Checks the backlash calculations by direct calls and through the window's events, on one gear
// pair state and a view that records fields, visibility, focus and messages. Each test starts from
// setPair, which leaves a pair without backlash; the window tests go on with enterBacklash, which
// saves that pair and opens the window. A method is then chosen, a text put in a field and the
// field's event called, in this order, because choosing another method sets the backlash back to
// zero. The results are read from the state and from the fields of both windows, since an entry in
// the backlash window also changes the main one.
constexpr double kDegree = kPi / 180;
// The inverse involute stops when the involute is met to within this value.
constexpr double kInvolutePrecision = 1e-11;

// The shortest text that reads back as exactly `value`.
std::string exactText(double value) {
    char buffer[64];
    // The shortest form of a double fits easily in 64 characters. to_chars adds no terminating
    // null, so the string is built from the two pointers.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

// GoogleTest builds a new fixture for each test, so the view and the state start fresh. The state
// points to the view only after setPair, which therefore comes before any function that shows
// something.
class Backlash : public ::testing::Test {
protected:
    RecordingView view;
    GearPairState s;

    // A pair with mn 2, alfan 20 degrees and beta 0, its geometry set from the closed formulas
    // as the recompute leaves it: the working mesh of x1 + x2 without backlash.
    void setPair(double z1, double z2, double x1 = 0, double x2 = 0) {
        s.view = &view;
        s.z1 = z1;
        s.z2 = z2;
        s.mn = 2;
        s.alfanDeg = 20;
        s.alfan = 20 * kDegree;
        s.x1 = x1;
        s.x2 = x2;
        s.pairKind = z2 < 0 ? 2 : 1;
        // An internal wheel has a negative tooth count: z2 = -40 gives pairKind 2 and z0 = 39, one
        // less than the wheel's teeth.
        if (z2 < 0) s.z0 = -z2 - 1;
        s.alfat = std::atan(std::tan(s.alfan) / std::cos(s.beta));
        s.invAlfat = std::tan(s.alfat) - s.alfat;
        // For 20 and 40 teeth this is 60 * 2 / 2 = 60; for 20 and -20 it is 0, which is why that
        // pair needs the branch below.
        s.ad = (z1 + z2) * s.mn / (2 * std::cos(s.beta));
        s.xsuma = x1 + x2;
        // With z1 + z2 = 0 the involute equation would divide by zero. The working angle is set to
        // 90 degrees and the centre distance comes straight from the sum: for x1 + x2 = -0.3 it is
        // 0.34202 * 2 * -0.3 = -0.205212.
        if (z1 + z2 == 0) {
            s.alfawt = kPi / 2;
            s.a = std::sin(s.alfat) * s.mn * s.xsuma;
        } else {
            // The involute of the working angle is that of alfat plus 2 * (x1 + x2) * tan(alfan) /
            // (z1 + z2), and invInv finds the angle belonging to it. For a zero sum the angle is
            // alfat again and the centre distance stays at ad.
            ASSERT_TRUE(invInv(s, s.invAlfat + 2 * s.xsuma * std::tan(s.alfan) / (z1 + z2), s.alfawt));
            s.a = s.ad * std::cos(s.alfat) / std::cos(s.alfawt);
        }
        // All copies of the centre distance and the working angle start equal, so a later
        // difference between them comes from the function under test.
        s.aUsed = s.a;
        s.alfawtUsed = s.alfawt;
        s.aNew = s.aNoBacklash = s.aSaved = s.a;
        s.alfawtNoBacklash = s.alfawt;
        s.x1Saved = x1;
        s.x2Saved = x2;
        // Tests count the messages of their own calls, so the preparation must leave none; a test
        // that calls setPair again has to clear them first.
        ASSERT_TRUE(view.messages.empty());
    }

    // The main window's backlash field accepting a backlash: the zero-backlash values are saved
    // while still in force, then the window opens.
    void enterBacklash(double jn) {
        // The backlash is set before the window opens because the opening shows it, and in the
        // wheel shift method also works out the centre distance from it.
        s.jn = jn;
        saveZeroBacklashOriginals(s);
        backlashWindowShown(s);
    }

    // Only the text of the field changes here; nothing is checked or calculated until the test
    // calls the field's event or Ok.
    void type(const char* field, const std::string& text) { view.setText(Window::Backlash, field, text); }
    std::string shown(Window w, const char* control) const { return view.text(w, control); }
    bool visible(Window w, const char* control) const { return view.visibility.at(RecordingView::key(w, control)); }
    bool enabled(const char* control) const { return view.enabled.at(RecordingView::key(Window::Backlash, control)); }
    bool checked(const char* control) const { return view.isChecked(Window::Backlash, control); }

    // How far a backlash found through the inverse involute can be from the exact one.
    double shiftBacklashPrecision() const {
        // The backlash of a shift is the difference of the two involutes times |z1 + z2| * mn *
        // cos(alfan), so an error of the involute grows by that factor: for 20 and 40 teeth 1e-11
        // * 60 * 2 * 0.93969, about 1.1e-9.
        return kInvolutePrecision * std::fabs(s.z1 + s.z2) * std::cos(s.alfan) * s.mn;
    }
};

TEST_F(Backlash, ExtraAmcWorkedExampleAndBack) {
    setPair(20, 40);
    s.method = BacklashMethod::ExtraAmc;
    s.xsuma0 = 0;
    s.jn = 0.1;
    extraAmcFromBacklash(s);
    // The sum drops by jn / (2 * mn * sin(alfat)) = 0.1 / (4 * 0.34202) = 0.073095, and each gear
    // takes half of the new sum.
    EXPECT_EQ(fixed(s.xsumaNew, 6), "-0.073095");
    EXPECT_EQ(fixed(s.x1New, 6), "-0.036548");
    EXPECT_EQ(s.x2New, s.x1New);
    // The backlash is wiped so that the way back has to find it from xsumaNew alone.
    s.jn = 0;
    backlashFromExtraAmc(s);
    EXPECT_NEAR(s.jn, 0.1, 1e-15);
}

TEST_F(Backlash, ExtraAmcThroughTheWindowFields) {
    setPair(20, 40);
    enterBacklash(0.1);
    backlashMethodClicked(s, BacklashMethod::ExtraAmc);
    EXPECT_EQ(s.jn, 0);  // a switch of method starts from zero backlash
    type("Edit3", "0.1");
    backlashEntry(s);
    // The backlash window shows the sum with six decimals, the main window the two halves with
    // four: -0.036548 becomes -0.0365.
    EXPECT_EQ(shown(Window::Backlash, "Edit2"), "-0.073095");
    EXPECT_EQ(shown(Window::Main, "Edit4"), "-0.0365");
    EXPECT_EQ(shown(Window::Main, "Edit5"), "-0.0365");
    EXPECT_EQ(shown(Window::Main, "Edit21"), "0.100");
    // The centre distance stays; the one without backlash belongs to the lowered sum.
    EXPECT_EQ(shown(Window::Backlash, "Edit1"), "60.000000");
    EXPECT_LT(s.aNoBacklash, s.a);

    type("Edit2", "-0.05");
    backlashSumEntry(s);
    // The same relation the other way round: a sum lowered by 0.05 gives 0.05 * 2 * 2 * 0.34202 =
    // 0.068404, shown as 0.068, and each gear gets -0.025.
    EXPECT_NEAR(s.jn, 0.05 * 4 * std::sin(20 * kDegree), 1e-15);
    EXPECT_EQ(shown(Window::Backlash, "Edit3"), "0.068");
    EXPECT_EQ(shown(Window::Main, "Edit21"), "0.068");
    EXPECT_EQ(shown(Window::Main, "Edit4"), "-0.0250");
    EXPECT_TRUE(view.messages.empty());
}

TEST_F(Backlash, WheelShiftWorkedExampleAndBack) {
    setPair(20, 40);
    s.method = BacklashMethod::WheelShift;
    s.jn = 0.1;
    backlashToShift(s);
    // The involute of 20 degrees, 0.014904, grows by 0.1 / (60 * 2 * 0.93969) = 0.000887 to
    // 0.015791, which belongs to 20.3758 degrees. The centre distance is then 60 * cos(20) /
    // cos(20.3758) = 60.1449.
    EXPECT_EQ(fixed(s.alfawtNew / kDegree, 4), "20.3758");
    EXPECT_EQ(fixed(s.aNew, 4), "60.1449");
    s.jn = 0;
    shiftToBacklash(s);
    // The way back goes through an angle found by the inverse involute, hence the wider tolerance
    // than in the extra AMC example.
    EXPECT_NEAR(s.jn, 0.1, shiftBacklashPrecision());
    EXPECT_TRUE(view.messages.empty());
}

TEST_F(Backlash, ShiftedCentreDistanceTypedAsZeroMeansNoShift) {
    setPair(20, 40);
    enterBacklash(0.1);
    backlashMethodClicked(s, BacklashMethod::WheelShift);
    type("Edit1", "0");
    backlashCentreDistanceEntry(s);
    // A typed 0 is replaced by the zero-backlash centre distance, exactly, so the backlash and the
    // working angle come out as those of the unshifted pair.
    EXPECT_EQ(s.aNew, s.a);
    EXPECT_NEAR(s.jn, 0, shiftBacklashPrecision());
    EXPECT_NEAR(s.alfawtNew, s.alfawt, 1e-15);
    EXPECT_TRUE(view.messages.empty());
}

TEST_F(Backlash, WindowOpenedInWheelShiftShowsTheCentreDistanceOfTheTypedBacklash) {
    setPair(20, 40);
    enterBacklash(0.1);
    backlashMethodClicked(s, BacklashMethod::WheelShift);
    // Choosing the method has set the backlash to zero, so this Ok commits no shift; what matters
    // is that the method stays chosen for the next opening.
    ASSERT_TRUE(backlashOkClicked(s));
    enterBacklash(0.1);
    // The opening itself turns the typed 0.1 into the shifted centre distance, while Label6 goes
    // on showing the one without backlash.
    EXPECT_EQ(shown(Window::Backlash, "Edit1"), "60.144881");
    EXPECT_EQ(shown(Window::Backlash, "Edit2"), "0.000000");
    EXPECT_EQ(shown(Window::Backlash, "Edit3"), "0.100");
    EXPECT_EQ(shown(Window::Backlash, "Label6"), "60.0000");
    EXPECT_TRUE(visible(Window::Main, "Shape1"));
    // In this method only the centre distance can be typed, not the sum; the groups and pictures
    // shown for direct input are hidden.
    EXPECT_TRUE(enabled("Edit1"));
    EXPECT_FALSE(enabled("Edit2"));
    EXPECT_FALSE(visible(Window::Backlash, "GroupBox1"));
    EXPECT_FALSE(visible(Window::Backlash, "GroupBox2"));
    EXPECT_FALSE(visible(Window::Backlash, "Image1"));
    EXPECT_FALSE(visible(Window::Backlash, "Image2"));
    EXPECT_TRUE(checked("RadioButton3"));
    EXPECT_FALSE(checked("RadioButton1"));
}

TEST_F(Backlash, WindowOpenedInDirectInputShowsTheZeroBacklashPair) {
    setPair(20, 40);
    // Creating the window comes before its first showing and already locks both fields, as direct
    // input alters neither the centre distance nor the sum.
    backlashWindowCreated(s);
    EXPECT_FALSE(enabled("Edit1"));
    EXPECT_FALSE(enabled("Edit2"));
    EXPECT_TRUE(checked("RadioButton7"));
    enterBacklash(0.1);
    // Direct input keeps the pair as it is: 60 and a zero sum stay in the fields, and the 0.1 is
    // held in jn alone.
    EXPECT_EQ(shown(Window::Backlash, "Edit1"), "60.000000");
    EXPECT_EQ(shown(Window::Backlash, "Edit2"), "0.000000");
    EXPECT_EQ(shown(Window::Backlash, "Edit3"), "0.100");
    EXPECT_EQ(shown(Window::Backlash, "Label6"), "60.0000");
    EXPECT_EQ(s.jn, 0.1);
    EXPECT_FALSE(visible(Window::Main, "Shape1"));
    EXPECT_TRUE(visible(Window::Backlash, "GroupBox1"));
    EXPECT_TRUE(visible(Window::Backlash, "GroupBox2"));
    EXPECT_TRUE(visible(Window::Backlash, "Image1"));
    EXPECT_FALSE(visible(Window::Backlash, "Image2"));
    EXPECT_TRUE(checked("RadioButton1"));
}

TEST_F(Backlash, EqualToothInternalPairShiftsByHalfTheBacklash) {
    setPair(20, -20, 0.2, -0.5);
    ASSERT_TRUE(isEqualToothInternalPair(s));
    enterBacklash(0.2);
    backlashMethodClicked(s, BacklashMethod::WheelShift);
    // The involute has no finite value at 90 degrees, so the shift of this pair cannot be found
    // through it; the working angle has to stay put.
    EXPECT_EQ(s.alfawt, kPi / 2);
    type("Edit3", "0.2");
    backlashEntry(s);
    // The centre distance grows by jn / 2: from -0.205212 to -0.105212 for a backlash of 0.2.
    EXPECT_DOUBLE_EQ(s.aNew, s.a + 0.1);
    // This is the double nearest to pi / 2, so the angle is compared exactly, here and after the
    // reset.
    EXPECT_EQ(s.alfawtNew, 1.5707963267948966);
    EXPECT_EQ(shown(Window::Backlash, "Edit1"), fixed(s.a + 0.1, 6, 8));

    resetBacklash(s);
    EXPECT_EQ(s.alfawt, 1.5707963267948966);
    EXPECT_EQ(s.jn, 0);
    EXPECT_EQ(s.aNew, s.aSaved);
    EXPECT_TRUE(view.messages.empty());
}

TEST_F(Backlash, EqualToothInternalPairExtraAmcKeepsHalfTheBacklashOffTheCentreDistance) {
    setPair(20, -20, 0.2, -0.5);
    s.method = BacklashMethod::ExtraAmc;
    s.xsuma0 = s.xsuma;
    s.jn = 0.2;
    extraAmcFromBacklash(s);
    // The sum falls from -0.3 by 0.2 / (4 * 0.34202) = 0.146190 to -0.446190.
    EXPECT_NEAR(s.xsumaNew, -0.3 - 0.2 / (2 * 2 * std::sin(s.alfat)), 1e-15);
    // The pair without backlash for the new sum would sit jn/2 from the centre distance in use.
    centreDistanceForSum(s, s.xsumaNew);
    // For this pair the distance is mn * sin(alfat) times the sum: 2 * 0.34202 * -0.446190 =
    // -0.305212, which is 0.1 below -0.205212.
    EXPECT_NEAR(s.aNoBacklash, s.a - 0.1, 1e-15);
    s.jn = 0;
    backlashFromExtraAmc(s);
    EXPECT_NEAR(s.jn, 0.2, 1e-15);
    EXPECT_TRUE(view.messages.empty());
}

TEST_F(Backlash, BacklashChecksStoreTheValueFirst) {
    setPair(20, 40);
    struct Case { const char* text; bool accepted; const char* message; double stored; };
    // A text that is no number leaves the old backlash; a number is stored even when it is then
    // refused. Both ends of the range, 0 and the normal module 2, are accepted.
    const Case cases[] = {
        {"abc", false, "Invalid format of the number.", 0.7},
        {"-0.1", false, "Backlash must be positive.", -0.1},
        {"0", true, nullptr, 0},
        {"2", true, nullptr, 2},
        {"2.0001", false, "Backlash must be smaller than normal module.", 2.0001},
    };
    for (const Case& c : cases) {
        // No case types 0.7, so finding it afterwards proves that nothing was stored.
        s.jn = 0.7;
        view.messages.clear();
        EXPECT_EQ(validateBacklash(s, c.text), c.accepted) << c.text;
        EXPECT_EQ(s.jn, c.stored) << c.text;
        if (c.message) {
            ASSERT_EQ(view.messages.size(), 1u) << c.text;
            EXPECT_EQ(view.messages[0].first, kErrorCaption);
            EXPECT_EQ(view.messages[0].second, c.message);
        } else {
            EXPECT_TRUE(view.messages.empty()) << c.text;
        }
    }
}

TEST_F(Backlash, SumCheckOfExternalPairAtTheCriticalSum) {
    setPair(20, 40);
    // This call is needed for its effect: it leaves the critical sum in s.xlim, which the next
    // line reads.
    ASSERT_TRUE(validateExtraAmc(s, "0"));
    // At the critical sum the working angle is 0, so x1 + x2 = -0.0149044 * 60 / (2 * 0.36397) =
    // -1.22848. The check refuses up to 1e-5 below it, that value included, and accepts the next
    // double above.
    const double refused = s.xlim - 1e-5;
    // exactText is needed because a rounded text could fall on the other side of the limit.
    EXPECT_FALSE(validateExtraAmc(s, exactText(refused)));
    EXPECT_EQ(s.xsumaNew, refused);
    ASSERT_EQ(view.texts().size(), 1u);
    EXPECT_EQ(view.texts()[0], "Impossible sum of Addendum Modification Coefficients x1+x2  (xlim = -1.22848)");
    EXPECT_TRUE(validateExtraAmc(s, exactText(std::nextafter(refused, 1.0))));
    EXPECT_EQ(view.messages.size(), 1u);
}

TEST_F(Backlash, SumAboveTheZeroBacklashSumIsRefusedWithThatSum) {
    setPair(20, 40, 0.25, 0.15);
    // The pair meshes without backlash at 0.25 + 0.15 = 0.4. A larger sum would need a negative
    // backlash; 0.4 itself means none and is accepted.
    EXPECT_FALSE(validateExtraAmc(s, "0.41"));
    ASSERT_EQ(view.texts().size(), 1u);
    EXPECT_EQ(view.texts()[0],
              "It is impossible to input sum of AMC x1+x2 for negative zero-backlash  (xlim=  0.40000)");
    EXPECT_TRUE(validateExtraAmc(s, "0.4"));
}

TEST_F(Backlash, SumCheckOfInternalPair) {
    setPair(20, -40, 0.1, -0.2);
    ASSERT_TRUE(validateExtraAmc(s, "-0.2"));
    // With 20 - 40 = -20 the critical sum turns positive, 0.0149044 * 20 / (2 * 0.36397) =
    // 0.40949, and sums are refused from above instead of from below.
    const double refused = s.xlim + 1e-5;
    EXPECT_FALSE(validateExtraAmc(s, exactText(refused)));
    ASSERT_EQ(view.texts().size(), 1u);
    EXPECT_EQ(view.texts()[0], "Impossible sum of Addendum Modification Coefficients x1+x2  (xlim =  0.40949)");
    // Below the critical sum but above the zero-backlash sum the backlash would be negative.
    EXPECT_FALSE(validateExtraAmc(s, exactText(std::nextafter(refused, 0.0))));
    ASSERT_EQ(view.texts().size(), 2u);
    EXPECT_EQ(view.texts()[1],
              "It is impossible to input sum of AMC x1+x2 for negative zero-backlash  (xlim= -0.10000)");
}

TEST_F(Backlash, SumOutsideItsRange) {
    struct Case { double z2; const char* text; };
    // The pairs are chosen so that the range answers and not the critical sum: an internal pair is
    // limited from above, and for 2000 teeth the critical sum is about -40.9, far below -16. With
    // 20 and 40 teeth -16 would already fail at -1.22848.
    const Case cases[] = {{-40, "-15.0001"}, {1000, "-16"}};
    for (const Case& c : cases) {
        // Cleared ahead of setPair, which requires that no message is there.
        view.messages.clear();
        setPair(c.z2 < 0 ? 20 : 1000, c.z2);
        EXPECT_FALSE(validateExtraAmc(s, c.text)) << c.text;
        ASSERT_EQ(view.texts().size(), 1u) << c.text;
        EXPECT_EQ(view.texts()[0], "Sum of Addendum Modification Coefficients x1+x2 must lay from -15 to 10");
    }
    // The lower end belongs to the range. This uses the pair of the last case, 1000 and 1000
    // teeth.
    EXPECT_TRUE(validateExtraAmc(s, "-15"));
    // A comma is not taken as a decimal sign.
    EXPECT_FALSE(validateExtraAmc(s, "1,5"));
    EXPECT_EQ(view.texts().back(), "Invalid format of the number.");
}

TEST_F(Backlash, ChoosingAMethodShowsTheGreenStripWhileTheSumOrCentreDistanceIsAltered) {
    setPair(20, 40);
    enterBacklash(0.1);
    struct Case { BacklashMethod method; bool strip; bool originals; };
    // The cases run on one state in this order, so each starts from the method before it; the
    // repeated wheel shift shows that choosing a method twice changes nothing.
    const Case cases[] = {
        {BacklashMethod::ExtraAmc, true, false},
        {BacklashMethod::Direct, false, true},
        {BacklashMethod::WheelShift, true, false},
        {BacklashMethod::WheelShift, true, false},
        {BacklashMethod::Direct, false, true},
    };
    for (const Case& c : cases) {
        chooseMethod(s, c.method);
        EXPECT_EQ(s.method, c.method);
        EXPECT_EQ(visible(Window::Main, "Shape1"), c.strip);
        EXPECT_EQ(s.originalsInForce, c.originals);
    }
}

TEST_F(Backlash, SwitchingMethodsRestoresTheZeroBacklashPair) {
    setPair(20, 40, 0.3, 0.1);
    const double a0 = s.a;
    enterBacklash(0.1);
    backlashMethodClicked(s, BacklashMethod::ExtraAmc);
    type("Edit3", "0.1");
    backlashEntry(s);
    ASSERT_TRUE(backlashOkClicked(s));
    // Ok puts the new halves into the pair, (0.4 - 0.073095) / 2 = 0.163452 for both gears, so the
    // split 0.3 and 0.1 lives on only in the saved values.
    EXPECT_NEAR(s.x1, (0.4 - 0.073095110004077) / 2, 1e-12);
    EXPECT_EQ(s.x2, s.x1);

    enterBacklash(0.08);  // a new backlash typed in the main window; the originals are not saved again
    // Saving again here would overwrite 0.3 with the altered 0.163452, and the original pair could
    // not be restored.
    EXPECT_EQ(s.x1Saved, 0.3);
    // Leaving extra AMC brings back the saved coefficients and centre distance before the shift is
    // calculated, so the two methods do not add up.
    backlashMethodClicked(s, BacklashMethod::WheelShift);
    EXPECT_EQ(s.x1, 0.3);
    EXPECT_EQ(s.x2, 0.1);
    EXPECT_EQ(s.a, a0);
    EXPECT_NEAR(s.jn, 0, shiftBacklashPrecision());
    EXPECT_EQ(shown(Window::Main, "Edit4"), "0.3000");
    EXPECT_EQ(shown(Window::Main, "Edit5"), "0.1000");
    type("Edit3", "0.1");
    backlashEntry(s);
    EXPECT_GT(s.aNew, s.a);

    backlashMethodClicked(s, BacklashMethod::ExtraAmc);
    EXPECT_EQ(s.jn, 0);
    EXPECT_EQ(s.a, a0);
    // The shift of the method just left is dropped too, and the sum starts from 0.3 + 0.1 again.
    EXPECT_EQ(s.aNew, a0);
    EXPECT_DOUBLE_EQ(s.xsumaNew, 0.4);
    EXPECT_EQ(shown(Window::Backlash, "Edit3"), "0.000");
    EXPECT_EQ(shown(Window::Main, "Edit21"), "0.000");

    backlashMethodClicked(s, BacklashMethod::Direct);
    EXPECT_EQ(shown(Window::Main, "Edit4"), "0.3000");
    EXPECT_EQ(shown(Window::Main, "Edit5"), "0.1000");
    EXPECT_EQ(shown(Window::Backlash, "Edit3"), "0.000");
    EXPECT_FALSE(visible(Window::Main, "Shape1"));
}

TEST_F(Backlash, EscButtonAfterExtraAmcRestoresTheSavedCoefficients) {
    setPair(20, 40, 0.3, 0.1);
    enterBacklash(0.1);
    backlashMethodClicked(s, BacklashMethod::ExtraAmc);
    type("Edit3", "0.1");
    backlashEntry(s);
    ASSERT_TRUE(backlashOkClicked(s));
    // Makes sure that Ok has altered the pair, as otherwise the restoring below would prove
    // nothing.
    ASSERT_NE(s.x1, 0.3);
    enterBacklash(0.1);
    s.escPressGuard = 1;  // the mouse went down on "Esc"
    backlashEscClicked(s);
    EXPECT_EQ(s.x1, 0.3);
    EXPECT_EQ(s.x2, 0.1);
    EXPECT_EQ(s.jn, 0);
    // The flag is set again, so the coefficients in the state count as the originals from here on.
    EXPECT_TRUE(s.originalsInForce);
    EXPECT_EQ(s.escPressGuard, 0);
    EXPECT_EQ(view.repaints, 1);

    // The main window then finds no backlash and returns the whole pair to zero backlash.
    returnToZeroBacklash(s);
    EXPECT_EQ(s.method, BacklashMethod::Direct);
    EXPECT_EQ(shown(Window::Main, "Edit4"), "0.3000");
    EXPECT_EQ(shown(Window::Main, "Edit5"), "0.1000");
    // The main field gets a plain "0" on this path, not the "0.000" written when a method is
    // switched.
    EXPECT_EQ(shown(Window::Main, "Edit21"), "0");
    EXPECT_FALSE(visible(Window::Main, "Shape1"));
}

TEST_F(Backlash, ReturnToZeroBacklashAfterAWheelShift) {
    setPair(20, 40, 0.3, 0.1);
    const double a0 = s.a;
    const double alfawt0 = s.alfawt;
    enterBacklash(0.1);
    // Technology, weakening and method are all moved off the values expected at the end, so each
    // reset can be seen.
    backlashTechnologyClicked(s, BacklashTechnology::RegrindInvolute);
    backlashWeakeningClicked(s, Weakening::PinionOnly);
    backlashMethodClicked(s, BacklashMethod::WheelShift);
    type("Edit3", "0.1");
    backlashEntry(s);
    ASSERT_TRUE(backlashOkClicked(s));
    ASSERT_GT(s.aUsed, a0);
    // The angles are put in by hand to have something for the return to clear.
    s.backlashAngle1 = s.backlashAngle2 = 0.01;

    returnToZeroBacklash(s);
    EXPECT_EQ(s.jn, 0);
    EXPECT_EQ(s.backlashAngle1, 0);
    EXPECT_EQ(s.backlashAngle2, 0);
    EXPECT_EQ(s.method, BacklashMethod::Direct);
    EXPECT_EQ(s.technology, BacklashTechnology::WidenCutter);
    EXPECT_EQ(s.weakening, Weakening::Both);
    EXPECT_TRUE(checked("RadioButton1"));
    EXPECT_TRUE(checked("RadioButton4"));
    EXPECT_TRUE(checked("RadioButton7"));
    EXPECT_FALSE(checked("RadioButton3"));
    EXPECT_FALSE(checked("RadioButton5"));
    EXPECT_FALSE(checked("RadioButton8"));
    EXPECT_TRUE(visible(Window::Backlash, "Image1"));
    EXPECT_FALSE(visible(Window::Backlash, "Image2"));
    EXPECT_DOUBLE_EQ(s.ad, 60);
    // The centre distance and the working angle are calculated anew, so they match the first ones
    // only within rounding; the copies below are taken from them and must be equal exactly.
    EXPECT_NEAR(s.a, a0, 1e-12);
    EXPECT_NEAR(s.alfawt, alfawt0, 1e-15);
    for (double distance : {s.aUsed, s.aSaved, s.aNew, s.aNoBacklash}) EXPECT_EQ(distance, s.a);
    EXPECT_EQ(s.alfawtNoBacklash, s.alfawt);
    EXPECT_EQ(s.alfawtUsed, s.alfawt);
    EXPECT_TRUE(s.originalsInForce);
    EXPECT_FALSE(visible(Window::Main, "Shape1"));
}

TEST_F(Backlash, OkCommitsTheChosenMethod) {
    setPair(20, 40);
    enterBacklash(0.1);
    backlashMethodClicked(s, BacklashMethod::WheelShift);
    // No field event follows: Ok itself has to read the typed centre distance and find the
    // backlash from it.
    type("Edit1", "60.144881");
    EXPECT_TRUE(backlashOkClicked(s));
    EXPECT_EQ(view.focusChanges.back(), "Main.Button2");
    EXPECT_EQ(s.aUsed, 60.144881);
    EXPECT_EQ(s.alfawtUsed, s.alfawtNew);
    // The typed distance is rounded to six decimals, so the backlash is only near 0.1 and is
    // compared with three.
    EXPECT_EQ(fixed(s.jn, 3), "0.100");
}

TEST_F(Backlash, OkInWheelShiftStaysOpenWhenTheCentreDistanceIsNoNumber) {
    setPair(20, 40);
    const double a0 = s.a;
    enterBacklash(0.1);
    backlashMethodClicked(s, BacklashMethod::WheelShift);
    type("Edit1", "60,1");
    // False keeps the window open; the focus returns to the faulty field and the centre distance
    // in use is not touched.
    EXPECT_FALSE(backlashOkClicked(s));
    EXPECT_EQ(view.texts().back(), "Invalid format of the number.");
    EXPECT_EQ(view.focusChanges.back(), "Backlash.Edit1");
    EXPECT_EQ(s.aUsed, a0);
}

TEST_F(Backlash, MousePressOnEscKeepsTheFieldsFromBeingChecked) {
    setPair(20, 40);
    enterBacklash(0.1);
    s.escPressGuard = 1;
    type("Edit3", "-1");
    backlashEntry(s);
    type("Edit1", "x");
    backlashCentreDistanceEntry(s);
    type("Edit2", "x");
    backlashSumEntry(s);
    EXPECT_TRUE(view.messages.empty());
    // A check would have stored -1 before refusing it, so the unchanged 0.1 shows that no check
    // ran.
    EXPECT_EQ(s.jn, 0.1);

    // The press did not end in a click on "Esc": Ok only takes the guard away.
    EXPECT_FALSE(backlashOkClicked(s));
    EXPECT_EQ(s.escPressGuard, 0);
    EXPECT_EQ(view.focusChanges.back(), "Backlash.Edit3");
    // The field still holds "-1"; with the guard gone the same event now checks and refuses it.
    backlashEntry(s);
    EXPECT_EQ(view.texts().back(), "Backlash must be positive.");
    EXPECT_EQ(view.focusChanges.back(), "Backlash.Edit3");
}

TEST_F(Backlash, DirectInputShowsTheTechnologyPictureAndTheGroups) {
    setPair(20, 40);
    enterBacklash(0.1);
    backlashTechnologyClicked(s, BacklashTechnology::RegrindInvolute);
    EXPECT_FALSE(visible(Window::Backlash, "Image1"));
    EXPECT_TRUE(visible(Window::Backlash, "Image2"));
    backlashMethodClicked(s, BacklashMethod::ExtraAmc);
    // The picture belongs to direct input, so extra AMC hides it along with both groups and opens
    // the sum field instead.
    EXPECT_FALSE(visible(Window::Backlash, "Image2"));
    EXPECT_FALSE(visible(Window::Backlash, "GroupBox1"));
    EXPECT_FALSE(visible(Window::Backlash, "GroupBox2"));
    EXPECT_FALSE(enabled("Edit1"));
    EXPECT_TRUE(enabled("Edit2"));
    backlashMethodClicked(s, BacklashMethod::Direct);
    // The technology is kept while another method is chosen, so coming back shows the second
    // picture and not the first.
    EXPECT_TRUE(visible(Window::Backlash, "Image2"));
    EXPECT_FALSE(visible(Window::Backlash, "Image1"));
    EXPECT_TRUE(visible(Window::Backlash, "GroupBox1"));
    EXPECT_EQ(s.technology, BacklashTechnology::RegrindInvolute);
}

} // namespace
} // namespace gerolan
