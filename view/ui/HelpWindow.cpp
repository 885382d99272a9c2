// A read-only help window: a heading over a memo of fixed-pitch text lines; Esc closes it.
#include "view/ui/HelpWindow.h"

#include <QFontDatabase>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>

namespace gerolan {

HelpWindow::HelpWindow(const Layout& layout, std::span<const char* const> lines)
    : QWidget(nullptr, Qt::Window | Qt::MSWindowsFixedSizeDialogHint) {
    setObjectName(layout.objectName);
    setWindowTitle("Help");
    setFixedSize(layout.clientSize);

    auto* heading = new QLabel(layout.heading, this);
    heading->setObjectName("Label1");
    heading->setFont(layout.headingFont);
    heading->setGeometry(layout.headingRect);

    auto* memo = new QPlainTextEdit(this);
    memo->setObjectName("Memo1");
    memo->setReadOnly(true);
    QFont courier = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    courier.setPixelSize(13);
    memo->setFont(courier);
    QStringList text;
    for (const char* line : lines) text << QString::fromUtf8(line);
    memo->setPlainText(text.join('\n'));
    memo->setGeometry(layout.memoRect);
}

void HelpWindow::keyReleaseEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) close();
    QWidget::keyReleaseEvent(event);
}

} // namespace gerolan
