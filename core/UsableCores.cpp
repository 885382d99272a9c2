// The number of cores this process may run on, which a restricted affinity makes fewer than the machine's.
#include "core/UsableCores.h"

#include <sched.h>

#include <algorithm>
#include <thread>

namespace gerolan {

int usableCores() {
    cpu_set_t cores;
    if (sched_getaffinity(0, sizeof cores, &cores) == 0) return std::max(1, CPU_COUNT(&cores));
    return std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
}

} // namespace gerolan
