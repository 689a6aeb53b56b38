#pragma once

// How many processors this process may keep busy, and a lower priority for threads that only
// crunch numbers, so that work split over threads neither oversubscribes a container or a
// restricted affinity mask nor slows down an interface that shares the machine.

#include <optional>
#include <string_view>

namespace hw {

// The processors the process may run on (its affinity mask), no more than its CPU quota allows
// (cgroup v2 cpu.max or v1 cpu.cfs_quota_us), at least 1.
int usableProcessors();

// The whole processors a cgroup v2 cpu.max line ("<quota> <period>" or "max <period>") allows,
// rounded up; none when there is no limit or the text is not such a line.
std::optional<int> processorsInQuota(std::string_view cpuMax);

// Moves the calling thread to a lower scheduling priority (a higher nice value), for the rest
// of its life. Does nothing where that is not possible.
void lowerCurrentThreadPriority();

} // namespace hw
