// The tooltips of the main window's 21 fields: each quantity, its unit and the values its entry accepts.
#include "core/MainFieldHints.h"

namespace gerolan {

namespace {

// The flag says whether the bound itself belongs to the range. Here 0 counts, as for the helix
// angle, where 0 means a spur pair.
constexpr Bound kFromZero{0, true};
// Here 0 itself is left out. For αn this matters because the tool depth limit π/(4·tan αn) divides
// by its tangent.
constexpr Bound kAboveZero{0, false};

// The addendum and clearance of a gear make the mating gear's rack tool, whose flanks must not meet.
constexpr const char* kWheelToolDepth = "ha1* + c1* at most π/(4·tan αn), where the wheel's tool comes to a point";
// Belongs to the wheel's fields Edit9 and Edit11, since ha2* + c2* is the depth of the pinion's
// tool. At αn = 20° the limit is 0.7854 / 0.3640, about 2.158, so a sum of 1 + 0.25 fits. The same
// formula stands in deepestRackToolAddendum, and the two must stay in step.
constexpr const char* kPinionToolDepth = "ha2* + c2* at most π/(4·tan αn), where the pinion's tool comes to a point";

// x1 or x2: the sum of both stays on the sound side of the critical sum.
FieldHint modificationCoefficientHint(const char* control, const char* gear, const char* symbol,
                                      const char* otherSymbol) {
    // Both bounds stay empty because the limit lies on the sum x1 + x2, not on one coefficient, so
    // only the closing text can tell it. The std::string wrappers are needed: two plain literals
    // or pointers cannot be joined with +.
    return {control, std::string("Addendum modification coefficient of the ") + gear + " " + symbol, kModuleFactor,
            {}, {},
            std::string("any number that keeps the sum x1 + x2 above the critical sum xlim (below it for an "
                        "internal pair); while a backlash is made by extra AMC or by shifting the wheels, ") +
                otherSymbol + " follows to keep the sum"};
}

// Entries are filled by position: control, quantity, unit, lower bound, upper bound, further
// condition. A rule that no fixed bound can express goes into the last text. So Edit2 has no lower
// bound, as z2 = -60 is a valid internal wheel, and its minimum of 4 applies to |z2|.
std::vector<FieldHint> buildMainFieldHints() {
    // Shared by the three angle fields, Edit6, Edit7 and Edit16.
    const std::string angleForm(kDmsAngleForm);
    return {
        {"Edit1", "Number of teeth of the pinion z1", kTeeth, Bound{4, true}, {},
         "for an internal pair not more than the teeth of the wheel |z2|"},
        {"Edit2", "Number of teeth of the wheel z2, negative for an internal wheel", kTeeth, {}, {},
         "|z2| at least 4; an internal wheel (z2 below 0) has at least as many teeth as the pinion, |z2| ≥ z1"},
        {"Edit3", "Normal module mn", kMillimetres, kAboveZero, {}, ""},
        modificationCoefficientHint("Edit4", "pinion", "x1", "x2"),
        modificationCoefficientHint("Edit5", "wheel", "x2", "x1"),
        {"Edit6", "Helix angle at the reference cylinder β (0 for a spur pair)", kDegrees, kFromZero, {}, angleForm},
        {"Edit7", "Pressure angle of the rack profile αn (its flank angle)", kDegrees, kAboveZero, {}, angleForm},
        {"Edit8", "Addendum factor of the pinion ha1*", kModuleFactor, kFromZero, {}, kWheelToolDepth},
        {"Edit9", "Addendum factor of the wheel ha2*", kModuleFactor, kFromZero, {}, kPinionToolDepth},
        {"Edit10", "Tip clearance factor under the pinion's tip c1*", kModuleFactor, kFromZero, {}, kWheelToolDepth},
        {"Edit11", "Tip clearance factor under the wheel's tip c2*", kModuleFactor, kFromZero, {}, kPinionToolDepth},
        {"Edit12", "Root rounding radius factor of the pinion ρfP1* (the crest radius of its rack tool)",
         kModuleFactor, kFromZero, {}, "\"Max\" sets the largest that the tool can carry"},
        {"Edit13",
         "Root rounding radius factor of the wheel ρfP2* (the crest radius of its rack tool; for an internal "
         "wheel the tip rounding of the Fellows cutter)",
         kModuleFactor, kFromZero, {}, "\"Max\" sets the largest that the tool can carry; for an internal wheel at most the fully rounded "
         "cutter tip"},
        {"Edit14", "Tip diameter of the pinion da1 (a typed diameter replaces the computed one)", kMillimetres,
         kAboveZero, {}, ""},
        {"Edit15", "Tip diameter of the wheel da2 (a typed diameter replaces the computed one)", kMillimetres, {}, {},
         "greater than 0 mm for an external pair, less than 0 mm for an internal wheel"},
        {"Edit16", "Rotation step of the pinion ω (the keys L and R turn the mesh by it)", kDegrees, kAboveZero, {},
         angleForm},
        {"Edit17", "Number of points on each fillet", kCount, Bound{2, true}, Bound{200, true}, ""},
        {"Edit18", "Number of points on each involute", kCount, Bound{2, true}, Bound{200, true}, ""},
        {"Edit19", "Number of pinion teeth drawn", kCount, kFromZero, {},
         "more than the pinion's teeth z1 are cut back to them"},
        {"Edit20", "Number of wheel teeth drawn", kCount, kFromZero, {},
         "more than the wheel's teeth |z2| are cut back to them"},
        {"Edit21", "Normal backlash jn", kMillimetres, kFromZero, {},
         "a backlash above 1e-7 mm opens the choice of how it is made"},
    };
}

} // namespace

const std::vector<FieldHint>& mainFieldHints() {
    // Built on the first call and kept until the program ends, so callers may hold the returned
    // reference and later calls cost no rebuilding.
    static const std::vector<FieldHint> hints = buildMainFieldHints();
    return hints;
}

} // namespace gerolan
