// The printable report of the pair as an A4 PDF: the inputs of every window, the results, the messages and the mesh picture.
#pragma once

#include <QByteArray>
#include <string>

#include "core/GearPairState.h"

namespace gerolan {

// The report's PDF bytes: real text throughout and the mesh picture in the view now in force
// as vector graphics. Needs a running QGuiApplication (for its fonts).
QByteArray pdfReport(const GearPairState& s);

// Saves the report at `path` through the atomic save, starting an off-screen QGuiApplication
// for the time of the save where the process has none (the command line). Returns why the
// report was not written; an empty text when it was.
std::string savePdfReport(const GearPairState& s, const std::string& path);

// The report saved, or its reason shown as an error message through the pair's view.
bool runPdfReport(GearPairState& s, const std::string& path);

} // namespace gerolan
