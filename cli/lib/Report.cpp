// The JSON report of a run: every scalar member of the pair under its spelled name, and the messages shown.
#include "cli/lib/Report.h"

#include <type_traits>

#include "cli/lib/MemberTable.h"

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

} // namespace

nlohmann::ordered_json report(const GearPairState& s,
                              const std::vector<std::pair<std::string, std::string>>& messages) {
    nlohmann::ordered_json out = nlohmann::ordered_json::object();
    for (const Member& member : memberTable()) out[member.name] = valueOf(s, member.pointer);
    nlohmann::ordered_json shown = nlohmann::ordered_json::array();
    for (const auto& [caption, text] : messages) shown.push_back({caption, text});
    out["messages"] = shown;
    return out;
}

} // namespace gerolan
