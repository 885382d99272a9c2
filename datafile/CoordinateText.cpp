// The text of the data file's numbers, and the coordinates' digits from the exact binary value.
#include "datafile/CoordinateText.h"

#include <algorithm>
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
constexpr std::uint64_t kZeroDigits = 0x3030303030303030;  // "00000000"

// The quotient of `product` by 2^shift (at least 1) rounded to the nearest integer, a tie going
// to the even one. The rest below the quotient is held in a `Rest`, which has room for twice
// 2^shift: a 64-bit word does for the shifts below 64, the values from 2^-11 on.
template <typename Rest>
std::uint64_t nearestQuotient(Wide product, int shift) {
    const auto quotient = static_cast<std::uint64_t>(product >> shift);
    const Rest one = 1;
    const Rest rest = static_cast<Rest>(product) & ((one << shift) - 1);
    // Adding one less than a half carries for every rest above a half; the last bit of the
    // quotient added to it carries for a half only when the quotient is odd. No branch: the
    // rests are random.
    const Rest halfBelow = (one << (shift - 1)) - 1;
    return quotient + static_cast<std::uint64_t>((rest + halfBelow + (quotient & 1)) >> shift);
}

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
    return shift < 64 ? nearestQuotient<std::uint64_t>(product, shift) : nearestQuotient<Wide>(product, shift);
}

// The four decimal digits of every number below 10^4, leading zeros included, as the bytes of a
// word from its lowest byte on.
struct FourDigitTable {
    std::uint32_t of[10000];
};

constexpr FourDigitTable fourDigitTable() {
    FourDigitTable table{};
    for (std::uint32_t n = 0; n < 10000; ++n)
        table.of[n] = (n / 1000 + '0') | (n / 100 % 10 + '0') << 8 | (n / 10 % 10 + '0') << 16 | (n % 10 + '0') << 24;
    return table;
}

constexpr FourDigitTable kFourDigits = fourDigitTable();

// The eight decimal digits of a number below 10^8, leading zeros included, in the same order.
std::uint64_t eightDigits(std::uint32_t number) {
    return kFourDigits.of[number / 10000] | std::uint64_t{kFourDigits.of[number % 10000]} << 32;
}

// The digit words hold their first character in their lowest byte.
static_assert(std::endian::native == std::endian::little);

template <typename Word>
void putWord(char* out, Word word) {
    std::memcpy(out, &word, sizeof word);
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
    const auto integer = static_cast<std::uint32_t>(scaled / kDecimalScale);
    const std::uint64_t decimals = scaled % kDecimalScale;
    const auto firstEight = static_cast<std::uint32_t>(decimals / 10000);
    const auto lastFour = static_cast<std::uint32_t>(decimals % 10000);
    // Up to 7 digits before the point, without the leading zeros, and the sign. The signs are
    // random along a contour: the sign goes in without a branch.
    const std::uint64_t integerDigits = eightDigits(integer);
    const int leadingZeros = std::countr_zero((integerDigits - kZeroDigits) | std::uint64_t{1} << 56) / 8;
    const int negative = value < 0 ? 1 : 0;
    const std::uint64_t digits = integerDigits >> (8 * leadingZeros);
    const int frontSize = 8 - leadingZeros + negative;
    putWord(out, digits << (8 * negative) | static_cast<std::uint64_t>('-' * negative));
    out[frontSize] = '.';
    putWord(out + frontSize + 1, eightDigits(firstEight));
    putWord(out + frontSize + 9, kFourDigits.of[lastFour]);
    // The shortest text, 0.000000000000, already fills the 14 places: there is never a blank in
    // front. What lies beyond the 15th character is cut off.
    return out + (frontSize == 1 ? kCoordWidth : kCoordTextMax);
}

std::string coordText(double value) {
    char text[kCoordTextRoom];
    return std::string(text, putCoordText(text, value));
}

} // namespace gerolan
