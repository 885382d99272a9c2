// The rim of an internal wheel in the CAD exports: the circle that closes its ring outside the toothing.
#include "cad/RimDiameter.h"

#include <cmath>

#include "core/Global.h"
#include "core/View.h"

namespace gerolan {

namespace {

// Three modules of rim on either side of the root circle.
constexpr double kDefaultRimModules = 6;
// A ring wider than this many tip diameters is no gear's rim; its solid would hold coordinates that
// CAD readers cannot take.
constexpr double kLargestRimTipDiameters = 100;

std::string rootCircleText(const GearPairState& s) { return fixed(std::fabs(s.df2), 3) + " mm"; }

bool enclosesRootCircle(const GearPairState& s, double diameter) { return diameter > std::fabs(s.df2); }

double largestRimDiameter(const GearPairState& s) { return kLargestRimTipDiameters * std::fabs(s.da2); }

} // namespace

double defaultRimDiameter(const GearPairState& s) { return std::fabs(s.df2) + kDefaultRimModules * s.mn; }

double rimDiameterInForce(const GearPairState& s) {
    return s.rimDiameter2 > 0 ? s.rimDiameter2 : defaultRimDiameter(s);
}

bool rimDiameterEntry(GearPairState& s, std::string_view text) {
    const auto value = readNumber(text);
    if (!value || !std::isfinite(*value) || *value < 0) {
        s.view->showMessage(kErrorCaption, "Invalid input of the rim diameter");
        return false;
    }
    if (*value > 0 && !enclosesRootCircle(s, *value)) {
        s.view->showMessage(kErrorCaption, "The rim diameter must be greater than the root diameter of the wheel, " +
                                               rootCircleText(s) + ".");
        return false;
    }
    if (*value > largestRimDiameter(s)) {
        s.view->showMessage(kErrorCaption, "The rim diameter must be at most 100 times the tip diameter of the wheel, " +
                                               fixed(largestRimDiameter(s), 3) + " mm.");
        return false;
    }
    s.rimDiameter2 = *value;
    return true;
}

} // namespace gerolan
