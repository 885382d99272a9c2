// The Data button: its checks, and the save of the data file through the atomic save.
#pragma once

#include <string>

#include "core/GearPairState.h"
#include "datafile/DataFileWriter.h"

namespace gerolan {

inline constexpr const char* kTooManyPinionTeeth = "It is possible to save data for max. 200 teeth of the pinion.";
inline constexpr const char* kTooManyWheelTeeth = "It is possible to save data for max. 200 teeth of the wheel.";
inline constexpr const char* kNotFiniteContour =
    "The contour holds a point that is not a finite number; the data file has not been written.";
// Shown after the path of a target that exists and is not a regular file (a device, a named
// pipe, a socket, a folder, or a symbolic link to one of them).
inline constexpr const char* kNotARegularFile = " is not a regular file; the data file has not been written.";
inline constexpr int kMostSavedTeeth = 200;

// The Data button's checks before the save dialog: more than 200 teeth of a gear shows its
// message, gives the focus to Edit19 or Edit20, sets inputError and returns false.
bool checkTeethForSaving(GearPairState& s);

// The save action after the dialog (Button4Click without it); the GUI and the command line
// both call it. Runs the checks, sets savingData around the composition and the writing, and
// writes the file with `nameLine` as its first line through an AtomicFile: through a symbolic
// link to its target, keeping the permission bits of the file it replaces, which it replaces
// only when complete; a save that fails, is cancelled or is ended by a signal leaves no file
// behind and the previous file untouched. A target that is not a regular file shows the path
// followed by kNotARegularFile; a failure shows the system's error text; a contour that is not
// finite shows kNotFiniteContour. Returns true when the file was written.
bool saveDataFile(GearPairState& s, const std::string& path, const std::string& nameLine,
                  const ProgressCallback& progress = {}, int workers = kAutomaticWorkers);

} // namespace gerolan
