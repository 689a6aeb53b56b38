#pragma once

// The net-worth comparison on the command line: its assumptions and Monte Carlo settings as
// KEY=VALUE arguments, and its results, flip points, tornado, simulation and monthly ledger as
// JSON, table and CSV.

#include "InputCatalogue.h"
#include "JsonValue.h"
#include "MonteCarlo.h"
#include "MoveYear.h"
#include "NetWorth.h"
#include "NetWorthBridge.h"
#include "Sensitivity.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace hw::cli {

// Adds one input to an "inputs" object: a text as text, whole numbers as whole numbers.
void insertInput(JsonValue& inputs, const InputInfo& info, const Scenario& scenario);

// Adds the assumptions, and with `monteCarlo` the simulation's settings, to an "inputs" object.
void insertNetWorthInputs(JsonValue& inputs, const Scenario& values, bool monteCarlo);

// With a move-year distribution, ExpectedAdvantage and ChanceBuyingAhead (a share from 0 to 1)
// follow BreakEvenRent. With todaysMoney the object starts with "Money": "today's dollars".
JsonValue netWorthJson(const NetWorthResult& result, const MoveYearOutcome* move = nullptr,
                       bool todaysMoney = false);

// What tables say after a heading of figures in today's dollars: " in today's dollars (2.5 %
// inflation a year)"; empty for nominal figures (todaysMoney false).
std::string todaysMoneyNote(bool todaysMoney, double inflation);
// {"Classic", "AllYears", "Shares": {"InvestmentReturn", ..., "GainsTax"}, "NetWorth"}.
JsonValue bridgeJson(const NetWorthBridge& bridge);
JsonValue sensitivityJson(const SensitivityResult& result);
JsonValue monteCarloJson(const MonteCarloResult& result);

// The input rows of the table: one (label, value) per assumption and, with `monteCarlo`, setting.
std::vector<std::pair<std::string, std::string>> netWorthInputRows(const Scenario& values,
                                                                   bool monteCarlo);

// Table sections for a person; each ends in a line break.
// `note` (todaysMoneyNote()) follows the headings of money.
std::string netWorthTable(const NetWorthResult& result, bool yearly,
                          const MoveYearOutcome* move = nullptr, const std::string& note = {});
std::string bridgeTable(const NetWorthBridge& bridge, const std::string& note = {});
std::string sensitivityTable(const SensitivityResult& result, const std::string& note = {});
std::string monteCarloTable(const MonteCarloResult& result, const std::string& note = {});

// Column names and values of the horizon figures, each starting with a comma, for CSV rows.
void appendNetWorthHeader(std::string& out);
void appendNetWorthColumns(std::string& out, const NetWorthResult& result);
// ExpectedAdvantage and ChanceBuyingAhead, after the horizon figures, where a distribution of the
// move year can be set; a row without one leaves them empty.
void appendMoveHeader(std::string& out);
void appendMoveColumns(std::string& out, const std::optional<MoveYearOutcome>& move);
// Likewise for the bridge: BridgeClassic, BridgeAllYears, BridgeLoanAndHome, one column per share,
// BridgeNetWorth.
void appendBridgeHeader(std::string& out);
void appendBridgeColumns(std::string& out, const NetWorthBridge& bridge);
// The Money column of figures in today's dollars: its header, its value, and its empty cell.
void appendMoneyHeader(std::string& out);
void appendMoneyColumn(std::string& out);
void appendNoMoneyColumn(std::string& out);

// The bridge's columns left empty, for a row without figures.
void appendNoBridgeColumns(std::string& out);

// Rows of cells, the first column left-aligned and the rest right-aligned, each column as wide
// as its widest cell; every line starts with `indent`.
std::string alignedColumns(const std::vector<std::vector<std::string>>& rows,
                           const std::string& indent);

} // namespace hw::cli
