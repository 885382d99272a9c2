// What a field takes, for its tooltip: the quantity in words, its unit and the values its entry accepts.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace gerolan {

// How a field's number is measured.
struct Unit {
    std::string_view words;   // for the tooltip: "millimetres (mm)"
    std::string_view symbol;  // after a number in the limits: " mm", "°"; empty for pure numbers
    std::string_view label;   // beside a field where there is room: "[mm]"; empty when none is shown
};

inline constexpr Unit kMillimetres{"millimetres (mm)", " mm", "[mm]"};
inline constexpr Unit kDegrees{"degrees (°)", "°", "[°]"};
inline constexpr Unit kModuleFactor{"a factor of the normal module mn", "", ""};
inline constexpr Unit kTeeth{"none, a number of teeth", "", ""};
inline constexpr Unit kCount{"none, a count (whole number)", "", ""};

// How an angle is typed while the angles are shown in degrees, minutes and seconds.
inline constexpr std::string_view kDmsAngleForm = "in the DMS form typed as D.MMSSss (degrees, minutes, seconds)";

// One end of the numbers a field accepts; `included` says whether the end itself is accepted.
struct Bound {
    double value;
    bool included;
};

struct FieldHint {
    std::string control;             // the field's object name: "Edit14"
    std::string quantity;            // what the number is, with its symbol
    Unit unit;
    std::optional<Bound> lowest;     // fixed ends of the accepted numbers, where the entry has them
    std::optional<Bound> highest;
    std::string condition;           // what the entry asks beyond the fixed ends, in words
};

// "2 to 200", "greater than 0 mm", "at least -2, less than 3", or empty without fixed ends.
std::string rangeText(const std::optional<Bound>& lowest, const std::optional<Bound>& highest, const Unit& unit);
// The tooltip: the quantity, then "Unit: ..." and "Accepted: ..." on lines of their own.
std::string fieldHintText(const FieldHint& hint);

} // namespace gerolan
