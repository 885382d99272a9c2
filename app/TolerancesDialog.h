// The window of Tools > "Tolerances...": the allowances of each gear's tooth thickness and of the
// centre distance.
#pragma once

#include <QString>

#include <optional>

class QWidget;

namespace gerolan {

struct ToleranceTexts {
    QString Asne1, Asni1, Asne2, Asni2;  // upper and lower tooth thickness allowances of each gear
    QString Aae, Aai;                    // upper and lower centre distance allowances
    bool operator==(const ToleranceTexts&) const = default;
};

// Shows the allowances as `current` gives them; the texts as typed when closed with OK, nothing
// when cancelled.
std::optional<ToleranceTexts> askTolerances(QWidget& parent, const ToleranceTexts& current);

} // namespace gerolan
