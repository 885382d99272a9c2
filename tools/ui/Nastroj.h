// The tools window: the rack tools of the pinion and of the wheel, their options, pictures, Clear and OK.
#pragma once

#include <QDialog>
#include <functional>
#include <vector>

#include "core/GearPairState.h"

class QLineEdit;

namespace gerolan {

class TNastrojDlg final : public QDialog {
    Q_OBJECT
public:
    explicit TNastrojDlg(GearPairState& state);

    void runModal();  // the main window's "Tool" button
    // Opens the help at its context; false when the help cannot be opened.
    std::function<bool(const char* file, int context)> openHelp;

    void ClearBtnClick();
    void OKBtnClick();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void buildToolGroup(int gear, int x);

    GearPairState& s_;
    std::vector<QLineEdit*> fields_;
};

} // namespace gerolan
