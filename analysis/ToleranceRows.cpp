// The results window's and the report's parts beyond the results: the limits that the allowances
// give, and the drawing data, as rows of the results' table.
#include "analysis/ToleranceRows.h"

#include <cmath>
#include <string>

#include "analysis/DrawingData.h"
#include "analysis/Tolerances.h"
#include "core/Global.h"

namespace gerolan {

namespace {

// Builds two more lists of ResultRow from the pair's state. toleranceRows calls toleranceResults
// once and lays out the allowances, each gear's dimensions at both thickness limits and the
// backlash. A dimension a gear lacks travels through the helpers as not-a-number and becomes "-"
// only in length, so the steps between need no case for it. drawingDataRows uses none of these
// helpers, because drawingData hands over its rows with their units and values already set.
constexpr int kDecimals = 4;
const std::string kNotMeasured = "-";

// Infinite values become "-" as well as not-a-number.
std::string length(double value) { return std::isfinite(value) ? fixed(value, kDecimals) : kNotMeasured; }

// The unit is fixed to mm, so only lengths may go through here or through pairRow.
ResultRow gearRow(const char* quantity, const char* symbol, double pinion, double wheel, const char* definition) {
    return {quantity, symbol, "mm", length(pinion), length(wheel), {}, definition};
}

ResultRow pairRow(const char* quantity, const char* symbol, double value, const char* definition, std::string warning = {}) {
    return {quantity, symbol, "mm", length(value), "", std::move(warning), definition};
}

// A dimension of each gear at its upper and lower thickness; "-" where the gear has none.
std::vector<ResultRow> limitRows(const char* words, const char* symbol, double GearLimits::*upper, double GearLimits::*lower,
                                 const GearLimits& p, const GearLimits& w, bool pinionHas, bool wheelHas, const char* definition) {
    // Without this the value of a dimension the gear does not have would be printed as if
    // measured. With pinionHas true and wheelHas false the row shows a number for the pinion and
    // "-" for the wheel.
    const auto at = [](bool has, double value) { return has ? value : NAN; };
    const std::string upperWords = std::string(words) + " at the upper thickness", lowerWords = std::string(words) + " at the lower thickness";
    // "max" and "min" name the thickness limit the value belongs to; the two values are not
    // compared or sorted here.
    const std::string upperSymbol = std::string(symbol) + " max", lowerSymbol = std::string(symbol) + " min";
    // The member pointers read the same field from both gears, so one function serves sn, Wk, MdK
    // and sc. gearRow copies the texts into the row's strings, so the c_str() pointers are done
    // with before these local strings end.
    return {gearRow(upperWords.c_str(), upperSymbol.c_str(), at(pinionHas, p.*upper), at(wheelHas, w.*upper), definition),
            gearRow(lowerWords.c_str(), lowerSymbol.c_str(), at(pinionHas, p.*lower), at(wheelHas, w.*lower), definition)};
}

// Takes the rows by value, so the result of limitRows is moved in and its strings are not copied.
void append(std::vector<ResultRow>& rows, std::vector<ResultRow> more) {
    for (ResultRow& row : more) rows.push_back(std::move(row));
}

} // namespace

std::vector<ResultRow> toleranceRows(const GearPairState& s) {
    const ToleranceResults r = toleranceResults(s);
    // The allowances come straight from the state with their sign: Asne -0.05 and Asni -0.10 mean
    // a tooth 0.05 to 0.10 mm thinner than as cut.
    std::vector<ResultRow> rows = {
        gearRow("Upper allowance of the tooth thickness", "Asne", s.Asne1, s.Asne2,
                "The largest amount the normal tooth thickness at the reference circle may exceed the tooth as cut."),
        gearRow("Lower allowance of the tooth thickness", "Asni", s.Asni1, s.Asni2,
                "The amount, usually below 0, the normal tooth thickness at the reference circle may fall short of the tooth as cut."),
    };
    append(rows, limitRows("Normal tooth thickness", "sn", &GearLimits::snMax, &GearLimits::snMin, r.pinion, r.wheel, true, true,
                           "The arc thickness of a tooth on the reference circle, in the normal section, at its allowance."));
    // Span and balls pass the flags from toleranceResults, since either gear may lack them; sn and
    // sc pass true for both gears.
    append(rows, limitRows("Span measurement", "Wk", &GearLimits::WkMax, &GearLimits::WkMin, r.pinion, r.wheel,
                           r.pinion.spanAvailable, r.wheel.spanAvailable,
                           "The span over the same k teeth, between parallel faces on opposite flanks, at the thickness's allowance."));
    append(rows, limitRows("Dimension over balls", "MdK", &GearLimits::MdKMax, &GearLimits::MdKMin, r.pinion, r.wheel,
                           r.pinion.ballsPlaced, r.wheel.ballsPlaced,
                           "The distance over the same balls in opposite tooth spaces (between them, internal), at the thickness's allowance."));
    append(rows, limitRows("Chordal tooth thickness", "sc", &GearLimits::scMax, &GearLimits::scMin, r.pinion, r.wheel, true, true,
                           "The straight chord across a tooth at the reference circle, at the thickness's allowance."));
    rows.push_back(pairRow("Upper allowance of the centre distance", "Aae", s.Aae,
                           "The largest amount the centre distance may exceed the one the pair uses."));
    rows.push_back(pairRow("Lower allowance of the centre distance", "Aai", s.Aai,
                           "The amount, usually below 0, the centre distance may fall short of the one the pair uses."));
    // The only row here with a warning. jamWarning works from the state itself, not from r, and
    // its text is not repeated at the smallest normal backlash.
    rows.push_back(pairRow("Smallest circumferential backlash", "jt min", r.backlash.jtMin,
                           "The least play along the working pitch circle over every combination of the thickness and centre distance limits.",
                           jamWarning(s)));
    rows.push_back(pairRow("Largest circumferential backlash", "jt max", r.backlash.jtMax,
                           "The greatest play along the working pitch circle over every combination of the limits."));
    rows.push_back(pairRow("Smallest normal backlash", "jn min", r.backlash.jnMin,
                           "The least play normal to the flanks over every combination of the thickness and centre distance limits."));
    rows.push_back(pairRow("Largest normal backlash", "jn max", r.backlash.jnMax,
                           "The greatest play normal to the flanks over every combination of the limits."));
    return rows;
}

std::vector<ResultRow> drawingDataRows(const GearPairState& s) {
    std::vector<ResultRow> rows;
    // Warning and definition stay empty, so tabSeparated ends these lines with an empty last
    // column.
    for (const DrawingRow& row : drawingData(s)) rows.push_back({row.quantity, row.symbol, row.unit, row.pinion, row.wheel, {}, {}});
    return rows;
}

} // namespace gerolan
