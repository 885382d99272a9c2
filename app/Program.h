// The running program: the one state record, its view, and the eight windows wired together.
#pragma once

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

class Program {
public:
    // Program-load values, then the windows in their order of creation (the main window's
    // creation handler runs before the others exist).
    explicit Program(GerolanApplication& app);
    ~Program();

    // Shows the main window centred on the screen and makes it the active window.
    void showMainWindow();

    GearPairState state;
    QtView view;
    std::unique_ptr<TForm1> mainWindow;
    std::unique_ptr<TForm2> drawingHelp;
    std::unique_ptr<TForm3> startPosition;
    std::unique_ptr<TForm4> meshingParameters;
    std::unique_ptr<TForm5> fellow;
    std::unique_ptr<TVuleF> backlash;
    std::unique_ptr<TForm7> backlashHelp;
    std::unique_ptr<TNastrojDlg> tools;
    std::unique_ptr<HelpFileViewer> helpViewer;

private:
    void wire();
};

} // namespace gerolan
