// The span measurement (base tangent length) of an external gear over k teeth, in the normal section, with its warnings.
#pragma once

#include "analysis/ToothThickness.h"
#include "core/GearPairState.h"

namespace gerolan {

// The facewidth must exceed Wk * sin(betab) by this much for the anvils to bear (mm).
inline constexpr double kSpanFacewidthMargin = 5.0;

struct SpanMeasurement {
    bool available = false;  // external gears only
    double k = 0;            // teeth spanned
    bool kAutomatic = true;  // k chosen by the rule (the entry k1 / k2 is 0)
    double Wk = 0;           // base tangent length in the normal section (mm)
    // Diameter of the two measuring points when the anvils touch symmetrically (mm).
    double dMeasuring = 0;
    bool facewidthTooNarrow = false;  // facewidth < Wk * sin(betab) + kSpanFacewidthMargin
    bool belowForm = false;           // measuring points below the form diameter dFf
    bool aboveTipEnd = false;         // measuring points above the start of the tip chamfer (or the tip)
    bool warning() const { return facewidthTooNarrow || belowForm || aboveTipEnd; }
};

// The number of teeth whose measuring points lie nearest the diameter d + 2*x*mn, rounded to the
// nearest whole number and kept within 1..|z|-1.
double automaticSpanTeeth(const GearPairState& s, int gear);

// Gear 1 or 2 as cut, over k1 / k2 teeth, or over the automatic number when that is 0.
SpanMeasurement spanMeasurement(const GearPairState& s, int gear);

// The same teeth spanned on the gear's tooth `tooth` (the tooth as cut, thickened or thinned).
SpanMeasurement spanMeasurementOf(const GearPairState& s, int gear, const CutTooth& tooth);

} // namespace gerolan
