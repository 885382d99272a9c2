// The text of the data file's numbers: fixed-point with a set number of decimals, right-aligned
// in a field and cut to a length; the coordinates' 12-decimal form has its own fast writer.
#pragma once

#include <cstddef>
#include <string>

namespace gerolan {

// Room for any double in fixed notation with 12 decimals (309 digits, sign, point, decimals).
inline constexpr std::size_t kFixedTextRoom = 400;
// The most characters of a coordinate, and the most that its writer stores, the text and scratch
// beyond its end that the next text overwrites.
inline constexpr std::size_t kCoordTextMax = 15;
inline constexpr std::size_t kCoordTextRoom = 21;

// `value` with `decimals` decimals (at most 12) right-aligned in at least `width` characters,
// cut to its first `cut` characters; a negative zero is written as zero. `out` has room for
// kFixedTextRoom characters or for `cut`, whichever is fewer; returns the end.
char* putFixedText(char* out, double value, int decimals, std::size_t width, std::size_t cut);

// A coordinate: putFixedText with 12 decimals, width 14, cut 15, written without a general
// formatter for every magnitude below ten million (the same characters). `out` has room for
// kCoordTextRoom characters; returns the end of the text.
char* putCoordText(char* out, double value);
std::string coordText(double value);

} // namespace gerolan
