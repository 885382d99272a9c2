// The starting-position window: where the teeth stand, the plane or space task, the helix hand, the zone of contact.
#include "view/ui/Pocatek.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "core/AngleDisplays.h"
#include "core/Global.h"
#include "view/StartingPosition.h"
#include "view/StartingPositionFieldHints.h"
#include "view/ui/FieldHints.h"
#include "view/ui/WindowFonts.h"

namespace gerolan {

// Builds the dialog that chooses where the pinion's teeth stand, the plane or space task, the
// contact zone, the facewidth, the plates and the helix hand, and passes each choice to the shared
// pair state. The build methods create the controls once; every later showing refills the fields
// and replays the task and zone choices into the state. Activation and the OK button both store
// the chosen position, compute the start from it and then ask the view to repaint. Field text
// reaches the state through the event filter, on Enter or when the field is left.
TForm3::TForm3(GearPairState& state) : s_(state) {
    setObjectName("Form3");
    setWindowTitle("Defining of starting position of pinion");
    setFixedSize(kWidth, kClosedHeight);
    setFont(sansSerifFont(13));
    buildPositions();
    buildAngles();
    buildTaskAndButtons();
    buildLowerPart();
    showFieldHints(*this, startingPositionFieldHints());
}

void TForm3::buildPositions() {
    auto* box = new QGroupBox("Position of teeth", this);
    box->setObjectName("RadioGroup1");
    box->setGeometry(8, 6, 150, 146);
    positions_ = new QButtonGroup(this);
    const char* items[] = {"Basic position 1", "Basic position 2", "Starting point", "Pitch point", "End point"};
    // The index becomes the button's id, and that id is what goes into teethPosition, so the order
    // of the captions carries meaning.
    for (int i = 0; i < 5; ++i) {
        auto* item = new QRadioButton(items[i], box);
        item->setObjectName(QString("Position%1").arg(i));
        item->setGeometry(10, 22 + 24 * i, 136, 22);
        positions_->addButton(item, i);
    }
    // A position is checked from the start and the group is exclusive, so checkedId() gives 0 to
    // 4. Without a checked button it would give -1, which the cast to 16 bits would turn into
    // 65535.
    positions_->button(0)->setChecked(true);
    connect(positions_, &QButtonGroup::idClicked, this, &TForm3::RadioGroup1Click);
}

void TForm3::buildAngles() {
    auto* heading = new QLabel("Angle from vertical axis", this);
    heading->setGeometry(170, 8, 240, 20);
    QFont bold = font();
    bold.setBold(true);
    heading->setFont(bold);
    const struct { const char* name; const char* caption; const char* symbol; const char* value; } angles[] = {
        {"Label1", "First tooth axis", "γ  =", "Label13"},
        {"Label2", "Starting point", "α<sub>A</sub>  =", "Label14"},
        {"Label3", "End point", "α<sub>E</sub>  =", "Label15"},
    };
    // Rows start at 32, 54 and 76, so the last one ends at 98, just above the task box at 102.
    int y = 32;
    for (const auto& a : angles) {
        auto* caption = new QLabel(a.caption, this);
        caption->setObjectName(a.name);
        caption->setGeometry(170, y, 104, 22);
        auto* symbol = new QLabel(QString::fromUtf8(a.symbol), this);
        symbol->setTextFormat(Qt::RichText);
        QFont italic = sansSerifFont(14);
        italic.setItalic(true);
        symbol->setFont(italic);
        symbol->setGeometry(276, y, 42, 22);
        // Created without text. The window keeps no pointer to it, so the object name is the only
        // handle by which it can be found later.
        auto* value = new QLabel(this);
        value->setObjectName(a.value);
        value->setFont(arialFont(13, true));
        value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        value->setGeometry(318, y, 88, 22);
        y += 22;
    }
}

void TForm3::buildTaskAndButtons() {
    auto* task = new QGroupBox("Task ", this);
    task->setObjectName("GroupBox1");
    task->setGeometry(170, 102, 130, 50);
    plane_ = new QRadioButton("Plane", task);
    plane_->setObjectName("RadioButton1");
    plane_->setGeometry(8, 22, 58, 22);
    plane_->setChecked(true);
    space_ = new QRadioButton("Space", task);
    space_->setObjectName("RadioButton2");
    space_->setGeometry(66, 22, 62, 22);
    // Connected to clicked, which setChecked() from code does not emit, so presetting a button
    // never reports a task to the state.
    connect(plane_, &QRadioButton::clicked, this, &TForm3::TaskClick);
    connect(space_, &QRadioButton::clicked, this, &TForm3::TaskClick);

    zone_ = new QCheckBox("Show zone of contact", this);
    zone_->setObjectName("CheckBox1");
    zone_->setGeometry(10, 160, 180, 22);
    connect(zone_, &QCheckBox::clicked, this, &TForm3::CheckBox1Click);
    // The refresh of a main-window entry unticks the box from code; the window follows at once.
    connect(zone_, &QCheckBox::toggled, this, &TForm3::followZoneBox);

    ok_ = new QPushButton("O&K", this);
    ok_->setObjectName("Button1");
    ok_->setGeometry(308, 112, 50, 27);
    ok_->setDefault(true);
    connect(ok_, &QPushButton::clicked, this, &TForm3::Button1Click);
    auto* esc = new QPushButton("E&sc", this);
    esc->setObjectName("Button2");
    esc->setGeometry(362, 112, 50, 27);
    // Push buttons in a dialog are auto-default: with the focus on this one, it would take over
    // Enter from the default button.
    esc->setAutoDefault(false);
    connect(esc, &QPushButton::clicked, this, &TForm3::Button2Click);

    auto* hint = new QLabel("F<sub>1</sub>  - next parameters", this);
    hint->setObjectName("Label19");
    hint->setTextFormat(Qt::RichText);
    hint->setGeometry(270, 176, 140, 22);
}

// Below the closed height: the facewidth, the number of plates and the pinion's helix hand.
void TForm3::buildLowerPart() {
    auto* facewidthLabel = new QLabel("Facewidth", this);
    facewidthLabel->setGeometry(10, 214, 66, 22);
    auto* b = new QLabel("b", this);
    QFont italic = sansSerifFont(14);
    italic.setItalic(true);
    b->setFont(italic);
    b->setGeometry(80, 214, 14, 22);
    facewidth_ = new QLineEdit(this);
    facewidth_->setObjectName("Edit1");
    facewidth_->setFont(arialFont(13, true));
    facewidth_->setGeometry(112, 214, 66, 22);
    // Leaving the field and pressing Enter are both seen in eventFilter(); without this line the
    // typed text would never reach the state.
    facewidth_->installEventFilter(this);
    auto* mm = new QLabel("[mm]", this);
    mm->setGeometry(182, 214, 40, 22);
    auto* platesLabel = new QLabel("Number of plates", this);
    platesLabel->setGeometry(10, 242, 100, 22);
    plates_ = new QLineEdit(this);
    plates_->setObjectName("Edit2");
    plates_->setFont(arialFont(13, true));
    plates_->setGeometry(112, 242, 66, 22);
    plates_->installEventFilter(this);

    helix_ = new QGroupBox("Pinion helix ", this);
    helix_->setObjectName("RadioGroup2");
    helix_->setGeometry(234, 204, 178, 64);
    rightHanded_ = new QRadioButton("Right-handed", helix_);
    rightHanded_->setObjectName("Helix0");
    rightHanded_->setGeometry(8, 20, 160, 20);
    rightHanded_->setChecked(true);
    // Needs no member: the two buttons exclude each other, so an unchecked rightHanded_ means
    // left-handed.
    auto* leftHanded = new QRadioButton("Left-handed", helix_);
    leftHanded->setObjectName("Helix1");
    leftHanded->setGeometry(8, 40, 160, 20);
    connect(rightHanded_, &QRadioButton::clicked, this, &TForm3::RadioGroup2Click);
    connect(leftHanded, &QRadioButton::clicked, this, &TForm3::RadioGroup2Click);
    // Matches the closed height at the start. Disabled fields also cannot be reached with Tab
    // while they lie below the window's edge.
    facewidth_->setEnabled(false);
    plates_->setEnabled(false);
    helix_->setEnabled(false);
}

int TForm3::positionItem() const { return positions_->checkedId(); }

// The lower part is open, and its controls can be used, while the space task or the zone of
// contact needs them: the facewidth serves both, the plates and the helix hand the space task.
void TForm3::showLowerPart() {
    const bool space = space_->isChecked(), zone = zone_->isChecked();
    // With the zone ticked in the plane task the window grows from 210 to 272, the facewidth and
    // the helix box can be used and the plates stay disabled.
    setFixedSize(kWidth, space || zone ? kOpenHeight : kClosedHeight);
    facewidth_->setEnabled(space || zone);
    helix_->setEnabled(space || zone);
    plates_->setEnabled(space);
}

void TForm3::showEvent(QShowEvent* event) {
    // A spontaneous show comes from the window system, for instance on restoring a minimised
    // window; it must not reset the rotation or overwrite text being typed.
    if (!event->spontaneous()) {
        s_.rotatedSinceStart = 0;
        facewidth_->setText(QString::fromStdString(fixed(s_.facewidth, 3, 6)));
        plates_->setText(QString::number(s_.nLam));
        // The boxes keep their standing while the window is closed, so both handlers run here to
        // bring the state back in line with them.
        CheckBox1Click();
        TaskClick();
    }
    QDialog::showEvent(event);
}

void TForm3::changeEvent(QEvent* event) {
    // An activation that arrives while a field entry is still running is passed over, so the
    // starting position is not recomputed in the middle of that entry.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && !entries_.running()) FormActivate();
    QDialog::changeEvent(event);
}

void TForm3::FormActivate() {
    s_.teethPosition = static_cast<std::uint16_t>(positionItem());
    s_.rotatedSinceStart = 0;
    computeStartingPosition(s_);
    s_.activeField = kNoMainField;
    showLowerPart();
    s_.view->repaintMesh();
}

void TForm3::RadioGroup1Click(int item) {
    // The position in force may differ from the clicked one, so the button is set from the result.
    // Checking it from code emits no idClicked, so this handler is not entered again.
    const std::uint16_t inForce = choosePosition(s_, static_cast<std::uint16_t>(item));
    if (QAbstractButton* button = positions_->button(inForce)) button->setChecked(true);
}

void TForm3::Button1Click() {
    close();
    // Closing only hides the window, so the chosen button can still be read.
    s_.teethPosition = static_cast<std::uint16_t>(positionItem());
    computeStartingPosition(s_);
    s_.activeField = kNoMainField;
    s_.view->repaintMesh();
}

void TForm3::Button2Click() { close(); }

void TForm3::TaskClick() {
    const bool space = space_->isChecked();
    taskChosen(s_, space);
    ok_->setDefault(!space);
    showLowerPart();
}

void TForm3::CheckBox1Click() {
    contactZoneSwitched(s_, zone_->isChecked());
    followZoneBox();
}

void TForm3::followZoneBox() {
    ok_->setDefault(!zone_->isChecked());
    showLowerPart();
}

void TForm3::untickContactZone() {
    if (!zone_->isChecked()) return;
    // Emits toggled but not clicked, so the state hears of the change only through the explicit
    // call that follows.
    zone_->setChecked(false);
    CheckBox1Click();
}

void TForm3::RadioGroup2Click() { helixHandChosen(s_, rightHanded_->isChecked()); }

void TForm3::keyReleaseEvent(QKeyEvent* event) {
    // Serves keys released while no entry field has the focus; those of the two fields are taken
    // in eventFilter().
    FormKeyUp(event->key());
    QDialog::keyReleaseEvent(event);
}

bool TForm3::FormKeyUp(int key) {
    if (key == Qt::Key_Escape) {
        close();
        return true;
    }
    if (key != Qt::Key_F1) return false;
    // The values are filled before the window is shown. The callback may be unset; F1 still counts
    // as handled then.
    fillMeshingParameters(s_);
    showAngles(s_);  // the working pressure angle of the meshing-parameters window among them
    if (showMeshingParameters) showMeshingParameters();
    return true;
}

void TForm3::fieldEntry(QObject* field) {
    // Running inside the guard is what lets changeEvent() recognise an entry in progress.
    entries_.run([&] {
        if (field == facewidth_) facewidthEntry(s_, facewidth_->text().toStdString());
        if (field == plates_) platesEntry(s_, plates_->text().toStdString());
    });
}

bool TForm3::eventFilter(QObject* watched, QEvent* event) {
    // The window sees the keys of its fields first (they would keep Esc and F1 to themselves).
    if (event->type() == QEvent::KeyRelease && FormKeyUp(static_cast<QKeyEvent*>(event)->key())) return true;
    // The visibility test keeps a focus loss caused by closing the window from counting as an
    // entry. The event itself is not consumed, so the field still handles it.
    if (leavesField(event) && isVisible()) fieldEntry(watched);
    if (isEnterKey(event)) {
        fieldEntry(watched);
        // Consumed here, since the dialog would answer Enter by pressing its default button.
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace gerolan
