// The "Drawing rules" help window: the view keys, the point counts and the data file.
#include "view/ui/Help.h"

#include "view/ui/WindowFonts.h"

namespace gerolan {

namespace {

// Supplies only the wording and the layout of one help window; the base class HelpWindow builds
// the controls, picks the memo's font and handles closing. Each array entry becomes one memo line,
// joined by line feeds with wrapping off, so long sentences are broken by hand here. The columns
// are lined up with spaces, which works because the memo's font has a fixed pitch. Entries are
// decoded as UTF-8, which the degree sign depends on.
const char* const kDrawingRules[] = {
    "Diagram moving   - arrows,mouse",
    "Zoom in          - PgUp",
    "Zoom out         - PgDn",
    "Original size    - Home",
    "Left rotation    - L ",
    "Right rotation   - R ",
    "Rotation step    - Omega [°]",
    "caP1* - pinion tip clearance factor",
    "caP2* - wheel tip clearance factor",
    "",
    "Number of data points",
    "for fillet np      - Fillet pts",
    "(Protuberance involute np/8)",
    "",
    "Number of data points",
    "for involute n    - Invol.pts.",
    "(Tip chamfer n/8)",
    "",
    "Number of teeth",
    "for drawing      - Pinion,Wheel",
    " ",
    "jn - normal backlash, which is  ",
    "created by an attenuation of both",
    "teeth sides of pinion and wheel and ",
    "with no change of the centre ",
    "distance.",
    " ",
    "Note - data are saved into data",
    "file clockwise for the pinion and",
    "counterclockwise for the wheel.",
    "Coordinate system has its ",
    "beginning in the centre of pinion.",
    "Data are saved for each drawn tooth",
    "from appropriate root circle to its",
    "tip circle, but always for",
    "displayed position of the tooth.",
    " ",
    // The mouse and the keys as they work beside the rules above.
    "Mouse and keys in the picture",
    "Drag             - moves it",
    "Wheel            - zoom in, out",
    "                   about the cursor",
    "Key tapped       - one step",
    "Key held         - a step every",
    "                   50 ms",
    "The keys act while no field has",
    "the focus: click into the picture.",
    " ",
};

} // namespace

// The rectangles are in the window's own coordinates and the window cannot be resized, so they
// must fit the client size: the memo ends at 4 + 303 = 307 of 310 across.
TForm2::TForm2()
    : HelpWindow({"Form2", QSize(310, 514), "Drawing rules", serifFont(16, true), QRect(8, 4, 294, 24), QRect(4, 28, 303, 483)}, kDrawingRules) {}

} // namespace gerolan
