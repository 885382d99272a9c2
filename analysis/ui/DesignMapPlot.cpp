// The picture of the design map: the sound region shaded, the boundaries labelled in words, the axes, a marker at the pair's x1 and x2 and one on the node the keys move; a click, a drag or Enter picks x1 and x2.
#include "analysis/ui/DesignMapPlot.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

namespace gerolan {

namespace {

// In pixels. The left and bottom margins hold the tick numbers and the axis names, which are drawn
// outside the plot area.
constexpr double kLeftMargin = 52, kRightMargin = 16, kTopMargin = 12, kBottomMargin = 40;
constexpr int kTickLength = 5;
constexpr double kPickStep = 1e-3;
const QColor kSoundColour(196, 232, 188);
const QColor kRefusedColour(214, 214, 214);
const QColor kKeyMarkerColour(0, 90, 200);
constexpr double kKeyMarkerHalf = 6;

// A tick step of 1, 2 or 5 times a power of ten that gives about `count` ticks over `range`.
double tickStep(double range, int count) {
    // The range must be above 0 for the logarithm. A range of 1.5 with count 8 gives raw 0.1875
    // and power 0.1; 0.1 is too small, so the step is 0.2.
    const double raw = range / count;
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    for (double factor : {1.0, 2.0, 5.0})
        if (factor * power >= raw) return factor * power;
    // Reached when raw lies above 5 powers: 0.07 has the power 0.01, and the step becomes 0.1.
    return 10 * power;
}

// Colours go by the start of the name, so boundaries of one kind that differ only in their value
// share a colour; a name that matches nothing here gets the purple.
QColor boundaryColour(const std::string& name) {
    if (name.starts_with("undercut")) return QColor(200, 30, 30);
    if (name.starts_with("san")) return QColor(30, 60, 200);
    if (name.starts_with("epsAlpha")) return QColor(0, 130, 60);
    if (name.starts_with("interference")) return QColor(200, 110, 0);
    if (name == "criticalSum") return Qt::black;
    return QColor(140, 40, 160);
}

double roundedToPickStep(double x) { return std::round(x / kPickStep) * kPickStep; }

// The shaded cells: one pixel for each node, its row 0 at the top (the highest x2).
QImage regionImage(const DesignMap& map) {
    const auto n1 = static_cast<int>(map.grid.x1.size()), n2 = static_cast<int>(map.grid.x2.size());
    QImage image(n1, n2, QImage::Format_ARGB32);
    // A new QImage holds undefined pixels. Nodes that are computed but not sound are never set
    // below, so they stay transparent and show the white background.
    image.fill(Qt::transparent);
    for (int j = 0; j < n2; ++j)
        for (int i = 0; i < n1; ++i) {
            const MapNode& node = map.grid.at(static_cast<std::size_t>(i), static_cast<std::size_t>(j));
            // The refused case is tested first, so sound is asked only of computed nodes. Row n2 -
            // 1 - j turns the picture over: with 41 rows, j = 0 goes to row 40 at the bottom.
            if (!node.computed) image.setPixelColor(i, n2 - 1 - j, kRefusedColour);
            else if (map.sound(node)) image.setPixelColor(i, n2 - 1 - j, kSoundColour);
        }
    return image;
}

// The label of a boundary at the first of many points along its longest line where it stays
// inside the plot and clear of the labels placed before it.
void drawLabel(QPainter& painter, const QString& text, const std::vector<QPointF>& line, const QRectF& area,
               std::vector<QRectF>& placed) {
    if (line.empty()) return;
    const QRectF size = painter.fontMetrics().boundingRect(text).adjusted(-2, 0, 2, 0);
    std::optional<QRectF> chosen;
    // From the middle of the line outwards, in twentieths of its length.
    for (int step = 0; step <= 20; ++step) {
        // The integer division pairs the steps: 0 gives 0.5, 1 gives 0.45, 2 gives 0.55, and so on
        // to 19 and 20, which give the line's two ends, 0 and 1.
        const double share = 0.5 + (step % 2 == 0 ? 1 : -1) * 0.05 * ((step + 1) / 2);
        const QPointF at = line[static_cast<std::size_t>(share * static_cast<double>(line.size() - 1))];
        QRectF box(at.x() + 3, at.y() - size.height() - 1, size.width(), size.height());
        // The box starts to the upper right of the point and flips to the left or below where it
        // would cross the right or top edge.
        if (box.right() > area.right()) box.moveRight(at.x() - 3);
        if (box.top() < area.top()) box.moveTop(at.y() + 1);
        const bool clear = std::none_of(placed.begin(), placed.end(),
                                        [&](const QRectF& r) { return r.adjusted(-1, -1, 1, 1).intersects(box); });
        // The box at the middle of the line is the fallback: if none of the 21 places is free, the
        // label is still drawn there, even over another one.
        if (!chosen) chosen = box;
        if (clear && area.contains(box)) {
            chosen = box;
            break;
        }
    }
    placed.push_back(*chosen);
    painter.fillRect(*chosen, QColor(255, 255, 255, 200));
    painter.drawText(*chosen, Qt::AlignCenter, text);
}

} // namespace

QPen boundaryPen(const MapBoundary& boundary) {
    const bool finerContactRatio = boundary.name.starts_with("epsAlpha") && boundary.name != "epsAlpha=1.0";
    return QPen(boundaryColour(boundary.name), finerContactRatio ? 0.8 : 1.6);
}

// The marker must be callable, as setMap and the painting call it without testing it.
DesignMapPlot::DesignMapPlot(std::function<MapPoint()> marker, QWidget* parent)
    : QWidget(parent), marker_(std::move(marker)) {
    setObjectName("DesignMapPlot");
    setMinimumSize(320, 260);
    setCursor(Qt::CrossCursor);
}

// A key marker the keys have moved stays where it was on the new map; one they have not moved
// goes to the node nearest the pair, which the whole map has more closely than the coarse one.
void DesignMapPlot::setMap(std::shared_ptr<const DesignMap> map) {
    // Read before map_ is replaced, because the node is only an index and the old grid is needed
    // to turn it into x1 and x2.
    const std::optional<MapPoint> kept = keyMoved_ ? keyMarker() : std::nullopt;
    map_ = std::move(map);
    regions_ = hasGrid() ? regionImage(*map_) : QImage();
    // An index into the old grid may not exist in the new one. The reset also leaves no key marker
    // when the new map has no grid, as placeKeyMarker then returns at once.
    keyNode_.reset();
    // keyMoved_ stays set on this path, so the marker is kept again at the next map;
    // placeKeyMarker clears it.
    if (hasGrid() && kept && onGrid(map_->grid, *kept)) keyNode_ = nodeNearest(map_->grid, *kept);
    else placeKeyMarker(marker_());
    update();
}

bool DesignMapPlot::hasGrid() const { return map_ && map_->frame.problem.empty() && !map_->grid.nodes.empty(); }

void DesignMapPlot::placeKeyMarker(MapPoint near) {
    if (!hasGrid()) return;
    keyNode_ = nodeNearest(map_->grid, near);
    keyMoved_ = false;
    update();
}

std::optional<MapPoint> DesignMapPlot::keyMarker() const {
    if (!keyNode_) return std::nullopt;
    // keyNode_ is only set while the map has a grid and is reset with each new map, so map_ can be
    // used here without a test.
    return pointOf(map_->grid, *keyNode_);
}

void DesignMapPlot::moveKeyMarker(int across, int up) {
    if (!keyNode_) return;
    keyNode_ = steppedNode(map_->grid, *keyNode_, across, up);
    // Set even if the step was held at the edge: from then on the marker no longer follows the
    // pair when the map is replaced.
    keyMoved_ = true;
    update();
}

void DesignMapPlot::pickKeyMarker() {
    // The node's x1 and x2 go out as they are, without the rounding a click gets, and the answer
    // is not used.
    if (const std::optional<MapPoint> point = keyMarker(); point && picked) picked(*point);
}

QRectF DesignMapPlot::plotArea() const {
    // At least 1 pixel each way, since mapPointAt divides by the width and height. A widget of 320
    // by 260 leaves 252 by 208.
    return QRectF(kLeftMargin, kTopMargin, std::max(1.0, width() - kLeftMargin - kRightMargin),
                  std::max(1.0, height() - kTopMargin - kBottomMargin));
}

MapPoint DesignMapPlot::mapPointAt(QPointF position) const {
    const MapFrame& f = map_->frame;
    const QRectF area = plotArea();
    // x2 is measured from the bottom because the widget's y runs downwards. Across, with x1 from
    // -0.5 to 1.0 on an area 252 wide, x = 178 is 126 pixels in, half the width, and gives 0.25.
    return {f.x1Min + (position.x() - area.left()) / area.width() * (f.x1Max - f.x1Min),
            f.x2Min + (area.bottom() - position.y()) / area.height() * (f.x2Max - f.x2Min)};
}

// The exact inverse of mapPointAt; both must use the same area and frame, or a click would pick a
// point other than the one drawn under it.
QPointF DesignMapPlot::positionOf(MapPoint point) const {
    const MapFrame& f = map_->frame;
    const QRectF area = plotArea();
    return {area.left() + (point.x1 - f.x1Min) / (f.x1Max - f.x1Min) * area.width(),
            area.bottom() - (point.x2 - f.x2Min) / (f.x2Max - f.x2Min) * area.height()};
}

void DesignMapPlot::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    if (!map_ || !map_->frame.problem.empty() || map_->grid.nodes.empty()) return;
    const QRectF area = plotArea();
    const MapFrame& f = map_->frame;
    painter.setRenderHint(QPainter::Antialiasing);

    // Each node's cell reaches half a step either side of it.
    const double half1 = (f.x1Max - f.x1Min) / (2.0 * (regions_.width() - 1));
    // The number of steps is one less than the number of nodes, so the grid needs at least two
    // nodes each way.
    const double half2 = (f.x2Max - f.x2Min) / (2.0 * (regions_.height() - 1));
    // The clip must end before the axes, whose ticks and numbers lie outside the area.
    painter.save();
    painter.setClipRect(area);
    // The image is stretched half a step past the frame so that each pixel's centre falls on its
    // node. With 41 nodes over a range of 1.0 the step is 0.025, and the image covers 1.025; the
    // clip cuts the overhang.
    painter.drawImage(QRectF(positionOf({f.x1Min - half1, f.x2Max + half2}), positionOf({f.x1Max + half1, f.x2Min - half2})),
                      regions_);
    std::vector<QRectF> labels;
    labels_.clear();
    for (const MapBoundary& boundary : map_->boundaries) {
        painter.setPen(boundaryPen(boundary));
        const std::vector<QPointF>* longest = nullptr;
        std::vector<std::vector<QPointF>> lines;
        for (const std::vector<MapPoint>& line : boundary.lines) {
            std::vector<QPointF>& points = lines.emplace_back();
            for (const MapPoint& p : line) points.push_back(positionOf(p));
            painter.drawPolyline(points.data(), static_cast<int>(points.size()));
        }
        // The longest line is sought only once all are stored: emplace_back can move the vectors,
        // and a pointer taken earlier would dangle. Length is counted in points, not pixels, and
        // the first wins a tie.
        for (const std::vector<QPointF>& points : lines)
            if (!longest || points.size() > longest->size()) longest = &points;
        // A boundary without lines gets no label and is missing from labels_ too.
        if (!longest) continue;
        labels_.push_back(QString::fromStdString(boundary.words));
        drawLabel(painter, labels_.back(), *longest, area, labels);
    }
    painter.restore();

    painter.setPen(Qt::black);
    painter.drawRect(area);
    const QFontMetrics metrics = painter.fontMetrics();
    const double step1 = tickStep(f.x1Max - f.x1Min, 8), step2 = tickStep(f.x2Max - f.x2Min, 8);
    // From -0.5 to 1.0 the step is 0.2 and the ticks run from -0.4 to 1.0. The small margin keeps
    // the last one when the repeated adding ends a hair above the upper limit.
    for (double x = std::ceil(f.x1Min / step1) * step1; x <= f.x1Max + 1e-9 * step1; x += step1) {
        const QPointF at = positionOf({x, f.x2Min});
        painter.drawLine(at, at + QPointF(0, kTickLength));
        // The repeated adding can leave a tiny remainder at zero, which would otherwise be printed
        // as a long exponent number.
        const QString text = QString::number(std::abs(x) < 1e-9 * step1 ? 0.0 : x, 'g', 6);
        painter.drawText(QPointF(at.x() - metrics.horizontalAdvance(text) / 2.0, at.y() + kTickLength + metrics.ascent()), text);
    }
    for (double x = std::ceil(f.x2Min / step2) * step2; x <= f.x2Max + 1e-9 * step2; x += step2) {
        const QPointF at = positionOf({f.x1Min, x});
        painter.drawLine(at, at - QPointF(kTickLength, 0));
        const QString text = QString::number(std::abs(x) < 1e-9 * step2 ? 0.0 : x, 'g', 6);
        painter.drawText(QPointF(at.x() - kTickLength - 2 - metrics.horizontalAdvance(text), at.y() + metrics.ascent() / 2.0), text);
    }
    painter.drawText(QRectF(area.left(), height() - metrics.height() - 2, area.width(), metrics.height()), Qt::AlignCenter, "x1");
    painter.drawText(QRectF(2, area.top(), metrics.horizontalAdvance("x2") + 2, metrics.height()), Qt::AlignLeft, "x2");

    // Drawn last and without the clip, so that the markers lie on top and stay whole at the edge.
    drawMarkers(painter, area);
}

// The pair's x1 and x2 as a red cross in a circle, the key marker's node as a blue square.
void DesignMapPlot::drawMarkers(QPainter& painter, const QRectF& area) const {
    painter.setBrush(Qt::NoBrush);
    const QPointF mark = positionOf(marker_());
    // The pair may lie outside the map's frame, and then it has no cross. The key marker needs no
    // such test, as it sits on a node of the grid.
    if (area.contains(mark)) {
        painter.setPen(QPen(Qt::red, 2));
        painter.drawEllipse(mark, 5, 5);
        painter.drawLine(mark - QPointF(9, 0), mark + QPointF(9, 0));
        painter.drawLine(mark - QPointF(0, 9), mark + QPointF(0, 9));
    }
    if (const std::optional<MapPoint> key = keyMarker()) {
        const QPointF at = positionOf(*key);
        painter.setPen(QPen(kKeyMarkerColour, 2));
        painter.drawRect(QRectF(at - QPointF(kKeyMarkerHalf, kKeyMarkerHalf), at + QPointF(kKeyMarkerHalf, kKeyMarkerHalf)));
    }
}

bool DesignMapPlot::pick(QPointF position) {
    // Nothing to pick counts as not refused, so a drag may leave the plot and go on when it
    // returns.
    if (!map_ || !map_->frame.problem.empty() || !plotArea().contains(position) || !picked) return true;
    const MapPoint point = mapPointAt(position);
    return picked({roundedToPickStep(point.x1), roundedToPickStep(point.x2)});
}

void DesignMapPlot::mousePressEvent(QMouseEvent* event) {
    // Each press sets the flag afresh, which ends the stop left by an earlier drag; a refused
    // press stops its own drag too.
    if (event->button() == Qt::LeftButton) dragStopped_ = !pick(event->position());
}

void DesignMapPlot::mouseMoveEvent(QMouseEvent* event) {
    // A move event reports no single button, so the buttons held are tested. Once a point is
    // refused, the flag keeps further moves from calling picked.
    if ((event->buttons() & Qt::LeftButton) && !dragStopped_) dragStopped_ = !pick(event->position());
}

} // namespace gerolan
