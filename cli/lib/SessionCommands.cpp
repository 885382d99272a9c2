// The commands the command line runs on the typed pair: the Data button and the two CAD exports.
#include "cli/lib/SessionCommands.h"

#include "cad/CadCommands.h"
#include "cli/lib/CommandLine.h"
#include "datafile/DataFileSave.h"

namespace gerolan {

bool dataFileAccepted(EntrySession& session) { return checkTeethForSaving(session.pairForCommands()); }

int saveData(EntrySession& session, const std::string& path) {
    if (!dataFileAccepted(session)) return kExitRefused;
    return saveDataFile(session.pairForCommands(), path, path) ? 0 : kExitWriteFailed;
}

bool exportDxf(EntrySession& session, const std::string& path) { return runDxfExport(session.pairForCommands(), path); }
bool exportStep(EntrySession& session, const std::string& path) { return runStepExport(session.pairForCommands(), path); }

} // namespace gerolan
