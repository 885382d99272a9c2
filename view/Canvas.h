// The raster canvas the mesh picture is drawn on: pens, ellipses, lines and a polygon clip.
#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <span>

namespace gerolan {

struct Rgb {
    std::uint8_t r, g, b;
    friend bool operator==(Rgb, Rgb) = default;
};

inline constexpr Rgb kWhite{255, 255, 255};
inline constexpr Rgb kGrey{128, 128, 128};
inline constexpr Rgb kBlue{0, 0, 255};
inline constexpr Rgb kRed{255, 0, 0};
inline constexpr Rgb kYellow{255, 255, 0};
inline constexpr Rgb kAqua{0, 255, 255};

enum class PenStyle { Solid, Dash, DashDot };

struct PixelPoint {
    std::int32_t x, y;
};

// A dot's box runs one pixel either side of its point; a point on the edge of the 32-bit range
// has no box and lies far outside every picture.
inline bool hasDotBox(std::int32_t v) {
    return v > std::numeric_limits<std::int32_t>::min() && v < std::numeric_limits<std::int32_t>::max();
}

// Pen colour, width and style persist between calls, as on a real canvas. Shapes are drawn
// unfilled (a clear brush).
class Canvas {
public:
    virtual ~Canvas() = default;
    virtual void clear() = 0;  // the whole picture black
    virtual void setPenColor(Rgb color) = 0;
    virtual void setPenWidth(int width) = 0;
    virtual void setPenStyle(PenStyle style) = 0;
    virtual void ellipse(int x1, int y1, int x2, int y2) = 0;  // by its bounding box
    // A white dot on each point (x[i], y[i]): the outline of the ellipse from (x - 1, y - 1) to
    // (x + 1, y + 1), drawn with a white pen one pixel wide, which stays the pen. A canvas may
    // put the same pixels there faster.
    virtual void whiteDots(std::span<const std::int32_t> x, std::span<const std::int32_t> y) {
        setPenColor(kWhite);
        setPenWidth(1);
        for (std::size_t i = 0; i < x.size() && i < y.size(); ++i)
            if (hasDotBox(x[i]) && hasDotBox(y[i])) ellipse(x[i] - 1, y[i] - 1, x[i] + 1, y[i] + 1);
    }
    virtual void line(int x1, int y1, int x2, int y2) = 0;
    // Selects the polygon (winding fill) as the clip region for what follows.
    virtual void setClipPolygon(const PixelPoint* points, int count) = 0;
    virtual void removeClip() = 0;
};

} // namespace gerolan
