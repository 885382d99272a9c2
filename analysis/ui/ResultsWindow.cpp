// The results window: the pair's results and inspection dimensions, pinion and wheel side by side,
// and a line that tells of an entry refused meanwhile.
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
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "analysis/ResultsTable.h"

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

} // namespace

ResultsWindow::ResultsWindow(const GearPairState& state) : QWidget(nullptr, Qt::Window), s_(state) {
    setObjectName("ResultsWindow");
    setWindowTitle("Results");
    refusal_ = new QLabel(this);
    refusal_->setObjectName("RefusalLine");
    refusal_->setStyleSheet("color: #b00000;");
    refusal_->hide();
    table_ = new QTableWidget(0, static_cast<int>(kColumns.size()), this);
    table_->setHorizontalHeaderLabels(kColumns);
    table_->verticalHeader()->hide();
    // Each row as high as its wrapped warning; the columns before it as wide as their texts, the
    // warning taking the rest of the width.
    table_->setWordWrap(true);
    table_->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    table_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    table_->horizontalHeader()->setSectionResizeMode(kWarningColumn, QHeaderView::Stretch);
    auto* copy = new QPushButton("&Copy", this);
    copy->setObjectName("CopyButton");
    connect(copy, &QPushButton::clicked, this, &ResultsWindow::copyToClipboard);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(copy);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(refusal_);
    layout->addWidget(table_);
    layout->addLayout(buttons);
    resize(620, kOpeningHeight);
}

void ResultsWindow::refresh() {
    if (!isVisible()) return;
    const std::vector<ResultRow> rows = resultRows(s_);
    table_->setRowCount(static_cast<int>(rows.size()));
    for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
        const ResultRow& row = rows[static_cast<std::size_t>(i)];
        const QString definition = QString::fromStdString(row.definition);
        table_->setItem(i, 0, cell(rowName(row), Qt::AlignLeft, definition));
        table_->setItem(i, 1, cell(row.pinion, Qt::AlignRight, definition));
        table_->setItem(i, 2, cell(row.wheel, Qt::AlignRight, definition));
        table_->setItem(i, kWarningColumn, cell(row.warning, Qt::AlignLeft, definition));
    }
}

// Wide enough for every column but the warning's, which gets about kWarningCharacters, as far as
// the screen allows: the warnings wrap in what is left, and nothing scrolls across.
void ResultsWindow::openWideEnough() {
    layout()->activate();
    const QHeaderView& header = *table_->horizontalHeader();
    const QAbstractItemView& cells = *table_;
    int columns = table_->fontMetrics().averageCharWidth() * kWarningCharacters;
    for (int column = 0; column < kWarningColumn; ++column)
        columns += std::max(cells.sizeHintForColumn(column), header.sectionSizeHint(column));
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

void ResultsWindow::copyToClipboard() { QApplication::clipboard()->setText(QString::fromStdString(tabSeparated(resultRows(s_)))); }

void ResultsWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    refresh();
    if (opened_) return;
    opened_ = true;
    openWideEnough();
}

} // namespace gerolan
