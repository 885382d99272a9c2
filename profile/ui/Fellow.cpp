// The Fellows cutter window: number of teeth, shift and tip rounding of the cutter, its tip values.
#include "profile/ui/Fellow.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "core/FellowEntry.h"

namespace gerolan {

TForm5::TForm5(GearPairState& state) : s_(state) {
    setObjectName("Form5");
    setWindowTitle("Fellow cutter");
    setFixedSize(330, 230);

    edits_[0] = addField("Edit1", QString::fromUtf8("Number of teeth                       z<sub>0</sub>"), 12);
    edits_[0]->setText("35");
    edits_[1] = addField("Edit2", QString::fromUtf8("Addendum modif.coeff.        x<sub>0</sub>"), 40);
    edits_[2] = addField("Edit3", QString::fromUtf8("Tip rounding radius factor  ρ<sub>a0</sub>*"), 68);

    fullyRounded_ = new QCheckBox("Fully rounded tip", this);
    fullyRounded_->setObjectName("CheckBox2");
    fullyRounded_->setGeometry(12, 96, 200, 20);
    connect(fullyRounded_, &QCheckBox::clicked, this, &TForm5::CheckBox2Click);

    const struct { const char* caption; const char* value; const char* unit; int y; } results[] = {
        {"Tip diameter d<sub>a0</sub>      = ", "Label25", "[mm]", 126},
        {"Tip thickness s<sub>a0</sub>      =", "Label30", "[mm]", 150},
        {"Height of rounding c<sub>a0</sub> =", "Label35", "[mm]", 174},
    };
    for (const auto& r : results) {
        auto* caption = new QLabel(QString::fromUtf8(r.caption), this);
        caption->setTextFormat(Qt::RichText);
        caption->setGeometry(12, r.y, 170, 20);
        auto* value = new QLabel(this);
        value->setObjectName(r.value);
        value->setGeometry(186, r.y, 80, 20);
        auto* unit = new QLabel(r.unit, this);
        unit->setGeometry(270, r.y, 40, 20);
    }
    auto* ok = new QPushButton("&OK", this);
    ok->setObjectName("OKBtn");
    ok->setGeometry(124, 198, 80, 25);
    ok->setAutoDefault(false);
    connect(ok, &QPushButton::clicked, this, &TForm5::OKBtnClick);
}

QLineEdit* TForm5::addField(const char* name, const QString& caption, int y) {
    auto* label = new QLabel(caption, this);
    label->setTextFormat(Qt::RichText);
    label->setGeometry(12, y, 230, 22);
    auto* edit = new QLineEdit(this);
    edit->setObjectName(name);
    edit->setGeometry(246, y, 70, 22);
    edit->installEventFilter(this);
    return edit;
}

int TForm5::fieldNumber(QObject* watched) const {
    for (int i = 0; i < 3; ++i)
        if (edits_[i] == watched) return i + 1;
    return 0;
}

void TForm5::runModal() {
    fellowWindowShown(s_);
    exec();
}

bool TForm5::eventFilter(QObject* watched, QEvent* event) {
    const int field = fieldNumber(watched);
    if (field && event->type() == QEvent::FocusOut && isVisible()) {
        if (field == 1) fellowTeethEntry(s_);
        if (field == 2) fellowShiftEntry(s_);
        if (field == 3) fellowRoundingEntry(s_);
    }
    if (field && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            fellowEnterPressed(s_, field);
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TForm5::changeEvent(QEvent* event) {
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) fellowDisplayRefresh(s_);
    QDialog::changeEvent(event);
}

void TForm5::CheckBox2Click() { fellowFullyRoundedClicked(s_, fullyRounded_->isChecked()); }

void TForm5::OKBtnClick() {
    fellowOkClicked(s_);
    accept();
}

} // namespace gerolan
