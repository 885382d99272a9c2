// Window tests of the main window's layout: positions and sizes, fonts, and texts that fit their labels.
#include <QFontInfo>
#include <QFontMetrics>
#include <QGroupBox>
#include <QRadioButton>

#include "tests/ui/MainWindowFixture.h"

namespace gerolan {

namespace {

// Compares the geometry of the main window's controls with a table of expected rectangles, then
// checks the fonts and whether the captions have room. The tests on MainWindowStart read the
// window before it is shown, as its construction leaves it. The last test needs the shown and
// active window, because it types values and clicks to bring out the longer result texts. Caption
// widths come from one helper that measures the text in the label's own font, so a changed font or
// wording affects the fit and the overlap checks alike.
struct Placement {
    const char* name;
    int x, y, width, height;
};

// The controls where the window's design puts them.
const Placement kPlacements[] = {
    {"Edit1", 64, 8, 60, 21},         {"Edit2", 64, 29, 60, 21},     {"Edit3", 64, 50, 60, 21},
    {"Edit4", 64, 71, 60, 21},        {"Edit5", 64, 92, 60, 21},     {"Edit6", 64, 113, 60, 21},
    {"Edit7", 64, 134, 60, 21},       {"Edit8", 64, 155, 60, 21},    {"Edit9", 64, 176, 60, 21},
    {"Edit10", 64, 197, 60, 21},      {"Edit11", 64, 218, 60, 21},   {"Edit12", 64, 239, 60, 21},
    {"Edit13", 64, 260, 60, 21},      {"Edit21", 64, 282, 60, 21},   {"Edit14", 64, 303, 60, 21},
    {"Edit15", 64, 324, 60, 21},      {"Edit16", 64, 346, 60, 21},   {"Edit17", 64, 367, 60, 21},
    {"Edit18", 64, 388, 60, 21},      {"Edit19", 64, 409, 60, 21},   {"Edit20", 64, 430, 60, 21},
    {"Button6", 23, 29, 38, 20},      {"Button7", 36, 244, 26, 15},  {"Button8", 36, 265, 26, 15},
    {"Shape1", 57, 72, 5, 39},        {"PaintBox1", 127, 9, 657, 534}, {"Button2", 7, 458, 50, 25},
    {"Button4", 63, 458, 50, 25},     {"Button1", 7, 491, 50, 25},   {"Button3", 63, 491, 50, 25},
    {"Button5", 7, 524, 105, 25},     {"Button9", 19, 561, 79, 22},  {"GroupBox1", 137, 553, 95, 28},
    {"Button10", 707, 558, 67, 20},
};

// The area of the text itself, not of the label: it starts at the label's left edge, takes the
// label's full height and is as wide as the text set in one line.
QRect textBox(const QLabel* label) {
    const QFontMetrics metrics(label->font());
    return {label->x(), label->y(), metrics.horizontalAdvance(label->text()), label->height()};
}

} // namespace

TEST_F(MainWindowStart, ControlsStandWhereTheDesignPutsThem) {
    for (const Placement& p : kPlacements) {
        const QWidget* control = window().findChild<QWidget*>(p.name);
        ASSERT_NE(control, nullptr) << p.name;
        EXPECT_EQ(control->geometry(), QRect(p.x, p.y, p.width, p.height)) << p.name;
    }
    EXPECT_EQ(window().findChild<QLabel*>("Label39")->pos(), QPoint(291, 561));
    // The lower limits are the far edges of the outermost controls in the table: PaintBox1 ends at
    // 127 + 657 = 784 and Button9 at 561 + 22 = 583.
    EXPECT_GE(window().width(), 784);
    EXPECT_LE(window().width(), 820);
    EXPECT_GE(window().height(), 583);
    EXPECT_LE(window().height(), 634);
}

// Arial is the installed Liberation Sans, and so is the fields' "MS Sans Serif".
TEST_F(MainWindowStart, FontsAreTheInstalledEqualsOfTheDesignFonts) {
    // QFontInfo tells which font is really used, whereas the QFont would only repeat the family
    // that was asked for.
    const QFontInfo windowFont(window().font());
    EXPECT_EQ(windowFont.family().toStdString(), "Liberation Sans");
    EXPECT_TRUE(windowFont.italic());
    EXPECT_EQ(windowFont.pixelSize(), 13);
    const QFontInfo fieldFont(field(1)->font());
    EXPECT_EQ(fieldFont.family().toStdString(), "Liberation Sans");
    EXPECT_TRUE(fieldFont.bold());
    EXPECT_FALSE(fieldFont.italic());
    EXPECT_EQ(fieldFont.pixelSize(), 11);
}

// No caption is cut off, and none runs into a field or a button.
TEST_F(MainWindowStart, CaptionsFitTheirLabelsAndLeaveTheControlsFree) {
    const auto labels = window().findChildren<QLabel*>();
    // Without enough labels the loop below would pass while checking little or nothing.
    ASSERT_GT(labels.size(), 21);
    for (const QLabel* label : labels) {
        const QRect text = textBox(label);
        EXPECT_LE(text.width(), label->width()) << label->text().toStdString();
        for (const QWidget* control : window().findChildren<QWidget*>()) {
            if (!qobject_cast<const QLineEdit*>(control) && !qobject_cast<const QPushButton*>(control)) continue;
            // A geometry is relative to the parent, so only direct children of the window can be
            // compared with the text's rectangle.
            if (control->parentWidget() != &window()) continue;
            EXPECT_FALSE(text.intersects(control->geometry()))
                << label->text().toStdString() << " and " << control->objectName().toStdString();
        }
    }
}

// The result labels hold their longest forms: the refreshed distance of an internal pair and
// the working pressure angle in degrees, minutes and seconds.
TEST_F(MainWindowTest, ResultLabelsHoldTheirLongerForms) {
    // A negative tooth number makes the pair internal; 47 stays above the pinion's 25 teeth, so
    // the entry is not refused.
    enter(2, "-47");
    enter(6, "15");
    QTest::mouseClick(window().findChild<QRadioButton*>("RadioButton2"), Qt::LeftButton);
    // A refused entry would leave the shorter texts in the labels, and the width checks would then
    // prove nothing.
    ASSERT_TRUE(messages.empty());
    for (const char* name : {"Label39", "Label45", "Label49"}) {
        const QLabel* label = window().findChild<QLabel*>(name);
        EXPECT_LE(textBox(label).width(), label->width()) << label->text().toStdString();
    }
    const auto* angleForm = window().findChild<QGroupBox*>("GroupBox1");
    for (const QRadioButton* choice : angleForm->findChildren<QRadioButton*>()) {
        EXPECT_LE(choice->sizeHint().width(), choice->width()) << choice->text().toStdString();
        // right() is the last column inside a rectangle, so a button may end exactly on the group
        // box's last column, width - 1.
        EXPECT_LE(choice->geometry().right(), angleForm->width() - 1);
    }
}

} // namespace gerolan
