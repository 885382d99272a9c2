// The backlash window: method, weakening and technology, the three values, Ok, Esc and Help.
#include "tools/ui/Vule.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "tools/BacklashWindowRules.h"
#include "tools/ui/FlankPicture.h"

namespace gerolan {

namespace {

QRadioButton* radio(QWidget* parent, QButtonGroup& group, const char* name, const QString& caption, int x, int y,
                    int w) {
    auto* button = new QRadioButton(caption, parent);
    button->setObjectName(name);
    button->setGeometry(x, y, w, 20);
    group.addButton(button);
    return button;
}

} // namespace

TVuleF::TVuleF(GearPairState& state) : s_(state) {
    setObjectName("VuleF");
    setWindowTitle("Methods of backlash creating");
    setFixedSize(544, 359);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    QFont font("MS Sans Serif");
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(13);
    setFont(font);

    auto* methods = new QButtonGroup(this);
    connect(radio(this, *methods, "RadioButton1", "Direct input of backlash", 12, 12, 260), &QRadioButton::clicked,
            this, [this] { backlashMethodClicked(s_, BacklashMethod::Direct); });
    connect(radio(this, *methods, "RadioButton2", "Backlash by extra AMC   (a  const.)", 12, 36, 260),
            &QRadioButton::clicked, this, [this] { backlashMethodClicked(s_, BacklashMethod::ExtraAmc); });
    connect(radio(this, *methods, "RadioButton3", "Backlash by wheels shifting   (x   konst.)", 12, 60, 260),
            &QRadioButton::clicked, this, [this] { backlashMethodClicked(s_, BacklashMethod::WheelShift); });
    findChild<QRadioButton*>("RadioButton1")->setChecked(true);
    auto* sigma = new QLabel(QString::fromUtf8("Σ"), this);
    sigma->setGeometry(206, 60, 12, 20);

    auto* noBacklash = new QLabel("a   without backlash =", this);
    noBacklash->setObjectName("Label4");
    noBacklash->setGeometry(300, 12, 150, 20);
    auto* noBacklashValue = new QLabel(this);
    noBacklashValue->setObjectName("Label6");
    noBacklashValue->setGeometry(452, 12, 84, 20);

    edits_[0] = addField("Edit1", "a", "[mm]", 48);
    edits_[1] = addField("Edit2", QString::fromUtf8("xΣ"), "", 80);
    edits_[2] = addField("Edit3", "j<sub>n</sub>", "[mm]", 112);

    auto* direct = new QGroupBox("Direct input", this);
    direct->setObjectName("GroupBox1");
    direct->setGeometry(12, 92, 260, 96);
    auto* weakenings = new QButtonGroup(this);
    connect(radio(direct, *weakenings, "RadioButton4", "To weaken both wheels same", 10, 20, 240),
            &QRadioButton::clicked, this, [this] { backlashWeakeningClicked(s_, Weakening::Both); });
    connect(radio(direct, *weakenings, "RadioButton5", "To weaken only pinion", 10, 44, 240), &QRadioButton::clicked,
            this, [this] { backlashWeakeningClicked(s_, Weakening::PinionOnly); });
    connect(radio(direct, *weakenings, "RadioButton6", "To weaken only wheel", 10, 68, 240), &QRadioButton::clicked,
            this, [this] { backlashWeakeningClicked(s_, Weakening::WheelOnly); });
    direct->findChild<QRadioButton*>("RadioButton4")->setChecked(true);

    auto* technology = new QGroupBox("Technology", this);
    technology->setObjectName("GroupBox2");
    technology->setGeometry(12, 196, 410, 72);
    auto* technologies = new QButtonGroup(this);
    connect(radio(technology, *technologies, "RadioButton7",
                  "To widen a cutter (including a chamfer and a protuberance)", 10, 20, 390),
            &QRadioButton::clicked, this, [this] { backlashTechnologyClicked(s_, BacklashTechnology::WidenCutter); });
    connect(radio(technology, *technologies, "RadioButton8", "To weaken by regrinding of an involute", 10, 44, 390),
            &QRadioButton::clicked, this,
            [this] { backlashTechnologyClicked(s_, BacklashTechnology::RegrindInvolute); });
    technology->findChild<QRadioButton*>("RadioButton7")->setChecked(true);

    auto* widen = new FlankPicture(this, true);
    widen->setObjectName("Image1");
    widen->setGeometry(434, 170, 98, 166);
    auto* regrind = new FlankPicture(this, false);
    regrind->setObjectName("Image2");
    regrind->setGeometry(434, 170, 98, 166);
    regrind->hide();

    const auto button = [this](const char* name, const char* caption, int x) {
        auto* b = new QPushButton(caption, this);
        b->setObjectName(name);
        b->setGeometry(x, 316, 75, 25);
        b->setAutoDefault(false);
        return b;
    };
    connect(button("Button1", "Esc", 12), &QPushButton::clicked, this, &TVuleF::Button1Click);
    connect(button("Button2", "Help", 100), &QPushButton::clicked, this, [this] {
        if (showHelp) showHelp();
    });
    connect(button("Button3", "Ok", 188), &QPushButton::clicked, this, &TVuleF::Button3Click);
    backlashWindowCreated(s_);
}

QLineEdit* TVuleF::addField(const char* name, const QString& symbol, const QString& unit, int y) {
    auto* label = new QLabel(symbol, this);
    label->setTextFormat(Qt::RichText);
    label->setGeometry(290, y, 40, 24);
    auto* edit = new QLineEdit(this);
    edit->setObjectName(name);
    QFont bold("Arial");
    bold.setBold(true);
    edit->setFont(bold);
    edit->setGeometry(330, y, 80, 24);
    edit->installEventFilter(this);
    auto* unitLabel = new QLabel(unit, this);
    unitLabel->setGeometry(416, y, 40, 24);
    return edit;
}

void TVuleF::runModal() {
    backlashWindowShown(s_);
    exec();
}

void TVuleF::fieldEntry(QObject* field) {
    if (field == edits_[0]) backlashCentreDistanceEntry(s_);
    if (field == edits_[1]) backlashSumEntry(s_);
    if (field == edits_[2]) backlashEntry(s_);
}

bool TVuleF::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusOut && isVisible()) fieldEntry(watched);
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            fieldEntry(watched);
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TVuleF::keyPressEvent(QKeyEvent* event) {
    // The Esc key closes the window as a cancel, leaving the method and values in place.
    if (event->key() == Qt::Key_Escape) {
        reject();
        return;
    }
    QDialog::keyPressEvent(event);
}

void TVuleF::Button1Click() {
    backlashEscClicked(s_);
    reject();
}

void TVuleF::Button3Click() {
    if (backlashOkClicked(s_)) accept();
}

} // namespace gerolan
