// The name a save dialog gives: the format's extension added where the typed name has none.
#pragma once

#include <QString>

class QWidget;

namespace gerolan {

// The first extension of a dialog filter, without its dot: "dxf" of "DXF files (*.dxf)", "step"
// of "STEP files (*.step *.stp)"; empty when it names none.
QString firstExtensionOf(const QString& filter);

// `path` with "." + `extension` added when its file name has no extension; an empty path (a
// cancelled dialog) stays empty.
QString withDefaultExtension(const QString& path, const QString& extension);

// The save dialog of a format: a name typed without an extension gets the filter's first before
// the dialog asks whether an existing file is to be replaced. Empty when cancelled.
QString askSaveFileName(QWidget& parent, const QString& caption, const QString& filter);

} // namespace gerolan
