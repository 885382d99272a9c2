// The main window's frame: the menu bar of the added commands above the main window's client area.
#include "app/MainFrame.h"

#include <QCloseEvent>
#include <QMenuBar>

#include "view/ui/SHORA.h"

namespace gerolan {

MainFrame::MainFrame(TForm1& client) {
    setWindowTitle(client.windowTitle());
    fileMenu_ = menuBar()->addMenu("&File");
    viewMenu_ = menuBar()->addMenu("&View");
    toolsMenu_ = menuBar()->addMenu("&Tools");
    setCentralWidget(&client);
    resize(TForm1::kClientWidth, TForm1::kClientHeight + menuBar()->sizeHint().height());
}

MainFrame::~MainFrame() = default;

void MainFrame::closeEvent(QCloseEvent* event) {
    if (closeAllowed && !closeAllowed()) {
        event->ignore();
        return;
    }
    QMainWindow::closeEvent(event);
}

} // namespace gerolan
