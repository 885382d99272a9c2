// The main window's field tooltips, and the units beside the fields where the row leaves room for them.
#pragma once

class QWidget;

namespace gerolan {

// Sets the tooltips of the 21 fields and puts a unit label ("UnitEdit3" ...) left of each field of
// a measured quantity, in the free room between its symbol and the field; a row whose room is
// taken by another control gets none.
void showMainWindowHints(QWidget& window);

} // namespace gerolan
