// Tools > "Tolerances...": the allowances of the tooth thicknesses and of the centre distance,
// typed through their entries.
#include "app/TolerancesMenu.h"

#include <QAction>
#include <QMenu>

#include <cstdlib>

#include "analysis/ToleranceSettings.h"
#include "core/Global.h"

namespace gerolan {

namespace {

QString text(double value) { return QString::fromStdString(significant(value)); }

ToleranceTexts currentTexts(const GearPairState& s) {
    return {text(s.Asne1), text(s.Asni1), text(s.Asne2), text(s.Asni2), text(s.Aae), text(s.Aai)};
}

// An upper and a lower allowance whose texts changed, entered in the order in which each is
// judged against the other as it then stands: an upper one that falls below the lower one in
// force goes after the new lower one.
void enterPair(GearPairState& s, Allowance upper, const QString& upperText, const QString& upperBefore, Allowance lower,
               const QString& lowerText, const QString& lowerBefore, double lowerInForce) {
    const bool upperChanged = upperText != upperBefore, lowerChanged = lowerText != lowerBefore;
    const bool lowerFirst = lowerChanged && std::strtod(upperText.toStdString().c_str(), nullptr) < lowerInForce;
    if (lowerFirst) allowanceEntry(s, lower, lowerText.toStdString());
    if (upperChanged) allowanceEntry(s, upper, upperText.toStdString());
    if (lowerChanged && !lowerFirst) allowanceEntry(s, lower, lowerText.toStdString());
}

} // namespace

TolerancesMenu::TolerancesMenu(GearPairState& state, QWidget& window, std::function<void()> entered)
    : s_(state), entered_(std::move(entered)) {
    askTolerances = [&window](const ToleranceTexts& current) { return gerolan::askTolerances(window, current); };
}

void TolerancesMenu::addTo(QMenu& tools) {
    connect(tools.addAction("&Tolerances..."), &QAction::triggered, this, &TolerancesMenu::enterTolerances);
}

void TolerancesMenu::enterTolerances() {
    const ToleranceTexts before = currentTexts(s_);
    const std::optional<ToleranceTexts> typed = askTolerances(before);
    if (!typed || *typed == before) return;
    enterPair(s_, Allowance::Asne1, typed->Asne1, before.Asne1, Allowance::Asni1, typed->Asni1, before.Asni1, s_.Asni1);
    enterPair(s_, Allowance::Asne2, typed->Asne2, before.Asne2, Allowance::Asni2, typed->Asni2, before.Asni2, s_.Asni2);
    enterPair(s_, Allowance::Aae, typed->Aae, before.Aae, Allowance::Aai, typed->Aai, before.Aai, s_.Aai);
    entered_();
}

} // namespace gerolan
