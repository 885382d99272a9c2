// The pair the benchmarks redraw and paint: the start pair of the main window with other counts.
#include "BenchPair.h"

#include "core/GeometryRecompute.h"
#include "core/StartUp.h"
#include "view/ViewState.h"

namespace gerolan {

void setBenchPair(GearPairState& s, View& view, double z1, double z2, std::uint16_t n, std::uint16_t np,
                  std::int32_t drawn) {
    s.view = &view;
    s.filletTangents.enable();
    setMainWindowStartValues(s);
    s.z1 = z1;
    s.z2 = z2;
    s.n = n;
    s.np = np;
    s.drawnTeeth1 = drawn;
    s.drawnTeeth2 = drawn;
    recomputeGeometry(s);
    s.aUsed = s.a;
    s.alfawtUsed = s.alfawt;
    resetView(s);
}

} // namespace gerolan
