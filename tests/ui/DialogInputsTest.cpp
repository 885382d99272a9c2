// Window tests that type awkward texts into every field and click every control of the dialogs: nothing crashes or hangs.
#include <QCheckBox>
#include <QElapsedTimer>
#include <QRadioButton>
#include <cmath>

#include "DialogFixture.h"
#include "core/MainFieldEntry.h"
#include "profile/ui/Fellow.h"
#include "tools/ui/Nastroj.h"
#include "tools/ui/Vule.h"
#include "view/ui/Pocatek.h"

namespace gerolan {
namespace {

const char* const kAwkwardTexts[] = {"",      "abc",   "1e400", "-1e300", "nan",   "inf",   "0",     "-0",
                                     "1e-320", "9999999999", "-7", " 1", "1,5", "45°", "°", "0x10", "2.5e1",
                                     "1.25",  "0.38"};

class DialogInputs : public DialogTest {
protected:
    // Every text into every usable field, each taken with Enter and then by leaving the field;
    // then every check box and radio button is clicked twice.
    void exercise(QWidget* window) {
        activate(window);
        for (QLineEdit* field : window->findChildren<QLineEdit*>()) {
            for (const char* text : kAwkwardTexts) {
                if (!window->isVisible()) activate(window);
                if (!field->isVisible() || !field->isEnabled() || field->isReadOnly()) continue;
                field->setFocus(Qt::MouseFocusReason);
                field->setText(QString::fromUtf8(text));
                QTest::keyClick(field, Qt::Key_Return);
                leave(field);
            }
        }
        for (QAbstractButton* b : window->findChildren<QAbstractButton*>()) {
            if (!qobject_cast<QCheckBox*>(b) && !qobject_cast<QRadioButton*>(b)) continue;
            for (int twice = 0; twice < 2; ++twice) {
                if (!window->isVisible()) activate(window);
                if (b->isVisible() && b->isEnabled()) click(b);
            }
        }
    }
    // The texts reached the fields' rules (some were refused), and the pair still has a geometry:
    // the main window's result labels are written and finite.
    void expectUsablePair() {
        EXPECT_GT(messages.size(), 10u);
        EXPECT_TRUE(std::isfinite(s().aUsed));
        EXPECT_TRUE(std::isfinite(s().z1) && std::isfinite(s().mn));
        EXPECT_FALSE(text(Window::Main, "Label39").empty());
    }
};

TEST_F(DialogInputs, ToolsWindow) {
    for (const char* name : {"CheckBox1", "CheckBox2", "CheckBox3", "CheckBox4"}) click(button(Window::Tools, name));
    QElapsedTimer clock;
    clock.start();
    exercise(program->tools.get());
    click(button(Window::Tools, "ClearBtn"));
    click(button(Window::Tools, "OKBtn"));
    EXPECT_LT(clock.elapsed(), 60000);
    expectUsablePair();
}

// Opened by a backlash taken in the main window, as the program opens it.
TEST_F(DialogInputs, BacklashWindow) {
    QElapsedTimer clock;
    clock.start();
    program->mainWindow->field(21)->setText("0.1");
    fieldEnter(s(), 21);
    whileModal([&] { fieldKeyPress(s(), 13); },
               [&] {
                   for (const char* method : {"RadioButton1", "RadioButton2", "RadioButton3"}) {
                       click(button(Window::Backlash, method));
                       exercise(program->backlash.get());
                   }
                   click(button(Window::Backlash, "Button1"));
               });
    EXPECT_LT(clock.elapsed(), 60000);
    expectUsablePair();
}

TEST_F(DialogInputs, FellowWindow) {
    typeMain(2, "-60");
    QElapsedTimer clock;
    clock.start();
    exercise(program->fellow.get());
    click(button(Window::Fellow, "OKBtn"));
    EXPECT_LT(clock.elapsed(), 60000);
    expectUsablePair();
}

TEST_F(DialogInputs, StartingPositionWindow) {
    click(button(Window::Main, "Button5"));
    click(button(Window::StartPosition, "RadioButton2"));
    QElapsedTimer clock;
    clock.start();
    exercise(program->startPosition.get());
    QTest::keyClick(program->startPosition.get(), Qt::Key_F1);
    EXPECT_LT(clock.elapsed(), 60000);
    EXPECT_LE(s().nLam, 200);
    expectUsablePair();
}

} // namespace
} // namespace gerolan
