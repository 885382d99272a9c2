// The starting-position window: where the teeth stand, the plane or space task, the helix hand, the zone of contact.
#pragma once

#include <QDialog>
#include <functional>

#include "core/GearPairState.h"

class QButtonGroup;
class QCheckBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QGroupBox;

namespace gerolan {

class TForm3 final : public QDialog {
    Q_OBJECT
public:
    explicit TForm3(GearPairState& state);

    std::function<void()> showMeshingParameters;  // key F1

    void RadioGroup1Click(int item);
    void Button1Click();  // O&K
    void TaskClick();
    void CheckBox1Click();
    void RadioGroup2Click();
    int positionItem() const;

protected:
    void showEvent(QShowEvent* event) override;          // FormShow
    void changeEvent(QEvent* event) override;            // FormActivate
    void keyReleaseEvent(QKeyEvent* event) override;     // FormKeyUp: Esc, F1
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void setOpen(bool open);
    void FormActivate();

    GearPairState& s_;
    QButtonGroup* positions_ = nullptr;
    QRadioButton* plane_ = nullptr;
    QRadioButton* space_ = nullptr;
    QLineEdit* facewidth_ = nullptr;
    QLineEdit* plates_ = nullptr;
    QGroupBox* helix_ = nullptr;
    QRadioButton* rightHanded_ = nullptr;
    QCheckBox* zone_ = nullptr;
    QPushButton* ok_ = nullptr;
};

} // namespace gerolan
