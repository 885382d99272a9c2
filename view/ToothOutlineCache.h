// The outline picture's generated teeth, kept from one picture to the next: a tooth is generated
// again only when its gear's contour or the picture's tolerance changes.
#pragma once

#include <memory>
#include <vector>

#include "core/GearPairState.h"
#include "view/ToothOutline.h"

namespace gerolan {

// The tolerance a picture's chords are generated to: `tolerance` rounded down to a power of two
// (so that zooming generates again at every second doubling of the scale only), within what
// the generator can follow. A tolerance that is not a positive number gives the coarsest.
double toleranceStep(double tolerance);

class ToothOutlineCache {
public:
    ToothOutlineCache();
    ~ToothOutlineCache();
    ToothOutlineCache(const ToothOutlineCache&) = delete;
    ToothOutlineCache& operator=(const ToothOutlineCache&) = delete;

    // The tooth of `gear` whose contour the composition has just generated in `s`, to
    // toleranceStep(tolerance). The contour's points at the picture's counts, with the circles
    // and counts they stand on, tell whether the kept tooth is still the gear's.
    const ToothOutline& outline(const GearPairState& s, int gear, double tolerance);

private:
    struct Kept {
        std::vector<double> key;
        double tolerance = 0;
        bool valid = false;
        ToothOutline outline;
    };
    Kept kept_[2];
    std::vector<double> key_;  // this picture's, its memory kept
    std::unique_ptr<WideContour> wide_;
};

} // namespace gerolan
