// A read-only help window: a heading over a memo of fixed-pitch text lines; Esc closes it.
#include "view/ui/HelpWindow.h"

#include <QApplication>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>

#include "view/ui/WindowFonts.h"

namespace gerolan {

namespace {

// The memo's fixed-pitch font in a 13-pixel character cell, the line pitch its texts were laid
// out for: the largest size whose lines are at most 13 pixels apart, so every line of the
// drawing rules fits the memo.
QFont memoFont() {
    constexpr int kCellHeight = 13, kSmallest = 8;
    QFont font = courierFont(kCellHeight);
    for (int pixels = kCellHeight; pixels > kSmallest; --pixels) {
        font.setPixelSize(pixels);
        if (QFontMetrics(font).lineSpacing() <= kCellHeight) break;
    }
    return font;
}

} // namespace

HelpWindow::HelpWindow(const Layout& layout, std::span<const char* const> lines)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                           Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      memo_(new QPlainTextEdit(this)) {
    setObjectName(layout.objectName);
    setWindowTitle("Help");
    setFixedSize(layout.clientSize);

    auto* heading = new QLabel(layout.heading, this);
    heading->setObjectName("Label1");
    heading->setFont(layout.headingFont);
    heading->setGeometry(layout.headingRect);

    memo_->setObjectName("Memo1");
    memo_->setReadOnly(true);
    memo_->setLineWrapMode(QPlainTextEdit::NoWrap);
    memo_->setFont(memoFont());
    QStringList text;
    for (const char* line : lines) text << QString::fromUtf8(line);
    memo_->setPlainText(text.join('\n'));
    memo_->setGeometry(layout.memoRect);
}

QStringList HelpWindow::lines() const { return memo_->toPlainText().split('\n'); }

// A window of its own would be blocked by a modal window that is open (the backlash window
// asks for its help); the help then becomes a window of the modal one, still a window apart.
void HelpWindow::showAndRaise() {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal && modal != this && parentWidget() != modal) setParent(modal, windowFlags());
    show();
    raise();
    activateWindow();
}

void HelpWindow::keyReleaseEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) close();
    QWidget::keyReleaseEvent(event);
}

} // namespace gerolan
