// The Fellows cutter window: number of teeth, shift and tip rounding of the cutter, its tip values.
#pragma once

#include <QDialog>

#include "core/GearPairState.h"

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
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    QLineEdit* addField(const char* name, const QString& caption, int y);
    int fieldNumber(QObject* watched) const;

    GearPairState& s_;
    QLineEdit* edits_[3] = {};
    QCheckBox* fullyRounded_ = nullptr;
};

} // namespace gerolan
