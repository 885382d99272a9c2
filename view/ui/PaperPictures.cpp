// The pictures for paper: the mesh on white, and one tooth enlarged with its circles named. Both
// are drawn as lines, paths and text only, so that they stay vector graphics on a PDF page.
#include "view/ui/PaperPictures.h"

#include <QFontMetricsF>
#include <QPainterPath>
#include <QPolygonF>
#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "core/Global.h"
#include "core/View.h"
#include "profile/ToothToTolerance.h"
#include "profile/WideContour.h"
#include "view/ToothOutline.h"
#include "view/ViewState.h"
#include "view/ui/OutlineMeshPainter.h"
#include "view/ui/WindowFonts.h"

namespace gerolan {

namespace {

QColor qColour(Rgb colour) { return {colour.r, colour.g, colour.b}; }

// The copy the pictures are drawn from: painting follows the contact point, and a message goes nowhere.
struct QuietCopy {
    explicit QuietCopy(const GearPairState& s) : state(s) { state.view = &silent; }
    SilentView silent;
    GearPairState state;
};

double deviceScale(const QPainter& painter) {
    const double scale = std::sqrt(std::fabs(painter.deviceTransform().determinant()));
    return scale > 0 && std::isfinite(scale) ? scale : 1;
}

// One circle of the tooth detail: its name and symbol, its diameter and its line.
struct DetailCircle {
    const char* name;
    const char* symbol;
    double diameter;
    QColor colour;
    Qt::PenStyle style;
};

std::array<DetailCircle, 5> detailCircles(const GearPairState& s, int gear) {
    const bool pinion = gear == 1;
    return {{{"tip", "da", pinion ? s.da1 : s.da2, QColor(40, 40, 40), Qt::SolidLine},
             {"reference", "d", pinion ? s.d1 : s.d2, QColor(110, 110, 110), Qt::DashDotLine},
             {"base", "db", pinion ? s.db1 : s.db2, qColour(kPaperPalette.base), Qt::SolidLine},
             {"form", "dFf", pinion ? s.dFf1 : s.dFf2, QColor(170, 0, 0), Qt::DashLine},
             {"root", "df", pinion ? s.df1 : s.df2, QColor(40, 40, 40), Qt::SolidLine}}};
}

QString labelOf(const DetailCircle& circle) {
    return QString::fromStdString(std::string(circle.name) + " " + circle.symbol + " = " + fixed(circle.diameter, 4) + " mm");
}

// Where the tooth's frame (mm) lands in the picture: the tooth axis upright, its tip upwards (an
// internal wheel's tooth is turned half round), the tooth and, on its axis, every circle filling
// the room.
struct DetailFrame {
    double scale = 1, flip = 1, left = 0, top = 0, minX = 0, maxY = 0;
    QPointF at(double x, double y) const { return {left + (flip * x - minX) * scale, top + (maxY - flip * y) * scale}; }
};

DetailFrame frameOf(const ToothOutline& tooth, const std::array<DetailCircle, 5>& circles, double flip, QRectF room) {
    double minX = 1e300, maxX = -1e300, minY = 1e300, maxY = -1e300;
    for (const ContourPoint& p : tooth.points) {
        minX = std::min(minX, flip * p.x);
        maxX = std::max(maxX, flip * p.x);
        minY = std::min(minY, flip * p.y);
        maxY = std::max(maxY, flip * p.y);
    }
    for (const DetailCircle& circle : circles) {
        minY = std::min(minY, flip * std::fabs(circle.diameter) / 2);
        maxY = std::max(maxY, flip * std::fabs(circle.diameter) / 2);
    }
    DetailFrame frame;
    frame.flip = flip;
    const double width = std::max(maxX - minX, 1e-9), height = std::max(maxY - minY, 1e-9);
    frame.scale = std::min(room.width() / width, room.height() / height);
    frame.minX = minX;
    frame.maxY = maxY;
    frame.left = room.left() + (room.width() - width * frame.scale) / 2;
    frame.top = room.top() + (room.height() - height * frame.scale) / 2;
    return frame;
}

// The circle's arc across the room, as a path of short chords: the points (r·sin a, r·cos a) of
// the gear's frame, whose tooth stands on its y axis, as far to each side as the room reaches.
QPainterPath arcAcross(const DetailFrame& frame, double radius, QRectF room) {
    QPainterPath path;
    const double halfWidth = room.width() / frame.scale / 2;
    const double angle = std::asin(std::min(1.0, halfWidth / std::max(radius, 1e-9)));
    constexpr int kSteps = 200;
    for (int i = 0; i <= kSteps; ++i) {
        const double a = -angle + 2 * angle * i / kSteps;
        const QPointF p = frame.at(radius * std::sin(a), radius * std::cos(a));
        if (i == 0) path.moveTo(p);
        else path.lineTo(p);
    }
    return path;
}

// The labels' heights, each as near its circle's as it can be without two overlapping.
std::array<double, 5> spreadLabels(std::array<double, 5> wanted, double lineHeight, double top, double bottom) {
    std::array<int, 5> order{0, 1, 2, 3, 4};
    std::sort(order.begin(), order.end(), [&](int a, int b) { return wanted[a] < wanted[b]; });
    std::array<double, 5> placed{};
    double next = top;
    for (const int i : order) {
        placed[i] = std::max(wanted[i], next);
        next = placed[i] + lineHeight;
    }
    double last = bottom;
    for (auto i = order.rbegin(); i != order.rend(); ++i) {
        placed[*i] = std::max(top, std::min(placed[*i], last - lineHeight));
        last = placed[*i];
    }
    return placed;
}

} // namespace

void paintPaperMesh(const GearPairState& s, QPainter& painter, QRectF area) {
    QuietCopy copy(s);
    const int width = static_cast<int>(area.width()), height = static_cast<int>(area.height());
    resetView(copy.state, width, height);
    OutlineMemo memo;
    painter.save();
    painter.translate(area.topLeft());
    paintOutlineMesh(copy.state, painter, QRect(0, 0, width, height), kPaperPalette, memo);
    painter.restore();
}

void paintToothDetail(const GearPairState& s, int gear, QPainter& painter, QRectF area) {
    QuietCopy copy(s);
    const std::array<DetailCircle, 5> circles = detailCircles(copy.state, gear);
    painter.save();
    painter.setClipRect(area);
    painter.fillRect(area, Qt::white);
    painter.setRenderHint(QPainter::Antialiasing, true);
    const double unit = std::max(1.0, std::min(area.width(), area.height()) / 300);
    QFont font = sansSerifFont(std::max(6, static_cast<int>(std::lround(4 * unit))));
    painter.setFont(font);
    const QFontMetricsF metrics(font);
    double labelWidth = 0;
    for (const DetailCircle& circle : circles) labelWidth = std::max(labelWidth, metrics.horizontalAdvance(labelOf(circle)));
    const double margin = 6 * unit;
    const QRectF room(area.left() + margin, area.top() + margin,
                      std::max(1.0, area.width() - labelWidth - 5 * margin), std::max(1.0, area.height() - 2 * margin));

    // The tooth's height at this room gives the tolerance of its chords: a quarter of a device pixel.
    const double height = std::fabs(std::fabs(circles[0].diameter) - std::fabs(circles[4].diameter)) / 2;
    const double tolerance = 0.25 / (std::max(room.height() / std::max(height, 1e-9), 1e-9) * deviceScale(painter));
    WideContour wide(kMostExportPoints);
    ToothOutline tooth;
    generateToothOutline(copy.state, gear, std::max(tolerance, 1e-6), wide, tooth);
    const bool internal = gear == 2 && copy.state.pairKind == 2;
    const DetailFrame frame = frameOf(tooth, circles, internal ? -1 : 1, room);

    std::array<double, 5> wanted{};
    painter.setClipRect(room.adjusted(-margin / 2, -margin / 2, margin / 2, margin / 2));
    for (std::size_t i = 0; i < circles.size(); ++i) {
        const double radius = std::fabs(circles[i].diameter) / 2;
        const QPainterPath arc = arcAcross(frame, radius, room);
        painter.setPen(QPen(circles[i].colour, unit * 0.8, circles[i].style, Qt::FlatCap));
        painter.drawPath(arc);
        wanted[i] = std::clamp(arc.currentPosition().y(), area.top(), area.bottom()) - metrics.height() / 2;
    }
    QPolygonF line;
    line.reserve(static_cast<qsizetype>(tooth.points.size()));
    for (const ContourPoint& p : tooth.points) line << frame.at(p.x, p.y);
    painter.setPen(QPen(qColour(gear == 2 ? kPaperPalette.wheel : kPaperPalette.pinion), 1.5 * unit, Qt::SolidLine,
                        Qt::RoundCap, Qt::RoundJoin));
    painter.drawPolyline(line);
    painter.setClipRect(area);

    const std::array<double, 5> placed =
        spreadLabels(wanted, metrics.height() * 1.15, area.top() + margin, area.bottom() - margin);
    const double labelLeft = area.right() - margin - labelWidth;
    for (std::size_t i = 0; i < circles.size(); ++i) {
        // A thin leader from the circle's end to its label.
        painter.setPen(QPen(QColor(150, 150, 150), unit * 0.5));
        painter.drawLine(QPointF(room.right() + margin / 2, wanted[i] + metrics.height() / 2),
                         QPointF(labelLeft - margin / 2, placed[i] + metrics.height() / 2));
        painter.setPen(Qt::black);
        painter.drawText(QRectF(labelLeft, placed[i], labelWidth + 1, metrics.height()), Qt::AlignLeft | Qt::AlignVCenter,
                         labelOf(circles[i]));
    }
    painter.restore();
}

} // namespace gerolan
