// The table of the exports module: the one name it shows to the program that loads it.
#include "cad/CadCommands.h"
#include "exports/ExportTable.h"
#include "report/PdfReportFile.h"
#include "view/PictureFile.h"

extern "C" {

__attribute__((visibility("default"))) extern const gerolan::ExportTable gerolanExportTable;

const gerolan::ExportTable gerolanExportTable{
    gerolan::kExportTableVersion, sizeof(gerolan::GearPairState), &gerolan::runStepExport,
    &gerolan::savePdfReport,      &gerolan::runPdfReport,          &gerolan::savePictureOfSettings};
}
