// The "Backlash input" help window: the three ways of making backlash and what each changes.
#include "view/ui/HelpVule.h"


namespace gerolan {

namespace {

const char* const kBacklashHelp[] = {
    "",
    "  In this window the method of creating the demanded backlash is chosen.",
    "  There are three ways:",
    "",
    "    1)   Direct input of backlash - teeth weakening",
    "    2)   Backlash by an extra Addendum Modification Coefficient (AMC)",
    "    3)   Backlash by wheels shifting",
    "",
    "  1) Direct input of backlash",
    "     The way of weakening must be chosen. The meshing parameters do not",
    "     change. When the backlash is made by regrinding of gears with a",
    "     protuberance or with chamfered tips, the meshing parameters change",
    "     (the involute is lengthened) and a notch is formed at the root",
    "     (not necessarily for a protuberance gear).",
    "       a) To weaken both wheels same (half-and-half)",
    "       b) To weaken only pinion",
    "       c) To weaken only wheel",
    "",
    "  2) Backlash by an extra AMC (centre distance constant)",
    "     An internal calculation relates the needed sum xsuma to the",
    "     backlash jn; both may be changed freely. The sum xsuma with backlash",
    "     is smaller than without it. The working pressure angle alfawt and",
    "     the working centre distance 'a' of the zero-backlash pair stay",
    "     unchanged.",
    "",
    "  3) Backlash by wheels shifting (x constant)",
    "     An internal calculation relates the new working centre distance",
    "     after shifting to the backlash jn; both may be changed freely.",
    "     The centre distance 'a' and the pressure angle alfawt grow.",
    "     The working centre distance of the zero-backlash pair is shown",
    "     in the upper right corner of the window.",
    "",
    "  Note:",
    "     With the methods 2) and 3) the tip clearances caP1,2 grow, so the",
    "     tip diameters may usefully be increased (with regard to the tool).",
    "     The sum of the addendum modification coefficients is then held",
    "     constant: a changed x1 or x2 recomputes the other one, and the",
    "     green strip beside the x1 and x2 inputs marks this state.",
    "",
};

QFont headingFont() {
    QFont font;
    font.setPixelSize(16);
    font.setBold(true);
    return font;
}

} // namespace

TForm7::TForm7()
    : HelpWindow({"Form7", QSize(697, 624), "Backlash input", headingFont(), QRect(9, 4, 679, 24), QRect(9, 28, 679, 590)}, kBacklashHelp) {}

} // namespace gerolan
