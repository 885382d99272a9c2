// The text of the data file's numbers, and the coordinates' digits from the exact binary value.
#include "view/CoordinateText.h"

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
    // Adding one less than a half rounds every rest above a half up; the last bit of the quotient
    // added to it rounds a half up to an even quotient only. No branch: the rests are random.
    const auto oddQuotient = static_cast<Wide>(static_cast<std::uint64_t>(product >> shift) & 1);
    const Wide halfBelow = (static_cast<Wide>(1) << (shift - 1)) - 1;
    return static_cast<std::uint64_t>((product + halfBelow + oddQuotient) >> shift);
}

// The eight decimal digits of `first` and `second` (each below 10^4), leading zeros included, as
// the bytes of a word from its lowest byte on, each digit still without its '0': the halves, their
// two-digit halves and their digits are split in the lanes of the word at once.
std::uint64_t digitsOfHalves(std::uint64_t first, std::uint64_t second) {
    const std::uint64_t halves = first | second << 32;
    const std::uint64_t hundreds = ((halves * 10486) >> 20) & 0x0000007F0000007F;  // /100 in each lane
    const std::uint64_t quarters = ((halves - 100 * hundreds) << 16) | hundreds;
    const std::uint64_t tens = ((quarters * 103) >> 10) & 0x000F000F000F000F;     // /10 in each lane
    return tens | (quarters - 10 * tens) << 8;
}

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
    const std::uint64_t integer = scaled / kDecimalScale, decimals = scaled % kDecimalScale;
    const std::uint64_t firstEight = decimals / 10000, lastFour = decimals % 10000;
    // Up to 7 digits before the point, without the leading zeros, and the sign. The signs are
    // random along a contour: the sign goes in without a branch.
    const std::uint64_t integerDigits = digitsOfHalves(integer / 10000, integer % 10000);
    const int leadingZeros = std::countr_zero(integerDigits | std::uint64_t{1} << 56) / 8;
    const int negative = value < 0 ? 1 : 0;
    const std::uint64_t digits = (integerDigits + kZeroDigits) >> (8 * leadingZeros);
    const int frontSize = 8 - leadingZeros + negative;
    putWord(out, digits << (8 * negative) | static_cast<std::uint64_t>('-' * negative));
    out[frontSize] = '.';
    putWord(out + frontSize + 1, digitsOfHalves(firstEight / 10000, firstEight % 10000) + kZeroDigits);
    putWord(out + frontSize + 9, static_cast<std::uint32_t>(digitsOfHalves(lastFour, 0) + kZeroDigits));
    // The shortest text, 0.000000000000, already fills the 14 places: there is never a blank in
    // front. What lies beyond the 15th character is cut off.
    return out + (frontSize == 1 ? kCoordWidth : kCoordTextMax);
}

std::string coordText(double value) {
    char text[kCoordTextRoom];
    return std::string(text, putCoordText(text, value));
}

} // namespace gerolan
