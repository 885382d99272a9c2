// The running program with all eight windows for the dialog tests: messages recorded, typing and clicking helpers.
#pragma once

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/GerolanApplication.h"
#include "app/MainFrame.h"
#include "app/Program.h"
#include "view/ui/SHORA.h"

namespace gerolan {

using Messages = std::vector<std::pair<std::string, std::string>>;

class DialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        program = std::make_unique<Program>(application());
        program->view.setMessagePresenter([this](const QString& caption, const QString& text) {
            messages.emplace_back(caption.toStdString(), text.toStdString());
        });
        program->mainFrame->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(program->mainFrame.get()));
    }

    void TearDown() override {
        application().setState(nullptr);
        program.reset();
    }

    static GerolanApplication& application() { return *static_cast<GerolanApplication*>(qApp); }
    GearPairState& s() { return program->state; }

    QWidget* control(Window w, const char* name) const { return program->view.control(w, name); }
    QLineEdit* edit(Window w, const char* name) const { return qobject_cast<QLineEdit*>(control(w, name)); }
    QAbstractButton* button(Window w, const char* name) const {
        return qobject_cast<QAbstractButton*>(control(w, name));
    }
    std::string text(Window w, const char* name) const { return program->view.text(w, name); }
    QWidget* focused() const { return QApplication::focusWidget(); }

    // Shows a window without blocking (the modal ones too) and makes it the active one. The
    // offscreen platform keeps a hidden window as its focus window, so a window shown again is
    // not made the active widget window by the platform; it is then made so here.
    static void activate(QWidget* window) {
        if (!window->isVisible()) window->show();
        window->raise();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        if (QApplication::activeWindow() != window) {
            QT_WARNING_PUSH
            QT_WARNING_DISABLE_DEPRECATED
            QApplication::setActiveWindow(window);
            QT_WARNING_POP
        }
        ASSERT_EQ(QApplication::activeWindow(), window);
    }

    // Puts the focus into the field and types the text over its contents.
    static void type(QLineEdit* field, const QString& text) {
        activate(field->window());
        field->setFocus(Qt::MouseFocusReason);
        field->selectAll();
        QTest::keyClicks(field, text);
    }
    // Leaves the field for the next control, as the Tab key does.
    static void leave(QLineEdit* field) { QTest::keyClick(field, Qt::Key_Tab); }
    static void typeAndLeave(QLineEdit* field, const QString& text) {
        type(field, text);
        leave(field);
    }
    static void typeAndEnter(QLineEdit* field, const QString& text) {
        type(field, text);
        QTest::keyClick(field, Qt::Key_Return);
    }
    // A real click: the press goes through the application's hook and moves the focus first.
    static void click(QAbstractButton* target) { QTest::mouseClick(target, Qt::LeftButton); }

    // Runs `inside` once the modal window that `open` starts is running, then returns when it has closed.
    // A modal window still open after five seconds is closed, and the test fails instead of hanging.
    static void whileModal(const std::function<void()>& open, const std::function<void()>& inside) {
        bool ran = false;
        QTimer::singleShot(0, [&] {
            ran = true;
            inside();
        });
        QTimer rescue;
        rescue.setSingleShot(true);
        QObject::connect(&rescue, &QTimer::timeout, [] {
            if (QWidget* modal = QApplication::activeModalWidget()) {
                ADD_FAILURE() << "the modal window " << modal->objectName().toStdString() << " did not close";
                modal->hide();
            }
        });
        rescue.start(5000);
        open();
        EXPECT_TRUE(ran);
    }

    void typeMain(int field, const QString& value) {
        typeAndLeave(program->mainWindow->field(field), value);
    }

    std::unique_ptr<Program> program;
    Messages messages;
};

} // namespace gerolan
