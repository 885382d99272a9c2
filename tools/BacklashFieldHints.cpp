// The tooltips of the backlash window's fields: the centre distance, the sum of the coefficients and the backlash.
#include "tools/BacklashFieldHints.h"

namespace gerolan {

const std::vector<FieldHint>& backlashFieldHints() {
    static const std::vector<FieldHint> hints{
        {"Edit1", "Centre distance a with the backlash made by shifting the wheels apart (x1 and x2 kept)",
         kMillimetres, {}, {}, "any centre distance that the pair can reach; open under \"Backlash by wheels shifting\""},
        {"Edit2", "Sum of the addendum modification coefficients xΣ = x1 + x2 that makes the backlash (a kept)",
         kModuleFactor, {}, {},
         "above the critical sum xlim (below it for an internal pair), not above the sum without backlash, and "
         "from -15 to 10; open under \"Backlash by extra AMC\""},
        {"Edit3", "Normal backlash jn", kMillimetres, Bound{0, true}, {}, "at most the normal module mn"},
    };
    return hints;
}

} // namespace gerolan
