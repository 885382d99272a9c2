// Puts the tooltips of a window's fields on its controls, found by their object names.
#pragma once

#include <vector>

#include "core/FieldHint.h"

class QWidget;

namespace gerolan {

void showFieldHints(QWidget& window, const std::vector<FieldHint>& hints);

} // namespace gerolan
