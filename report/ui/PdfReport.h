// The calculation report of the pair as an A4 PDF: the header on every page, the gear pair, the gears, their tools, the settings, the pictures for paper and the messages.
#pragma once

#include <QByteArray>
#include <QRectF>
#include <vector>

#include "core/GearPairState.h"
#include "report/PdfReportFile.h"

namespace gerolan {

// Where a picture was printed: its page (from 0) and its area in points from the page's top left.
struct PlacedPicture {
    int page = 0;
    QRectF area;
};

struct PrintedReport {
    QByteArray pdf;
    std::vector<PlacedPicture> pictures;
};

// The report: real text throughout and the pictures as vector graphics. Needs a running
// QGuiApplication (for its fonts).
PrintedReport printReport(const GearPairState& s, const ReportHeader& header);

} // namespace gerolan
