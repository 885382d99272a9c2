// The window of Tools > "Export settings...".
#include "app/ExportSettingsDialog.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>

namespace gerolan {

// Blocks in a modal dialog and returns both texts unchecked, changed or not;
// ExportMenu::enterExportSettings compares each with what it passed in and enters only those that
// differ.
std::optional<ExportSettingsTexts> askExportSettings(QWidget& parent, const ExportSettingsTexts& current) {
    QDialog dialog(&parent);
    dialog.setWindowTitle("Export settings");
    // The dialog on the stack owns the layout, fields and buttons, so they are freed on either
    // return.
    auto* form = new QFormLayout(&dialog);
    auto* rim = new QLineEdit(current.rimDiameter, &dialog);
    auto* tolerance = new QLineEdit(current.tolerance, &dialog);
    form->addRow("Rim diameter of the internal wheel [mm] (0: root diameter + 6 mn):", rim);
    form->addRow("Tolerance of the DXF and STEP curves [mm] (0.000001 to 0.1):", tolerance);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    form->addRow(buttons);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    // Escape and the title bar's close button also end here, not just Cancel.
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return ExportSettingsTexts{rim->text(), tolerance->text()};
}

} // namespace gerolan
