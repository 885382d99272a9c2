// The fonts of the dialogs: the window fonts they were laid out for, or the installed fonts of the same metrics.
#pragma once

#include <QFont>
#include <QStringList>

namespace gerolan {

// A font by its family, falling back to the metric-compatible installed families before the
// generic family of the hint, so captions keep the widths the windows were laid out for.
inline QFont windowFont(const QStringList& families, QFont::StyleHint hint, int pixels, bool bold = false) {
    QFont font;
    font.setFamilies(families);
    font.setStyleHint(hint);
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

inline QFont sansSerifFont(int pixels, bool bold = false) {
    return windowFont({"MS Sans Serif", "Arial", "Liberation Sans"}, QFont::SansSerif, pixels, bold);
}

inline QFont arialFont(int pixels, bool bold = false) {
    return windowFont({"Arial", "Liberation Sans"}, QFont::SansSerif, pixels, bold);
}

inline QFont courierFont(int pixels) {
    QFont font = windowFont({"Courier New", "Courier", "Liberation Mono"}, QFont::TypeWriter, pixels);
    font.setFixedPitch(true);
    return font;
}

inline QFont serifFont(int pixels, bool bold = false) {
    return windowFont({"Times New Roman", "Liberation Serif"}, QFont::Serif, pixels, bold);
}

} // namespace gerolan
