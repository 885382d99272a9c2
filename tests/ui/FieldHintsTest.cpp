// Window tests of the field tooltips: every field of the five windows names its quantity, unit and limits, the
// fixed ends that a tooltip states are the ones its field's entry keeps, and the units beside the main fields.
#include <QLabel>
#include <QRegularExpression>
#include <QTextDocumentFragment>

#include <array>
#include <charconv>
#include <string>
#include <vector>

#include "DialogFixture.h"
#include "core/MainFieldEntry.h"
#include "core/MainFieldHints.h"
#include "profile/FellowFieldHints.h"
#include "profile/ui/Fellow.h"
#include "tools/BacklashFieldHints.h"
#include "tools/ToolsFieldHints.h"
#include "tools/ui/Nastroj.h"
#include "tools/ui/Vule.h"
#include "view/StartingPositionFieldHints.h"
#include "view/ui/Pocatek.h"

namespace gerolan {
namespace {

struct HintedWindow {
    Window window;
    const std::vector<FieldHint>& hints;
};

const HintedWindow kHintedWindows[] = {
    {Window::Main, mainFieldHints()},
    {Window::Tools, toolsFieldHints()},
    {Window::Fellow, fellowFieldHints()},
    {Window::Backlash, backlashFieldHints()},
    {Window::StartPosition, startingPositionFieldHints()},
};

std::string numberText(double value) {
    std::array<char, 32> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    return std::string(buffer.data(), result.ptr);
}

// A number typed into a field, and whether the field's entry takes it.
struct Probe {
    std::string text;
    bool taken;
};

// At each fixed end and one step beyond it: a whole number for a count, a thousandth otherwise.
// An end that is included is taken and the step outside it refused; an excluded end is refused
// and the step inside it taken.
std::vector<Probe> probesOfEnds(const FieldHint& hint) {
    const double step = hint.unit.words == kCount.words ? 1 : 0.001;
    std::vector<Probe> probes;
    const auto probeEnd = [&](const Bound& end, double outward) {
        probes.push_back({numberText(end.value), end.included});
        probes.push_back({numberText(end.included ? end.value + outward * step : end.value - outward * step),
                          !end.included});
    };
    if (hint.lowest) probeEnd(*hint.lowest, -1);
    if (hint.highest) probeEnd(*hint.highest, +1);
    return probes;
}

class FieldHintsTest : public DialogTest {
protected:
    QWidget* windowOf(Window w) const {
        switch (w) {
        case Window::Main: return program->mainWindow.get();
        case Window::Tools: return program->tools.get();
        case Window::Fellow: return program->fellow.get();
        case Window::Backlash: return program->backlash.get();
        default: return program->startPosition.get();
        }
    }

    // The hints of the fields that are shown, or of those that are hidden, at the moment.
    std::vector<FieldHint> hintsOfFields(Window w, const std::vector<FieldHint>& hints, bool shown) const {
        std::vector<FieldHint> chosen;
        for (const FieldHint& hint : hints)
            if (edit(w, hint.control.c_str())->isVisible() == shown) chosen.push_back(hint);
        return chosen;
    }

    // Types each probe into every field of `hints` that has fixed ends; a refused number keeps the
    // focus in its field. The field's own text is typed back at the end and taken.
    void expectEndsAsStated(Window w, const std::vector<FieldHint>& hints) {
        for (const FieldHint& hint : hints) {
            const std::vector<Probe> probes = probesOfEnds(hint);
            if (probes.empty()) continue;
            QLineEdit* field = edit(w, hint.control.c_str());
            ASSERT_NE(field, nullptr) << hint.control;
            const QString own = field->text();
            for (const Probe& probe : probes) {
                typeAndLeave(field, QString::fromStdString(probe.text));
                EXPECT_EQ(focused() != field, probe.taken) << hint.control << " " << probe.text << "\n"
                                                           << fieldHintText(hint);
            }
            typeAndLeave(field, own);
            ASSERT_NE(focused(), field) << hint.control << " takes its own text " << own.toStdString();
        }
    }
};

// A tooltip as the reader sees it, its lines apart.
QString plainText(const QString& tooltip) { return QTextDocumentFragment::fromHtml(tooltip).toPlainText(); }

// The tooltip's unit line names a unit, or says the number is a count or a number of teeth.
bool namesUnit(const QString& hint) {
    const qsizetype unitLine = hint.indexOf("\nUnit: ");
    if (unitLine < 0) return false;
    const QString unit = hint.mid(unitLine).section('\n', 1, 1);
    for (const char* word : {"mm", "degrees", "factor of the normal module", "count", "number"})
        if (unit.contains(word)) return true;
    return false;
}

TEST_F(FieldHintsTest, EveryFieldOfTheFiveWindowsNamesItsQuantityUnitAndLimits) {
    for (const HintedWindow& hinted : kHintedWindows) {
        const QList<QLineEdit*> fields = windowOf(hinted.window)->findChildren<QLineEdit*>();
        ASSERT_FALSE(fields.isEmpty());
        for (const QLineEdit* field : fields) {
            const QString hint = plainText(field->toolTip());
            const std::string name = field->objectName().toStdString();
            EXPECT_TRUE(namesUnit(hint)) << name << ": " << hint.toStdString();
            EXPECT_FALSE(hint.section('\n', 0, 0).isEmpty()) << name << " names no quantity";
            const qsizetype accepted = hint.indexOf("\nAccepted: ");
            EXPECT_GT(accepted, 0) << name;
            EXPECT_GT(hint.size(), accepted + QString("\nAccepted: ").size()) << name << " states no limits";
        }
        // No tooltip waits for a field the window does not have.
        for (const FieldHint& hint : hinted.hints)
            EXPECT_NE(edit(hinted.window, hint.control.c_str()), nullptr) << hint.control;
    }
}

TEST_F(FieldHintsTest, MainWindowFieldsTakeTheEndsTheirTooltipsState) {
    expectEndsAsStated(Window::Main, mainFieldHints());
}

TEST_F(FieldHintsTest, ToolFieldsTakeTheEndsTheirTooltipsState) {
    // The tool addenda without the options, whose protuberance would have to be solved as well;
    // then the rows of the chamfers and protuberances, which only the options show.
    activate(program->tools.get());
    const std::vector<FieldHint> optionRows = hintsOfFields(Window::Tools, toolsFieldHints(), false);
    ASSERT_EQ(optionRows.size(), 8u);
    expectEndsAsStated(Window::Tools, hintsOfFields(Window::Tools, toolsFieldHints(), true));
    for (const char* option : {"CheckBox1", "CheckBox2", "CheckBox3", "CheckBox4"}) click(button(Window::Tools, option));
    expectEndsAsStated(Window::Tools, optionRows);
}

TEST_F(FieldHintsTest, CutterFieldsTakeTheEndsTheirTooltipsState) {
    typeMain(2, "-60");
    ASSERT_EQ(s().pairKind, 2);
    activate(program->fellow.get());
    expectEndsAsStated(Window::Fellow, fellowFieldHints());
}

TEST_F(FieldHintsTest, BacklashFieldsTakeTheEndsTheirTooltipsState) {
    program->mainWindow->field(21)->setText("0.1");
    fieldEnter(s(), 21);
    whileModal([&] { fieldKeyPress(s(), 13); },
               [&] {
                   expectEndsAsStated(Window::Backlash, backlashFieldHints());
                   click(button(Window::Backlash, "Button1"));
               });
}

TEST_F(FieldHintsTest, SpaceTaskFieldsTakeTheEndsTheirTooltipsState) {
    click(button(Window::Main, "Button5"));
    activate(program->startPosition.get());
    click(button(Window::StartPosition, "RadioButton2"));
    expectEndsAsStated(Window::StartPosition, startingPositionFieldHints());
}

// Lengths and angles carry their unit beside the field, in the room between the symbol and the
// field; the factors and counts, whose rows have no room or no unit, carry it in the tooltip.
TEST_F(FieldHintsTest, MeasuredMainFieldsShowTheirUnitBesideThem) {
    struct Case {
        int field;
        QString unit;
    };
    const Case cases[] = {{3, "[mm]"},  {6, "[°]"},  {7, "[°]"},  {14, "[mm]"},
                          {15, "[mm]"}, {16, "[°]"}, {21, "[mm]"}};
    TForm1& main = *program->mainWindow;
    for (const Case& c : cases) {
        const QLineEdit* field = main.field(c.field);
        const auto* unit = main.findChild<QLabel*>("Unit" + field->objectName());
        ASSERT_NE(unit, nullptr) << c.field;
        EXPECT_EQ(unit->text(), c.unit) << c.field;
        EXPECT_TRUE(unit->isVisible()) << c.field;
        EXPECT_LE(unit->geometry().right(), field->x()) << c.field;
        EXPECT_EQ(unit->geometry().top(), field->y()) << c.field;
        EXPECT_EQ(unit->toolTip(), field->toolTip()) << c.field;
        // Beside the buttons and the strip of the column, shown or not, there is no room for it.
        for (const char* control : {"Button6", "Button7", "Button8", "Shape1"})
            EXPECT_FALSE(unit->geometry().intersects(main.findChild<QWidget*>(control)->geometry()))
                << c.field << " " << control;
    }
    EXPECT_EQ(main.findChildren<QLabel*>(QRegularExpression("^UnitEdit")).size(), std::size(cases));
}

} // namespace
} // namespace gerolan
