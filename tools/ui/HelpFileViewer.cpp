// A small viewer for the program's help file: shows the section of one context number.
#include "tools/ui/HelpFileViewer.h"

#include <QCoreApplication>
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
    resize(640, 520);
    text_->setReadOnly(true);
    text_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(text_);
}

bool HelpFileViewer::open(const QString& fileName, int context) {
    QFile file(QCoreApplication::applicationDirPath() + "/" + fileName);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return false;
    const QString section = helpSection(QString::fromUtf8(file.readAll()), context);
    if (section.isEmpty()) return false;
    text_->setPlainText(section);
    show();
    raise();
    return true;
}

QString HelpFileViewer::shownText() const { return text_->toPlainText(); }

} // namespace gerolan
