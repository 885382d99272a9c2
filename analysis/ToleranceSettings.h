// The entries of the allowances: the tooth thickness allowances of both gears and the centre distance allowances.
#pragma once

#include <optional>
#include <string_view>

#include "core/GearPairState.h"

namespace gerolan {

enum class Allowance { Asne1, Asni1, Asne2, Asni2, Aae, Aai };

// The allowance of that name ("Asne1" ... "Aai"), or none.
std::optional<Allowance> allowanceNamed(std::string_view name);

// A finite number of mm, the lower allowance not above the upper one; a thickness allowance
// smaller in size than the gear's tooth thickness as cut. A refused text shows its message and
// keeps the allowance.
bool allowanceEntry(GearPairState& s, Allowance which, std::string_view text);

// An allowance as a saved design holds it: as the entry, except that a thickness allowance is
// taken also where later entries of the design thinned the tooth below it.
bool restoreAllowance(GearPairState& s, Allowance which, std::string_view text);

} // namespace gerolan
