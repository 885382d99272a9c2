// One node of the design map: a copy of the pair with x1 and x2 typed into their fields, as the program takes them, and what the map reads there.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/GearPairState.h"
#include "core/View.h"

namespace gerolan {

// The view of a copy of the pair: it shows nothing, and remembers only what the entries of x1 and
// x2 read back (their fields' texts, the cutter window's box) and what tells a refused entry from
// a taken one, so that a copy decides as the command line's play of the same entries does.
class MapNodeView final : public View {
public:
    explicit MapNodeView(bool cutterBoxChecked = false) : cutterBoxChecked_(cutterBoxChecked) {}

    void showMessage(std::string_view caption, std::string_view text) override;
    void setText(Window window, std::string_view control, std::string_view text) override;
    std::string text(Window window, std::string_view control) const override;
    void setFocus(Window window, std::string_view control) override;
    void setChecked(Window window, std::string_view control, bool on) override;
    bool isChecked(Window window, std::string_view control) const override;

    // Starts watching one entry of the main window's field `control`.
    void watchEntry(std::string_view control);
    // The entry was refused: the error state is left set, a critical sum handed the focus to x2 or
    // to the cutter's x0, or a complaint gave the focus back to the field.
    bool refused(const GearPairState& s) const;
    // An error or warning message was shown since the copy was made.
    bool complained() const { return complaints_ > 0; }
    // The watched entry handed the focus to x2 or to the cutter's x0: a critical sum refused it.
    bool handedToCriticalSum() const { return focusToCriticalSum_; }

private:
    bool cutterBoxChecked_;
    std::string x1Text_, x2Text_;
    std::string watched_;
    int complaints_ = 0;
    int complaintsAtWatch_ = 0;
    bool focusToField_ = false, focusToCriticalSum_ = false;
};

// The text typed for a coefficient: the shortest that reads back as the same number.
std::string coefficientText(double x);

// What the map holds at a node. The values are those of the command line's report of the same
// entries, bit for bit.
struct MapNode {
    // False where an entry was refused: the program would not take the pair (its mesh cannot
    // be computed); the values are then not set.
    bool computed = false;
    // An error or warning message was shown on the way (an impossible working mesh among them).
    bool complained = false;
    std::uint8_t undercut1 = 0, undercut2 = 0;
    // x less the smallest shift without undercut, of the state: below 0 exactly where undercut.
    double undercutMargin1 = 0, undercutMargin2 = 0;
    double san1 = 0, san2 = 0;  // normal tip thickness (mm)
    double epsAlpha = 0;
    // The path of contact (PathOfContact.h): the interference margins (mm) and the specific
    // sliding at A and at E.
    double interference1 = 0, interference2 = 0;
    double slidingA = 0, slidingE = 0;
};

// The main window's fields of x1 and x2.
inline constexpr int kPinionShiftField = 4;
inline constexpr int kWheelShiftField = 5;

// The pair with one coefficient typed: the first entry of every node that shares it (a column of
// one x1, or a row of one x2). Not copyable: its state looks at its own view.
class ShiftTyped {
public:
    // `field` is kPinionShiftField or kWheelShiftField.
    ShiftTyped(const GearPairState& pair, int field, double value);
    ShiftTyped(const ShiftTyped&) = delete;
    ShiftTyped& operator=(const ShiftTyped&) = delete;
    // The node with the other coefficient typed next: the pair copied once more and `other` typed.
    MapNode node(double other) const;
    // The first entry was refused.
    bool refused() const { return refused_; }
    // What refuses `other` typed next: the text of the last message shown on the way (empty where
    // none was), or nothing when both coefficients are taken.
    std::optional<std::string> refusalOfNext(double other) const;
    // The entry was refused because the sum with the pair's other coefficient lies beyond its
    // critical value (or that of the cutter): the other coefficient has to come first.
    bool stoppedByCriticalSum() const { return stoppedByCriticalSum_; }

private:
    MapNodeView view_;
    GearPairState state_;
    int otherField_;
    bool refused_ = false;
    bool stoppedByCriticalSum_ = false;
};

// Whether x1 is typed before x2 to reach (x1, x2) from `pair`: x1 first, as the command line's
// `--set x1=... --set x2=...` types them, unless x1 with the pair's x2 is refused by a critical
// sum; then x2 first, so that the way there is taken wherever the pair at (x1, x2) itself is.
// A click in the map types in this order too.
bool pinionShiftFirst(const GearPairState& pair, double x1);

// The node of (x1, x2) on a copy of `pair`: the two coefficients typed in the order of
// pinionShiftFirst, each field entered and left.
MapNode mapNode(const GearPairState& pair, double x1, double x2);

} // namespace gerolan
