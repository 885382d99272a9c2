// The results window: the pair's results and inspection dimensions, pinion and wheel side by side.
#pragma once

#include <QWidget>

#include "core/GearPairState.h"

class QTableWidget;

namespace gerolan {

class ResultsWindow final : public QWidget {
    Q_OBJECT
public:
    explicit ResultsWindow(const GearPairState& state);

    // Fills the table from the state after a recompute; a hidden window fills it when shown.
    void refresh();
    // "Copy": the table as tab-separated text on the clipboard.
    void copyToClipboard();

    QTableWidget* table() const { return table_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    const GearPairState& s_;
    QTableWidget* table_;
};

} // namespace gerolan
