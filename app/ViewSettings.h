// The view's own settings kept between runs in the platform's usual place (QSettings): where the
// main window stood and how large it was. The pair itself is not kept.
#pragma once

class QWidget;

namespace gerolan {

// Puts the window where it stood when last kept; false when nothing is kept (a first run).
bool restoreWindowPlace(QWidget& window);
void keepWindowPlace(const QWidget& window);

} // namespace gerolan
