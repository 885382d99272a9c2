// The printable report read back with Qt's PDF reader: real text on A4 pages, and the menu command that saves it.
#include <QAction>
#include <QBuffer>
#include <QMenu>
#include <QMenuBar>
#include <QPdfDocument>

#include "app/ExportMenu.h"
#include "report/ui/PdfReport.h"
#include "support/ScratchFolder.h"
#include "ui/MainWindowFixture.h"

namespace gerolan {
namespace {

// Makes the report of the pair held in the window state, reads its PDF bytes back with
// QPdfDocument and searches the extracted text, then saves a report through the File menu with the
// file dialog replaced by a callback. The pages are joined with a line break, so a phrase is found
// on whichever page it stands, but not when it is split over two.
QString allText(QPdfDocument& document) {
    QString text;
    for (int page = 0; page < document.pageCount(); ++page) text += document.getAllText(page).text() + '\n';
    return text;
}

class PdfReportTest : public MainWindowTest {};

TEST_F(PdfReportTest, TheReportIsSearchableTextOnA4) {
    enter(1, "30");
    QByteArray bytes = pdfReport(state());
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QPdfDocument document;
    document.load(&buffer);
    ASSERT_EQ(document.status(), QPdfDocument::Status::Ready);
    ASSERT_GE(document.pageCount(), 1);
    // A4 in points of 1/72 inch: 210 mm / 25.4 * 72 = 595.3 and 297 mm / 25.4 * 72 = 841.9.
    const QSizeF a4(595.3, 841.9);
    EXPECT_NEAR(document.pagePointSize(0).width(), a4.width(), 1);
    EXPECT_NEAR(document.pagePointSize(0).height(), a4.height(), 1);
    const QString text = allText(document);
    for (const char* expected : {"Inputs", "z1 = 30", "Results and inspection dimensions", "120.0000", "Wk",
                                 "Messages of the recompute", "Mesh"})
        EXPECT_TRUE(text.contains(expected)) << expected;
}

TEST_F(PdfReportTest, MenuCommandSavesIt) {
    const ScratchFolder folder("pdf_menu");
    const std::string path = folder.at("pair.pdf");
    program->exportMenu->chooseFile = [&](const QString&, const QString& filter) {
        EXPECT_EQ(filter, "PDF files (*.pdf)");
        return QString::fromStdString(path);
    };
    QAction* report = nullptr;
    for (QAction* top : frame().menuBar()->actions())
        if (top->text() == "&File")
            for (QAction* item : top->menu()->actions())
                if (item->text() == "&Report (PDF)...") report = item;
    ASSERT_NE(report, nullptr);
    report->trigger();
    // A search backwards from position 0 can match only at the very start, so the file must begin
    // with the PDF signature.
    EXPECT_EQ(fileContents(path).rfind("%PDF", 0), 0u);
    EXPECT_TRUE(messages.empty());
}

} // namespace
} // namespace gerolan
