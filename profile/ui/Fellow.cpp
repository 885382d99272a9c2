// The Fellows cutter window: number of teeth, shift and tip rounding of the cutter, its tip values.
#include "profile/ui/Fellow.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "core/FellowEntry.h"
#include "profile/FellowFieldHints.h"
#include "view/ui/FieldHints.h"
#include "view/ui/WindowFonts.h"

namespace gerolan {

namespace {

// The three columns share these positions: symbols start at 196 and values span 244 to 322. The
// unit label of a result row then runs from 326 to 366, just inside the window's fixed width of
// 372.
constexpr int kSymbolX = 196, kValueX = 244, kValueWidth = 78;

QLabel* symbolLabel(QWidget* parent, const QString& html, int y) {
    auto* symbol = new QLabel(html, parent);
    symbol->setTextFormat(Qt::RichText);
    QFont italic = sansSerifFont(14);
    italic.setItalic(true);
    symbol->setFont(italic);
    symbol->setGeometry(kSymbolX, y, kValueX - kSymbolX - 4, 24);
    return symbol;
}

} // namespace

// The window keeps a reference to the state, so the state must outlive it. Child widgets are owned
// by the window through their parent and need no delete.
TForm5::TForm5(GearPairState& state) : s_(state) {
    setObjectName("Form5");
    setWindowTitle("Fellow cutter");
    setFixedSize(372, 238);
    setFont(sansSerifFont(13));

    edits_[0] = addField("Edit1", "Number of teeth", "z<sub>0</sub>", 12);
    edits_[0]->setText("35");
    edits_[1] = addField("Edit2", "Addendum modif.coeff.", "x<sub>0</sub>", 42);
    edits_[2] = addField("Edit3", "Tip rounding radius factor", QString::fromUtf8("ρ<sub>a0</sub>*"), 72);

    fullyRounded_ = new QCheckBox("Fully rounded tip", this);
    fullyRounded_->setObjectName("CheckBox2");
    fullyRounded_->setGeometry(12, 102, 200, 22);
    // clicked fires only on a user's action, so a setChecked from code does not run the handler.
    connect(fullyRounded_, &QCheckBox::clicked, this, &TForm5::CheckBox2Click);

    addResult("Tip diameter", "d<sub>a0</sub>  =", "Label25", 134);
    addResult("Tip thickness", "s<sub>a0</sub>  =", "Label30", 158);
    addResult("Height of rounding", "c<sub>a0</sub>  =", "Label35", 182);

    auto* ok = new QPushButton("&OK", this);
    ok->setObjectName("OKBtn");
    ok->setGeometry(146, 206, 80, 27);
    // In a QDialog an auto-default button is pressed by Enter, which would close the window from
    // another control.
    ok->setAutoDefault(false);
    connect(ok, &QPushButton::clicked, this, &TForm5::OKBtnClick);
    showFieldHints(*this, fellowFieldHints());
}

QLineEdit* TForm5::addField(const char* name, const QString& caption, const QString& symbol, int y) {
    auto* label = new QLabel(caption, this);
    label->setGeometry(12, y, kSymbolX - 14, 24);
    symbolLabel(this, symbol, y);
    auto* edit = new QLineEdit(this);
    edit->setObjectName(name);
    edit->setFont(arialFont(13, true));
    edit->setGeometry(kValueX, y, kValueWidth, 24);
    edit->installEventFilter(this);
    return edit;
}

void TForm5::addResult(const QString& caption, const QString& symbol, const char* valueName, int y) {
    auto* label = new QLabel(caption, this);
    label->setGeometry(12, y, kSymbolX - 14, 22);
    // The symbol label is 24 high and the row 22, so starting one pixel higher keeps both centred
    // on y + 11.
    symbolLabel(this, symbol, y - 1);
    auto* value = new QLabel(this);
    value->setObjectName(valueName);
    value->setFont(arialFont(13, true));
    value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    value->setGeometry(kValueX, y, kValueWidth - 6, 22);
    auto* unit = new QLabel("[mm]", this);
    unit->setGeometry(kValueX + kValueWidth + 4, y, 40, 22);
}

// Gives the 1-based number used by the entry handlers. 0 means the object is no entry field, so
// callers can test the result as a condition.
int TForm5::fieldNumber(QObject* watched) const {
    for (std::size_t i = 0; i < edits_.size(); ++i)
        if (edits_[i] == watched) return static_cast<int>(i) + 1;
    return 0;
}

void TForm5::runModal() { exec(); }

void TForm5::showEvent(QShowEvent* event) {
    // Spontaneous show events come from the window system, for example after minimising, and must
    // not count as a new opening.
    if (!event->spontaneous()) fellowWindowShown(s_);
    QDialog::showEvent(event);
}

void TForm5::changeEvent(QEvent* event) {
    // ActivationChange arrives on losing activation as well as on gaining it, hence the
    // isActiveWindow test. No refresh happens while an entry handler is still running.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && !entries_.running()) fellowDisplayRefresh(s_);
    QDialog::changeEvent(event);
}

void TForm5::fieldExit(int field) {
    entries_.run([&] {
        if (field == 1) fellowTeethEntry(s_);
        if (field == 2) fellowShiftEntry(s_);
        if (field == 3) fellowRoundingEntry(s_);
    });
}

bool TForm5::eventFilter(QObject* watched, QEvent* event) {
    const int field = fieldNumber(watched);
    // Leaving a field counts only while the window is visible, so focus lost as it hides starts no
    // entry. The event still travels on to the edit.
    if (field && leavesField(event) && isVisible()) fieldExit(field);
    if (field && isEnterKey(event)) {
        entries_.run([&] { fellowEnterPressed(s_, field); });
        // Enter is consumed here, so neither the edit nor the dialog handles it afterwards.
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

// Only the OK button closes the window, so the cutter is always checked when it is left; the
// Esc key is passed over.
void TForm5::keyPressEvent(QKeyEvent* event) {
    // QDialog's own handler would turn Esc into reject() and close the window.
    if (event->key() == Qt::Key_Escape) return;
    QDialog::keyPressEvent(event);
}

void TForm5::CheckBox2Click() { fellowFullyRoundedClicked(s_, fullyRounded_->isChecked()); }

void TForm5::OKBtnClick() {
    fellowOkClicked(s_);
    accept();
}

// accept() does not pass through here, so either way of closing runs the check once. runModal
// ignores the dialog's result, so both endings look alike to its caller.
void TForm5::reject() {
    fellowOkClicked(s_);
    QDialog::reject();
}

} // namespace gerolan
