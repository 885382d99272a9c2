// The main window showing a whole pair at once, as a design file opened from the menu brings it.
#include "core/PairDisplay.h"

#include "core/Global.h"
#include "core/RefreshCycle.h"
#include "core/StartUp.h"
#include "core/View.h"

namespace gerolan {

void showWholePair(GearPairState& s) {
    showFieldTexts(s);
    showCentreDistanceAndAngle(s);
    s.view->setText(Window::Main, "Label49", "= " + fixed(s.epsAlpha, 4));
    s.view->setVisible(Window::Main, "Button6", s.pairKind == 2);
    s.view->setVisible(Window::Main, "Button10", s.beta > 0);
    s.view->repaintMesh();
}

} // namespace gerolan
