// The data table that the drawing of each gear carries: the gear, its tooth thickness and inspection dimensions with their limits, its mate and the centre distance.
#include "analysis/DrawingData.h"

#include <cmath>

#include "analysis/BallMeasurement.h"
#include "analysis/SpanMeasurement.h"
#include "analysis/Tolerances.h"
#include "analysis/ToothThickness.h"
#include "core/Global.h"

namespace gerolan {

namespace {

constexpr int kDecimals = 4;

// NaN and infinity become an empty field, the table's sign for a quantity that does not apply.
std::string length(double value) { return std::isfinite(value) ? fixed(value, kDecimals) : std::string(); }
std::string whole(double value) { return fixed(value, 0); }

// The hand of the pinion's helix as chosen; an external wheel's is the opposite one, an internal
// wheel's the same.
std::string helixHandOf(const GearPairState& s, int gear) {
    // A spur gear has no hand, so the chosen one is ignored when beta is exactly 0.
    if (s.beta == 0) return "spur";
    // Any other text counts as left.
    const bool right = s.helixHand == "prava";
    const bool opposite = gear == 2 && s.z2 > 0;
    // The comparison turns the hand over when the gear is the opposite one. With a right-hand
    // pinion, an external wheel gives true != true, so "left"; an internal wheel (z2 below 0)
    // gives true != false, so "right".
    return right != opposite ? "right" : "left";
}

struct GearColumn {
    std::string z, x, d, da, df, sn, Asne, Asni, k, WkMax, WkMin, DM, MdKMax, MdKMin, hand, mate;
};

// The limits passed in must be those of the same gear, since nothing here checks that they belong
// together.
GearColumn columnOf(const GearPairState& s, int gear, const GearLimits& limits) {
    const bool pinion = gear == 1;
    const SpanMeasurement span = spanMeasurement(s, gear);
    GearColumn c;
    c.z = whole(pinion ? s.z1 : s.z2);
    c.x = fixed(pinion ? s.x1 : s.x2, kDecimals);
    // Diameters are printed without their sign, while the number of teeth keeps its own: a value
    // below 0 is how the table marks an internal wheel.
    c.d = length(std::fabs(pinion ? s.d1 : s.d2));
    c.da = length(std::fabs(pinion ? s.da1 : s.da2));
    c.df = length(std::fabs(pinion ? s.df1 : s.df2));
    // This is the thickness of the tooth as cut; the allowances follow as separate rows and are
    // not included in it.
    c.sn = length(cutTooth(s, gear).sn);
    c.Asne = length(pinion ? s.Asne1 : s.Asne2);
    c.Asni = length(pinion ? s.Asni1 : s.Asni2);
    // The number of teeth and both limits are filled in together or all left empty, so the drawing
    // never shows a span count without its measurements.
    if (limits.spanAvailable) {
        c.k = whole(span.k);
        c.WkMax = length(limits.WkMax);
        c.WkMin = length(limits.WkMin);
    }
    // The diameter is the entered one, or the automatic one when the entry is 0. It is known even
    // when the ball cannot be placed in the space.
    c.DM = length(ballMeasurement(s, gear).DM);
    c.MdKMax = length(limits.MdKMax);
    c.MdKMin = length(limits.MdKMin);
    c.hand = helixHandOf(s, gear);
    c.mate = whole(pinion ? s.z2 : s.z1);
    return c;
}

// A field as it stands, or quoted with its quotes doubled where it holds a separator.
std::string csvField(const std::string& field) {
    // Quotes inside a quoted field are doubled, so 5" pin becomes "5"" pin". Fields without a
    // comma, quote or line break pass unchanged.
    if (field.find_first_of(",\"\r\n") == std::string::npos) return field;
    std::string quoted = "\"";
    for (const char c : field) {
        if (c == '"') quoted += '"';
        quoted += c;
    }
    return quoted + '"';
}

} // namespace

// Both columns draw on one set of tolerance results, so their limits belong to the same state of
// the pair.
std::vector<DrawingRow> drawingData(const GearPairState& s) {
    const ToleranceResults limits = toleranceResults(s);
    const GearColumn p = columnOf(s, 1, limits.pinion), w = columnOf(s, 2, limits.wheel);
    // Values of the pair as a whole are formatted once and repeated in both columns, so each
    // gear's drawing is complete by itself.
    const std::string mn = length(s.mn), alfan = fixed(s.alfanDeg, kDecimals), beta = fixed(s.betaDeg, kDecimals);
    const std::string a = length(std::fabs(s.aUsed)), Aae = length(s.Aae), Aai = length(s.Aai);
    // The CSV keeps this order of rows. Two rows share the symbol z, so a reader has to tell them
    // apart by the quantity's words.
    return {
        {"Number of teeth (below 0: internal)", "z", "", p.z, w.z},
        {"Normal module", "mn", "mm", mn, mn},
        {"Normal pressure angle", "αn", "°", alfan, alfan},
        {"Helix angle", "β", "°", beta, beta},
        {"Hand of the helix", "", "", p.hand, w.hand},
        {"Profile shift coefficient", "x", "", p.x, w.x},
        {"Reference diameter", "d", "mm", p.d, w.d},
        {"Tip diameter", "da", "mm", p.da, w.da},
        {"Root diameter", "df", "mm", p.df, w.df},
        {"Normal tooth thickness at the reference circle", "sn", "mm", p.sn, w.sn},
        {"Upper allowance of the tooth thickness", "Asne", "mm", p.Asne, w.Asne},
        {"Lower allowance of the tooth thickness", "Asni", "mm", p.Asni, w.Asni},
        {"Teeth spanned", "k", "", p.k, w.k},
        {"Span measurement at the upper thickness", "Wk max", "mm", p.WkMax, w.WkMax},
        {"Span measurement at the lower thickness", "Wk min", "mm", p.WkMin, w.WkMin},
        {"Ball diameter", "DM", "mm", p.DM, w.DM},
        {"Dimension over balls (between, internal) at the upper thickness", "MdK max", "mm", p.MdKMax, w.MdKMax},
        {"Dimension over balls (between, internal) at the lower thickness", "MdK min", "mm", p.MdKMin, w.MdKMin},
        {"Number of teeth of the mating gear", "z", "", p.mate, w.mate},
        {"Centre distance", "a", "mm", a, a},
        {"Upper allowance of the centre distance", "Aae", "mm", Aae, Aae},
        {"Lower allowance of the centre distance", "Aai", "mm", Aai, Aai},
    };
}

std::string drawingDataCsv(const std::vector<DrawingRow>& rows) {
    std::string text = "quantity,symbol,unit,pinion,wheel\r\n";
    // The fields are written in the order of the header above, and the two must change together.
    // Every row ends with CR LF, the last one included.
    for (const DrawingRow& row : rows)
        text += csvField(row.quantity) + ',' + csvField(row.symbol) + ',' + csvField(row.unit) + ',' +
                csvField(row.pinion) + ',' + csvField(row.wheel) + "\r\n";
    return text;
}

} // namespace gerolan
