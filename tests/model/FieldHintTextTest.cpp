// Tests of the tooltip texts: the fixed ends of a field's numbers in words, open and closed, and the lines of a hint.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "core/FieldHint.h"

namespace gerolan {
namespace {

// rangeText joins two closed ends as "2 to 200". An end that is open or absent switches to words,
// with each present end carrying its own unit.
TEST(FieldHintText, EndsSayWhetherTheyAreTakenAndCarryTheUnit) {
    struct Case {
        std::optional<Bound> lowest, highest;
        Unit unit;
        std::string expected;
    };
    // The rows pair closed, open and absent ends. Millimetres follow the number after a space,
    // degrees follow without one, and counts and module factors add nothing. Two absent ends give
    // an empty text, not a bare unit.
    const Case cases[] = {
        {Bound{2, true}, Bound{200, true}, kCount, "2 to 200"},
        {Bound{-2, true}, Bound{3, true}, kModuleFactor, "-2 to 3"},
        {Bound{0, false}, {}, kMillimetres, "greater than 0 mm"},
        {Bound{0, true}, {}, kDegrees, "at least 0°"},
        {{}, Bound{90, false}, kDegrees, "less than 90°"},
        {{}, Bound{0.5, true}, kModuleFactor, "at most 0.5"},
        {Bound{0, false}, Bound{3, true}, kMillimetres, "greater than 0 mm, at most 3 mm"},
        {Bound{1, true}, Bound{2.5, false}, kModuleFactor, "at least 1, less than 2.5"},
        {{}, {}, kMillimetres, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(rangeText(c.lowest, c.highest, c.unit), c.expected) << c.expected;
}

// The accepted line is built from the numeric range and the free words. They are joined by a
// semicolon when both exist, as in "at least 4; fewer than |z2|", and stand alone otherwise, so no
// stray separator appears.
TEST(FieldHintText, QuantityUnitAndWhatIsAcceptedOnLinesOfTheirOwn) {
    const FieldHint ranged{"Edit17", "Number of points", kCount, Bound{2, true}, Bound{200, true}, ""};
    EXPECT_EQ(fieldHintText(ranged), "Number of points\nUnit: none, a count (whole number)\nAccepted: 2 to 200");
    const FieldHint both{"Edit1", "Teeth z0", kTeeth, Bound{4, true}, {}, "fewer than |z2|"};
    EXPECT_EQ(fieldHintText(both), "Teeth z0\nUnit: none, a number of teeth\nAccepted: at least 4; fewer than |z2|");
    const FieldHint words{"Edit4", "Coefficient x1", kModuleFactor, {}, {}, "above xlim"};
    EXPECT_EQ(fieldHintText(words), "Coefficient x1\nUnit: a factor of the normal module mn\nAccepted: above xlim");
}

} // namespace
} // namespace gerolan
