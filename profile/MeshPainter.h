// The drawing steps that the mesh composition calls, and the rounding of millimetres to pixels.
#pragma once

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
};

// The nearest integer with ties to even, held inside +-(2^30 - 1): a point far outside the
// picture stays far outside it, and so does a point that is not a number.
inline double roundedOffset(double value) {
    constexpr double limit = 1073741823.0;
    value = value > -limit ? value : -limit;  // also a value that is not a number
    value = value > limit ? limit : value;
    // Adding and taking away 1.5·2^52 leaves the nearest integer, a tie going to the even one,
    // in the default rounding mode: the value of std::nearbyint without a library call.
    constexpr double shifter = 6755399441055744.0;
    return (value + shifter) - shifter;
}

inline std::int32_t roundPixel(double value) { return static_cast<std::int32_t>(roundedOffset(value)); }

// A pixel coordinate: the origin plus the rounded offset, held inside the 32-bit range.
inline std::int32_t pixelAt(std::int32_t origin, double offset) {
    constexpr double lowest = -2147483648.0, highest = 2147483647.0;
    double sum = origin + roundedOffset(offset);
    sum = sum < lowest ? lowest : sum;
    sum = sum > highest ? highest : sum;
    return static_cast<std::int32_t>(sum);
}

} // namespace gerolan
