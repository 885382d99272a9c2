// The results window: opened from the View menu, following every accepted entry, copied as text.
#include <QAction>
#include <QClipboard>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QFontMetrics>
#include <QHeaderView>
#include <QScreen>
#include <QScrollBar>
#include <QTableWidget>
#include <algorithm>

#include "core/RefreshCycle.h"
#include "support/StartPair.h"

#include "analysis/ResultsTable.h"
#include "analysis/ui/ResultsWindow.h"
#include "ui/MainWindowFixture.h"

namespace gerolan {
namespace {

class ResultsWindowTest : public MainWindowTest {
protected:
    QAction* resultsAction() { return menuCommand("&View", "&Results"); }
    std::string cellText(int row, int column) {
        return program->results->table()->item(row, column)->text().toStdString();
    }
    std::vector<std::string> column(int number) {
        std::vector<std::string> texts;
        for (int row = 0; row < program->results->table()->rowCount(); ++row) texts.push_back(cellText(row, number));
        return texts;
    }
    QLabel& refusalLine() { return *program->results->refusalLine(); }
};

TEST_F(ResultsWindowTest, FollowsEveryAcceptedEntry) {
    ASSERT_NE(resultsAction(), nullptr);
    resultsAction()->trigger();
    ASSERT_TRUE(program->results->isVisible());
    EXPECT_EQ(cellText(0, 0), "Reference diameter  d  [mm]");
    EXPECT_EQ(cellText(0, 1), "100.0000");
    enter(1, "30");
    EXPECT_EQ(cellText(0, 1), "120.0000");
    program->results->copyToClipboard();
    const std::string copied = QApplication::clipboard()->text().toStdString();
    EXPECT_EQ(copied.rfind("Quantity\tSymbol\tUnit\tPinion\tWheel\tWarning\nReference diameter\td\tmm\t120.0000\t188.0000\t\n", 0), 0u) << copied;
}

// Every cell shows its row's text in its own column: the wheel's values (d2 = 47 * 4, then
// 50 * 4) under Wheel, and each row as the results give it.
TEST_F(ResultsWindowTest, EachGearInItsOwnColumn) {
    resultsAction()->trigger();
    ASSERT_TRUE(program->results->isVisible());
    EXPECT_EQ(cellText(0, 2), "188.0000");
    enter(2, "50");
    EXPECT_EQ(cellText(0, 1), "100.0000");
    EXPECT_EQ(cellText(0, 2), "200.0000");
    const std::vector<ResultRow> rows = resultRows(state());
    ASSERT_EQ(program->results->table()->rowCount(), static_cast<int>(rows.size()));
    for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
        const ResultRow& row = rows[static_cast<std::size_t>(i)];
        SCOPED_TRACE(row.quantity);
        const std::string shown[] = {rowName(row), row.pinion, row.wheel, row.warning};
        for (int column = 0; column < 4; ++column) EXPECT_EQ(cellText(i, column), shown[column]) << column;
    }
}

// A refused entry leaves its number in the pair with the geometry of the pair before it: the
// table keeps the pair last computed from accepted entries, and one line names the refusal.
TEST_F(ResultsWindowTest, ARefusedEntryKeepsTheLastAcceptedPairAndSaysSo) {
    resultsAction()->trigger();
    enter(1, "17");
    const std::vector<std::string> pinion = column(1), wheel = column(2), warnings = column(3);
    EXPECT_FALSE(refusalLine().isVisible());
    for (const char* refused : {"2", "abc"}) {
        enter(1, refused);
        ASSERT_EQ(state().inputError, 1);
        EXPECT_EQ(column(1), pinion) << refused;
        EXPECT_EQ(column(2), wheel) << refused;
        EXPECT_EQ(column(3), warnings) << refused;
        EXPECT_TRUE(refusalLine().isVisible());
        EXPECT_EQ(refusalLine().text().toStdString(),
                  std::string("Refused z1 = ") + refused + ": " + messages.back().second);
    }
    // A window opened while the entry stands refused shows the same.
    program->results->hide();
    resultsAction()->trigger();
    EXPECT_EQ(column(1), pinion);
    EXPECT_TRUE(refusalLine().isVisible());
    enter(1, "30");
    EXPECT_EQ(cellText(0, 1), "120.0000");
    EXPECT_FALSE(refusalLine().isVisible());
}

// The results window on its own, showing a pair with the longest warnings there are: both tips
// pointed, both span measurements below the form diameter and balls that find no place on either
// gear's flanks.
class ResultsWindowOpening : public ::testing::Test {
protected:
    void SetUp() override {
        s.view = &view;
        putStartPair(s);
        // Ten teeth shifted by 0.5 with typed tips of 52 mm: tips 0.80 mm thick, below 0.2 mn.
        s.z1 = s.z2 = 10;
        s.x1 = s.x2 = 0.5;
        s.da1Typed = s.da2Typed = 1;
        s.da1 = s.da2 = 52;
        s.k1 = s.k2 = 5;
        s.DM1 = s.DM2 = 3;
        recomputeGeometry(s);
        updateContactRatio(s);
        window = std::make_unique<ResultsWindow>(s);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        QCoreApplication::processEvents();
    }
    QTableWidget& table() { return *window->table(); }
    // The row of the table whose name begins with these words.
    int rowNamed(const std::string& words) {
        for (int row = 0; row < table().rowCount(); ++row)
            if (table().item(row, 0)->text().toStdString().rfind(words, 0) == 0) return row;
        ADD_FAILURE() << words;
        return 0;
    }
    // Every row is at least as high as its texts wrapped in their columns.
    void expectRowsFitTheirWrappedTexts() {
        const int margin = 2 * (table().style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &table()) + 1);
        for (int row = 0; row < table().rowCount(); ++row)
            for (int column = 0; column < table().columnCount(); ++column) {
                const QString text = table().item(row, column)->text();
                const QRect wrapped = table().fontMetrics().boundingRect(
                    QRect(0, 0, table().columnWidth(column) - margin, 10000), Qt::TextWordWrap, text);
                EXPECT_GE(table().rowHeight(row), wrapped.height()) << text.toStdString();
            }
    }
    void expectNothingScrollsAcross() {
        const QHeaderView& header = *table().horizontalHeader();
        EXPECT_EQ(table().horizontalScrollBar()->maximum(), 0);
        EXPECT_LE(header.sectionPosition(3) + header.sectionSize(3), table().viewport()->width());
    }

    SilentView view;
    GearPairState s;
    std::unique_ptr<ResultsWindow> window;
};

TEST_F(ResultsWindowOpening, EveryRowNamesItsQuantityInWordsWithItsSymbolAndUnitAndDefinesIt) {
    const std::vector<ResultRow> rows = resultRows(s);
    ASSERT_EQ(table().rowCount(), static_cast<int>(rows.size()));
    for (int i = 0; i < table().rowCount(); ++i) {
        const ResultRow& row = rows[static_cast<std::size_t>(i)];
        const std::string name = table().item(i, 0)->text().toStdString();
        SCOPED_TRACE(name);
        EXPECT_EQ(name.rfind(row.quantity, 0), 0u);
        if (!row.symbol.empty()) {
            EXPECT_NE(name.find("  " + row.symbol), std::string::npos);
        }
        if (!row.unit.empty()) {
            EXPECT_TRUE(name.ends_with("  [" + row.unit + "]"));
        }
        // One sentence, on every cell of the row.
        ASSERT_FALSE(row.definition.empty());
        EXPECT_TRUE(row.definition.ends_with('.'));
        EXPECT_EQ(row.definition.find(". "), std::string::npos);
        for (int column = 0; column < table().columnCount(); ++column)
            EXPECT_EQ(table().item(i, column)->toolTip().toStdString(), row.definition) << column;
    }
    for (const char* name : {"Span measurement  Wk  [mm]", "Number of teeth spanned  k", "Undercut",
                             "Transverse contact ratio  εα", "Dimension over balls  MdK  [mm]", "Profile shift coefficient  x"})
        EXPECT_EQ(table().item(rowNamed(name), 0)->text().toStdString(), name);
    EXPECT_EQ(table().horizontalHeaderItem(0)->text(), "Quantity");
    EXPECT_EQ(table().horizontalHeaderItem(3)->text(), "Warning");
}

// The longest warnings wrap within the window's opening width, the rows as high as their lines,
// and nothing scrolls across; narrower by the user, the warnings wrap onto more lines.
TEST_F(ResultsWindowOpening, TheWarningsWrapAndEveryColumnFitsTheOpeningWidth) {
    for (const char* name : {"Tip thickness", "Span measurement", "Dimension over balls"}) {
        const std::string warning = table().item(rowNamed(name), 3)->text().toStdString();
        EXPECT_NE(warning.find("pinion: "), std::string::npos) << name;
        EXPECT_NE(warning.find("wheel: "), std::string::npos) << name;
    }
    EXPECT_TRUE(table().wordWrap());
    EXPECT_LE(window->frameGeometry().width(), window->screen()->availableGeometry().width());
    expectNothingScrollsAcross();
    expectRowsFitTheirWrappedTexts();
    const int span = rowNamed("Span measurement");
    EXPECT_GT(table().rowHeight(span), table().rowHeight(rowNamed("Reference diameter"))) << "the longest warning wraps";
    const int openingHeight = table().rowHeight(span);
    window->resize(window->width() - 150, window->height());
    QCoreApplication::processEvents();
    expectNothingScrollsAcross();
    expectRowsFitTheirWrappedTexts();
    EXPECT_GT(table().rowHeight(span), openingHeight);
}

} // namespace
} // namespace gerolan
