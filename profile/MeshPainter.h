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

// Nearest integer with ties to even, held inside the 32-bit range (a point far outside the
// picture stays far outside it; a point that is not a number goes to 0).
inline std::int32_t roundPixel(double value) {
    constexpr double limit = 1073741823.0;  // 2^30 - 1: leaves room for adding an origin
    if (!(value == value)) return 0;
    const double r = std::nearbyint(value);
    if (r > limit) return static_cast<std::int32_t>(limit);
    if (r < -limit) return static_cast<std::int32_t>(-limit);
    return static_cast<std::int32_t>(r);
}

// A pixel coordinate: origin plus a rounded offset, held inside the 32-bit range.
inline std::int32_t pixelAt(std::int32_t origin, std::int32_t offset) {
    const std::int64_t sum = static_cast<std::int64_t>(origin) + offset;
    if (sum > INT32_MAX) return INT32_MAX;
    if (sum < INT32_MIN) return INT32_MIN;
    return static_cast<std::int32_t>(sum);
}

} // namespace gerolan
