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

#include "core/Global.h"
#include "view/StartingPosition.h"

namespace gerolan {

namespace {

constexpr int kOpenHeight = 272, kClosedHeight = 210, kWidth = 420;

} // namespace

TForm3::TForm3(GearPairState& state) : s_(state) {
    setObjectName("Form3");
    setWindowTitle("Defining of starting position of pinion");
    setFixedSize(kWidth, kClosedHeight);

    auto* positionBox = new QGroupBox("Position of teeth", this);
    positionBox->setObjectName("RadioGroup1");
    positionBox->setGeometry(8, 8, 150, 142);
    positions_ = new QButtonGroup(this);
    const char* items[] = {"Basic position 1", "Basic position 2", "Starting point", "Pitch point", "End point"};
    for (int i = 0; i < 5; ++i) {
        auto* item = new QRadioButton(items[i], positionBox);
        item->setObjectName(QString("Position%1").arg(i));
        item->setGeometry(10, 20 + 24 * i, 134, 20);
        positions_->addButton(item, i);
    }
    positions_->button(0)->setChecked(true);
    connect(positions_, &QButtonGroup::idClicked, this, &TForm3::RadioGroup1Click);

    auto* heading = new QLabel("Angle from vertical axis", this);
    heading->setGeometry(170, 12, 240, 20);
    const struct { const char* name; const char* caption; const char* value; } angles[] = {
        {"Label1", "First tooth axis               γ =", "Label13"},
        {"Label2", "Starting point                  α<sub>A</sub> =", "Label14"},
        {"Label3", "End point                         α<sub>E</sub> =", "Label15"},
    };
    int y = 36;
    for (const auto& a : angles) {
        auto* caption = new QLabel(QString::fromUtf8(a.caption), this);
        caption->setObjectName(a.name);
        caption->setTextFormat(Qt::RichText);
        caption->setGeometry(170, y, 160, 20);
        auto* value = new QLabel(this);
        value->setObjectName(a.value);
        value->setGeometry(332, y, 80, 20);
        y += 22;
    }

    auto* task = new QGroupBox("Task ", this);
    task->setObjectName("GroupBox1");
    task->setGeometry(170, 104, 130, 46);
    plane_ = new QRadioButton("Plane", task);
    plane_->setObjectName("RadioButton1");
    plane_->setGeometry(8, 20, 56, 20);
    plane_->setChecked(true);
    space_ = new QRadioButton("Space", task);
    space_->setObjectName("RadioButton2");
    space_->setGeometry(66, 20, 60, 20);
    connect(plane_, &QRadioButton::clicked, this, &TForm3::TaskClick);
    connect(space_, &QRadioButton::clicked, this, &TForm3::TaskClick);

    zone_ = new QCheckBox("Show zone of contact", this);
    zone_->setObjectName("CheckBox1");
    zone_->setGeometry(8, 156, 170, 20);
    connect(zone_, &QCheckBox::clicked, this, &TForm3::CheckBox1Click);

    ok_ = new QPushButton("O&K", this);
    ok_->setObjectName("Button1");
    ok_->setGeometry(310, 110, 50, 25);
    ok_->setDefault(true);
    connect(ok_, &QPushButton::clicked, this, &TForm3::Button1Click);
    auto* esc = new QPushButton("E&sc", this);
    esc->setObjectName("Button2");
    esc->setGeometry(364, 110, 50, 25);
    esc->setAutoDefault(false);
    connect(esc, &QPushButton::clicked, this, &QDialog::close);
    auto* hint = new QLabel("F<sub>1</sub>  - next parameters", this);
    hint->setObjectName("Label19");
    hint->setTextFormat(Qt::RichText);
    hint->setGeometry(250, 180, 160, 20);

    auto* facewidthLabel = new QLabel("Facewidth   b", this);
    facewidthLabel->setGeometry(8, 214, 100, 22);
    facewidth_ = new QLineEdit(this);
    facewidth_->setObjectName("Edit1");
    facewidth_->setGeometry(110, 214, 60, 22);
    facewidth_->installEventFilter(this);
    auto* mm = new QLabel("[mm]", this);
    mm->setGeometry(174, 214, 40, 22);
    auto* platesLabel = new QLabel("Number of plates", this);
    platesLabel->setGeometry(8, 240, 100, 22);
    plates_ = new QLineEdit(this);
    plates_->setObjectName("Edit2");
    plates_->setGeometry(110, 240, 60, 22);
    plates_->installEventFilter(this);

    helix_ = new QGroupBox("Pinion helix ", this);
    helix_->setObjectName("RadioGroup2");
    helix_->setGeometry(230, 206, 180, 60);
    rightHanded_ = new QRadioButton("Right-handed", helix_);
    rightHanded_->setGeometry(8, 18, 160, 18);
    rightHanded_->setChecked(true);
    auto* leftHanded = new QRadioButton("Left-handed", helix_);
    leftHanded->setGeometry(8, 38, 160, 18);
    connect(rightHanded_, &QRadioButton::clicked, this, &TForm3::RadioGroup2Click);
    connect(leftHanded, &QRadioButton::clicked, this, &TForm3::RadioGroup2Click);
    facewidth_->setEnabled(false);
    plates_->setEnabled(false);
    helix_->setEnabled(false);
}

int TForm3::positionItem() const { return positions_->checkedId(); }

void TForm3::setOpen(bool open) { setFixedSize(kWidth, open ? kOpenHeight : kClosedHeight); }

void TForm3::showEvent(QShowEvent* event) {
    s_.rotatedSinceStart = 0;
    facewidth_->setText(QString::fromStdString(fixed(s_.facewidth, 3, 6)));
    plates_->setText(QString::number(s_.nLam));
    CheckBox1Click();
    TaskClick();
    QDialog::showEvent(event);
}

void TForm3::changeEvent(QEvent* event) {
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) FormActivate();
    QDialog::changeEvent(event);
}

void TForm3::FormActivate() {
    s_.teethPosition = static_cast<std::uint16_t>(positionItem());
    s_.rotatedSinceStart = 0;
    computeStartingPosition(s_);
    s_.activeField = kNoMainField;
    setOpen(s_.showContactZone);
    facewidth_->setEnabled(zone_->isChecked());
    s_.view->repaintMesh();
}

void TForm3::RadioGroup1Click(int item) {
    const std::uint16_t inForce = choosePosition(s_, static_cast<std::uint16_t>(item));
    positions_->button(inForce)->setChecked(true);
}

void TForm3::Button1Click() {
    close();
    s_.teethPosition = static_cast<std::uint16_t>(positionItem());
    computeStartingPosition(s_);
    s_.activeField = kNoMainField;
    s_.view->repaintMesh();
}

void TForm3::TaskClick() {
    const bool space = space_->isChecked();
    taskChosen(s_, space);
    ok_->setDefault(!space);
    setOpen(space);
}

void TForm3::CheckBox1Click() {
    const bool shown = zone_->isChecked();
    contactZoneSwitched(s_, shown);
    ok_->setDefault(!shown);
    setOpen(shown);
}

void TForm3::RadioGroup2Click() { helixHandChosen(s_, rightHanded_->isChecked()); }

void TForm3::keyReleaseEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) close();
    if (event->key() == Qt::Key_F1 && showMeshingParameters) showMeshingParameters();
    QDialog::keyReleaseEvent(event);
}

bool TForm3::eventFilter(QObject* watched, QEvent* event) {
    const bool enter = event->type() == QEvent::KeyPress &&
                       (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Return ||
                        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Enter);
    if ((event->type() == QEvent::FocusOut && isVisible()) || enter) {
        if (watched == facewidth_) facewidthEntry(s_, facewidth_->text().toStdString());
        if (watched == plates_) platesEntry(s_, plates_->text().toStdString());
        if (enter) return true;
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace gerolan
