#pragma once

// The catalogue's entries of the inputs the sensitivity engines vary, which the engines name by
// enum: the keys and captions of flip points and tornado rows come from here.

#include "InputCatalogue.h"
#include "Sensitivity.h"

#include <vector>

namespace hw {

const InputInfo& inputOf(FlipInput input);
const InputInfo& inputOf(TornadoInput input);

// The entry's key: "CurrentRent".
const char* inputKey(FlipInput input);
const char* inputKey(TornadoInput input);

// Whether the entry's flip point is sought in `scenario`: it is marked with FlipOff, is a
// net-worth number, and none of its off conditions holds.
bool flipPointInPlay(const InputInfo& info, const Scenario& scenario);

// Where such a flip point is looked for: a percentage or a plain number within 20 points of its
// value, money from its minimum to 10 times its value (at least $100,000, or $10,000 a month);
// always within the entry's own range. Money to the cent, the others to 0.001.
FlipRange flipRangeOf(const InputInfo& info, const Scenario& scenario);

// The flip points sensitivity() seeks beyond its own, one for each entry in play, in catalogue
// order. The requests refer to the catalogue's entries, which live as long as the program.
std::vector<FlipRequest> flipRequests(const Scenario& scenario);
std::vector<FlipRequest> flipRequests(const RentBuyInputs& inputs,
                                      const NetWorthAssumptions& assumptions);

} // namespace hw
