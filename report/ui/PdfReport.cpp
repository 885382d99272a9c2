// The printable report of the pair as an A4 PDF: the inputs of every window, the results, the messages and the mesh picture.
#include "report/ui/PdfReport.h"

#include <QBuffer>
#include <QFont>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <cstring>
#include <optional>

#include "core/View.h"
#include "report/ReportContent.h"
#include "view/AtomicFile.h"
#include "view/ViewState.h"
#include "view/ui/MeshPicture.h"
#include "view/ui/OffscreenApplication.h"

namespace gerolan {

namespace {

// The page in points (1/72 inch) with margins of 15 mm.
constexpr int kPointsPerInch = 72;
constexpr double kMargin = 42.5;
constexpr double kBodySize = 8.5;
constexpr double kHeadingSize = 11;
constexpr double kTitleSize = 15;
constexpr double kLineSpacing = 1.35;

// Lays out lines of text down the page and starts a new page when one is full.
class PageWriter {
public:
    PageWriter(QPdfWriter& writer, QPainter& painter) : writer_(writer), painter_(painter) {
        const QRect page = painter.viewport();
        width_ = page.width() - 2 * kMargin;
        bottom_ = page.height() - kMargin;
        y_ = kMargin;
    }

    void title(const QString& text) { line(text, kTitleSize, true); }
    void heading(const QString& text) {
        y_ += kBodySize;
        line(text, kHeadingSize, true);
    }
    void text(const QString& text) { line(text, kBodySize, false); }

    // One row of cells, each starting at its share of the width.
    void row(const QStringList& cells, const std::vector<double>& starts, bool bold = false) {
        makeRoom(kBodySize * kLineSpacing);
        setFont(kBodySize, bold);
        for (int i = 0; i < cells.size(); ++i)
            painter_.drawText(QPointF(kMargin + starts[static_cast<std::size_t>(i)] * width_, y_ + kBodySize), cells[i]);
        y_ += kBodySize * kLineSpacing;
    }

    // Goes on to a new page unless `height` fits on this one.
    void keepTogether(double height) { makeRoom(height); }

    // A block of the given height across the width, on a new page where this one has no room.
    QRectF area(double height) {
        makeRoom(height);
        const QRectF rect(kMargin, y_, width_, height);
        y_ += height;
        return rect;
    }

    double width() const { return width_; }

private:
    void setFont(double size, bool bold) {
        QFont font("DejaVu Sans");
        font.setPointSizeF(size);
        font.setBold(bold);
        painter_.setFont(font);
    }

    void line(const QString& text, double size, bool bold) {
        makeRoom(size * kLineSpacing);
        setFont(size, bold);
        painter_.drawText(QPointF(kMargin, y_ + size), text);
        y_ += size * kLineSpacing;
    }

    void makeRoom(double height) {
        if (y_ + height <= bottom_) return;
        writer_.newPage();
        y_ = kMargin;
    }

    QPdfWriter& writer_;
    QPainter& painter_;
    double width_ = 0, bottom_ = 0, y_ = 0;
};

QString qText(const std::string& s) { return QString::fromStdString(s); }

// The inputs of each window, three "name = value" columns wide.
void writeInputs(PageWriter& page, const std::vector<InputGroup>& groups) {
    page.heading("Inputs");
    constexpr qsizetype kColumns = 3;
    const std::vector<double> starts = {0.0, 1.0 / 3, 2.0 / 3};
    for (const InputGroup& group : groups) {
        page.text(qText(group.window) + ":");
        QStringList cells;
        for (const auto& [name, value] : group.values) {
            cells << qText(name) + " = " + qText(value);
            if (cells.size() == kColumns) {
                page.row(cells, starts);
                cells.clear();
            }
        }
        if (!cells.isEmpty()) page.row(cells, starts);
    }
}

void writeResults(PageWriter& page, const std::vector<ResultRow>& rows) {
    page.heading("Results and inspection dimensions");
    const std::vector<double> starts = {0.0, 0.36, 0.43, 0.5, 0.62, 0.74};
    page.row({"Quantity", "Symbol", "Unit", "Pinion", "Wheel", "Warning"}, starts, true);
    for (const ResultRow& r : rows)
        page.row({qText(r.quantity), qText(r.symbol), qText(r.unit), qText(r.pinion), qText(r.wheel), qText(r.warning)}, starts);
}

void writeMessages(PageWriter& page, const std::vector<std::pair<std::string, std::string>>& messages) {
    page.heading("Messages of the recompute");
    if (messages.empty()) page.text("None.");
    for (const auto& [caption, message] : messages) {
        QString body = qText(message);
        body.replace('\r', ' ');
        page.text(qText(caption).trimmed() + " " + body);
    }
}

// The mesh picture of the paint box, scaled to the page's width, drawn by the picture's own
// drawing steps as lines and ellipses.
void writePicture(PageWriter& page, QPainter& painter, const GearPairState& s) {
    const double scale = page.width() / kPaintBoxWidth;
    page.keepTogether(kPaintBoxHeight * scale + 3 * kHeadingSize);
    page.heading("Mesh");
    const QRectF area = page.area(kPaintBoxHeight * scale);
    GearPairState copy = s;
    SilentView silent;
    copy.view = &silent;
    painter.save();
    painter.translate(area.topLeft());
    painter.scale(scale, scale);
    paintMeshPicture(copy, painter, QSize(kPaintBoxWidth, kPaintBoxHeight), copy.viewStyle);
    painter.restore();
}

} // namespace

QByteArray pdfReport(const GearPairState& s) {
    const ReportContent content = reportContent(s);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setResolution(kPointsPerInch);
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    writer.setTitle("Gerolan gear pair report");
    writer.setCreator("Gerolan");
    {
        QPainter painter(&writer);
        PageWriter page(writer, painter);
        page.title("Gerolan: involute gear pair");
        writeInputs(page, content.inputs);
        writeResults(page, content.results);
        writeMessages(page, content.messages);
        writePicture(page, painter, s);
    }
    return bytes;
}

std::string savePdfReport(const GearPairState& s, const std::string& path) {
    const OffscreenApplication offscreen;
    const QByteArray bytes = pdfReport(s);
    return saveWholeText(path, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())), "report");
}

bool runPdfReport(GearPairState& s, const std::string& path) {
    const std::string reason = savePdfReport(s, path);
    if (reason.empty()) return true;
    s.view->showMessage(kErrorCaption, reason);
    return false;
}

} // namespace gerolan
