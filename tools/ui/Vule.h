// The backlash window: method, weakening and technology, the three values, Ok, Esc and Help.
#pragma once

#include <QDialog>
#include <functional>

#include "core/GearPairState.h"

class QLineEdit;

namespace gerolan {

class TVuleF final : public QDialog {
    Q_OBJECT
public:
    explicit TVuleF(GearPairState& state);

    // Shows the window modally (the main window's backlash field opens it).
    void runModal();
    std::function<void()> showHelp;

    void Button1Click();  // Esc
    void Button3Click();  // Ok

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QLineEdit* addField(const char* name, const QString& symbol, const QString& unit, int y);
    void fieldEntry(QObject* field);

    GearPairState& s_;
    QLineEdit* edits_[3] = {};
};

} // namespace gerolan
