// Distances of points from a closed outline of many edges, found through a grid of the edges,
// and the outline of a gear generated far more densely than the exports' tolerance asks.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <unordered_map>
#include <vector>

#include "cad/GearOutline.h"
#include "cad/GearSection.h"

namespace gerolan::outlinetest {

inline double distanceToEdge(Point2 p, Point2 a, Point2 b) {
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double lengthSquared = dx * dx + dy * dy;
    const double t = lengthSquared > 0 ? std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / lengthSquared, 0.0, 1.0) : 0.0;
    return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}

// The closed outline through `vertices`, its edges in cells about two mean edges wide.
class OutlineDistance {
public:
    explicit OutlineDistance(std::vector<Point2> vertices) : v_(std::move(vertices)) {
        double total = 0;
        for (std::size_t i = 0; i < v_.size(); ++i) total += std::hypot(next(i).x - v_[i].x, next(i).y - v_[i].y);
        cell_ = std::max(2 * total / static_cast<double>(std::max<std::size_t>(v_.size(), 1)), 1e-9);
        for (std::size_t i = 0; i < v_.size(); ++i) {
            const Point2 a = v_[i], b = next(i);
            for (long cx = key(std::min(a.x, b.x)); cx <= key(std::max(a.x, b.x)); ++cx)
                for (long cy = key(std::min(a.y, b.y)); cy <= key(std::max(a.y, b.y)); ++cy) cells_[pack(cx, cy)].push_back(i);
        }
    }

    // The distance of p from the nearest edge.
    double from(Point2 p) const {
        const long px = key(p.x), py = key(p.y);
        double best = std::numeric_limits<double>::infinity();
        for (long ring = 0; ring < 1000000; ++ring) {
            // Every edge within `ring` cells has been seen once the ring is one cell beyond the best.
            if (best < (static_cast<double>(ring) - 1) * cell_) break;
            for (long cx = px - ring; cx <= px + ring; ++cx)
                for (long cy = py - ring; cy <= py + ring; ++cy) {
                    if (std::max(std::labs(cx - px), std::labs(cy - py)) != ring) continue;
                    const auto found = cells_.find(pack(cx, cy));
                    if (found == cells_.end()) continue;
                    for (std::size_t i : found->second) best = std::min(best, distanceToEdge(p, v_[i], next(i)));
                }
        }
        return best;
    }

    // The largest distance of any of the points from the outline.
    double largestFrom(const std::vector<Point2>& points) const {
        double largest = 0;
        for (const Point2& p : points) largest = std::max(largest, from(p));
        return largest;
    }

private:
    Point2 next(std::size_t i) const { return v_[(i + 1) % v_.size()]; }
    long key(double coordinate) const { return static_cast<long>(std::floor(coordinate / cell_)); }
    static std::int64_t pack(long x, long y) { return (static_cast<std::int64_t>(x) << 32) ^ (y & 0xffffffffL); }

    std::vector<Point2> v_;
    double cell_ = 1;
    std::unordered_map<std::int64_t, std::vector<std::size_t>> cells_;
};

// The vertices of a section's closed outline, each once.
inline std::vector<Point2> outlineVertices(const GearSection& section) {
    std::vector<Point2> vertices;
    for (const OutlinePiece& piece : section.pieces)
        vertices.insert(vertices.end(), piece.points.begin() + 1, piece.points.end());
    return vertices;
}

// The gear's outline generated to a sixty-fourth of the exports' tolerance: its chords stand
// eight times closer to the tooth's curves than the exports' may.
inline std::vector<Point2> denseOutline(GearPairState s, int gear, double rimDiameter2) {
    s.exportTolerance /= 64;
    return outlineVertices(gearSection(s, gear, rimDiameter2));
}

} // namespace gerolan::outlinetest
