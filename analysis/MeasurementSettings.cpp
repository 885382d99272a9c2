// The entries of the inspection settings: the teeth spanned for Wk and the ball diameter for MdK.
#include "analysis/MeasurementSettings.h"

#include <cmath>
#include <string>

#include "analysis/BallMeasurement.h"
#include "core/Global.h"
#include "core/View.h"

namespace gerolan {

namespace {

// Takes the typed inspection settings into the state and tells when a stored ball diameter no
// longer suits its gear. Each entry reads the text, checks it against the gear, and either stores
// the value and returns true, or shows an error and returns false with the old value kept. A
// stored 0 leaves the choice to the rule. Restoring skips the range check, so a diameter may be
// held that does not fit, which ballMeasurementProblem then reports.
const char* gearName(int gear) { return gear == 1 ? "pinion" : "wheel"; }

// The ends rounded inwards to the decimals shown, so that a diameter typed as shown is taken;
// a range narrower than a thousandth of a millimetre is shown to the micrometre.
std::string rangeText(const BallDiameterRange& range) {
    // A range from 2.0004004 to 2.0008006 gives 2001 > 2000 in thousandths, so no three-decimal
    // value lies inside it; six decimals show 2.000401 to 2.000800.
    const bool wideEnough = std::ceil(range.least * 1e3) <= std::floor(range.greatest * 1e3);
    const int decimals = wideEnough ? 3 : 6;
    const double scale = wideEnough ? 1e3 : 1e6;
    return "from " + fixed(std::ceil(range.least * scale) / scale, decimals) + " to " +
           fixed(std::floor(range.greatest * scale) / scale, decimals) + " mm";
}

bool refuse(GearPairState& s, const std::string& text) {
    s.view->showMessage(kErrorCaption, text);
    return false;
}

} // namespace

bool spanTeethEntry(GearPairState& s, int gear, std::string_view text) {
    const double teeth = std::fabs(gear == 1 ? s.z1 : s.z2);
    const auto value = readWholeNumber(text);
    // With 20 teeth, 0 to 19 are taken and 20 is refused. The test for a value above 0 keeps 0
    // acceptable even where the tooth count is below 1.
    if (!value || *value < 0 || (*value > 0 && *value > teeth - 1))
        return refuse(s, std::string("The number of teeth spanned on the ") + gearName(gear) +
                             " must be 0 (chosen by the rule) or a whole number from 1 to " +
                             std::to_string(static_cast<long>(teeth) - 1) + ".");
    (gear == 1 ? s.k1 : s.k2) = *value;
    return true;
}

bool ballDiameterEntry(GearPairState& s, int gear, std::string_view text) {
    const auto value = readNumber(text);
    // Tested before the range is worked out, so 0 is taken even when no ball touches the active
    // flank.
    if (value && *value == 0) {
        (gear == 1 ? s.DM1 : s.DM2) = 0;
        return true;
    }
    const BallDiameterRange range = ballDiameterRange(s, gear);
    if (!value || !std::isfinite(*value) || !range.holds(*value))
        return refuse(s, std::string("The ball diameter of the ") + gearName(gear) + " must be 0 (chosen by the rule)" +
                             (range.empty() ? std::string(": no ball touches its active flank.")
                                            : " or " + rangeText(range) + ", the balls that touch its active flank."));
    (gear == 1 ? s.DM1 : s.DM2) = *value;
    return true;
}

bool restoreBallDiameter(GearPairState& s, int gear, std::string_view text) {
    const auto value = readNumber(text);
    // Text that is no number, or an infinite or negative one, goes to the checked entry, which
    // shows the message. Other values are stored whatever the range.
    if (!value || !std::isfinite(*value) || *value < 0) return ballDiameterEntry(s, gear, text);
    (gear == 1 ? s.DM1 : s.DM2) = *value;
    return true;
}

std::string ballMeasurementProblem(const GearPairState& s, int gear) {
    const BallMeasurement balls = ballMeasurement(s, gear);
    const std::string digit = gear == 1 ? "1" : "2";
    const std::string result = balls.placed ? "MdK" + digit + " is measured with balls off the active flank."
                                            : "MdK" + digit + " cannot be measured.";
    // A ball chosen by the rule is a problem only when it finds no place. A typed one is judged by
    // the range, and its placing decides just how the message ends. An empty result means no
    // problem.
    if (balls.DMAutomatic) {
        if (balls.placed) return {};
        return std::string("The ball chosen by the rule finds no place on the flanks of the ") + gearName(gear) +
               "; " + result;
    }
    const BallDiameterRange range = ballDiameterRange(s, gear);
    if (range.holds(balls.DM)) return {};
    return "The ball diameter DM" + digit + " = " + fixed(balls.DM, 3) + " mm no longer fits the " + gearName(gear) +
           (range.empty() ? std::string(": no ball touches its active flank; ")
                          : ": " + rangeText(range) + " touch its active flank; ") +
           result;
}

} // namespace gerolan
