// A line drawing of the rack tool's tooth with its dimension symbols: plain, chamfer, protuberance or both.
#include "tools/ui/ToolPicture.h"

#include <QPainter>
#include <QPainterPath>
#include <QTextDocument>

namespace gerolan {

ToolPicture::ToolPicture(QWidget* parent, int gear, bool chamfer, bool protuberance)
    : QWidget(parent), gear_(gear), chamfer_(chamfer), protuberance_(protuberance) {
    setFixedSize(273, 230);
}

namespace {

// Rich text (for subscripts) drawn with its top left corner at the point.
void symbol(QPainter& painter, const QPointF& at, const QString& html) {
    QTextDocument doc;
    doc.setDefaultFont(painter.font());
    doc.setHtml(html);
    painter.save();
    painter.translate(at);
    doc.drawContents(&painter);
    painter.restore();
}

void arrowHead(QPainter& painter, QPointF tip, QPointF from) {
    const QPointF d = tip - from;
    const double len = std::hypot(d.x(), d.y());
    if (len == 0) return;
    const QPointF u = d / len, n(-u.y(), u.x());
    QPolygonF head;
    head << tip << tip - 7 * u + 3 * n << tip - 7 * u - 3 * n;
    painter.setBrush(Qt::black);
    painter.drawPolygon(head);
    painter.setBrush(Qt::NoBrush);
}

void dimension(QPainter& painter, QPointF a, QPointF b) {
    painter.drawLine(a, b);
    arrowHead(painter, a, b);
    arrowHead(painter, b, a);
}

} // namespace

void ToolPicture::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(rect(), Qt::white);
    QFont font = painter.font();
    font.setPixelSize(12);
    font.setItalic(true);
    painter.setFont(font);
    const QString i = QString::number(gear_);

    // The tool tooth points down: its tip line at the bottom, the datum line across the middle.
    const double datumY = 100, tipY = 190, rootY = 30;
    const double halfAtDatum = 45, slope = 0.364;  // tan 20°
    const double cx = 136;
    const auto flankX = [&](double y) { return cx + halfAtDatum - (y - datumY) * slope; };
    const double chamferY = 62, protY = 150;

    QPainterPath right;
    right.moveTo(cx + 110, rootY);
    right.lineTo(chamfer_ ? flankX(chamferY) + (chamferY - rootY) * 0.9 : flankX(rootY), rootY);
    if (chamfer_) right.lineTo(flankX(chamferY), chamferY);
    const double crestR = 14;
    if (protuberance_) {
        right.lineTo(flankX(protY), protY);
        right.lineTo(flankX(protY) - 2, tipY - crestR);
    } else {
        right.lineTo(flankX(tipY - crestR * 0.6), tipY - crestR * 0.6);
    }
    right.quadTo(flankX(tipY) - 4, tipY, flankX(tipY) - crestR - 4, tipY);
    right.lineTo(cx, tipY);
    painter.setPen(QPen(Qt::black, 2));
    painter.drawPath(right);
    painter.drawPath(QTransform(-1, 0, 0, 1, 2 * cx, 0).map(right));

    painter.setPen(QPen(Qt::darkGray, 1, Qt::DashDotLine));
    painter.drawLine(QPointF(10, datumY), QPointF(263, datumY));
    painter.drawLine(QPointF(cx, 14), QPointF(cx, 222));

    painter.setPen(QPen(Qt::black, 1));
    dimension(painter, QPointF(30, datumY), QPointF(30, tipY));
    symbol(painter, QPointF(4, 140), "h<sub>aP0" + i + "</sub>");
    dimension(painter, QPointF(cx - halfAtDatum, datumY - 8), QPointF(cx + halfAtDatum, datumY - 8));
    symbol(painter, QPointF(cx - 16, datumY - 30), "s<sub>P0" + i + "</sub>");
    symbol(painter, QPointF(cx + 28, tipY - 4), QString::fromUtf8("ρ<sub>aP0") + i + "</sub>");
    symbol(painter, QPointF(flankX(datumY) + 8, datumY + 4), QString::fromUtf8("α<sub>P0</sub>"));
    if (chamfer_) {
        dimension(painter, QPointF(238, chamferY), QPointF(238, datumY));
        symbol(painter, QPointF(240, 68), "h<sub>FfP0" + i + "</sub>");
        symbol(painter, QPointF(flankX(chamferY) + 24, chamferY - 26), QString::fromUtf8("α<sub>KP0") + i + "</sub>");
    }
    if (protuberance_) {
        dimension(painter, QPointF(238, datumY), QPointF(238, protY));
        symbol(painter, QPointF(240, 116), "h<sub>FaP0" + i + "</sub>");
        symbol(painter, QPointF(flankX(protY) + 8, protY + 4), QString::fromUtf8("α<sub>prP0") + i + "</sub>");
        symbol(painter, QPointF(flankX(tipY) + 6, tipY + 8), "pr<sub>P0" + i + "</sub>");
    }
}

} // namespace gerolan
