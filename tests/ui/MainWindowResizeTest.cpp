// Window tests of the resizable main window, its sharp picture, the mouse wheel and key taps.
#include <QAction>
#include <QGroupBox>
#include <QSettings>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>
#include <map>

#include "app/ViewStyleMenu.h"
#include "support/HomeView.h"
#include "tests/ui/MainWindowFixture.h"

namespace gerolan {

namespace {

// Controls that keep their places whatever the window's size: the parameter column and the
// command buttons.
const char* const kFixedControls[] = {"Edit1", "Edit5", "Edit13", "Edit21", "Edit20", "Button6", "Button7",
                                      "Button2", "Button4", "Button1", "Button3", "Button5", "Button9"};
// The result line below the picture, which follows the window's lower edge.
const char* const kResultLine[] = {"GroupBox1", "Label39", "Label45", "Label49", "Button10"};

class ResizedWindowTest : public MainWindowTest {
protected:
    QRect geometryOf(const char* name) { return window().findChild<QWidget*>(name)->geometry(); }
    // The client area made `gained` larger than the described one.
    void growBy(QSize gained) {
        frame().resize(frame().size() - window().size() + QSize(TForm1::kClientWidth, TForm1::kClientHeight) + gained);
        QCoreApplication::processEvents();
        ASSERT_EQ(window().size(), QSize(TForm1::kClientWidth, TForm1::kClientHeight) + gained);
    }
    void tick() { window().Timer1Timer(); }
    void wheel(int angle, QPoint at) {
        MeshPaintBox* box = window().paintBox();
        QWheelEvent event(QPointF(at), QPointF(box->mapToGlobal(at)), QPoint(), QPoint(0, angle), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(box, &event);
    }
};

TEST_F(ResizedWindowTest, ThePictureTakesTheSpaceAndKeepsItsCentre) {
    std::vector<QRect> fixed, results;
    for (const char* name : kFixedControls) fixed.push_back(geometryOf(name));
    for (const char* name : kResultLine) results.push_back(geometryOf(name));
    const int x = state().pixOriginX, y = state().pixOriginY;
    const double scale = state().pixPerMm;

    const QSize gained(401, 250);
    growBy(gained);
    EXPECT_EQ(window().paintBox()->geometry(), QRect(127, 9, 657 + 401, 534 + 250));
    for (std::size_t k = 0; k < std::size(kFixedControls); ++k)
        EXPECT_EQ(geometryOf(kFixedControls[k]), fixed[k]) << kFixedControls[k];
    for (std::size_t k = 0; k < std::size(kResultLine); ++k)
        EXPECT_EQ(geometryOf(kResultLine[k]), results[k].translated(0, 250)) << kResultLine[k];
    EXPECT_EQ(state().pixPerMm, scale);
    EXPECT_EQ(state().pixOriginX, x + (657 + 401) / 2 - 657 / 2);
    EXPECT_EQ(state().pixOriginY, y + (534 + 250) / 2 - 534 / 2);
    const QImage& picture = paintedPicture();
    EXPECT_EQ(picture.deviceIndependentSize().toSize(), QSize(657 + 401, 534 + 250));

    // Home fits the view to the size in use.
    QTest::mouseClick(window().paintBox(), Qt::LeftButton, {}, QPoint(5, 5));
    QTest::keyPress(&window(), Qt::Key_Home);
    tick();
    QTest::keyRelease(&window(), Qt::Key_Home);
    const HomeView home = expectedHomeView(state(), 657 + 401, 534 + 250);
    EXPECT_EQ(state().pixOriginX, home.originX);
    EXPECT_EQ(state().pixOriginY, home.originY);

    growBy(QSize(0, 0));
    EXPECT_EQ(window().paintBox()->geometry(), QRect(127, 9, 657, 534));
    for (std::size_t k = 0; k < std::size(kResultLine); ++k) EXPECT_EQ(geometryOf(kResultLine[k]), results[k]);
    EXPECT_EQ(state().pixOriginX, x);
    EXPECT_EQ(state().pixOriginY, y);
}

TEST_F(ResizedWindowTest, TheWindowIsNeverSmallerThanItsDescribedSize) {
    frame().resize(300, 200);
    QCoreApplication::processEvents();
    EXPECT_EQ(window().size(), QSize(TForm1::kClientWidth, TForm1::kClientHeight));
    EXPECT_EQ(window().paintBox()->size(), QSize(657, 534));
}

// The off-screen picture has the screen's pixel ratio (2 where the tests run at a scale factor
// of 2) and the paint box's size in logical pixels; the frame line is one logical pixel wide.
TEST_F(ResizedWindowTest, ThePictureHasTheScreensPixelRatio) {
    const qreal ratio = window().paintBox()->devicePixelRatioF();
    const QImage& picture = paintedPicture();
    EXPECT_EQ(picture.devicePixelRatio(), ratio);
    EXPECT_EQ(picture.size(), QSize(static_cast<int>(std::ceil(657 * ratio)), static_cast<int>(std::ceil(534 * ratio))));
    // The dashed line of centres runs down at the origin's x: the rows that cross nothing but a
    // dash of it, most of them, light one logical pixel there.
    const int centre = static_cast<int>(state().pixOriginX * ratio);
    std::map<int, int> rowsOfWidth;
    for (int row = 0; row < picture.height(); ++row) {
        int lit = 0;
        for (int x = centre - static_cast<int>(4 * ratio); x <= centre + static_cast<int>(4 * ratio); ++x)
            if (qGray(picture.pixel(x, row)) > 60) ++lit;
        if (lit > 0) ++rowsOfWidth[lit];
    }
    const auto commonest = std::max_element(rowsOfWidth.begin(), rowsOfWidth.end(),
                                            [](const auto& a, const auto& b) { return a.second < b.second; });
    ASSERT_NE(commonest, rowsOfWidth.end());
    EXPECT_EQ(commonest->first, static_cast<int>(ratio));
}

// A notch zooms one step about the cursor; half notches add up.
TEST_F(ResizedWindowTest, TheWheelZoomsAboutTheCursor) {
    const QPoint cursor(150, 400);
    const double scale = state().pixPerMm;
    const double mmX = (cursor.x() - state().pixOriginX) / scale, mmY = (cursor.y() - state().pixOriginY) / scale;
    wheel(120, cursor);
    EXPECT_EQ(state().pixPerMm, scale * 1.1);
    EXPECT_NEAR(state().pixOriginX + mmX * state().pixPerMm, cursor.x(), 0.5);
    EXPECT_NEAR(state().pixOriginY + mmY * state().pixPerMm, cursor.y(), 0.5);
    wheel(-60, cursor);
    EXPECT_EQ(state().pixPerMm, scale * 1.1);
    wheel(-60, cursor);
    EXPECT_EQ(state().pixPerMm, scale * 1.1 / 1.1);
}

// A key pressed and released between two ticks still moves the picture one step.
TEST_F(ResizedWindowTest, AKeyTapShorterThanATickMakesOneStep) {
    QTest::mouseClick(window().paintBox(), Qt::LeftButton, {}, QPoint(5, 5));
    const int x = state().pixOriginX;
    QTest::keyClick(&window(), Qt::Key_Left);
    tick();
    tick();
    EXPECT_EQ(state().pixOriginX, x - 40);
}

// The window's place and size and the drawing style are kept as the program ends and taken up by
// the next run; a first run opens at the described size in the classic style.
TEST(ViewSettings, TheNextRunOpensTheWindowWhereTheLastOneLeftIt) {
    QSettings().remove("view");
    auto& app = *static_cast<GerolanApplication*>(QCoreApplication::instance());
    QRect kept;
    {
        Program first(app);
        first.showMainWindow();
        QCoreApplication::processEvents();
        EXPECT_EQ(first.mainWindow->size(), QSize(TForm1::kClientWidth, TForm1::kClientHeight));
        EXPECT_EQ(first.state.viewStyle, ViewStyle::Classic);
        first.viewStyleMenu->outlineAction()->trigger();
        first.mainFrame->setGeometry(QRect(first.mainFrame->geometry().topLeft() + QPoint(13, 7), QSize(1111, 777)));
        QCoreApplication::processEvents();
        kept = first.mainFrame->geometry();
        first.keepViewSettings();
    }
    QCoreApplication::processEvents();
    {
        Program next(app);
        next.showMainWindow();
        QCoreApplication::processEvents();
        EXPECT_EQ(next.mainFrame->geometry().size(), kept.size());
        EXPECT_EQ(next.mainWindow->paintBox()->width(), 657 + 1111 - TForm1::kClientWidth);
        EXPECT_EQ(next.state.viewStyle, ViewStyle::Outline);
        EXPECT_TRUE(next.viewStyleMenu->outlineAction()->isChecked());
    }
    QSettings().remove("view");
    QCoreApplication::processEvents();
}

} // namespace

} // namespace gerolan
