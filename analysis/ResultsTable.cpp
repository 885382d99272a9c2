// The results window's table as text: each quantity with its unit, for the pinion and the wheel side by side.
#include "analysis/ResultsTable.h"

#include "analysis/PairResults.h"
#include "core/Global.h"

namespace gerolan {

namespace {

constexpr int kDecimals = 4;
const std::string kMm = "mm";
const std::string kNotMeasured = "-";

std::string number(double value) { return fixed(value, kDecimals); }

ResultRow lengths(const char* quantity, double pinion, double wheel) {
    return {quantity, kMm, number(pinion), number(wheel), {}};
}

std::string joined(const std::string& a, const std::string& b) {
    if (a.empty()) return b;
    if (b.empty()) return a;
    return a + "; " + b;
}

std::string gearWarning(const char* gear, bool on, const char* what) {
    return on ? std::string(gear) + ": " + what : std::string();
}

ResultRow tipRow(const PairResults& r, double mn) {
    ResultRow row = lengths("san", r.pinion.tip.san, r.wheel.tip.san);
    const std::string limit = "tip thinner than 0.2 mn = " + number(0.2 * mn) + " mm (pointed tooth)";
    row.warning = joined(gearWarning("pinion", r.pinion.tip.pointed, limit.c_str()),
                         gearWarning("wheel", r.wheel.tip.pointed, limit.c_str()));
    return row;
}

std::string spanText(const SpanMeasurement& span, double value) { return span.available ? number(value) : kNotMeasured; }

std::vector<ResultRow> spanRows(const PairResults& r) {
    const SpanMeasurement& p = r.pinion.span;
    const SpanMeasurement& w = r.wheel.span;
    const auto teeth = [](const SpanMeasurement& span) {
        return span.available ? fixed(span.k, 0) + (span.kAutomatic ? "" : " (set)") : kNotMeasured;
    };
    ResultRow wk{"Wk", kMm, spanText(p, p.Wk), spanText(w, w.Wk), {}};
    const char* off = "span measurement too wide for the facewidth or off the active flank";
    wk.warning = joined(gearWarning("pinion", p.available && p.warning(), off),
                        gearWarning("wheel", w.available && w.warning(), off));
    return {{"k", "", teeth(p), teeth(w), {}}, wk};
}

std::string ballText(const BallMeasurement& balls) { return balls.placed ? number(balls.MdK) : kNotMeasured; }

std::string ballWarning(const char* gear, const BallMeasurement& balls) {
    return gearWarning(gear, balls.warning(),
                       balls.placed ? "balls touch outside the active flank" : "balls find no place on the flanks");
}

std::vector<ResultRow> ballRows(const PairResults& r) {
    const BallMeasurement& p = r.pinion.balls;
    const BallMeasurement& w = r.wheel.balls;
    ResultRow mdk{"MdK", kMm, ballText(p), ballText(w), joined(ballWarning("pinion", p), ballWarning("wheel", w))};
    return {lengths("DM", p.DM, w.DM), mdk};
}

ResultRow pairRow(const char* quantity, double value) { return {quantity, "", number(value), "", {}}; }

} // namespace

std::vector<ResultRow> resultRows(const GearPairState& s) {
    const PairResults r = pairResults(s);
    std::vector<ResultRow> rows = {
        lengths("d", s.d1, s.d2),
        lengths("db", s.db1, s.db2),
        lengths("da", s.da1, s.da2),
        lengths("df", s.df1, s.df2),
        lengths("dw", s.dw1, s.dw2),
        lengths("dFf", s.dFf1, s.dFf2),
        {"x", "", number(s.x1), number(s.x2), {}},
        {"xmin", "", number(r.pinion.xmin), number(r.wheel.xmin), {}},
        {"undercut", "", r.pinion.undercut ? "yes" : "no", r.wheel.undercut ? "yes" : "no", {}},
        lengths("sn", r.pinion.sn, r.wheel.sn),
        tipRow(r, s.mn),
    };
    for (ResultRow& row : spanRows(r)) rows.push_back(std::move(row));
    for (ResultRow& row : ballRows(r)) rows.push_back(std::move(row));
    rows.push_back(lengths("sc", r.pinion.chordal.sc, r.wheel.chordal.sc));
    rows.push_back(lengths("hc", r.pinion.chordal.hc, r.wheel.chordal.hc));
    rows.push_back(pairRow("epsAlpha", r.epsAlpha));
    rows.push_back(pairRow("epsBeta", r.epsBeta));
    rows.push_back(pairRow("epsGamma", r.epsGamma));
    return rows;
}

std::string tabSeparated(const std::vector<ResultRow>& rows) {
    std::string text = "Quantity\tUnit\tPinion\tWheel\tWarning\n";
    for (const ResultRow& row : rows)
        text += row.quantity + '\t' + row.unit + '\t' + row.pinion + '\t' + row.wheel + '\t' + row.warning + '\n';
    return text;
}

} // namespace gerolan
