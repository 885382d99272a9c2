// The "Backlash input" help window: the three ways of making backlash and what each changes.
#pragma once

#include "view/ui/HelpWindow.h"

namespace gerolan {

class TForm7 final : public HelpWindow {
public:
    TForm7();
};

} // namespace gerolan
