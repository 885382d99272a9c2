// Test support for the DXF export: a pair typed through the entry rules, the drawing read back
// with dxflib's reader, and the contour points that the composition generates for a gear.
#pragma once

#include <dxflib/dl_creationadapter.h>
#include <dxflib/dl_dxf.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "cad/GearSection.h"
#include "support/TypedPair.h"
#include "profile/MeshComposition.h"

namespace gerolan::dxftest {

using gerolan::Settings;
using gerolan::TypedPair;

// ---- A pair as the command line types it ----


// ---- The drawing as dxflib reads it ----

struct ReadPolyline {
    std::string layer;
    int flags = 0;
    std::vector<Point2> vertices;
};

struct ReadCircle {
    std::string layer;
    Point2 centre;
    double radius = 0;
};

class DrawingReader final : public DL_CreationAdapter {
public:
    std::string version;
    std::vector<std::string> layers;
    std::vector<ReadPolyline> polylines;
    std::vector<ReadCircle> circles;

    using DL_CreationAdapter::setVariableString;
    void setVariableString(const std::string& key, const std::string& value, int) override {
        if (key == "$ACADVER") version = value;
    }
    void addLayer(const DL_LayerData& data) override { layers.push_back(data.name); }
    void addPolyline(const DL_PolylineData& data) override {
        polylines.push_back({getAttributes().getLayer(), data.flags, {}});
    }
    void addVertex(const DL_VertexData& data) override {
        if (!polylines.empty()) polylines.back().vertices.push_back({data.x, data.y});
    }
    void addCircle(const DL_CircleData& data) override {
        circles.push_back({getAttributes().getLayer(), {data.cx, data.cy}, data.radius});
    }

    std::vector<const ReadPolyline*> polylinesOn(const std::string& layer) const {
        std::vector<const ReadPolyline*> found;
        for (const ReadPolyline& p : polylines)
            if (p.layer == layer) found.push_back(&p);
        return found;
    }
    std::vector<const ReadCircle*> circlesOn(const std::string& layer) const {
        std::vector<const ReadCircle*> found;
        for (const ReadCircle& c : circles)
            if (c.layer == layer) found.push_back(&c);
        return found;
    }
};

// Reads the file at `path`; false when dxflib cannot read it.
inline bool readDrawing(const std::string& path, DrawingReader& reader) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    DL_Dxf dxf;
    return dxf.in(in, &reader);
}

// ---- The generated points of a gear, collected apart from the export ----

// Every point the composition places for every tooth of gear 1 or 2 (all |z| of them drawn),
// and separately the root-space centres.
class GeneratedPoints final : public PlacedToothSink {
public:
    GeneratedPoints(GearPairState s, int gear) {
        SilentView silent;
        s.view = &silent;
        (gear == 1 ? s.drawnTeeth1 : s.drawnTeeth2) = static_cast<std::int32_t>(std::fabs(gear == 1 ? s.z1 : s.z2));
        auto tooth = std::make_unique<PlacedTooth>();
        composeGear(s, gear, backlashShares(s), *tooth, nullptr, this);
        auto byX = [](Point2 a, Point2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); };
        std::sort(all_.begin(), all_.end(), byX);
        std::sort(roots_.begin(), roots_.end(), byX);
    }

    void toothPlaced(const GearPairState& s, int gear, int, const ToothPoints& p) override {
        const ToothSegments segments = toothSegments(s, gear);
        for (int side = 0; side < 2; ++side) {
            roots_.push_back({p.root.x[side][0], p.root.y[side][0]});
            add(p.fil, side, s.np);
            add(p.inv, side, s.n);
            if (segments.protuberance) add(p.prot, side, s.nProt);
            if (segments.chamfer) add(p.cham, side, s.nCham);
        }
        all_.insert(all_.end(), roots_.end() - 2, roots_.end());
        ++teeth_;
    }

    int teeth() const { return teeth_; }
    bool generated(Point2 p, double tolerance) const { return near(all_, p, tolerance); }
    bool rootCentre(Point2 p, double tolerance) const { return near(roots_, p, tolerance); }

private:
    template <std::size_t N>
    void add(const SegmentArrays<N, double>& segment, int side, int count) {
        for (int i = 0; i < count && i < static_cast<int>(N); ++i) all_.push_back({segment.x[side][i], segment.y[side][i]});
    }
    static bool near(const std::vector<Point2>& sorted, Point2 p, double tolerance) {
        auto it = std::lower_bound(sorted.begin(), sorted.end(), Point2{p.x - tolerance, -INFINITY},
                                   [](Point2 a, Point2 b) { return a.x < b.x; });
        for (; it != sorted.end() && it->x <= p.x + tolerance; ++it)
            if (std::fabs(it->y - p.y) <= tolerance) return true;
        return false;
    }

    std::vector<Point2> all_, roots_;
    int teeth_ = 0;
};

// ---- Plane geometry of a closed polygon, by the simplest means ----

inline double signedArea(const std::vector<Point2>& v) {
    double twice = 0;
    for (std::size_t i = 0; i < v.size(); ++i) {
        const Point2 a = v[i], b = v[(i + 1) % v.size()];
        twice += a.x * b.y - b.x * a.y;
    }
    return twice / 2;
}

inline double orient(Point2 a, Point2 b, Point2 c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); }

inline bool onSegment(Point2 a, Point2 b, Point2 p) {
    return std::min(a.x, b.x) <= p.x && p.x <= std::max(a.x, b.x) && std::min(a.y, b.y) <= p.y && p.y <= std::max(a.y, b.y);
}

inline bool closedSegmentsMeet(Point2 a, Point2 b, Point2 c, Point2 d) {
    const double o1 = orient(a, b, c), o2 = orient(a, b, d), o3 = orient(c, d, a), o4 = orient(c, d, b);
    if (((o1 > 0 && o2 < 0) || (o1 < 0 && o2 > 0)) && ((o3 > 0 && o4 < 0) || (o3 < 0 && o4 > 0))) return true;
    return (o1 == 0 && onSegment(a, b, c)) || (o2 == 0 && onSegment(a, b, d)) || (o3 == 0 && onSegment(c, d, a)) ||
           (o4 == 0 && onSegment(c, d, b));
}

// The first pair of edges (by their start vertices) that meet though they are not neighbours:
// every pair of edges whose x ranges overlap is compared.
inline std::optional<std::pair<std::size_t, std::size_t>> firstCrossing(const std::vector<Point2>& v) {
    const std::size_t n = v.size();
    // A sweep along x: each edge is compared only with the edges whose x ranges overlap its own.
    std::vector<std::size_t> byLeft(n);
    for (std::size_t i = 0; i < n; ++i) byLeft[i] = i;
    const auto left = [&](std::size_t i) { return std::min(v[i].x, v[(i + 1) % n].x); };
    const auto right = [&](std::size_t i) { return std::max(v[i].x, v[(i + 1) % n].x); };
    std::sort(byLeft.begin(), byLeft.end(), [&](std::size_t a, std::size_t b) { return left(a) < left(b); });
    std::optional<std::pair<std::size_t, std::size_t>> first;
    for (std::size_t a = 0; a < n; ++a)
        for (std::size_t b = a + 1; b < n && left(byLeft[b]) <= right(byLeft[a]); ++b) {
            const std::size_t i = std::min(byLeft[a], byLeft[b]), j = std::max(byLeft[a], byLeft[b]);
            const bool neighbours = j == i + 1 || (i == 0 && j == n - 1);
            if (neighbours || !closedSegmentsMeet(v[i], v[(i + 1) % n], v[j], v[(j + 1) % n])) continue;
            if (!first || std::pair{i, j} < *first) first = std::pair{i, j};
        }
    return first;
}

} // namespace gerolan::dxftest
