// The results window: the pair's results and inspection dimensions, pinion and wheel side by side,
// and a line that tells of an entry refused meanwhile.
#pragma once

#include <QWidget>

#include "core/GearPairState.h"

class QLabel;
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
    // "Copy": the table as tab-separated text on the clipboard.
    void copyToClipboard();

    QTableWidget* table() const { return table_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void openWideEnough();

    const GearPairState& s_;
    QLabel* refusal_;
    QTableWidget* table_;
    // The window has been shown once: its opening width is set.
    bool opened_ = false;
};

} // namespace gerolan
