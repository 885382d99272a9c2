// The printable report of the pair as an A4 PDF: the inputs of every window, the results, the messages and the mesh picture.
#pragma once

#include <QByteArray>

#include "core/GearPairState.h"
#include "report/PdfReportFile.h"

namespace gerolan {

// The report's PDF bytes: real text throughout and the mesh picture in the view now in force
// as vector graphics. Needs a running QGuiApplication (for its fonts).
QByteArray pdfReport(const GearPairState& s);

} // namespace gerolan
