// Tools > "Tolerances...": the allowances of the tooth thicknesses and of the centre distance,
// typed through their entries.
#pragma once

#include <QObject>

#include <functional>
#include <optional>

#include "app/TolerancesDialog.h"
#include "core/GearPairState.h"

class QMenu;
class QWidget;

namespace gerolan {

class TolerancesMenu final : public QObject {
    Q_OBJECT
public:
    // `entered` follows every change of the allowances: the results and the title follow it.
    TolerancesMenu(GearPairState& state, QWidget& window, std::function<void()> entered);

    void addTo(QMenu& tools);

    // The window: the typed texts, or nothing when cancelled; tests replace it.
    std::function<std::optional<ToleranceTexts>(const ToleranceTexts& current)> askTolerances;

    // Each allowance whose text was changed goes through its entry; a refused one keeps its value
    // and says why.
    void enterTolerances();

private:
    GearPairState& s_;
    std::function<void()> entered_;
};

} // namespace gerolan
