// The tooltips of the starting-position window's fields: the facewidth and the plates of the space task.
#include "view/StartingPositionFieldHints.h"

namespace gerolan {

const std::vector<FieldHint>& startingPositionFieldHints() {
    static const std::vector<FieldHint> hints{
        {"Edit1", "Facewidth b of the gears (the length of the zone of contact and of the plates)", kMillimetres,
         Bound{0, false}, {}, ""},
        {"Edit2", "Number of plates (lamellas) that the space task writes into the data file", kCount,
         Bound{1, true}, Bound{200, true}, ""},
    };
    return hints;
}

} // namespace gerolan
