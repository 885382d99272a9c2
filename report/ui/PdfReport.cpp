// The calculation report of the pair as an A4 PDF: the header on every page, the gear pair, the gears, their tools, the settings, the pictures for paper and the messages.
#include "report/ui/PdfReport.h"

#include <QBuffer>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <functional>
#include <optional>

#include "core/View.h"
#include "report/ReportContent.h"
#include "report/ui/ReportPages.h"
#include "save/AtomicFile.h"
#include "view/ViewState.h"
#include "view/ui/OffscreenApplication.h"
#include "view/ui/PaperPictures.h"

namespace gerolan {

namespace {

// Lays the report out twice through the same code: a first run without a painter counts the pages,
// and a second one draws them with that total in each footer. Text is wrapped before it is placed,
// so its height is known and a heading can be kept on the page of what follows it. The place
// functions take their space from ReportPages in both runs and draw only when there is a painter;
// space taken in one run alone would make the page count wrong. The PDF is completed in memory
// before the save begins.
constexpr int kPointsPerInch = 72;
constexpr double kBodySize = 8.5;
constexpr double kCaptionSize = 9.5;
constexpr double kHeadingSize = 12;
constexpr double kHeadingGap = 10;
constexpr double kCaptionGap = 5;
constexpr double kCellPadding = 2;
constexpr double kCellGap = 4;
constexpr double kWarningIndent = 0.04;
constexpr double kPictureGap = 12;
constexpr double kToothPictureHeight = 300;

QString qText(const std::string& s) { return QString::fromStdString(s); }

// The left edges of a table's columns as shares of the width, and its right end: the quantity,
// its symbol, its unit and one or two values.
std::vector<double> columnEdges(std::size_t values) {
    // One more edge than there are cells: five for quantity, symbol, unit and one value, six for
    // two values. Any count but one gets the second set, so a row may hold at most two values.
    if (values == 1) return {0, 0.50, 0.62, 0.69, 1};
    return {0, 0.40, 0.50, 0.56, 0.78, 1};
}

// One row of a table laid out in its columns, with its warning in words on a line of its own below.
struct LaidRow {
    std::vector<WrappedText> cells;
    std::vector<double> edges;
    std::optional<WrappedText> warning;
    double height = 0;
};

LaidRow layRow(const ReportPages& pages, const QStringList& cells, bool bold, const QString& warning = {}) {
    LaidRow row;
    // The first three cells are quantity, symbol and unit, so five cells mean two values. With
    // fewer than three cells the unsigned subtraction would wrap round.
    row.edges = columnEdges(static_cast<std::size_t>(cells.size()) - 3);
    const QFont font = reportFont(kBodySize, bold);
    double cellsHeight = 0;
    for (qsizetype i = 0; i < cells.size(); ++i) {
        const auto column = static_cast<std::size_t>(i);
        // The gap is taken from the right of each cell, so that wrapped text does not touch the
        // next column. On a body 510 points wide, the quantity of a one-value table wraps at 0.50
        // * 510 - 4 = 251 points.
        const double width = (row.edges[column + 1] - row.edges[column]) * pages.width() - kCellGap;
        row.cells.emplace_back(cells[i], font, width, pages.device());
        cellsHeight = std::max(cellsHeight, row.cells.back().height());
    }
    // Padding above and below the cells; the warning's height comes on top. With cells and a
    // warning of 10 points each, the row is 24 high: drawRow puts the warning from 12 to 22 and
    // the rule at 24. Both functions must keep to the same sum.
    row.height = cellsHeight + 2 * kCellPadding;
    if (!warning.isEmpty()) {
        // Wrapped to the width that is left after the indent at which drawRow starts it.
        row.warning.emplace("Warning: " + warning, reportFont(kBodySize, false, true), (1 - kWarningIndent) * pages.width(),
                            pages.device());
        row.height += row.warning->height();
    }
    return row;
}

void drawRow(QPainter& painter, const LaidRow& row, QRectF block) {
    painter.setPen(Qt::black);
    double cellsHeight = 0;
    for (std::size_t i = 0; i < row.cells.size(); ++i) {
        row.cells[i].draw(painter, QPointF(block.left() + row.edges[i] * block.width(), block.top() + kCellPadding));
        cellsHeight = std::max(cellsHeight, row.cells[i].height());
    }
    if (row.warning)
        row.warning->draw(painter, QPointF(block.left() + kWarningIndent * block.width(), block.top() + kCellPadding + cellsHeight));
    // The grey pen is undone afterwards, so that it does not colour what is drawn next.
    painter.save();
    painter.setPen(QPen(QColor(190, 190, 190), 0.4));
    painter.drawLine(block.bottomLeft(), block.bottomRight());
    painter.restore();
}

void placeRow(ReportPages& pages, const LaidRow& row) {
    // The space is taken in the counting run too; only the drawing depends on the painter.
    const QRectF block = pages.take(row.height);
    if (pages.painter() != nullptr) drawRow(*pages.painter(), row, block);
}

WrappedText layLine(const ReportPages& pages, const QString& text, double size, bool bold) {
    return WrappedText(text, reportFont(size, bold), pages.width(), pages.device());
}

void placeLine(ReportPages& pages, const WrappedText& line, double gapAbove) {
    // The gap belongs to the page being left: if the line does not fit after it, take starts a new
    // page and the line stands at its top without a gap.
    pages.skip(gapAbove);
    const QRectF block = pages.take(line.height());
    if (pages.painter() != nullptr) {
        pages.painter()->setPen(Qt::black);
        line.draw(*pages.painter(), block.topLeft());
    }
}

QStringList headingCells(const ReportTable& table) {
    QStringList cells{"Quantity", "Symbol", "Unit"};
    for (const std::string& column : table.columns) cells << qText(column);
    return cells;
}

QStringList rowCells(const ReportRow& row) {
    QStringList cells{qText(row.quantity), qText(row.symbol), qText(row.unit)};
    for (const std::string& value : row.values) cells << qText(value);
    return cells;
}

// A table under its caption; its column headings again at the top of every page it goes on to.
// `before` is laid on the same page as the caption, the headings and the first row.
void writeTable(ReportPages& pages, const ReportTable& table, const WrappedText* before) {
    // The headings, the caption and the rows are all laid out before the first is placed, because
    // the room for the table's opening depends on their heights.
    const LaidRow headings = layRow(pages, headingCells(table), true);
    std::optional<WrappedText> caption;
    if (!table.caption.empty()) caption.emplace(layLine(pages, qText(table.caption), kCaptionSize, true));
    std::vector<LaidRow> rows;
    for (const ReportRow& row : table.rows) rows.push_back(layRow(pages, rowCells(row), false, qText(row.warning)));
    // The height that must stay together. With a section heading of 15 + 10, a caption of 12 + 5,
    // column headings of 14 and a first row of 14, it is 70 points; with less left, the table
    // starts on a new page.
    double opening = headings.height + (rows.empty() ? 0 : rows.front().height);
    if (caption) opening += caption->height() + kCaptionGap;
    if (before != nullptr) opening += before->height() + kHeadingGap;
    pages.makeRoom(opening);
    if (before != nullptr) placeLine(pages, *before, kHeadingGap);
    if (caption) placeLine(pages, *caption, kCaptionGap);
    placeRow(pages, headings);
    for (const LaidRow& row : rows) {
        // makeRoom is true only when it went on to a new page, which is when the column headings
        // have to be repeated. Asking before the row is placed puts them above it.
        if (pages.makeRoom(row.height)) placeRow(pages, headings);
        placeRow(pages, row);
    }
}

void writeSection(ReportPages& pages, const ReportSection& section) {
    const WrappedText heading = layLine(pages, qText(section.heading), kHeadingSize, true);
    // Only the first table carries the section's heading, so a section without tables prints
    // nothing at all.
    for (std::size_t i = 0; i < section.tables.size(); ++i) writeTable(pages, section.tables[i], i == 0 ? &heading : nullptr);
}

using PicturePainter = std::function<void(QPainter&, QRectF)>;

void paintPicture(ReportPages& pages, QRectF area, const PicturePainter& paint, std::vector<PlacedPicture>& placed) {
    // Recorded in both runs. The caller has already taken the area, so page() is the page on which
    // it lies.
    placed.push_back({pages.page(), area});
    if (pages.painter() == nullptr) return;
    QPainter& painter = *pages.painter();
    // The clip keeps the picture inside its area, and the restore lifts it again together with
    // whatever pen or transform the picture set.
    painter.save();
    painter.setClipRect(area);
    paint(painter, area);
    painter.restore();
}

// The mesh across the width in the paint box's proportions, then both teeth side by side; each
// picture on the page of its caption.
void writePictures(ReportPages& pages, const GearPairState& s, std::vector<PlacedPicture>& placed) {
    const WrappedText heading = layLine(pages, "Pictures", kHeadingSize, true);
    const WrappedText mesh = layLine(pages, "Mesh", kCaptionSize, true);
    const double meshHeight = pages.width() * kPaintBoxHeight / kPaintBoxWidth;
    // The sum of all the gaps and heights placed below, so that none of the following steps breaks
    // the page between the caption and the mesh.
    pages.makeRoom(kHeadingGap + heading.height() + kCaptionGap + mesh.height() + meshHeight);
    placeLine(pages, heading, kHeadingGap);
    placeLine(pages, mesh, kCaptionGap);
    paintPicture(pages, pages.take(meshHeight), [&s](QPainter& p, QRectF area) { paintPaperMesh(s, p, area); }, placed);

    // Laid out only for its height, which serves as the height of the caption line for both teeth;
    // the captions themselves are wrapped to half the width when they are drawn.
    const WrappedText teeth = layLine(pages, "Tooth of the pinion", kCaptionSize, true);
    pages.makeRoom(kPictureGap + teeth.height() + kCaptionGap + kToothPictureHeight);
    pages.skip(kPictureGap);
    const QRectF captions = pages.take(teeth.height());
    pages.skip(kCaptionGap);
    const QRectF row = pages.take(kToothPictureHeight);
    // Two equal halves with the gap between them: a width of 510 gives 249 each, so the wheel's
    // picture starts 261 points from the left edge.
    const double half = (row.width() - kPictureGap) / 2;
    for (int gear = 1; gear <= 2; ++gear) {
        const double left = row.left() + (gear - 1) * (half + kPictureGap);
        if (pages.painter() != nullptr) {
            pages.painter()->setPen(Qt::black);
            WrappedText(gear == 1 ? "Tooth of the pinion" : "Tooth of the wheel", reportFont(kCaptionSize, true), half,
                        pages.device())
                .draw(*pages.painter(), QPointF(left, captions.top()));
        }
        paintPicture(pages, QRectF(left, row.top(), half, row.height()),
                     [&s, gear](QPainter& p, QRectF area) { paintToothDetail(s, gear, p, area); }, placed);
    }
}

QString messageText(const std::pair<std::string, std::string>& message) {
    // simplified() turns line breaks and runs of blanks into single spaces, so a message becomes
    // one flowing text: the caption "Undercut " with the text "a\n  b" gives "Undercut a b".
    QString body = qText(message.second);
    body.replace('\r', ' ');
    return qText(message.first).trimmed() + " " + body.simplified();
}

void writeMessages(ReportPages& pages, const std::vector<std::pair<std::string, std::string>>& messages) {
    const WrappedText heading = layLine(pages, "Messages", kHeadingSize, true);
    std::vector<WrappedText> lines;
    if (messages.empty()) lines.push_back(layLine(pages, "The recompute of the pair shows no message.", kBodySize, false));
    for (const auto& message : messages) lines.push_back(layLine(pages, messageText(message), kBodySize, false));
    pages.makeRoom(kHeadingGap + heading.height() + lines.front().height());
    placeLine(pages, heading, kHeadingGap);
    for (const WrappedText& line : lines) placeLine(pages, line, kCellPadding);
}

// Every part of the report in its order; returns the number of pages.
int layOut(QPdfWriter& writer, QPainter* painter, const ReportHeader& header, int pageCount, const GearPairState& s,
           const ReportContent& content, std::vector<PlacedPicture>& placed) {
    // New pages for each run, so both start at page 0 with the same body height.
    ReportPages pages(writer, painter, header, pageCount);
    for (const ReportSection& section : content.sections) writeSection(pages, section);
    writePictures(pages, s, placed);
    writeMessages(pages, content.messages);
    return pages.pageCount();
}

} // namespace

PrintedReport printReport(const GearPairState& s, const ReportHeader& header) {
    const ReportContent content = reportContent(s);
    PrintedReport report;
    // The buffer writes straight into report.pdf, so the report must stay in place while the
    // writer is in use.
    QBuffer buffer(&report.pdf);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setPageSize(QPageSize(QPageSize::A4));
    // At 72 dots per inch one device unit is one point, so the sizes and gaps above are used as
    // coordinates directly. The page setup has to come before layOut, as ReportPages reads the
    // page's size from the writer.
    writer.setResolution(kPointsPerInch);
    // No margins in the writer: coordinates then count from the corner of the paper, and
    // ReportPages keeps the margins itself.
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    writer.setTitle("Gerolan calculation report: " + qText(header.designName));
    writer.setCreator("Gerolan " GEROLAN_VERSION);
    const int pageCount = layOut(writer, nullptr, header, 0, s, content, report.pictures);
    // The counting run has recorded the pictures as well; without this each would be listed twice.
    report.pictures.clear();
    QPainter painter(&writer);
    layOut(writer, &painter, header, pageCount, s, content, report.pictures);
    // Ending the painter completes the PDF in the buffer, so it has to happen before the report is
    // returned.
    painter.end();
    return report;
}

std::string savePdfReport(const GearPairState& s, const ReportHeader& header, const std::string& path) {
    // Lives until the end of the function, since printReport needs its fonts.
    const OffscreenApplication offscreen;
    const QByteArray bytes = printReport(s, header).pdf;
    return saveWholeText(path, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())), "report");
}

bool runPdfReport(GearPairState& s, const ReportHeader& header, const std::string& path) {
    // An empty reason means the file was saved. Otherwise the view shows the reason, so `s.view`
    // must be set.
    const std::string reason = savePdfReport(s, header, path);
    if (reason.empty()) return true;
    s.view->showMessage(kErrorCaption, reason);
    return false;
}

} // namespace gerolan
