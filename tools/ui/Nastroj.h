// The tools window: the rack tools of the pinion and of the wheel, their options, pictures, Clear and OK.
#pragma once

#include <QDialog>
#include <functional>

#include "core/GearPairState.h"
#include "view/ui/FieldExit.h"

class QGroupBox;

namespace gerolan {

class TNastrojDlg final : public QDialog {
    Q_OBJECT
public:
    explicit TNastrojDlg(GearPairState& state);

    // The creation handler: runs once the view knows the window, so the model finds its controls.
    void FormCreate();
    void runModal();  // the main window's "Tool" button
    // Opens the help file at its context; false when the help cannot be opened.
    std::function<bool(const char* file, int context)> openHelp;

    void ClearBtnClick();
    void OKBtnClick();

protected:
    void showEvent(QShowEvent* event) override;  // FormShow
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;  // Esc, F1

private:
    void buildPictures(int gear, int x);
    void buildToolGroup(int gear, int x);
    void addRow(QGroupBox* group, int gear, int row, int y);
    void showHelp();

    GearPairState& s_;
    EntryGuard entries_;
};

} // namespace gerolan
