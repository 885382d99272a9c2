// The commands the command line runs on the typed pair: the Data button and the two CAD exports.
#pragma once

#include <string>

#include "session/EntrySession.h"

namespace gerolan {

// Whether the Data button may write the displayed position (at most 200 teeth of a gear); when
// not, the refusal is shown as the button shows it.
bool dataFileAccepted(EntrySession& session);
// The Data button for the displayed position; 0, or the exit status of a refusal or a failed save.
int saveData(EntrySession& session, const std::string& path);
// The DXF export of both gears; false, with the reason shown as an error message, when nothing
// was written.
bool exportDxf(EntrySession& session, const std::string& path);
// The STEP export of both gears' solids, the same way.
bool exportStep(EntrySession& session, const std::string& path);

} // namespace gerolan
