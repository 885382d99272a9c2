// The tooltips of the Fellows cutter window's fields: the cutter's teeth, shift and tip rounding.
#include "profile/FellowFieldHints.h"

namespace gerolan {

const std::vector<FieldHint>& fellowFieldHints() {
    static const std::vector<FieldHint> hints{
        {"Edit1", "Number of teeth of the Fellows cutter z0", kTeeth, Bound{4, true}, {},
         "fewer than the teeth of the internal wheel |z2|"},
        {"Edit2", "Addendum modification coefficient of the cutter x0", kModuleFactor, Bound{-2, true},
         Bound{3, true}, ""},
        {"Edit3",
         "Tip rounding radius factor of the cutter ρa0* (the internal wheel's root rounding ρfP2*); fixed while "
         "\"Fully rounded tip\" is ticked",
         kModuleFactor, Bound{0, true}, {}, "at most the factor of the fully rounded tip (with 0.0001 to spare), which the refusal names"},
    };
    return hints;
}

} // namespace gerolan
