// The JSON report of a pair: every scalar member of the pair under its spelled name, the results and inspection dimensions, and the messages shown.
#include "session/PairReport.h"

#include <string>
#include <type_traits>

#include "analysis/PairResults.h"
#include "analysis/Tolerances.h"
#include "session/MemberTable.h"

namespace gerolan {

namespace {

// Lengths and angles as they are held (mm, radians), flags and counts as numbers, choices by name.
nlohmann::ordered_json valueOf(const GearPairState& s, const MemberPointer& pointer) {
    return std::visit(
        [&s](auto member) -> nlohmann::ordered_json {
            const auto& value = s.*member;
            using T = std::decay_t<decltype(value)>;
            if constexpr (std::is_enum_v<T>) return std::string(choiceName(value));
            else if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, std::uint8_t>) return static_cast<int>(value);
            else return value;
        },
        pointer);
}

// A length that a gear has, or null where its measurement does not apply.
nlohmann::ordered_json measured(bool available, double value) {
    return available ? nlohmann::ordered_json(value) : nlohmann::ordered_json();
}

// The results of one gear under its keys with the gear's digit.
void addGearResults(nlohmann::ordered_json& out, const GearResults& r, char digit) {
    const auto key = [digit](const char* stem) { return std::string(stem) + digit; };
    out[key("sn")] = r.sn;
    out[key("san")] = r.tip.san;
    out[key("pointedTip")] = r.tip.pointed ? 1 : 0;
    out[key("Wk")] = measured(r.span.available, r.span.Wk);
    out[key("WkTeeth")] = measured(r.span.available, r.span.k);
    out[key("WkWarning")] = r.span.available && r.span.warning() ? 1 : 0;
    out[key("MdK")] = r.balls.MdK;
    out[key("ballDiameter")] = r.balls.DM;
    out[key("MdKWarning")] = r.balls.warning() ? 1 : 0;
    out[key("sc")] = r.chordal.sc;
    out[key("hc")] = r.chordal.hc;
}

// The limits of one gear at its upper (Max) and lower (Min) tooth thickness.
void addGearLimits(nlohmann::ordered_json& out, const GearLimits& limits, char digit) {
    const auto key = [digit](const char* stem) { return std::string(stem) + digit; };
    out[key("snMax")] = limits.snMax;
    out[key("snMin")] = limits.snMin;
    out[key("WkMax")] = measured(limits.spanAvailable, limits.WkMax);
    out[key("WkMin")] = measured(limits.spanAvailable, limits.WkMin);
    out[key("MdKMax")] = limits.MdKMax;
    out[key("MdKMin")] = limits.MdKMin;
    out[key("scMax")] = limits.scMax;
    out[key("scMin")] = limits.scMin;
}

void addResults(nlohmann::ordered_json& out, const PairResults& results, const ToleranceResults& limits) {
    addGearResults(out, results.pinion, '1');
    addGearResults(out, results.wheel, '2');
    out["epsBeta"] = results.epsBeta;
    out["epsGamma"] = results.epsGamma;
    addGearLimits(out, limits.pinion, '1');
    addGearLimits(out, limits.wheel, '2');
    out["jtMin"] = limits.backlash.jtMin;
    out["jtMax"] = limits.backlash.jtMax;
    out["jnMin"] = limits.backlash.jnMin;
    out["jnMax"] = limits.backlash.jnMax;
}

} // namespace

nlohmann::ordered_json report(const GearPairState& s,
                              const std::vector<std::pair<std::string, std::string>>& messages) {
    nlohmann::ordered_json out = nlohmann::ordered_json::object();
    for (const Member& member : memberTable()) out[member.name] = valueOf(s, member.pointer);
    addResults(out, pairResults(s), toleranceResults(s));
    nlohmann::ordered_json shown = nlohmann::ordered_json::array();
    for (const auto& [caption, text] : messages) shown.push_back({caption, text});
    out["messages"] = shown;
    return out;
}

} // namespace gerolan
