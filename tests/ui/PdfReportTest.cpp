// The printable report read back with Qt's PDF reader: real text on A4 pages, and the menu command that saves it.
#include <QAction>
#include <QBuffer>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPdfDocument>
#include <QPdfSelection>
#include <utility>

#include "app/ExportMenu.h"
#include "report/ui/PdfReport.h"
#include "support/ScratchFolder.h"
#include "ui/MainWindowFixture.h"
#include "view/ViewState.h"

namespace gerolan {
namespace {

// A report read back from its bytes; the document reads them from the buffer while it lives.
struct ReadReport {
    explicit ReadReport(QByteArray pdf) : bytes(std::move(pdf)), buffer(&bytes) {
        buffer.open(QIODevice::ReadOnly);
        document.load(&buffer);
    }
    QByteArray bytes;
    QBuffer buffer;
    QPdfDocument document;
};

QString allText(QPdfDocument& document) {
    QString text;
    for (int page = 0; page < document.pageCount(); ++page) text += document.getAllText(page).text() + '\n';
    return text;
}

class PdfReportTest : public MainWindowTest {};

TEST_F(PdfReportTest, TheReportIsSearchableTextOnA4) {
    enter(1, "30");
    ReadReport report(printReport(state(), ReportHeader{}).pdf);
    QPdfDocument& document = report.document;
    ASSERT_EQ(document.status(), QPdfDocument::Status::Ready);
    ASSERT_GE(document.pageCount(), 1);
    const QSizeF a4(595.3, 841.9);
    EXPECT_NEAR(document.pagePointSize(0).width(), a4.width(), 1);
    EXPECT_NEAR(document.pagePointSize(0).height(), a4.height(), 1);
    const QString text = allText(document);
    for (const char* expected : {"Inputs", "z1 = 30", "Results and inspection dimensions", "120.0000", "Span measurement",
                                 "Messages of the recompute", "Mesh"})
        EXPECT_TRUE(text.contains(expected)) << expected;
}

// The rows of a page, rendered at one pixel per point on white, where the picture's black fills
// most of the width between the margins: the first and the last of them, or -1 without any.
std::pair<int, int> pictureRows(QPdfDocument& document, int page) {
    const QSizeF points = document.pagePointSize(page);
    QImage image(points.toSize(), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.drawImage(0, 0, document.render(page, points.toSize()));
    painter.end();
    int first = -1, last = -1;
    for (int y = 0; y < image.height(); ++y) {
        int dark = 0;
        for (int x = 0; x < image.width(); ++x) dark += qGray(image.pixel(x, y)) < 32 ? 1 : 0;
        if (dark > image.width() / 2) {
            if (first < 0) first = y;
            last = y;
        }
    }
    return {first, last};
}

// Every line of text lies between the margins of its page, and the picture goes on a new page
// with its heading, whole, where the page of the text has no room for both.
TEST_F(PdfReportTest, PagesBreakWithinTheMarginsAndKeepThePictureWithItsHeading) {
    ReadReport report(printReport(state(), ReportHeader{}).pdf);
    QPdfDocument& document = report.document;
    ASSERT_EQ(document.status(), QPdfDocument::Status::Ready);
    const double margin = 42.5;  // 15 mm
    const double pictureHeight = (document.pagePointSize(0).width() - 2 * margin) * kPaintBoxHeight / kPaintBoxWidth;
    int picturePage = -1;
    for (int page = 0; page < document.pageCount(); ++page) {
        SCOPED_TRACE(page);
        const QPdfSelection text = document.getAllText(page);
        const double height = document.pagePointSize(page).height();
        EXPECT_GE(text.boundingRectangle().top(), margin);
        EXPECT_LE(text.boundingRectangle().bottom(), height - margin);
        const auto [first, last] = pictureRows(document, page);
        const bool headed = text.text().split('\n').contains("Mesh");
        EXPECT_EQ(first >= 0, headed) << "the picture on the page of its heading";
        if (!headed) continue;
        picturePage = page;
        EXPECT_GT(first, text.boundingRectangle().bottom()) << "below its heading";
        EXPECT_NEAR(last - first + 1, pictureHeight, 2) << "whole";
        EXPECT_LE(last, height - margin);
    }
    EXPECT_EQ(picturePage, 1) << "the text fills most of the first page";
}

TEST_F(PdfReportTest, MenuCommandSavesIt) {
    const ScratchFolder folder("pdf_menu");
    const std::string path = folder.at("pair.pdf");
    program->exportMenu->chooseFile = [&](const QString&, const QString& filter) {
        EXPECT_EQ(filter, "PDF files (*.pdf)");
        return QString::fromStdString(path);
    };
    QAction* report = menuCommand("&File", "&Report (PDF)...");
    ASSERT_NE(report, nullptr);
    report->trigger();
    EXPECT_EQ(fileContents(path).rfind("%PDF", 0), 0u);
    EXPECT_TRUE(messages.empty());
}

} // namespace
} // namespace gerolan
