// A line drawing of a thinned tooth flank: dashed beside the full flank, with or without the fillet.
#include "tools/ui/FlankPicture.h"

#include <QPainter>
#include <QPainterPath>

namespace gerolan {

FlankPicture::FlankPicture(QWidget* parent, bool wholeProfile) : QWidget(parent), wholeProfile_(wholeProfile) {}

namespace {

// The flank of one tooth from its root fillet up to the tip, in a 98 x 166 box.
QPainterPath flank(double offset, bool withFillet) {
    QPainterPath path;
    const double rootY = 150, formY = 118, tipY = 14;
    if (withFillet) {
        path.moveTo(8, rootY);
        path.lineTo(30 - offset, rootY);
        path.quadTo(46 - offset, rootY, 48 - offset, formY);
    } else {
        path.moveTo(48 - offset, formY);
    }
    path.cubicTo(54 - offset, 80, 62 - offset, 40, 70 - offset, tipY);
    path.lineTo(92, tipY);
    return path;
}

} // namespace

void FlankPicture::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(rect(), Qt::white);
    painter.setPen(QPen(Qt::black, 1.5));
    painter.drawPath(flank(0, true));
    painter.setPen(QPen(Qt::blue, 1.5, Qt::DashLine));
    if (wholeProfile_) {
        painter.drawPath(flank(6, true));
    } else {
        QPainterPath notch;
        notch.moveTo(46, 136);
        notch.quadTo(40, 126, 42, 118);
        painter.drawPath(notch);
        painter.drawPath(flank(6, false));
    }
}

} // namespace gerolan
