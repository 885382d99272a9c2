// The "Backlash input" help window: the three ways of making backlash and what each changes.
#include "view/ui/HelpVule.h"

#include "view/ui/WindowFonts.h"

namespace gerolan {

namespace {

// Holds the text and the measurements of a help window whose behaviour comes entirely from
// HelpWindow. The constructor hands the array to the base class, which copies each entry into the
// read-only memo as one line. Nothing here is computed from the pair, so the statements about x1,
// x2, the centre distance and the Ok and Esc buttons are fixed wording that has to be edited by
// hand when the backlash calculation or its window changes. Indentation is made of leading spaces
// and an empty entry gives a blank line.
const char* const kBacklashHelp[] = {
    "",
    "  In this window the method of creating the demanded normal backlash jn is",
    "  chosen. There are three ways:",
    "",
    "    1)   Direct input of backlash - teeth weakening",
    "    2)   Backlash by an extra Addendum Modification Coefficient (AMC)",
    "    3)   Backlash by wheels shifting",
    "",
    "  1) Direct input of backlash - teeth weakening",
    "     The way of weakening must be chosen. The meshing parameters (x1, x2,",
    "     the centre distance 'a' and alfawt) do not change.",
    "     When the backlash is made by regrinding of gears with a protuberance",
    "     or with chamfered tips, the meshing parameters change (the involute",
    "     is lengthened) and a notch is formed at the root (not necessarily",
    "     for a protuberance gear).",
    "       a) To weaken both wheels same (half-and-half)",
    "       b) To weaken only pinion",
    "       c) To weaken only wheel",
    "",
    "  2) Backlash by an extra AMC  (centre distance 'a' constant)",
    "     An internal calculation relates the needed sum xsuma = x1 + x2 to the",
    "     backlash jn; either of them may be changed freely and the other one",
    "     follows. The sum xsuma with backlash is smaller than the sum without",
    "     backlash. The working pressure angle alfawt and the working centre",
    "     distance 'a' of the zero-backlash pair stay unchanged; x1 and x2 take",
    "     one half of the new sum each.",
    "",
    "  3) Backlash by wheels shifting  (x1 and x2 constant)",
    "     An internal calculation relates the new working centre distance after",
    "     shifting to the backlash jn; either of them may be changed freely and",
    "     the other one follows. The centre distance 'a' and the working",
    "     pressure angle alfawt grow.",
    "     The working centre distance of the zero-backlash pair is shown in the",
    "     upper right corner of the window.",
    "",
    "  Note:",
    "     With the methods 2) and 3) the tip clearances caP1,2 grow, so the tip",
    "     diameters may usefully be increased (with regard to the tool).",
    "     The sum of the addendum modification coefficients is then held",
    "     constant: a changed x1 or x2 recomputes the other one. The green strip",
    "     beside the x1 and x2 inputs of the main window marks this state.",
    "",
    "     Ok makes the chosen method effective. The button Esc returns the pair",
    "     to zero backlash; the Esc key closes the window without making the",
    "     choice effective.",
    "",
};

} // namespace

// The heading occupies rows 4 to 27 and the memo starts at 28, directly below it; the memo ends at
// 28 + 590 = 618 of 624, so a taller memo needs a taller window too. The sans-serif font is for
// the heading alone, since the base class sets the memo's font itself.
TForm7::TForm7()
    : HelpWindow({"Form7", QSize(697, 624), "Backlash input", sansSerifFont(16, true), QRect(9, 4, 679, 24), QRect(9, 28, 679, 590)}, kBacklashHelp) {}

} // namespace gerolan
