// The text of the data file's numbers, and the coordinates' digits from the exact binary value.
#include "view/CoordinateText.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace gerolan {

namespace {

constexpr int kCoordDecimals = 12;
constexpr std::size_t kCoordWidth = 14;
constexpr std::uint64_t kDecimalScale = 1'000'000'000'000;  // 10^12
// Below this magnitude, the value times 10^12 rounded to an integer fits in 64 bits.
constexpr double kFastLimit = 1e7;

__extension__ using Wide = unsigned __int128;

constexpr std::array<char, 200> kDigitPairs = [] {
    std::array<char, 200> pairs{};
    for (int i = 0; i < 100; ++i) {
        pairs[static_cast<std::size_t>(2 * i)] = static_cast<char>('0' + i / 10);
        pairs[static_cast<std::size_t>(2 * i + 1)] = static_cast<char>('0' + i % 10);
    }
    return pairs;
}();

// The magnitude (finite, below kFastLimit) times 10^12, rounded to the nearest integer with a tie
// going to the even one, from its exact binary value mantissa / 2^shift.
std::uint64_t scaledToTwelveDecimals(double magnitude) {
    const auto bits = std::bit_cast<std::uint64_t>(magnitude);
    const int biasedExponent = static_cast<int>(bits >> 52);
    const std::uint64_t fraction = bits & ((std::uint64_t{1} << 52) - 1);
    const bool subnormal = biasedExponent == 0;
    const std::uint64_t mantissa = subnormal ? fraction : fraction | (std::uint64_t{1} << 52);
    // Below 2^24 the shift is at least 29.
    const int shift = 1075 - (subnormal ? 1 : biasedExponent);
    // mantissa * 10^12 < 2^93: shifted by 94 places or more it is less than a half.
    if (shift >= 94) return 0;
    const Wide product = static_cast<Wide>(mantissa) * kDecimalScale;
    const auto quotient = static_cast<std::uint64_t>(product >> shift);
    const Wide rest = product - (static_cast<Wide>(quotient) << shift);
    const Wide half = static_cast<Wide>(1) << (shift - 1);
    const bool roundsUp = rest > half || (rest == half && (quotient & 1) != 0);
    return quotient + (roundsUp ? 1 : 0);
}

void putDigitPair(char* out, std::uint32_t pair) { std::memcpy(out, &kDigitPairs[2 * pair], 2); }

// The six digits of `number` (below 10^6), leading zeros included.
void putSixDigits(char* out, std::uint32_t number) {
    putDigitPair(out, number / 10000);
    putDigitPair(out + 2, number / 100 % 100);
    putDigitPair(out + 4, number % 100);
}

// The decimal digits of `number` written to end at `end`; returns where they start.
char* putIntegerBefore(char* end, std::uint64_t number) {
    while (number >= 100) {
        end -= 2;
        putDigitPair(end, static_cast<std::uint32_t>(number % 100));
        number /= 100;
    }
    if (number >= 10) {
        end -= 2;
        putDigitPair(end, static_cast<std::uint32_t>(number));
    } else {
        *--end = static_cast<char>('0' + number);
    }
    return end;
}

// Copies `size` characters, 8 to kCoordTextMax of them, as two overlapping words.
char* putShortText(char* out, const char* text, std::size_t size) {
    std::memcpy(out, text, 8);
    std::memcpy(out + size - 8, text + size - 8, 8);
    return out + size;
}

} // namespace

char* putFixedText(char* out, double value, int decimals, std::size_t width, std::size_t cut) {
    if (value == 0) value = 0.0;
    char digits[kFixedTextRoom];
    const auto result = std::to_chars(digits, digits + sizeof digits, value, std::chars_format::fixed, decimals);
    const std::size_t size = result.ec == std::errc() ? static_cast<std::size_t>(result.ptr - digits) : 0;
    const std::size_t pad = std::min(size < width ? width - size : 0, cut);
    std::memset(out, ' ', pad);
    const std::size_t kept = std::min(size, cut - pad);
    std::memcpy(out + pad, digits, kept);
    return out + pad + kept;
}

char* putCoordText(char* out, double value) {
    const double magnitude = std::fabs(value);
    if (!(magnitude < kFastLimit)) return putFixedText(out, value, kCoordDecimals, kCoordWidth, kCoordTextMax);
    const std::uint64_t scaled = scaledToTwelveDecimals(magnitude);
    // Sign and up to 7 digits before the point, 12 after it. The shortest text, 0.000000000000,
    // already fills the 14 places: there is never a blank in front.
    char text[24];
    char* const point = text + 8;
    const std::uint64_t decimals = scaled % kDecimalScale;
    putSixDigits(point + 1, static_cast<std::uint32_t>(decimals / 1'000'000));
    putSixDigits(point + 7, static_cast<std::uint32_t>(decimals % 1'000'000));
    *point = '.';
    char* start = putIntegerBefore(point, scaled / kDecimalScale);
    if (value < 0) *--start = '-';
    const auto size = std::min(static_cast<std::size_t>(point + 1 + kCoordDecimals - start), kCoordTextMax);
    return putShortText(out, start, size);
}

std::string coordText(double value) {
    char text[kCoordTextMax];
    return std::string(text, putCoordText(text, value));
}

} // namespace gerolan
