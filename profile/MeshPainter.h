// The drawing steps that the mesh composition calls, and the rounding of millimetres to pixels.
#pragma once

#include <bit>
#include <cmath>
#include <cstdint>
#include <span>

#include "core/GearPairState.h"

namespace gerolan {

// The parts of one placed tooth, each drawn as dots right after it is placed.
enum class ToothSegment { Protuberance, Involute, Chamfer, Fillet, RootPoints };

// The pixel points of one segment to be drawn: index 0 is side 1, index 1 side 2.
struct PixelPoints {
    std::span<const std::int32_t> x[2];
    std::span<const std::int32_t> y[2];
};

// Implemented by the picture of the main window; the command-line program and most tests
// pass none. Every step has a do-nothing default.
class MeshPainter {
public:
    virtual ~MeshPainter() = default;
    // Line of centres, crosses, wheel circles and line of action of an internal pair.
    virtual void drawInternalFrame(GearPairState&) {}
    // The same for an external pair (called only when wheel teeth are drawn).
    virtual void drawExternalFrame(GearPairState&) {}
    // Reference, base and working pitch circles of the pinion.
    virtual void drawPinionCircles(GearPairState&) {}
    // The zone of contact with its contact lines (moves the tracked contact point).
    virtual void drawContactZone(GearPairState&) {}
    // The dots of one placed segment: all points of the protuberance, the involute and the
    // fillet, points 2.. of the chamfer, and the two root points beside the tooth.
    virtual void drawToothSegment(GearPairState&, ToothSegment, const PixelPoints&) {}
    // The whole tooth of `gear` (1 pinion, 2 wheel), after its segments: placed as its points are,
    // turned by the tooth angle b (rad) about the gear's centre, with the sign sigma at the
    // offset c (mm).
    virtual void drawPlacedTooth(GearPairState&, int /*gear*/, double /*sigma*/, double /*c*/, double /*b*/) {}
};

// 1.5·2^52: a sum with it, of a value below 2^51, has the unit as its last place.
inline constexpr double kNearestIntegerShifter = 6755399441055744.0;

// The nearest integer with ties to even, for |value| below 2^51: adding and taking away the
// shifter leaves it in the default rounding mode, the value of std::nearbyint without a
// library call.
inline double nearestInteger(double value) { return (value + kNearestIntegerShifter) - kNearestIntegerShifter; }

// The same for |value| below 2^31, as a 32-bit integer: the lowest 32 bits of the shifted sum
// hold the nearest integer in two's complement. A loop takes them out of several sums at once.
inline std::int32_t nearestInt32(double value) {
    const auto bits = std::bit_cast<std::uint64_t>(value + kNearestIntegerShifter);
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(bits));
}

// The value held inside [lowest, highest]; a value that is not a number gives `lowest`. One
// comparison on each side, which a loop over many points runs on several at once.
inline double heldInside(double value, double lowest, double highest) {
    value = value > lowest ? value : lowest;
    return value < highest ? value : highest;
}

// The largest pixel offset from an origin: a point far outside the picture stays far outside it,
// and so does a point that is not a number.
inline constexpr double kLargestPixelOffset = 1073741823.0;

// The nearest integer with ties to even, held inside +-(2^30 - 1).
inline double roundedOffset(double value) {
    return nearestInteger(heldInside(value, -kLargestPixelOffset, kLargestPixelOffset));
}

inline std::int32_t roundPixel(double value) { return static_cast<std::int32_t>(roundedOffset(value)); }

// The offsets a pixel coordinate origin + Round(offset) may take: within +-(2^30 - 1), and such
// that the coordinate stays inside the 32-bit range. Both bounds are whole numbers, so holding
// the offset inside them before rounding equals holding the rounded offset inside +-(2^30 - 1)
// and then the sum inside the 32-bit range.
struct PixelOffsetRange {
    double lowest, highest;
};

inline PixelOffsetRange pixelOffsetRange(std::int32_t origin) {
    const double lowest = -2147483648.0 - origin, highest = 2147483647.0 - origin;
    return {lowest > -kLargestPixelOffset ? lowest : -kLargestPixelOffset,
            highest < kLargestPixelOffset ? highest : kLargestPixelOffset};
}

// A pixel coordinate: the origin plus the rounded offset, held inside the 32-bit range; an
// offset that is not a number gives the lowest coordinate the range allows.
inline std::int32_t pixelAt(std::int32_t origin, double offset, PixelOffsetRange range) {
    return origin + nearestInt32(heldInside(offset, range.lowest, range.highest));
}

inline std::int32_t pixelAt(std::int32_t origin, double offset) {
    return pixelAt(origin, offset, pixelOffsetRange(origin));
}

} // namespace gerolan
