// The coordinates' fast text against std::to_chars: random values of every magnitude, the ties of
// the rounding at the twelfth decimal, carries into the integer part and the edges of the fast range.
#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "datafile/CoordinateText.h"

namespace gerolan {
namespace {

// The rule itself, kept apart from the program's writer: 12 decimals by std::to_chars, blanks in
// front up to 14 characters, then the first 15 characters; a negative zero is a zero.
std::string referenceText(double value) {
    if (value == 0) value = 0.0;
    char digits[kFixedTextRoom];
    const auto result = std::to_chars(digits, digits + sizeof digits, value, std::chars_format::fixed, 12);
    std::string text(digits, result.ptr);
    if (text.size() < 14) text.insert(0, 14 - text.size(), ' ');
    return text.substr(0, 15);
}

// Compares the fast text with the reference and reports the first few differences by their bits.
class TextComparison {
public:
    ~TextComparison() { EXPECT_EQ(differences_, 0) << "of " << compared_ << " values"; }
    void check(double value) {
        ++compared_;
        const std::string fast = coordText(value), reference = referenceText(value);
        if (fast == reference) return;
        if (++differences_ <= 10) {
            char bits[24];
            std::snprintf(bits, sizeof bits, "%016llx",
                          static_cast<unsigned long long>(std::bit_cast<std::uint64_t>(value)));
            ADD_FAILURE() << "bits " << bits << " (" << value << "): \"" << fast << "\" instead of \"" << reference
                          << '"';
        }
    }
    // The value and its two neighbours.
    void checkAround(double value) {
        check(std::nextafter(value, -std::numeric_limits<double>::infinity()));
        check(value);
        check(std::nextafter(value, std::numeric_limits<double>::infinity()));
    }
    long compared() const { return compared_; }

private:
    long compared_ = 0, differences_ = 0;
};

std::mt19937_64& randomBits() {
    static std::mt19937_64 generator(0x636F6F7264ULL);
    return generator;
}

// A random double of random sign whose biased exponent lies in [lowest, highest].
double randomDouble(int lowest, int highest) {
    std::uniform_int_distribution<int> exponent(lowest, highest);
    const std::uint64_t bits = randomBits()();
    const std::uint64_t sign = bits & (std::uint64_t{1} << 63);
    const std::uint64_t mantissa = bits & ((std::uint64_t{1} << 52) - 1);
    return std::bit_cast<double>(sign | static_cast<std::uint64_t>(exponent(randomBits())) << 52 | mantissa);
}

constexpr int kExponentBias = 1023;

// Beside the examples of the data file's tests: a negative value that rounds to zero keeps its
// sign, a carry that lengthens a negative text, and the texts beyond the fast range.
TEST(CoordinateText, ExamplesOfTheCutAndTheSign) {
    struct Case { double value; const char* text; };
    const Case cases[] = {{-1e-15, "-0.000000000000"}, {-9.9999999999996, "-10.00000000000"},
                          {9999999.5, "9999999.5000000"}, {1e7, "10000000.000000"}, {1e20, "100000000000000"},
                          {-1e300, "-10000000000000"}};
    for (const Case& c : cases) EXPECT_EQ(coordText(c.value), c.text) << c.value;
}

// Random bit patterns: most of them where a coordinate has its digits after the point (from
// 2^-45, which rounds to zero, to 2^30, beyond the fast range), the rest over every finite double.
TEST(CoordinateText, RandomValuesOfEveryMagnitudeMatchToChars) {
    TextComparison comparison;
    for (int i = 0; i < 9'000'000; ++i) comparison.check(randomDouble(kExponentBias - 45, kExponentBias + 30));
    for (int i = 0; i < 1'000'000; ++i) comparison.check(randomDouble(0, 2046));
    for (int i = 0; i < 200'000; ++i) comparison.check(randomDouble(0, 0));  // subnormal
    EXPECT_GE(comparison.compared(), 10'200'000);
}

// A value exactly halfway between two twelfth decimals is an odd multiple of 2^-13 (the tie needs
// the 5^12 of 10^-12 to cancel); it goes to the even one. Each tie comes with its neighbours, one
// just below and one just above the half, and with the nearest double to a decimal half, which is
// only nearly a tie.
TEST(CoordinateText, HalfwayCasesRoundToEvenAndTheirNeighboursDoNot) {
    TextComparison comparison;
    std::uniform_int_distribution<std::int64_t> odd(0, (std::int64_t{10'000'000} << 13) / 2);
    std::uniform_int_distribution<std::int64_t> twelfths(0, 10'000'000'000'000'000);
    for (int i = 0; i < 300'000; ++i) {
        const double tie = static_cast<double>(2 * odd(randomBits()) + 1) / 8192;
        comparison.checkAround(tie);
        comparison.checkAround(-tie);
        const double nearHalf = (static_cast<double>(twelfths(randomBits())) + 0.5) * 1e-12;
        comparison.checkAround(nearHalf);
    }
    for (const double tie : {0.5 / 8192, 1.5 / 8192, 2.5 / 8192, 1.0 + 0.5 / 8192, 9.0 + 8191.0 / 8192})
        comparison.checkAround(tie);
    EXPECT_GE(comparison.compared(), 2'700'000);
}

// At the powers of ten the digits carry into a new place before the point; just below 10^p the
// rounding at the twelfth decimal carries through every nine.
TEST(CoordinateText, CarriesAtThePowersOfTenAndTheEdgesOfTheRange) {
    TextComparison comparison;
    for (int p = -14; p <= 22; ++p) {
        const double power = std::pow(10.0, p);
        for (const double offset : {0.0, -5e-13, -4.9e-13, -5.1e-13, -1e-12})
            for (const double value : {power + offset, -(power + offset)}) {
                double step = value;
                for (int k = 0; k < 2000; ++k) step = std::nextafter(step, 0.0);
                for (int k = 0; k < 4000; ++k) {
                    comparison.check(step);
                    step = std::nextafter(step, value > 0 ? 2 * value : 2 * value - 1);
                }
            }
    }
    constexpr double lowest = std::numeric_limits<double>::denorm_min();
    // 2^-11 and 2^-10: where the rest of the rounding outgrows one word.
    for (const double edge : {0.0, lowest, std::numeric_limits<double>::min(), 5e-13, std::ldexp(1.0, -11),
                              std::ldexp(1.0, -10), 1e7, 2e7, std::ldexp(1.0, 24), std::numeric_limits<double>::max()}) {
        comparison.checkAround(edge);
        comparison.checkAround(-edge);
    }
    EXPECT_GE(comparison.compared(), 1'000'000);
}

} // namespace
} // namespace gerolan
