/*
 * Takes the smaller of two limits, the processors in the affinity mask and the CPU quota set by
 * the process's cgroups, as the number of threads worth running. Quota text is read up to a fixed
 * length and parsed strictly; text that is missing or malformed counts as no limit, so the
 * processor count then stands. A separate helper raises the calling thread's nice value on Linux.
 */
#include "Processors.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <limits>
#include <string>
#include <thread>

#ifdef __linux__
#include <sched.h>
#include <sys/resource.h>
#endif

namespace hw {

namespace {

// Enough for any cpu.max line; anything longer is not one.
constexpr std::size_t MaxQuotaText = 64;

// Workers this much nicer than the thread that started them.
constexpr int WorkerNiceness = 5;

// from_chars() skips no spaces and the end test refuses leftovers, so the whole text must be the
// number. Refusing zero also keeps quotaFromNumbers() from dividing by a zero period.
std::optional<int64_t> positiveNumber(std::string_view text) {
    int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value <= 0)
        return std::nullopt;
    return value;
}

// Testing the remainder rounds up without the overflow that adding period - 1 to a huge quota
// could bring: 150000 over 100000 gives 1 + 1 = 2.
std::optional<int> quotaFromNumbers(int64_t quota, int64_t period) {
    // A quota of 1.5 processors keeps two busy part of the time.
    const int64_t whole = quota / period + (quota % period != 0 ? 1 : 0);
    return static_cast<int>(std::clamp<int64_t>(whole, 1, std::numeric_limits<int>::max()));
}

// Asks for one byte past MaxQuotaText, so an overlong file fails the callers' size checks instead
// of being cut to a plausible number.
std::string readSmallFile(const char* path) {
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return {};
    std::string text(MaxQuotaText + 1, '\0');
    file.read(text.data(), static_cast<std::streamsize>(text.size()));
    text.resize(static_cast<std::size_t>(file.gcount()));
    return text;
}

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && (text.back() == '\n' || text.back() == ' '))
        text.remove_suffix(1);
    return text;
}

// The process's cgroup v2 path from /proc/self/cgroup ("0::/some/path"), if it is a plain one.
std::optional<std::string> cgroupPath() {
    std::ifstream file("/proc/self/cgroup", std::ios::binary);
    std::string line;
    for (int lines = 0; lines < 64 && std::getline(file, line); ++lines) {
        if (line.size() > 4096 || line.rfind("0::/", 0) != 0)
            continue;
        const std::string path = line.substr(3);
        // A parent step would lead out of /sys/fs/cgroup, and a NUL would cut the path short at
        // c_str().
        if (path.find("/..") != std::string::npos || path.find('\0') != std::string::npos)
            return std::nullopt;
        return path;
    }
    return std::nullopt;
}

std::optional<int> cgroupLimit() {
    std::optional<int> limit;
    const auto tighten = [&limit](std::optional<int> quota) {
        if (quota)
            limit = limit ? std::min(*limit, *quota) : *quota;
    };
    // Every cgroup from the process's up to the root may limit it.
    if (std::optional<std::string> path = cgroupPath()) {
        // From "/a/b" the walk reads "/a/b", "/a" and "/", then stops, keeping the tightest quota;
        // the v1 files matter only if no level had one.
        for (;;) {
            tighten(
                processorsInQuota(readSmallFile(("/sys/fs/cgroup" + *path + "/cpu.max").c_str())));
            const std::size_t slash = path->find_last_of('/');
            if (slash == std::string::npos || path->size() <= 1)
                break;
            path->resize(slash == 0 ? 1 : slash);
        }
        if (limit)
            return limit;
    }
    const std::string quota = readSmallFile("/sys/fs/cgroup/cpu/cpu.cfs_quota_us");
    const std::string period = readSmallFile("/sys/fs/cgroup/cpu/cpu.cfs_period_us");
    if (quota.size() > MaxQuotaText || period.size() > MaxQuotaText)
        return std::nullopt;
    const std::optional<int64_t> q = positiveNumber(trimmed(quota));
    const std::optional<int64_t> p = positiveNumber(trimmed(period));
    if (!q || !p)
        return std::nullopt; // -1: no quota
    return quotaFromNumbers(*q, *p);
}

} // namespace

std::optional<int> processorsInQuota(std::string_view cpuMax) {
    if (cpuMax.size() > MaxQuotaText)
        return std::nullopt;
    cpuMax = trimmed(cpuMax);
    const std::size_t space = cpuMax.find(' ');
    if (space == std::string_view::npos)
        return std::nullopt;
    const std::optional<int64_t> quota = positiveNumber(cpuMax.substr(0, space));
    const std::optional<int64_t> period = positiveNumber(cpuMax.substr(space + 1));
    if (!quota || !period)
        return std::nullopt; // "max": no limit
    return quotaFromNumbers(*quota, *period);
}

int usableProcessors() {
    int count = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
#ifdef __linux__
    cpu_set_t mask;
    CPU_ZERO(&mask);
    // On failure the count from hardware_concurrency() stands, already raised to 1 in case it
    // reported 0.
    if (sched_getaffinity(0, sizeof mask, &mask) == 0)
        count = std::max(1, CPU_COUNT(&mask));
#endif
    if (const std::optional<int> limit = cgroupLimit())
        count = std::min(count, *limit);
    return count;
}

void lowerCurrentThreadPriority() {
#ifdef __linux__
    // Linux keeps the nice value per thread, and who == 0 names the calling one.
    errno = 0;
    // A nice value of -1 is valid but is also the error return, so only errno, cleared just
    // before, tells them apart.
    const int nice = getpriority(PRIO_PROCESS, 0);
    if (nice == -1 && errno != 0)
        return;
    // Linux stops at 19, so 16 becomes 19, not 21.
    setpriority(PRIO_PROCESS, 0, std::min(19, nice + WorkerNiceness));
#endif
}

} // namespace hw
