// The window of Tools > "Tolerances...".
#include "app/TolerancesDialog.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

namespace gerolan {

namespace {

// Runs one modal dialog per call: six line edits start from the current texts, and their contents
// go back as plain strings. Nothing is parsed or range-checked here, so the caller has to judge
// each text. The edits are made one by one through field, which names each and places it in the
// grid.
QLineEdit* field(QDialog& dialog, QGridLayout& grid, const QString& text, const char* name, int row, int column) {
    auto* edit = new QLineEdit(text, &dialog);
    edit->setObjectName(name);
    grid.addWidget(edit, row, column);
    return edit;
}

} // namespace

std::optional<ToleranceTexts> askTolerances(QWidget& parent, const ToleranceTexts& current) {
    // On the stack and parent of every widget below, so all of them go when the function returns;
    // the texts must be copied out before that.
    QDialog dialog(&parent);
    dialog.setWindowTitle("Tolerances");
    auto* grid = new QGridLayout(&dialog);
    grid->addWidget(new QLabel("Pinion", &dialog), 0, 1);
    grid->addWidget(new QLabel("Wheel", &dialog), 0, 2);
    grid->addWidget(new QLabel("Upper allowance of the normal tooth thickness Asne [mm]:", &dialog), 1, 0);
    grid->addWidget(new QLabel("Lower allowance of the normal tooth thickness Asni [mm]:", &dialog), 2, 0);
    // Qt's default tab order follows creation, so Tab goes across a row, pinion then wheel, before
    // going down.
    QLineEdit* asne1 = field(dialog, *grid, current.Asne1, "Asne1", 1, 1);
    QLineEdit* asne2 = field(dialog, *grid, current.Asne2, "Asne2", 1, 2);
    QLineEdit* asni1 = field(dialog, *grid, current.Asni1, "Asni1", 2, 1);
    QLineEdit* asni2 = field(dialog, *grid, current.Asni2, "Asni2", 2, 2);
    grid->addWidget(new QLabel("Upper allowance of the centre distance Aae [mm]:", &dialog), 3, 0);
    grid->addWidget(new QLabel("Lower allowance of the centre distance Aai [mm]:", &dialog), 4, 0);
    QLineEdit* aae = field(dialog, *grid, current.Aae, "Aae", 3, 1);
    QLineEdit* aai = field(dialog, *grid, current.Aai, "Aai", 4, 1);
    auto* note = new QLabel("The allowances apply to the teeth as cut, backlash included, and to the centre distance in use.", &dialog);
    note->setWordWrap(true);
    grid->addWidget(note, 5, 0, 1, 3);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    grid->addWidget(buttons, 6, 0, 1, 3);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    // Cancel, Esc and the close button all end here, and the edits are dropped.
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    // The order is that of the struct's members, gear by gear, not that of the rows above. All six
    // are QStrings, so a swapped pair would still compile.
    return ToleranceTexts{asne1->text(), asni1->text(), asne2->text(), asni2->text(), aae->text(), aai->text()};
}

} // namespace gerolan
