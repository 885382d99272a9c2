// A line drawing of the rack tool's tooth with its dimension symbols: plain, chamfer, protuberance or both.
#include "tools/ui/ToolPicture.h"

#include <QPainter>
#include <QPainterPath>
#include <QTextDocument>
#include <cmath>
#include <numbers>

namespace gerolan {

ToolPicture::ToolPicture(QWidget* parent, int gear, bool chamfer, bool protuberance)
    : QWidget(parent), gear_(gear), chamfer_(chamfer), protuberance_(protuberance) {
    setFixedSize(kWidth, kHeight);
}

namespace {

constexpr double kDegree = std::numbers::pi / 180;

// The tool tooth in pixels, pointing down: the tool body above its root line, the datum line
// across the middle, the tip line at the bottom. The proportions are those of the default tool
// (module 58 px); the chamfer and the protuberance are drawn larger than life so they can be seen.
struct ToothShape {
    double axisX = 136, datumY = 98, module = 58;
    double tipY = datumY + 1.25 * module, rootY = datumY - 1.25 * module;
    double halfThickness = std::numbers::pi / 4 * module;
    double flankAngle = 20 * kDegree;
    double crestRadius = 0.25 * module;
    double chamferY = datumY - 0.75 * module, chamferAngle = 45 * kDegree;
    double protuberanceY = datumY + 0.45 * module, protuberanceAngle = 6 * kDegree;

    // The right main flank: x at height y.
    double flankX(double y) const { return axisX + halfThickness - (y - datumY) * std::tan(flankAngle); }
};

// A straight edge of the right flank: through `at`, leaning by `angle` from the tooth axis
// (x falls as y grows toward the tip).
struct Edge {
    QPointF at;
    double angle;
    double x(double y) const { return at.x() - (y - at.y()) * std::tan(angle); }
};

// The crest rounding of radius r tangent to the edge and to the tip line: its centre and the
// tangent point on the edge.
struct Crest {
    QPointF centre, onEdge;
};

Crest crestFor(const Edge& edge, double tipY, double r) {
    const double t = std::tan(edge.angle), norm = std::hypot(1.0, t);
    const double yc = tipY - r;
    const QPointF centre(edge.x(yc) - r * norm, yc);
    return {centre, centre + QPointF(r / norm, r * t / norm)};
}

// The right half of the tooth outline from the root line at the picture's edge to the tooth axis
// on the tip line.
QPainterPath rightHalf(const ToothShape& g, bool chamfer, bool protuberance) {
    const Edge main{QPointF(g.flankX(g.datumY), g.datumY), g.flankAngle};
    QPainterPath path;
    if (chamfer) {
        const QPointF start(main.x(g.chamferY), g.chamferY);
        const double rootX = start.x() + (start.y() - g.rootY) * std::tan(g.chamferAngle);
        path.moveTo(ToolPicture::kWidth, g.rootY);
        path.lineTo(rootX, g.rootY);
        path.lineTo(start);
    } else {
        path.moveTo(ToolPicture::kWidth, g.rootY);
        path.lineTo(main.x(g.rootY), g.rootY);
    }
    Edge last = main;
    if (protuberance) {
        const QPointF start(main.x(g.protuberanceY), g.protuberanceY);
        path.lineTo(start);
        last = Edge{start, g.protuberanceAngle};
    }
    const Crest crest = crestFor(last, g.tipY, g.crestRadius);
    path.lineTo(crest.onEdge);
    const QRectF circle(crest.centre.x() - g.crestRadius, crest.centre.y() - g.crestRadius, 2 * g.crestRadius,
                        2 * g.crestRadius);
    const double startAngle = -last.angle / kDegree;
    path.arcTo(circle, startAngle, -90 - startAngle);
    path.lineTo(g.axisX, g.tipY);
    return path;
}

QPainterPath mirrored(const QPainterPath& path, double axisX) {
    return QTransform(-1, 0, 0, 1, 2 * axisX, 0).map(path);
}

// Rich text (for the subscripts) with its top left corner at the point.
void symbol(QPainter& painter, const QPointF& at, const QString& html) {
    QTextDocument doc;
    doc.setDocumentMargin(0);
    doc.setDefaultFont(painter.font());
    doc.setHtml(html);
    painter.save();
    painter.translate(at);
    doc.drawContents(&painter);
    painter.restore();
}

void arrowHead(QPainter& painter, QPointF tip, QPointF from) {
    const QPointF d = tip - from;
    const double length = std::hypot(d.x(), d.y());
    if (length == 0) return;
    const QPointF u = d / length, n(-u.y(), u.x());
    QPolygonF head;
    head << tip << tip - 7 * u + 2.5 * n << tip - 7 * u - 2.5 * n;
    painter.save();
    painter.setBrush(painter.pen().color());
    painter.drawPolygon(head);
    painter.restore();
}

// A dimension line with an arrow head at both ends.
void dimension(QPainter& painter, QPointF a, QPointF b) {
    painter.drawLine(a, b);
    arrowHead(painter, a, b);
    arrowHead(painter, b, a);
}

// A dimension too small for its arrows between the ends: the arrows point in from outside.
void smallDimension(QPainter& painter, QPointF a, QPointF b) {
    const QPointF d = b - a;
    const QPointF u = d / std::hypot(d.x(), d.y());
    painter.drawLine(a - 12 * u, b + 12 * u);
    arrowHead(painter, a, a - 12 * u);
    arrowHead(painter, b, b + 12 * u);
}

// An angle from the tooth axis direction `fromAngle` (degrees, Qt's counter-clockwise measure)
// swept by `sweep` degrees around the vertex.
void angleArc(QPainter& painter, QPointF vertex, double radius, double fromAngle, double sweep) {
    painter.drawArc(QRectF(vertex.x() - radius, vertex.y() - radius, 2 * radius, 2 * radius),
                    static_cast<int>(std::lround(fromAngle * 16)), static_cast<int>(std::lround(sweep * 16)));
}

} // namespace

void ToolPicture::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(rect(), Qt::white);
    const ToothShape g;
    const QString i = QString::number(gear_);

    // The tool: its body above the root line and the tooth, lightly shaded.
    const QPainterPath right = rightHalf(g, chamfer_, protuberance_);
    QPainterPath tool = right;
    tool.connectPath(mirrored(right, g.axisX).toReversed());
    tool.lineTo(0, 0);
    tool.lineTo(kWidth, 0);
    tool.closeSubpath();
    painter.fillPath(tool, QColor(232, 236, 242));
    painter.setPen(QPen(Qt::black, 2));
    painter.drawPath(right);
    painter.drawPath(mirrored(right, g.axisX));

    const QPen centreLine(Qt::darkGray, 1, Qt::DashDotLine);
    const QPen thin(Qt::darkGray, 1, Qt::DashLine);
    const QPen dims(QColor(0, 0, 150), 1);
    painter.setPen(centreLine);
    painter.drawLine(QPointF(4, g.datumY), QPointF(kWidth - 4, g.datumY));
    painter.drawLine(QPointF(g.axisX, 4), QPointF(g.axisX, kHeight - 4));

    QFont font = painter.font();
    font.setPixelSize(13);
    font.setItalic(true);
    painter.setFont(font);
    const Edge main{QPointF(g.flankX(g.datumY), g.datumY), g.flankAngle};
    const double leftTipX = 2 * g.axisX - main.x(g.tipY);

    // Addendum h_aP0i from the datum line to the tip line, left of the tooth.
    painter.setPen(thin);
    painter.drawLine(QPointF(leftTipX - 4, g.tipY), QPointF(14, g.tipY));
    painter.setPen(dims);
    dimension(painter, QPointF(20, g.datumY), QPointF(20, g.tipY));
    symbol(painter, QPointF(24, g.datumY + 14), "h<sub>aP0" + i + "</sub>");

    // Tooth thickness s_P0i on the datum line.
    const double leftDatumX = 2 * g.axisX - main.at.x();
    dimension(painter, QPointF(leftDatumX, g.datumY - 10), QPointF(main.at.x(), g.datumY - 10));
    symbol(painter, QPointF(g.axisX - 30, g.datumY - 30), "s<sub>P0" + i + "</sub>");

    // Flank angle alpha_P0 on the left flank, from the tooth axis direction.
    painter.setPen(thin);
    painter.drawLine(QPointF(leftDatumX, g.datumY), QPointF(leftDatumX, g.datumY + 52));
    painter.setPen(dims);
    angleArc(painter, QPointF(leftDatumX, g.datumY), 44, -90, g.flankAngle / kDegree);
    symbol(painter, QPointF(leftDatumX - 30, g.datumY + 38), QString::fromUtf8("α<sub>P0</sub>"));

    // Crest radius rho_aP0i on the left crest, pointing down and out.
    const Edge last = protuberance_ ? Edge{QPointF(main.x(g.protuberanceY), g.protuberanceY), g.protuberanceAngle}
                                    : main;
    const Crest crest = crestFor(last, g.tipY, g.crestRadius);
    const QPointF leftCentre(2 * g.axisX - crest.centre.x(), crest.centre.y());
    const QPointF onArc = leftCentre + g.crestRadius * QPointF(-std::cos(45 * kDegree), std::sin(45 * kDegree));
    painter.drawLine(leftCentre, onArc + QPointF(-14, 14));
    arrowHead(painter, onArc, leftCentre);
    symbol(painter, QPointF(onArc.x() - 50, onArc.y() + 12), QString::fromUtf8("ρ<sub>aP0") + i + "</sub>");

    const double dimX = 246;
    if (chamfer_) {
        // Height h_FfP0i from the datum line up to the start of the chamfering edge, and its angle.
        const QPointF start(main.x(g.chamferY), g.chamferY);
        painter.setPen(thin);
        painter.drawLine(start + QPointF(4, 0), QPointF(dimX + 6, g.chamferY));
        painter.drawLine(start, start - QPointF(0, 30));
        painter.setPen(dims);
        dimension(painter, QPointF(dimX, g.datumY), QPointF(dimX, g.chamferY));
        symbol(painter, QPointF(dimX - 46, g.chamferY + 8), "h<sub>FfP0" + i + "</sub>");
        angleArc(painter, start, 24, 90 - g.chamferAngle / kDegree, g.chamferAngle / kDegree);
        symbol(painter, QPointF(start.x() + 14, g.rootY - 24), QString::fromUtf8("α<sub>KP0") + i + "</sub>");
    }
    if (protuberance_) {
        // Height h_FaP0i from the datum line down to the start of the protuberance edge, its angle
        // from the tooth axis and the size pr_P0i normal to the main flank.
        const QPointF start(main.x(g.protuberanceY), g.protuberanceY);
        painter.setPen(thin);
        painter.drawLine(start + QPointF(4, 0), QPointF(dimX + 6, g.protuberanceY));
        painter.drawLine(start, QPointF(start.x(), g.tipY + 16));
        painter.drawLine(start, QPointF(main.x(g.tipY), g.tipY));
        painter.setPen(dims);
        dimension(painter, QPointF(dimX, g.datumY), QPointF(dimX, g.protuberanceY));
        symbol(painter, QPointF(dimX - 46, g.protuberanceY - 22), "h<sub>FaP0" + i + "</sub>");
        angleArc(painter, start, 34, -90, -g.protuberanceAngle / kDegree);
        symbol(painter, QPointF(start.x() + 8, g.protuberanceY + 14), QString::fromUtf8("α<sub>prP0") + i + "</sub>");

        const double y = crest.onEdge.y() - 3;
        const Edge edge = last;
        const double t = std::tan(g.flankAngle), norm = std::hypot(1.0, t);
        const QPointF normal(1 / norm, t / norm);
        const QPointF onMain(main.x(y), y);
        // Along the normal of the main flank to the protuberance edge.
        const double reach = (edge.x(y) - onMain.x()) / (normal.x() + normal.y() * std::tan(edge.angle));
        smallDimension(painter, onMain, onMain + reach * normal);
        symbol(painter, QPointF(onMain.x() + reach * normal.x() + 14, y + 8), "pr<sub>P0" + i + "</sub>");
    }
}

} // namespace gerolan
