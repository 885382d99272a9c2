// The starting-position window: where the teeth stand, the plane or space task, the helix hand, the zone of contact.
#pragma once

#include <QDialog>
#include <functional>

#include "core/GearPairState.h"
#include "view/ui/FieldExit.h"

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace gerolan {

class TForm3 final : public QDialog {
    Q_OBJECT
public:
    static constexpr int kWidth = 420, kOpenHeight = 272, kClosedHeight = 210;

    explicit TForm3(GearPairState& state);

    // Key F1: shows the meshing-parameters window once its labels are filled.
    std::function<void()> showMeshingParameters;

    void RadioGroup1Click(int item);
    void Button1Click();  // O&K
    void Button2Click();  // E&sc
    void TaskClick();     // "Plane" / "Space"
    void CheckBox1Click();
    void RadioGroup2Click();
    // The main window's "Tool" button unticks "Show zone of contact" as a click would.
    void untickContactZone();
    int positionItem() const;

protected:
    void showEvent(QShowEvent* event) override;       // FormShow
    void changeEvent(QEvent* event) override;         // FormActivate
    void keyReleaseEvent(QKeyEvent* event) override;  // FormKeyUp: Esc, F1
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildPositions();
    void buildAngles();
    void buildTaskAndButtons();
    void buildLowerPart();
    void FormActivate();
    // Esc closes the window, F1 shows the meshing parameters; true when the key was one of them.
    bool FormKeyUp(int key);
    void showLowerPart();
    // The default button and the lower part as the zone box stands, however it was changed.
    void followZoneBox();
    void fieldEntry(QObject* field);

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
    EntryGuard entries_;
};

} // namespace gerolan
