// The Data button's save dialog and the progress window of a long save.
#include "view/ui/DataSaveDialog.h"

#include <QFileDialog>
#include <QStringList>

namespace gerolan {

QString askDataFileName(QWidget* parent) {
    QFileDialog dialog(parent);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilter("*.dat");
    dialog.selectFile("*.dat");
    dialog.setSizeGripEnabled(true);
    if (dialog.exec() != QDialog::Accepted) return {};
    const QStringList files = dialog.selectedFiles();
    return files.isEmpty() ? QString() : files.front();
}

SaveProgress::SaveProgress(QWidget* parent, int delayMs)
    : dialog_("Saving the data file ...", "Cancel", 0, 1, parent) {
    // Nothing else may change the pair while its contours are being written.
    dialog_.setWindowModality(Qt::ApplicationModal);
    dialog_.setMinimumDuration(delayMs);
    dialog_.setAutoClose(false);
    dialog_.setAutoReset(false);
    dialog_.setValue(0);  // the time runs from here
}

ProgressCallback SaveProgress::callback() {
    return [this](int written, int total) {
        dialog_.setMaximum(total > 0 ? total : 1);
        dialog_.setValue(written);
        return !dialog_.wasCanceled();
    };
}

} // namespace gerolan
