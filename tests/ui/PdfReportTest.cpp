// The calculation report read back with Qt's PDF reader: its text and pages for pairs of every
// kind, the header and footer on every page, nothing beyond the margins, white paper outside the
// pictures, no internal name, and the menu command and the command line that save it.
#include <QAction>
#include <QBuffer>
#include <QDateTime>
#include <QPainter>
#include <QPdfDocument>
#include <QPdfSelection>
#include <QProcess>
#include <QRegularExpression>
#include <map>
#include <memory>
#include <utility>

#include "analysis/ResultsTable.h"
#include "analysis/ToleranceRows.h"
#include "app/DesignMenu.h"
#include "app/ExportMenu.h"
#include "core/Global.h"
#include "design/DesignOrder.h"
#include "report/ReportContent.h"
#include "report/ui/PdfReport.h"
#include "report/ui/ReportPages.h"
#include "support/ScratchFolder.h"
#include "support/TypedPair.h"
#include "ui/MainWindowFixture.h"

namespace gerolan {
namespace {

// A report read back from its bytes; the document reads them from the buffer while it lives.
struct ReadReport {
    explicit ReadReport(PrintedReport printed) : report(std::move(printed)), buffer(&report.pdf) {
        buffer.open(QIODevice::ReadOnly);
        document.load(&buffer);
    }
    PrintedReport report;
    QBuffer buffer;
    QPdfDocument document;
};

std::unique_ptr<ReadReport> readFile(const std::string& path) {
    const std::string bytes = fileContents(path);
    return std::make_unique<ReadReport>(PrintedReport{QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())), {}});
}

// The text of every page with each run of white space, line ends included, as one blank: a row
// of a table reads as its cells one after the other, wherever a cell's words wrap.
QString flowingText(QPdfDocument& document) {
    QString text;
    for (int page = 0; page < document.pageCount(); ++page) text += document.getAllText(page).text() + '\n';
    return text.simplified();
}

// The cells of a row one after the other, the empty ones left out.
QString rowText(const std::vector<std::string>& cells) {
    QStringList parts;
    for (const std::string& cell : cells)
        if (!cell.empty()) parts << QString::fromStdString(cell).simplified();
    return parts.join(' ');
}

QString dateText(std::chrono::system_clock::time_point when) {
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(when.time_since_epoch()).count();
    return QDateTime::fromMSecsSinceEpoch(ms).toString("yyyy-MM-dd HH:mm");
}

struct ReportCase {
    const char* name;
    Settings settings;
    std::string designName;
};

void PrintTo(const ReportCase& c, std::ostream* os) { *os << c.name; }

const std::string kLongDesignName =
    "gearbox of the second stage of the hoist drive, variant with the strengthened pinion and the wheel of the "
    "customer's drawing " + std::string(160, 'W') + " revised after the review of the tooth root stresses";

const ReportCase kReportCases[] = {
    {"StartPair", {}, "untitled"},
    {"InternalPairWithCutter", {{"z2", "-60"}, {"x0", "0.2"}}, "ring gear"},
    {"HelicalWithBacklashAndPointedTip",
     {{"z1", "12"}, {"betaDeg", "15"}, {"facewidth", "30"}, {"helixHand", "leva"}, {"BacklashMethod", "ExtraAmc"},
      {"jn", "0.1"}, {"sanMin*", "0.6"}, {"chamfer1On", "1"}, {"protub2On", "1"}},
     "helical"},
    {"LargePair", {{"z1", "400"}, {"z2", "400"}, {"mn", "25"}}, "large"},
    {"ManyMessages", {{"z2", "-96"}, {"alfanDeg", "71.694"}, {"betaDeg", "64.63"}}, "impossible"},
    {"LongDesignName", {}, kLongDesignName},
    {"TolerancedPairThatJams", {{"Asne1", "0.05"}, {"Asne2", "0.02"}, {"Asni2", "-0.03"}, {"Aai", "-0.05"}}, "toleranced"},
};

// A fixed time of the header, to find it on every page.
std::chrono::system_clock::time_point reportTime() {
    return std::chrono::system_clock::time_point(std::chrono::seconds(QDateTime(QDate(2024, 5, 6), QTime(7, 8)).toSecsSinceEpoch()));
}

class PrintedReportTest : public testing::TestWithParam<ReportCase> {
protected:
    // Each case's pair and its report, made once for all the checks of the case.
    struct Printed {
        std::unique_ptr<TypedPair> pair;
        std::unique_ptr<ReadReport> read;
    };
    static std::map<std::string, Printed>& cache() {
        static std::map<std::string, Printed> printedCases;
        return printedCases;
    }
    // Gone with the suite, while the application still runs.
    static void TearDownTestSuite() { cache().clear(); }
    static Printed& printed() {
        Printed& entry = cache()[GetParam().name];
        if (!entry.pair) {
            entry.pair = std::make_unique<TypedPair>(GetParam().settings);
            entry.read = std::make_unique<ReadReport>(printReport(entry.pair->state(), ReportHeader{GetParam().designName, reportTime()}));
        }
        return entry;
    }
    void SetUp() override {
        ASSERT_TRUE(printed().pair->accepted) << printed().pair->err.str();
        ASSERT_EQ(document().status(), QPdfDocument::Status::Ready);
    }
    const GearPairState& state() { return printed().pair->state(); }
    QPdfDocument& document() { return printed().read->document; }
    const PrintedReport& report() { return printed().read->report; }
};

TEST_P(PrintedReportTest, A4PagesWithTheSectionsInTheirOrder) {
    ASSERT_GE(document().pageCount(), 2);
    for (int page = 0; page < document().pageCount(); ++page) {
        EXPECT_NEAR(document().pagePointSize(page).width(), 595.3, 1);
        EXPECT_NEAR(document().pagePointSize(page).height(), 841.9, 1);
    }
    const QString text = flowingText(document());
    qsizetype at = 0;
    for (const char* heading : {"Gear pair Quantity", "Gears Quantity", "Tools", "Basic rack of each gear", "Settings",
                                "Tolerances Each gear", "The pair", "Drawing data Drawing data of the pinion",
                                "Drawing data of the wheel", "Pictures Mesh", "Tooth of the pinion", "Tooth of the wheel",
                                "Messages"}) {
        const qsizetype found = text.indexOf(heading, at);
        EXPECT_GT(found, at - 1) << heading << " after what comes before it";
        if (found >= 0) at = found;
    }
    EXPECT_EQ(text.contains("Shaper cutter of the internal wheel"), state().z2 < 0);
}

TEST_P(PrintedReportTest, HeaderAndPageNumberOnEveryPage) {
    const int pages = document().pageCount();
    const QString design = QString::fromStdString(GetParam().designName);
    for (int page = 0; page < pages; ++page) {
        SCOPED_TRACE(page);
        const QString text = document().getAllText(page).text().simplified();
        EXPECT_TRUE(text.startsWith("Gerolan 2.0 ")) << text.left(80).toStdString();
        EXPECT_TRUE(text.contains(dateText(reportTime())));
        EXPECT_TRUE(text.contains(QString("page %1 of %2").arg(page + 1).arg(pages)));
        if (design.size() < 120) {
            EXPECT_TRUE(text.contains("Design: " + design)) << text.left(200).toStdString();
        } else {
            EXPECT_TRUE(text.contains("Design: " + design.left(60))) << "the long name's start";
        }
    }
}

TEST_P(PrintedReportTest, EveryResultAppearsWithItsLabel) {
    const QString text = flowingText(document());
    for (const ResultRow& row : resultRows(state())) {
        // A profile shift typed with more digits has them after the pinion's value.
        const QString expected = row.symbol == "x" ? rowText({row.quantity, row.symbol, row.unit, row.pinion})
                                                   : rowText({row.quantity, row.symbol, row.unit, row.pinion, row.wheel});
        EXPECT_TRUE(text.contains(expected)) << expected.toStdString();
        if (!row.warning.empty()) {
            EXPECT_TRUE(text.contains("Warning: " + QString::fromStdString(row.warning))) << row.warning;
        }
    }
    const GearPairState& s = state();
    EXPECT_TRUE(text.contains("Centre distance used a mm " + QString::fromStdString(fixed(s.aUsed, 4))));
    EXPECT_TRUE(text.contains("Working transverse pressure angle αwt ° " +
                              QString::fromStdString(fixed(s.alfawtUsed * 180 / kPi, 4))));
}

// Every limit of the allowances with its label, the jam warning under the smallest backlash where
// the pair jams, and each gear's drawing data in a block of its own.
TEST_P(PrintedReportTest, EveryLimitAndTheDrawingDataAppear) {
    const QString text = flowingText(document());
    for (const ResultRow& row : toleranceRows(state())) {
        const QString expected = rowText({row.quantity, row.symbol, row.unit, row.pinion, row.wheel});
        EXPECT_TRUE(text.contains(expected)) << expected.toStdString();
        if (!row.warning.empty()) {
            EXPECT_TRUE(text.contains("Warning: " + QString::fromStdString(row.warning))) << row.warning;
        }
    }
    EXPECT_EQ(text.contains("the teeth can jam: the smallest backlash is "), std::string(GetParam().name) == "TolerancedPairThatJams");
    const qsizetype pinion = text.indexOf("Drawing data of the pinion"), wheel = text.indexOf("Drawing data of the wheel");
    ASSERT_GE(pinion, 0);
    ASSERT_GT(wheel, pinion);
    for (const ResultRow& row : drawingDataRows(state())) {
        EXPECT_GT(text.indexOf(rowText({row.quantity, row.symbol, row.unit, row.pinion}), pinion), pinion - 1) << row.quantity;
        EXPECT_GT(text.indexOf(rowText({row.quantity, row.symbol, row.unit, row.wheel}), wheel), wheel - 1) << row.quantity;
    }
}

// The value of an entry as the report shows it: the tip diameters as the results show them, the
// profile shift coefficients too unless typed with more digits, the export tolerance in plain
// decimals, every other one as it is typed.
std::string keptValue(const DesignEntry& entry) {
    const std::string& name = entry.member->name;
    const std::string shown = fixed(std::stod(entry.value), 4);
    if (name == "da1" || name == "da2") return shown;
    if (name == "x1" || name == "x2") return std::stod(shown) == std::stod(entry.value) ? shown : entry.value;
    if (name == "exportTolerance") return significant(std::stod(entry.value));
    return entry.value;
}

// What a design keeps is in the report as it is typed (a choice and a 0 that leaves the choice
// to the program in words).
TEST_P(PrintedReportTest, EveryInputOfTheDesignIsKept) {
    const QString text = flowingText(document());
    for (const DesignEntry& entry : designEntries(state())) {
        if (takesName(*entry.member) || entry.value == "0") continue;
        EXPECT_TRUE(text.contains(" " + QString::fromStdString(keptValue(entry)))) << entry.member->name << " = " << entry.value;
    }
}

// The report's own words: its text before the messages, without the warnings of the results
// window, which are the program's texts as it shows them.
QString ownWords(QPdfDocument& document, const GearPairState& s) {
    QString text = flowingText(document);
    text.truncate(text.lastIndexOf(" Messages "));
    for (const ResultRow& row : resultRows(s))
        if (!row.warning.empty()) text.remove("Warning: " + QString::fromStdString(row.warning));
    return text;
}

QRegularExpression wordPattern(const QString& word) {
    return QRegularExpression("(?<![\\w*])" + QRegularExpression::escape(word) + "(?![\\w*])",
                              QRegularExpression::UseUnicodePropertiesOption);
}

// No name of the pair's record, of a choice or of an old "name = value" line, except where the
// report uses one as the symbol of its quantity (z1, mn, x0 ...).
TEST_P(PrintedReportTest, NoInternalName) {
    const QString text = ownWords(document(), state());
    QStringList symbols;
    for (const ReportSection& section : reportContent(state()).sections)
        for (const ReportTable& table : section.tables)
            for (const ReportRow& row : table.rows) symbols << QString::fromStdString(row.symbol).split(' ');
    QStringList names;
    for (const Member& member : memberTable()) names << QString::fromStdString(member.name);
    names << "prava" << "leva" << "Direct" << "ExtraAmc" << "WheelShift" << "Both" << "PinionOnly" << "WheelOnly"
          << "WidenCutter" << "RegrindInvolute";
    for (const QString& name : names)
        if (!symbols.contains(name)) {
            EXPECT_FALSE(text.contains(wordPattern(name))) << name.toStdString();
        }
    for (const DesignEntry& entry : designEntries(state()))
        EXPECT_FALSE(text.contains(wordPattern(QString::fromStdString(entry.member->name + " =")))) << entry.member->name;
}

QRectF pageFrame(QPdfDocument& document, int page) {
    const QSizeF size = document.pagePointSize(page);
    return QRectF(kReportMargin, kReportMargin, size.width() - 2 * kReportMargin, size.height() - 2 * kReportMargin);
}

TEST_P(PrintedReportTest, EveryTextWithinTheMargins) {
    for (int page = 0; page < document().pageCount(); ++page) {
        SCOPED_TRACE(page);
        const QRectF text = document().getAllText(page).boundingRectangle();
        const QRectF frame = pageFrame(document(), page);
        EXPECT_GE(text.left(), frame.left() - 0.5);
        EXPECT_GE(text.top(), frame.top() - 0.5);
        EXPECT_LE(text.right(), frame.right() + 0.5);
        EXPECT_LE(text.bottom(), frame.bottom() + 0.5);
    }
    for (const PlacedPicture& picture : report().pictures)
        EXPECT_TRUE(pageFrame(document(), picture.page).contains(picture.area)) << picture.page;
}

// The page rendered at two pixels per point on white paper.
QImage renderedPage(QPdfDocument& document, int page) {
    const QSize pixels = (document.pagePointSize(page) * 2).toSize();
    QImage image(pixels, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.drawImage(0, 0, document.render(page, pixels));
    return image;
}

bool white(QRgb pixel) { return qRed(pixel) >= 250 && qGreen(pixel) >= 250 && qBlue(pixel) >= 250; }

// Outside the pictures the paper stays white: the margins all white (but for the half pixel
// that smooths a line drawn along them), and within them no filled ground: no square of 5 points
// (10 pixels) that is not white throughout, which text and the thin rules of the tables never
// fill. The pictures' own areas are left out, whatever they paint.
TEST_P(PrintedReportTest, WhitePaperOutsideThePictures) {
    constexpr int kBlock = 10;
    for (int page = 0; page < document().pageCount(); ++page) {
        SCOPED_TRACE(page);
        const QImage image = renderedPage(document(), page);
        const QRectF frame = pageFrame(document(), page);
        const QRect framePixels =
            QRectF(frame.topLeft() * 2, frame.size() * 2).toAlignedRect().adjusted(-1, -1, 1, 1);
        QList<QRect> pictures;
        for (const PlacedPicture& picture : report().pictures)
            if (picture.page == page) pictures << QRectF(picture.area.topLeft() * 2, picture.area.size() * 2).toAlignedRect().adjusted(-2, -2, 2, 2);
        int marginPixels = 0, filledBlocks = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (!framePixels.contains(x, y) && !white(image.pixel(x, y))) ++marginPixels;
        for (int y = framePixels.top(); y + kBlock <= framePixels.bottom(); y += kBlock / 2)
            for (int x = framePixels.left(); x + kBlock <= framePixels.right(); x += kBlock / 2) {
                const QRect block(x, y, kBlock, kBlock);
                if (std::any_of(pictures.begin(), pictures.end(), [&](const QRect& p) { return p.intersects(block); })) continue;
                bool filled = true;
                for (int by = y; by < y + kBlock && filled; ++by)
                    for (int bx = x; bx < x + kBlock && filled; ++bx) filled = !white(image.pixel(bx, by));
                filledBlocks += filled ? 1 : 0;
            }
        EXPECT_EQ(marginPixels, 0);
        EXPECT_EQ(filledBlocks, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Pairs, PrintedReportTest, testing::ValuesIn(kReportCases),
                         [](const testing::TestParamInfo<ReportCase>& info) { return info.param.name; });

TEST(PrintedReport, TheMessagesOfTheRecomputeInWords) {
    const TypedPair pair(Settings{{"z2", "-96"}, {"alfanDeg", "71.694"}, {"betaDeg", "64.63"}});
    ReadReport read(printReport(pair.state(), ReportHeader{}));
    const QString text = flowingText(read.document);
    EXPECT_TRUE(text.contains("Messages Error ! Impossible gearing parameters")) << text.right(300).toStdString();
    ReadReport sound(printReport(TypedPair(Settings{}).state(), ReportHeader{}));
    EXPECT_TRUE(flowingText(sound.document).endsWith("Messages The recompute of the pair shows no message."));
}

class PdfReportTest : public MainWindowTest {};

TEST_F(PdfReportTest, TheReportShowsThePairTyped) {
    enter(1, "30");
    ReadReport report(printReport(state(), ReportHeader{}));
    const QString text = flowingText(report.document);
    EXPECT_TRUE(text.contains("Number of teeth of the pinion z1 30"));
    EXPECT_TRUE(text.contains("Reference diameter d mm 120.0000"));
    EXPECT_TRUE(text.contains("Design: untitled"));
}

// The menu's report is headed with the name of the design opened, and "untitled" before one.
TEST_F(PdfReportTest, MenuCommandSavesItUnderTheDesignsName) {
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
    EXPECT_TRUE(flowingText(readFile(path)->document).contains("Design: untitled"));

    program->designMenu->chooseDesignToSave = [&] { return QString::fromStdString(folder.at("hoist drive.json")); };
    ASSERT_TRUE(program->designMenu->saveDesignAs());
    report->trigger();
    EXPECT_TRUE(flowingText(readFile(path)->document).contains("Design: hoist drive"));
    EXPECT_TRUE(messages.empty());
}

// gerolan-cli --pdf names the design of --load, or "untitled" without one.
TEST(PrintedReport, CommandLineNamesTheDesignLoaded) {
    const ScratchFolder folder("pdf_cli");
    const auto run = [](const QStringList& args) {
        QProcess cli;
        cli.start(GEROLAN_CLI_PATH, args);
        EXPECT_TRUE(cli.waitForFinished(60000));
        return cli.exitCode();
    };
    const QString design = QString::fromStdString(folder.at("spur stage.json"));
    const QString pdf = QString::fromStdString(folder.at("pair.pdf"));
    ASSERT_EQ(run({"--set", "z1=30", "--save-design", design}), 0);
    ASSERT_EQ(run({"--load", design, "--pdf", pdf}), 0);
    QString text = flowingText(readFile(pdf.toStdString())->document);
    EXPECT_TRUE(text.contains("Design: spur stage")) << text.left(200).toStdString();
    EXPECT_TRUE(text.contains("Number of teeth of the pinion z1 30"));
    ASSERT_EQ(run({"--pdf", pdf}), 0);
    EXPECT_TRUE(flowingText(readFile(pdf.toStdString())->document).contains("Design: untitled"));
}

} // namespace
} // namespace gerolan
