// Protuberance angle of a rack tool and the equivalent straight-sided rack of its protuberance edge.
#include "tools/ProtuberanceSolver.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include "core/AngleDisplays.h"
#include "core/Global.h"

namespace gerolan {

namespace {

// The members of one tool (1 the pinion's, 2 the wheel's) that the solver reads and writes.
struct ProtuberanceTool {
    double haStar, rhoStar, hFStar, size;
    double& alphapr;
    double& xpr;
    double& haprStar;
    std::uint8_t& noSolution;
    const char* angleLabel;
};

ProtuberanceTool protuberanceTool(GearPairState& s, int gear) {
    if (gear == 1)
        return {s.haP01Star, s.rhoaP01Star, s.hFaP01Star, s.prP01,
                s.alphaprP01, s.xprP01, s.haprP01Star, s.noSolution1, "Label35"};
    return {s.haP02Star, s.rhoaP02Star, s.hFaP02Star, s.prP02,
            s.alphaprP02, s.xprP02, s.haprP02Star, s.noSolution2, "Label36"};
}

// The edge angle comes from the difference of the half thicknesses d and uC (each of the order of
// one module, to within a few units in their last place) over the distance L, and from the
// difference of the two angles gamma and delta; an angle smaller than the rounding this leaves
// is zero as far as the solve can tell.
double angleResolution(double d, double uC, double L, double gamma, double delta) {
    return 64 * std::numeric_limits<double>::epsilon() *
           ((std::fabs(d) + std::fabs(uC)) / L + std::fabs(gamma) + std::fabs(delta));
}

bool noSolution(GearPairState& s, const ProtuberanceTool& tool, bool showText) {
    tool.noSolution = 1;
    if (showText) s.view->setText(Window::Tools, tool.angleLabel, "No solution");
    return false;
}

} // namespace

bool solveProtuberance(GearPairState& s, int gear) {
    const ProtuberanceTool tool = protuberanceTool(s, gear);
    const double t = guardedTan(s, s.alfan), c = std::cos(s.alfan), sn = std::sin(s.alfan);
    const double ha = tool.haStar, rho = tool.rhoStar, hF = tool.hFStar;

    // Start point P = (d, hF) of the protuberance edge on the main flank, in module units.
    const double d = kPi / 4 - t * hF;
    // Centre of the crest rounding, tangent to the tip line and to the line that stands off
    // the main flank by the protuberance size.
    const double uC = d + tool.size / s.mn / c - t * (ha - hF) + t * (1 - sn) * rho - c * rho;
    if (uC < 0) return noSolution(s, tool, true);
    const double heightToCentre = ha - hF - rho;
    const double L = std::sqrt(heightToCentre * heightToCentre + (d - uC) * (d - uC));
    // L = 0 (start point at the centre of a sharp crest) has no tangent either.
    if (!(std::fabs(rho / L) <= 1)) return noSolution(s, tool, true);
    const double delta = guardedArcsin(s, rho / L);
    const double gamma = heightToCentre == 0 ? kPi / 2 : std::atan((d - uC) / heightToCentre);
    tool.alphapr = gamma - delta;
    if (std::fabs(tool.alphapr) <= angleResolution(d, uC, L, gamma, delta)) tool.alphapr = 0;
    if (tool.alphapr < 0) return noSolution(s, tool, true);
    showAngles(s);
    // An edge at the flank angle or steeper leaves no protuberance; an edge parallel to the
    // tooth axis has no equivalent rack (its shift would be infinite).
    if (tool.alphapr >= s.alfan || tool.alphapr == 0) return noSolution(s, tool, false);
    tool.xpr = (t / guardedTan(s, tool.alphapr) - 1) * hF;
    tool.haprStar = ha + tool.xpr;
    tool.noSolution = 0;
    return true;
}

} // namespace gerolan
