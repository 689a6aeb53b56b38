#pragma once

// The catalogue's entries of the inputs the sensitivity engines vary, which the engines name by
// enum: the keys and captions of flip points and tornado rows come from here.

#include "InputCatalogue.h"
#include "Sensitivity.h"

namespace hw {

const InputInfo& inputOf(FlipInput input);
const InputInfo& inputOf(TornadoInput input);

// The entry's key: "CurrentRent".
const char* inputKey(FlipInput input);
const char* inputKey(TornadoInput input);

} // namespace hw
