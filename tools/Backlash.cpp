// The three ways of creating backlash: the operations, their checks, the reset and the commit.
#include "tools/Backlash.h"

#include <cmath>
#include <string>

#include "core/BaseGeometry.h"
#include "core/Global.h"
#include "core/GeometryRecompute.h"
#include "tools/BacklashControls.h"

namespace gerolan {

namespace {

// The double nearest to pi/2, the working pressure angle of the equal-tooth internal pair.
constexpr double kRightAngle = kPi / 2;

// Both limits are accepted themselves, since validateExtraAmc refuses only sums strictly outside
// them. Its message spells out -15 and 10 as plain text, so a change here needs the same change
// there.
constexpr double kLowestSum = -15;
constexpr double kHighestSum = 10;

// An internal pair carries a negative z2, so this is then a difference of tooth counts. It is zero
// for the equal-tooth pair, which is why the functions that divide by it branch off that pair
// first.
long double teethSum(const GearPairState& s) { return static_cast<long double>(s.z1) + s.z2; }

// Every computing operation starts from the transverse pressure angle of the current alfan and beta.
void refreshTransverseAngle(GearPairState& s) {
    s.alfat = static_cast<double>(std::atan(guardedTan(s, s.alfan) / std::cos(static_cast<long double>(s.beta))));
    s.invAlfat = static_cast<double>(inv(s, s.alfat));
}

// Under the extra addendum modification both gears take half of the new sum.
void splitNewSum(GearPairState& s) {
    s.x1New = s.xsumaNew / 2;
    s.x2New = s.x1New;
}

void refuse(GearPairState& s, const std::string& text) { s.view->showMessage(kErrorCaption, text); }

// The critical sum at which the working pressure angle of the pair becomes zero.
double criticalSumOfPair(GearPairState& s) {
    // Sets the involute equation of centreDistanceForSum to zero and solves it for x. With z1 + z2
    // = 40 and both angles at 20 degrees this gives -40 * 0.014904 / (2 * 0.36397), about -0.819.
    // It uses alfat as last stored and does not refresh it.
    return static_cast<double>(-teethSum(s) * inv(s, s.alfat) / (2 * guardedTan(s, s.alfan)));
}

} // namespace

bool isEqualToothInternalPair(const GearPairState& s) { return s.z2 < 0 && isCoaxial(s); }

void holdEqualToothRightAngle(GearPairState& s) {
    if (!isEqualToothInternalPair(s)) return;
    s.alfawt = kRightAngle;
    s.alfawtNew = kRightAngle;
}

// Writes only the zero-backlash results and leaves a and aNew alone, so it can run after any
// method's own calculation.
void centreDistanceForSum(GearPairState& s, double x) {
    refreshTransverseAngle(s);
    // The tooth sum is zero here and the general formula would divide by it. The centre distance
    // is instead proportional to x: alfat of 20 degrees, x = 1 and mn = 2 give about 0.684.
    // alfawtNoBacklash is not written on this path.
    if (isEqualToothInternalPair(s)) {
        s.aNoBacklash = static_cast<double>(std::sin(static_cast<long double>(s.alfat)) * x * s.mn);
        return;
    }
    // For x = 0 the target is invAlfat itself, so the working angle equals alfat and the centre
    // distance comes out as ad.
    const long double target = s.invAlfat + 2 * x * guardedTan(s, s.alfan) / teethSum(s);
    invInv(s, static_cast<double>(target), s.alfawtNoBacklash);
    s.aNoBacklash = static_cast<double>(s.ad * std::cos(static_cast<long double>(s.alfat)) /
                                        std::cos(static_cast<long double>(s.alfawtNoBacklash)));
}

// Keeps the centre distance and finds the smaller sum that yields jn. xsuma stays as the
// zero-backlash reference, and backlashFromExtraAmc is the exact inverse.
void extraAmcFromBacklash(GearPairState& s) {
    refreshTransverseAngle(s);
    if (isEqualToothInternalPair(s)) {
        s.xsumaNew = static_cast<double>((s.a - s.jn / 2) / s.mn / std::sin(static_cast<long double>(s.alfat)));
    } else {
        // With jn = 0.1, mn = 2 and alfan of 20 degrees the sum drops by 0.1 / (4 * 0.34202),
        // about 0.073.
        s.xsumaNew = static_cast<double>(s.xsuma - s.jn / (2 * s.mn * std::sin(static_cast<long double>(s.alfan))));
    }
    splitNewSum(s);
}

void backlashFromExtraAmc(GearPairState& s) {
    refreshTransverseAngle(s);
    if (isEqualToothInternalPair(s)) {
        s.jn = static_cast<double>(2 * (s.a - std::sin(static_cast<long double>(s.alfat)) * s.xsumaNew * s.mn));
    } else {
        // A new sum above xsuma would give a negative jn; validateExtraAmc refuses such a sum
        // beforehand.
        s.jn = static_cast<double>(std::sin(static_cast<long double>(s.alfan)) * 2 * s.mn * (s.xsuma - s.xsumaNew));
    }
    splitNewSum(s);
}

// Keeps x1 and x2 and finds the centre distance that yields jn. The result goes to aNew and
// alfawtNew, while a remains the distance without backlash.
void backlashToShift(GearPairState& s) {
    refreshTransverseAngle(s);
    if (isEqualToothInternalPair(s)) {
        s.aNew = s.jn / 2 + s.a;
        s.alfawtNew = kRightAngle;
        return;
    }
    const long double z = teethSum(s);
    // The last term is the share of the backlash: jn = 0.1, mn = 2, a tooth sum of 40 and alfan of
    // 20 degrees add about 0.00133. With jn = 0 the target is the one for xsuma without backlash.
    const long double target = 2 * s.xsuma * guardedTan(s, s.alfan) / z + s.invAlfat +
                               s.jn / s.mn / z / std::cos(static_cast<long double>(s.alfan));
    invInv(s, static_cast<double>(target), s.alfawtNew);
    s.aNew = static_cast<double>(std::cos(static_cast<long double>(s.alfat)) * s.ad /
                                 std::cos(static_cast<long double>(s.alfawtNew)));
}

void shiftToBacklash(GearPairState& s) {
    refreshTransverseAngle(s);
    // An aNew of practically zero counts as not set and falls back to a. This also keeps the
    // division by aNew below away from zero.
    if (std::fabs(s.aNew) < 1e-11) s.aNew = s.a;
    if (isEqualToothInternalPair(s)) {
        s.jn = (s.aNew - s.a) * 2;
        s.alfawtNew = kRightAngle;
        return;
    }
    const long double z = teethSum(s);
    // The product of centre distance and cosine of the working angle stays constant when the
    // wheels shift. The ratio passes 1 in size, outside the range of a cosine, once aNew is
    // smaller in size than a * cos(alfawt).
    s.alfawtNew = static_cast<double>(guardedArccos(s, std::cos(static_cast<long double>(s.alfawt)) * s.a / s.aNew));
    const long double shiftInvolute = inv(s, s.alfawtNew) - 2 * s.xsuma * guardedTan(s, s.alfan) / z - s.invAlfat;
    s.jn = static_cast<double>(shiftInvolute * z * std::cos(static_cast<long double>(s.alfan)) * s.mn);
}

// Relies on xsuma0, x1Saved, x2Saved and aSaved holding the zero-backlash values. The method and
// originalsInForce are left to the caller.
void resetBacklash(GearPairState& s) {
    s.backlashAngle1 = 0;
    s.backlashAngle2 = 0;
    s.jn = 0;
    s.xsumaNew = 0;
    s.xsuma = s.xsuma0;
    s.x1 = s.x1Saved;
    s.x2 = s.x2Saved;
    s.a = s.aSaved;
    s.aNew = s.a;
    s.aNoBacklash = s.a;
    centreDistanceForSum(s, s.xsuma0);
    // Must follow centreDistanceForSum, which has just computed alfawtNoBacklash. That call does
    // not set the angle for the equal-tooth pair, so the right angle is taken directly.
    s.alfawt = isEqualToothInternalPair(s) ? kRightAngle : s.alfawtNoBacklash;
}

bool validateBacklash(GearPairState& s, std::string_view text) {
    const auto value = readNumber(text);
    if (!value) {
        refuse(s, "Invalid format of the number.");
        return false;
    }
    s.jn = *value;
    // The accepted range runs from 0 to mn, both ends included. A refused number is already in
    // s.jn at this point.
    if (s.jn < 0) {
        refuse(s, "Backlash must be positive.");
        return false;
    }
    if (s.jn > s.mn) {
        refuse(s, "Backlash must be smaller than normal module.");
        return false;
    }
    return true;
}

bool validateExtraAmc(GearPairState& s, std::string_view text) {
    const auto value = readNumber(text);
    if (!value) {
        refuse(s, "Invalid format of the number.");
        return false;
    }
    s.xsumaNew = *value;
    const double sum = s.xsumaNew;
    s.xlim = criticalSumOfPair(s);
    const std::string beyondCritical =
        "Impossible sum of Addendum Modification Coefficients x1+x2  (xlim = " + fixed(s.xlim, 5, 8) + ")";
    const bool external = s.pairKind == 1;
    // An external pair needs a sum above the critical one, an internal pair a sum below it, each
    // with a tolerance of 1e-5. For an external xlim of -0.819, a sum of -0.819 passes and -0.82
    // is refused.
    if (external && s.xlim - 1e-5 >= sum) {
        refuse(s, beyondCritical);
        return false;
    }
    if (!external && !(s.xlim + 1e-5 > sum)) {
        refuse(s, beyondCritical);
        return false;
    }
    // A sum above the zero-backlash sum would make the backlash negative, for either pair kind.
    if (sum > s.xsuma) {
        refuse(s, "It is impossible to input sum of AMC x1+x2 for negative zero-backlash  (xlim= " +
                      fixed(s.xsuma, 5, 8) + ")");
        return false;
    }
    if (sum < kLowestSum || sum > kHighestSum) {
        refuse(s, "Sum of Addendum Modification Coefficients x1+x2 must lay from -15 to 10");
        return false;
    }
    return true;
}

void commit(GearPairState& s) {
    const bool shifted = s.method == BacklashMethod::WheelShift;
    s.aUsed = shifted ? s.aNew : s.a;
    s.alfawtUsed = shifted ? s.alfawtNew : s.alfawt;
    // Only this method alters the coefficients. The earlier ones stay in x1Saved and x2Saved, from
    // which resetBacklash takes them back.
    if (s.method == BacklashMethod::ExtraAmc) {
        s.x1 = s.x1New;
        s.x2 = s.x2New;
    }
    computeContactRatio(s);
}

void chooseMethod(GearPairState& s, BacklashMethod method) {
    // Values never carry over from one method to another.
    if (s.method != method) resetBacklash(s);
    s.method = method;
    switch (method) {
    case BacklashMethod::Direct:
        s.originalsInForce = true;
        showGreenStrip(s, false);
        return;
    case BacklashMethod::ExtraAmc:
        // Straight after a switch jn is 0, so an ordinary pair starts with xsumaNew equal to
        // xsuma. Choosing the same method again keeps jn and recomputes the sum from it.
        extraAmcFromBacklash(s);
        centreDistanceForSum(s, s.xsumaNew);
        break;
    case BacklashMethod::WheelShift:
        shiftToBacklash(s);
        centreDistanceForSum(s, s.xsuma);
        break;
    }
    showGreenStrip(s, true);
    // Keeps saveZeroBacklashOriginals from storing altered values over the originals.
    s.originalsInForce = false;
}

void returnToZeroBacklash(GearPairState& s) {
    s.jn = 0;
    s.view->setText(Window::Main, "Edit21", "0");
    s.backlashAngle1 = 0;
    s.backlashAngle2 = 0;
    s.x1 = s.x1Saved;
    s.x2 = s.x2Saved;
    // Has to be set before showMainCoefficients, which would show x1New and x2New while the method
    // is still ExtraAmc.
    s.method = BacklashMethod::Direct;
    s.technology = BacklashTechnology::WidenCutter;
    s.weakening = Weakening::Both;
    showMainCoefficients(s);
    // The backlash window follows as after clicks on its direct input, "both wheels" and "widen a cutter".
    showMethodControls(s, BacklashMethod::Direct);
    checkWeakeningButton(s, Weakening::Both);
    checkTechnologyButton(s, BacklashTechnology::WidenCutter);
    // An entry of alfan or beta may have changed the transverse pressure angle.
    refreshTransverseAngle(s);
    workingMesh(s);
    s.ad = static_cast<double>(teethSum(s) * s.mn / (2 * std::cos(static_cast<long double>(s.beta))));
    // Without backlash the teeth are placed at the working mesh itself.
    s.aUsed = s.a;
    s.alfawtUsed = s.alfawt;
    // A later resetBacklash returns to this fresh centre distance and not to one saved before the
    // gear data changed.
    s.aSaved = s.a;
    s.aNew = s.a;
    s.aNoBacklash = s.a;
    s.alfawtNoBacklash = s.alfawt;
    s.originalsInForce = true;
    showGreenStrip(s, false);
}

void saveZeroBacklashOriginals(GearPairState& s) {
    // After the first save the flag is off, so a second backlash entry leaves the saved values as
    // they are.
    if (s.originalsInForce) {
        s.xsuma0 = s.xsuma;
        s.x1Saved = s.x1;
        s.x2Saved = s.x2;
        s.aSaved = s.a;
    }
    s.originalsInForce = false;
}

} // namespace gerolan
