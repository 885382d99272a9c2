// Test fixture: the whole program with its eight windows, messages recorded instead of shown.
#pragma once

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/GerolanApplication.h"
#include "app/MainFrame.h"
#include "app/Program.h"
#include "view/ui/MeshPaintBox.h"
#include "view/ui/SHORA.h"

namespace gerolan {

using Messages = std::vector<std::pair<std::string, std::string>>;

// The program as it stands after start-up, before its main window is shown.
class MainWindowStart : public ::testing::Test {
protected:
    void SetUp() override {
        program = std::make_unique<Program>(*static_cast<GerolanApplication*>(QCoreApplication::instance()));
        program->view.setMessagePresenter([this](const QString& caption, const QString& text) {
            messages.emplace_back(caption.toStdString(), text.toStdString());
        });
        window().endProgram = [this] { ++programEnds; };
        // The tests tick the view timer themselves, so that every tick is counted.
        window().viewTimer().stop();
    }

    void TearDown() override {
        program.reset();
        QCoreApplication::processEvents();
    }

    TForm1& window() { return *program->mainWindow; }
    // The top-level window around the main window: its menu bar and the main window below it.
    MainFrame& frame() { return *program->mainFrame; }
    GearPairState& state() { return program->state; }
    QLineEdit* field(int number) { return window().field(number); }
    QPushButton* button(const char* name) { return window().button(name); }
    std::string labelText(const char* name) { return window().findChild<QLabel*>(name)->text().toStdString(); }
    std::string fieldText(int number) { return field(number)->text().toStdString(); }
    // The command of the frame's menu bar with this caption in the menu of that caption; null if none.
    QAction* menuCommand(const char* menu, const char* caption) {
        for (QAction* top : frame().menuBar()->actions())
            if (top->text() == menu)
                for (QAction* item : top->menu()->actions())
                    if (item->text() == caption) return item;
        return nullptr;
    }

    std::unique_ptr<Program> program;
    Messages messages;
    int programEnds = 0;
};

// The main window shown and active: the first activation has moved the focus to "&Data".
class MainWindowTest : public MainWindowStart {
protected:
    void SetUp() override {
        MainWindowStart::SetUp();
        frame().show();
        frame().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&frame()));
        QCoreApplication::processEvents();
    }

    // Clicks into the field and types the text over its old one (the field is not left).
    void typeInto(int number, const QString& text) {
        QTest::mouseClick(field(number), Qt::LeftButton);
        field(number)->selectAll();
        QTest::keyClicks(field(number), text);
    }
    void pressTab(int number) { QTest::keyClick(field(number), Qt::Key_Tab); }
    void pressEnter(int number) { QTest::keyClick(field(number), Qt::Key_Return); }
    // Types the text and leaves the field with Tab.
    void enter(int number, const QString& text) {
        typeInto(number, text);
        pressTab(number);
    }

    QWidget* focused() { return QApplication::focusWidget(); }

    // A mouse event on the picture, delivered as the window system would.
    void mouseOnPicture(QEvent::Type type, int x, int y, Qt::MouseButtons held) {
        MeshPaintBox* box = window().paintBox();
        const QPointF local(x, y);
        const Qt::MouseButton changed = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent event(type, local, box->mapToGlobal(local), changed, held, Qt::NoModifier);
        QApplication::sendEvent(box, &event);
    }

    // Paints the picture now and returns it.
    const QImage& paintedPicture() {
        window().paintBox()->repaint();
        return window().paintBox()->offscreen();
    }
};

} // namespace gerolan
