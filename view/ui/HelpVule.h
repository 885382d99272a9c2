// The "Backlash input" help window: the three ways of making backlash and what each changes.
#pragma once

#include <QWidget>

namespace gerolan {

class TForm7 final : public QWidget {
    Q_OBJECT
public:
    explicit TForm7(QWidget* parent = nullptr);

protected:
    void keyReleaseEvent(QKeyEvent* event) override;  // FormKeyUp: Esc closes
};

} // namespace gerolan
