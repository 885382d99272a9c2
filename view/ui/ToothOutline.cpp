// The closed outline of one placed tooth in pixels: its root lands, both flanks through their
// contour points and its tip land.
#include "view/ui/ToothOutline.h"

#include <algorithm>
#include <cmath>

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

void ToothOutline::appendFlank(int side, bool rootToTip) {
    bool first = true;
    const auto append = [&](QPointF p) {
        if (first) appendArcTo(p);
        first = false;
        line_ << p;
    };
    for (int k = 0; k < 4; ++k) {
        const QPolygonF& segment = segments_[rootToTip ? k : 3 - k][side];
        if (rootToTip) std::for_each(segment.cbegin(), segment.cend(), append);
        else std::for_each(segment.crbegin(), segment.crend(), append);
    }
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
    line_.clear();
    line_ << root_[0];
    appendFlank(0, true);
    appendFlank(1, false);
    appendArcTo(root_[1]);
    line_ << root_[1];
    return line_;
}

} // namespace gerolan
