#pragma once

// The net-worth comparison on the command line: its assumptions and Monte Carlo settings as
// KEY=VALUE arguments, and its results, flip points, tornado, simulation and monthly ledger as
// JSON, table and CSV.

#include "JsonValue.h"
#include "MonteCarlo.h"
#include "NetWorth.h"
#include "Sensitivity.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace hw::cli {

struct NetWorthInputs {
    NetWorthAssumptions assumptions;
    MonteCarloSettings monteCarlo;
};

enum class SetResult { UnknownKey, Ok, Bad };

// Sets the assumption or Monte Carlo setting named `key` (any case) from `text`. On Bad,
// `problem` is one line naming the key and what it accepts.
SetResult setNetWorthInput(NetWorthInputs& inputs, std::string_view key, std::string_view text,
                           std::string& problem);

// The Monte Carlo keys, in the order the help and "inputs" list them.
const std::vector<const char*>& monteCarloKeys();

// Adds the assumptions, and with `monteCarlo` the simulation's settings, to an "inputs" object.
void insertNetWorthInputs(JsonValue& inputs, const NetWorthInputs& values, bool monteCarlo);

JsonValue netWorthJson(const NetWorthResult& result);
JsonValue sensitivityJson(const SensitivityResult& result);
JsonValue monteCarloJson(const MonteCarloResult& result);

// The input rows of the table: one (label, value) per assumption and, with `monteCarlo`, setting.
std::vector<std::pair<std::string, std::string>> netWorthInputRows(const NetWorthInputs& values,
                                                                   bool monteCarlo);

// Table sections for a person; each ends in a line break.
std::string netWorthTable(const NetWorthResult& result, bool yearly);
std::string sensitivityTable(const SensitivityResult& result);
std::string monteCarloTable(const MonteCarloResult& result);

// Column names and values of the horizon figures, each starting with a comma, for CSV rows.
void appendNetWorthHeader(std::string& out);
void appendNetWorthColumns(std::string& out, const NetWorthResult& result);

// Rows of cells, the first column left-aligned and the rest right-aligned, each column as wide
// as its widest cell; every line starts with `indent`.
std::string alignedColumns(const std::vector<std::vector<std::string>>& rows,
                           const std::string& indent);

} // namespace hw::cli
