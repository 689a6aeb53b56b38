#include "Processors.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

// The bytes are a cgroup's cpu.max as the start of a simulation reads it. Whatever they are, the
// answer is none or a count of at least one processor.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    if (const std::optional<int> processors = hw::processorsInQuota(text);
        processors && *processors < 1)
        std::abort();
    return 0;
}
