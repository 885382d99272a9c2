// Gerolan: the desktop program. Creates the eight windows in their order and runs the message loop.
#include <QDialog>
#include <memory>

#include "app/GerolanApplication.h"
#include "core/GearPairState.h"
#include "view/ui/Help.h"
#include "view/ui/QtView.h"
#include "view/ui/SHORA.h"

using namespace gerolan;

namespace {

// A window of the program that does not yet have its controls.
std::unique_ptr<QDialog> shellWindow(const char* objectName, const char* caption) {
    auto window = std::make_unique<QDialog>();
    window->setObjectName(objectName);
    window->setWindowTitle(QString::fromUtf8(caption));
    return window;
}

} // namespace

int main(int argc, char** argv) {
    GearPairState state;  // program-load values
    GerolanApplication app(argc, argv);
    QtView view;
    state.view = &view;
    app.setState(&state);

    TForm1 mainWindow(state, view);
    view.registerWindow(Window::Main, &mainWindow);
    view.setMeshRepaint([&mainWindow] { mainWindow.paintBox()->update(); });
    view.setFocusHandler([&mainWindow](QWidget* target) { mainWindow.moveFocusFromModel(target); });
    mainWindow.FormCreate();

    TForm2 drawingHelp;
    view.registerWindow(Window::DrawingHelp, &drawingHelp);
    auto startPosition = shellWindow("Form3", "Defining of starting position of pinion");
    auto meshing = shellWindow("Form4", "Meshing parameters");
    auto fellow = shellWindow("Form5", "Fellow cutter");
    auto backlash = shellWindow("VuleF", "Methods of backlash creating");
    auto backlashHelp = shellWindow("Form7", "Help");
    auto tools = shellWindow("NastrojDlg", "Nástroje pro výrobu pastorku a kola");
    view.registerWindow(Window::StartPosition, startPosition.get());
    view.registerWindow(Window::MeshingParameters, meshing.get());
    view.registerWindow(Window::Fellow, fellow.get());
    view.registerWindow(Window::Backlash, backlash.get());
    view.registerWindow(Window::BacklashHelp, backlashHelp.get());
    view.registerWindow(Window::Tools, tools.get());

    mainWindow.showDrawingHelp = [&drawingHelp] {
        drawingHelp.show();
        drawingHelp.raise();
    };
    mainWindow.show();
    return app.exec();
}
