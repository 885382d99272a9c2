// The backlash window: method, weakening and technology, the three values, Ok, Esc and Help.
#pragma once

#include <QDialog>
#include <array>
#include <functional>

#include "core/GearPairState.h"
#include "view/ui/FieldExit.h"

class QLineEdit;
class QButtonGroup;

namespace gerolan {

class TVuleF final : public QDialog {
    Q_OBJECT
public:
    explicit TVuleF(GearPairState& state);

    // The creation handler: runs once the view knows the window, so the model finds its controls.
    void FormCreate();
    // Shows the window modally (the main window's backlash field opens it).
    void runModal();
    std::function<void()> showHelp;

    void Button1Click();  // "Esc"
    void Button3Click();  // "Ok"

protected:
    void showEvent(QShowEvent* event) override;  // FormShow
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;  // the Esc key

private:
    void buildMethods();
    void buildFields();
    void buildDirectInputGroups();
    void buildPicturesAndButtons();
    QLineEdit* addField(const char* name, const QString& symbol, const QString& unit, int y);
    void fieldEntry(QObject* field);

    GearPairState& s_;
    std::array<QLineEdit*, 3> edits_{};
    EntryGuard entries_;
};

} // namespace gerolan
