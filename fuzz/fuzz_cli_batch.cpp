#include "CsvBatch.h"
#include "Scenario.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

// The bytes after the first are a --batch CSV file as hearthwise-calc reads it. The first byte
// chooses whether the rows add the net-worth comparison, whether in today's dollars, and where
// the file is split between two reads, as a pipe may deliver it. Whatever the bytes, the header
// is used or refused with a reason, and every answer is whole lines.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0)
        return 0;
    const uint8_t mode = data[0];
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
    const hw::Scenario defaults = hw::defaultScenario();
    std::optional<hw::NetWorthAssumptions> netWorth;
    if (mode & 1)
        netWorth = defaults.NetWorth;
    hw::cli::CsvBatch batch(defaults, netWorth, (mode & 2) != 0);
    const std::size_t split = (mode >> 2) % (text.size() + 1);
    std::string out;
    bool ok = batch.consume(text.substr(0, split), out);
    if (ok)
        ok = batch.consume(text.substr(split), out);
    if (ok)
        ok = batch.finish(out);
    if (!ok && batch.headerError().empty())
        std::abort();
    if (!out.empty() && out.back() != '\n')
        std::abort();
    return 0;
}
