// Where a window opens beside the main window: to its right when the screen has room, else to its left, else where it covers the fewest of the main window's fields.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <vector>

class QWidget;

namespace gerolan {

// The top left corner of a window frame of `frame` size beside the main window's frame `main`,
// within `available` (the screen's geometry less its panels). Right of it, its tops aligned, when
// the screen has room there; else left of it; else the place within the screen whose frame covers
// the fewest of `fields` (all in screen coordinates), then the fewest of `keptClear` among them,
// then the nearest to the place right of the main window.
QPoint placeBeside(const QRect& main, QSize frame, const QRect& available, const std::vector<QRect>& fields,
                   const std::vector<QRect>& keptClear);

// Moves `window`, not yet shown, beside `mainFrame` on the screen of the main window, the frame
// of `window` taken to have the main window's decorations.
void moveBeside(QWidget& window, const QWidget& mainFrame, const std::vector<const QWidget*>& fields,
                const std::vector<const QWidget*>& keptClear);

} // namespace gerolan
