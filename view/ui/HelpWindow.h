// A read-only help window: a heading over a memo of fixed-pitch text lines; Esc closes it.
#pragma once

#include <QFont>
#include <QRect>
#include <QStringList>
#include <QWidget>
#include <span>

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

protected:
    void keyReleaseEvent(QKeyEvent* event) override;  // FormKeyUp: Esc closes
};

} // namespace gerolan
