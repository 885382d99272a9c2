// The raster canvas the mesh picture is drawn on: pens, ellipses, lines and a polygon clip.
#pragma once

#include <cstdint>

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
    virtual void line(int x1, int y1, int x2, int y2) = 0;
    // Selects the polygon (winding fill) as the clip region for what follows.
    virtual void setClipPolygon(const PixelPoint* points, int count) = 0;
    virtual void removeClip() = 0;
};

} // namespace gerolan
