// A generated tooth held beyond the picture's arrays: the CAD exports generate each curve of a
// tooth with as many points as their tolerance needs.
#pragma once

#include <vector>

namespace gerolan {

// The four generated curves of one tooth, side 0 (the mirror) and side 1 (computed) of each, in
// the order of Segment: chamfer, involute, protuberance, fillet. Generation writes here instead
// of the record's own arrays while GearPairState::wideContour points here; the counts n, np,
// nCham and nProt may then reach `capacity`.
struct WideContour {
    explicit WideContour(int capacity) : capacity(capacity) {
        for (auto& segment : x)
            for (auto& side : segment) side.assign(static_cast<std::size_t>(capacity), 0.0);
        for (auto& segment : y)
            for (auto& side : segment) side.assign(static_cast<std::size_t>(capacity), 0.0);
    }
    int capacity;
    std::vector<double> x[4][2], y[4][2];
};

} // namespace gerolan
