// The closed outline of one placed tooth in pixels: its root lands, both flanks through their
// contour points and its tip land.
#include "view/ui/ToothOutline.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace gerolan {

namespace {

// The segments of a flank in their order from the root to the tip; the root points are apart.
int flankOrder(ToothSegment segment) {
    switch (segment) {
    case ToothSegment::Fillet: return 0;
    case ToothSegment::Protuberance: return 1;
    case ToothSegment::Involute: return 2;
    case ToothSegment::Chamfer: return 3;
    case ToothSegment::RootPoints: break;
    }
    return -1;
}

QPointF pixelCentre(std::int32_t x, std::int32_t y) { return {x + 0.5, y + 0.5}; }

double distance(QPointF a, QPointF b) { return std::hypot(a.x() - b.x(), a.y() - b.y()); }

// An arc is drawn through a point every two pixels of its length, and through no more than these.
constexpr int kMostArcSteps = 256;

} // namespace

void ToothOutline::start(QPointF centre) {
    centre_ = centre;
    for (auto& segment : segments_)
        for (QPolygonF& side : segment) side.clear();
}

void ToothOutline::add(ToothSegment segment, const PixelPoints& points) {
    if (segment == ToothSegment::RootPoints) {
        for (int side = 0; side < 2; ++side)
            if (!points.x[side].empty()) root_[side] = pixelCentre(points.x[side][0], points.y[side][0]);
        return;
    }
    for (int side = 0; side < 2; ++side) {
        QPolygonF& into = segments_[flankOrder(segment)][side];
        for (std::size_t i = 0; i < points.x[side].size(); ++i) into << pixelCentre(points.x[side][i], points.y[side][i]);
    }
}

// Each segment joins the flank at its end nearer to the flank so far: the involute of an internal
// wheel is numbered from its tip, every other segment from the root.
void ToothOutline::buildFlank(int side) {
    QPolygonF& flank = flank_[side];
    flank.clear();
    QPointF end = root_[side];
    for (const auto& segment : segments_) {
        const QPolygonF& points = segment[side];
        if (points.isEmpty()) continue;
        const bool fromLast = distance(points.back(), end) < distance(points.front(), end);
        if (fromLast) std::copy(points.crbegin(), points.crend(), std::back_inserter(flank));
        else std::copy(points.cbegin(), points.cend(), std::back_inserter(flank));
        end = flank.back();
    }
}

void ToothOutline::appendFlank(const QPolygonF& flank, bool rootToTip) {
    if (flank.isEmpty()) return;
    appendArcTo(rootToTip ? flank.front() : flank.back());
    if (rootToTip) std::copy(flank.cbegin(), flank.cend(), std::back_inserter(line_));
    else std::copy(flank.crbegin(), flank.crend(), std::back_inserter(line_));
}

void ToothOutline::appendArcTo(QPointF to) {
    const QPointF a = line_.back() - centre_, b = to - centre_;
    const double startAngle = std::atan2(a.y(), a.x());
    const double turn = std::remainder(std::atan2(b.y(), b.x()) - startAngle, 2 * kPi);
    const double startRadius = std::hypot(a.x(), a.y()), endRadius = std::hypot(b.x(), b.y());
    const double length = std::fabs(turn) * std::max(startRadius, endRadius);
    const int steps = static_cast<int>(std::clamp(std::ceil(length / 2), 1.0, double(kMostArcSteps)));
    for (int i = 1; i < steps; ++i) {
        const double t = double(i) / steps;
        const double angle = startAngle + t * turn, radius = startRadius + t * (endRadius - startRadius);
        line_ << centre_ + QPointF(radius * std::cos(angle), radius * std::sin(angle));
    }
}

const QPolygonF& ToothOutline::line() {
    buildFlank(0);
    buildFlank(1);
    line_.clear();
    line_ << root_[0];
    appendFlank(flank_[0], true);
    appendFlank(flank_[1], false);
    appendArcTo(root_[1]);
    line_ << root_[1];
    return line_;
}

} // namespace gerolan
