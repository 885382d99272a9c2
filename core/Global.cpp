// Number texts, the guarded trigonometric functions, the involute and its inverse, and degrees-minutes-seconds.
#include "core/Global.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace gerolan {

namespace {

// Long double constants, because the guarded functions below work in long double and compare with
// or return these values directly.
constexpr long double kHalfPiL = 1.570796326794896619231321691639751442L;
constexpr long double kPiL = 3.141592653589793238462643383279502884L;

std::string_view skipLeadingBlanks(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    return text;
}

} // namespace

// Six significant digits without trailing zeros, going over to an exponent for large or tiny
// values: 0.25 gives "0.25", 1234567 gives "1.23457e+06".
std::string significant(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.6g", value);
    return text;
}

// The largest double has 309 digits before the point, so the buffer leaves room for about 200
// decimals; a longer result becomes the text "overflow" instead of being cut.
std::string fixed(double value, int decimals, int width) {
    char buffer[512];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
    std::string digits = ec == std::errc() ? std::string(buffer, end) : std::string("overflow");
    // A value that rounds to zero is shown without a sign.
    if (digits.front() == '-' && digits.find_first_not_of("-0.") == std::string::npos) digits.erase(0, 1);
    // Pads on the left only; a text already longer than the width is kept whole.
    if (static_cast<int>(digits.size()) < width) digits.insert(0, static_cast<std::size_t>(width) - digits.size(), ' ');
    return digits;
}

// Accepts leading blanks and one plus sign, which from_chars itself would refuse. Everything after
// them must belong to the number, so "12 " and "3,5" give nullopt.
std::optional<double> readNumber(std::string_view text) {
    text = skipLeadingBlanks(text);
    const bool hadPlus = !text.empty() && text.front() == '+';
    if (hadPlus) text.remove_prefix(1);
    // With the plus removed, "+-5" would otherwise read as -5.
    if (text.empty() || (hadPlus && text.front() == '-')) return std::nullopt;
    double value = 0;
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::general);
    if (ptr != text.data() + text.size()) return std::nullopt;
    if (ec == std::errc::result_out_of_range) {
        // from_chars does not tell overflow from underflow; an underflowing number is a
        // tiny number, an overflowing one is not a number.
        const std::string copy(text);
        const double approx = std::strtod(copy.c_str(), nullptr);
        if (std::isinf(approx)) return std::nullopt;
        value = approx;
    } else if (ec != std::errc()) {
        return std::nullopt;
    }
    // from_chars also reads "inf" and "nan" as numbers; they are turned away here.
    if (!std::isfinite(value)) return std::nullopt;
    return value;
}

// Same rules for blanks and sign as readNumber. A decimal point stops the reading early, so "4.0"
// is refused, as is a value that does not fit 32 bits.
std::optional<std::int32_t> readWholeNumber(std::string_view text) {
    text = skipLeadingBlanks(text);
    const bool hadPlus = !text.empty() && text.front() == '+';
    if (hadPlus) text.remove_prefix(1);
    if (text.empty() || (hadPlus && text.front() == '-')) return std::nullopt;
    std::int32_t value = 0;
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || ptr != text.data() + text.size()) return std::nullopt;
    return value;
}

long double guardedTan(GearPairState& s, long double x) {
    if (x == kHalfPiL) {
        s.view->showMessage(kErrorCaption, "Invalid argument for tangent, impossible gearing parameters");
        return 0;
    }
    return std::sin(x) / std::cos(x);
}

long double guardedArccos(GearPairState& s, long double c) {
    // The negated comparison also catches NaN, for which every ordinary comparison is false.
    if (c > 1 || !(c >= -1)) {
        s.view->showMessage(kErrorCaption, "Invalid argument for arccosinus, impossible gearing parameters");
        return 0;
    }
    // The ends are answered directly because the formula below would divide by zero there. Inside
    // them, c = 0.5 gives pi/2 - atan(0.5/0.866) = pi/3.
    if (c == 1) return 0;
    if (c == -1) return kPiL;
    return kHalfPiL - std::atan(c / std::sqrt(1 - c * c));
}

long double guardedArcsin(GearPairState& s, long double x) {
    if (x > 1 || !(x >= -1)) {
        s.view->showMessage(kErrorCaption, "Invalid argument for arcsinus, impossible gearing parameters");
        return 0;
    }
    if (x == 1) return kHalfPiL;
    if (x == -1) return -kHalfPiL;
    return std::atan(x / std::sqrt(1 - x * x));
}

long double inv(GearPairState& s, long double alpha) { return guardedTan(s, alpha) - alpha; }

// The sum x1+x2 at which the involute of the working pressure angle, invAlfat +
// 2(x1+x2)tan(alfan)/(z1+z2), falls to zero. For z1 = 20, z2 = 30 and 20° without helix it is -25
// * 0.014904 / 0.36397 = -1.024. It reads invAlfat from the record, so that must already match the
// current angles.
double criticalSum(const GearPairState& s) {
    return -(s.z1 + s.z2) / 2 * s.invAlfat / std::tan(s.alfan);
}

double criticalSumManufacturing(const GearPairState& s) {
    return -(s.z0 + s.z2) / 2 * s.invAlfat / std::tan(s.alfan);
}

// The forbidden side depends on the sign of z1+z2: an external pair must not fall below the limit,
// an internal pair, with its negative z2, must not rise above it. The margin of 1e-5 lets a sum
// equal to the limit pass despite rounding.
bool sumBeyondCritical(const GearPairState& s, double xlim) {
    const double sum = s.x1 + s.x2;
    return s.pairKind == 1 ? xlim - 1e-5 >= sum : sum >= xlim + 1e-5;
}

namespace {

// The critical-sum checks that guard the inverse involute; each message once per excursion.
bool criticalSumsAllowRoot(GearPairState& s) {
    // Both limits are stored in the record even when the check then fails or the pair is external.
    s.xlim0 = criticalSumManufacturing(s);
    s.xlim = criticalSum(s);
    const std::string xlimText = fixed(s.xlim, 5, 7);
    const std::string xlim0Text = fixed(s.xlim0, 5, 7);
    const double sum = s.x1 + s.x2;
    if (s.pairKind == 1) {
        if (s.xlim - 1e-5 >= sum) {
            if (!s.xlimLowReported) {
                s.xlimLowReported = 1;
                s.view->showMessage(kErrorCaption,
                    "Sum of Addendum Modification Coefficients x1+x2 is smaller than critical. " + xlimText);
            }
            return false;
        }
        // Clearing the flag once the sum is acceptable lets the next excursion be reported again.
        s.xlimLowReported = 0;
        return true;
    }
    if (sum >= s.xlim + 1e-5) {
        if (!s.xlimHighReported) {
            s.xlimHighReported = 1;
            s.view->showMessage(kErrorCaption,
                "Sum of Addendum Modification Coefficients x1+x2 is greater than critical. " + xlimText);
        }
        return false;
    }
    s.xlimHighReported = 0;
    // Only internal pairs get here; the cutter and the wheel must satisfy the same kind of limit
    // as the pair itself.
    if (s.x0 + s.x2 >= s.xlim0 + 1e-5) {
        // The first failure shows the message; while the sum stays beyond the limit, later calls
        // move the focus to an entry of the active window instead.
        if (!s.xlim0Reported) {
            s.xlim0Reported = 1;
            s.view->showMessage(kErrorCaption,
                "Sum of Addendum Modification Coefficients (manufacturing) x0+x2 is greater than critical - "
                "negative manufacturing pressure angle. " + xlim0Text);
        } else if (s.view->activeWindow() == Window::Main) {
            s.view->setFocus(Window::Main, "Edit5");
        } else if (s.view->activeWindow() == Window::Fellow) {
            s.view->setFocus(Window::Fellow, "Edit2");
        }
        return false;
    }
    s.xlim0Reported = 0;
    return true;
}

} // namespace

// Finds the angle whose involute is the target by scanning upwards from 0 in steps of 0.1 rad for
// a sign change, then halving. The critical sums are tested from the record, not from the target.
// When it returns false, result is untouched.
bool invInv(GearPairState& s, double target, double& result) {
    if (!criticalSumsAllowRoot(s)) return false;

    const auto f = [target](double alpha) {
        const long double a = alpha;
        return std::tan(a) - a - static_cast<long double>(target);
    };
    constexpr double step = 0.1, limit = 1.5;
    double lo = 0, hi = 0.1;
    bool bisecting = false, found = false;
    // Each pass either advances the scan by a step or halves the bracket, so the scan
    // reaches the limit after finitely many passes.
    for (;;) {
        const int signLo = f(lo) < 0 ? -1 : 1;
        const int signHi = f(hi) < 0 ? -1 : 1;
        if (signLo != signHi) {
            // Keeps the lower half. For a target of 0.014904 the scan stops at 0.3 to 0.4, and hi
            // becomes 0.35, just above the root 0.34907.
            hi = (lo + hi) / 2;
            bisecting = true;
        } else if (bisecting) {
            // The root was not in the lower part, so lo moves up to hi and the new interval is
            // half as long. While bisecting, the root lies within twice the interval's length
            // above lo, which is why hi need not bracket it.
            const double previous = lo;
            lo = hi;
            hi = hi + (hi - previous) / 2;
        } else {
            lo = hi;
            hi = hi + step;
            if (hi <= limit) continue;
            // A target of zero or less never changes sign and ends here too.
            if (!found) s.view->showMessage(kErrorCaption, "Impossible gearing parameters");
            return found;
        }
        // Both the interval and the residual must be small, since the involute is very flat near 0
        // and steep near the limit.
        if (std::fabs(lo - hi) < 1e-11 && std::fabs(f(hi)) < 1e-11) {
            found = true;
            result = hi;
            if (hi >= limit) return true;
            // Steps past the root so that the resumed scan does not find it again; the scan then
            // runs on to the limit and returns true from there.
            lo = hi + 0.001;
            hi = lo + step;
            bisecting = false;
        }
    }
}

// Fills the numeric parts by truncation and the texts by rounding, so only the texts carry over:
// 19.99999 has parts 19, 59 and 59.964, but texts "20", "0" and "0.0".
void toDms(GearPairState& s, double degrees) {
    const double whole = std::trunc(degrees);
    const double minutes = 60 * (degrees - whole);
    s.dmsDeg = static_cast<std::int32_t>(whole);
    s.dmsMin = static_cast<std::int32_t>(std::trunc(minutes));
    s.dmsSec = 60 * (minutes - std::trunc(minutes));
    s.dmsDegText = std::to_string(s.dmsDeg);
    s.dmsMinText = std::to_string(s.dmsMin);
    s.dmsSecText = fixed(s.dmsSec, 1);
    // Seconds that round to zero become "0", while a carry below leaves "0.0"; dmsFieldText and
    // dmsWorkingAngleText each test for one of these spellings.
    if (s.dmsSecText == "0.0") s.dmsSecText = std::string(1, '0');
    if (s.dmsSecText == "60.0") {
        s.dmsSecText = fixed(0, 1);
        s.dmsMinText = std::to_string(s.dmsMin + 1);
    }
    // Must follow the seconds' carry, which can produce the "60".
    if (s.dmsMinText == "60") {
        s.dmsMinText = std::string(1, '0');
        s.dmsDegText = std::to_string(s.dmsDeg + 1);
    }
}

std::string dmsFieldText(const GearPairState& s) {
    if (s.dmsSecText == "0.0") return s.dmsDegText + "° " + s.dmsMinText + "'";
    return s.dmsDegText + "°" + s.dmsMinText + "' " + s.dmsSecText + "\"";
}

std::string dmsWorkingAngleText(const GearPairState& s) {
    if (s.dmsSecText == "0") return "= " + s.dmsDegText + "° " + s.dmsMinText + "' ";
    return "= " + s.dmsDegText + "°" + s.dmsMinText + "' " + s.dmsSecText + "\"";
}

// Takes the digits after the point as MMSSssss: 20.3015 becomes "20.30150000", hence 30 minutes,
// 150000/1e4 = 15 seconds and a dmsValue of 20.504167. A refused entry sets dmsError and leaves
// the texts and dmsValue as they were; success does not clear dmsError, so that is up to the
// caller.
void readDmsEntry(GearPairState& s, double number) {
    // Eight fixed decimals guarantee that both substrings below exist, and round away the binary
    // error of the typed number.
    const std::string text = fixed(number, 8);
    const std::size_t point = text.find('.');
    const std::string degreesText = text.substr(0, point);
    const int minutes = std::stoi(text.substr(point + 1, 2));
    const double seconds = std::stoi(text.substr(point + 3, 6)) / 1e4;
    if (minutes > 59) {
        s.view->showMessage(kErrorCaption, "Select minutes from 0 to 59.");
        s.dmsError = 1;
        return;
    }
    if (std::trunc(seconds) > 59.999) {
        s.view->showMessage(kErrorCaption, "Select seconds from 0 do 59.99");
        s.dmsError = 1;
        return;
    }
    const double degrees = std::stod(degreesText);
    s.dmsDegText = fixed(degrees, 0);
    s.dmsMinText = std::to_string(minutes);
    // The text keeps one decimal of the seconds, dmsValue all four.
    s.dmsSecText = fixed(seconds, 1);
    s.dmsValue = degrees + minutes / 60.0 + seconds / 3600.0;
}

std::string angleFieldText(GearPairState& s, double degrees, int width) {
    // The width applies to decimal degrees only; the other mode ignores it and overwrites the
    // record's last conversion.
    if (s.dmsMode == 0) return fixed(degrees, 4, width) + "°";
    toDms(s, degrees);
    return dmsFieldText(s);
}

} // namespace gerolan
