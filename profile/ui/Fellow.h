// The Fellows cutter window: number of teeth, shift and tip rounding of the cutter, its tip values.
#pragma once

#include <QDialog>
#include <array>

#include "core/GearPairState.h"
#include "view/ui/FieldExit.h"

class QLineEdit;
class QCheckBox;

namespace gerolan {

class TForm5 final : public QDialog {
    Q_OBJECT
public:
    explicit TForm5(GearPairState& state);

    void runModal();  // the main window's "&Fellow" button
    void CheckBox2Click();
    void OKBtnClick();

protected:
    void showEvent(QShowEvent* event) override;      // FormShow
    void changeEvent(QEvent* event) override;        // FormActivate
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;   // FormKeyPress
    // The title bar's close button and any other way of closing: the cutter check of OK.
    void reject() override;

private:
    QLineEdit* addField(const char* name, const QString& caption, const QString& symbol, int y);
    void addResult(const QString& caption, const QString& symbol, const char* valueName, int y);
    int fieldNumber(QObject* watched) const;
    void fieldExit(int field);

    GearPairState& s_;
    std::array<QLineEdit*, 3> edits_{};
    QCheckBox* fullyRounded_ = nullptr;
    EntryGuard entries_;
};

} // namespace gerolan
