// The running program: the one state record, its view, and the eight windows wired together.
#pragma once

#include <QPointer>
#include <QString>
#include <memory>

#include "core/GearPairState.h"
#include "view/ui/QtView.h"

namespace gerolan {

class GerolanApplication;
class TForm1;
class TForm2;
class TForm3;
class TForm4;
class TForm5;
class TVuleF;
class TForm7;
class TNastrojDlg;
class HelpFileViewer;
class MainFrame;
class ExportMenu;
class TolerancesMenu;
class ResultsWindow;
class DesignMapWindow;
class DesignMenu;
class PictureExportMenu;
class ViewStyleMenu;

class Program {
public:
    // Program-load values, then the windows in their order of creation (the main window's
    // creation handler runs before the others exist).
    explicit Program(GerolanApplication& app);
    ~Program();

    // Shows the main window (in its frame) where it stood when the last run ended, or at its
    // described size centred on the screen in a first run, and makes it the active window.
    void showMainWindow();
    // Keeps the view's own settings for the next run (the program does so as it quits).
    void keepViewSettings() const;

    GearPairState state;
    QtView view;
    // The pair as its last recompute from accepted entries left it, which the results window
    // shows; a refused entry leaves it as it was until the entry is taken. Its view shows nothing.
    GearPairState lastAccepted;
    // The menu bar of the added commands around the main window; shown in its place. Declared
    // first so that it is destroyed last, after the main window has left it.
    std::unique_ptr<MainFrame> mainFrame;
    std::unique_ptr<TForm1> mainWindow;
    std::unique_ptr<TForm2> drawingHelp;
    std::unique_ptr<TForm3> startPosition;
    std::unique_ptr<TForm4> meshingParameters;
    std::unique_ptr<TForm5> fellow;
    std::unique_ptr<TVuleF> backlash;
    std::unique_ptr<TForm7> backlashHelp;
    std::unique_ptr<TNastrojDlg> tools;
    std::unique_ptr<HelpFileViewer> helpViewer;
    std::unique_ptr<ExportMenu> exportMenu;
    std::unique_ptr<TolerancesMenu> tolerancesMenu;
    std::unique_ptr<PictureExportMenu> pictureExportMenu;
    std::unique_ptr<ViewStyleMenu> viewStyleMenu;
    std::unique_ptr<ResultsWindow> results;
    std::unique_ptr<DesignMenu> designMenu;
    std::unique_ptr<DesignMapWindow> designMap;

    // Puts a pair opened from a design file (or a new one) in place of the one in use: every
    // window shows it, the angles in the form the main window has chosen, the picture in its style
    // and its home view.
    void adoptPair(const GearPairState& opened);

    // x1 and x2 typed into the main window's fields as a user types them: first the one whose
    // entry stands refused, else in the order the design map's nodes are typed (x1 first unless
    // it would meet the pair's x2 beyond a critical sum). Both are taken or neither: where the
    // second would be refused after the first, the pair stays as it was and the second's message
    // is shown. False when an entry was refused.
    bool typeShifts(double x1, double x2);
    // View > Design map: a closed map window opens beside the main window, clear of its fields
    // where the screen has room, and is then shown and raised.
    void openDesignMap();

    // The line that tells of the entry standing refused: the field, its text and the message
    // that refused it.
    QString refusalLine() const;
    // Before a command of the menu bar: the field being typed in is left; true when the pair
    // then stands accepted. An entry standing refused says its message again and keeps the focus
    // in its field, also one of another window.
    bool settleEntry();
    // "&End": the question about unsaved changes, once, then the program quits.
    void endProgram();

private:
    void wire();
    // After every recompute and redraw asked for: the pair kept when its entries stand accepted,
    // and what the other windows show of it.
    void pairRedrawn();
    // Keeps the refusal's line, and the main-window field whose entry stands refused.
    void noteRefusal();
    // The text now in main-window field `field` would be refused by its entry (tried on a copy).
    bool fieldTextRefused(int field) const;

    SilentView lastAcceptedView_;
    // The control the model last gave the focus to: a refused entry's field.
    QPointer<QWidget> modelFocus_;
    // The main-window field whose entry stands refused (0: none), and the line that says so.
    int refusedField_ = 0;
    QString refusal_;
    // The unsaved changes may go: the program is quitting, and its windows close unasked.
    bool quitting_ = false;
};

} // namespace gerolan
