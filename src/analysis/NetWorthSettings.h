#pragma once

// The net-worth assumptions and the simulation's settings in the settings file, as
// InputSettings.h reads and writes every input: each under its catalogue entry's section and key
// ("InvestmentReturn=5"); a missing, unreadable or out-of-range entry takes its default.

#include "MonteCarlo.h"
#include "NetWorth.h"

namespace hw {

class IniFile;

NetWorthAssumptions readNetWorthAssumptions(const IniFile& ini);

// Throws IniFileError like IniFile's writes; nothing reaches the disk before updateFile().
void writeNetWorthAssumptions(IniFile& ini, const NetWorthAssumptions& assumptions);

// The simulation's settings ("Paths=10000", "Seed=1"); the seed is read and written as its
// exact decimal digits.
MonteCarloSettings readMonteCarloSettings(const IniFile& ini);
void writeMonteCarloSettings(IniFile& ini, const MonteCarloSettings& settings);

} // namespace hw
