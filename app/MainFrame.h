// The main window's frame: the menu bar of the added commands above the main window's client area.
#pragma once

#include <QMainWindow>
#include <functional>

class QMenu;

namespace gerolan {

class TForm1;

// Holds the main window as its client area, with the same title, so that every control keeps its
// place below the menu bar. It opens at the main window's size and can be made larger. The program destroys the main window before its
// frame, so the frame never deletes it.
class MainFrame final : public QMainWindow {
    Q_OBJECT
public:
    explicit MainFrame(TForm1& client);
    ~MainFrame() override;

    QMenu* fileMenu() const { return fileMenu_; }
    // Asked before the window closes by its title bar; false keeps it open.
    std::function<bool()> closeAllowed;
    QMenu* viewMenu() const { return viewMenu_; }
    QMenu* toolsMenu() const { return toolsMenu_; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QMenu* fileMenu_;
    QMenu* viewMenu_;
    QMenu* toolsMenu_;
};

} // namespace gerolan
