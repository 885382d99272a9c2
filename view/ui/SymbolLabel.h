// A symbol beside a field or a result, with its subscript as a small label of its own.
#pragma once

#include <QFont>
#include <QString>

class QLabel;
class QWidget;

namespace gerolan {

// Pixel size of the subscripts beside the symbols.
inline constexpr int kSubscriptPixelSize = 11;

// The fonts of the main window: the window's own (Arial 13 italic), the bold symbols, the
// bold captions of the counts (one pixel smaller, so that "Fillet pts.." fits beside its
// field), the subscripts, the fields (bold "MS Sans Serif" 11) and the small buttons.
QFont windowFont();
QFont symbolFont();
QFont captionFont();
QFont subscriptFont();
QFont fieldFont();
QFont smallButtonFont();

// Puts `symbol` at (x, y), `height` pixels high and vertically centred, and `subscript`
// (when not empty) right behind it and a few pixels lower. Returns the x just past both.
int addSymbol(QWidget* parent, const QString& symbol, const QString& subscript, int x, int y, int height,
              const QFont& symbolLook);

} // namespace gerolan
