// The calculation report's content: the gear pair, both gears, their tools and the settings as tables of quantities in words, and the messages of the recompute.
#include "report/ReportContent.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>

#include "analysis/ResultsTable.h"
#include "analysis/ToleranceRows.h"
#include "core/GeometryRecompute.h"
#include "core/Global.h"
#include "core/RefreshCycle.h"
#include "core/View.h"
#include "design/DesignOrder.h"

namespace gerolan {

namespace {

// Builds the calculation report as sections of tables, from a gear pair that it only reads. Inputs
// appear as the text typed, looked up by their command line names, while values taken from the
// state mostly pass through number() or degrees(). The result rows are computed once and split:
// those without a wheel value go to the gear pair section, the others to the gears section. A row
// carries one value or two, to match the column headings of its table. The messages come from
// another recompute on a private copy.
constexpr int kDecimals = 4;
constexpr const char* kMm = "mm";
constexpr const char* kDegrees = "°";
constexpr const char* kNoUnit = "";
constexpr const char* kByTheRule = "by the rule";

std::string number(double value) { return fixed(value, kDecimals); }
// Takes radians: 0.349066 becomes "20.0000".
std::string degrees(double radians) { return number(radians * 180 / kPi); }
std::string yesNo(bool on) { return on ? "yes" : "no"; }

// The inputs as they are typed into their controls, by their names on the command line: the
// values a design file keeps.
class TypedInputs {
public:
    explicit TypedInputs(const GearPairState& s) {
        for (const DesignEntry& entry : designEntries(s)) values_[entry.member->name] = entry.value;
    }
    std::string operator[](const std::string& name) const {
        // The map's own operator[] would insert a missing name and cannot be used on a const map.
        // A name without an entry gives an empty text and so a blank cell, with no error, which is
        // why the names written in the tables must match the design entries exactly.
        const auto found = values_.find(name);
        return found != values_.end() ? found->second : std::string();
    }
    // The value, or `zeroMeans` in words where 0 leaves the choice to the program.
    std::string orRule(const std::string& name, const std::string& zeroMeans = kByTheRule) const {
        // Only the exact text "0" is replaced: a k1 of "0" reads "by the rule", "3" stays "3", and
        // the empty text of an unknown name stays empty.
        const std::string value = (*this)[name];
        return value == "0" ? zeroMeans : value;
    }

private:
    std::map<std::string, std::string> values_;
};

// For tables with the single column "Value". The number of values must fit the table's headings,
// so rows from single() and both() are not mixed in one table.
ReportRow single(const char* quantity, const char* symbol, const char* unit, std::string value, std::string warning = {}) {
    return {quantity, symbol, unit, {std::move(value)}, std::move(warning)};
}

ReportRow both(const char* quantity, const char* symbol, const char* unit, std::string pinion, std::string wheel,
               std::string warning = {}) {
    return {quantity, symbol, unit, {std::move(pinion), std::move(wheel)}, std::move(warning)};
}

ReportRow fromResults(const ResultRow& r) {
    // An empty wheel text marks a value of the pair as a whole. This is the same test as in
    // isPairRow(), so a row has the number of values that its table expects.
    if (r.wheel.empty()) return {r.quantity, r.symbol, r.unit, {r.pinion}, r.warning};
    return {r.quantity, r.symbol, r.unit, {r.pinion, r.wheel}, r.warning};
}

std::string handInWords(const GearPairState& s) {
    // The state keeps the hand as a word: "leva" gives left, any other text right. At a helix
    // angle of 0 the hand is still shown, as in "left (spur pair, no helix)".
    const std::string hand = s.helixHand == "leva" ? "left" : "right";
    return s.beta == 0 ? hand + " (spur pair, no helix)" : hand;
}

std::string methodInWords(BacklashMethod method) {
    switch (method) {
    case BacklashMethod::Direct: return "direct input of the backlash";
    case BacklashMethod::ExtraAmc: return "by extra profile shift, the centre distance kept";
    case BacklashMethod::WheelShift: return "by shifting the wheels, the sum of the profile shifts kept";
    }
    return {};
}

std::string weakeningInWords(Weakening weakening) {
    switch (weakening) {
    case Weakening::Both: return "both gears alike";
    case Weakening::PinionOnly: return "only the pinion";
    case Weakening::WheelOnly: return "only the wheel";
    }
    return {};
}

std::string technologyInWords(BacklashTechnology technology) {
    return technology == BacklashTechnology::WidenCutter ? "a widened cutter, with its chamfer and protuberance"
                                                         : "regrinding of the involute";
}

std::string positionInWords(int position) {
    static const char* const positions[] = {"basic position 1", "basic position 2", "starting point of contact",
                                            "pitch point", "end point of contact"};
    // The range test guards the array: 3 gives "pitch point", while 7 lies beyond the five names
    // and is shown as "7".
    return position >= 0 && position < 5 ? positions[position] : std::to_string(position);
}

bool isPairRow(const ResultRow& r) { return r.wheel.empty(); }

std::vector<ReportRow> pairResultRows(const std::vector<ResultRow>& results) {
    std::vector<ReportRow> rows;
    for (const ResultRow& r : results)
        if (isPairRow(r)) rows.push_back(fromResults(r));
    return rows;
}

std::vector<ReportRow> centreDistanceRows(const GearPairState& s) {
    std::vector<ReportRow> rows = {
        single("Reference centre distance", "ad", kMm, number(s.ad)),
        single("Working centre distance of the profile shifts", "aw", kMm, number(s.a)),
        single("Centre distance used", "a", kMm, number(s.aUsed)),
    };
    if (s.method != BacklashMethod::Direct)
        rows.push_back(single("Centre distance without backlash", "", kMm, number(s.aNoBacklash)));
    rows.push_back(single("Working transverse pressure angle", "αwt", kDegrees, degrees(s.alfawtUsed)));
    return rows;
}

ReportSection gearPairSection(const GearPairState& s, const TypedInputs& typed, const std::vector<ResultRow>& results) {
    const std::string beyond = sumBeyondCritical(s, s.xlim) ? "the sum lies beyond its critical value" : "";
    // z2 is negative for an internal wheel, so its sign gives the kind of pair and its size the
    // ratio: z1 = 20 and z2 = -60 give "internal" and "3.0000". Texts from typed keep the digits
    // of the input, those from s show the computed state.
    std::vector<ReportRow> rows = {
        single("Number of teeth of the pinion", "z1", kNoUnit, typed["z1"]),
        single("Number of teeth of the wheel (negative for an internal wheel)", "z2", kNoUnit, typed["z2"]),
        single("Kind of gear pair", "", kNoUnit, s.z2 < 0 ? "internal" : "external"),
        single("Gear ratio", "u", kNoUnit, number(std::fabs(s.z2) / s.z1)),
        single("Normal module", "mn", kMm, typed["mn"]),
        single("Normal pressure angle", "αn", kDegrees, typed["alfanDeg"]),
        single("Helix angle at the reference cylinder", "β", kDegrees, typed["betaDeg"]),
        single("Hand of the helix", "", kNoUnit, handInWords(s)),
        single("Base helix angle", "βb", kDegrees, degrees(s.betab)),
        single("Transverse module", "mt", kMm, number(s.mt)),
        single("Transverse pressure angle", "αt", kDegrees, degrees(s.alfat)),
    };
    for (ReportRow& row : centreDistanceRows(s)) rows.push_back(std::move(row));
    rows.push_back(single("Sum of the profile shift coefficients", "x1 + x2", kNoUnit, number(s.x1 + s.x2), beyond));
    rows.push_back(single("Critical sum of the profile shift coefficients", "xlim", kNoUnit, number(s.xlim)));
    rows.push_back(single("Tip shortening factor", "k", kNoUnit, number(s.k)));
    rows.push_back(single("Facewidth", "b", kMm, typed["facewidth"]));
    for (ReportRow& row : pairResultRows(results)) rows.push_back(std::move(row));
    rows.push_back(single("Normal backlash", "jn", kMm, typed["jn"]));
    rows.push_back(single("Method of making the backlash", "", kNoUnit, methodInWords(s.method)));
    rows.push_back(single("Teeth weakened for the backlash", "", kNoUnit, weakeningInWords(s.weakening)));
    rows.push_back(single("Technology of the weakening", "", kNoUnit, technologyInWords(s.technology)));
    return {"Gear pair", {{"", {"Value"}, std::move(rows)}}};
}

// The gears' own inputs and heights, which the results window does not show.
std::vector<ReportRow> gearInputRows(const GearPairState& s, const TypedInputs& typed) {
    const auto tipGiven = [](bool typedTip) { return typedTip ? std::string("typed") : std::string("from the addendum"); };
    return {
        both("Tip diameter given", "", kNoUnit, tipGiven(s.da1Typed != 0), tipGiven(s.da2Typed != 0)),
        both("Addendum factor", "ha*", kNoUnit, typed["ha1*"], typed["ha2*"]),
        both("Tip clearance factor", "c*", kNoUnit, typed["c1*"], typed["c2*"]),
        both("Root rounding radius factor", "ρfP*", kNoUnit, typed["rof1*"], typed["rof2*"]),
        both("Addendum", "ha", kMm, number(s.ha1), number(s.ha2)),
        both("Dedendum", "hf", kMm, number(s.hf1), number(s.hf2)),
    };
}

// A value shown to four decimals, followed by the value typed where that has more digits.
std::string withTypedDigits(const std::string& shown, const std::string& typed) {
    // Compared as numbers, so trailing zeros do not count: "0.5000" with "0.5" typed stays as it
    // is, while "0.1235" with "0.12345" typed becomes "0.1235 (typed 0.12345)".
    if (typed.empty() || std::strtod(typed.c_str(), nullptr) == std::strtod(shown.c_str(), nullptr)) return shown;
    return shown + " (typed " + typed + ")";
}

ReportRow withTypedDigits(ReportRow row, const std::string& pinion, const std::string& wheel) {
    // Needs a row with two values, since at() throws std::out_of_range on a shorter one.
    // gearsSection() calls this only after it has removed the rows of the pair.
    row.values = {withTypedDigits(row.values.at(0), pinion), withTypedDigits(row.values.at(1), wheel)};
    return row;
}

// The rows are known by the texts that resultRows() gives them, so changing one of these symbols
// or the word "Undercut" there would take the row out of the leading group.
bool isProfileShiftRow(const ResultRow& r) { return r.symbol == "x" || r.symbol == "xmin" || r.quantity == "Undercut"; }

// The results window's rows of each gear, the profile shift first (with every digit typed),
// the gears' inputs before the tooth thicknesses.
ReportSection gearsSection(const GearPairState& s, const TypedInputs& typed, std::vector<ResultRow> results) {
    // The list is this function's own copy, so it can be cut and reordered while the caller's
    // stays whole. What is left has a value for each gear and fits the two columns.
    std::erase_if(results, isPairRow);
    // Stable, so both groups keep their order: rows with the symbols sn, x, da, xmin would become
    // x, xmin, sn, da.
    std::stable_partition(results.begin(), results.end(), isProfileShiftRow);
    std::vector<ReportRow> rows;
    for (const ResultRow& r : results) {
        // The row with the symbol sn is the marker for the gears' own inputs, which go in just
        // before it; without such a row they would not appear.
        if (r.symbol == "sn")
            for (ReportRow& input : gearInputRows(s, typed)) rows.push_back(std::move(input));
        rows.push_back(r.symbol == "x" ? withTypedDigits(fromResults(r), typed["x1"], typed["x2"]) : fromResults(r));
    }
    return {"Gears", {{"", {"Pinion", "Wheel"}, std::move(rows)}}};
}

// A tool's option: its values as typed, marked where the option is off.
std::string optionValue(const std::string& value, bool on, const char* off) { return on ? value : value + " (" + off + ")"; }

std::string noSolution(const GearPairState& s) {
    // The case of both gears comes first, since either of the single tests would return with only
    // one of them named. A flag for no solution counts only while that gear's protuberance is on.
    if (s.protub1On && s.noSolution1 && s.protub2On && s.noSolution2) return "pinion and wheel: the protuberance has no solution";
    if (s.protub1On && s.noSolution1) return "pinion: the protuberance has no solution";
    if (s.protub2On && s.noSolution2) return "wheel: the protuberance has no solution";
    return {};
}

ReportTable rackTable(const GearPairState& s, const TypedInputs& typed) {
    const bool c1 = s.chamfer1On != 0, c2 = s.chamfer2On != 0, p1 = s.protub1On != 0, p2 = s.protub2On != 0;
    // Keeps the typed value in sight when its option is off: a height factor of "0.6" without a
    // chamfer reads "0.6 (no chamfer)".
    const auto option = [&](const char* name, bool on, const char* off) { return optionValue(typed[name], on, off); };
    const char* noChamfer = "no chamfer";
    const char* noProtuberance = "no protuberance";
    // The starred factors are multiples of the normal module, so the rows in mm multiply by mn: a
    // factor of 1.25 with mn = 2 gives "2.5000". A protuberance without a solution is named as the
    // warning of the row that says whether there is one.
    std::vector<ReportRow> rows = {
        both("Addendum factor", "haP*", kNoUnit, typed["haP01*"], typed["haP02*"]),
        both("Addendum", "haP", kMm, number(s.haP01Star * s.mn), number(s.haP02Star * s.mn)),
        both("Crest radius factor", "ρaP*", kNoUnit, typed["rhoaP01*"], typed["rhoaP02*"]),
        both("Crest radius", "ρaP", kMm, number(s.rhoaP01Star * s.mn), number(s.rhoaP02Star * s.mn)),
        both("Tip chamfer", "", kNoUnit, c1 ? "yes" : "none", c2 ? "yes" : "none"),
        both("Height factor of the chamfering edge", "hFfP*", kNoUnit, option("hFfP01*", c1, noChamfer),
             option("hFfP02*", c2, noChamfer)),
        both("Angle of the chamfering edge", "αKP", kDegrees, option("alfaKP01Deg", c1, noChamfer),
             option("alfaKP02Deg", c2, noChamfer)),
        both("Protuberance", "", kNoUnit, p1 ? "yes" : "none", p2 ? "yes" : "none", noSolution(s)),
        both("Height factor of the protuberance", "hFaP*", kNoUnit, option("hFaP01*", p1, noProtuberance),
             option("hFaP02*", p2, noProtuberance)),
        both("Protuberance size", "prP", kMm, option("prP01", p1, noProtuberance), option("prP02", p2, noProtuberance)),
    };
    // The caption for an internal wheel points to a table below, so this test must agree with the
    // one in toolsSection() that adds the cutter's table.
    const char* caption = s.z2 < 0 ? "Basic rack of each gear (the internal wheel is cut by the shaper cutter below)"
                                   : "Basic rack of each gear";
    return {caption, {"Pinion", "Wheel"}, std::move(rows)};
}

ReportTable cutterTable(const GearPairState& s, const TypedInputs& typed) {
    return {"Shaper cutter of the internal wheel",
            {"Value"},
            {
                single("Number of teeth of the cutter", "z0", kNoUnit, typed["z0"]),
                single("Profile shift coefficient of the cutter", "x0", kNoUnit, typed["x0"]),
                single("Tip rounding radius factor as typed", "ρa0*", kNoUnit, typed["rhoa0*"]),
                single("Fully rounded tip", "", kNoUnit, yesNo(s.fullyRounded0 != 0)),
                single("Tip rounding radius", "ρa0", kMm, number(s.rhoa0)),
                single("Reference diameter of the cutter", "d0", kMm, number(s.d0)),
                single("Base diameter of the cutter", "db0", kMm, number(s.db0)),
                single("Tip diameter of the cutter", "da0", kMm, number(s.da0)),
                single("Centre distance of the cutter and the wheel", "a0", kMm, number(s.a0)),
                single("Working pressure angle of the cutter and the wheel", "αw0", kDegrees, degrees(s.alfaw0)),
            }};
}

ReportSection toolsSection(const GearPairState& s, const TypedInputs& typed) {
    ReportSection tools{"Tools", {rackTable(s, typed)}};
    if (s.z2 < 0) tools.tables.push_back(cutterTable(s, typed));
    return tools;
}

std::string mapRange(const TypedInputs& typed, const std::string& min, const std::string& max, const char* x) {
    // Two limits of "0" stand for a range around the pair's own value and are put in words. A
    // single "0" is an ordinary limit: "0" and "0.8" read "0 to 0.8".
    if (typed[min] == "0" && typed[max] == "0") return std::string("the pair's ") + x + " ± 1";
    return typed[min] + " to " + typed[max];
}

ReportSection settingsSection(const GearPairState& s, const TypedInputs& typed) {
    const ReportTable drawing{"Drawing", {"Value"}, {
        single("Rotation step of the pinion", "ω", kDegrees, typed["omega"]),
        single("Points on each fillet", "", kNoUnit, typed["np"]),
        single("Points on each involute", "", kNoUnit, typed["n"]),
        single("Pinion teeth drawn", "", kNoUnit, typed["drawnTeeth1"]),
        single("Wheel teeth drawn", "", kNoUnit, typed["drawnTeeth2"]),
        single("Position of the teeth", "", kNoUnit, positionInWords(s.teethPosition)),
        single("Slices of the teeth in the space task", "", kNoUnit, typed.orRule("nLam", "none (plane task)")),
    }};
    const ReportTable inspection{"Inspection", {"Pinion", "Wheel"}, {
        both("Teeth spanned by the span measurement, as set", "k", kNoUnit, typed.orRule("k1"), typed.orRule("k2")),
        both("Ball diameter, as set", "DM", kMm, typed.orRule("DM1"), typed.orRule("DM2")),
    }};
    // The words for a 0 are plain text here, so the 201 nodes and the root diameter + 6 mn must be
    // kept in step with the code that applies those rules. The tolerance goes through
    // significant(), since the four decimals of number() would show 0.00001 as "0.0000".
    const ReportTable exports{"Results, exports and the design map", {"Value"}, {
        single("Least tip thickness factor, below which a tip is pointed", "san,min*", kNoUnit, typed["sanMin*"]),
        single("Rim diameter of the internal wheel's ring", "", kMm, typed.orRule("rimDiameter2", "by the rule: the root diameter + 6 mn")),
        single("Tolerance of the DXF and STEP curves", "", kMm, significant(s.exportTolerance)),
        single("Range of the pinion's profile shift coefficient on the design map", "", kNoUnit,
               mapRange(typed, "mapX1Min", "mapX1Max", "x1")),
        single("Range of the wheel's profile shift coefficient on the design map", "", kNoUnit,
               mapRange(typed, "mapX2Min", "mapX2Max", "x2")),
        single("Nodes along each axis of the design map", "", kNoUnit, typed.orRule("mapNodes", "201")),
    }};
    return {"Settings", {drawing, inspection, exports}};
}

// Serves as the view of the copy in recomputeMessages() and keeps the messages in the order in
// which they are shown.
class MessageCollector final : public View {
public:
    std::vector<std::pair<std::string, std::string>> messages;
    void showMessage(std::string_view caption, std::string_view text) override {
        // The views point at text owned by the caller, so it is copied into strings before the
        // call returns.
        messages.emplace_back(std::string(caption), std::string(text));
    }
};

// The pair recomputed once more on a copy: what its recompute says, the program's state untouched.
std::vector<std::pair<std::string, std::string>> recomputeMessages(const GearPairState& s) {
    GearPairState copy = s;
    MessageCollector collector;
    // The copy starts with the view pointer of the original pair. It must be replaced before the
    // recompute, or the messages would go to that view and not into the report.
    copy.view = &collector;
    // A critical sum is said once per excursion in the window; the report says it again.
    copy.xlimLowReported = copy.xlimHighReported = copy.xlim0Reported = 0;
    recomputeGeometry(copy);
    updateContactRatio(copy);
    return collector.messages;
}

} // namespace

// The limits the allowances give: each gear's at its upper and lower thickness, then the pair's
// centre distance allowances and backlash range, the jam warning under its smallest backlash.
ReportSection tolerancesSection(const GearPairState& s) {
    std::vector<ReportRow> gears, pair;
    // One pass sorts the rows by whether they have a wheel value, and both tables keep the order
    // of toleranceRows().
    for (const ResultRow& r : toleranceRows(s)) (isPairRow(r) ? pair : gears).push_back(fromResults(r));
    return {"Tolerances", {{"Each gear", {"Pinion", "Wheel"}, std::move(gears)}, {"The pair", {"Value"}, std::move(pair)}}};
}

// The table of each gear's drawing, one block per gear.
ReportSection drawingDataSection(const GearPairState& s) {
    std::vector<ReportRow> pinion, wheel;
    // Each row is split in two with the same quantity, symbol and unit, one holding the pinion's
    // value and one the wheel's, so the two tables have the same length and order.
    for (const ResultRow& r : drawingDataRows(s)) {
        pinion.push_back(single(r.quantity.c_str(), r.symbol.c_str(), r.unit.c_str(), r.pinion));
        wheel.push_back(single(r.quantity.c_str(), r.symbol.c_str(), r.unit.c_str(), r.wheel));
    }
    return {"Drawing data", {{"Drawing data of the pinion", {"Value"}, std::move(pinion)},
                             {"Drawing data of the wheel", {"Value"}, std::move(wheel)}}};
}

ReportContent reportContent(const GearPairState& s) {
    const TypedInputs typed(s);
    const std::vector<ResultRow> results = resultRows(s);
    // The sections stand in the content in the order of this list. The messages are gathered last
    // and on a copy, so the sections all read the same unchanged state.
    return {{gearPairSection(s, typed, results), gearsSection(s, typed, results), toolsSection(s, typed),
             settingsSection(s, typed), tolerancesSection(s), drawingDataSection(s)},
            recomputeMessages(s)};
}

} // namespace gerolan
