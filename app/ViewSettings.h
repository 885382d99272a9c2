// The view's own settings kept between runs in the platform's usual place (QSettings): where the
// main window stood and how large it was, and the picture's drawing style. The pair itself is
// not kept.
#pragma once

#include <optional>

#include "core/GearPairState.h"

class QWidget;

namespace gerolan {

// Puts the window where it stood when last kept; false when nothing is kept (a first run).
bool restoreWindowPlace(QWidget& window);
void keepWindowPlace(const QWidget& window);

// The drawing style kept, if any (a name it does not know counts as none).
std::optional<ViewStyle> keptDrawingStyle();
void keepDrawingStyle(ViewStyle style);

} // namespace gerolan
