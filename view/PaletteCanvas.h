// A canvas that draws on another one in the outline picture's palette, for the frames and circles
// that the classic picture draws in its own colours.
#pragma once

#include "view/Canvas.h"
#include "view/OutlinePalette.h"

namespace gerolan {

class PaletteCanvas final : public Canvas {
public:
    PaletteCanvas(Canvas& canvas, const OutlinePalette& palette) : canvas_(canvas), palette_(palette) {}

    void clear() override { canvas_.clear(); }
    void setPenColor(Rgb color) override { canvas_.setPenColor(palette_.lineColour(color)); }
    void setPenWidth(int width) override { canvas_.setPenWidth(width); }
    void setPenStyle(PenStyle style) override { canvas_.setPenStyle(style); }
    void ellipse(int x1, int y1, int x2, int y2) override { canvas_.ellipse(x1, y1, x2, y2); }
    void line(int x1, int y1, int x2, int y2) override { canvas_.line(x1, y1, x2, y2); }
    void setClipPolygon(const PixelPoint* points, int count) override { canvas_.setClipPolygon(points, count); }
    void removeClip() override { canvas_.removeClip(); }

private:
    Canvas& canvas_;
    const OutlinePalette& palette_;
};

} // namespace gerolan
