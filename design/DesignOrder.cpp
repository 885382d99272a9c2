// The entries that reproduce a pair: every input under its command-line name, in the order in
// which typing them through the entry rules gives the pair back.
#include "design/DesignOrder.h"

#include <charconv>
#include <cmath>
#include <string_view>
#include <type_traits>

#include "core/Global.h"
#include "core/RackToolLimits.h"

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

// The values the program holds before anything is typed.
const GearPairState& programLoad() {
    static const GearPairState load{};
    return load;
}

// A flank angle at which the start's rack tools would come to a point is typed after the
// addenda and clearances, which bring the tools within it.
bool flankAngleAfterAddenda(const GearPairState& s) {
    const GearPairState& load = programLoad();
    return rackToolComesToAPoint(s.alfan, load.ha1Star + load.c1Star) ||
           rackToolComesToAPoint(s.alfan, load.ha2Star + load.c2Star);
}

// The clearance of a tool's addendum ha* + c* is typed before the addendum when the addendum with
// the start's clearance would bring the tool to a point at the flank angle in force then: the
// sum between the two entries is then the start's addendum with the pair's clearance, which lies
// at or below the start's sum or the pair's, both of which fit.
bool clearanceFirst(const GearPairState& s, double alfanInForce, double GearPairState::*ha, double GearPairState::*c) {
    return rackToolComesToAPoint(alfanInForce, s.*ha + programLoad().*c);
}

// A gear's root rounding and its tool's crest radius hold the same factor; one of them is typed,
// the other is then held already. The crest radius is typed after the tool's addendum, except
// where its field would cut the factor back with a warning (beyond the tool's largest crest
// radius, which the rounding's own field does not limit): there the rounding is typed in the main
// window, before the tool, provided that the tool's addendum is then held already, so that no
// later entry limits the rounding again. The order follows the pair, not the field typed last.
bool roundingBeforeTool(const GearPairState& s, bool pinion) {
    const auto crestFieldCutsBack = [&s](double rofStar, double haPStar) {
        return !crestRadiusFits(rofStar, largestCrestRadiusFactor(s.alfan, std::tan(s.alfan), haPStar));
    };
    if (pinion) return crestFieldCutsBack(s.rof1Star, s.haP01Star) && s.ha2Star + s.c2Star == s.haP01Star;
    return s.z2 >= 0 && crestFieldCutsBack(s.rof2Star, s.haP02Star) && s.ha1Star + s.c1Star == s.haP02Star;
}

// A backlash method that holds the sum of the coefficients (the extra addendum modification, the
// wheel shift) lets a typed coefficient move the split that jn gave, the other one taking up the
// rest. Such a split is typed after jn, in the coefficient that was typed, so that the other one
// comes out bit for bit; before jn, the other coefficient alone carries the zero-backlash sum.
enum class SplitTyped { None, Pinion, Wheel };

SplitTyped splitTypedUnderBacklash(const GearPairState& s) {
    if (s.originalsInForce) return SplitTyped::None;
    const bool extra = s.method == BacklashMethod::ExtraAmc;
    if (!extra && s.method != BacklashMethod::WheelShift) return SplitTyped::None;
    const double held = extra ? s.x1New + s.x2New : s.xsuma;
    const double jn1 = extra ? s.x1New : s.x1Saved, jn2 = extra ? s.x2New : s.x2Saved;
    if (s.x1 == jn1 && s.x2 == jn2) return SplitTyped::None;
    return s.x2 == held - s.x1 ? SplitTyped::Pinion : SplitTyped::Wheel;
}

const char* typedCoefficient(SplitTyped split) { return split == SplitTyped::Pinion ? "x1" : "x2"; }
const char* sumCarrier(SplitTyped split) { return split == SplitTyped::Pinion ? "x2" : "x1"; }

// The coefficients without backlash, from which jn starts.
void addModifications(EntryList& list, const GearPairState& s) {
    if (const SplitTyped split = splitTypedUnderBacklash(s); split != SplitTyped::None) {
        list.add(sumCarrier(split), s.xsuma0);
        return;
    }
    const double x1 = s.originalsInForce ? s.x1 : s.x1Saved;
    const double x2 = s.originalsInForce ? s.x2 : s.x2Saved;
    // Typed alone, the first one is the sum; an external pair is refused below its critical
    // sum, an internal one above it.
    const bool pinionFirst = s.pairKind == 1 ? x1 >= x2 : x1 <= x2;
    list.add(pinionFirst ? "x1" : "x2", pinionFirst ? x1 : x2);
    list.add(pinionFirst ? "x2" : "x1", pinionFirst ? x2 : x1);
}

// A rack tool's addendum (which sets the mating gear's ha* when it was typed after it, and is
// held already when it follows ha* + c*), its crest radius, and the gear's root rounding where it
// was not typed before the tool. These entries recompute the pair.
void addRackToolShape(EntryList& list, bool pinion, bool rootRoundingHere) {
    const std::string gear = pinion ? "01" : "02";
    list.add("haP" + gear + "*");
    list.add("rhoaP" + gear + "*");
    if (rootRoundingHere) list.add(pinion ? "rof1*" : "rof2*");
}

// The chamfer and the protuberance, each box before its fields as the window shows them. They
// come after both tools' shapes: a recompute between a box and the closing OK would find the
// chamfer's start a second time from the first one.
void addRackToolOptions(EntryList& list, bool pinion) {
    const std::string gear = pinion ? "01" : "02";
    const std::string box = pinion ? "1" : "2";
    list.add("chamfer" + box + "On");
    list.add("hFfP" + gear + "*");
    list.add("alfaKP" + gear + "Deg");
    list.add("protub" + box + "On");
    list.add("hFaP" + gear + "*");
    list.add("prP" + gear);
}

// The typed tip diameters before jn, which keeps them; the computed ones after it, where they
// are what the program holds already.
void addTipDiameters(EntryList& list, const GearPairState& s, bool typed) {
    if ((s.da1Typed != 0) == typed) list.add("da1");
    if ((s.da2Typed != 0) == typed) list.add("da2");
}

void addCutter(EntryList& list, const GearPairState& s) {
    list.add("z0");
    list.add("x0");
    // The box of the fully rounded tip keeps the factor typed before it.
    list.add("rhoa0*", s.fullyRounded0 ? s.rhoa0ManualStar : s.rhoa0Star);
    list.add("fullyRounded0");
}

// The allowances, each upper one with its lower one: each must not pass the other when typed.
struct AllowancePair {
    const char* upper;
    const char* lower;
    double GearPairState::*lowerMember;
};
constexpr AllowancePair kAllowancePairs[] = {
    {"Asne1", "Asni1", &GearPairState::Asni1},
    {"Asne2", "Asni2", &GearPairState::Asni2},
    {"Aae", "Aai", &GearPairState::Aai},
};

bool isAllowance(std::string_view name) {
    for (const AllowancePair& pair : kAllowancePairs)
        if (name == pair.upper || name == pair.lower) return true;
    return false;
}

// The pair whose upper allowance has that name, or nullptr.
const AllowancePair* pairWithUpper(std::string_view name) {
    for (const AllowancePair& pair : kAllowancePairs)
        if (name == pair.upper) return &pair;
    return nullptr;
}

// Both start at 0: a lower allowance at or below 0 is typed first, under the upper one's 0; one
// above 0 after the upper one, which is then above it.
void addAllowances(EntryList& list, const GearPairState& s, const AllowancePair& pair) {
    const bool lowerFirst = s.*pair.lowerMember <= 0;
    list.add(lowerFirst ? pair.lower : pair.upper);
    list.add(lowerFirst ? pair.upper : pair.lower);
}

} // namespace

bool takesName(const Member& member) {
    return member.entry == MemberEntry::BacklashChoice || std::holds_alternative<std::string GearPairState::*>(member.pointer);
}

bool keptAtStartWhenMissing(const Member& member) {
    return member.name == "exportTolerance" || isAllowance(member.name);
}

bool cutterMember(const Member& member) {
    return member.entry == MemberEntry::FellowField || member.entry == MemberEntry::FellowCheckBox;
}

bool designMember(const Member& member) {
    return member.entry != MemberEntry::None && member.entry != MemberEntry::PictureSetting;
}

std::vector<const Member*> designMembers(bool internalPair) {
    std::vector<const Member*> members;
    for (const Member& member : memberTable())
        if (designMember(member) && (internalPair || !cutterMember(member))) members.push_back(&member);
    return members;
}

std::vector<DesignEntry> designEntries(const GearPairState& s) {
    EntryList list(s);
    const bool omegaFirst = omegaBeforePinionTeeth(s);
    const bool pinionRoundingInTools = !roundingBeforeTool(s, true);
    const bool wheelRoundingInTools = s.z2 >= 0 && !roundingBeforeTool(s, false);
    if (omegaFirst) list.add("omega");
    for (const char* name : {"z1", "z2"}) list.add(name);
    // A helix or flank angle typed after the coefficients may leave their sum beyond its critical
    // value, which the recompute reports and keeps, but the coefficients' own fields refuse: such
    // coefficients come before the angles, as they were typed.
    const bool modificationsBeforeAngles = sumBeyondCritical(s, s.xlim);
    if (modificationsBeforeAngles) addModifications(list, s);
    for (const char* name : {"mn", "betaDeg"}) list.add(name);
    const bool alfanAfterAddenda = flankAngleAfterAddenda(s);
    if (!alfanAfterAddenda) list.add("alfanDeg");
    // A rack tool's addendum typed after them may leave the mating gear's ha* below 0, which
    // its own field refuses: that one comes after the tool, which sets it.
    const bool pinionAddendumFromTool = s.ha1Star < 0, wheelAddendumFromTool = s.ha2Star < 0;
    const double alfanInForce = alfanAfterAddenda ? programLoad().alfan : s.alfan;
    const bool c1First = !pinionAddendumFromTool && clearanceFirst(s, alfanInForce, &GearPairState::ha1Star, &GearPairState::c1Star);
    const bool c2First = !wheelAddendumFromTool && clearanceFirst(s, alfanInForce, &GearPairState::ha2Star, &GearPairState::c2Star);
    if (c1First) list.add("c1*");
    if (c2First) list.add("c2*");
    if (!pinionAddendumFromTool) list.add("ha1*");
    if (!wheelAddendumFromTool) list.add("ha2*");
    if (!c1First) list.add("c1*");
    if (!c2First) list.add("c2*");
    if (alfanAfterAddenda) list.add("alfanDeg");
    if (!pinionRoundingInTools) list.add("rof1*");
    if (s.z2 >= 0 && !wheelRoundingInTools) list.add("rof2*");
    if (!omegaFirst) list.add("omega");
    if (!modificationsBeforeAngles) addModifications(list, s);
    for (const char* name : {"np", "n", "drawnTeeth1", "drawnTeeth2"}) list.add(name);
    addRackToolShape(list, true, pinionRoundingInTools);
    addRackToolShape(list, false, wheelRoundingInTools);
    if (pinionAddendumFromTool) list.add("ha1*");
    if (wheelAddendumFromTool) list.add("ha2*");
    addRackToolOptions(list, true);
    addRackToolOptions(list, false);
    // The cutter's tip rounding is the internal wheel's root rounding: the cutter sets it.
    if (s.z2 < 0) {
        addCutter(list, s);
        list.add("rof2*");
    }
    for (const char* name : {"BacklashMethod", "Weakening", "BacklashTechnology"}) list.add(name);
    addTipDiameters(list, s, true);
    list.add("jn");
    if (const SplitTyped split = splitTypedUnderBacklash(s); split != SplitTyped::None)
        list.add(typedCoefficient(split));
    addTipDiameters(list, s, false);
    for (const char* name : {"facewidth", "nLam", "helixHand", "teethPosition"}) list.add(name);
    for (const Member& member : memberTable()) {
        if (member.entry != MemberEntry::Setting) continue;
        if (const AllowancePair* pair = pairWithUpper(member.name)) addAllowances(list, s, *pair);
        else if (!isAllowance(member.name)) list.add(member.name);
    }
    return list.take();
}

} // namespace gerolan
