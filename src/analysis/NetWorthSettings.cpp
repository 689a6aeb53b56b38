#include "NetWorthSettings.h"

#include "InputSettings.h"

namespace hw {

NetWorthAssumptions readNetWorthAssumptions(const IniFile& ini) {
    Scenario s;
    readInputSettings(ini, InputGroup::NetWorth, s);
    return s.NetWorth;
}

void writeNetWorthAssumptions(IniFile& ini, const NetWorthAssumptions& assumptions) {
    Scenario s;
    s.NetWorth = assumptions;
    writeInputSettings(ini, InputGroup::NetWorth, s);
}

MonteCarloSettings readMonteCarloSettings(const IniFile& ini) {
    Scenario s;
    readInputSettings(ini, InputGroup::Simulation, s);
    return s.MonteCarlo;
}

void writeMonteCarloSettings(IniFile& ini, const MonteCarloSettings& settings) {
    Scenario s;
    s.MonteCarlo = settings;
    writeInputSettings(ini, InputGroup::Simulation, s);
}

} // namespace hw
