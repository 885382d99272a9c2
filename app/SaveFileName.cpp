// The name a save dialog gives: the format's extension added where the typed name has none.
#include "app/SaveFileName.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QRegularExpression>

namespace gerolan {

// Derives a save format's default extension from the dialog's own filter text, so the two stay in
// step. askSaveFileName passes it to the dialog before running it, while withDefaultExtension
// needs only a path and no dialog.
QString firstExtensionOf(const QString& filter) {
    static const QRegularExpression pattern(R"(\*\.([^\s;)]+))");
    const QRegularExpressionMatch match = pattern.match(filter);
    return match.hasMatch() ? match.captured(1) : QString();
}

QString withDefaultExtension(const QString& path, const QString& extension) {
    // Whatever follows the last dot counts as an extension: "pair" with "dxf" becomes "pair.dxf",
    // but "pair.v2" stays as it is.
    if (path.isEmpty() || extension.isEmpty() || !QFileInfo(path).suffix().isEmpty()) return path;
    return path + '.' + extension;
}

QString askSaveFileName(QWidget& parent, const QString& caption, const QString& filter) {
    QFileDialog dialog(&parent, caption, QString(), filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(firstExtensionOf(filter));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return dialog.selectedFiles().constFirst();
}

} // namespace gerolan
