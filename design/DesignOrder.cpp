// The entries that reproduce a pair: every input under its command-line name, in the order in
// which typing them through the entry rules gives the pair back.
#include "design/DesignOrder.h"

#include <charconv>
#include <string_view>
#include <type_traits>

namespace gerolan {

namespace {

// The z1 of the program's start pair, at which an omega typed first sets the rotation step.
constexpr double kStartPinionTeeth = 25;

// The shortest text that reads back as the same double.
std::string shortestText(double value) {
    char buffer[64];
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return ec == std::errc() ? std::string(buffer, end) : std::string("nan");
}

std::string valueText(const GearPairState& s, const MemberPointer& pointer) {
    return std::visit(
        [&s](auto member) -> std::string {
            const auto& value = s.*member;
            using T = std::decay_t<decltype(value)>;
            if constexpr (std::is_enum_v<T>) return std::string(choiceName(value));
            else if constexpr (std::is_same_v<T, std::string>) return value;
            else if constexpr (std::is_same_v<T, double>) return shortestText(value);
            else return std::to_string(static_cast<long long>(value));
        },
        pointer);
}

class EntryList {
public:
    explicit EntryList(const GearPairState& s) : s_(s) {}

    void add(std::string_view name) {
        const Member* member = findMember(name);
        entries_.push_back({member, valueText(s_, member->pointer)});
    }
    void add(std::string_view name, double value) { entries_.push_back({findMember(name), shortestText(value)}); }

    std::vector<DesignEntry> take() { return std::move(entries_); }

private:
    const GearPairState& s_;
    std::vector<DesignEntry> entries_;
};

bool omegaBeforePinionTeeth(const GearPairState& s) {
    return s.rotStep != s.omega * s.z1 / 360 && s.rotStep == s.omega * kStartPinionTeeth / 360;
}

// A rack tool's addendum follows the mating gear's factors (ha* + c*) unless it was typed
// after them, which set the mating gear's ha* to the tool's addendum less c*.
bool toolFollowsFactors(double toolAddendum, double matingHa, double matingC) {
    return toolAddendum == matingHa + matingC || matingHa != toolAddendum - matingC;
}

void addModifications(EntryList& list, const GearPairState& s) {
    const double x1 = s.originalsInForce ? s.x1 : s.x1Saved;
    const double x2 = s.originalsInForce ? s.x2 : s.x2Saved;
    // Typed alone, the first one is the sum; an external pair is refused below its critical
    // sum, an internal one above it.
    const bool pinionFirst = s.pairKind == 1 ? x1 >= x2 : x1 <= x2;
    list.add(pinionFirst ? "x1" : "x2", pinionFirst ? x1 : x2);
    list.add(pinionFirst ? "x2" : "x1", pinionFirst ? x2 : x1);
}

void addRackTool(EntryList& list, bool pinion, bool addendumLast) {
    const std::string gear = pinion ? "01" : "02";
    const std::string box = pinion ? "1" : "2";
    if (addendumLast) list.add("haP" + gear + "*");
    list.add("rhoaP" + gear + "*");
    list.add("chamfer" + box + "On");
    list.add("hFfP" + gear + "*");
    list.add("alfaKP" + gear + "Deg");
    list.add("protub" + box + "On");
    list.add("hFaP" + gear + "*");
    list.add("prP" + gear);
}

void addCutter(EntryList& list, const GearPairState& s) {
    list.add("z0");
    list.add("x0");
    // The box of the fully rounded tip keeps the factor typed before it.
    list.add("rhoa0*", s.fullyRounded0 ? s.rhoa0ManualStar : s.rhoa0Star);
    list.add("fullyRounded0");
}

} // namespace

bool takesName(const Member& member) {
    return member.entry == MemberEntry::BacklashChoice || std::holds_alternative<std::string GearPairState::*>(member.pointer);
}

bool cutterMember(const Member& member) {
    return member.entry == MemberEntry::FellowField || member.entry == MemberEntry::FellowCheckBox;
}

std::vector<const Member*> designMembers(bool internalPair) {
    std::vector<const Member*> members;
    for (const Member& member : memberTable())
        if (member.entry != MemberEntry::None && (internalPair || !cutterMember(member))) members.push_back(&member);
    return members;
}

std::vector<DesignEntry> designEntries(const GearPairState& s) {
    EntryList list(s);
    const bool omegaFirst = omegaBeforePinionTeeth(s);
    const bool pinionToolFirst = toolFollowsFactors(s.haP01Star, s.ha2Star, s.c2Star);
    const bool wheelToolFirst = toolFollowsFactors(s.haP02Star, s.ha1Star, s.c1Star);
    if (omegaFirst) list.add("omega");
    for (const char* name : {"z1", "z2"}) list.add(name);
    if (!s.da1Typed) list.add("da1");
    if (!s.da2Typed) list.add("da2");
    for (const char* name : {"mn", "betaDeg", "alfanDeg"}) list.add(name);
    if (pinionToolFirst) list.add("haP01*");
    if (wheelToolFirst) list.add("haP02*");
    for (const char* name : {"ha1*", "ha2*", "c1*", "c2*", "rof1*", "rof2*"}) list.add(name);
    if (!omegaFirst) list.add("omega");
    addModifications(list, s);
    for (const char* name : {"np", "n", "drawnTeeth1", "drawnTeeth2"}) list.add(name);
    addRackTool(list, true, !pinionToolFirst);
    addRackTool(list, false, !wheelToolFirst);
    if (s.z2 < 0) addCutter(list, s);
    for (const char* name : {"BacklashMethod", "Weakening", "BacklashTechnology"}) list.add(name);
    if (s.da1Typed) list.add("da1");
    if (s.da2Typed) list.add("da2");
    list.add("jn");
    for (const char* name : {"facewidth", "nLam", "helixHand", "teethPosition"}) list.add(name);
    for (const Member& member : memberTable())
        if (member.entry == MemberEntry::CadSetting) list.add(member.name);
    return list.take();
}

} // namespace gerolan
