// Window tests of the meshing-parameters window: filled by F1 in the starting-position window, closed by any key.
#include <QLabel>

#include "DialogFixture.h"
#include "core/Global.h"
#include "view/ui/Oknodata.h"
#include "view/ui/Pocatek.h"

namespace gerolan {
namespace {

class MeshingParametersWindow : public DialogTest {
protected:
    void open() {
        click(button(Window::Main, "Button5"));
        activate(program->startPosition.get());
    }
};

TEST_F(MeshingParametersWindow, F1ShowsTheMeshingParametersAndAnyKeyClosesThem) {
    open();
    QTest::keyClick(program->startPosition.get(), Qt::Key_F1);
    QWidget* meshing = program->meshingParameters.get();
    ASSERT_TRUE(meshing->isVisible());
    EXPECT_EQ(meshing->windowTitle(), "Meshing parameters");
    EXPECT_EQ(text(Window::MeshingParameters, "Label9"), "50.000000");
    EXPECT_EQ(text(Window::MeshingParameters, "Label11"), "54.000000");
    EXPECT_EQ(text(Window::MeshingParameters, "Label5"), "CE  =");
    EXPECT_EQ(text(Window::MeshingParameters, "Label14"), "20.0000 [°]");
    EXPECT_TRUE(control(Window::MeshingParameters, "Label12")->isVisible());
    // Across the pitch point both lengths are positive and make up the path of contact.
    EXPECT_GT(s().AC, 0);
    EXPECT_GT(s().CE, 0);
    EXPECT_EQ(text(Window::MeshingParameters, "Label12"), fixed(s().AC, 6, 9));
    QTest::keyClick(meshing, Qt::Key_Space);
    EXPECT_FALSE(meshing->isVisible());
    QTest::keyClick(program->startPosition.get(), Qt::Key_F1);
    EXPECT_TRUE(meshing->isVisible());
    QTest::keyClick(meshing, Qt::Key_A);
    EXPECT_FALSE(meshing->isVisible());
}

// The coaxial pair (z2 = -z1): no pitch circle, no AC, and the path runs from A to E.
TEST_F(MeshingParametersWindow, MeshingParametersOfTheCoaxialPair) {
    typeMain(2, "-25");
    ASSERT_EQ(s().z2, -25);
    open();
    messages.clear();
    QTest::keyClick(program->startPosition.get(), Qt::Key_F1);
    EXPECT_EQ(text(Window::MeshingParameters, "Label9"), "infinity");
    EXPECT_EQ(text(Window::MeshingParameters, "Label5"), "AE  =");
    EXPECT_FALSE(control(Window::MeshingParameters, "Label4")->isVisible());
    EXPECT_FALSE(control(Window::MeshingParameters, "Label12")->isVisible());
    EXPECT_EQ(text(Window::MeshingParameters, "Label13"), fixed(s().pathLengthDegenerate, 6, 9));
    // The hidden row takes its unit along: four lengths are shown with theirs.
    int unitsShown = 0;
    for (const QLabel* label : program->meshingParameters->findChildren<QLabel*>())
        if (label->text() == "[mm]" && label->isVisible()) ++unitsShown;
    EXPECT_EQ(unitsShown, 4);
}

} // namespace
} // namespace gerolan
