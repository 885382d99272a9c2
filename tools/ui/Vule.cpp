// The backlash window: method, weakening and technology, the three values, Ok, Esc and Help.
#include "tools/ui/Vule.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>

#include "tools/BacklashWindowRules.h"
#include "tools/BacklashFieldHints.h"
#include "tools/ui/FlankPicture.h"
#include "view/ui/FieldHints.h"
#include "view/ui/WindowFonts.h"

namespace gerolan {

namespace {

// Builds the backlash dialog and routes its events to the backlash functions, which work on the
// shared pair state. Three exclusive radio groups choose method, weakening and technology, and
// each click passes one enum value on. The three edits report through the event filter, which
// leads to fieldEntry when a field is left or Enter is pressed. The constructor creates the
// controls under fixed object names, FormCreate runs the creation handler, and runModal shows the
// window, which triggers the show handler. This helper creates one named radio button and adds it
// to its group.
QRadioButton* radio(QWidget* parent, QButtonGroup& group, const char* name, const QString& caption, int x, int y,
                    int w) {
    auto* button = new QRadioButton(caption, parent);
    button->setObjectName(name);
    button->setGeometry(x, y, w, 22);
    group.addButton(button);
    return button;
}

// Where the text of a radio button starts, from the button's left edge.
int radioTextOffset(const QRadioButton* button) {
    // Both widths come from the current style, so the offset follows the platform's look; an
    // indicator of 13 and a spacing of 6 would give 19 pixels.
    const QStyle* style = button->style();
    return style->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, button) +
           style->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, button);
}

} // namespace

TVuleF::TVuleF(GearPairState& state) : s_(state) {
    setObjectName("VuleF");
    setWindowTitle("Methods of backlash creating");
    // With CustomizeWindowHint only the hints listed here are asked for, so the title bar has no
    // close button and the window is left by its buttons or the Esc key.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedSize(544, 359);
    // The font is set before the controls are built, because buildMethods measures caption text
    // with the font its radio button inherits from the window.
    setFont(sansSerifFont(13));
    buildMethods();
    buildFields();
    buildDirectInputGroups();
    buildPicturesAndButtons();
    showFieldHints(*this, backlashFieldHints());
}

void TVuleF::buildMethods() {
    // The dialog owns the group; a QButtonGroup is exclusive by default, so checking one method
    // unchecks the others.
    auto* methods = new QButtonGroup(this);
    connect(radio(this, *methods, "RadioButton1", "Direct input of backlash", 12, 10, 280), &QRadioButton::clicked,
            this, [this] { backlashMethodClicked(s_, BacklashMethod::Direct); });
    connect(radio(this, *methods, "RadioButton2", "Backlash by extra AMC   (a  const.)", 12, 34, 280),
            &QRadioButton::clicked, this, [this] { backlashMethodClicked(s_, BacklashMethod::ExtraAmc); });
    auto* shifting = radio(this, *methods, "RadioButton3", "Backlash by wheels shifting   (x   konst.)", 12, 58, 280);
    connect(shifting, &QRadioButton::clicked, this, [this] { backlashMethodClicked(s_, BacklashMethod::WheelShift); });
    // setChecked does not emit clicked, so this initial choice does not reach
    // backlashMethodClicked during construction.
    methods->buttons().first()->setChecked(true);

    // The sum sign stands in the blanks after the x of the caption.
    const QString beforeSigma = "Backlash by wheels shifting   (x";
    auto* sigma = new QLabel(QString::fromUtf8("<sub>Σ</sub>"), this);
    sigma->setTextFormat(Qt::RichText);
    // The text before the blanks is measured and added to the button's left edge and text offset:
    // 12 + 19 + 170 would place the sign at 201. A change to the caption must be repeated in
    // beforeSigma, or the sign shifts away from its gap.
    const int x = shifting->x() + radioTextOffset(shifting) + shifting->fontMetrics().horizontalAdvance(beforeSigma);
    sigma->setGeometry(x, shifting->y() + 1, 12, 22);

    auto* noBacklash = new QLabel("a   without backlash =", this);
    noBacklash->setObjectName("Label4");
    noBacklash->setGeometry(300, 12, 146, 20);
    // The value label starts empty and is reachable by its object name.
    auto* noBacklashValue = new QLabel(this);
    noBacklashValue->setObjectName("Label6");
    noBacklashValue->setFont(arialFont(13, true));
    noBacklashValue->setGeometry(446, 12, 90, 20);
}

void TVuleF::buildFields() {
    // The index of each edit decides which handler fieldEntry calls, so this order and the tests
    // there must change together.
    edits_[0] = addField("Edit1", "a", "[mm]", 44);
    edits_[1] = addField("Edit2", QString::fromUtf8("x<sub>Σ</sub>"), "", 76);
    edits_[2] = addField("Edit3", "j<sub>n</sub>", "[mm]", 108);
}

QLineEdit* TVuleF::addField(const char* name, const QString& symbol, const QString& unit, int y) {
    auto* label = new QLabel(symbol, this);
    label->setTextFormat(Qt::RichText);
    QFont italic = arialFont(14, true);
    italic.setItalic(true);
    label->setFont(italic);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setGeometry(316, y, 30, 24);
    auto* edit = new QLineEdit(this);
    edit->setObjectName(name);
    edit->setFont(arialFont(13, true));
    edit->setGeometry(352, y, 80, 24);
    // Lets the dialog see the field's events before the edit does; without it neither leaving the
    // field nor Enter would start an entry.
    edit->installEventFilter(this);
    auto* unitLabel = new QLabel(unit, this);
    unitLabel->setGeometry(438, y, 40, 24);
    return edit;
}

void TVuleF::buildDirectInputGroups() {
    auto* direct = new QGroupBox("Direct input", this);
    direct->setObjectName("GroupBox1");
    direct->setGeometry(8, 88, 290, 96);
    // These buttons need a group of their own, apart from the methods, so that one choice can stay
    // checked in each.
    auto* weakenings = new QButtonGroup(this);
    connect(radio(direct, *weakenings, "RadioButton4", "To weaken both wheels same", 10, 20, 270),
            &QRadioButton::clicked, this, [this] { backlashWeakeningClicked(s_, Weakening::Both); });
    connect(radio(direct, *weakenings, "RadioButton5", "To weaken only pinion", 10, 44, 270), &QRadioButton::clicked,
            this, [this] { backlashWeakeningClicked(s_, Weakening::PinionOnly); });
    connect(radio(direct, *weakenings, "RadioButton6", "To weaken only wheel", 10, 68, 270), &QRadioButton::clicked,
            this, [this] { backlashWeakeningClicked(s_, Weakening::WheelOnly); });
    weakenings->buttons().first()->setChecked(true);

    // Hidden at design; the window's creation shows it.
    auto* technology = new QGroupBox("Technology", this);
    technology->setObjectName("GroupBox2");
    technology->setGeometry(8, 192, 420, 74);
    auto* technologies = new QButtonGroup(this);
    connect(radio(technology, *technologies, "RadioButton7",
                  "To widen a cutter (including a chamfer and a protuberance)", 8, 20, 406),
            &QRadioButton::clicked, this, [this] { backlashTechnologyClicked(s_, BacklashTechnology::WidenCutter); });
    connect(radio(technology, *technologies, "RadioButton8", "To weaken by regrinding of an involute", 8, 46, 406),
            &QRadioButton::clicked, this,
            [this] { backlashTechnologyClicked(s_, BacklashTechnology::RegrindInvolute); });
    technologies->buttons().first()->setChecked(true);
    technology->hide();
}

void TVuleF::buildPicturesAndButtons() {
    // Both pictures occupy the same rectangle, so only one may be visible at a time; the widening
    // one starts shown, in step with RadioButton7 being checked at first.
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
        b->setGeometry(x, 312, 80, 27);
        // Keeps Enter from clicking a button through QDialog's auto-default handling.
        b->setAutoDefault(false);
        return b;
    };
    connect(button("Button1", "Esc", 12), &QPushButton::clicked, this, &TVuleF::Button1Click);
    connect(button("Button2", "Help", 112), &QPushButton::clicked, this, [this] {
        // showHelp is read at the time of the click, so it can be set after construction; while it
        // is empty the button does nothing.
        if (showHelp) showHelp();
    });
    connect(button("Button3", "Ok", 212), &QPushButton::clicked, this, &TVuleF::Button3Click);
}

void TVuleF::FormCreate() { backlashWindowCreated(s_); }

void TVuleF::runModal() { exec(); }

void TVuleF::showEvent(QShowEvent* event) {
    // A show event sent by the window system, such as on restoring the window, does not run the
    // show handler again.
    if (!event->spontaneous()) backlashWindowShown(s_);
    QDialog::showEvent(event);
}

void TVuleF::fieldEntry(QObject* field) {
    // The sender is matched by pointer against the three edits, so any other object leads to no
    // handler. The whole choice runs inside the entry guard.
    entries_.run([&] {
        if (field == edits_[0]) backlashCentreDistanceEntry(s_);
        if (field == edits_[1]) backlashSumEntry(s_);
        if (field == edits_[2]) backlashEntry(s_);
    });
}

bool TVuleF::eventFilter(QObject* watched, QEvent* event) {
    // Losing focus counts as an entry only while the window is visible. The event then goes on to
    // the base class, so the focus change still takes place.
    if (leavesField(event) && isVisible()) fieldEntry(watched);
    if (isEnterKey(event)) {
        fieldEntry(watched);
        // Enter ends here once the entry is handled and does not reach the edit or the dialog.
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

// The Esc key closes the window as a cancel, leaving the method and values in place; the main
// window's backlash field then decides on the return to zero backlash.
void TVuleF::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        reject();
        return;
    }
    QDialog::keyPressEvent(event);
}

void TVuleF::Button1Click() {
    // Unlike the Esc key, this button calls the model's Esc handler before closing; both end with
    // the rejected result.
    backlashEscClicked(s_);
    reject();
}

void TVuleF::Button3Click() {
    // The window closes as accepted only if the handler returns true; otherwise it stays open with
    // its fields as they are after the call.
    if (backlashOkClicked(s_)) accept();
}

} // namespace gerolan
