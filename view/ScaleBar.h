// The scale bar of the outline picture: a round length in millimetres that fits the room it is given.
#pragma once

#include <string>

namespace gerolan {

// The longest of 1, 2 and 5 times a power of ten (mm) that is at most `mostPixels` long at
// `pixPerMm`; 0 when no scale can be shown (a scale that is not a positive number).
double scaleBarLength(double pixPerMm, double mostPixels);

// The length as its label shows it, with the decimals it needs: "0.5 mm", "20 mm".
std::string scaleBarLabel(double lengthMm);

} // namespace gerolan
