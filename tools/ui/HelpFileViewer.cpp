// A small viewer for the program's help file: shows the section of one context number.
#include "tools/ui/HelpFileViewer.h"

#include <QApplication>
#include <QFile>
#include <QFontDatabase>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace gerolan {

QString helpSection(const QString& helpText, int context) {
    const QString marker = "@context ";
    const QStringList lines = helpText.split('\n');
    QStringList section;
    bool inside = false;
    for (const QString& line : lines) {
        if (line.startsWith(marker)) {
            if (inside) break;
            const QString rest = line.mid(marker.size());
            inside = rest.section(' ', 0, 0).toInt() == context;
            if (inside) section << rest.section(' ', 1);
            continue;
        }
        if (inside) section << line;
    }
    return section.join('\n');
}

HelpFileViewer::HelpFileViewer() : text_(new QPlainTextEdit(this)) {
    setObjectName("HelpFileViewer");
    setWindowTitle("Help");
    resize(760, 560);
    text_->setReadOnly(true);
    text_->setLineWrapMode(QPlainTextEdit::NoWrap);
    text_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(text_);
}

bool HelpFileViewer::open(const QString& fileName, int context) {
    const QString directory = directory_.isEmpty() ? QApplication::applicationDirPath() : directory_;
    QFile file(directory + "/" + fileName);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return false;
    const QString section = helpSection(QString::fromUtf8(file.readAll()), context);
    if (section.isEmpty()) return false;
    text_->setPlainText(section);
    showAboveModalWindow();
    return true;
}

// The help is asked for from the modal tools window. A window of its own would be blocked by
// it, so the viewer becomes a window of the modal one (it stays a separate window) and can be
// read, scrolled and closed while the tools window stays open.
void HelpFileViewer::showAboveModalWindow() {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal && modal != this && parentWidget() != modal) setParent(modal, windowFlags());
    show();
    raise();
    activateWindow();
}

QString HelpFileViewer::shownText() const { return text_->toPlainText(); }

} // namespace gerolan
