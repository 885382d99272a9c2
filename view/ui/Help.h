// The "Drawing rules" help window: the view keys, the point counts and the data file.
#pragma once

#include "view/ui/HelpWindow.h"

namespace gerolan {

class TForm2 final : public HelpWindow {
public:
    TForm2();
};

} // namespace gerolan
