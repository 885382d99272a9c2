// One tooth of a gear in its own frame (mm), every curve generated to a chord tolerance.
#include "view/ToothOutline.h"

#include <algorithm>
#include <cmath>

#include "core/View.h"
#include "profile/MeshComposition.h"
#include "profile/ToothToTolerance.h"
#include "profile/WideContour.h"

namespace gerolan {

namespace {

double distance(ContourPoint a, ContourPoint b) { return std::hypot(a.x - b.x, a.y - b.y); }

// The line's points of one flank: side 0 is the mirror (-x, y) of the generated side.
class FlankBuilder {
public:
    FlankBuilder(std::vector<ContourPoint>& points, double tolerance) : points_(points), tolerance_(tolerance) {}

    void add(ContourPoint p) {
        if (points_.empty() || distance(points_.back(), p) > 1e-12) points_.push_back(p);
    }

    // The points between the line's last point and `to` on the arc about the gear's centre whose
    // radius goes over from the one at the start to the one at `to`; then `to`.
    void arcTo(ContourPoint to) {
        const ContourPoint from = points_.back();
        const double startAngle = std::atan2(from.y, from.x);
        const double turn = std::remainder(std::atan2(to.y, to.x) - startAngle, 2 * kPi);
        const double r0 = std::hypot(from.x, from.y), r1 = std::hypot(to.x, to.y);
        const double radius = std::max(r0, r1);
        // A chord c of an arc of radius r strays from it by c^2 / (8 r).
        const double chord = std::sqrt(8 * radius * tolerance_);
        const double arcs = std::fabs(turn) * radius / chord;
        const int steps = std::isfinite(arcs) ? std::clamp(static_cast<int>(std::ceil(arcs)), 1, kMostExportPoints) : 1;
        for (int i = 1; i < steps; ++i) {
            const double t = double(i) / steps, angle = startAngle + t * turn, r = r0 + t * (r1 - r0);
            add({r * std::cos(angle), r * std::sin(angle)});
        }
        add(to);
    }

    // A generated curve of side `side`, run from whichever end lies nearer the line's last point;
    // the arc along the root circle leads to it from the root-space centre.
    void curve(const WideContour& wide, Segment segment, int count, int side, bool first) {
        if (count <= 0) return;
        const auto k = static_cast<std::size_t>(segment);
        const double mirror = side == 0 ? -1 : 1;
        const auto at = [&](int i) {
            const auto j = static_cast<std::size_t>(i);
            return ContourPoint{mirror * wide.x[k][1][j], wide.y[k][1][j]};
        };
        const bool fromLast = distance(at(count - 1), points_.back()) < distance(at(0), points_.back());
        for (int i = 0; i < count; ++i) {
            const ContourPoint p = at(fromLast ? count - 1 - i : i);
            if (first && i == 0) arcTo(p);
            else add(p);
        }
    }

private:
    std::vector<ContourPoint>& points_;
    double tolerance_;
};

} // namespace

void generateToothOutline(const GearPairState& s, int gear, double tolerance, WideContour& wide, ToothOutline& into) {
    GearPairState copy = s;
    SilentView silent;
    copy.view = &silent;
    copy.wideContour = &wide;
    std::int32_t& drawn = gear == 1 ? copy.drawnTeeth1 : copy.drawnTeeth2;
    drawn = std::max(drawn, 1);
    const ExportCounts counts = generateToTolerance(copy, gear, tolerance).counts;
    const ToothSegments segments = toothSegments(copy, gear);
    const ContourPoint root = rootSpaceCentre(copy, gear);

    std::vector<ContourPoint>& points = into.points;
    points.clear();
    FlankBuilder line(points, tolerance);
    // Side 1 from its root-space centre up to the tip; its last point is where the tip land starts.
    line.add({-root.x, root.y});
    bool first = true;
    for (const ToothCurve& curve : kFlankCurves) {
        if (!hasCurve(segments, curve.segment)) continue;
        line.curve(wide, curve.segment, counts.*curve.count, 0, first);
        first = false;
    }
    // Side 2 is built from its root upwards apart, then run down after the tip land.
    std::vector<ContourPoint> side2;
    FlankBuilder rising(side2, tolerance);
    rising.add({root.x, root.y});
    first = true;
    for (const ToothCurve& curve : kFlankCurves) {
        if (!hasCurve(segments, curve.segment)) continue;
        rising.curve(wide, curve.segment, counts.*curve.count, 1, first);
        first = false;
    }
    if (!side2.empty()) line.arcTo(side2.back());
    for (auto p = side2.rbegin(); p != side2.rend(); ++p) line.add(*p);

    double low = points.empty() ? 0 : points.front().y, high = low;
    for (const ContourPoint& p : points) {
        low = std::min(low, p.y);
        high = std::max(high, p.y);
    }
    into.middleY = (low + high) / 2;
    into.reach = 0;
    for (const ContourPoint& p : points) into.reach = std::max(into.reach, std::hypot(p.x, p.y - into.middleY));
}

} // namespace gerolan
