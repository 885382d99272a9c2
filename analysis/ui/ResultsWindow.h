// The results window: the pair's results and inspection dimensions, the limits its allowances give
// and its drawing data, each a part of its own with pinion and wheel side by side, and a line
// that tells of an entry refused meanwhile.
#pragma once

#include <QWidget>

#include "core/GearPairState.h"

#include <vector>

#include "analysis/ResultsTable.h"

class QLabel;
class QTabWidget;
class QTableWidget;

namespace gerolan {

class ResultsWindow final : public QWidget {
    Q_OBJECT
public:
    // `shown` is the pair whose results the table shows: the one last computed from accepted
    // entries, kept by the program.
    explicit ResultsWindow(const GearPairState& shown);

    // Fills the table from the pair after a recompute; a hidden window fills it when shown.
    void refresh();
    // The line above the table while an entry stands refused (empty: none, the line hidden).
    void showRefusal(const QString& line);
    QLabel* refusalLine() const { return refusal_; }
    // "Copy": the table of the part shown as tab-separated text on the clipboard.
    void copyToClipboard();

    // The parts: "Results", "Tolerances" and "Drawing data".
    QTabWidget* parts() const { return parts_; }
    QTableWidget* table() const { return table_; }
    QTableWidget* toleranceTable() const { return toleranceTable_; }
    QTableWidget* drawingTable() const { return drawingTable_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void openWideEnough();
    // The rows of the part shown.
    std::vector<ResultRow> rowsShown() const;

    const GearPairState& s_;
    QLabel* refusal_;
    QTabWidget* parts_;
    QTableWidget* table_;
    QTableWidget* toleranceTable_;
    QTableWidget* drawingTable_;
    // The window has been shown once: its opening width is set.
    bool opened_ = false;
};

} // namespace gerolan
