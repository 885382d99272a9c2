// The legend and the scale bar of the outline picture: what each colour shows, and a round length in millimetres.
#include "view/ui/MeshLegend.h"

#include <QFontMetrics>
#include <algorithm>
#include <array>
#include <cmath>

#include "view/MeshDrawing.h"
#include "view/ScaleBar.h"
#include "view/ui/WindowFonts.h"

namespace gerolan {

namespace {

// Both painters take the pair's state and a palette, and return before touching the painter when
// there is nothing to show. The legend builds a fixed table whose flags follow the state, sizes
// its box from the shown entries in one pass and draws them in a second. The scale bar turns a
// length chosen for the current scale into whole pixels. Each restores the painter it was given,
// so neither depends on the other having run.
constexpr int kLegendPixels = 11;
constexpr int kSampleLength = 20;

struct LegendEntry {
    Rgb colour;
    Qt::PenStyle style;
    const char* name;
    bool shown;
};

QColor qColour(Rgb colour) { return {colour.r, colour.g, colour.b}; }

// The lines in the order they are drawn; each is listed only when the picture shows it.
std::array<LegendEntry, 8> legendEntries(const GearPairState& s, const OutlinePalette& palette) {
    // Circles and centres need either gear, the line of action both; the zone of contact follows
    // its own flag, so it can be the only row.
    const bool pinion = s.drawnTeeth1 > 0, wheel = s.drawnTeeth2 > 0, any = pinion || wheel;
    return {{
        {palette.pinion, Qt::SolidLine, "pinion", pinion},
        {palette.wheel, Qt::SolidLine, "wheel", wheel},
        {palette.reference, Qt::DashDotLine, "reference circle", any},
        {palette.base, Qt::SolidLine, "base circle", any},
        {palette.working, Qt::SolidLine, "working pitch circle", any && workingCirclesDrawn(s)},
        {palette.centres, Qt::DashLine, "line of centres", any},
        {palette.lineOfAction, Qt::SolidLine, "line of action", pinion && wheel},
        {palette.contactZone, Qt::SolidLine, "zone of contact", s.showContactZone != 0},
    }};
}

} // namespace

void drawLegend(const GearPairState& s, QPainter& painter, QRect area, const OutlinePalette& palette) {
    const std::array<LegendEntry, 8> entries = legendEntries(s, palette);
    const auto rows = std::count_if(entries.begin(), entries.end(), [](const LegendEntry& entry) { return entry.shown; });
    if (rows == 0) return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setFont(sansSerifFont(kLegendPixels));
    const QFontMetrics metrics(painter.font());
    const int row = metrics.height() + 2, padding = 5;
    int textWidth = 0;
    // Only shown names are measured, so a hidden longer one does not widen the box.
    for (const LegendEntry& entry : entries)
        if (entry.shown) textWidth = std::max(textWidth, metrics.horizontalAdvance(entry.name));
    // Three paddings: before the sample, between sample and name, after the name. A widest name of
    // 100 pixels gives 15 + 20 + 100 = 135.
    const QRect box(area.left() + 4, area.top() + 4, 3 * padding + kSampleLength + textWidth,
                    2 * padding + row * static_cast<int>(rows));
    QColor background = qColour(palette.legendBackground);
    background.setAlpha(palette.legendOpacity);
    painter.fillRect(box, background);
    int y = box.top() + padding;
    for (const LegendEntry& entry : entries) {
        if (!entry.shown) continue;
        // On the centres of a row of pixels, so that the sample shows its colour undimmed.
        const double middle = std::floor(y + row / 2.0) + 0.5;
        const double left = box.left() + padding;
        // The flat cap ends the sample exactly at kSampleLength; a square one would lengthen it
        // and its dashes.
        painter.setPen(QPen(qColour(entry.colour), 1, entry.style, Qt::FlatCap));
        painter.drawLine(QPointF(left, middle), QPointF(left + kSampleLength, middle));
        painter.setPen(qColour(palette.legendText));
        painter.drawText(QRect(static_cast<int>(left) + kSampleLength + padding, y, textWidth + 1, row),
                         Qt::AlignLeft | Qt::AlignVCenter, entry.name);
        y += row;
    }
    painter.restore();
}

void drawScaleBar(const GearPairState& s, QPainter& painter, QRect area, const OutlinePalette& palette) {
    // A third of the width counts below 450 pixels: 300 leaves 100.
    const double room = std::min(kMostScaleBarPixels, area.width() / 3.0);
    const double length = scaleBarLength(s.pixPerMm, room);
    if (length <= 0) return;
    const int pixels = static_cast<int>(std::nearbyint(length * s.pixPerMm));
    // QRect::bottom() is the last row inside: for rows 0 to 533 it gives 533, so the bar fills
    // rows 521 to 523.
    const int left = area.left() + kScaleBarMargin, bottom = area.bottom() - kScaleBarMargin;
    const QColor colour = qColour(palette.scaleBar);
    painter.save();
    painter.fillRect(QRect(left, bottom - 2, pixels, 3), colour);
    // Ticks at both ends, above the bar.
    painter.fillRect(QRect(left, bottom - 6, 1, 4), colour);
    // The last column of the bar, so the tick adds nothing to the measured length.
    painter.fillRect(QRect(left + pixels - 1, bottom - 6, 1, 4), colour);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setFont(sansSerifFont(kLegendPixels));
    painter.setPen(colour);
    const QFontMetrics metrics(painter.font());
    // At least 200 wide, so that a short bar does not clip its label.
    painter.drawText(QRect(left, bottom - 8 - metrics.height(), std::max(pixels, 200), metrics.height()),
                     Qt::AlignLeft | Qt::AlignBottom, QString::fromStdString(scaleBarLabel(length)));
    painter.restore();
}

} // namespace gerolan
