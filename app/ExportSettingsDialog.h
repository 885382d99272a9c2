// The window of Tools > "Export settings...": the rim diameter of an internal wheel and the
// tolerance of the DXF and STEP curves.
#pragma once

#include <QString>

#include <optional>

class QWidget;

namespace gerolan {

struct ExportSettingsTexts {
    QString rimDiameter;
    QString tolerance;
};

// Shows the settings as `current` gives them; the texts as typed when closed with OK, nothing
// when cancelled.
std::optional<ExportSettingsTexts> askExportSettings(QWidget& parent, const ExportSettingsTexts& current);

} // namespace gerolan
