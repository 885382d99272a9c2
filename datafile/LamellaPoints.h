// The order of the points of one lamella in the tooth-contour data file, shared by its text and
// by the arrays of its numbers.
#pragma once

#include <cstdint>

#include "datafile/DataFileFormat.h"

namespace gerolan {

// The curve a point of a lamella lies on, in the order the file runs from the root-space centre
// to the tip.
enum class ContourSegment : std::uint8_t { Root, Fillet, Protuberance, Involute, Chamfer };

// The points of one lamella in the order of the file: the root-space centre, the fillet and the
// protuberance without their last points, the involute (from the tip down on an internal wheel),
// the chamfer without its first point. `point(segment, arrays, i)` is called for each, with the
// segment's arrays and the point's index in them, and `segmentEnd()` where the file ends a line
// after a segment (all but the chamfer).
template <class Point, class SegmentEnd>
void forEachLamellaPoint(const ToothPoints& points, const ToothBlockLayout& layout, Point&& point, SegmentEnd&& segmentEnd) {
    point(ContourSegment::Root, points.root, 0);
    segmentEnd();
    for (int i = 0; i < layout.np - 1; ++i) point(ContourSegment::Fillet, points.fil, i);
    segmentEnd();
    if (layout.protuberance) {
        for (int i = 0; i < layout.nProt - 1; ++i) point(ContourSegment::Protuberance, points.prot, i);
        segmentEnd();
    }
    for (int i = 0; i < layout.n; ++i) point(ContourSegment::Involute, points.inv, layout.reversedInvolute ? layout.n - 1 - i : i);
    segmentEnd();
    if (layout.chamfer)
        for (int i = 1; i < layout.nCham; ++i) point(ContourSegment::Chamfer, points.cham, i);
}

} // namespace gerolan
