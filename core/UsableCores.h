// The number of cores this process may run on, which a restricted affinity makes fewer than the machine's.
#pragma once

namespace gerolan {

// The cores of the process's affinity mask (taskset, cgroups' cpusets), at least one; the
// machine's hardware threads where the mask cannot be read.
int usableCores();

} // namespace gerolan
