// A canvas for tests that records every drawn element with its pen, and the comparison of a
// recorded picture with the picture a test expects.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "view/Canvas.h"

namespace gerolan {

enum class Shape { Clear, Ellipse, Line, Clip, Unclip };

// One thing done to the picture. An ellipse holds the two corners of its bounding box, a line its
// two ends, a clip its polygon; the pen belongs to ellipses and lines only.
struct Element {
    Shape shape = Shape::Clear;
    Rgb color{0, 0, 0};
    int width = 0;
    PenStyle style = PenStyle::Solid;
    std::vector<PixelPoint> points;
};

inline const char* shapeName(Shape shape) {
    switch (shape) {
    case Shape::Clear: return "clear";
    case Shape::Ellipse: return "ellipse";
    case Shape::Line: return "line";
    case Shape::Clip: return "clip";
    case Shape::Unclip: return "unclip";
    }
    return "?";
}

inline const char* styleName(PenStyle style) {
    switch (style) {
    case PenStyle::Solid: return "solid";
    case PenStyle::Dash: return "dash";
    case PenStyle::DashDot: return "dash-dot";
    }
    return "?";
}

inline bool hasPen(Shape shape) { return shape == Shape::Ellipse || shape == Shape::Line; }

inline std::string describe(const Element& e) {
    std::ostringstream out;
    out << shapeName(e.shape);
    if (hasPen(e.shape)) {
        out << " rgb(" << int(e.color.r) << "," << int(e.color.g) << "," << int(e.color.b) << ") width " << e.width
            << " " << styleName(e.style);
    }
    for (const PixelPoint& p : e.points) out << " (" << p.x << "," << p.y << ")";
    return out.str();
}

inline bool sameElement(const Element& a, const Element& b) {
    if (a.shape != b.shape || a.points.size() != b.points.size()) return false;
    for (std::size_t i = 0; i < a.points.size(); ++i)
        if (a.points[i].x != b.points[i].x || a.points[i].y != b.points[i].y) return false;
    if (!hasPen(a.shape)) return true;
    return a.color == b.color && a.width == b.width && a.style == b.style;
}

class RecordingCanvas final : public Canvas {
public:
    std::vector<Element> elements;

    void clear() override { elements.push_back({Shape::Clear, {}, 0, PenStyle::Solid, {}}); }
    void setPenColor(Rgb c) override { color_ = c; }
    void setPenWidth(int w) override { width_ = w; }
    void setPenStyle(PenStyle s) override { style_ = s; }
    void ellipse(int x1, int y1, int x2, int y2) override { drawn(Shape::Ellipse, {{x1, y1}, {x2, y2}}); }
    void line(int x1, int y1, int x2, int y2) override { drawn(Shape::Line, {{x1, y1}, {x2, y2}}); }
    void setClipPolygon(const PixelPoint* points, int count) override {
        elements.push_back({Shape::Clip, {}, 0, PenStyle::Solid, std::vector<PixelPoint>(points, points + count)});
    }
    void removeClip() override { elements.push_back({Shape::Unclip, {}, 0, PenStyle::Solid, {}}); }

    // A pen that an earlier picture left behind on the canvas.
    void leavePen(Rgb c, int w, PenStyle s) {
        color_ = c;
        width_ = w;
        style_ = s;
    }

private:
    void drawn(Shape shape, std::vector<PixelPoint> points) {
        elements.push_back({shape, color_, width_, style_, std::move(points)});
    }
    Rgb color_ = kWhite;
    int width_ = 1;
    PenStyle style_ = PenStyle::Solid;
};

// A part of the expected picture: its elements in their order, or in any order where the order
// among them cannot be seen (the dots of one step, the contact lines of one zone).
struct PicturePart {
    std::string name;
    std::vector<Element> elements;
    bool anyOrder = false;
};

using Picture = std::vector<PicturePart>;

inline std::vector<std::string> sortedDescriptions(const std::vector<Element>& elements) {
    std::vector<std::string> out;
    for (const Element& e : elements) out.push_back(describe(e));
    std::sort(out.begin(), out.end());
    return out;
}

// Compares the recorded elements part by part with the expected picture; reports the first
// element that differs in each part.
inline void expectPicture(const std::vector<Element>& drawn, const Picture& expected) {
    std::size_t total = 0;
    for (const PicturePart& part : expected) total += part.elements.size();
    EXPECT_EQ(drawn.size(), total) << "number of drawn elements";
    std::size_t at = 0;
    for (const PicturePart& part : expected) {
        const std::size_t count = part.elements.size();
        if (at + count > drawn.size()) {
            ADD_FAILURE() << part.name << ": the picture ends before this part";
            return;
        }
        const std::vector<Element> slice(drawn.begin() + static_cast<std::ptrdiff_t>(at),
                                         drawn.begin() + static_cast<std::ptrdiff_t>(at + count));
        if (part.anyOrder) {
            EXPECT_EQ(sortedDescriptions(slice), sortedDescriptions(part.elements)) << part.name;
        } else {
            for (std::size_t i = 0; i < count; ++i) {
                if (!sameElement(slice[i], part.elements[i])) {
                    ADD_FAILURE() << part.name << ", element " << i << ":\n  drawn    " << describe(slice[i])
                                  << "\n  expected " << describe(part.elements[i]);
                    break;
                }
            }
        }
        at += count;
    }
}

} // namespace gerolan
