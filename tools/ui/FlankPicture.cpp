// A line drawing of a thinned tooth flank: dashed beside the full flank, with or without the fillet.
#include "tools/ui/FlankPicture.h"

#include <QPainter>
#include <QPainterPath>
#include <cmath>
#include <numbers>
#include <vector>

namespace gerolan {

FlankPicture::FlankPicture(QWidget* parent, bool wholeProfile) : QWidget(parent), wholeProfile_(wholeProfile) {}

namespace {

constexpr double kThinning = 6;  // the thinning drawn, in pixels

// One flank of a gear tooth standing on its root circle, the tooth to the right: the root line,
// the fillet, the involute up to the tip corner and the tip line (98 x 166 box). The points run
// from the root to the tip; `formPoint` is where the fillet ends and the involute begins.
struct Flank {
    std::vector<QPointF> points;
    std::size_t formPoint = 0;
};

Flank toothFlank() {
    Flank flank;
    const double rootY = 150, filletRadius = 16;
    flank.points.emplace_back(4, rootY);
    flank.points.emplace_back(22, rootY);
    // The fillet: a quarter of a circle up to the start of the involute.
    const QPointF centre(22, rootY - filletRadius);
    for (int k = 1; k <= 8; ++k) {
        const double angle = std::numbers::pi / 2 * k / 8;
        flank.points.push_back(centre + filletRadius * QPointF(std::sin(angle), std::cos(angle)));
    }
    flank.formPoint = flank.points.size() - 1;
    // The involute: leaning into the tooth as it rises to the tip.
    const QPointF form = flank.points.back();
    const double tipY = 18;
    for (int k = 1; k <= 12; ++k) {
        const double u = static_cast<double>(k) / 12;
        flank.points.emplace_back(form.x() + 26 * u * u + 8 * u, form.y() - (form.y() - tipY) * u);
    }
    return flank;
}

// The point moved by the thinning along the normal into the tooth (to the right of the run).
QPointF thinned(const std::vector<QPointF>& points, std::size_t i) {
    const QPointF before = points[i == 0 ? 0 : i - 1];
    const QPointF after = points[i + 1 < points.size() ? i + 1 : i];
    const QPointF d = after - before;
    const double length = std::hypot(d.x(), d.y());
    return points[i] + kThinning * QPointF(-d.y(), d.x()) / length;
}

QPainterPath polyline(const std::vector<QPointF>& points) {
    QPainterPath path(points.front());
    for (std::size_t i = 1; i < points.size(); ++i) path.lineTo(points[i]);
    return path;
}

} // namespace

void FlankPicture::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(rect(), Qt::white);
    const Flank flank = toothFlank();
    const std::vector<QPointF>& p = flank.points;

    // The tooth before thinning, shaded, with its tip line.
    QPainterPath tooth = polyline(p);
    tooth.lineTo(width() - 4, p.back().y());
    tooth.lineTo(width() - 4, height() - 4);
    tooth.lineTo(4, height() - 4);
    tooth.closeSubpath();
    painter.fillPath(tooth, QColor(232, 236, 242));
    QPainterPath outline = polyline(p);
    outline.lineTo(width() - 4, p.back().y());
    painter.setPen(QPen(Qt::black, 1.5));
    painter.drawPath(outline);

    // The thinned flank, dashed: along the whole profile, or along the involute only, which then
    // leaves a notch where the grinding wheel runs out below the form point.
    std::vector<QPointF> dashed;
    const std::size_t first = wholeProfile_ ? 0 : flank.formPoint;
    for (std::size_t i = first; i < p.size(); ++i) dashed.push_back(thinned(p, i));
    if (!wholeProfile_) {
        const QPointF form = p[flank.formPoint];
        const QPointF below = p[flank.formPoint - 3];
        dashed.insert(dashed.begin(), {below, form + QPointF(kThinning * 0.9, 10)});
    }
    painter.setPen(QPen(QColor(0, 0, 200), 1.5, Qt::DashLine));
    painter.drawPath(polyline(dashed));
}

} // namespace gerolan
