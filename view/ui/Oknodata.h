// The meshing-parameters window: distances from the pinion centre to C, A and E, and the paths of contact.
#pragma once

#include <QDialog>
#include <map>

class QLabel;

namespace gerolan {

class TForm4 final : public QDialog {
    Q_OBJECT
public:
    TForm4();

protected:
    void keyPressEvent(QKeyEvent* event) override;  // FormKeyPress: any key closes
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::map<QObject*, QLabel*> units_;  // the unit beside each length
};

} // namespace gerolan
