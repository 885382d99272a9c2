// The menu commands of the exports: "Export DXF...", "Export STEP...", "Report (PDF)..." and their
// settings, the rim diameter of an internal wheel and the tolerance of the CAD curves.
#include "app/ExportMenu.h"

#include <QMenu>
#include <QWidget>

#include "app/BackgroundWork.h"
#include "app/SaveFileName.h"
#include "cad/CadCommands.h"
#include "cad/ExportTolerance.h"
#include "cad/RimDiameter.h"
#include "report/ui/PdfReport.h"
#include "core/Global.h"

namespace gerolan {

namespace {

// The rim diameter as the dialog shows it: 0 while the default is in force.
QString rimDiameterText(const GearPairState& s) {
    return s.rimDiameter2 > 0 ? QString::fromStdString(fixed(s.rimDiameter2, 3)) : QStringLiteral("0");
}

} // namespace

ExportMenu::ExportMenu(GearPairState& state, QWidget& window, std::function<bool()> settleEntry)
    : s_(state), window_(window), settleEntry_(std::move(settleEntry)) {
    chooseFile = [this](const QString& caption, const QString& filter) { return askSaveFileName(window_, caption, filter); };
    askExportSettings = [this](const ExportSettingsTexts& current) { return gerolan::askExportSettings(window_, current); };
}

void ExportMenu::addTo(QMenu& file, QMenu& tools) {
    connect(file.addAction("Export D&XF..."), &QAction::triggered, this, &ExportMenu::exportDxf);
    connect(file.addAction("Export S&TEP..."), &QAction::triggered, this, &ExportMenu::exportStep);
    connect(file.addAction("&Report (PDF)..."), &QAction::triggered, this, &ExportMenu::exportReport);
    connect(tools.addAction("&Export settings..."), &QAction::triggered, this, &ExportMenu::enterExportSettings);
}

void ExportMenu::exportDxf() { runExport("Export DXF", "DXF files (*.dxf)", runDxfExport); }
void ExportMenu::exportStep() { runExport("Export STEP", "STEP files (*.step *.stp)", runStepExport); }
// The report is headed with the design's name and the time it is written.
void ExportMenu::exportReport() {
    const std::string design = designPath().toStdString();
    runExport("Report", "PDF files (*.pdf)", [design](GearPairState& s, const std::string& path) {
        return runPdfReport(s, reportHeaderNow(design), path);
    });
}

// The field being typed in is left first; a refused entry stops the command before its dialog.
void ExportMenu::runExport(const QString& caption, const QString& filter,
                           std::function<bool(GearPairState&, const std::string&)> run) {
    if (!settleEntry_()) return;
    const QString path = withDefaultExtension(chooseFile(caption, filter), firstExtensionOf(filter));
    if (path.isEmpty()) return;
    const std::string target = path.toStdString();
    BackgroundWork::of(window_).runOnCopy(s_, workLabel("Writing", path),
                                          [&run, &target](GearPairState& copy) { run(copy, target); });
}

// Each setting whose text was changed goes through its entry; a refused one keeps its value and
// says why.
void ExportMenu::enterExportSettings() {
    const ExportSettingsTexts current{rimDiameterText(s_), QString::fromStdString(exportToleranceText(s_))};
    const std::optional<ExportSettingsTexts> typed = askExportSettings(current);
    if (!typed) return;
    if (typed->rimDiameter != current.rimDiameter) rimDiameterEntry(s_, typed->rimDiameter.toStdString());
    if (typed->tolerance != current.tolerance) exportToleranceEntry(s_, typed->tolerance.toStdString());
}

} // namespace gerolan
