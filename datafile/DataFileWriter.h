// Writing the tooth-contour data file as the teeth are placed, formatted on several cores.
#pragma once

#include <functional>
#include <string>

#include "core/GearPairState.h"
#include "save/ByteSink.h"

namespace gerolan {

// Called after each written tooth with the teeth written so far and all teeth to write;
// returning false cancels the writing.
using ProgressCallback = std::function<bool(int written, int total)>;

enum class WriteOutcome { Written, Cancelled, NotFinite, WriteFailed };

// Formatting threads to use: 0 formats on the calling thread; a negative number picks a
// count from the cores the process may run on.
inline constexpr int kAutomaticWorkers = -1;

// The whole file for the mesh position now in force: generates each gear (pinion first, then
// wheel, the order of the file), places every drawn tooth and carries it through the lamellas
// straight into the text. Reads savingData-independent state only; sets placingWheel, the
// generated and backlash arrays as a composition does, and lamThick when nLam > 0.
WriteOutcome writeContourData(GearPairState& s, const std::string& nameLine, ByteSink& sink,
                              const ProgressCallback& progress = {}, int workers = kAutomaticWorkers);

} // namespace gerolan
