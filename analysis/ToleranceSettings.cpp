// The entries of the allowances: the tooth thickness allowances of both gears and the centre distance allowances.
#include "analysis/ToleranceSettings.h"

#include <cmath>
#include <string>

#include "analysis/ToothThickness.h"
#include "core/Global.h"
#include "core/View.h"

namespace gerolan {

namespace {

// What an allowance is and which member holds it and its partner (upper with lower).
struct AllowanceFacts {
    // Both the word the messages print and the key that allowanceNamed compares with, so a change
    // here changes which names are found.
    const char* name;
    const char* partnerName;
    // Pointers to members, so that one set of checks in enter can read the partner and write the
    // entry for all six allowances.
    double GearPairState::*member;
    double GearPairState::*partner;
    bool upper;
    int gear;  // 0 for the centre distance
};

AllowanceFacts factsOf(Allowance which) {
    using S = GearPairState;
    switch (which) {
    case Allowance::Asne1: return {"Asne1", "Asni1", &S::Asne1, &S::Asni1, true, 1};
    case Allowance::Asni1: return {"Asni1", "Asne1", &S::Asni1, &S::Asne1, false, 1};
    case Allowance::Asne2: return {"Asne2", "Asni2", &S::Asne2, &S::Asni2, true, 2};
    case Allowance::Asni2: return {"Asni2", "Asne2", &S::Asni2, &S::Asne2, false, 2};
    case Allowance::Aae: return {"Aae", "Aai", &S::Aae, &S::Aai, true, 0};
    case Allowance::Aai: return {"Aai", "Aae", &S::Aai, &S::Aae, false, 0};
    }
    // Reached only by a value outside the enumerators; it gives every path a return.
    return {"Aai", "Aae", &S::Aai, &S::Aae, false, 0};
}

// "The upper allowance Asne1 of the pinion's tooth thickness", "The lower allowance Aai of the centre distance".
std::string allowanceTitle(const AllowanceFacts& facts) {
    const std::string of = facts.gear == 0 ? "the centre distance"
                                           : std::string("the ") + (facts.gear == 1 ? "pinion" : "wheel") + "'s tooth thickness";
    return std::string("The ") + (facts.upper ? "upper" : "lower") + " allowance " + facts.name + " of " + of;
}

bool refuse(GearPairState& s, const std::string& text) {
    s.view->showMessage(kErrorCaption, text);
    return false;
}

// All checks come before the single write at the end, so a refusal leaves the state as it was.
bool enter(GearPairState& s, Allowance which, std::string_view text, bool thicknessChecked) {
    const AllowanceFacts facts = factsOf(which);
    const auto value = readNumber(text);
    // NaN has to stop here: it compares false with everything and would pass the order check
    // below.
    if (!value || !std::isfinite(*value)) return refuse(s, allowanceTitle(facts) + " must be a number of mm.");
    const double partner = s.*facts.partner;
    // Equal values pass. With both at 0, going to -0.05 and -0.10 takes the lower one first, since
    // an upper of -0.05 would lie below the lower's 0.
    if (facts.upper ? *value < partner : *value > partner)
        return refuse(s, allowanceTitle(facts) + " must not be " + (facts.upper ? "below" : "above") + " its " +
                             (facts.upper ? "lower" : "upper") + " allowance " + facts.partnerName + " = " +
                             fixed(partner, 4) + " mm.");
    if (thicknessChecked && facts.gear != 0) {
        // This thickness includes the backlash thinning but no allowance, so the partner's value
        // does not move the bound.
        const double sn = cutTooth(s, facts.gear).sn;
        // The bound holds for thickening as well as thinning: with sn = 3, both -3 and 3 are
        // refused and -2.9 passes. The negated form also refuses when sn is NaN.
        if (!(std::fabs(*value) < sn))
            return refuse(s, allowanceTitle(facts) + " must be smaller in size than the tooth thickness sn" +
                                 std::to_string(facts.gear) + " = " + fixed(sn, 4) + " mm.");
    }
    s.*facts.member = *value;
    return true;
}

} // namespace

std::optional<Allowance> allowanceNamed(std::string_view name) {
    for (const Allowance which : {Allowance::Asne1, Allowance::Asni1, Allowance::Asne2, Allowance::Asni2,
                                  Allowance::Aae, Allowance::Aai})
        if (name == factsOf(which).name) return which;
    return std::nullopt;
}

bool allowanceEntry(GearPairState& s, Allowance which, std::string_view text) { return enter(s, which, text, true); }

// The order check against the partner's present value still applies here, so the sequence in which
// a pair is restored matters.
bool restoreAllowance(GearPairState& s, Allowance which, std::string_view text) { return enter(s, which, text, false); }

} // namespace gerolan
