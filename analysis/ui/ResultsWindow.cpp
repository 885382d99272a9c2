// The results window: the pair's results and inspection dimensions, the limits its allowances give
// and its drawing data, each a part of its own with pinion and wheel side by side, and a line
// that tells of an entry refused meanwhile.
#include "analysis/ui/ResultsWindow.h"

#include <QApplication>
#include <QClipboard>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "analysis/ResultsTable.h"
#include "analysis/ToleranceRows.h"

namespace gerolan {

namespace {

// The quantity names itself in words with its symbol and unit; the warnings wrap in the last column.
const QStringList kColumns = {"Quantity", "Pinion", "Wheel", "Warning"};
constexpr int kWarningColumn = 3;
// The warning column opens about this many characters wide, so that one gear's warning mostly
// takes one line.
constexpr int kWarningCharacters = 64;
constexpr int kOpeningHeight = 640;

// A cell that shows its row's definition as its tooltip.
QTableWidgetItem* cell(const std::string& text, Qt::Alignment alignment, const QString& definition) {
    auto* item = new QTableWidgetItem(QString::fromStdString(text));
    item->setTextAlignment(alignment | Qt::AlignVCenter);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    item->setToolTip(definition);
    return item;
}

// A table of rows named in words, the warnings wrapping in the last column.
QTableWidget* partTable(QWidget* parent, const char* name) {
    auto* table = new QTableWidget(0, static_cast<int>(kColumns.size()), parent);
    table->setObjectName(name);
    table->setHorizontalHeaderLabels(kColumns);
    table->verticalHeader()->hide();
    // Each row as high as its wrapped warning; the columns before it as wide as their texts, the
    // warning taking the rest of the width.
    table->setWordWrap(true);
    table->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    table->horizontalHeader()->setSectionResizeMode(kWarningColumn, QHeaderView::Stretch);
    return table;
}

void fill(QTableWidget& table, const std::vector<ResultRow>& rows) {
    table.setRowCount(static_cast<int>(rows.size()));
    for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
        const ResultRow& row = rows[static_cast<std::size_t>(i)];
        const QString definition = QString::fromStdString(row.definition);
        table.setItem(i, 0, cell(rowName(row), Qt::AlignLeft, definition));
        table.setItem(i, 1, cell(row.pinion, Qt::AlignRight, definition));
        table.setItem(i, 2, cell(row.wheel, Qt::AlignRight, definition));
        table.setItem(i, kWarningColumn, cell(row.warning, Qt::AlignLeft, definition));
    }
}

} // namespace

ResultsWindow::ResultsWindow(const GearPairState& state) : QWidget(nullptr, Qt::Window), s_(state) {
    setObjectName("ResultsWindow");
    setWindowTitle("Results");
    refusal_ = new QLabel(this);
    refusal_->setObjectName("RefusalLine");
    refusal_->setStyleSheet("color: #b00000;");
    refusal_->hide();
    parts_ = new QTabWidget(this);
    parts_->setObjectName("ResultParts");
    table_ = partTable(parts_, "ResultsTable");
    toleranceTable_ = partTable(parts_, "ToleranceTable");
    drawingTable_ = partTable(parts_, "DrawingTable");
    parts_->addTab(table_, "&Results");
    parts_->addTab(toleranceTable_, "&Tolerances");
    parts_->addTab(drawingTable_, "&Drawing data");
    auto* copy = new QPushButton("&Copy", this);
    copy->setObjectName("CopyButton");
    connect(copy, &QPushButton::clicked, this, &ResultsWindow::copyToClipboard);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(copy);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(refusal_);
    layout->addWidget(parts_);
    layout->addLayout(buttons);
    resize(620, kOpeningHeight);
}

void ResultsWindow::refresh() {
    if (!isVisible()) return;
    fill(*table_, resultRows(s_));
    fill(*toleranceTable_, toleranceRows(s_));
    fill(*drawingTable_, drawingDataRows(s_));
}

// Wide enough for every part's columns but the warning's, which gets about kWarningCharacters, as
// far as the screen allows: the warnings wrap in what is left, and nothing scrolls across.
void ResultsWindow::openWideEnough() {
    layout()->activate();
    int columns = table_->fontMetrics().averageCharWidth() * kWarningCharacters;
    for (int column = 0; column < kWarningColumn; ++column) {
        int widest = 0;
        for (const QTableWidget* part : {table_, toleranceTable_, drawingTable_}) {
            const QAbstractItemView& cells = *part;
            widest = std::max({widest, cells.sizeHintForColumn(column), part->horizontalHeader()->sectionSizeHint(column)});
        }
        columns += widest;
    }
    // The vertical scroll bar's room is kept whether or not the rows need it now.
    const int scrollBar = table_->verticalScrollBar()->isVisible()
                              ? 0 : table_->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, table_);
    int wanted = columns + scrollBar + width() - table_->viewport()->width();
    if (const QScreen* shownOn = screen())
        wanted = std::min(wanted, shownOn->availableGeometry().width() - (frameGeometry().width() - width()));
    resize(std::max(width(), wanted), height());
}

void ResultsWindow::showRefusal(const QString& line) {
    refusal_->setText(line);
    refusal_->setVisible(!line.isEmpty());
}

std::vector<ResultRow> ResultsWindow::rowsShown() const {
    if (parts_->currentWidget() == toleranceTable_) return toleranceRows(s_);
    if (parts_->currentWidget() == drawingTable_) return drawingDataRows(s_);
    return resultRows(s_);
}

void ResultsWindow::copyToClipboard() { QApplication::clipboard()->setText(QString::fromStdString(tabSeparated(rowsShown()))); }

void ResultsWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    refresh();
    if (opened_) return;
    opened_ = true;
    openWideEnough();
}

} // namespace gerolan
