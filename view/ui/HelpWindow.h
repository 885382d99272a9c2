// A read-only help window: a heading over a memo of fixed-pitch text lines; Esc closes it.
#pragma once

#include <QFont>
#include <QRect>
#include <QStringList>
#include <QWidget>
#include <span>

class QPlainTextEdit;

namespace gerolan {

class HelpWindow : public QWidget {
    Q_OBJECT
public:
    struct Layout {
        const char* objectName;
        QSize clientSize;
        const char* heading;
        QFont headingFont;
        QRect headingRect, memoRect;
    };
    HelpWindow(const Layout& layout, std::span<const char* const> lines);

    // Shows the window in front without blocking the window that asks for it, a modal one too.
    void showAndRaise();
    QStringList lines() const;

protected:
    void keyReleaseEvent(QKeyEvent* event) override;  // FormKeyUp: Esc closes

private:
    QPlainTextEdit* memo_;
};

} // namespace gerolan
