// The design map window: opened from the View menu, computed in the background, x1 and x2
// picked in it through the main window's entry rules, started again when the pair changes.
#include <QAction>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <cmath>

#include "analysis/DesignMap.h"
#include "analysis/MapCursor.h"
#include "analysis/MapNode.h"
#include "analysis/ui/DesignMapPlot.h"
#include "analysis/ui/DesignMapWindow.h"
#include "core/Global.h"
#include "support/TypedPair.h"
#include "ui/MainWindowFixture.h"

namespace gerolan {
namespace {

constexpr int kWholeMapMs = 20000;
// The entry of x1 or x2 refuses an external pair's sum from this much below its critical sum.
constexpr double kCriticalSumMargin = 1e-5;

class DesignMapWindowTest : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        // A small map over a plane that reaches well below the critical sum (about -1.5 here).
        state().mapNodes = 21;
        state().mapX1Min = state().mapX2Min = -3;
        state().mapX1Max = state().mapX2Max = 1;
    }

    QAction* mapAction() { return menuCommand("&View", "Design &map"); }
    DesignMapWindow& mapWindow() { return *program->designMap; }
    DesignMapPlot& plot() { return *mapWindow().plot(); }
    std::string status() { return mapWindow().status()->text().toStdString(); }

    void openWholeMap() {
        ASSERT_NE(mapAction(), nullptr);
        mapAction()->trigger();
        ASSERT_TRUE(mapWindow().isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(mapWindow().wholeMapShown(), kWholeMapMs);
    }
    // The user comes back to the main window to type in it.
    void activateMainWindow() {
        frame().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&frame()));
    }
    // A key pressed in the map window, where it has the focus.
    void pressKey(Qt::Key key, int times = 1) {
        for (int k = 0; k < times; ++k) {
            QWidget* focus = QApplication::focusWidget();
            QTest::keyClick(focus && focus->window() == &mapWindow() ? focus : &mapWindow(), key);
        }
    }
    MapNodeIndex keyNode() {
        EXPECT_TRUE(plot().keyMarkerNode().has_value());
        return plot().keyMarkerNode().value_or(MapNodeIndex{});
    }
    void pressAt(MapPoint point) {
        QTest::mousePress(&plot(), Qt::LeftButton, {}, plot().positionOf(point).toPoint());
    }
    void dragTo(MapPoint point) {
        const QPointF local = plot().positionOf(point);
        QMouseEvent move(QEvent::MouseMove, local, plot().mapToGlobal(local), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&plot(), &move);
    }
    // The critical-sum boundary of the map shown lies where the entries of the pair begin to
    // refuse x1 + x2, whatever the pair's own x2 (x2 goes first where x1 would meet it beyond
    // the critical sum).
    void expectCriticalSumOfThePair() {
        const double refusedFrom = criticalSum(state()) - kCriticalSumMargin;
        int onTheSum = 0;
        for (const MapBoundary& boundary : plot().map()->boundaries)
            if (boundary.name == "criticalSum")
                for (const auto& line : boundary.lines)
                    for (const MapPoint& p : line) {
                        EXPECT_NEAR(p.x1 + p.x2, refusedFrom, kBoundaryTolerance) << p.x1 << " " << p.x2;
                        ++onTheSum;
                    }
        EXPECT_GT(onTheSum, 3);
    }
};

TEST_F(DesignMapWindowTest, OpensFromTheViewMenuAndShowsTheWholeMapWithItsSummary) {
    openWholeMap();
    const DesignMap& map = *plot().map();
    EXPECT_EQ(map.grid.x1.size(), 21u);
    EXPECT_GT(map.refusedNodes, 0u);
    EXPECT_GT(map.soundNodes, 0u);
    EXPECT_EQ(status().find(mapSummary(map).front()), 0u) << status();
    expectCriticalSumOfThePair();
    // The sound region is shaded and the marker drawn at the pair's x1 and x2.
    const QImage picture = plot().grab().toImage();
    const QPoint marker = plot().positionOf({state().x1, state().x2}).toPoint();
    const auto red = [&picture](QPoint p) {
        const QColor c = picture.pixelColor(p);
        return c.red() > 200 && c.green() < 80 && c.blue() < 80;
    };
    EXPECT_TRUE(red(marker + QPoint(7, 0)) || red(marker + QPoint(7, -1)));
    const QPoint soundNode = plot().positionOf({0.2, 0.2}).toPoint();
    EXPECT_EQ(picture.pixelColor(soundNode), QColor(196, 232, 188));
    EXPECT_TRUE(messages.empty());
}

TEST_F(DesignMapWindowTest, AClickAndADragTypeX1AndX2ThroughTheEntryRules) {
    openWholeMap();
    const int started = mapWindow().computationsStarted();
    pressAt({0.4, -0.3});
    EXPECT_NEAR(state().x1, 0.4, 0.01);
    EXPECT_NEAR(state().x2, -0.3, 0.01);
    EXPECT_NEAR(field(4)->text().toDouble(), state().x1, 1e-12);
    EXPECT_NEAR(field(5)->text().toDouble(), state().x2, 1e-12);
    dragTo({-0.5, 0.6});
    EXPECT_NEAR(state().x1, -0.5, 0.01);
    EXPECT_NEAR(state().x2, 0.6, 0.01);
    EXPECT_NEAR(field(5)->text().toDouble(), state().x2, 1e-12);
    EXPECT_EQ(state().inputError, 0);
    EXPECT_TRUE(messages.empty());
    // Only x1 and x2 changed: the marker moves, the map stays.
    EXPECT_EQ(mapWindow().computationsStarted(), started);
    EXPECT_TRUE(mapWindow().wholeMapShown());
}

// The field typed in and not left is left by the click first, as a click into x1 would leave it.
TEST_F(DesignMapWindowTest, AClickLeavesTheFieldBeingTypedInFirst) {
    openWholeMap();
    activateMainWindow();
    typeInto(1, "30");
    pressAt({0.3, 0.2});
    EXPECT_EQ(state().z1, 30);
    EXPECT_NEAR(state().x1, 0.3, 0.01);
    EXPECT_NEAR(state().x2, 0.2, 0.01);
    EXPECT_EQ(mapWindow().computationsStarted(), 2);
    EXPECT_TRUE(messages.empty());
}

// From (0, 0) x1 = -1.8 typed first would be refused below the critical sum, and from there
// x2 = -1.8 typed first: the other coefficient goes first each time.
TEST_F(DesignMapWindowTest, TheCoefficientThatKeepsTheSumAcceptedIsTypedFirst) {
    openWholeMap();
    for (const MapPoint target : {MapPoint{-1.8, 0.5}, MapPoint{0.5, -1.8}}) {
        pressAt(target);
        EXPECT_EQ(state().inputError, 0);
        EXPECT_NEAR(state().x1, target.x1, 0.01);
        EXPECT_NEAR(state().x2, target.x2, 0.01);
    }
    EXPECT_TRUE(messages.empty()) << messages.front().second;
}

// A drag that runs into the refused part of the plane stops at its first refused point: one
// message, and the moves after it type nothing until the next press.
TEST_F(DesignMapWindowTest, ADragStopsAtItsFirstRefusedPoint) {
    openWholeMap();
    pressAt({0.2, 0.1});
    for (const MapPoint point : {MapPoint{-0.8, -0.5}, MapPoint{-1.2, -1.0}, MapPoint{-1.6, -1.4}, MapPoint{-2.0, -1.8}})
        dragTo(point);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].second.find("critical"), std::string::npos) << messages[0].second;
    const std::string refusedText = fieldText(5);
    dragTo({-2.5, -2.5});
    EXPECT_EQ(messages.size(), 1u);
    EXPECT_EQ(fieldText(5), refusedText);
    pressAt({0.3, 0.3});
    EXPECT_EQ(state().inputError, 0);
    EXPECT_NEAR(state().x1, 0.3, 0.01);
}

TEST_F(DesignMapWindowTest, AClickBelowTheCriticalSumIsRefusedWithTheEntrysMessage) {
    openWholeMap();
    const double x1 = state().x1, x2 = state().x2;
    pressAt({-2.5, -2.5});
    // x1 = -2.5 would meet x2 beyond the critical sum, so x2 goes first and is refused just the
    // same. The refused x2 stays in its field; x1 is not typed, and the marker stays with the pair
    // last accepted.
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].second.find("critical"), std::string::npos) << messages[0].second;
    EXPECT_EQ(state().inputError, 1);
    EXPECT_NEAR(field(5)->text().toDouble(), -2.5, 0.01);
    EXPECT_EQ(state().x1, x1);
    EXPECT_EQ(mapWindow().marker().x1, x1);
    EXPECT_EQ(mapWindow().marker().x2, x2);
    // The next click types over the refused field and is taken.
    pressAt({0.2, 0.1});
    EXPECT_EQ(state().inputError, 0);
    EXPECT_NEAR(state().x1, 0.2, 0.01);
    EXPECT_NEAR(state().x2, 0.1, 0.01);
    EXPECT_EQ(messages.size(), 1u);
}

// x1 = -1.0 with the pair's x2 is taken, x2 = -0.9 after it lies beyond the critical sum: the
// click is one change, so neither is taken, and the second entry's message says why.
TEST_F(DesignMapWindowTest, AClickWhoseSecondCoefficientIsRefusedTakesNeither) {
    openWholeMap();
    pressAt({0.2, 0.1});
    const double x1 = state().x1, x2 = state().x2, a = state().a;
    const std::string x1Text = fieldText(4), x2Text = fieldText(5);
    ASSERT_TRUE(pinionShiftFirst(state(), -1.0));
    pressAt({-1.0, -0.9});
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].first, "  Error !");
    EXPECT_NE(messages[0].second.find("critical"), std::string::npos) << messages[0].second;
    EXPECT_EQ(state().inputError, 0);
    EXPECT_EQ(state().x1, x1);
    EXPECT_EQ(state().x2, x2);
    EXPECT_EQ(state().a, a);
    EXPECT_EQ(fieldText(4), x1Text);
    EXPECT_EQ(fieldText(5), x2Text);
    EXPECT_EQ(mapWindow().marker().x1, x1);
    // A drag from there types nothing more until the next press.
    dragTo({0.3, 0.3});
    EXPECT_EQ(state().x1, x1);
    pressAt({0.3, 0.3});
    EXPECT_NEAR(state().x1, 0.3, 0.01);
    EXPECT_NEAR(state().x2, 0.3, 0.01);
    EXPECT_EQ(messages.size(), 1u);
}

TEST_F(DesignMapWindowTest, AChangeOfThePairCancelsTheRunningMapAndStartsAgain) {
    mapAction()->trigger();
    ASSERT_EQ(mapWindow().computationsStarted(), 1);
    // At once, while the first map is computed.
    activateMainWindow();
    enter(1, "30");
    EXPECT_EQ(state().z1, 30);
    EXPECT_EQ(mapWindow().computationsStarted(), 2);
    QTRY_VERIFY_WITH_TIMEOUT(mapWindow().wholeMapShown(), kWholeMapMs);
    expectCriticalSumOfThePair();
    activateMainWindow();
    enter(1, "20");
    EXPECT_EQ(mapWindow().computationsStarted(), 3);
    QTRY_VERIFY_WITH_TIMEOUT(mapWindow().wholeMapShown(), kWholeMapMs);
    expectCriticalSumOfThePair();
}

TEST_F(DesignMapWindowTest, ClosingTheWindowCancelsItsMapAndOpeningItComputesItAgain) {
    mapAction()->trigger();
    mapWindow().close();
    EXPECT_FALSE(mapWindow().wholeMapShown());
    mapAction()->trigger();
    EXPECT_EQ(mapWindow().computationsStarted(), 2);
    QTRY_VERIFY_WITH_TIMEOUT(mapWindow().wholeMapShown(), kWholeMapMs);
    // A whole map is kept while the window is closed.
    mapWindow().close();
    mapAction()->trigger();
    EXPECT_EQ(mapWindow().computationsStarted(), 2);
    EXPECT_TRUE(mapWindow().wholeMapShown());
}

// The labels on the curves and the legend beside the map name each boundary in words; no name of
// the map file is shown.
TEST_F(DesignMapWindowTest, ItsLabelsAndLegendReadInWords) {
    // Few pinion teeth: its tip goes pointed within the map.
    enter(1, "9");
    enter(2, "31");
    state().mapX1Min = state().mapX2Min = -1.5;
    state().mapX1Max = state().mapX2Max = 2;
    openWholeMap();
    plot().grab();
    QStringList legend;
    for (int row = 0; row < mapWindow().legend()->count(); ++row) legend.push_back(mapWindow().legend()->item(row)->text());
    QStringList drawn;
    for (const MapBoundary& boundary : plot().map()->boundaries)
        if (!boundary.lines.empty()) drawn.push_back(QString::fromStdString(boundary.words));
    EXPECT_EQ(legend, drawn);
    EXPECT_EQ(plot().labels(), drawn);
    for (const char* words : {"undercut, pinion", "tip thickness 0, wheel", "tip thickness sanMin·mn, pinion", "εα = 1.2",
                              "critical sum", "balanced sliding", "interference, pinion tip in wheel root"})
        EXPECT_TRUE(legend.contains(QString::fromUtf8(words))) << words << "\n" << legend.join("\n").toStdString();
    for (const QString& text : legend + plot().labels())
        for (const MapBoundary& boundary : plot().map()->boundaries)
            EXPECT_FALSE(text.contains(QString::fromStdString(boundary.name))) << text.toStdString();
}

// Where the screen has room the map opens right of the main window, else left of it, clear of its
// x1 and x2 fields either way; where it has none, over as few of its fields as the screen allows.
TEST_F(DesignMapWindowTest, OpensBesideTheMainWindowClearOfItsShiftFields) {
    const QRect available = frame().screen()->availableGeometry();
    const QRect shown = frame().frameGeometry();
    const std::vector<QPoint> mainPlaces = {available.topLeft(), QPoint(available.right() - shown.width() + 1, available.top()),
                                            available.center() - QPoint(shown.width() / 2, shown.height() / 2)};
    const auto onScreen = [](const QWidget* widget) { return QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size()); };
    for (const QPoint& place : mainPlaces) {
        frame().move(place);
        QCoreApplication::processEvents();
        mapAction()->trigger();
        ASSERT_TRUE(mapWindow().isVisible());
        const QRect main = frame().frameGeometry(), map = mapWindow().frameGeometry();
        SCOPED_TRACE("main window at " + std::to_string(main.x()) + ", map at " + std::to_string(map.x()) + " on a screen " +
                     std::to_string(available.width()) + " wide");
        const bool roomRight = available.right() - main.right() >= map.width();
        const bool roomLeft = main.left() - available.left() >= map.width();
        if (roomRight) {
            EXPECT_EQ(map.left(), main.right() + 1);
        } else if (roomLeft) {
            EXPECT_EQ(map.right(), main.left() - 1);
        }
        if (roomRight || roomLeft) {
            for (int field : {kPinionShiftField, kWheelShiftField}) EXPECT_FALSE(map.intersects(onScreen(this->field(field)))) << field;
            EXPECT_FALSE(map.intersects(main));
        }
        int covered = 0, coveredRightOfMain = 0;
        const QRect rightOfMain(QPoint(std::min(main.right() + 1, available.right() - map.width() + 1), map.top()), map.size());
        for (int number = 1; number <= TForm1::kFieldCount; ++number) {
            covered += map.intersects(onScreen(this->field(number)));
            coveredRightOfMain += rightOfMain.intersects(onScreen(this->field(number)));
        }
        EXPECT_LE(covered, coveredRightOfMain);
        EXPECT_GE(map.left(), available.left());
        EXPECT_GE(map.top(), available.top());
        mapWindow().close();
    }
}

// The arrows move the square marker one node from the node nearest the pair and stop at the map's
// edges; Esc closes the window.
TEST_F(DesignMapWindowTest, TheArrowKeysMoveTheMarkerOneNodeAndEscCloses) {
    openWholeMap();
    const MapGrid& grid = plot().map()->grid;
    const MapNodeIndex start = keyNode();
    EXPECT_EQ(grid.x1[start.i], 0.0);
    EXPECT_NEAR(grid.x2[start.j], 0.0, 1e-12);
    const auto blue = [this](MapNodeIndex node) {
        const QImage picture = plot().grab().toImage();
        const QPoint at = plot().positionOf({plot().map()->grid.x1[node.i], plot().map()->grid.x2[node.j]}).toPoint();
        const QColor c = picture.pixelColor(at + QPoint(0, -6));
        return c.blue() > 150 && c.red() < 80;
    };
    EXPECT_TRUE(blue(start));
    pressKey(Qt::Key_Right);
    EXPECT_TRUE(keyNode() == (MapNodeIndex{start.i + 1, start.j}));
    pressKey(Qt::Key_Up, 2);
    EXPECT_TRUE(keyNode() == (MapNodeIndex{start.i + 1, start.j + 2}));
    EXPECT_TRUE(blue(keyNode()));
    EXPECT_FALSE(blue(start));
    pressKey(Qt::Key_Left, 3);
    pressKey(Qt::Key_Down);
    EXPECT_TRUE(keyNode() == (MapNodeIndex{start.i - 2, start.j + 1}));
    pressKey(Qt::Key_Right, 40);
    pressKey(Qt::Key_Down, 40);
    EXPECT_TRUE(keyNode() == (MapNodeIndex{grid.x1.size() - 1, 0})) << "stopped at the right and bottom edges";
    // Moving the marker types nothing.
    EXPECT_EQ(state().x1, 0.0);
    EXPECT_TRUE(messages.empty());
    pressKey(Qt::Key_Escape);
    EXPECT_FALSE(mapWindow().isVisible());
}

// Enter types the marker's x1 and x2 as a click does: both taken, the fields reading the node's
// coefficients, the map kept; or, where the second would be refused after the first, neither.
TEST_F(DesignMapWindowTest, EnterTypesTheMarkersX1AndX2AsAClickDoes) {
    openWholeMap();
    const int started = mapWindow().computationsStarted();
    pressKey(Qt::Key_Right, 2);
    pressKey(Qt::Key_Up);
    pressKey(Qt::Key_Return);
    EXPECT_EQ(state().inputError, 0);
    EXPECT_EQ(state().x1, 0.4);
    EXPECT_EQ(state().x2, 0.2);
    // The second field keeps the text typed: the node's coefficient as the axis reads it.
    EXPECT_EQ(fieldText(4), "0.4000");
    EXPECT_EQ(fieldText(5), "0.2");
    EXPECT_EQ(mapWindow().marker().x1, 0.4);
    EXPECT_EQ(mapWindow().computationsStarted(), started);
    EXPECT_TRUE(messages.empty());

    // x1 = -1.0 with x2 = 0.2 is taken, x2 = -0.8 after it lies beyond the critical sum.
    const double a = state().a;
    ASSERT_TRUE(pinionShiftFirst(state(), -1.0));
    pressKey(Qt::Key_Left, 7);
    pressKey(Qt::Key_Down, 5);
    ASSERT_EQ(plot().keyMarker()->x1, -1.0);
    ASSERT_EQ(plot().keyMarker()->x2, -0.8);
    pressKey(Qt::Key_Enter);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].first, "  Error !");
    EXPECT_NE(messages[0].second.find("critical"), std::string::npos) << messages[0].second;
    EXPECT_EQ(state().inputError, 0);
    EXPECT_EQ(state().x1, 0.4);
    EXPECT_EQ(state().x2, 0.2);
    EXPECT_EQ(state().a, a);
    EXPECT_EQ(fieldText(4), "0.4000");
    EXPECT_EQ(fieldText(5), "0.2");
    EXPECT_EQ(plot().keyMarker()->x1, -1.0) << "the marker stays where the refused pair is";
}

// With automatic ranges the map lies around the pair; x1 typed beyond it places it anew.
TEST_F(DesignMapWindowTest, AutomaticRangesFollowAPairThatLeavesTheMap) {
    state().mapX1Min = state().mapX1Max = state().mapX2Min = state().mapX2Max = 0;
    openWholeMap();
    EXPECT_DOUBLE_EQ(plot().map()->frame.x1Max, state().x1 + 1);
    activateMainWindow();
    enter(4, "0.5");
    EXPECT_EQ(mapWindow().computationsStarted(), 1);
    enter(4, "1.5");
    EXPECT_EQ(mapWindow().computationsStarted(), 2);
    QTRY_VERIFY_WITH_TIMEOUT(mapWindow().wholeMapShown(), kWholeMapMs);
    EXPECT_DOUBLE_EQ(plot().map()->frame.x1Min, 0.5);
}

} // namespace
} // namespace gerolan

namespace gerolan {
namespace {

// The coarse map comes first, its nodes apart from the pair's (51 nodes: the coarse ones lie at
// -1 + 0.08 k, none at 0): the key marker goes to the node nearest the pair on the whole map,
// unless the keys have moved it, when it stays where they put it.
TEST(DesignMapKeyMarker, FollowsThePairFromTheCoarseMapToTheWholeOneUnlessMoved) {
    const TypedPair pair(Settings{{"mapNodes", "51"}});
    ASSERT_TRUE(pair.accepted) << pair.err.str();
    std::shared_ptr<const DesignMap> coarse;
    MapRun run;
    run.stage = [&](const DesignMap& map) {
        if (!map.whole) coarse = std::make_shared<const DesignMap>(map);
    };
    const auto whole = std::make_shared<const DesignMap>(computeDesignMap(pair.state(), run));
    ASSERT_TRUE(coarse && whole->whole);
    DesignMapPlot plot([&] { return MapPoint{pair.state().x1, pair.state().x2}; });
    plot.setMap(coarse);
    plot.setMap(whole);
    ASSERT_TRUE(plot.keyMarkerNode());
    EXPECT_NEAR(whole->grid.x1[plot.keyMarkerNode()->i], 0, 1e-12);
    EXPECT_NEAR(whole->grid.x2[plot.keyMarkerNode()->j], 0, 1e-12);
    plot.setMap(coarse);
    plot.moveKeyMarker(1, 0);
    const double moved = coarse->grid.x1[plot.keyMarkerNode()->i];
    plot.setMap(whole);
    EXPECT_NEAR(whole->grid.x1[plot.keyMarkerNode()->i], moved, 1e-12);
}

} // namespace
} // namespace gerolan
