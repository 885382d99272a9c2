// The menu commands of the exports: "Export DXF...", "Export STEP...", "Report (PDF)..." and the rim
// diameter of an internal wheel.
#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <optional>

#include "app/ExportSettingsDialog.h"
#include "core/GearPairState.h"

class QMenu;
class QWidget;

namespace gerolan {

class ExportMenu final : public QObject {
    Q_OBJECT
public:
    // `settleEntry` leaves the field being typed in, as a command button does, and tells whether
    // the pair then stands accepted; a command runs only then.
    ExportMenu(GearPairState& state, QWidget& window, std::function<bool()> settleEntry);

    // The export commands go to the File menu, their settings to the Tools menu.
    void addTo(QMenu& file, QMenu& tools);

    // The save dialog of an export: the chosen file, or empty when cancelled.
    std::function<QString(const QString& caption, const QString& filter)> chooseFile;
    // The export settings' window: the typed texts, or nothing when cancelled.
    std::function<std::optional<ExportSettingsTexts>(const ExportSettingsTexts& current)> askExportSettings;
    // The file of the design in use, whose name heads the report; empty while it has none.
    std::function<QString()> designPath = [] { return QString(); };

    void exportDxf();
    void exportStep();
    void exportReport();
    void enterExportSettings();

private:
    void runExport(const QString& caption, const QString& filter,
                   std::function<bool(GearPairState&, const std::string&)> run);

    GearPairState& s_;
    QWidget& window_;
    std::function<bool()> settleEntry_;
};

} // namespace gerolan
