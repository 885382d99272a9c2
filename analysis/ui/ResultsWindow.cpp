// The results window: the pair's results and inspection dimensions, pinion and wheel side by side,
// and a line that tells of an entry refused meanwhile.
#include "analysis/ui/ResultsWindow.h"

#include <QApplication>
#include <QClipboard>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "analysis/ResultsTable.h"

namespace gerolan {

namespace {

const QStringList kColumns = {"Quantity", "Unit", "Pinion", "Wheel", "Warning"};

QTableWidgetItem* cell(const std::string& text, Qt::Alignment alignment) {
    auto* item = new QTableWidgetItem(QString::fromStdString(text));
    item->setTextAlignment(alignment | Qt::AlignVCenter);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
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
    table_->horizontalHeader()->setStretchLastSection(true);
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
    resize(620, 640);
}

void ResultsWindow::refresh() {
    if (!isVisible()) return;
    const std::vector<ResultRow> rows = resultRows(s_);
    table_->setRowCount(static_cast<int>(rows.size()));
    for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
        const ResultRow& row = rows[static_cast<std::size_t>(i)];
        table_->setItem(i, 0, cell(row.quantity, Qt::AlignLeft));
        table_->setItem(i, 1, cell(row.unit, Qt::AlignLeft));
        table_->setItem(i, 2, cell(row.pinion, Qt::AlignRight));
        table_->setItem(i, 3, cell(row.wheel, Qt::AlignRight));
        table_->setItem(i, 4, cell(row.warning, Qt::AlignLeft));
    }
    table_->resizeColumnsToContents();
    table_->resizeRowsToContents();
}

void ResultsWindow::showRefusal(const QString& line) {
    refusal_->setText(line);
    refusal_->setVisible(!line.isEmpty());
}

void ResultsWindow::copyToClipboard() { QApplication::clipboard()->setText(QString::fromStdString(tabSeparated(resultRows(s_)))); }

void ResultsWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    refresh();
}

} // namespace gerolan
