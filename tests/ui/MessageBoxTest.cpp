// Window tests of the messages: the modal box, and the messages raised while the picture is painted.
#include <QMessageBox>
#include <QTimer>
#include <string>

#include "tests/ui/MainWindowFixture.h"
#include "view/ui/QtView.h"

namespace gerolan {

namespace {

constexpr const char* kImpossibleArccos = "Invalid argument for arccosinus, impossible gearing parameters";

} // namespace

// One modal box with one OK button, the caption exactly as given, a line break where the
// message has its carriage return.
TEST(QtViewTest, AMessageIsAModalBoxWithOneOkButton) {
    QtView view;
    QString title, text;
    int buttons = 0;
    bool ok = false;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        title = box->windowTitle();
        text = box->text();
        buttons = static_cast<int>(box->buttons().size());
        ok = box->standardButton(box->buttons().front()) == QMessageBox::Ok;
        box->accept();
    });
    view.showMessage(kWarningCaption, "line one\rline two");
    EXPECT_EQ(title.toStdString(), "  Warning !");
    EXPECT_EQ(text.toStdString(), "line one\nline two");
    EXPECT_EQ(buttons, 1);
    EXPECT_TRUE(ok);
}

TEST_F(MainWindowTest, MessagesOfOnePaintWaitForItsEndAndAreShownOnceEach) {
    QtView& view = program->view;
    view.beginPaint();
    view.showMessage(kErrorCaption, "first");
    view.showMessage(kErrorCaption, "second");
    view.showMessage(kErrorCaption, "first");
    view.endPaint();
    EXPECT_TRUE(messages.empty());
    QTest::qWait(10);
    EXPECT_EQ(messages, (Messages{{"  Error !", "first"}, {"  Error !", "second"}}));
}

// A paint that raises many different messages shows the first sixteen of them.
TEST_F(MainWindowTest, APaintShowsAtMostSixteenMessages) {
    QtView& view = program->view;
    view.beginPaint();
    for (int i = 0; i < 40; ++i) view.showMessage(kErrorCaption, "message " + std::to_string(i));
    view.endPaint();
    QTest::qWait(10);
    ASSERT_EQ(messages.size(), 16u);
    EXPECT_EQ(messages.back().second, "message 15");
}

// A tip diameter below the base circle: the contour cannot be generated, which the paint
// reports. The box is shown after the paint; the repaint that the box causes when it uncovers
// the picture raises the same message, which is not shown again. A new picture that the model
// asks for (a turn of the mesh) may show it once more.
TEST_F(MainWindowTest, AMessageOfThePaintIsShownAfterThePaintAndOnlyOnce) {
    int shownWhilePainting = 0;
    program->view.setMessagePresenter([this, &shownWhilePainting](const QString& caption, const QString& text) {
        messages.emplace_back(caption.toStdString(), text.toStdString());
        if (window().paintBox()->offscreen().paintingActive()) ++shownWhilePainting;
        window().paintBox()->repaint();
    });
    enter(14, "90");
    QTest::qWait(50);
    ASSERT_EQ(messages, (Messages{{"  Error !", kImpossibleArccos}}));
    EXPECT_EQ(shownWhilePainting, 0);

    QTest::mouseClick(window().paintBox(), Qt::LeftButton, {}, QPoint(5, 5));
    QTest::keyClick(&window(), Qt::Key_L);
    QTest::qWait(50);
    EXPECT_EQ(messages.size(), 2u);
    EXPECT_EQ(shownWhilePainting, 0);
}

} // namespace gerolan
