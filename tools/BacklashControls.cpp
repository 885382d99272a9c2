// What the windows show of the backlash state: radio buttons, enabled fields, pictures, the green strip and value texts.
#include "tools/BacklashControls.h"

#include <array>

#include "core/Global.h"

namespace gerolan {

namespace {

// Selects button `selected` of a group of radio buttons and clears the others.
template <std::size_t N>
void checkOneOf(GearPairState& s, const std::array<const char*, N>& buttons, std::size_t selected) {
    // Each button is set explicitly, the unselected ones to false, so the result does not depend
    // on what was checked before. An index of N or more would clear the whole group.
    for (std::size_t i = 0; i < N; ++i) s.view->setChecked(Window::Backlash, buttons[i], i == selected);
}

void hidePictures(GearPairState& s) {
    s.view->setVisible(Window::Backlash, "Image1", false);
    s.view->setVisible(Window::Backlash, "Image2", false);
}

void showGroups(GearPairState& s, bool visible) {
    s.view->setVisible(Window::Backlash, "GroupBox1", visible);
    s.view->setVisible(Window::Backlash, "GroupBox2", visible);
}

std::string lengthText(double value) { return fixed(value, 6, 8); }

} // namespace

void checkMethodButton(GearPairState& s, BacklashMethod method) {
    // The enumerator's value serves as the index, so the enum must count from 0 in the order of
    // the buttons: value 1 selects RadioButton2. The weakening and technology groups depend on the
    // same match.
    checkOneOf(s, std::array{"RadioButton1", "RadioButton2", "RadioButton3"}, static_cast<std::size_t>(method));
}

void checkWeakeningButton(GearPairState& s, Weakening weakening) {
    checkOneOf(s, std::array{"RadioButton4", "RadioButton5", "RadioButton6"}, static_cast<std::size_t>(weakening));
}

void checkTechnologyButton(GearPairState& s, BacklashTechnology technology) {
    checkOneOf(s, std::array{"RadioButton7", "RadioButton8"}, static_cast<std::size_t>(technology));
}

void showTechnologyPicture(GearPairState& s) {
    // Exactly one of the two pictures is made visible, following s.technology and not the radio
    // buttons.
    const bool widen = s.technology == BacklashTechnology::WidenCutter;
    s.view->setVisible(Window::Backlash, "Image1", widen);
    s.view->setVisible(Window::Backlash, "Image2", !widen);
}

void showMethodControls(GearPairState& s, BacklashMethod method) {
    checkMethodButton(s, method);
    // The picture comes from s.technology, so that field must be up to date before this call;
    // returnToZeroBacklash sets it first for this reason.
    if (method == BacklashMethod::Direct) {
        showTechnologyPicture(s);
    } else {
        hidePictures(s);
    }
    showGroups(s, method == BacklashMethod::Direct);
    // At most one of the two fields is open, the one whose value the method takes as input. Under
    // Direct both are closed.
    s.view->setEnabled(Window::Backlash, "Edit1", method == BacklashMethod::WheelShift);
    s.view->setEnabled(Window::Backlash, "Edit2", method == BacklashMethod::ExtraAmc);
}

void showGreenStrip(GearPairState& s, bool visible) { s.view->setVisible(Window::Main, "Shape1", visible); }

void showCentreDistanceField(GearPairState& s) {
    // Depends on s.method, not on which button is checked, so the method must be stored before the
    // field is refreshed.
    const double centreDistance = s.method == BacklashMethod::WheelShift ? s.aNew : s.a;
    s.view->setText(Window::Backlash, "Edit1", lengthText(centreDistance));
}

void showSumField(GearPairState& s) {
    const double sum = s.method == BacklashMethod::ExtraAmc ? s.xsumaNew : s.xsuma;
    s.view->setText(Window::Backlash, "Edit2", lengthText(sum));
}

void showBacklashField(GearPairState& s) { s.view->setText(Window::Backlash, "Edit3", fixed(s.jn, 3, 4)); }

void showZeroBacklashCentreDistance(GearPairState& s) {
    s.view->setText(Window::Backlash, "Label6", fixed(s.aNoBacklash, 4, 6));
}

// Only displays what the state holds and computes nothing, so it belongs after the calculations of
// the method.
void showBacklashWindowValues(GearPairState& s) {
    showCentreDistanceField(s);
    showSumField(s);
    showBacklashField(s);
    showZeroBacklashCentreDistance(s);
}

// Under ExtraAmc the new coefficients must already be split from xsumaNew, as extraAmcFromBacklash
// and backlashFromExtraAmc do at their end.
void showMainCoefficients(GearPairState& s) {
    const bool extraAmc = s.method == BacklashMethod::ExtraAmc;
    s.view->setText(Window::Main, "Edit4", fixed(extraAmc ? s.x1New : s.x1, 4, 6));
    s.view->setText(Window::Main, "Edit5", fixed(extraAmc ? s.x2New : s.x2, 4, 6));
}

// Uses the same format as showBacklashField, so both windows show an identical text for jn.
void showMainBacklash(GearPairState& s) { s.view->setText(Window::Main, "Edit21", fixed(s.jn, 3, 4)); }

} // namespace gerolan
