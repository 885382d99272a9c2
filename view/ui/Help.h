// The "Drawing rules" help window: the view keys, the point counts and the data file.
#pragma once

#include <QWidget>

namespace gerolan {

class TForm2 final : public QWidget {
    Q_OBJECT
public:
    explicit TForm2(QWidget* parent = nullptr);

protected:
    void keyReleaseEvent(QKeyEvent* event) override;  // FormKeyUp: Esc closes
};

} // namespace gerolan
