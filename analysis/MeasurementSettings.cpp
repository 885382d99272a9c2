// The entries of the inspection settings: the teeth spanned for Wk and the ball diameter for MdK.
#include "analysis/MeasurementSettings.h"

#include <cmath>
#include <string>

#include "core/Global.h"
#include "core/View.h"

namespace gerolan {

namespace {

// Takes a typed inspection setting for one gear: the text is parsed and checked first, and the
// state is written only when the value passes. Otherwise refuse shows an error naming the gear and
// the permitted values, so s.view must not be null.
const char* gearName(int gear) { return gear == 1 ? "pinion" : "wheel"; }

bool refuse(GearPairState& s, const std::string& text) {
    s.view->showMessage(kErrorCaption, text);
    return false;
}

} // namespace

bool spanTeethEntry(GearPairState& s, int gear, std::string_view text) {
    const double teeth = std::fabs(gear == 1 ? s.z1 : s.z2);
    const auto value = readWholeNumber(text);
    // 0 passes whatever the tooth count. The count is taken as a magnitude, so z2 = -40 permits 1
    // to 39.
    if (!value || *value < 0 || (*value > 0 && *value > teeth - 1))
        return refuse(s, std::string("The number of teeth spanned on the ") + gearName(gear) +
                             " must be 0 (chosen by the rule) or a whole number from 1 to " +
                             std::to_string(static_cast<long>(teeth) - 1) + ".");
    (gear == 1 ? s.k1 : s.k2) = *value;
    return true;
}

bool ballDiameterEntry(GearPairState& s, int gear, std::string_view text) {
    const auto value = readNumber(text);
    // Not a number compares false with 0, so the finite test is what stops it.
    if (!value || !std::isfinite(*value) || *value < 0)
        return refuse(s, std::string("The ball diameter of the ") + gearName(gear) +
                             " must be 0 (chosen by the rule) or a diameter above 0 mm.");
    (gear == 1 ? s.DM1 : s.DM2) = *value;
    return true;
}

} // namespace gerolan
