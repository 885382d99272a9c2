// What a field takes, for its tooltip: the quantity in words, its unit and the values its entry accepts.
#include "core/FieldHint.h"

#include <array>
#include <charconv>

namespace gerolan {

namespace {

// The shortest text that reads back as the same number: "200", "-2", "0.5".
std::string numberText(double value, const Unit& unit) {
    std::array<char, 32> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    return std::string(buffer.data(), result.ptr) + std::string(unit.symbol);
}

std::string lowerEndText(const Bound& bound, const Unit& unit) {
    return (bound.included ? "at least " : "greater than ") + numberText(bound.value, unit);
}

std::string upperEndText(const Bound& bound, const Unit& unit) {
    return (bound.included ? "at most " : "less than ") + numberText(bound.value, unit);
}

} // namespace

std::string rangeText(const std::optional<Bound>& lowest, const std::optional<Bound>& highest, const Unit& unit) {
    if (lowest && highest) {
        if (lowest->included && highest->included)
            return numberText(lowest->value, unit) + " to " + numberText(highest->value, unit);
        return lowerEndText(*lowest, unit) + ", " + upperEndText(*highest, unit);
    }
    if (lowest) return lowerEndText(*lowest, unit);
    if (highest) return upperEndText(*highest, unit);
    return "";
}

std::string fieldHintText(const FieldHint& hint) {
    std::string accepted = rangeText(hint.lowest, hint.highest, hint.unit);
    if (!accepted.empty() && !hint.condition.empty()) accepted += "; ";
    accepted += hint.condition;
    return hint.quantity + "\nUnit: " + std::string(hint.unit.words) + "\nAccepted: " + accepted;
}

} // namespace gerolan
