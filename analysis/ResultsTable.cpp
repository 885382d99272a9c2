// The results window's table as text: each quantity in words with its symbol and unit, for the
// pinion and the wheel side by side.
#include "analysis/ResultsTable.h"

#include "analysis/PairResults.h"
#include "core/Global.h"

namespace gerolan {

namespace {

// Turns the pair's state and its computed results into rows of finished text, one row for each
// quantity. resultRows calls pairResults once and builds the rows through small helpers: a fixed
// Quantity gives the words, symbol, unit and definition, and the helpers add the two values and a
// warning. A finished row holds nothing but strings, so rowName and tabSeparated need no state and
// work on rows from elsewhere as well. The table's order is the order in which resultRows adds the
// rows.
constexpr int kDecimals = 4;
constexpr const char* kMm = "mm";
constexpr const char* kNoUnit = "";
// Stands in for a value that was not measured. The span of an internal gear, for one, leaves Wk at
// 0, which would otherwise read as a real dimension.
const std::string kNotMeasured = "-";

std::string number(double value) { return fixed(value, kDecimals); }

// What a row is: its words, symbol, unit and definition.
struct Quantity {
    // The texts are string literals, which last for the whole program, so plain pointers are
    // enough; row copies them into the strings of a ResultRow.
    const char* words;
    const char* symbol;
    const char* unit;
    const char* definition;
};

const Quantity kReference{"Reference diameter", "d", kMm,
                          "The diameter of the circle on which the teeth have the tool's module and pressure angle."};
const Quantity kBase{"Base diameter", "db", kMm, "The diameter of the circle from which the involute flanks unwind."};
const Quantity kTip{"Tip diameter", "da", kMm, "The diameter of the circle through the tips of the teeth."};
const Quantity kRoot{"Root diameter", "df", kMm, "The diameter of the circle through the bottoms of the tooth spaces."};
const Quantity kWorking{"Working pitch diameter", "dw", kMm,
                        "The diameter of the circle on which the gear rolls on its mate at the working centre distance."};
const Quantity kForm{"Root form diameter", "dFf", kMm,
                     "The diameter at which the involute flank begins above the fillet the tool cuts at the root."};
const Quantity kShift{"Profile shift coefficient", "x", kNoUnit,
                      "The tool's shift from the reference circle in modules, positive away from the gear's centre."};
const Quantity kLeastShift{"Least profile shift coefficient without undercut", "xmin", kNoUnit,
                           "The profile shift coefficient below which the tool's tip cuts away the start of the involute."};
// The empty symbol and unit make rowName give the bare word "Undercut".
const Quantity kUndercut{"Undercut", "", kNoUnit,
                         "Whether the tool's tip cuts away the start of the involute flank at the root."};
const Quantity kThickness{"Normal tooth thickness", "sn", kMm,
                          "The arc thickness of a tooth on the reference circle, in the normal section."};
const Quantity kTipThickness{"Tip thickness", "san", kMm, "The arc thickness of a tooth on the tip circle, in the normal section."};
const Quantity kSpanTeeth{"Number of teeth spanned", "k", kNoUnit, "The number of teeth the span measurement's calliper spans."};
const Quantity kSpan{"Span measurement", "Wk", kMm,
                     "The distance between two parallel faces touching opposite flanks across k teeth, in the normal section."};
const Quantity kBall{"Ball diameter", "DM", kMm, "The diameter of the balls laid into two tooth spaces for the dimension over balls."};
const Quantity kOverBalls{"Dimension over balls", "MdK", kMm,
                          "The distance over two balls in opposite tooth spaces, between them for an internal wheel."};
const Quantity kChordal{"Chordal tooth thickness", "sc", kMm,
                        "The straight chord across a tooth at the reference circle, as a gear tooth calliper measures it."};
const Quantity kChordalHeight{"Chordal height", "hc", kMm,
                              "The height from the tip circle to the chord of the chordal tooth thickness."};
const Quantity kTransverseRatio{"Transverse contact ratio", "εα", kNoUnit,
                                "The mean number of tooth pairs in contact along the path of contact in the transverse plane."};
const Quantity kOverlapRatio{"Overlap ratio", "εβ", kNoUnit,
                             "What the helix adds to the contact ratio across the facewidth: b·sin β / (π·mn)."};
const Quantity kTotalRatio{"Total contact ratio", "εγ", kNoUnit, "The transverse contact ratio and the overlap ratio together."};

ResultRow row(const Quantity& q, std::string pinion, std::string wheel, std::string warning = {}) {
    // The order is that of ResultRow's members, with the definition after the warning. The members
    // are all strings, so two swapped entries would still compile.
    return {q.words, q.symbol, q.unit, std::move(pinion), std::move(wheel), std::move(warning), q.definition};
}

// Prints both values without asking whether they were measured; a quantity that can be missing
// passes its own texts to row instead.
ResultRow lengths(const Quantity& q, double pinion, double wheel) { return row(q, number(pinion), number(wheel)); }

// The separator appears only between two texts, so a single gear's warning stands alone and two
// empty ones stay empty.
std::string joined(const std::string& a, const std::string& b) {
    if (a.empty()) return b;
    if (b.empty()) return a;
    return a + "; " + b;
}

// An empty text means no warning, which joined relies on.
std::string gearWarning(const char* gear, bool on, const char* what) {
    return on ? std::string(gear) + ": " + what : std::string();
}

// The least tip thickness is sanMin*·mn, 0.2 mn unless set otherwise.
ResultRow tipRow(const PairResults& r, double sanMinStar, double mn) {
    // Built whether or not a tip is pointed; the flags decide whether it is shown. With sanMinStar
    // 0.2 and mn 2.5 the limit named is 0.5 mm. The flags themselves come from normalTipThickness,
    // so a change of the limit there has to be followed here.
    const std::string limit = "tip thinner than " + significant(sanMinStar) + " mn = " + number(sanMinStar * mn) + " mm (pointed tooth)";
    return row(kTipThickness, number(r.pinion.tip.san), number(r.wheel.tip.san),
               joined(gearWarning("pinion", r.pinion.tip.pointed, limit.c_str()), gearWarning("wheel", r.wheel.tip.pointed, limit.c_str())));
}

std::string spanText(const SpanMeasurement& span, double value) { return span.available ? number(value) : kNotMeasured; }

std::vector<ResultRow> spanRows(const PairResults& r) {
    const SpanMeasurement& p = r.pinion.span;
    const SpanMeasurement& w = r.wheel.span;
    const auto teeth = [](const SpanMeasurement& span) {
        // k is a double holding a whole number, hence no decimals. An entry of 4 gives "4 (set)";
        // an entry of 0 for which the rule finds 4 gives "4".
        return span.available ? fixed(span.k, 0) + (span.kAutomatic ? "" : " (set)") : kNotMeasured;
    };
    // One text covers the three causes that SpanMeasurement::warning() merges: too narrow a
    // facewidth, and measuring points below the form diameter or above the tip end. It goes on the
    // Wk row only, so it is not repeated beside k.
    const char* off = "span measurement too wide for the facewidth or off the active flank";
    return {row(kSpanTeeth, teeth(p), teeth(w)),
            row(kSpan, spanText(p, p.Wk), spanText(w, w.Wk),
                joined(gearWarning("pinion", p.available && p.warning(), off), gearWarning("wheel", w.available && w.warning(), off)))};
}

std::string ballText(const BallMeasurement& balls) { return balls.placed ? number(balls.MdK) : kNotMeasured; }

std::string ballWarning(const char* gear, const BallMeasurement& balls) {
    // Balls that are placed but touch outside the active flank still have their MdK shown with the
    // warning; balls without a place leave "-" there.
    return gearWarning(gear, balls.warning(),
                       balls.placed ? "balls touch outside the active flank" : "balls find no place on the flanks");
}

std::vector<ResultRow> ballRows(const PairResults& r) {
    const BallMeasurement& p = r.pinion.balls;
    const BallMeasurement& w = r.wheel.balls;
    // DM is printed even where the balls find no place, so the reader sees which ball the warning
    // is about.
    return {lengths(kBall, p.DM, w.DM), row(kOverBalls, ballText(p), ballText(w), joined(ballWarning("pinion", p), ballWarning("wheel", w)))};
}

// A value of the pair goes in the pinion's column. The wheel's stays empty, since "-" would say
// that something was not measured.
ResultRow pairRow(const Quantity& q, double value) { return row(q, number(value), ""); }

} // namespace

std::vector<ResultRow> resultRows(const GearPairState& s) {
    // Thicknesses and measurements are worked out here from the state, but the diameters, shifts
    // and epsAlpha are taken as they stand, so the recompute and its contact ratio must come
    // first.
    const PairResults r = pairResults(s);
    // Diameters keep the sign the state gives them; no magnitude is taken here, unlike in
    // spanMeasurementOf, which compares against the absolute form and tip diameters.
    std::vector<ResultRow> rows = {
        lengths(kReference, s.d1, s.d2),
        lengths(kBase, s.db1, s.db2),
        lengths(kTip, s.da1, s.da2),
        lengths(kRoot, s.df1, s.df2),
        lengths(kWorking, s.dw1, s.dw2),
        lengths(kForm, s.dFf1, s.dFf2),
        row(kShift, number(s.x1), number(s.x2)),
        row(kLeastShift, number(r.pinion.xmin), number(r.wheel.xmin)),
        row(kUndercut, r.pinion.undercut ? "yes" : "no", r.wheel.undercut ? "yes" : "no"),
        lengths(kThickness, r.pinion.sn, r.wheel.sn),
        tipRow(r, s.sanMinStar, s.mn),
    };
    // The returned vector lives until the loop ends, so its rows can be moved out rather than
    // copied.
    for (ResultRow& each : spanRows(r)) rows.push_back(std::move(each));
    for (ResultRow& each : ballRows(r)) rows.push_back(std::move(each));
    rows.push_back(lengths(kChordal, r.pinion.chordal.sc, r.wheel.chordal.sc));
    rows.push_back(lengths(kChordalHeight, r.pinion.chordal.hc, r.wheel.chordal.hc));
    rows.push_back(pairRow(kTransverseRatio, r.epsAlpha));
    rows.push_back(pairRow(kOverlapRatio, r.epsBeta));
    rows.push_back(pairRow(kTotalRatio, r.epsGamma));
    return rows;
}

std::string rowName(const ResultRow& row) {
    std::string name = row.quantity;
    if (!row.symbol.empty()) name += "  " + row.symbol;
    if (!row.unit.empty()) name += "  [" + row.unit + "]";
    return name;
}

std::string tabSeparated(const std::vector<ResultRow>& rows) {
    // These six columns must stay in step with the fields joined below; the definition is left
    // out. Nothing is escaped, so a tab or line break inside a row's text would shift the columns
    // or split the line.
    std::string text = "Quantity\tSymbol\tUnit\tPinion\tWheel\tWarning\n";
    for (const ResultRow& each : rows)
        text += each.quantity + '\t' + each.symbol + '\t' + each.unit + '\t' + each.pinion + '\t' + each.wheel + '\t' + each.warning + '\n';
    return text;
}

} // namespace gerolan
